#!/usr/bin/env python3
"""Draws the tool program framework's own pictures (reached as ":/images/<name>") and writes
TSCommon.qrc. The drawing helpers are the board program's (main/resources/make_pictures.py).
Run it after changing a drawing and commit what it wrote."""

import importlib.util
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
_spec = importlib.util.spec_from_file_location(
    "board_pictures", os.path.join(HERE, "..", "..", "..", "main", "resources", "make_pictures.py"))
P = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(P)

IMAGES = os.path.join(HERE, "images")
# The close cross of the classroom windows that the board program shares lives in the common library.
CLASSROOM = os.path.join(HERE, "..", "..", "..", "KetloCommon", "resources", "classroom")


def close_svg():
    # A white cross on a dark-grey disc, for the black title bars.
    return P.svg_doc(P.ci(12, 12, 11, fill="#5a5f66") + P.ln(7.5, 7.5, 16.5, 16.5, "#ffffff", 2.4)
                     + P.ln(16.5, 7.5, 7.5, 16.5, "#ffffff", 2.4), 24, 24)


def close_tool_svg():
    # A dark cross on a light tile with curved corners: the tools' close handle and button, which
    # shows on the desktop, on the spotlight's black and on the curtain's red alike.
    return P.svg_doc(P.rc(1.5, 1.5, 25, 25, 6, stroke="#8a8f95", fill="#f4f5f6", sw=1.5)
                     + P.ln(9, 9, 19, 19, "#2b2b2b", 2.6) + P.ln(19, 9, 9, 19, "#2b2b2b", 2.6), 28, 28)


def straw_svg():
    # An eyedropper whose tip is the picture's bottom-left corner.
    body = (P.pg([(1, 29), (3, 23), (15, 11), (19, 15), (7, 27)], "#e8eef2", "#2b2f33", 1.6)
            + P.pg([(14, 8), (22, 16), (25, 13), (17, 5)], "#3b82c4", "#2b2f33", 1.6)
            + P.ci(24, 6, 5, stroke="#2b2f33", fill="#3b82c4", sw=1.6))
    return P.svg_doc(body, 30, 30)


def color_map_svg():
    # Every hue from left to right, lighter above and darker below.
    stops = "".join('<stop offset="%s" stop-color="%s"/>' % (P.f(i / 6.0), c) for i, c in enumerate(
        ["#ff0000", "#ffff00", "#00ff00", "#00ffff", "#0000ff", "#ff00ff", "#ff0000"]))
    defs = ('<defs><linearGradient id="hue" x1="0" y1="0" x2="1" y2="0">%s</linearGradient>'
            '<linearGradient id="light" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="#ffffff" stop-opacity="1"/>'
            '<stop offset="0.5" stop-color="#ffffff" stop-opacity="0"/>'
            '<stop offset="0.5" stop-color="#000000" stop-opacity="0"/>'
            '<stop offset="1" stop-color="#000000" stop-opacity="1"/></linearGradient></defs>' % stops)
    return P.svg_doc(defs + P.rc(0, 0, 300, 270, fill="url(#hue)") + P.rc(0, 0, 300, 270, fill="url(#light)"),
                     300, 270)


def slider_png():
    # A light-grey round knob with a soft shadow below it, 26 x 27.
    return P.raster(26, 27, [([P.circle_poly(13, 14.5, 12)], (0, 0, 0, 60)),
                             ([P.circle_poly(13, 13, 11.5)], P.hex_rgba("#9aa3aa")),
                             ([P.circle_poly(13, 13, 10.5)], P.hex_rgba("#eef1f3")),
                             ([P.circle_poly(13, 12, 7)], P.hex_rgba("#fafbfc"))])


def rotate_tool_svg():
    # A circular arrow on a white disc: the instruments' turning handle.
    return P.svg_doc(P.ci(14, 14, 13, stroke="#333333", fill="#ffffff", sw=1.5)
                     + P.pa("M 7 14 A 7 7 0 1 1 14 21", stroke="#2b6cb0", sw=2.4)
                     + P.pg([(14, 17), (14, 25), (10, 21)], "#2b6cb0"), 28, 28)


def move_tool_svg():
    # Four arrows on a white disc: the instruments' moving handle.
    arrows = "".join(P.pg(poly, "#333333") for poly in [
        [(14, 3), (10, 8), (18, 8)], [(14, 25), (10, 20), (18, 20)],
        [(3, 14), (8, 10), (8, 18)], [(25, 14), (20, 10), (20, 18)]])
    return P.svg_doc(P.ci(14, 14, 13, stroke="#333333", fill="#ffffff", sw=1.5) + arrows
                     + P.ln(8, 14, 20, 14, "#333333", 2) + P.ln(14, 8, 14, 20, "#333333", 2), 28, 28)


def rotate_cursor_png():
    # A bent arrow, 19 x 22.
    ring = [(9.5 + 8 * math.cos(a / 10.0), 12 + 8 * math.sin(a / 10.0)) for a in range(-5, 40)]
    inner = [(9.5 + 5.5 * math.cos(a / 10.0), 12 + 5.5 * math.sin(a / 10.0)) for a in range(39, -6, -1)]
    return P.raster(19, 22, [([ring + inner], (20, 20, 20, 255)),
                             ([[(14, 0), (19, 6), (12, 8)]], (20, 20, 20, 255))])


def resize_cursor_png():
    # A horizontal double arrow, 30 x 30, which the instruments turn along their scales.
    shape = [(1, 15), (8, 8), (8, 12), (22, 12), (22, 8), (29, 15), (22, 22), (22, 18), (8, 18), (8, 22)]
    return P.raster(30, 30, [([shape], (255, 255, 255, 255)),
                             ([[(3, 15), (7, 11), (7, 13.5), (23, 13.5), (23, 11), (27, 15), (23, 19),
                                (23, 16.5), (7, 16.5), (7, 19)]], (0, 0, 0, 255))])


def write_qrc(here, name):
    """Lists every picture of here/images in here/<name>."""
    images = os.path.join(here, "images")
    names = sorted(os.listdir(images))
    lines = ["<!DOCTYPE RCC>", "<!-- Written by make_pictures.py. -->", '<RCC version="1.0">',
             '<qresource prefix="/images">']
    lines += ['    <file alias="%s">images/%s</file>' % (n, n) for n in names]
    lines += ["</qresource>", "</RCC>"]
    P.write_bytes(os.path.join(here, name), ("\n".join(lines) + "\n").encode("utf-8"))


def main():
    P.write_svg("close", close_svg(), CLASSROOM)
    P.write_svg("closeTool", close_tool_svg(), IMAGES)
    P.write_svg("straw", straw_svg(), IMAGES)
    P.write_svg("color_map", color_map_svg(), IMAGES)
    P.write_png(os.path.join(IMAGES, "horSlider.png"), slider_png())
    P.write_svg("rotateTool", rotate_tool_svg(), IMAGES)
    P.write_svg("moveTool", move_tool_svg(), IMAGES)
    P.write_png(os.path.join(IMAGES, "rotateCursor.png"), rotate_cursor_png())
    P.write_png(os.path.join(IMAGES, "resizeCursor.png"), resize_cursor_png())
    write_qrc(HERE, "TSCommon.qrc")


if __name__ == "__main__":
    main()
