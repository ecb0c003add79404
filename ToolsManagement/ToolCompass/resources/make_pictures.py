#!/usr/bin/env python3
"""Draws the compasses' own pictures (":/images/<name>") and writes ToolCompass.qrc, with the tool
framework's helpers (../../TSCommon/resources/make_pictures.py). The buttons on the legs must stay
where the program's hit bands are: the cross 192 to 220 and the menu sign 126 to 154 design pixels
above the needle, the turning sign 62 to 90 above the pencil's point, and the double arrow of the
opening band between it and the hinge points the way that band is dragged, sideways. The pencil
cursor is red: the program turns its red into the pen's colour. Run it after changing a drawing and
commit what it wrote."""

import importlib.util
import os

HERE = os.path.dirname(os.path.abspath(__file__))
IMAGES = os.path.join(HERE, "images")
_spec = importlib.util.spec_from_file_location(
    "tool_pictures", os.path.join(HERE, "..", "..", "TSCommon", "resources", "make_pictures.py"))
T = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(T)
P = T.P

METAL = "#9aa5b1"
EDGE = "#3b4046"


def button(cx, cy, glyph):
    return P.ci(cx, cy, 12, stroke=EDGE, fill="#ffffff", sw=1.4) + glyph


def needle_leg_svg():
    # The leg stands on its right edge; the needle is its lower right corner.
    body = P.pg([(6, 0), (29, 0), (29, 330), (27, 344), (22, 330), (6, 330)], METAL, EDGE, 1.2)
    cross = button(15, 344 - 206, P.ln(10, 133, 20, 143, EDGE, 2.2) + P.ln(20, 133, 10, 143, EDGE, 2.2))
    menu = button(15, 344 - 140, "".join(P.ln(9, 199 + 5 * i, 21, 199 + 5 * i, EDGE, 2) for i in range(3)))
    return P.svg_doc(body + cross + menu, 29, 344)


def pen_leg_svg():
    # The leg hangs from its left edge; the pencil's point is its lower left corner.
    body = P.pg([(0, 0), (23, 0), (23, 300), (0, 300)], METAL, EDGE, 1.2)
    pencil = P.pg([(0, 300), (14, 300), (14, 326), (1, 344), (0, 344)], "#f2c14e", EDGE, 1.2)
    turning = button(12, 344 - 76, P.pa("M 6 268 A 6 6 0 1 1 12 274", stroke="#2b6cb0", sw=2)
                     + P.pg([(12, 270), (12, 278), (8, 274)], "#2b6cb0"))
    # The opening drag's sign: the leg is pulled sideways, away from the needle or towards it.
    arrows = button(12, 172, P.ln(4, 172, 20, 172, EDGE, 2) + P.pg([(0, 172), (6, 168), (6, 176)], EDGE)
                    + P.pg([(24, 172), (18, 168), (18, 176)], EDGE))
    return P.svg_doc(body + pencil + turning + arrows, 29, 344)


def head_svg():
    # The hinge with its handle above it.
    return P.svg_doc(P.rc(18, 0, 12.5, 50, 5, stroke=EDGE, fill="#5a6470", sw=1.2)
                     + P.ci(24.25, 70, 22, stroke=EDGE, fill=METAL, sw=1.4) + P.ci(24.25, 70, 6, fill=EDGE),
                     48.5, 110, 48.5, 110)


def pencil_png():
    # A red pencil whose point is at (4, 16), the cursor's hot spot.
    return P.raster(24, 24, [([[(4, 16), (8, 11), (20, 1), (23, 4), (13, 16), (8, 19)]], (220, 20, 20, 255)),
                             ([[(4, 16), (8, 11), (8, 19)]], (240, 210, 160, 255)),
                             ([[(4, 16), (6, 14), (6, 17)]], (30, 30, 30, 255))])


def main():
    P.write_svg("Compass_left", needle_leg_svg(), IMAGES)
    P.write_svg("Compass_right", pen_leg_svg(), IMAGES)
    P.write_svg("Compass_head", head_svg(), IMAGES)
    P.write_png(os.path.join(IMAGES, "pencil_red.png"), pencil_png())
    T.write_qrc(HERE, "ToolCompass.qrc")


if __name__ == "__main__":
    main()
