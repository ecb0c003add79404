#!/usr/bin/env python3
"""Draws the curtain's own pictures (":/images/<name>") and writes ToolCurtain.qrc, with the tool
framework's helpers (../../TSCommon/resources/make_pictures.py): the stage curtain Mask.png
(1601 x 1105, RGBA), the restore button's picture and the two handle arrows. Run it after changing
a drawing and commit what it wrote."""

import importlib.util
import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
_spec = importlib.util.spec_from_file_location(
    "tool_pictures", os.path.join(HERE, "..", "..", "TSCommon", "resources", "make_pictures.py"))
T = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(T)
P = T.P

WIDTH, HEIGHT = 1601, 1105
VALANCE = 150     # the pelmet across the top
FOLD = 74.0       # the width of one fold of the hanging cloth
GOLD = (214, 168, 64)


def fold_shade(x, y):
    """Light on the crest of a fold, dark in its hollow, the same on both halves of the curtain;
    the folds sway a little towards the floor."""
    away = abs(x - WIDTH / 2.0)  # from the middle, where the two halves meet
    sway = 5.0 * math.sin(y / 170.0) * (y / HEIGHT)
    crest = 0.5 + 0.5 * math.cos(2 * math.pi * (away + sway) / FOLD)
    return 0.42 + 0.58 * crest ** 1.6


def scallop_bottom(x):
    """The valance's lower edge: a row of swags, deepest in the middle of each."""
    swag = 160.0
    t = (x % swag) / swag
    return VALANCE - 18 + 26 * math.sin(math.pi * t)


def curtain_rows():
    rows = []
    half = WIDTH / 2.0
    for y in range(HEIGHT):
        row = bytearray()
        depth = 0.88 + 0.12 * (1.0 - y / HEIGHT)  # a little darker towards the floor
        for x in range(WIDTH):
            bottom = scallop_bottom(x)
            if y < bottom - 10:
                # The pelmet: a heavier red with soft horizontal pleats.
                pleat = 0.78 + 0.22 * math.cos(2 * math.pi * y / 38.0)
                r, g, b = 150 * pleat, 18 * pleat, 28 * pleat
            elif y < bottom:
                r, g, b = GOLD  # the fringe along the swags
                if (x // 4) % 2:
                    r, g, b = r * 0.8, g * 0.8, b * 0.8
            else:
                shade = fold_shade(x, y) * depth
                # A dark seam where the two halves meet.
                seam = min(1.0, abs(x - half) / 6.0)
                shade *= 0.35 + 0.65 * seam
                r, g, b = 196 * shade, 22 * shade, 36 * shade
            row += bytes((int(r), int(g), int(b), 255))
        rows.append(bytes(row))
    return rows


def write_rgba_png(path, width, height, rows):
    raw = b"".join(b"\x00" + row for row in rows)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xffffffff)

    data = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))
    P.write_bytes(path, data)


def max_svg():
    # Two overlapping frames on a light round tile: back to the full screen.
    return P.svg_doc(P.rc(2, 2, 28, 28, 6, stroke="#8a8f95", fill="#f4f5f6", sw=1.5)
                     + P.rc(8, 11, 13, 13, 1, stroke="#2b2f33", sw=2) + P.pl([(11, 11), (11, 8), (24, 8), (24, 21), (21, 21)],
                                                                           "#2b2f33", 2), 32, 32)


ARROW = [(6, 20), (18, 9), (18, 15), (34, 15), (34, 25), (18, 25), (18, 31)]  # pointing left


def arrow_svg(degrees):
    # A white arrow, outlined dark so that it shows on the curtain, turned about the centre
    # (clockwise on the screen) from pointing left.
    a = math.radians(degrees)
    points = [(20 + (x - 20) * math.cos(a) - (y - 20) * math.sin(a), 20 + (x - 20) * math.sin(a) + (y - 20) * math.cos(a))
              for x, y in ARROW]
    return P.svg_doc(P.pg(points, "#ffffff", "#3a1a1a", 1.8), 40, 40)


def main():
    images = os.path.join(HERE, "images")
    P.write_svg("Max", max_svg(), images)
    P.write_svg("resizeLeft", arrow_svg(0), images)
    P.write_svg("resizeRight", arrow_svg(-135), images)  # towards the bottom-right corner
    write_rgba_png(os.path.join(images, "Mask.png"), WIDTH, HEIGHT, curtain_rows())
    T.write_qrc(HERE, "ToolCurtain.qrc")


if __name__ == "__main__":
    main()
