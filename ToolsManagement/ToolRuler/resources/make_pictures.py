#!/usr/bin/env python3
"""Draws the straight ruler's own pictures (":/images/<name>") and writes ToolRuler.qrc, with the
tool framework's helpers (../../TSCommon/resources/make_pictures.py). Run it after changing a
drawing and commit what it wrote."""

import importlib.util
import os

HERE = os.path.dirname(os.path.abspath(__file__))
_spec = importlib.util.spec_from_file_location(
    "tool_pictures", os.path.join(HERE, "..", "..", "TSCommon", "resources", "make_pictures.py"))
T = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(T)
P = T.P


def resize_grip_svg():
    # A dark grip with three ridges, as tall as the bar: dragged along the scale, it sizes the ruler.
    ridges = "".join(P.ln(5 + 3.5 * i, 30, 5 + 3.5 * i, 66, "#f4f5f6", 1.2) for i in range(3))
    return P.svg_doc(P.rc(1, 0, 15, 96, 4, fill="#3b4046") + ridges, 17, 96)


def main():
    P.write_svg("resizeRuler", resize_grip_svg(), os.path.join(HERE, "images"))
    T.write_qrc(HERE, "ToolRuler.qrc")


if __name__ == "__main__":
    main()
