#!/usr/bin/env python3
"""Draws the media player's own pictures (reached as ":/resource/<name>"). The drawing helpers are
the board program's (main/resources/make_pictures.py). Run it after changing a drawing and commit
what it wrote; VrMediaplayer.qrc lists the files by hand, beside the two style sheets."""

import importlib.util
import os

HERE = os.path.dirname(os.path.abspath(__file__))
_spec = importlib.util.spec_from_file_location(
    "board_pictures", os.path.join(HERE, "..", "..", "main", "resources", "make_pictures.py"))
P = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(P)

IMAGES = os.path.join(HERE, "images")

# The control bar lies on the player's black background: light glyphs in a light ring.
GLYPH = "#f4f5f6"
RING = "#9aa3ab"


def ring():
    return P.ci(32, 32, 29, stroke=RING, fill="#1d2126", sw=3)


def play_svg():
    return P.svg_doc(ring() + P.pg([(25, 19), (25, 45), (46, 32)], GLYPH))


def pause_svg():
    return P.svg_doc(ring() + P.rc(22, 19, 7, 26, 1.5, fill=GLYPH) + P.rc(35, 19, 7, 26, 1.5, fill=GLYPH))


def stop_svg():
    return P.svg_doc(ring() + P.rc(21, 21, 22, 22, 2.5, fill=GLYPH))


def capture_svg():
    # A camera over a frame of film: the current frame goes to the board's page.
    body = P.rc(17, 24, 30, 20, 4, fill=GLYPH) + P.rc(25, 20, 10, 6, 1.5, fill=GLYPH)
    lens = P.ci(32, 34, 6.5, stroke="#1d2126", fill=P.BLUE, sw=2.5)
    return P.svg_doc(ring() + body + lens + P.ci(42, 28, 1.6, fill="#1d2126"))


def close_svg():
    # The window's own way out: a cross in the ring, for a screen without a window manager.
    return P.svg_doc(ring() + P.ln(23, 23, 41, 41, GLYPH, w=5) + P.ln(41, 23, 23, 41, GLYPH, w=5))


def thumbnail_png():
    # A film strip with a play triangle, on the window's black, 200 x 200: what shows while the
    # media has no picture (a sound, or nothing loaded).
    strip = [(30, 50), (170, 50), (170, 150), (30, 150)]
    window = [(46, 64), (154, 64), (154, 136), (46, 136)]
    holes = []
    for i in range(7):
        x = 36 + i * 20
        holes.append([(x, 54), (x + 8, 54), (x + 8, 60), (x, 60)])
        holes.append([(x, 140), (x + 8, 140), (x + 8, 146), (x, 146)])
    play = [(88, 82), (88, 118), (118, 100)]
    return P.raster(200, 200, [([strip], P.hex_rgba("#5b636b")), (holes, P.hex_rgba("#1d2126")),
                               ([window], P.hex_rgba("#2b3238")), ([play], P.hex_rgba(GLYPH))])


def main():
    P.write_svg("v_play", play_svg(), IMAGES)
    P.write_svg("v_pause", pause_svg(), IMAGES)
    P.write_svg("v_stop", stop_svg(), IMAGES)
    P.write_svg("v_capture", capture_svg(), IMAGES)
    P.write_svg("v_close", close_svg(), IMAGES)
    P.write_png(os.path.join(IMAGES, "MovieThumbnail.png"), thumbnail_png())


if __name__ == "__main__":
    main()
