#!/usr/bin/env python3
"""Draws the spotlight's own pictures (":/images/<name>") and writes ToolSpotlight.qrc, with the
tool framework's helpers (../../TSCommon/resources/make_pictures.py). The close picture is the
framework's. Run it after changing a drawing and commit what it wrote."""

import importlib.util
import os

HERE = os.path.dirname(os.path.abspath(__file__))
_spec = importlib.util.spec_from_file_location(
    "tool_pictures", os.path.join(HERE, "..", "..", "TSCommon", "resources", "make_pictures.py"))
T = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(T)
P = T.P

TILE = P.rc(1.5, 1.5, 29, 29, 6, stroke="#8a8f95", fill="#f4f5f6", sw=1.5)
INK = "#2b2f33"


def circle_svg():
    # A round spot on a light tile: what the shape button gives a square spot.
    return P.svg_doc(TILE + P.ci(16, 16, 9, stroke=INK, fill="#ffe9a8", sw=2.2), 32, 32)


def rectangle_svg():
    # A square spot: what it gives a round one.
    return P.svg_doc(TILE + P.rc(7, 7, 18, 18, 1.5, stroke=INK, fill="#ffe9a8", sw=2.2), 32, 32)


def main():
    images = os.path.join(HERE, "images")
    P.write_svg("circle", circle_svg(), images)
    P.write_svg("rectangle", rectangle_svg(), images)
    T.write_qrc(HERE, "ToolSpotlight.qrc")


if __name__ == "__main__":
    main()
