#!/usr/bin/env python3
"""Draws the tool program framework's own pictures (reached as ":/images/<name>") and writes
TSCommon.qrc. The drawing helpers are the board program's (main/resources/make_pictures.py).
Run it after changing a drawing and commit what it wrote."""

import importlib.util
import os

HERE = os.path.dirname(os.path.abspath(__file__))
_spec = importlib.util.spec_from_file_location(
    "board_pictures", os.path.join(HERE, "..", "..", "..", "main", "resources", "make_pictures.py"))
P = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(P)

IMAGES = os.path.join(HERE, "images")


def close_svg():
    # A white cross on a dark-grey disc, for the black title bars.
    return P.svg_doc(P.ci(12, 12, 11, fill="#5a5f66") + P.ln(7.5, 7.5, 16.5, 16.5, "#ffffff", 2.4)
                     + P.ln(16.5, 7.5, 7.5, 16.5, "#ffffff", 2.4), 24, 24)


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


def main():
    P.write_svg("close", close_svg(), IMAGES)
    P.write_svg("straw", straw_svg(), IMAGES)
    P.write_svg("color_map", color_map_svg(), IMAGES)
    P.write_png(os.path.join(IMAGES, "horSlider.png"), slider_png())
    names = sorted(os.listdir(IMAGES))
    lines = ["<!DOCTYPE RCC>", "<!-- Written by make_pictures.py. -->", '<RCC version="1.0">',
             '<qresource prefix="/images">']
    lines += ['    <file alias="%s">images/%s</file>' % (name, name) for name in names]
    lines += ["</qresource>", "</RCC>"]
    P.write_bytes(os.path.join(HERE, "TSCommon.qrc"), ("\n".join(lines) + "\n").encode("utf-8"))


if __name__ == "__main__":
    main()
