#!/usr/bin/env python3
"""Draws the protractor's own pictures (":/images/<name>") and writes ToolProtractor.qrc, with the
tool framework's helpers (../../TSCommon/resources/make_pictures.py). Run it after changing a
drawing and commit what it wrote."""

import importlib.util
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
IMAGES = os.path.join(HERE, "images")
_spec = importlib.util.spec_from_file_location(
    "tool_pictures", os.path.join(HERE, "..", "..", "TSCommon", "resources", "make_pictures.py"))
T = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(T)
P = T.P


def disc(body):
    return P.svg_doc(P.ci(14, 14, 13, stroke="#333333", fill="#ffffff", sw=1.5) + body, 28, 28)


def reset_svg():
    # An arrow turning back to the start.
    return disc(P.pa("M 20 14 A 6 6 0 1 1 14 8", stroke="#333333", sw=2.2) + P.pg([(14, 4), (14, 12), (18, 8)], "#333333"))


def sector_svg():
    # A filled angle: sends the measured angle to the board.
    return disc(P.pa("M 7 20 L 21 20 A 14 14 0 0 0 17 10 Z", stroke="#2b6cb0", fill="#9cc3ea", sw=1.6))


def resize_svg():
    # Two arrows pointing apart along the baseline.
    return disc(P.ln(7, 14, 21, 14, "#333333", 2) + P.pg([(5, 14), (10, 10), (10, 18)], "#333333")
                + P.pg([(23, 14), (18, 10), (18, 18)], "#333333"))


def marker_svg():
    # The arm's tip: a pointer along the arm.
    return P.svg_doc(P.pg([(1, 10), (30, 2), (40, 10), (30, 18)], "#ffffff", "#333333", 1.4)
                     + P.ci(30, 10, 3, fill="#2b6cb0"), 40.814, 19.918, 40.814, 19.918)


def arm_cursor_png():
    # A narrow pencil standing on its point, 15 x 29.
    return P.raster(15, 29, [([[(5, 1), (10, 1), (10, 21), (7.5, 28), (5, 21)]], (40, 40, 40, 255)),
                             ([[(6, 2), (9, 2), (9, 20), (6, 20)]], (255, 210, 80, 255))])


def main():
    P.write_svg("resetTool", reset_svg(), IMAGES)
    P.write_svg("sector", sector_svg(), IMAGES)
    P.write_svg("resizeTool", resize_svg(), IMAGES)
    P.write_svg("angleMarker", marker_svg(), IMAGES)
    P.write_png(os.path.join(IMAGES, "drawCompass.png"), arm_cursor_png())
    T.write_qrc(HERE, "ToolProtractor.qrc")


if __name__ == "__main__":
    main()
