"""Reads the layout text that places the controls, so the images follow the same rectangles."""

from typing import NamedTuple

EDITOR_SIZE = (581, 400)
STEP_COUNT = 16

# Positions in the layout's list of rectangles.
GATE, STEP_RATE, STEP_RATE_TYPE, DIRECTION, SORT_ORDER = range(0, 5)
SWING, OCTAVES, TRANSPOSE, PATTERN_STEPS = range(5, 9)
ABOUT_BOX, ABOUT_TRIGGER, VERSION = range(9, 12)
STATUS, MIDI_IN, MIDI_OUT, CC1, CC2, CC1_TEACH, CC2_TEACH, NOTE_LIGHT = range(13, 21)
CUSTOM_ORDER = range(21, 29)
HOLD, VELOCITY_MODE, SPLIT_NOTE, SPLIT_OCTAVE, SPLIT_SIDE = range(29, 34)
SCALE, SCALE_KEY, SCALE_MODE, PATTERN_ON, RESET_ON_NEW_NOTE = range(34, 39)
RESET_NOTE_LIST, RESET_ON_BEAT, BEAT_VALUE, PATTERN_VIEW = range(40, 44)
STEP_SWITCHES = range(44, 60)


class Rect(NamedTuple):
    """Pixels from the top left; the right and bottom edges are excluded."""

    left: float
    top: float
    right: float
    bottom: float

    @classmethod
    def at(cls, left, top, width, height):
        return cls(left, top, left + width, top + height)

    @property
    def width(self):
        return self.right - self.left

    @property
    def height(self):
        return self.bottom - self.top

    @property
    def centre_x(self):
        return (self.left + self.right) / 2

    @property
    def centre_y(self):
        return (self.top + self.bottom) / 2

    def sized(self, width, height):
        return Rect.at(self.left, self.top, width, height)

    def moved(self, dx, dy):
        return Rect.at(self.left + dx, self.top + dy, self.width, self.height)

    def grown(self, dx, dy):
        return Rect(self.left - dx, self.top - dy, self.right + dx, self.bottom + dy)

    def through(self, last):
        """From this rectangle's top left to the bottom right of the last."""
        return Rect(self.left, self.top, last.right, last.bottom)


def read_layout(path):
    """The rectangles in reading order. A row that gives only a position has no size."""
    rects = []
    for line in path.read_text(encoding="ascii").splitlines():
        fields = [] if "/" in line else [int(field) for field in line.split()]
        if len(fields) >= 4:
            first = Rect(*fields[:4])
            count = fields[4] if len(fields) == 5 else 1
            rects += [first.moved(k * (first.width + 1), 0) for k in range(count)]
        elif len(fields) >= 2:
            rects.append(Rect.at(fields[0], fields[1], 0, 0))
    return rects
