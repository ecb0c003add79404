#!/usr/bin/env python3
"""Draws the triangle ruler's own pictures (":/images/<name>") and writes ToolTriangle.qrc, with the
tool framework's helpers (../../TSCommon/resources/make_pictures.py). Run it after changing a
drawing and commit what it wrote."""

import importlib.util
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


def hflip_svg():
    # Two triangles mirrored about a vertical axis.
    return disc(P.ln(14, 5, 14, 23, "#333333", 1.4) + P.pg([(12, 8), (12, 20), (5, 20)], "#333333")
                + P.pg([(16, 8), (16, 20), (23, 20)], "#9aa3ab"))


def vflip_svg():
    # Two triangles mirrored about a horizontal axis.
    return disc(P.ln(5, 14, 23, 14, "#333333", 1.4) + P.pg([(8, 12), (20, 12), (8, 5)], "#333333")
                + P.pg([(8, 16), (20, 16), (8, 23)], "#9aa3ab"))


def main():
    P.write_svg("hflipTool", hflip_svg(), IMAGES)
    P.write_svg("vflipTool", vflip_svg(), IMAGES)
    T.write_qrc(HERE, "ToolTriangle.qrc")


if __name__ == "__main__":
    main()
