#!/usr/bin/env python3
"""Draws the magnifier's own pictures (":/images/<name>") and writes ToolMagnifier.qrc, with the
tool framework's helpers (../../TSCommon/resources/make_pictures.py). Run it after changing a
drawing and commit what it wrote."""

import importlib.util
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
_spec = importlib.util.spec_from_file_location(
    "tool_pictures", os.path.join(HERE, "..", "..", "TSCommon", "resources", "make_pictures.py"))
T = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(T)
P = T.P

INK = "#3a3f44"


def close_svg():
    # A cross on the button's light face.
    return P.svg_doc(P.ln(6, 6, 18, 18, INK, 2.4) + P.ln(18, 6, 6, 18, INK, 2.4), 24, 24)


def rect_svg():
    # A square outline: what the shape button gives a round lens.
    return P.svg_doc(P.rc(4.5, 4.5, 15, 15, 1.5, stroke=INK, sw=2.2), 24, 24)


def ellipse_svg():
    # A circle outline: what it gives a square one.
    return P.svg_doc(P.ci(12, 12, 8, stroke=INK, sw=2.2), 24, 24)


def bulb(glass, rays):
    # A light bulb with its screw cap; a lit one sends out short rays.
    body = (P.pa("M 12 3.5 A 6 6 0 0 1 16 14 L 15 16.5 L 9 16.5 L 8 14 A 6 6 0 0 1 12 3.5 Z",
                 stroke=INK, fill=glass, sw=1.6)
            + P.rc(9, 17.5, 6, 1.8, 0.9, fill=INK) + P.rc(9.8, 20, 4.4, 1.6, 0.8, fill=INK))
    if rays:
        for angle in (-150, -120, -90, -60, -30):
            a = math.radians(angle)
            body += P.ln(12 + 8 * math.cos(a), 9.5 + 8 * math.sin(a), 12 + 10.5 * math.cos(a),
                         9.5 + 10.5 * math.sin(a), "#f2b01e", 1.4)
    return P.svg_doc(body, 24, 24)


def setting_svg():
    # A gear with eight teeth.
    points = []
    for i in range(32):
        a = math.radians(360.0 * i / 32 - 90)
        r = 9.5 if i % 4 in (0, 1) else 7
        points.append((12 + r * math.cos(a), 12 + r * math.sin(a)))
    return P.svg_doc(P.pg(points, "#9aa3aa", INK, 1.2) + P.ci(12, 12, 3, stroke=INK, fill="#e0e0d1", sw=1.4), 24, 24)


def prohibit_svg():
    # A white no-entry sign for the dark hint strip.
    return P.svg_doc(P.ci(16, 16, 13, stroke="#ffffff", sw=3) + P.ln(7, 25, 25, 7, "#ffffff", 3), 32, 32)


def main():
    images = os.path.join(HERE, "images")
    P.write_svg("magnifyClose", close_svg(), images)
    P.write_svg("magnifyRect", rect_svg(), images)
    P.write_svg("magnifyEllipse", ellipse_svg(), images)
    P.write_svg("magnifyBlack", bulb("#ffffff", False), images)
    P.write_svg("magnifyLight", bulb("#ffe38a", True), images)
    P.write_svg("magnifySetting", setting_svg(), images)
    P.write_svg("prohibit", prohibit_svg(), images)
    T.write_qrc(HERE, "ToolMagnifier.qrc")


if __name__ == "__main__":
    main()
