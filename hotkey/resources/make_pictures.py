#!/usr/bin/env python3
"""Draws the pictures of the pen function pages: the icons of their function lists
(":res/Settings/TavroSetting/<name>.png", 40 x 40: shown at 20 x 20 on a 1920 x 1080 screen and at
40 x 40 on a 3840 x 2160 one) and the pen with its call-outs (326 x 329), whose lines end at the
heights of the rows of the board and camera pages (TavroA__8Lines.svg) or of the presentation
page's visible rows (TavroA__PPTLines.svg). The polygon filler and PNG writer are the board
program's (main/resources/make_pictures.py). Run it after changing a drawing and commit what it
wrote; SprelProServer.qrc lists the files by hand."""

import importlib.util
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
_spec = importlib.util.spec_from_file_location(
    "board_pictures", os.path.join(HERE, "..", "..", "main", "resources", "make_pictures.py"))
P = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(P)

SETTINGS = os.path.join(HERE, "res", "Settings")
OUT = os.path.join(SETTINGS, "TavroSetting")
SIZE = 40

INK = P.hex_rgba("#3c4650")
BLUE = P.hex_rgba(P.BLUE)
AMBER = P.hex_rgba(P.AMBER)
RED = P.hex_rgba(P.RED)
GREEN = P.hex_rgba(P.GREEN)
PAPER = P.hex_rgba("#ffffff")
YELLOW = P.hex_rgba("#f7d83a", 200)


def rect(x0, y0, x1, y1):
    return [(x0, y0), (x1, y0), (x1, y1), (x0, y1)]


def rounded(x0, y0, x1, y1, r, n=6):
    points = []
    for cx, cy, start in ((x1 - r, y0 + r, -90), (x1 - r, y1 - r, 0), (x0 + r, y1 - r, 90), (x0 + r, y0 + r, 180)):
        for i in range(n + 1):
            a = math.radians(start + 90.0 * i / n)
            points.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return points


def rotated(points, angle, cx=SIZE / 2, cy=SIZE / 2):
    a = math.radians(angle)
    c, s = math.cos(a), math.sin(a)
    return [(cx + (x - cx) * c - (y - cy) * s, cy + (x - cx) * s + (y - cy) * c) for x, y in points]


def arc_band(cx, cy, r, width, start, end, n=32):
    """A band of `width` along the circle of radius r from angle `start` to `end` (degrees)."""
    outer, inner = [], []
    for i in range(n + 1):
        a = math.radians(start + (end - start) * i / n)
        outer.append((cx + (r + width / 2) * math.cos(a), cy + (r + width / 2) * math.sin(a)))
        inner.append((cx + (r - width / 2) * math.cos(a), cy + (r - width / 2) * math.sin(a)))
    return outer + inner[::-1]


def head(x, y, angle, size):
    """An arrow head with its tip at (x, y), pointing along `angle` (degrees)."""
    a = math.radians(angle)
    back = (x - size * math.cos(a), y - size * math.sin(a))
    nx, ny = -math.sin(a) * size * 0.6, math.cos(a) * size * 0.6
    return [(x, y), (back[0] + nx, back[1] + ny), (back[0] - nx, back[1] - ny)]


def wave(x0, x1, y, amplitude, width, periods=1.5, n=32):
    """A wavy band of `width` around y, as one outline (no overlapping pieces to cancel out)."""
    top, bottom = [], []
    for i in range(n + 1):
        t = 2 * math.pi * periods * i / n
        x = x0 + (x1 - x0) * i / n
        yy = y - amplitude * math.sin(t)
        slope = -amplitude * math.cos(t) * 2 * math.pi * periods / (x1 - x0)
        norm = math.hypot(1, slope)
        nx, ny = -slope / norm * width / 2, 1 / norm * width / 2
        top.append((x - nx, yy - ny))
        bottom.append((x + nx, yy + ny))
    return [top + bottom[::-1]]


def pencil(body, angle=45):
    """A pencil lying from the lower left to the upper right, tip at the lower left."""
    shaft = rotated(rect(13, 4, 27, 28), angle)
    tip = rotated([(13, 28), (27, 28), (20, 38)], angle)
    point = rotated([(17.5, 34), (22.5, 34), (20, 38)], angle)
    cap = rotated(rect(13, 2, 27, 8), angle)
    return [([shaft], body), ([cap], INK), ([tip], P.hex_rgba("#f1d3a6")), ([point], INK)]


def pen_png():
    shapes = pencil(BLUE)
    # The colour switch: the two colours it steps between.
    shapes += [([P.circle_poly(31, 31, 5)], RED), ([P.circle_poly(8, 9, 4.5)], GREEN)]
    return P.raster(SIZE, SIZE, shapes)


def highlighter_png():
    stroke = ([P.thick_line(4, 34, 36, 34, 7)], YELLOW)
    body = rotated(rect(14, 2, 26, 24), 40)
    nib = rotated([(14, 24), (26, 24), (23, 32), (17, 32)], 40)
    return P.raster(SIZE, SIZE, [stroke, ([body], AMBER), ([nib], INK)])


def texture_png():
    # A brush over a dotted, textured stroke.
    dots = [P.circle_poly(6 + 5 * i, 33 + (1.5 if i % 2 else -1.5), 2.2, 12) for i in range(7)]
    handle = rotated(rect(17, 0, 23, 20), 40)
    ferrule = rotated(rect(16, 20, 24, 24), 40)
    bristles = rotated([(16, 24), (24, 24), (22.5, 31), (20, 33), (17.5, 31)], 40)
    return P.raster(SIZE, SIZE, [(dots, BLUE), ([handle], AMBER), ([ferrule], INK), ([bristles], BLUE)])


def handwriting_png():
    shapes = [(wave(4, 26, 32, 4, 3), BLUE)]
    shaft = rotated(rect(25, 0, 31, 18), 30, 28, 14)
    tip = rotated([(25, 18), (31, 18), (28, 25)], 30, 28, 14)
    return P.raster(SIZE, SIZE, shapes + [([shaft], INK), ([tip], AMBER)])


def cursor_png():
    arrow = [(11, 4), (11, 33), (18, 26), (23, 37), (28, 35), (23, 24), (33, 24)]
    inner = [(13.5, 10), (13.5, 27.5), (18.6, 22.5), (24, 33.5), (25, 33), (19.5, 21.8), (27, 21.8)]
    return P.raster(SIZE, SIZE, [([arrow], INK), ([inner], PAPER)])


def eraser(colour):
    block = rotated(rounded(8, 12, 32, 28, 3), -35)
    band = rotated(rect(8, 12, 17, 28), -35)
    return [([block], colour), ([band], INK)]


def pixel_png():
    # An eraser over a row of crumbs: it rubs out what it passes over.
    crumbs = [rect(6 + 5 * i, 34, 9 + 5 * i, 37) for i in range(6)]
    return P.raster(SIZE, SIZE, [(crumbs, INK)] + eraser(P.hex_rgba("#f48fb1")))


def object_png():
    # An eraser over a whole shape: the object goes at once.
    shape = P.circle_poly(27, 27, 10)
    hole = P.circle_poly(27, 27, 7)
    return P.raster(SIZE, SIZE, [([shape, hole], BLUE)] + eraser(P.hex_rgba("#f48fb1")))


def page(x0=8, y0=4, x1=32, y1=36):
    return rounded(x0, y0, x1, y1, 3)


def page_shapes():
    return [([page()], INK), ([page(10.5, 6.5, 29.5, 33.5)], PAPER)]


def clearall_png():
    cross = [P.thick_line(14, 13, 26, 27, 4), P.thick_line(26, 13, 14, 27, 4)]
    return P.raster(SIZE, SIZE, page_shapes() + [([cross[0]], RED), ([cross[1]], RED)])


def desktop_png():
    screen = rounded(3, 5, 37, 29, 2)
    glass = rect(6, 8, 34, 26)
    stand = [(17, 29), (23, 29), (25, 34), (15, 34)]
    foot = rounded(11, 33, 29, 36, 1.5)
    return P.raster(SIZE, SIZE, [([screen], INK), ([glass], P.hex_rgba("#8fc3f2")), ([stand], INK), ([foot], INK)])


def appsnap_png():
    corners = []
    for x, y, dx, dy in ((4, 4, 1, 1), (36, 4, -1, 1), (4, 36, 1, -1), (36, 36, -1, -1)):
        corners.append(rect(min(x, x + 9 * dx), min(y, y + 3 * dy), max(x, x + 9 * dx), max(y, y + 3 * dy)))
        corners.append(rect(min(x, x + 3 * dx), min(y, y + 9 * dy), max(x, x + 3 * dx), max(y, y + 9 * dy)))
    body = rounded(11, 15, 29, 29, 2.5)
    top = rect(16, 12, 24, 16)
    lens = P.circle_poly(20, 22, 4.2)
    return P.raster(SIZE, SIZE, [(corners, INK), ([body], BLUE), ([top], BLUE), ([lens], PAPER),
                                 ([P.circle_poly(20, 22, 2.2)], BLUE)])


def scroll_png():
    bar = P.thick_line(20, 10, 20, 30, 4)
    return P.raster(SIZE, SIZE, [([bar], BLUE), ([head(20, 3, -90, 9)], BLUE), ([head(20, 37, 90, 9)], BLUE),
                                 ([rounded(4, 14, 12, 26, 2)], AMBER), ([rounded(28, 14, 36, 26, 2)], AMBER)])


def page_arrow_png(pointing_left):
    if pointing_left:
        shapes = [([P.thick_line(33, 20, 14, 20, 5)], BLUE), ([head(4, 20, 180, 13)], BLUE)]
    else:
        shapes = [([P.thick_line(7, 20, 26, 20, 5)], BLUE), ([head(36, 20, 0, 13)], BLUE)]
    return P.raster(SIZE, SIZE, shapes)


def turn_png(back):
    # A curved arrow over the top: back (undo) ends on the left, forward (redo) on the right.
    band = arc_band(20, 24, 12, 4.5, 200 if back else 195, 345 if back else 340)
    tip = head(7.5, 27, 100, 11) if back else head(32.5, 27, 80, 11)
    return P.raster(SIZE, SIZE, [([band], AMBER), ([tip], AMBER)])


def white_png():
    plus = [P.thick_line(20, 13, 20, 27, 4), P.thick_line(13, 20, 27, 20, 4)]
    return P.raster(SIZE, SIZE, page_shapes() + [([plus[0]], BLUE), ([plus[1]], BLUE)])


def del_page_png():
    minus = P.thick_line(13, 20, 27, 20, 4)
    return P.raster(SIZE, SIZE, page_shapes() + [([minus], RED)])


def width_png(thicker):
    line = P.thick_line(5, 30, 35, 30, 9 if thicker else 2.5)
    sign = [P.thick_line(20, 5, 20, 19, 4), P.thick_line(13, 12, 27, 12, 4)] if thicker else \
        [P.thick_line(13, 12, 27, 12, 4)]
    return P.raster(SIZE, SIZE, [([line], INK)] + [([s], BLUE) for s in sign])


def hand_png():
    fingers = [rounded(x, y, x + 5.4, 27, 2.7) for x, y in ((11, 8), (16.6, 5), (22.2, 6), (27.8, 10))]
    palm = rounded(11, 20, 33.2, 36, 5)
    thumb = rotated(rounded(9, 16, 14.5, 34, 2.7), -35, 14, 33)
    shapes = [([thumb], AMBER), ([palm], AMBER)]
    shapes += [([f], AMBER) for f in fingers]
    return P.raster(SIZE, SIZE, shapes)


ICONS = {
    "pen.png": pen_png,
    "highligter.png": highlighter_png,
    "texture.png": texture_png,
    "handwriting.png": handwriting_png,
    "cur.png": cursor_png,
    "pixel.png": pixel_png,
    "object.png": object_png,
    "clearall.png": clearall_png,
    "desktop.png": desktop_png,
    "appsnap.png": appsnap_png,
    "scroll.png": scroll_png,
    "pre.png": lambda: page_arrow_png(True),
    "next.png": lambda: page_arrow_png(False),
    "undo.png": lambda: turn_png(True),
    "redo.png": lambda: turn_png(False),
    "white.png": white_png,
    "delPage.png": del_page_png,
    "thicker.png": lambda: width_png(True),
    "thinning.png": lambda: width_png(False),
    "hand.png": hand_png,
}


# The pen's buttons from the eraser end down, each with the heights (in the page's coordinates at
# 1920 x 1080) of the rows its call-outs point at: the middles of the rows' switches.
BOARD_ROWS = [(78, 104), (126, 148), (170, 193), (218, 245)]
PRESENTATION_ROWS = [(98,), (124, 148), (172, 196), (220,)]


def pen_picture(rows):
    body = ['<svg xmlns="http://www.w3.org/2000/svg" width="326" height="329" viewBox="0 0 326 329">',
            '  <defs>',
            '    <linearGradient id="body" x1="0" y1="0" x2="1" y2="0">',
            '      <stop offset="0" stop-color="#3a3837"/>',
            '      <stop offset="0.4" stop-color="#6b6867"/>',
            '      <stop offset="1" stop-color="#1c1c1c"/>',
            '    </linearGradient>',
            '  </defs>',
            '  <path d="M52 20 Q72 8 92 20 L96 280 L72 322 L48 280 Z" fill="url(#body)"/>',
            '  <path d="M66 300 L72 322 L78 300 Z" fill="#c8c8c8"/>']
    for heights in rows:
        middle = sum(heights) / len(heights)
        # The button: a rounded key on the barrel, as long as its call-outs are apart.
        length = max(14, heights[-1] - heights[0] - 6)
        body.append('  <rect x="64" y="%s" width="16" height="%s" rx="5" fill="#8a8785" stroke="#2a2a2a"/>'
                    % (P.f(middle - length / 2), P.f(length)))
        top, bottom = middle - length / 2 + 3, middle + length / 2 - 3
        for y in heights:
            # From the key's edge, level with the row as far as the key reaches, out to the row.
            start = min(max(y, top), bottom)
            body.append('  <circle cx="80" cy="%s" r="3" fill="#118dc4"/>' % P.f(start))
            body.append('  <path d="M80 %s L110 %s L212 %s" fill="none" stroke="#9b9b9b" stroke-width="1"/>'
                        % (P.f(start), P.f(y), P.f(y)))
    body.append('</svg>')
    return "\n".join(body) + "\n"


def main():
    for name, draw in ICONS.items():
        P.write_png(os.path.join(OUT, name), draw())
    P.write_bytes(os.path.join(SETTINGS, "TavroA__8Lines.svg"), pen_picture(BOARD_ROWS).encode())
    P.write_bytes(os.path.join(SETTINGS, "TavroA__PPTLines.svg"), pen_picture(PRESENTATION_ROWS).encode())


if __name__ == "__main__":
    main()
