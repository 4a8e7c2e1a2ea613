"""Lettering drawn pixel by pixel, which stays crisp at sizes where an outline font blurs.

A face is a text file in faces/. Its blocks are parted by blank lines; a block's first line names
its characters, and the lines below picture them side by side, with "#" for ink.
"""

import math
from pathlib import Path

import palette
from canvas import strip

_PRINTABLE = [chr(code) for code in range(32, 127)]


class Face:
    def __init__(self, name):
        self._glyphs = {" ": [".."]}
        text = (Path(__file__).parent / "faces" / f"{name}.txt").read_text(encoding="ascii")
        for block in text.split("\n\n"):
            characters, *rows = block.splitlines()
            glyphs = zip(*(row.split() for row in rows), strict=True)
            self._glyphs.update(zip(characters, glyphs, strict=True))
        self.height = len(self._glyphs["A"])

    def width(self, text):
        return sum(len(self._glyphs[character][0]) + 1 for character in text) - 1

    def draw(self, canvas, text, left, top, colour):
        for character in text:
            ink = [
                (left + x, top + y)
                for y, row in enumerate(self._glyphs[character])
                for x, mark in enumerate(row)
                if mark == "#"
            ]
            canvas.pixels(ink, colour)
            left += self.width(character) + 1

    def draw_centred(self, canvas, text, centre_x, top, colour):
        self.draw(canvas, text, math.floor(centre_x - self.width(text) / 2), top, colour)

    def draw_right(self, canvas, text, right, top, colour):
        self.draw(canvas, text, right - self.width(text), top, colour)


CAPTION = Face("caption")
SMALL_CAPS = Face("small_caps")
NARROW = Face("narrow")  # only what the teach buttons need


def _draw_in_cell(canvas, face, character, top, colour):
    """The editor cuts a glyph to a fixed advance, whose last column has to stay empty."""
    advance = 3 if character in "Ii" else 7 if character in "MWmw" else 6
    left = max(0, (advance - 1 - face.width(character)) // 2)
    face.draw(canvas, character, left, top, colour)


def value_font():
    """The light small capitals of the text fields, the mode buttons and the status line."""

    def draw(canvas, character):
        _draw_in_cell(canvas, SMALL_CAPS, character.upper(), 0, palette.VALUE)

    return strip((7, 7), _PRINTABLE, draw)


def version_font():
    """The dark lettering of the version line."""

    def draw(canvas, character):
        # The face's "m" is wider than the cell.
        _draw_in_cell(canvas, CAPTION, character.replace("m", "M"), 1, palette.SOFT_INK)

    return strip((6, 11), _PRINTABLE, draw)
