"""The about box: the name, what the instrument is, and the gestures nobody would guess."""

import layout
import palette
from canvas import Canvas
from layout import Rect
from logo import draw_logo
from pixel_font import CAPTION, SMALL_CAPS

_SIZE = (270, 168)
_SHADOW = 4
_MARGIN = 20

_HINTS = (
    ("Shift-drag a knob", "Fine adjustment"),
    ("Right-click a knob or a bar", "MIDI learn"),
    ("Double-click a bar", "Reset its value"),
    ("Double-click the note light", "All notes off"),
)


def about_box(rects):
    canvas = Canvas(*_SIZE)
    card = Rect.at(0, 0, *_SIZE).grown(-_SHADOW, -_SHADOW)
    for spread in range(1, _SHADOW + 1):
        canvas.box(card.grown(spread, spread), palette.faded(palette.WELL, 0.25), 5 + spread)
    canvas.box(card, palette.PAPER, 5)

    left, right = _MARGIN, _SIZE[0] - _MARGIN
    # The editor letters the version itself; the vendor's name shares its baseline.
    version_top = rects[layout.VERSION].top - rects[layout.ABOUT_BOX].top + 2
    CAPTION.draw_right(canvas, "Pellinor", right, version_top, palette.INK)
    draw_logo(canvas, left, 36, palette.INK, palette.mix(palette.ACCENT, palette.INK, 0.1))
    CAPTION.draw(canvas, "MIDI arpeggiator and 16-step pattern generator", left, 48, palette.INK)

    for row, (gesture, effect) in enumerate(_HINTS):
        top = 66 + 18 * row
        canvas.box(Rect(left, top, right, top + 1), palette.faded(palette.SOFT_INK, 0.2))
        CAPTION.draw(canvas, gesture, left, top + 6, palette.SOFT_INK)
        CAPTION.draw_right(canvas, effect, right, top + 6, palette.INK)
    SMALL_CAPS.draw_centred(canvas, "CLICK TO CLOSE", card.centre_x, 149, palette.SOFT_INK)
    return canvas.image()
