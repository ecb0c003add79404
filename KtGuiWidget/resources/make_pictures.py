#!/usr/bin/env python3
"""Draws the styled widget library's pictures beside this script (images/...).

Run it after changing a drawing:  python3 KtGuiWidget/resources/make_pictures.py
The pictures are committed and listed by hand in KtGuiWidget.qrc; the build only compiles them.
The drawing primitives (polygon filler, PNG writer, SVG elements) are the board program's, so the
suite's pictures share one look and one set of tools.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "main", "resources"))

from make_pictures import (BLUE, AMBER, RED, GREEN, circle_poly, thick_line, hex_rgba, raster,  # noqa: E402
                           write_png, write_bytes, svg_doc, rc, ln, pa)

IMAGES = os.path.join(HERE, "images")
GREY = "#5a6570"
WHITE = "#ffffff"


def box(x, y, w, h):
    return [(x, y), (x + w, y), (x + w, y + h), (x, y + h)]


def frame(x, y, w, h, t):
    """A rectangle outline t wide, as an outer and an inner polygon (even-odd)."""
    return [box(x, y, w, h), box(x + t, y + t, w - 2 * t, h - 2 * t)]


def ring(cx, cy, r, t):
    return [circle_poly(cx, cy, r), circle_poly(cx, cy, r - t)]


def cross(size, colour, inset, width):
    return ([thick_line(inset, inset, size - inset, size - inset, width),
             thick_line(size - inset, inset, inset, size - inset, width)], hex_rgba(colour))


def page_with(mark):
    """A 24 x 24 page outline with a mark (a list of shapes) over it."""
    return raster(24, 24, [(frame(4, 2, 14, 19, 2), hex_rgba(GREY))] + mark)


def arrow(x, y_from, y_to, colour):
    head = 4 if y_to > y_from else -4
    return [([thick_line(x, y_from, x, y_to - head, 2.5)], hex_rgba(colour)),
            ([[(x - 4, y_to - head), (x + 4, y_to - head), (x, y_to)]], hex_rgba(colour))]


def pin(stuck):
    """The pin of a side panel: upright and pushed in when nailed, tilted when free."""
    if stuck:
        return raster(16, 16, [([box(5, 1, 6, 7)], hex_rgba(WHITE)), ([box(3, 7, 10, 2)], hex_rgba(WHITE)),
                               ([thick_line(8, 9, 8, 15, 1.5)], hex_rgba(WHITE))])
    return raster(16, 16, [([[(9, 1), (15, 7), (10, 10), (6, 6)]], hex_rgba(WHITE)),
                           ([thick_line(4, 5, 11, 12, 2)], hex_rgba(WHITE)),
                           ([thick_line(7, 9, 1, 15, 1.5)], hex_rgba(WHITE))])


def thumbnail_pictures():
    folder = os.path.join(IMAGES, "thumbnail")
    two_pages = [(frame(2, 2, 13, 16, 2), hex_rgba(GREY)), ([box(8, 7, 14, 15)], hex_rgba(WHITE)),
                 (frame(8, 7, 14, 15, 2), hex_rgba(BLUE))]
    plus = [([thick_line(12, 5, 12, 19, 3.5), thick_line(5, 12, 19, 12, 3.5)], hex_rgba(GREEN))]
    pictures = {
        "Copy.png": raster(24, 24, two_pages),
        "add.png": raster(24, 24, plus),
        "delete.png": raster(24, 24, [([circle_poly(12, 12, 10)], hex_rgba(RED)), cross(24, WHITE, 8, 2.5)]),
        "menu.png": raster(24, 24, [([box(4, y, 16, 3) for y in (5, 11, 17)], hex_rgba(GREY))]),
        "Cut.png": raster(24, 24, [(ring(7, 18, 4, 1.8) + ring(17, 18, 4, 1.8), hex_rgba(GREY)),
                                   ([thick_line(9, 15, 17, 3, 2), thick_line(15, 15, 7, 3, 2)], hex_rgba(GREY))]),
        "Paste.png": raster(24, 24, [(frame(4, 4, 16, 18, 2), hex_rgba(GREY)), ([box(8, 2, 8, 5)], hex_rgba(AMBER)),
                                     ([box(8, 11, 8, 2), box(8, 15, 8, 2)], hex_rgba(BLUE))]),
        "insertpag.png": page_with([([thick_line(16, 11, 16, 21, 2.5), thick_line(11, 16, 21, 16, 2.5)],
                                     hex_rgba(GREEN))]),
        "Exit.png": raster(24, 24, [cross(24, RED, 5, 3.5)]),
        "property.png": raster(24, 24, [(ring(12, 12, 9, 2.5), hex_rgba(GREY)), ([circle_poly(12, 12, 3)], hex_rgba(BLUE))]),
        "before.png": page_with(arrow(15, 20, 6, BLUE)),
        "after.png": page_with(arrow(15, 6, 20, BLUE)),
        "snapshot.png": raster(24, 24, [(frame(2, 4, 20, 14, 2), hex_rgba(GREY)), ([box(9, 18, 6, 2), box(6, 20, 12, 2)],
                                         hex_rgba(GREY)), ([circle_poly(12, 11, 3)], hex_rgba(AMBER))]),
    }
    for name, picture in pictures.items():
        write_png(os.path.join(folder, name), picture)
    duplicate = (rc(6, 6, 34, 42, 3, GREY, "#ffffff", 4) + rc(22, 16, 34, 42, 3, BLUE, "#ffffff", 4)
                 + ln(39, 29, 39, 45, GREEN, 5) + ln(31, 37, 47, 37, GREEN, 5))
    write_bytes(os.path.join(folder, "Duplicate.svg"), svg_doc(duplicate, 24, 24, 64, 64).encode("utf-8"))


def frame_pictures():
    # The close button of the black title bands and of the painted panels, drawn in white.
    write_bytes(os.path.join(IMAGES, "close.svg"),
                svg_doc(ln(6, 6, 26, 26, WHITE, 3.5) + ln(26, 6, 6, 26, WHITE, 3.5), 32, 32).encode("utf-8"))
    write_png(os.path.join(IMAGES, "close.png"), raster(20, 20, [cross(20, WHITE, 4, 2.5)]))
    write_png(os.path.join(IMAGES, "TitleBar", "close.png"), raster(16, 16, [cross(16, WHITE, 3, 2)]))
    write_png(os.path.join(IMAGES, "UnNail.png"), pin(True))
    write_png(os.path.join(IMAGES, "Nail.png"), pin(False))
    # The message box's alternative background: the dialogs' light grey-blue body.
    write_png(os.path.join(IMAGES, "bgImage.png"),
              raster(32, 32, [([box(0, 0, 32, 32)], hex_rgba("#dfe6ec")), (frame(0, 0, 32, 32, 1), hex_rgba("#b3c4cc"))]))


if __name__ == "__main__":
    thumbnail_pictures()
    frame_pictures()
