#!/usr/bin/env python3
"""Draws the hotkey calibration guide's board pictures beside this script (res/HotkeyGuide/...).

Run it after changing a drawing:  python3 hotkey/resources/make_guide_pictures.py
The pictures are committed and listed in HotkeyGuide.qrc under the names the guide asks for; the
build only compiles them. They are axis-aligned line drawings, filled row by row, so the script
stays quick at the pictures' full size; the PNG writer is the board program's.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "main", "resources"))

from make_pictures import hex_rgba, write_png  # noqa: E402

OUT = os.path.join(HERE, "res", "HotkeyGuide")
WHITE = hex_rgba("#ffffff")
FRAME = hex_rgba("#3c4650")
BOARD = hex_rgba("#eef3f6")
ICON = hex_rgba("#2f7fd8")
ICON_MARK = hex_rgba("#ffffff")


class Picture:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.rows = [[WHITE] * w for _ in range(h)]

    def fill(self, x, y, w, h, colour):
        x0, y0 = max(0, int(x)), max(0, int(y))
        x1, y1 = min(self.w, int(x + w)), min(self.h, int(y + h))
        for row in self.rows[y0:y1]:
            row[x0:x1] = [colour] * (x1 - x0)

    def outline(self, x, y, w, h, t, colour):
        self.fill(x, y, w, t, colour)
        self.fill(x, y + h - t, w, t, colour)
        self.fill(x, y, t, h, colour)
        self.fill(x + w - t, y, t, h, colour)

    def icon(self, x, y, w, h):
        """A hotkey: a blue key cap with a white bar."""
        self.fill(x + 2, y + 2, w - 4, h - 4, ICON)
        self.fill(x + w * 0.3, y + h * 0.45, w * 0.4, max(2, h * 0.1), ICON_MARK)


def normal_board():
    # 12 zones 46 pixels apart down each side, the strip 37 wide from x 27 and y 85.
    p = Picture(1014, 726)
    p.outline(10, 60, 994, 610, 6, FRAME)
    p.fill(80, 80, 854, 570, BOARD)
    for k in range(12):
        p.icon(27, 85 + 2 + 46 * k, 37, 44)
        p.icon(1014 - 27 - 37, 85 + 2 + 46 * k, 37, 44)
    return p


def children_board(bottom):
    # 12 zones 32 pixels apart down each side (strip 30 wide from x 30, y 120); the three-sided
    # board adds 10 zones 33 pixels apart along the bottom (from x 319, y 565, 25 high).
    p = Picture(977, 626)
    p.outline(12, 100, 953, 510, 6, FRAME)
    p.fill(70, 112, 837, 440, BOARD)
    for k in range(12):
        p.icon(30, 120 + 32 * k, 30, 32)
        p.icon(977 - 30 - 30, 120 + 32 * k, 30, 32)
    if bottom:
        for k in range(10):
            p.icon(319 + 5 + 33 * k, 565, 33, 25)
    return p


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, picture in (("HotkeyCalGuideBkg.png", normal_board()),
                          ("HotkeyCalGuideBkg2.png", children_board(False)),
                          ("HotkeyCalGuideBkg3.png", children_board(True))):
        write_png(os.path.join(OUT, name), picture.rows)


if __name__ == "__main__":
    main()
