#!/usr/bin/env python3
"""Draws the tables tool's own pictures (reached as ":/images/<name>") and writes ToolTable.qrc: the
colour panels' swatch, selection frame and no-colour pictures and the table toolbar's pictures. The
drawings are the board program's (main/resources/make_pictures.py), so that both text bars look
alike; the eyedropper is the tool program framework's. Run it after changing a drawing and commit
what it wrote."""

import importlib.util
import os

HERE = os.path.dirname(os.path.abspath(__file__))


def load(name, *path):
    """The drawing script at the path (from this folder) as a module."""
    found = importlib.util.spec_from_file_location(name, os.path.join(HERE, *path))
    module = importlib.util.module_from_spec(found)
    found.loader.exec_module(module)
    return module


P = load("board_pictures", "..", "..", "..", "main", "resources", "make_pictures.py")
T = load("tool_pictures", "..", "..", "TSCommon", "resources", "make_pictures.py")

IMAGES = os.path.join(HERE, "images")


def main():
    # The swatch is one group holding the filled path that takes the swatch colour.
    P.write_svg("colortemp", P.colour_swatch_doc(), IMAGES)
    P.write_svg("select2", P.select_frame_doc(P.SELECT_FRAMES[2]), IMAGES)
    P.write_svg("unforbidcolor", P.icon_doc(P.g_forbid, P.DARK), IMAGES)
    for name, glyph in P.TEXT_EDITOR.items():
        P.write_svg(name, P.svg_doc(glyph(P.NORMAL)), IMAGES)
    T.write_qrc(HERE, "ToolTable.qrc")


if __name__ == "__main__":
    main()
