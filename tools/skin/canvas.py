"""The few shapes the images are made of, and the strips that hold a control's frames."""

import math

import cairo
from PIL import Image


class Canvas:
    """A transparent picture to draw on. Angles are degrees, clockwise from twelve o'clock."""

    def __init__(self, width, height):
        self._surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, width, height)
        self._pen = cairo.Context(self._surface)

    def box(self, rect, colour, radius=0):
        if radius:
            inner = rect.grown(-radius, -radius)
            self._arc(inner.right, inner.top, radius, 0, 90)
            self._arc(inner.right, inner.bottom, radius, 90, 180)
            self._arc(inner.left, inner.bottom, radius, 180, 270)
            self._arc(inner.left, inner.top, radius, 270, 360)
        else:
            self._pen.rectangle(rect.left, rect.top, rect.width, rect.height)
        self._fill(colour)

    def disc(self, x, y, radius, colour):
        self._arc(x, y, radius, 0, 360)
        self._fill(colour)

    def arc(self, x, y, radius, angles, width, colour):
        self._arc(x, y, radius, min(angles), max(angles))
        self._stroke(width, colour)

    def spoke(self, x, y, radii, angle, width, colour):
        """A line that points away from (x, y), between the two radii."""
        dx, dy = math.sin(math.radians(angle)), -math.cos(math.radians(angle))
        for radius in radii:
            self._pen.line_to(x + dx * radius, y + dy * radius)
        self._stroke(width, colour)

    def pixels(self, points, colour):
        for x, y in points:
            self._pen.rectangle(x, y, 1, 1)
        self._fill(colour)

    def image(self):
        """The picture as 8-bit RGBA with straight alpha."""
        size = (self._surface.get_width(), self._surface.get_height())
        return Image.frombytes("RGBA", size, bytes(self._surface.get_data()), "raw", "BGRa")

    def _arc(self, x, y, radius, start, end):
        self._pen.arc(x, y, radius, math.radians(start - 90), math.radians(end - 90))

    def _fill(self, colour):
        self._pen.set_source_rgba(*colour)
        self._pen.fill()

    def _stroke(self, width, colour):
        self._pen.set_source_rgba(*colour)
        self._pen.set_line_width(width)
        self._pen.stroke()


def strip(frame_size, states, draw):
    """One frame for each state, stacked from the top; draw(canvas, state) paints a frame."""
    width, height = frame_size
    image = Image.new("RGBA", (width, height * len(states)))
    for index, state in enumerate(states):
        canvas = Canvas(width, height)
        draw(canvas, state)
        image.paste(canvas.image(), (0, index * height))
    return image
