"""Every colour of the editor: cool greys and one accent. A colour is (r, g, b, a) in 0..1."""


def _rgb(word):
    return tuple((word >> shift & 0xFF) / 255 for shift in (16, 8, 0)) + (1.0,)


def mix(start, end, amount):
    """The colour that lies the given part of the way from start to end."""
    return tuple(a + (b - a) * amount for a, b in zip(start, end))


def faded(colour, opacity):
    return colour[:3] + (opacity,)


ACCENT = _rgb(0xFFB142)
GLOW = _rgb(0xFFE9C2)

# Surfaces, from the deepest to the most raised.
WELL = _rgb(0x0F1217)
BASE = _rgb(0x161A20)
INSET = _rgb(0x1E232B)
PANEL = _rgb(0x272D37)
LINE = _rgb(0x39414E)
RAISED = _rgb(0x465060)

# Lettering on the dark surfaces.
VALUE = _rgb(0xF1F4F8)
CAPTION = _rgb(0xAEB8C6)
MUTED = _rgb(0x8994A4)

# The pattern view paints faint white bars and, at the top of each lane, black labels. The lanes
# are dark enough for the bars. A lane's head, behind its label, is light enough for black and
# still dark enough that a bar brightens each of its channels by a tenth.
FIELD = _rgb(0x2D3541)
LANE = _rgb(0x434E5F)
LANE_ALTERNATE = _rgb(0x3A4453)
LANE_HEAD = _rgb(0x7E8386)
LANE_HEAD_ALTERNATE = _rgb(0x787D81)
HEAD_PARTING = mix(LANE_HEAD, FIELD, 0.4)

# The about box is light, because its version line is lettered in dark ink.
PAPER = _rgb(0xE9EDF2)
INK = _rgb(0x161A20)
SOFT_INK = _rgb(0x4E5968)
