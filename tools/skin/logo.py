"""The name, built from bars and rings of one thickness, after a mark that pictures an arpeggio."""

from layout import Rect

WIDTH = 118

_X_HEIGHT = 16
_ASCENDER = 21
_STROKE = 3


def draw_logo(canvas, left, baseline, ink, accent):
    top = baseline - _X_HEIGHT

    def bar(x, y, width, height):
        canvas.box(Rect.at(left + x, y, width, height), ink)

    def stem(x, start, end=baseline):
        bar(x, start, _STROKE, end - start)

    def bow(x, y, outer_radius, angles):
        canvas.arc(left + x, y, outer_radius - _STROKE / 2, angles, _STROKE, ink)

    def letter_t(x):
        stem(x, baseline - _ASCENDER, baseline - 7)
        bar(x, top, 9, _STROKE)
        bow(x + 7, baseline - 7, 7, (180, 270))
        bar(x + 7, baseline - _STROKE, 2, _STROKE)

    def letter_o(x):
        # Round letters overshoot a little, or they look smaller than the straight ones.
        bow(x + _X_HEIGHT / 2, top + _X_HEIGHT / 2, _X_HEIGHT / 2 + 0.3, (0, 360))

    def letter_r(x):
        stem(x, top + 7)
        bow(x + 7, top + 7, 7, (270, 360))
        bar(x + 7, top, 2, _STROKE)

    def letter_m(x):
        for arch in (0, 11):
            bow(x + arch + 7, top + 7, 7, (-90, 90))
        for leg in (0, 11, 22):
            stem(x + leg, top + 7)

    for step, pitch in enumerate((0, 1, 2, 3, 2)):
        canvas.box(Rect.at(left + 5 * step, baseline - 4 - 5 * pitch, 4, 4), accent, 1)
    letter_t(31)
    letter_o(43)
    letter_r(62)
    letter_m(74)
    letter_o(102)
