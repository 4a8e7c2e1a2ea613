"""Everything in the editor that never changes: panels, wells, captions and the name."""

import knobs
import layout
import logo
import palette
from canvas import Canvas
from controls import COLUMN_PITCH, COLUMN_WIDTH, LIGHT_SIZE, TOGGLE
from layout import EDITOR_SIZE, Rect
from pixel_font import CAPTION, SMALL_CAPS

_MARGIN = 14
_HEADER = Rect(0, 0, EDITOR_SIZE[0], 44)
_ARPEGGIO_PANEL = Rect(_MARGIN, 50, EDITOR_SIZE[0] - _MARGIN, 180)
_PATTERN_PANEL = _ARPEGGIO_PANEL._replace(top=186, bottom=EDITOR_SIZE[1] - _MARGIN)
_PANEL_RADIUS = 5
_WELL_HEIGHT = 15
# A click sets a step's highest value from the view's row 20 up and its lowest from row 132 down,
# so each lane takes in both rows; the zero of a two-sided lane, row 76, is then its middle.
_LANE_TOP = 20
_LANE_HEIGHT = 113
# The head of a lane reaches down to the bottom of its label, row 31, and then fades into the lane.
_HEAD_HEIGHT = 12
_HEAD_FADE = 3
_STEPS_PER_BEAT = 4


def background(rects):
    canvas = Canvas(*EDITOR_SIZE)
    canvas.box(Rect.at(0, 0, *EDITOR_SIZE), palette.BASE)
    canvas.box(_HEADER, palette.PANEL)
    for panel in (_ARPEGGIO_PANEL, _PATTERN_PANEL):
        canvas.box(panel, palette.PANEL, _PANEL_RADIUS)
    for draw in (_name, _midi, _status, _arpeggio, _pattern_settings, _pattern_view):
        draw(canvas, rects)
    return canvas.image()


def _well(canvas, field, left=2, right=2, height=_WELL_HEIGHT):
    """Draws the well of a text field, wider than the field by the given pixels, and returns it."""
    well = field.grown(0, (height - field.height) // 2)
    well = well._replace(left=field.left - left, right=field.right + right)
    canvas.box(well, palette.WELL, 2.5)
    return well


def _part_well(canvas, well, x):
    canvas.box(Rect(x, well.top + 3, x + 1, well.bottom - 3), palette.LINE)


def _caption_above(canvas, rect, text, gap=4):
    top = rect.top - gap - CAPTION.height
    CAPTION.draw_centred(canvas, text, rect.centre_x, top, palette.CAPTION)


def _caption_below(canvas, rect, text):
    CAPTION.draw_centred(canvas, text, rect.centre_x, rect.bottom, palette.CAPTION)


def _caption_beside(canvas, rect, text, colour=palette.CAPTION):
    CAPTION.draw(canvas, text, rect.right + 6, int(rect.centre_y - CAPTION.height / 2), colour)


def _toggle(rect):
    return TOGGLE.moved(rect.left, rect.top)


def _name(canvas, rects):
    right = _ARPEGGIO_PANEL.right
    baseline = rects[layout.ABOUT_TRIGGER].top + 28
    logo.draw_logo(canvas, right - logo.WIDTH, baseline, palette.VALUE, palette.ACCENT)
    SMALL_CAPS.draw_right(canvas, "PELLINOR", right, baseline + 4, palette.MUTED)


def _midi(canvas, rects):
    _caption_beside(canvas, rects[layout.NOTE_LIGHT].sized(*LIGHT_SIZE).grown(-1, 0), "Note in")
    for index, text in ((layout.MIDI_IN, "In"), (layout.MIDI_OUT, "Out")):
        _caption_above(canvas, _well(canvas, rects[index], 2, 1, 11), text, gap=3)
    first = rects[layout.MIDI_IN]
    CAPTION.draw_right(canvas, "MIDI channel", first.left - 8, first.top, palette.CAPTION)
    for index, text in ((layout.CC1, "CC1"), (layout.CC2, "CC2")):
        _caption_above(canvas, _well(canvas, rects[index], 2, 3, 11), text, gap=2)


def _status(canvas, rects):
    # The longest texts run past the line's right edge, so the display takes all the room there is.
    line = rects[layout.STATUS]
    display = line.grown(8, 2)._replace(bottom=rects[layout.CC1_TEACH].bottom)
    canvas.box(display, palette.WELL, 2.5)
    canvas.box(Rect.at(line.left, line.bottom + 2, line.width, 1), palette.INSET)
    SMALL_CAPS.draw_centred(canvas, "STATUS", line.centre_x, line.bottom + 6, palette.MUTED)


def _arpeggio(canvas, rects):
    # Each well reaches as far as its longest text needs and its neighbours allow.
    for index, text, left, right in (
        (layout.STEP_RATE, "Rate", 3, 2),
        (layout.STEP_RATE_TYPE, "Type", 2, 1),
        (layout.DIRECTION, "Direction", 2, 0),
        (layout.SORT_ORDER, "Sort order", 2, 0),
        (layout.VELOCITY_MODE, "Velocity", 2, 2),
        (layout.SCALE, "Scale", 6, 4),
        (layout.SCALE_KEY, "Key", 0, -1),
        (layout.SCALE_MODE, "Mode", 5, 3),
    ):
        _caption_above(canvas, _well(canvas, rects[index], left, right), text)
    _caption_above(canvas, _toggle(rects[layout.HOLD]), "Hold", gap=5)
    for index, text in (
        (layout.GATE, "Gate"),
        (layout.SWING, "Swing"),
        (layout.OCTAVES, "Octaves"),
        (layout.TRANSPOSE, "Transpose"),
    ):
        _caption_above(canvas, rects[index].sized(knobs.SIZE, knobs.SIZE), text, gap=6)
    _custom_order(canvas, rects)
    _key_split(canvas, rects)

    # Lines part the five columns: timing, order, feel, input and pitch.
    for index, distance in (
        (layout.DIRECTION, 9),
        (layout.SWING, 12),
        (layout.VELOCITY_MODE, 13),
        (layout.SCALE, 17),
    ):
        x = rects[index].left - distance
        canvas.box(_ARPEGGIO_PANEL._replace(left=x - 1, right=x + 1), palette.BASE)


def _custom_order(canvas, rects):
    first, *others = (rects[index] for index in layout.CUSTOM_ORDER)
    well = _well(canvas, first.through(others[-1]), 3, 2)
    _caption_above(canvas, well, "Custom order")
    for cell in others:
        _part_well(canvas, well, cell.left - 2)


def _key_split(canvas, rects):
    note, octave = rects[layout.SPLIT_NOTE], rects[layout.SPLIT_OCTAVE]
    key = _well(canvas, note.through(octave))
    _part_well(canvas, key, octave.left - 2)
    side = _well(canvas, rects[layout.SPLIT_SIDE])
    _caption_above(canvas, key.through(side), "Key split")
    for well, text in ((key, "Note"), (side, "Side")):
        CAPTION.draw_centred(canvas, text, well.centre_x, well.bottom + 4, palette.MUTED)


def _pattern_settings(canvas, rects):
    _caption_beside(canvas, _toggle(rects[layout.PATTERN_ON]), "Pattern", palette.VALUE)

    # The reset options share an inset, which reaches down to take in their knob.
    first, last = rects[layout.RESET_ON_NEW_NOTE], rects[layout.RESET_ON_BEAT]
    beat = rects[layout.BEAT_VALUE].sized(knobs.SMALL_SIZE, knobs.SMALL_SIZE)
    right = rects[layout.PATTERN_VIEW].left - 8
    inset = Rect(beat.left - 8, first.top - 15, right, last.bottom + 1)
    canvas.box(inset, palette.INSET, 4)
    canvas.box(inset._replace(right=beat.right + 8, bottom=beat.bottom + 14), palette.INSET, 4)
    SMALL_CAPS.draw(canvas, "RESET", _toggle(first).left, inset.top + 7, palette.MUTED)
    for index, text in (
        (layout.RESET_ON_NEW_NOTE, "On new note"),
        (layout.RESET_NOTE_LIST, "Note list"),
        (layout.RESET_ON_BEAT, "On beat"),
    ):
        _caption_beside(canvas, _toggle(rects[index]), text)
    _caption_below(canvas, beat, "Beat")
    _caption_below(canvas, rects[layout.PATTERN_STEPS].sized(knobs.SIZE, knobs.SIZE), "Steps")


def _pattern_view(canvas, rects):
    view = rects[layout.PATTERN_VIEW]
    switches = [rects[index] for index in layout.STEP_SWITCHES]
    frame = Rect(view.left, view.top - 1, view.right + 1, switches[0].bottom + 4)
    canvas.box(frame, palette.WELL, 4)

    first = Rect.at(view.left + 4, view.top + _LANE_TOP, COLUMN_WIDTH, _LANE_HEIGHT)
    field = first._replace(left=frame.left + 1, right=frame.right - 1)
    canvas.box(field, palette.FIELD)
    # The widest labels spill past their lanes, so the partings between the heads stay light.
    canvas.box(field.sized(field.width, _HEAD_HEIGHT), palette.HEAD_PARTING)
    for step, switch in enumerate(switches):
        lane = first.moved(step * COLUMN_PITCH, 0)
        beat, offbeat = divmod(step, _STEPS_PER_BEAT)
        body, head = (
            (palette.LANE_ALTERNATE, palette.LANE_HEAD_ALTERNATE)
            if beat % 2
            else (palette.LANE, palette.LANE_HEAD)
        )
        canvas.box(lane, body)
        _lane_head(canvas, lane, head, body)
        colour = palette.MUTED if offbeat else palette.ACCENT
        CAPTION.draw_centred(canvas, str(step + 1), lane.centre_x, switch.bottom + 9, colour)
    centre_line = Rect.at(field.left, int(field.centre_y), field.width, 1)
    canvas.box(centre_line, palette.faded(palette.FIELD, 0.6))


def _lane_head(canvas, lane, head, body):
    canvas.box(lane.sized(lane.width, _HEAD_HEIGHT), head)
    for row in range(_HEAD_FADE):
        colour = palette.mix(head, body, (row + 1) / (_HEAD_FADE + 1))
        canvas.box(Rect.at(lane.left, lane.top + _HEAD_HEIGHT + row, lane.width, 1), colour)
