"""The knob strips: a value arc around a flat cap with a pointer."""

import palette
from canvas import strip
from pixel_font import CAPTION

SIZE = 44
SMALL_SIZE = 36

_START, _END = -135, 135
_ARC_WIDTH = 3
_SEGMENT_GAP = 4  # degrees


def _angle(position):
    return _START + (_END - _START) * position


def _draw_arc(canvas, size, angles, colour):
    centre = size / 2
    canvas.arc(centre, centre, centre - 2.5, angles, _ARC_WIDTH, colour)


def _draw_cap(canvas, size, angle, number):
    centre = size / 2
    radius = centre - 7
    canvas.disc(centre, centre + 1, radius + 0.5, palette.faded(palette.WELL, 0.6))
    canvas.disc(centre, centre, radius, palette.RAISED)
    pointer_start = radius - 4 if number else radius * 0.3
    canvas.spoke(centre, centre, (pointer_start, radius), angle, 2, palette.VALUE)
    if number:
        CAPTION.draw_centred(canvas, number, centre + 0.5, size // 2 - 3, palette.VALUE)


def _draw_sweep(canvas, size, origin, position, number=""):
    angle = _angle(position)
    _draw_arc(canvas, size, (_START, _END), palette.WELL)
    # A little past both ends, so that a knob at rest still shows a mark.
    low, high = sorted((_angle(origin), angle))
    _draw_arc(canvas, size, (max(low - 3, _START), min(high + 3, _END)), palette.ACCENT)
    _draw_cap(canvas, size, angle, number)


def smooth_knob(frames, origin=0.0, size=SIZE):
    """A knob without a number, whose arc grows from the origin (0 the start, 0.5 the centre)."""

    def draw(canvas, frame):
        _draw_sweep(canvas, size, origin, frame / (frames - 1))

    return strip((size, size), range(frames), draw)


def signed_knob(limit):
    """One numbered frame for each value from -limit to limit."""

    def draw(canvas, value):
        _draw_sweep(canvas, SIZE, 0.5, 0.5 + value / (2 * limit), f"{value:+}" if value else "0")

    return strip((SIZE, SIZE), range(-limit, limit + 1), draw)


def counting_knob(count):
    """One numbered frame for each value from 1 to count, with as many segments lit."""

    def draw(canvas, value):
        for segment in range(count):
            start = _angle(segment / count) + _SEGMENT_GAP / 2
            end = _angle((segment + 1) / count) - _SEGMENT_GAP / 2
            colour = palette.ACCENT if segment < value else palette.WELL
            _draw_arc(canvas, SIZE, (start, end), colour)
        _draw_cap(canvas, SIZE, _angle((value - 0.5) / count), str(value))

    return strip((SIZE, SIZE), range(1, count + 1), draw)
