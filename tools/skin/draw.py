"""Draws every image of the editor into resources/images. Run it through scripts/skin."""

from pathlib import Path

import controls
import knobs
import pixel_font
from about_box import about_box
from background import background
from layout import STEP_COUNT, read_layout

_RESOURCES = Path(__file__).resolve().parents[2] / "resources"


def main():
    rects = read_layout(_RESOURCES / "skin" / "skin.txt")
    images = {
        "background.png": background(rects),
        "aboutbox.png": about_box(rects),
        "font.png": pixel_font.value_font(),
        "font_black.png": pixel_font.version_font(),
        "knob_bip.png": knobs.smooth_knob(127, origin=0.5),
        "knob_uni.png": knobs.smooth_knob(127),
        "knob_bip_25frames(transpose).png": knobs.signed_knob(12),
        "knob_uni_5frames(octaves).png": knobs.counting_knob(5),
        "knob_uni_16frames(steps).png": knobs.counting_knob(STEP_COUNT),
        # Sixteen values share these frames, so a number on them would sometimes be wrong.
        "knob_beat_15frames.png": knobs.smooth_knob(15, size=knobs.SMALL_SIZE),
        "onoff.png": controls.toggle(),
        "stepsonoff.png": controls.step_switch(),
        "SE_editmode.png": controls.mode_button(),
        "cc_teach_button.png": controls.teach_button(),
        "incomingnoteled.png": controls.note_light(),
        "SE_note.png": controls.played_note(),
        "steplenghtbar.png": controls.length_bar(),
    }
    for name, image in images.items():
        image.save(_RESOURCES / "images" / name, optimize=True)


if __name__ == "__main__":
    main()
