"""The strips of the switches, the lights and the pattern-length bar."""

import palette
from canvas import strip
from layout import STEP_COUNT, Rect
from pixel_font import NARROW

# The pattern view's columns.
COLUMN_WIDTH = 22
COLUMN_PITCH = 25

# Where the toggle lies in its frame. The last row and column stay clear, because the pattern
# switch is cut one pixel short of its frame.
TOGGLE = Rect(1, 2, 24, 15)
LIGHT_SIZE = (17, 16)

_OFF_ON = (False, True)
_FADE_FRAMES = 30
_FADE_IN = [frame / (_FADE_FRAMES - 1) for frame in range(_FADE_FRAMES)]


def toggle():
    def draw(canvas, on):
        radius = TOGGLE.height / 2
        canvas.box(TOGGLE, palette.ACCENT if on else palette.WELL, radius)
        x = TOGGLE.right - radius if on else TOGGLE.left + radius
        canvas.disc(x, TOGGLE.centre_y, radius - 2, palette.BASE if on else palette.MUTED)

    return strip((25, 20), _OFF_ON, draw)


def step_switch():
    def draw(canvas, on):
        pad = Rect.at(1, 0, COLUMN_WIDTH, 15)
        canvas.box(pad, palette.RAISED if on else palette.INSET, 2)
        canvas.box(pad.grown(-4, -5), palette.ACCENT if on else palette.WELL, 1.5)

    return strip((24, 15), _OFF_ON, draw)


def mode_button():
    """The editor letters these itself, in light ink, so the chosen one is underlined."""

    def draw(canvas, on):
        if on:
            canvas.box(Rect(0, 0, 42, 15), palette.RAISED, 2)
            canvas.box(Rect(0, 13, 42, 15), palette.ACCENT)

    return strip((43, 15), _OFF_ON, draw)


def teach_button():
    def draw(canvas, on):
        face = Rect(0, 0, 23, 9)
        canvas.box(face, palette.ACCENT if on else palette.LINE, 2)
        ink = palette.INK if on else palette.CAPTION
        NARROW.draw_centred(canvas, "TEACH", face.centre_x, 2, ink)

    return strip((23, 9), _OFF_ON, draw)


def note_light():
    def draw(canvas, level):
        x, y = LIGHT_SIZE[0] / 2, LIGHT_SIZE[1] / 2
        # At rest the editor shows the second frame, which has to look just as dark as the first.
        level = max(0, (level - _FADE_IN[1]) / (1 - _FADE_IN[1]))
        canvas.disc(x, y, 7, palette.mix(palette.WELL, palette.ACCENT, 0.25 * level))
        canvas.disc(x, y, 4.5, palette.mix(palette.LINE, palette.ACCENT, level))
        canvas.disc(x, y, 2.5, palette.faded(palette.GLOW, level**3))

    return strip(LIGHT_SIZE, _FADE_IN, draw)


def played_note():
    def draw(canvas, level):
        colour = palette.mix(palette.ACCENT, palette.GLOW, 0.4 * level**8)
        canvas.box(Rect(1, 1, COLUMN_WIDTH - 1, 5), palette.faded(colour, level**1.5), 2)

    return strip((COLUMN_WIDTH, 6), _FADE_IN[::-1], draw)


def length_bar():
    """A line under the columns that play, with a stop at its end."""

    def span(columns):
        return Rect.at(1, 3, (columns - 1) * COLUMN_PITCH + COLUMN_WIDTH, 2)

    def draw(canvas, columns):
        canvas.box(span(STEP_COUNT), palette.LINE)
        if columns:
            bar = span(columns)
            canvas.box(bar, palette.ACCENT)
            canvas.box(bar._replace(left=bar.right - 2).grown(0, 2), palette.ACCENT)

    return strip((399, 10), range(STEP_COUNT + 1), draw)
