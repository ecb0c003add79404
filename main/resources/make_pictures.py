#!/usr/bin/env python3
"""Draws the board program's pictures and writes the resource list board.qrc.

Run it after changing a drawing:  python3 main/resources/make_pictures.py
The pictures are written beside this script (images/...) and committed; the build only compiles
board.qrc. Every file below images/, qss/ and the other resource folders is listed in board.qrc, so
a hand-drawn picture dropped into one of those folders is picked up by the next run as well.

Resource paths follow the folders: images/svg/toolbar/pen.svg is ":/svg/images/svg/toolbar/pen.svg",
images/tools/add.png is ":/tools/images/tools/add.png", qss/classic.qss is ":/qss/qss/classic.qss".

All icons share one look: a 64 x 64 canvas, round strokes 4 units wide in one blue with an amber
accent. Variants: "on" (white drawing on a blue tile: the selected pictures), "grey" (disabled).
The pen pictures are built so that the SVG buttons can recolour them through the DOM:
  colour swatch  <svg><g><path fill=.../></g></svg>, the first filled path takes the colour;
  pencil kind    the last top-level <g> holds <g><polygon body/>...</g> and <g><g><polygon tip/></g></g>;
  highlighter    the last top-level <g> holds the coloured polygons and paths filled "#00ff00";
  writing brush  the first child of <svg> is a <style> whose ink class is "#111010".
"""

import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
SVG_DIR = os.path.join(HERE, "images", "svg")
TOOLS_DIR = os.path.join(HERE, "images", "tools")
KRIVO_DIR = os.path.join(HERE, "images", "krivo")
# The rectangle capture overlay's pictures, reached as ":/images/<name>": the common utility library
# holds them (KetloCommon/resources/capture.qrc), since the tool programs' capture shows them too.
OVERLAY_DIR = os.path.join(HERE, "..", "..", "KetloCommon", "resources", "capture")

# Folders listed in board.qrc, with the resource prefix of each. Files of an aliased folder are
# reached under the prefix by their own name, without the folder's.
QRC_FOLDERS = [("images/svg", "/svg"), ("images/tools", "/tools"), ("images/krivo", "/krivo"), ("qss", "/qss"),
               ("images/texteditor", "/texteditor/resources"), ("images/page", "/"), ("images/qss", "/qss")]
# The page navigator's raster pictures, reached as ":images/page/<name>".
PAGE_DIR = os.path.join(HERE, "images", "page")
# The style sheets of the video bar, reached as ":/qss/images/qss/<name>".
QSS_DIR = os.path.join(HERE, "images", "qss")
TEXT_EDITOR_DIR = os.path.join(HERE, "images", "texteditor")
# The board's own cursors, reached as ":/images/Cursor/<name>".
CURSOR_DIR = os.path.join(HERE, "images", "cursor")
# The classroom-response panels' buttons, reached as ":/images/Voting/<name>", and the page-question
# panel's tab pictures, reached as ":/images/<name>".
VOTING_DIR = os.path.join(HERE, "images", "voting")
QUESTION_DIR = os.path.join(HERE, "images", "question")
# Files of other programs' resource folders that the board shows as they are: (prefix, resource
# name, file relative to this folder).
BORROWED_FILES = [("/svg", "images/svg/toolpalette/mask/Mask.png", "../../ToolsManagement/ToolCurtain/resources/images/Mask.png")]
QRC_ALIASED_FOLDERS = [("images/cursor", "/images/Cursor"), ("images/voting", "/images/Voting"),
                       ("images/question", "/images")]

BLUE = "#2f7fd8"
AMBER = "#f29d1e"
RED = "#e0403a"
GREEN = "#2e9d4f"
FONT = "Arial, Helvetica, sans-serif"


class Style:
    def __init__(self, line, accent, soft, paper, tile=None):
        self.line, self.accent, self.soft, self.paper, self.tile = line, accent, soft, paper, tile


NORMAL = Style(BLUE, AMBER, "#cfe3fa", "#ffffff")
ON = Style("#ffffff", "#ffd166", "#6aa8ea", "#4f95e2", tile=BLUE)
GREY = Style("#9aa3ab", "#c2c8cd", "#e3e6e8", "#f4f5f6")
# The side toolbars while their panel is open: light glyphs on the panel's dark colour.
DARK = Style("#f4f1ee", "#ffd166", "#9c948f", "#5b524e")


def f(v):
    """Numbers without trailing zeros, so the files stay small and stable."""
    text = ("%.2f" % v).rstrip("0").rstrip(".")
    return "0" if text == "-0" else text


def pts(points):
    return " ".join("%s,%s" % (f(x), f(y)) for x, y in points)


def stroke_attrs(stroke, width, dash=None):
    if stroke == "none":
        return ' stroke="none"'
    text = ' stroke="%s" stroke-width="%s" stroke-linecap="round" stroke-linejoin="round"' % (stroke, f(width))
    if dash:
        text += ' stroke-dasharray="%s"' % dash
    return text


def ln(x1, y1, x2, y2, c, w=4, dash=None):
    return '<line x1="%s" y1="%s" x2="%s" y2="%s" fill="none"%s/>' % (f(x1), f(y1), f(x2), f(y2), stroke_attrs(c, w, dash))


def pl(points, c, w=4, dash=None):
    return '<polyline points="%s" fill="none"%s/>' % (pts(points), stroke_attrs(c, w, dash))


def pg(points, fill, stroke="none", w=3, extra=""):
    return '<polygon points="%s" fill="%s"%s%s/>' % (pts(points), fill, stroke_attrs(stroke, w), extra)


def rc(x, y, w, h, r=0, stroke="none", fill="none", sw=4, dash=None):
    radius = ' rx="%s"' % f(r) if r else ""
    return '<rect x="%s" y="%s" width="%s" height="%s"%s fill="%s"%s/>' % (
        f(x), f(y), f(w), f(h), radius, fill, stroke_attrs(stroke, sw, dash))


def ci(cx, cy, r, stroke="none", fill="none", sw=4, dash=None):
    return '<circle cx="%s" cy="%s" r="%s" fill="%s"%s/>' % (f(cx), f(cy), f(r), fill, stroke_attrs(stroke, sw, dash))


def ell(cx, cy, rx, ry, stroke="none", fill="none", sw=4, dash=None):
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s"%s/>' % (
        f(cx), f(cy), f(rx), f(ry), fill, stroke_attrs(stroke, sw, dash))


def pa(d, stroke="none", fill="none", sw=4, dash=None, extra=""):
    return '<path d="%s" fill="%s"%s%s/>' % (d, fill, stroke_attrs(stroke, sw, dash), extra)


def tx(x, y, text, size, fill, weight="bold", anchor="middle", family=FONT):
    return '<text x="%s" y="%s" font-family="%s" font-size="%s" font-weight="%s" text-anchor="%s" fill="%s">%s</text>' % (
        f(x), f(y), family, f(size), weight, anchor, fill, text)


def group(items, transform=None):
    attr = ' transform="%s"' % transform if transform else ""
    return "<g%s>%s</g>" % (attr, "".join(items))


def svg_doc(body, w=64, h=64, vw=None, vh=None):
    vw = w if vw is None else vw
    vh = h if vh is None else vh
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="0 0 %s %s">%s</svg>\n'
            % (f(w), f(h), f(vw), f(vh), body))


def tile(s):
    return rc(2, 2, 60, 60, 12, fill=s.tile) if s.tile else ""


def regular(cx, cy, r, n, start=-90.0):
    return [(cx + r * math.cos(math.radians(start + 360.0 * i / n)),
             cy + r * math.sin(math.radians(start + 360.0 * i / n))) for i in range(n)]


def star(cx, cy, r1, r2, n=5):
    out = []
    for i in range(2 * n):
        r = r1 if i % 2 == 0 else r2
        a = math.radians(-90 + 180.0 * i / n)
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


def arrow_head(x, y, angle, size, c):
    """A filled arrow head with its point at (x, y), pointing along angle (degrees)."""
    a = math.radians(angle)
    back = (x - size * math.cos(a), y - size * math.sin(a))
    nx, ny = -math.sin(a) * size * 0.6, math.cos(a) * size * 0.6
    return pg([(x, y), (back[0] + nx, back[1] + ny), (back[0] - nx, back[1] - ny)], c)


def gear(cx, cy, r_out, r_in, teeth, s):
    points = []
    for i in range(teeth * 4):
        a = math.radians(360.0 * i / (teeth * 4) - 90)
        r = r_out if i % 4 in (0, 1) else r_in
        points.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pg(points, s.soft, s.line, 3) + ci(cx, cy, r_in * 0.4, s.line, s.paper, 3)


# ------------------------------------------------------------------------------------------------
# Glyphs: each takes a Style and returns the SVG elements of a 64 x 64 picture.

def g_cursor(s, dx=0, dy=0, k=1.0):
    shape = [(0, 0), (0, 40), (10, 30), (17, 45), (24, 42), (17, 27), (30, 27)]
    return pg([(dx + x * k, dy + y * k) for x, y in shape], s.paper, s.line, 3.5)


def g_mouse(s):
    return g_cursor(s, 18, 10)


def g_select(s):
    return rc(8, 8, 36, 36, 2, s.line, dash="4 6") + g_cursor(s, 30, 26, 0.75)


def g_eraser_shape(s, dx=0, dy=0, k=1.0):
    def t(p):
        return [(dx + x * k, dy + y * k) for x, y in p]
    return (pg(t([(8, 38), (30, 16), (52, 38), (30, 60)]), s.soft, s.line, 3.5)
            + pg(t([(8, 38), (19, 27), (41, 49), (30, 60)]), s.accent, s.line, 3.5))


def g_eraser(s):
    return g_eraser_shape(s, 0, -4) + ln(34, 58, 56, 58, s.line, 3)


def g_eraser_object(s):
    return rc(34, 8, 22, 22, 3, s.line, s.paper, 3.5) + g_eraser_shape(s, -2, 12, 0.8)


def g_eraser_clear(s):
    return (rc(12, 8, 40, 48, 4, s.line, s.paper) + ln(22, 24, 42, 44, s.accent, 5) + ln(42, 24, 22, 44, s.accent, 5))


def g_shape(s):
    return (rc(26, 26, 28, 28, 3, s.line, s.soft) + ci(24, 24, 14, s.line, s.paper)
            + pg([(44, 6), (56, 24), (32, 24)], s.accent, s.line, 3))


def g_roaming(s):
    return (ln(32, 10, 32, 54, s.line) + ln(10, 32, 54, 32, s.line) + arrow_head(32, 4, -90, 10, s.line)
            + arrow_head(32, 60, 90, 10, s.line) + arrow_head(4, 32, 180, 10, s.line) + arrow_head(60, 32, 0, 10, s.line))


def g_editor(s):
    return ln(14, 14, 44, 14, s.line, 6) + ln(29, 14, 29, 52, s.line, 6) + ln(48, 32, 48, 56, s.accent, 3)


def corners(s, x0, y0, x1, y1, k=12, w=4):
    return (pl([(x0, y0 + k), (x0, y0), (x0 + k, y0)], s.line, w) + pl([(x1 - k, y0), (x1, y0), (x1, y0 + k)], s.line, w)
            + pl([(x1, y1 - k), (x1, y1), (x1 - k, y1)], s.line, w) + pl([(x0 + k, y1), (x0, y1), (x0, y1 - k)], s.line, w))


def g_capture(s):
    return corners(s, 8, 8, 56, 56) + ci(32, 32, 8, fill=s.accent)


def g_undo(s):
    return pa("M20 22 H38 A15 15 0 0 1 38 52 H22", s.line) + arrow_head(8, 22, 180, 14, s.line)


def g_redo(s):
    return group([g_undo(s)], "translate(64 0) scale(-1 1)")


def g_protractor(s):
    ticks = []
    for i in range(1, 8):
        a = math.radians(180 + 22.5 * i)
        ticks.append(ln(32 + 18 * math.cos(a), 48 + 18 * math.sin(a), 32 + 24 * math.cos(a), 48 + 24 * math.sin(a), s.line, 2.5))
    return pa("M6 48 A26 26 0 0 1 58 48 Z", s.line, s.soft, 3.5) + "".join(ticks) + ci(32, 48, 3, fill=s.accent)


def g_ruler(s):
    ticks = [ln(x, 22, x, 22 + (10 if i % 2 == 0 else 6), s.line, 2.5) for i, x in enumerate(range(12, 56, 6))]
    return rc(6, 20, 52, 24, 3, s.line, s.soft, 3.5) + "".join(ticks)


def g_triangle(s):
    return (pg([(10, 54), (10, 10), (54, 54)], s.soft, s.line, 3.5) + pg([(18, 46), (18, 30), (34, 46)], s.paper, s.line, 3))


def g_compass(s):
    return (ln(32, 16, 16, 54, s.line) + ln(32, 16, 46, 50, s.line) + ln(46, 50, 48, 56, s.accent, 4)
            + ci(32, 12, 5, s.line, s.paper, 3) + pa("M20 44 Q32 50 43 43", s.accent, sw=2.5, dash="3 4"))


def g_chart(s):
    return (pl([(8, 6), (8, 56), (58, 56)], s.line) + rc(16, 34, 9, 18, fill=s.line) + rc(30, 20, 9, 32, fill=s.accent)
            + rc(44, 28, 9, 24, fill=s.line))


def g_calculator(s):
    keys = "".join(rc(20 + 9 * c, 28 + 9 * r, 6, 6, 1, fill=s.accent if (r, c) == (2, 2) else s.line)
                   for r in range(3) for c in range(3))
    return rc(14, 6, 36, 52, 5, s.line, s.paper, 3.5) + rc(20, 12, 24, 10, 2, fill=s.soft) + keys


def g_curtain(s):
    return (ln(6, 8, 58, 8, s.line) + pa("M10 10 H28 Q22 32 30 56 H10 Z", s.line, s.soft, 3)
            + pa("M54 10 H36 Q42 32 34 56 H54 Z", s.line, s.soft, 3))


def g_spotlight(s):
    rays = "".join(ln(32 + 17 * math.cos(math.radians(a)), 32 + 17 * math.sin(math.radians(a)),
                      32 + 26 * math.cos(math.radians(a)), 32 + 26 * math.sin(math.radians(a)), s.line, 3.5)
                   for a in range(0, 360, 45))
    return ci(32, 32, 12, s.line, s.accent, 3) + rays


def g_keyboard(s):
    keys = "".join(rc(11 + 8 * c, 24 + 8 * r, 5, 5, 1, fill=s.line) for r in range(2) for c in range(6))
    return rc(6, 18, 52, 32, 4, s.line, s.paper, 3.5) + keys + rc(20, 40, 24, 5, 1, fill=s.accent)


def g_table(s):
    return (rc(8, 10, 48, 44, 3, s.line, s.paper) + rc(8, 10, 48, 12, 0, fill=s.soft) + ln(8, 22, 56, 22, s.line, 3)
            + ln(8, 38, 56, 38, s.line, 3) + ln(24, 10, 24, 54, s.line, 3) + ln(40, 10, 40, 54, s.line, 3)
            + rc(8, 10, 48, 44, 3, s.line))


def g_browser(s):
    return (ci(32, 32, 23, s.line, s.paper) + ell(32, 32, 10, 23, s.line, sw=3) + ln(9, 32, 55, 32, s.line, 3)
            + pa("M13 20 H51 M13 44 H51", s.line, sw=3) + ci(48, 48, 6, fill=s.accent))


def g_function(s):
    return (ln(6, 34, 58, 34, s.line, 3) + ln(14, 58, 14, 6, s.line, 3) + arrow_head(60, 34, 0, 7, s.line)
            + arrow_head(14, 4, -90, 7, s.line) + pa("M6 40 C16 10 24 10 32 34 S48 58 58 24", s.accent))


def g_element(s):
    return (rc(12, 8, 40, 48, 4, s.line, s.soft, 3.5) + tx(32, 44, "Fe", 22, s.line) + tx(20, 20, "26", 9, s.line, anchor="start"))


def g_clock(s):
    return (ci(32, 32, 23, s.line, s.paper) + ln(32, 32, 32, 16, s.line) + ln(32, 32, 44, 38, s.accent)
            + ci(32, 32, 3, fill=s.line))


def g_vote(s):
    return (rc(20, 6, 24, 26, 2, s.line, s.paper, 3) + pl([(26, 19), (31, 24), (39, 13)], s.accent, 3.5)
            + rc(8, 30, 48, 26, 4, s.line, s.soft) + ln(18, 38, 46, 38, s.line, 4))


def g_camera(s):
    return (rc(8, 20, 48, 32, 6, s.line, s.paper) + rc(22, 12, 16, 8, 2, fill=s.line) + ci(32, 36, 10, s.line, s.soft)
            + ci(32, 36, 4, fill=s.accent))


def g_record(s):
    return ci(32, 32, 23, s.line, s.paper) + ci(32, 32, 11, fill=RED if s is not GREY else s.accent)


def g_multiscreen(s):
    return (rc(4, 14, 26, 20, 3, s.line, s.paper, 3.5) + rc(34, 14, 26, 20, 3, s.line, s.soft, 3.5)
            + ln(17, 34, 17, 44, s.line, 3) + ln(47, 34, 47, 44, s.line, 3) + ln(8, 46, 56, 46, s.line, 3.5))


def g_magnifier(s, plus=False):
    out = ci(26, 26, 16, s.line, s.paper) + ln(38, 38, 55, 55, s.line, 7)
    if plus:
        out += ln(18, 26, 34, 26, s.accent, 4) + ln(26, 18, 26, 34, s.accent, 4)
    else:
        out += ci(26, 26, 7, fill=s.soft)
    return out


def g_broadcast(s):
    return (rc(6, 14, 52, 36, 5, s.line, s.paper) + ln(14, 26, 46, 26, s.line, 3.5) + ln(14, 36, 36, 36, s.line, 3.5)
            + arrow_head(50, 36, 0, 9, s.accent) + ln(36, 36, 44, 36, s.accent, 3.5))


def g_timer(s):
    return (ci(32, 36, 21, s.line, s.paper) + rc(27, 5, 10, 6, 2, fill=s.line) + ln(32, 11, 32, 15, s.line)
            + ln(32, 36, 32, 22, s.accent) + ln(48, 16, 51, 13, s.line))


def g_four_tiles(s, accent_tile=None):
    out = ""
    for i, (x, y) in enumerate([(8, 8), (34, 8), (8, 34), (34, 34)]):
        out += rc(x, y, 22, 22, 4, s.line, s.accent if i == accent_tile else s.paper, 3.5)
    return out


def g_custom(s):
    return g_four_tiles(s) + pg(star(45, 45, 9, 4), s.accent)


def g_standard(s):
    return g_four_tiles(s, 0)


def g_toolcustom(s):
    return (rc(8, 8, 22, 48, 5, s.line, s.paper, 3.5) + rc(13, 14, 12, 10, 2, fill=s.line) + rc(13, 30, 12, 10, 2, fill=s.soft)
            + ln(46, 22, 46, 48, s.accent, 5) + ln(33, 35, 59, 35, s.accent, 5))


def g_switch(s):
    return (pa("M10 26 H46", s.line, sw=5) + arrow_head(58, 26, 0, 13, s.line)
            + pa("M54 40 H18", s.accent, sw=5) + arrow_head(6, 40, 180, 13, s.accent))


def g_fill(s):
    return (pg([(10, 30), (30, 10), (50, 30), (30, 50)], s.paper, s.line, 3.5) + pa("M16 30 H44 L30 44 Z", s.accent)
            + pa("M52 38 C56 46 58 50 54 54 C50 56 47 52 50 46 Z", s.line, s.accent, 2.5))


def g_pickout(s):
    return (ci(26, 20, 10, s.line, s.paper, 3.5) + pa("M8 56 C8 40 44 40 44 56 Z", s.line, s.soft, 3.5)
            + pg(star(50, 16, 10, 4.5), s.accent))


def g_scoreboard(s):
    return rc(6, 12, 52, 40, 5, s.line, s.paper) + ln(32, 18, 32, 46, s.soft, 2) + tx(19, 41, "3", 22, s.line) + tx(45, 41, "2", 22, s.accent)


def g_shortcut(s):
    return (rc(8, 8, 20, 20, 5, s.line, s.paper, 3.5) + rc(36, 8, 20, 20, 5, s.line, s.soft, 3.5)
            + rc(8, 36, 20, 20, 5, s.line, s.soft, 3.5) + ln(38, 56, 52, 42, s.accent, 4.5)
            + arrow_head(58, 36, -45, 13, s.accent))


def doc(s, x=14, y=6, w=36, h=52, fold=12, fill=None):
    return (pa("M%s %s H%s L%s %s V%s H%s Z" % (f(x), f(y), f(x + w - fold), f(x + w), f(y + fold), f(y + h), f(x)),
               s.line, fill or s.paper, 3.5)
            + pl([(x + w - fold, y), (x + w - fold, y + fold), (x + w, y + fold)], s.line, 3))


def g_file(s):
    return doc(s) + ln(22, 30, 42, 30, s.soft, 3.5) + ln(22, 40, 42, 40, s.soft, 3.5) + ln(22, 50, 34, 50, s.accent, 3.5)


def g_open(s):
    return (pa("M6 14 H24 L30 20 H52 V28", s.line, sw=3.5) + pa("M6 14 V52", s.line, sw=3.5)
            + pa("M6 52 L16 28 H60 L50 52 Z", s.line, s.soft, 3.5))


def floppy(s):
    return rc(8, 8, 48, 48, 5, s.line, s.paper, 3.5) + rc(18, 8, 24, 14, 0, s.line, s.soft, 3) + rc(16, 34, 32, 22, 2, fill=s.line)


def g_save(s):
    return floppy(s) + rc(22, 40, 20, 3, fill=s.paper)


def g_saveas(s):
    return floppy(s) + pg([(38, 58), (40, 50), (58, 32), (64, 38), (46, 56)], s.accent, s.line, 2.5)


def tray(s):
    return pl([(8, 38), (8, 56), (56, 56), (56, 38)], s.line)


def g_import(s):
    return tray(s) + ln(32, 6, 32, 36, s.accent, 5) + arrow_head(32, 46, 90, 14, s.accent)


def g_export(s):
    return tray(s) + ln(32, 44, 32, 16, s.accent, 5) + arrow_head(32, 4, -90, 14, s.accent)


def labelled_doc(label):
    def draw(s):
        return doc(s) + rc(8, 30, 40, 16, 3, fill=s.accent) + tx(28, 43, label, 12, "#ffffff")
    return draw


def g_image(s):
    return (rc(6, 10, 52, 44, 4, s.line, s.paper) + ci(20, 24, 6, fill=s.accent)
            + pg([(10, 50), (26, 32), (36, 42), (44, 34), (54, 50)], s.soft, s.line, 3))


def printer(s):
    return (rc(18, 8, 28, 14, 1, s.line, s.paper, 3) + rc(8, 22, 48, 22, 5, s.line, s.soft, 3.5)
            + rc(18, 36, 28, 20, 1, s.line, s.paper, 3) + ci(48, 30, 2.5, fill=s.accent))


def g_print(s):
    return printer(s) + ln(24, 44, 40, 44, s.line, 2.5) + ln(24, 50, 36, 50, s.line, 2.5)


def g_printer(s):
    return printer(s)


def g_printview(s):
    return doc(s, 8, 6, 34, 48) + ci(40, 38, 10, s.line, s.soft, 3.5) + ln(47, 45, 57, 55, s.line, 6)


def g_printarea(s):
    return rc(6, 6, 52, 52, 2, s.line, dash="5 6") + rc(18, 18, 28, 28, 3, s.accent, s.soft, 3.5)


def g_setting(s):
    return gear(32, 32, 26, 18, 8, s)


def g_advance(s):
    return (ln(8, 16, 56, 16, s.line, 3.5) + ln(8, 32, 56, 32, s.line, 3.5) + ln(8, 48, 56, 48, s.line, 3.5)
            + ci(20, 16, 5, s.line, s.accent, 3) + ci(42, 32, 5, s.line, s.accent, 3) + ci(28, 48, 5, s.line, s.accent, 3))


def g_help(s):
    return ci(32, 32, 24, s.line, s.paper) + tx(32, 43, "?", 30, s.accent)


def g_manual(s):
    return (pa("M32 16 C24 10 14 10 6 12 V52 C14 50 24 50 32 56 Z", s.line, s.paper, 3.5)
            + pa("M32 16 C40 10 50 10 58 12 V52 C50 50 40 50 32 56 Z", s.line, s.soft, 3.5))


def g_about(s):
    return ci(32, 32, 24, s.line, s.paper) + ci(32, 19, 3.5, fill=s.accent) + ln(32, 28, 32, 46, s.accent, 6)


def window(s, x, y, w, h, fill):
    return rc(x, y, w, h, 4, s.line, fill, 3.5) + ln(x, y + 10, x + w, y + 10, s.line, 3)


def g_mode(s):
    return window(s, 6, 8, 36, 30, s.paper) + window(s, 22, 26, 36, 30, s.soft)


def g_window(s):
    return window(s, 6, 10, 52, 44, s.paper) + ci(50, 15, 2, fill=s.accent)


def g_full(s):
    out = ""
    for sx, sy in [(-1, -1), (1, -1), (1, 1), (-1, 1)]:
        x, y = 32 + sx * 24, 32 + sy * 24
        out += pl([(x - sx * 12, y), (x, y), (x, y - sy * 12)], s.line, 4.5) + ln(x, y, x - sx * 12, y - sy * 12, s.line, 4)
    return out + rc(24, 24, 16, 16, 2, fill=s.accent)


def g_desktop(s):
    return rc(6, 10, 52, 34, 4, s.line, s.paper) + ln(32, 44, 32, 54, s.line) + ln(20, 54, 44, 54, s.line) + rc(12, 16, 16, 10, 2, fill=s.soft)


def g_exit(s):
    return pa("M22 14 A22 22 0 1 0 42 14", s.line, sw=5) + ln(32, 6, 32, 30, s.accent, 5)


def g_player(s):
    return ci(32, 32, 24, s.line, s.paper) + pg([(26, 20), (26, 44), (46, 32)], s.accent)


def g_playstop(s):
    return ci(32, 32, 24, s.line, s.paper) + rc(22, 20, 7, 24, 1, fill=s.accent) + rc(35, 20, 7, 24, 1, fill=s.accent)


def g_page_exit(s):
    return (pa("M34 10 H12 V54 H34", s.line) + ln(24, 32, 50, 32, s.accent, 5) + arrow_head(60, 32, 0, 14, s.accent))


# Shapes popup.
def g_shapes_panel(s):
    return ci(22, 22, 13, s.line, s.paper, 3.5) + pg([(46, 8), (58, 30), (34, 30)], s.soft, s.line, 3.5) + rc(22, 38, 26, 18, 2, s.line, s.accent, 3.5)


def poly_shape(points):
    def draw(s):
        return pg(points, s.soft, s.line, 4)
    return draw


def g_circle(s):
    return ci(32, 32, 23, s.line, s.soft)


def g_shape_recognition(s):
    return (pa("M10 36 C6 20 24 8 34 12 C46 16 40 30 30 28", s.line, sw=3, dash="3 5")
            + ci(40, 40, 16, s.accent, sw=4) + arrow_head(24, 26, 200, 9, s.line))


def g_3d(s):
    return g_cube(s)


def g_cone(s):
    return pa("M10 48 L32 8 L54 48", s.line, s.soft) + ell(32, 48, 22, 8, s.line, s.paper) + pa("M10 48 L32 8 L54 48", s.line)


def g_cube(s):
    return (pg([(12, 22), (40, 22), (40, 54), (12, 54)], s.soft, s.line, 3.5) + pg([(12, 22), (24, 10), (52, 10), (40, 22)], s.paper, s.line, 3.5)
            + pg([(40, 22), (52, 10), (52, 42), (40, 54)], s.accent, s.line, 3.5))


def g_dihedron(s):
    return pg([(8, 46), (32, 30), (56, 46), (32, 58)], s.soft, s.line, 3.5) + pg([(32, 30), (32, 6), (56, 22), (56, 46)], s.paper, s.line, 3.5)


def g_cylinder(s):
    return (pa("M12 14 V50 A20 7 0 0 0 52 50 V14", s.line, s.soft) + ell(32, 14, 20, 7, s.line, s.paper))


def g_hemisphere(s):
    return pa("M8 26 A24 24 0 0 0 56 26 Z", s.line, s.soft) + ell(32, 26, 24, 8, s.line, s.paper)


def g_pyramid(s):
    return (pg([(8, 48), (32, 6), (40, 56)], s.soft, s.line, 3.5) + pg([(40, 56), (32, 6), (56, 44)], s.accent, s.line, 3.5)
            + pl([(8, 48), (56, 44)], s.line, 2.5, dash="3 4"))


def g_sphere(s):
    return ci(32, 32, 24, s.line, s.soft) + ell(32, 32, 24, 8, s.line, sw=2.5, dash="4 4")


def g_line_panel(s):
    return ln(10, 54, 54, 10, s.line, 4.5) + ci(10, 54, 4, fill=s.accent) + ci(54, 10, 4, fill=s.accent)


def g_line(s):
    return ln(8, 56, 56, 8, s.line, 4.5)


def g_dotted(s):
    return ln(8, 56, 56, 8, s.line, 4.5, dash="0.1 9")


def g_wavy(s):
    return pa("M6 40 Q14 20 22 32 T38 32 T54 32 T62 24", s.line, sw=4)


def g_arrow(s):
    return ln(8, 56, 48, 16, s.line, 4.5) + arrow_head(58, 6, -45, 16, s.line)


def g_double_arrow(s):
    return ln(14, 50, 50, 14, s.line, 4.5) + arrow_head(58, 6, -45, 16, s.line) + arrow_head(6, 58, 135, 16, s.line)


def g_parallel(s):
    return ln(6, 44, 44, 6, s.line, 4.5) + ln(20, 58, 58, 20, s.line, 4.5)


def g_arc(s):
    return pa("M8 52 A32 32 0 0 1 56 20", s.line, sw=4.5)


def g_segment(s):
    return ln(10, 54, 54, 10, s.line, 4.5) + ci(10, 54, 5, s.line, s.paper, 3) + ci(54, 10, 5, s.line, s.paper, 3)


# Tool panel modes.
def g_discipline(s):
    return (pg([(4, 24), (32, 12), (60, 24), (32, 36)], s.soft, s.line, 3.5) + pa("M16 30 V44 C24 52 40 52 48 44 V30", s.line, sw=3.5)
            + ln(56, 26, 56, 42, s.accent, 3.5))


def g_mode_editor(s):
    return doc(s, 8, 6, 34, 50) + pg([(30, 56), (32, 46), (52, 26), (58, 32), (38, 52)], s.accent, s.line, 2.5)


def g_toolbox(s):
    return (rc(6, 22, 52, 32, 4, s.line, s.soft) + pa("M22 22 V14 H42 V22", s.line, sw=3.5) + ln(6, 34, 58, 34, s.line, 3)
            + rc(28, 30, 8, 8, 1, fill=s.accent))


# Capture and camera.
def g_capture_area(s):
    return rc(8, 12, 40, 32, 2, s.line, dash="4 6") + ln(52, 40, 52, 60, s.accent, 4) + ln(42, 50, 62, 50, s.accent, 4)


def g_capture_full(s):
    return rc(6, 10, 52, 36, 4, s.line, s.paper) + corners(s, 12, 16, 52, 40, 8, 3) + ln(32, 46, 32, 54, s.line) + ln(20, 56, 44, 56, s.line)


def g_capture_irregular(s):
    return pa("M14 20 C20 6 44 8 50 18 C58 30 44 34 48 46 C50 56 26 58 18 48 C10 40 20 32 14 20 Z", s.line, sw=3.5, dash="4 5") + ci(32, 30, 5, fill=s.accent)


def g_snap(s):
    return g_camera(s) + pg([(48, 4), (42, 14), (48, 14), (44, 22), (54, 10), (48, 10), (52, 4)], s.accent)


def g_freeze(s):
    out = ""
    for a in (0, 60, 120):
        r = math.radians(a)
        dx, dy = 24 * math.sin(r), 24 * math.cos(r)
        out += ln(32 - dx, 32 - dy, 32 + dx, 32 + dy, s.line, 4)
    for a in range(0, 360, 60):
        r = math.radians(a)
        tx_, ty_ = 32 + 16 * math.sin(r), 32 - 16 * math.cos(r)
        for side in (-1, 1):
            rr = r + side * math.radians(40)
            out += ln(tx_, ty_, tx_ + 8 * math.sin(rr), ty_ - 8 * math.cos(rr), s.accent, 3)
    return out


def g_split(s):
    return (rc(6, 12, 52, 40, 4, s.line, s.paper) + ln(32, 12, 32, 52, s.line, 3.5) + arrow_head(12, 32, 180, 9, s.accent)
            + arrow_head(52, 32, 0, 9, s.accent) + ln(14, 32, 26, 32, s.accent, 3) + ln(38, 32, 50, 32, s.accent, 3))


def g_zoom(s):
    return g_magnifier(s, True)


def g_rotate(s):
    return pa("M50 40 A20 20 0 1 1 44 16", s.line, sw=5) + arrow_head(54, 12, -30, 15, s.accent)


# Small controls.
def g_add(s):
    return ci(32, 32, 26, fill=GREEN) + ln(32, 18, 32, 46, "#ffffff", 7) + ln(18, 32, 46, 32, "#ffffff", 7)


def g_del(s):
    return ci(32, 32, 26, fill=RED) + ln(18, 32, 46, 32, "#ffffff", 7)


def g_close(s):
    return ln(16, 16, 48, 48, "#ffffff", 6) + ln(48, 16, 16, 48, "#ffffff", 6)


def g_nail(s, pinned):
    c = s.accent if pinned else "#ffffff"
    pin = (pg([(24, 8), (40, 8), (38, 30), (46, 38), (18, 38), (26, 30)], c, "#ffffff", 2.5)
           + ln(32, 38, 32, 58, "#ffffff", 3.5))
    return group([pin]) if pinned else group([pin], "rotate(40 32 32)")


def g_downarrow(s):
    return pl([(14, 24), (32, 42), (50, 24)], s.line, 6)


# Multi-screen dialog: counts of screens.
def g_screens(n):
    def draw(s):
        out = rc(4, 12, 56, 40, 4, s.line, s.paper, 3.5)
        for i in range(1, n):
            x = 4 + 56.0 * i / n
            out += ln(x, 12, x, 52, s.line, 3)
        return out + rc(8, 44, 56.0 / n - 8, 4, 1, fill=s.accent)
    return draw


# ------------------------------------------------------------------------------------------------
# Pen pictures, shaped for the recolouring of the SVG buttons (see the module notes).

def pencil_doc(s, angle, laser=False):
    rot = "rotate(%s 32 32)" % f(angle) if angle else None
    rays = ""
    if laser:
        rays = group([ln(32, 58, 32, 62, s.accent, 2.5), ln(26, 56, 22, 60, s.accent, 2.5), ln(38, 56, 42, 60, s.accent, 2.5)], rot)
    body = group([pg([(26, 6), (38, 6), (38, 40), (26, 40)], "#2f7fd8"),       # takes the pen colour
                  pg([(26, 40), (38, 40), (32, 54)], "#f3d9a4"),                # wood
                  pg([(26, 6), (38, 6), (38, 11), (26, 11)], s.paper),          # cap band
                  pa("M26 6 H38 V40 L32 54 L26 40 Z", s.line, sw=3)])
    tip = group([group([pg([(29.4, 48), (34.6, 48), (32, 54)], "#2f7fd8")])])  # takes the pen colour
    return svg_doc(tile(s) + rays + group([body, tip], rot))


def highlighter_doc(s, angle):
    rot = "rotate(%s 32 32)" % f(angle) if angle else None
    parts = [pa("M24 8 H40 V38 H24 Z", s.line, s.paper, 3),                                   # body keeps its colours
             pg([(24, 38), (40, 38), (37, 48), (27, 48)], "#00ff00", s.line, 2.5),            # takes the colour
             pg([(27, 48), (37, 48), (37, 52), (31, 56), (27, 56)], "#00ff00", s.line, 2.5),   # chisel tip
             pa("M27 16 H37 V22 H27 Z", fill="#00ff00")]                                      # colour band
    return svg_doc(tile(s) + group(parts, rot))


def writing_brush_doc(s, angle):
    rot = "rotate(%s 32 32)" % f(angle) if angle else None
    style = ('<style type="text/css">.ink{fill:#111010;} .handle{fill:%s;stroke:%s;stroke-width:3;} '
             '.ferrule{fill:%s;}</style>' % (s.paper, s.line, s.accent))
    # Styled by class only: a fill attribute of their own would win over the style sheet.
    parts = ['<path class="handle" d="M27 4 H37 V30 H27 Z"/>', '<path class="ferrule" d="M26 30 H38 V36 H26 Z"/>',
             '<path class="ink" d="M26 36 H38 C40 44 36 52 32 60 C28 52 24 44 26 36 Z"/>']
    return svg_doc(style + tile(s) + group(parts, rot))


def texture_doc(s, angle):
    rot = "rotate(%s 32 32)" % f(angle) if angle else None
    dots = "".join(ci(20 + 6 * i, 56 - (i % 2) * 4, 2.2, fill=s.accent) for i in range(5))
    pen = [pa("M26 6 H38 V40 L32 52 L26 40 Z", s.line, s.soft, 3), rc(26, 14, 12, 4, fill=s.accent), rc(26, 24, 12, 4, fill=s.accent)]
    return svg_doc(tile(s) + group(pen, rot) + dots)


def handwrite_doc(s, angle):
    rot = "rotate(%s 32 32)" % f(angle) if angle else None
    pen = [pa("M30 4 H40 V32 L35 44 L30 32 Z", s.line, s.soft, 3)]
    return svg_doc(tile(s) + group(pen, rot) + tx(16, 58, "A", 24, s.accent))


def colour_swatch_doc():
    return svg_doc(group([pa("M32 6 A26 26 0 1 1 31.99 6 Z", fill="#ff0000")]))


def colour_ring_doc():
    return svg_doc(ci(32, 32, 29, "#ffffff", sw=3) + ci(32, 32, 25, "#2f7fd8", sw=2))


def colour_map_doc():
    stops = "".join('<stop offset="%s" stop-color="%s"/>' % (f(i / 6.0), c) for i, c in enumerate(
        ["#ff0000", "#ffff00", "#00ff00", "#00ffff", "#0000ff", "#ff00ff", "#ff0000"]))
    defs = ('<defs><linearGradient id="hue" x1="0" y1="0" x2="1" y2="0">%s</linearGradient>'
            '<linearGradient id="shade" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#ffffff" stop-opacity="1"/>'
            '<stop offset="0.5" stop-color="#ffffff" stop-opacity="0"/><stop offset="0.5" stop-color="#000000" stop-opacity="0"/>'
            '<stop offset="1" stop-color="#000000" stop-opacity="1"/></linearGradient></defs>' % stops)
    return svg_doc(defs + rc(0, 0, 300, 270, fill="url(#hue)") + rc(0, 0, 300, 270, fill="url(#shade)"), 300, 270)


def select_frame_doc(colour):
    return svg_doc('<rect x="2" y="2" width="60" height="60" rx="10" fill="%s" fill-opacity="0.22"%s/>'
                   % (colour, stroke_attrs(colour, 3)))


# ------------------------------------------------------------------------------------------------
# Start-up pictures: neutral, the suite's own name only.

def splash_doc(title, subtitle, c1, c2, show_title):
    defs = ('<defs><linearGradient id="bg" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="%s"/>'
            '<stop offset="1" stop-color="%s"/></linearGradient></defs>' % (c1, c2))
    body = defs + rc(0, 0, 630, 360, fill="url(#bg)")
    body += pa("M-20 330 C120 250 220 360 360 300 S560 250 660 300", "#ffffff", sw=3).replace("/>", ' stroke-opacity="0.25"/>')
    body += pa("M-20 350 C140 280 240 380 380 320 S580 280 660 330", "#ffffff", sw=2).replace("/>", ' stroke-opacity="0.15"/>')
    if show_title:
        body += tx(315, 100, title, 46, "#ffffff")
    body += tx(315, 140 if show_title else 130, subtitle, 18, "#ffffff", "normal")
    return svg_doc(body, 630, 360)


def logo_doc():
    mark = pa("M6 27 C12 10 20 10 22 20 S30 30 34 8", "#ffffff", sw=3.5)
    return svg_doc(mark + tx(42, 26, "Sprel Pro", 22, "#ffffff", anchor="start"), 192, 35)


# Split-screen backgrounds and their thumbnails.
def background_doc(n, w, h, thumb):
    colours = {1: "#ffffff", 2: "#2f5d3a", 3: "#262626", 4: "#ffffff"}
    body = rc(0, 0, w, h, 4 if thumb else 0, fill=colours[n])
    if n == 4:
        step = w / 16.0
        grid = "".join(ln(i * step, 0, i * step, h, "#b9d3ee", 0.6) for i in range(1, 16))
        grid += "".join(ln(0, j * step, w, j * step, "#b9d3ee", 0.6) for j in range(1, int(h / step) + 1))
        body += grid.replace(' stroke-linecap="round"', "")
    if thumb or n == 1:
        body += rc(0.5, 0.5, w - 1, h - 1, 4 if thumb else 0, "#9aa3ab", sw=1)
    return svg_doc(body, w, h)


# ------------------------------------------------------------------------------------------------
# Raster pictures: a tiny polygon filler (even-odd, 4 x 4 samples per pixel) and a PNG writer.

def circle_poly(cx, cy, r, n=48):
    return [(cx + r * math.cos(2 * math.pi * i / n), cy + r * math.sin(2 * math.pi * i / n)) for i in range(n)]


def thick_line(x1, y1, x2, y2, w):
    dx, dy = x2 - x1, y2 - y1
    length = math.hypot(dx, dy) or 1.0
    nx, ny = -dy / length * w / 2, dx / length * w / 2
    return [(x1 + nx, y1 + ny), (x2 + nx, y2 + ny), (x2 - nx, y2 - ny), (x1 - nx, y1 - ny)]


def hex_rgba(colour, alpha=255):
    return (int(colour[1:3], 16), int(colour[3:5], 16), int(colour[5:7], 16), alpha)


def raster(w, h, shapes):
    """shapes: list of (list of polygons, (r, g, b, a)); later shapes are painted over earlier ones."""
    img = [[(0, 0, 0, 0)] * w for _ in range(h)]
    n = 4
    for polys, colour in shapes:
        edges = []
        for poly in polys:
            for i in range(len(poly)):
                edges.append((poly[i], poly[(i + 1) % len(poly)]))
        for y in range(h):
            for x in range(w):
                hits = 0
                for sy in range(n):
                    py = y + (sy + 0.5) / n
                    xs = []
                    for (ax, ay), (bx, by) in edges:
                        if (ay <= py) != (by <= py):
                            xs.append(ax + (py - ay) * (bx - ax) / (by - ay))
                    for sx in range(n):
                        px = x + (sx + 0.5) / n
                        if sum(1 for cx in xs if cx < px) % 2:
                            hits += 1
                if hits:
                    cov = hits / float(n * n) * colour[3] / 255.0
                    r0, g0, b0, a0 = img[y][x]
                    a0 /= 255.0
                    a = cov + a0 * (1 - cov)
                    mix = [(colour[i] * cov + (r0, g0, b0)[i] * a0 * (1 - cov)) / a for i in range(3)]
                    img[y][x] = (int(round(mix[0])), int(round(mix[1])), int(round(mix[2])), int(round(a * 255)))
    return img


def write_png(path, img):
    h, w = len(img), len(img[0])
    raw = b"".join(b"\x00" + bytes(v for px in row for v in px) for row in img)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xffffffff)

    data = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))
    write_bytes(path, data)


def triangle(w, h, direction, colour):
    m = 2.0
    tri = {"top": [(w / 2, m), (w - m, h - m), (m, h - m)], "bottom": [(m, m), (w - m, m), (w / 2, h - m)],
           "left": [(m, h / 2), (w - m, m), (w - m, h - m)], "right": [(m, m), (w - m, h / 2), (m, h - m)]}[direction]
    return raster(w, h, [([tri], hex_rgba(colour))])


def check_box(checked):
    box_outer = [(2, 2), (22, 2), (22, 22), (2, 22)]
    box_inner = [(4, 4), (20, 4), (20, 20), (4, 20)]
    if not checked:
        return raster(24, 24, [([box_outer, box_inner], hex_rgba("#ffffff"))])
    tick = [(6, 12), (9, 9), (11, 12), (17, 5), (20, 8), (11, 18)]
    return raster(24, 24, [([box_outer], hex_rgba(BLUE)), ([tick], hex_rgba("#ffffff"))])


def badge_png(size, colour, plus):
    c = size / 2.0
    bar = size * 0.16
    shapes = [([circle_poly(c, c, c - 0.5)], hex_rgba(colour)),
              ([[(c - size * 0.3, c - bar / 2), (c + size * 0.3, c - bar / 2), (c + size * 0.3, c + bar / 2), (c - size * 0.3, c + bar / 2)]],
               hex_rgba("#ffffff"))]
    if plus:
        shapes.append(([[(c - bar / 2, c - size * 0.3), (c + bar / 2, c - size * 0.3), (c + bar / 2, c + size * 0.3), (c - bar / 2, c + size * 0.3)]],
                       hex_rgba("#ffffff")))
    return raster(size, size, shapes)


def exit_sign_png():
    return raster(64, 64, [([circle_poly(32, 32, 30)], hex_rgba(RED, 230)),
                           ([thick_line(20, 20, 44, 44, 7)], hex_rgba("#ffffff")),
                           ([thick_line(44, 20, 20, 44, 7)], hex_rgba("#ffffff"))])


def straw_png():
    # Eyedropper, white with a dark rim so that the hue change to blue shows; its tip is at (5, 30).
    body = thick_line(6, 29, 22, 13, 6)
    bulb = circle_poly(25, 9, 6)
    rim_body = thick_line(6, 29, 22, 13, 9)
    rim_bulb = circle_poly(25, 9, 7.5)
    return raster(32, 32, [([rim_body], hex_rgba("#303030")), ([rim_bulb], hex_rgba("#303030")),
                           ([body], hex_rgba("#ffffff")), ([bulb], hex_rgba("#ffffff"))])


def roaming_size_png():
    outer = [(3, 3), (28, 3), (28, 25), (3, 25)]
    inner = [(5, 5), (26, 5), (26, 23), (5, 23)]
    dot = circle_poly(15.5, 14, 4)
    return raster(31, 28, [([outer, inner], hex_rgba("#ffffff")), ([dot], hex_rgba(AMBER))])


def switch_png():
    return raster(64, 64, [([thick_line(10, 24, 46, 24, 6)], hex_rgba(BLUE)), ([[(58, 24), (44, 14), (44, 34)]], hex_rgba(BLUE)),
                           ([thick_line(54, 40, 18, 40, 6)], hex_rgba(AMBER)), ([[(6, 40), (20, 30), (20, 50)]], hex_rgba(AMBER))])


def grey_png():
    return raster(64, 64, [([[(0, 0), (64, 0), (64, 64), (0, 64)]], (128, 128, 128, 110))])


# ------------------------------------------------------------------------------------------------
# Animated GIF writer (palette of up to 256 colours, LZW, optional transparency and looping).

def lzw(indices, min_size):
    clear, end = 1 << min_size, (1 << min_size) + 1
    table = {bytes([i]): i for i in range(clear)}
    size, next_code = min_size + 1, end + 1
    out, bits, nbits = bytearray(), 0, 0

    def emit(code):
        nonlocal bits, nbits
        bits |= code << nbits
        nbits += size
        while nbits >= 8:
            out.append(bits & 0xff)
            bits >>= 8
            nbits -= 8

    emit(clear)
    current = b""
    for i in indices:
        candidate = current + bytes([i])
        if candidate in table:
            current = candidate
            continue
        emit(table[current])
        if next_code < 4096:
            table[candidate] = next_code
            next_code += 1
            if next_code > (1 << size) and size < 12:
                size += 1
        else:
            emit(clear)
            table = {bytes([k]): k for k in range(clear)}
            size, next_code = min_size + 1, end + 1
        current = bytes([i])
    emit(table[current])
    # The decoder adds one more entry for the last code and may widen the codes before the end code.
    if next_code == (1 << size) and size < 12:
        size += 1
    emit(end)
    if nbits:
        out.append(bits & 0xff)
    return bytes(out)


def write_gif(path, w, h, palette, frames, delay_cs, loop):
    """frames: lists of palette indices (w * h); index 0 is transparent."""
    size_bits = max(1, (len(palette) - 1).bit_length())
    palette = palette + [(0, 0, 0)] * ((1 << size_bits) - len(palette))
    data = bytearray(b"GIF89a" + struct.pack("<HHBBB", w, h, 0x80 | (size_bits - 1), 0, 0))
    for colour in palette:
        data += bytes(colour)
    if loop:
        data += b"\x21\xff\x0bNETSCAPE2.0\x03\x01\x00\x00\x00"
    min_size = max(2, size_bits)
    for frame in frames:
        data += b"\x21\xf9\x04" + struct.pack("<BHBB", 0x09, delay_cs, 0, 0)  # restore to background, transparent 0
        data += b"\x2c" + struct.pack("<HHHHB", 0, 0, w, h, 0)
        data += bytes([min_size])
        packed = lzw(frame, min_size)
        for i in range(0, len(packed), 255):
            block = packed[i:i + 255]
            data += bytes([len(block)]) + block
        data += b"\x00"
    data += b"\x3b"
    write_bytes(path, bytes(data))


def paint_frame(w, h, shapes):
    """shapes: (polygons, palette index); whole-pixel coverage, centre sample."""
    frame = [0] * (w * h)
    for polys, index in shapes:
        edges = [(p[i], p[(i + 1) % len(p)]) for p in polys for i in range(len(p))]
        for y in range(h):
            py = y + 0.5
            xs = sorted(ax + (py - ay) * (bx - ax) / (by - ay) for (ax, ay), (bx, by) in edges if (ay <= py) != (by <= py))
            for a, b in zip(xs[0::2], xs[1::2]):
                for x in range(max(0, int(math.ceil(a - 0.5))), min(w, int(math.ceil(b - 0.5)))):
                    frame[y * w + x] = index
    return frame


GIF_PALETTE = [(0, 0, 0), (255, 255, 255), (120, 170, 230), (242, 157, 30)]


def progress_bar_gif(path, w, h, steps):
    """Plays once: a bar that fills from left to right (the main splash animation)."""
    frames = []
    for i in range(steps + 1):
        fill = (w - 4) * i / float(steps)
        shapes = [([[(0, 0), (w, 0), (w, h), (0, h)]], 2)]
        if fill > 0:
            shapes.append(([[(2, 2), (2 + fill, 2), (2 + fill, h - 2), (2, h - 2)]], 1))
        frames.append(paint_frame(w, h, shapes))
    write_gif(path, w, h, GIF_PALETTE, frames, 10, loop=False)


def dots_gif(path, w, h, count):
    """Loops: a row of dots with one lit dot moving along."""
    frames = []
    r = h / 2.0 - 1
    for lit in range(count):
        shapes = []
        for i in range(count):
            cx = w * (i + 0.5) / count
            shapes.append(([circle_poly(cx, h / 2.0, r, 24)], 3 if i == lit else 1))
        frames.append(paint_frame(w, h, shapes))
    write_gif(path, w, h, GIF_PALETTE, frames, 12, loop=True)


def spinner_gif(path, w, h):
    """Loops: a ring of eight dots with the lit dot going round (the progress window)."""
    frames = []
    cx, cy = w / 2.0, h / 2.0
    ring, r = min(w, h) * 0.36, min(w, h) * 0.08
    for lit in range(8):
        shapes = []
        for i in range(8):
            a = 2 * math.pi * i / 8 - math.pi / 2
            shapes.append(([circle_poly(cx + ring * math.cos(a), cy + ring * math.sin(a), r, 24)], 3 if i == lit else 2))
        frames.append(paint_frame(w, h, shapes))
    write_gif(path, w, h, GIF_PALETTE, frames, 10, loop=True)


# ------------------------------------------------------------------------------------------------
# The picture list.

ICONS = {
    "desktop/mouse": g_mouse, "toolbar/select": g_select, "toolbar/eraser": g_eraser,
    "eraser/object": g_eraser_object, "eraser/clear": g_eraser_clear, "toolbar/shape": g_shape,
    "toolbar/roaming": g_roaming, "toolbar/editor": g_editor, "toolbar/capture": g_capture,
    "toolbar/undo": g_undo, "toolbar/redo": g_redo, "toolbar/protractor": g_protractor, "toolbar/ruler": g_ruler,
    "toolbar/triangle": g_triangle, "toolbar/compass": g_compass, "toolbar/chart": g_chart,
    "toolbar/calculator": g_calculator, "toolbar/curtain": g_curtain, "toolbar/spotlight": g_spotlight,
    "toolbar/keyboard": g_keyboard, "toolbar/table": g_table, "toolbar/browser": g_browser,
    "toolbar/function": g_function, "toolbar/element": g_element, "toolbar/clock": g_clock, "toolbar/vote": g_vote,
    "toolbar/camera": g_camera, "toolbar/record": g_record, "toolbar/multiscreen": g_multiscreen,
    "toolbar/magnifier": g_magnifier, "toolbar/broadcast": g_broadcast, "toolbar/timer": g_timer,
    "toolmode/custom": g_custom, "toolmode/standard": g_standard, "desktop/toolcustom": g_toolcustom,
    "desktop/switch": g_switch, "toolbar/fill": g_fill, "toolbar/pickout": g_pickout,
    "toolbar/scoreboard": g_scoreboard, "toolbar/shortcut": g_shortcut,
    "menu/file": g_file, "menu/open": g_open, "menu/save": g_save, "menu/saveas": g_saveas, "menu/import": g_import,
    "menu/pdf": labelled_doc("PDF"), "menu/iwb": labelled_doc("IWB"), "menu/ppt": labelled_doc("PPT"),
    "menu/export": g_export, "menu/image": g_image, "menu/print": g_print, "menu/printer": g_printer,
    "menu/printview": g_printview, "menu/printarea": g_printarea, "menu/setting": g_setting,
    "menu/advance": g_advance, "menu/help": g_help, "menu/manual": g_manual, "menu/about": g_about,
    "menu/mode": g_mode, "menu/window": g_window, "menu/full": g_full, "menu/desktop": g_desktop, "menu/exit": g_exit,
    "page/setting": g_setting, "page/player": g_player, "page/exit": g_page_exit,
    "shape/panel": g_shapes_panel, "shape/panel/1": g_circle,
    "shape/panel/2": poly_shape([(32, 8), (56, 54), (8, 54)]),
    "shape/panel/3": poly_shape([(18, 14), (58, 14), (46, 50), (6, 50)]),
    "shape/panel/4": poly_shape([(10, 10), (54, 10), (54, 54), (10, 54)]),
    "shape/panel/5": poly_shape(regular(32, 34, 25, 5)), "shape/panel/6": poly_shape(regular(32, 32, 25, 6, 0)),
    "shape/panel/7": poly_shape(regular(32, 32, 25, 8, 22.5)), "shape/panel/8": poly_shape(star(32, 34, 27, 11)),
    "shape/panel/9": g_shape_recognition,
    "shape/3D": g_3d, "shape/3D/1": g_cone, "shape/3D/2": g_cube, "shape/3D/3": g_dihedron, "shape/3D/4": g_cylinder,
    "shape/3D/5": g_hemisphere, "shape/3D/6": g_pyramid, "shape/3D/7": g_sphere,
    "shape/line": g_line_panel, "shape/line/1": g_line, "shape/line/2": g_dotted, "shape/line/3": g_wavy,
    "shape/line/4": g_arrow, "shape/line/5": g_double_arrow, "shape/line/6": g_parallel, "shape/line/7": g_arc,
    "shape/line/8": g_segment,
    "toolmode/discipline": g_discipline, "toolmode/editor": g_mode_editor, "toolmode/toolbar": g_toolbox,
    "capture/capturearea": g_capture_area, "capture/capture": g_capture_full, "capture/irregcapture": g_capture_irregular,
    "toolbar/snap": g_snap, "toolbar/freeze": g_freeze, "toolbar/spit": g_split, "toolbar/zoom": g_zoom,
    "toolbar/rotate1": g_rotate,
    "cutscreen/current_": lambda s: doc(s) + ln(24, 36, 40, 36, s.accent, 5) + ln(32, 28, 32, 44, s.accent, 5),
    "cutscreen/new_": lambda s: doc(s, fill=s.soft) + pg(star(32, 38, 11, 5), s.accent),
    "cutscreen/file_": g_save,
    "multiscreen/two": g_screens(2), "multiscreen/three": g_screens(3), "multiscreen/four": g_screens(4),
}

# Pictures with a selected ("on") or disabled ("grey") form, by the name of the form's file.
ON_FORMS = {
    "menu/file1": "menu/file", "menu/import1": "menu/import", "menu/export1": "menu/export", "menu/print1": "menu/print",
    "menu/setting1": "menu/setting", "menu/help1": "menu/help", "menu/mode1": "menu/mode", "menu/exit1": "menu/exit",
    "page/playstop": None, "shape/panel1": "shape/panel", "shape/3D1": "shape/3D", "shape/line1": "shape/line",
    "toolmode/discipline1": "toolmode/discipline", "toolmode/editor1": "toolmode/editor",
    "toolmode/toolbar1": "toolmode/toolbar",
    "multiscreen/two_": "multiscreen/two", "multiscreen/three_": "multiscreen/three", "multiscreen/four_": "multiscreen/four",
}
GREY_FORMS = {"toolbar/undo_gray": "toolbar/undo", "toolbar/redo_gray": "toolbar/redo",
              "toolbar/record_grap": "toolbar/record", "page/exit_grap": "page/exit"}

SELECT_FRAMES = {1: "#2f7fd8", 2: "#2e9d4f", 3: "#f29d1e", 4: "#8e5bd6", 5: "#1fa9b8"}


def write_bytes(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as out:
        out.write(data)


def write_svg(name, text, folder=SVG_DIR):
    write_bytes(os.path.join(folder, name + ".svg"), text.encode("utf-8"))


def icon_doc(glyph, s):
    return svg_doc(tile(s) + glyph(s))


def write_icons():
    for name, glyph in ICONS.items():
        write_svg(name, icon_doc(glyph, NORMAL))
    for name, base in ON_FORMS.items():
        write_svg(name, icon_doc(g_playstop if base is None else ICONS[base], ON))
    for name, base in GREY_FORMS.items():
        write_svg(name, icon_doc(ICONS[base], GREY))
    for n, colour in SELECT_FRAMES.items():
        write_svg("select%d" % n, select_frame_doc(colour))


def write_pens():
    # Upright in the pen popup, slanted on the toolbars ("1" forms and toolbar/pen), "_on" while current.
    kinds = {"pencil": lambda s, a: pencil_doc(s, a), "flashing": lambda s, a: pencil_doc(s, a, laser=True),
             "hightlight": highlighter_doc, "writingbrush": writing_brush_doc, "texture": texture_doc,
             "handwrite": handwrite_doc}
    for kind, draw in kinds.items():
        write_svg("pen/" + kind, draw(NORMAL, 0))
        write_svg("pen/" + kind + "_on", draw(ON, 0))
        if kind != "pencil":
            write_svg("pen/" + kind + "1", draw(NORMAL, 40))
    write_svg("toolbar/pen", pencil_doc(NORMAL, 40))


def write_controls():
    write_svg("add", icon_doc(g_add, NORMAL))
    write_svg("del", icon_doc(g_del, NORMAL))
    write_svg("close", icon_doc(g_close, NORMAL))
    write_svg("nail", icon_doc(lambda s: g_nail(s, False), NORMAL))
    write_svg("nail1", icon_doc(lambda s: g_nail(s, True), NORMAL))
    write_svg("color", colour_swatch_doc())
    write_svg("color_background", colour_ring_doc())
    write_svg("color_map", colour_map_doc())
    write_svg("common/downarrow", icon_doc(g_downarrow, Style("#5a6570", AMBER, "", "")), KRIVO_DIR)
    for n in range(1, 5):
        write_svg("multiscreen/bg%d" % n, background_doc(n, 192, 108, False))
        write_svg("multiscreen/bg%d_1" % n, background_doc(n, 96, 54, True))


def write_startup():
    write_svg("startup/SplashScreen", splash_doc("Sprel Pro", "Interactive whiteboard", "#1d4f91", "#2f7fd8", False))
    write_svg("startup/SplashScreenNeutral", splash_doc("Sprel Pro", "Interactive whiteboard", "#2b3540", "#55687a", True))
    write_svg("startup/SplashScreenBRISEL", splash_doc("Sprel Pro", "Classroom edition", "#12685d", "#2fb39a", True))
    write_svg("startup/logoVorin", logo_doc())
    startup = os.path.join(SVG_DIR, "startup")
    # First animations exist for SoftVersion 2 and 3 at the large size and for 2 at the normal size.
    progress_bar_gif(os.path.join(startup, "SplashScreen1_2.gif"), 240, 12, 12)
    progress_bar_gif(os.path.join(startup, "SplashScreen1.gif"), 240, 12, 12)
    progress_bar_gif(os.path.join(startup, "SplashScreen4k1_2.gif"), 360, 18, 12)
    progress_bar_gif(os.path.join(startup, "SplashScreen4k1_3.gif"), 360, 18, 16)
    dots_gif(os.path.join(startup, "SplashScreen2.gif"), 120, 16, 5)
    dots_gif(os.path.join(startup, "SplashScreen4k2.gif"), 180, 24, 5)
    spinner_gif(os.path.join(startup, "progress.gif"), 85, 101)
    spinner_gif(os.path.join(startup, "loading4k.gif"), 167, 198)


# The presentation import dialog's button face (48 x 24, drawn as a nine-slice with 6-pixel
# borders): a rounded blue tile lighter at the top, with a darker rim.
def import_button_png():
    w, h, r = 48, 24, 5.0
    top, bottom, rim = (70, 150, 228), (34, 104, 184), (24, 82, 150)

    def inside(px, py, inset):
        x0, y0, x1, y1 = inset, inset, w - inset, h - inset
        rr = max(0.0, r - inset)
        cx = min(max(px, x0 + rr), x1 - rr)
        cy = min(max(py, y0 + rr), y1 - rr)
        return x0 <= px <= x1 and y0 <= py <= y1 and (px - cx) ** 2 + (py - cy) ** 2 <= rr * rr + 1e-9

    n = 4
    img = []
    for y in range(h):
        row = []
        for x in range(w):
            outer = face = 0
            for sy in range(n):
                for sx in range(n):
                    px, py = x + (sx + 0.5) / n, y + (sy + 0.5) / n
                    if inside(px, py, 0.0):
                        outer += 1
                        if inside(px, py, 1.0):
                            face += 1
            if not outer:
                row.append((0, 0, 0, 0))
                continue
            k = y / float(h - 1)
            fill = [top[i] + (bottom[i] - top[i]) * k for i in range(3)]
            share = face / float(outer)
            colour = [int(round(fill[i] * share + rim[i] * (1 - share))) for i in range(3)]
            row.append((colour[0], colour[1], colour[2], int(round(255 * outer / float(n * n)))))
        img.append(row)
    return img


def write_rasters():
    page = os.path.join(SVG_DIR, "page")
    write_png(os.path.join(page, "check.png"), check_box(True))
    write_png(os.path.join(page, "uncheck.png"), check_box(False))
    for side in ("top", "bottom", "left", "right"):
        write_png(os.path.join(page, "scrollBar", side + ".png"), triangle(12, 12, side, "#c8c8c8"))
    write_png(os.path.join(SVG_DIR, "toolbar", "comboxicon.png"), triangle(64, 64, "bottom", "#7a848c"))
    write_png(os.path.join(SVG_DIR, "straw.png"), straw_png())
    write_png(os.path.join(SVG_DIR, "roaming_size.png"), roaming_size_png())
    write_png(os.path.join(SVG_DIR, "cutscreen", "exit.png"), exit_sign_png())
    write_png(os.path.join(TOOLS_DIR, "add.png"), badge_png(21, GREEN, True))
    write_png(os.path.join(TOOLS_DIR, "del.png"), badge_png(21, RED, False))
    write_png(os.path.join(TOOLS_DIR, "gray.png"), grey_png())
    write_png(os.path.join(TOOLS_DIR, "desktop", "switch.png"), switch_png())
    write_png(os.path.join(SVG_DIR, "bg_btn.png"), import_button_png())


# The rectangle capture overlay: white corner brackets opening into the selection (1 top-left,
# 2 top-right, 3 bottom-left, 4 bottom-right), a white edge dot, a white exit cross, and the menu's
# light button face under dark-grey 24 x 24 icons. Each white mark has a dark rim, so that it shows
# on a light part of the screen as well.
def corner_png(corner):
    w, t = 28, 6
    arms = [[(1, 1), (w - 1, 1), (w - 1, 1 + t), (1 + t, 1 + t), (1 + t, w - 1), (1, w - 1)]]
    inner = [[(2.5, 2.5), (w - 2.5, 2.5), (w - 2.5, t - 0.5), (t - 0.5, t - 0.5), (t - 0.5, w - 2.5), (2.5, w - 2.5)]]

    def flip(polys):
        fx = corner in (2, 4)
        fy = corner in (3, 4)
        return [[(w - x if fx else x, w - y if fy else y) for x, y in poly] for poly in polys]
    return raster(w, w, [(flip(arms), hex_rgba("#303030")), (flip(inner), hex_rgba("#ffffff"))])


def edge_dot_png():
    return raster(20, 20, [([circle_poly(10, 10, 7)], hex_rgba("#303030")), ([circle_poly(10, 10, 5.5)], hex_rgba("#ffffff"))])


def overlay_exit_png():
    return raster(54, 54, [([thick_line(12, 12, 42, 42, 9)], hex_rgba("#303030")),
                           ([thick_line(42, 12, 12, 42, 9)], hex_rgba("#303030")),
                           ([thick_line(12, 12, 42, 42, 6)], hex_rgba("#ffffff")),
                           ([thick_line(42, 12, 12, 42, 6)], hex_rgba("#ffffff"))])


def menu_face_png():
    face = []
    for cx, cy, start in ((4, 4, math.pi), (32, 4, 1.5 * math.pi), (32, 32, 0), (4, 32, 0.5 * math.pi)):
        face += [(cx + 4 * math.cos(start + i * math.pi / 16), cy + 4 * math.sin(start + i * math.pi / 16)) for i in range(9)]
    return raster(36, 36, [([face], hex_rgba("#f2f4f6"))])


MENU_GREY = "#4a4f55"
MENU_ICONS = {
    "current": pl([(5, 12.5), (10, 17.5), (19, 7)], MENU_GREY, 2.6),
    "new": ln(12, 5, 12, 19, MENU_GREY, 2.6) + ln(5, 12, 19, 12, MENU_GREY, 2.6),
    "file": rc(4, 4, 16, 16, 1.5, MENU_GREY, "none", 1.8) + rc(8, 4, 8, 5, 0, MENU_GREY, "none", 1.6)
            + rc(7, 13, 10, 7, 0, MENU_GREY, "none", 1.6),
    "cancel": ln(6, 6, 18, 18, MENU_GREY, 2.6) + ln(18, 6, 6, 18, MENU_GREY, 2.6),
}


def write_overlay():
    for corner in range(1, 5):
        write_png(os.path.join(OVERLAY_DIR, "%d.png" % corner), corner_png(corner))
    write_png(os.path.join(OVERLAY_DIR, "5.png"), edge_dot_png())
    write_png(os.path.join(OVERLAY_DIR, "exit.png"), overlay_exit_png())
    write_png(os.path.join(OVERLAY_DIR, "back.png"), menu_face_png())
    for name, body in MENU_ICONS.items():
        write_svg(name, svg_doc(body, 24, 24), OVERLAY_DIR)


# ------------------------------------------------------------------------------------------------
# The main window's own pictures: the centre toolbar's dock buttons, the side toolbars' buttons and
# the pen cursors of the board.

def dock_button_doc(face, arrow):
    # 35 x 72, pointing right; the main window turns it towards each button's own edge.
    body = rc(1, 1, 33, 70, 10, fill=face)
    body += pl([(12, 22), (24, 36), (12, 50)], arrow, 5)
    return svg_doc(body, 35, 72)


def side_arrow_doc(pointing_left, colour=BLUE):
    x0, x1 = (17, 8) if pointing_left else (8, 17)
    return svg_doc(pl([(x0, 20), (x1, 32), (x0, 44)], colour, 4), 25, 64)


def step_arrow_doc(pointing_left, colour=BLUE):
    x0, x1 = (28, 14) if pointing_left else (16, 30)
    return svg_doc(pl([(x0, 18), (x1, 32), (x0, 46)], colour, 5), 44, 64)


def g_menu_lines(s):
    return ln(16, 20, 48, 20, s.line) + ln(16, 32, 48, 32, s.line) + ln(16, 44, 48, 44, s.accent)


def g_page_sheet(s):
    return rc(16, 10, 32, 44, 4, s.line, s.paper) + ln(22, 22, 42, 22, s.soft, 3) + ln(22, 30, 42, 30, s.soft, 3)


def g_new_page(s):
    return g_page_sheet(s) + ci(44, 46, 10, fill=s.accent) + ln(44, 40, 44, 52, "#ffffff", 3) + ln(38, 46, 50, 46, "#ffffff", 3)


def g_topic(s):
    return (rc(10, 14, 44, 36, 6, s.line, s.paper) + pg([(12, 48), (26, 30), (36, 42), (44, 34), (52, 48)], s.soft)
            + ci(44, 24, 5, fill=s.accent))


def pencil_cursor_png():
    # Tip at the hot spot (4, 16); the red body takes the pen's colour.
    rim = thick_line(5, 15, 19, 1, 8)
    body = thick_line(8, 12, 19, 1, 5)
    wood = [(3, 17), (5, 10), (10, 15)]
    return raster(24, 24, [([rim], hex_rgba("#303030")), ([body], hex_rgba("#ff0000")),
                           ([wood], hex_rgba("#f3d9a4")), ([[(3, 17), (4, 14), (6, 16)]], hex_rgba("#303030"))])


def highlighter_cursor_png():
    # Chisel tip at the hot spot (4, 16); the blue parts take the pen's colour.
    rim = thick_line(7, 13, 20, 0, 10)
    body = thick_line(9, 11, 20, 0, 7)
    tip = [(3, 17), (5, 9), (11, 15)]
    return raster(24, 24, [([rim], hex_rgba("#303030")), ([body], hex_rgba("#0053e2")), ([tip], hex_rgba("#0053e2"))])


def write_main_window():
    write_svg("bg_toolmove", dock_button_doc("#2f7fd8", "#ffffff"))
    write_svg("bg_toolmove1", dock_button_doc("#f29d1e", "#ffffff"))
    write_svg("left", side_arrow_doc(True))
    write_svg("right", side_arrow_doc(False))
    write_svg("pre", step_arrow_doc(True))
    write_svg("next", step_arrow_doc(False))
    for name, glyph in (("menu", g_menu_lines), ("tool", g_toolbox), ("resource", g_image), ("desktop", g_desktop),
                        ("new", g_new_page), ("page", g_page_sheet), ("topic", g_topic)):
        write_svg(name, icon_doc(glyph, NORMAL))
    # The dark look of the side toolbars ("1"), the button whose panel is open ("2"), and the
    # page steps that cannot go further ("2").
    write_svg("left1", side_arrow_doc(True, DARK.line))
    write_svg("right1", side_arrow_doc(False, DARK.line))
    write_svg("pre1", step_arrow_doc(True, DARK.line))
    write_svg("next1", step_arrow_doc(False, DARK.line))
    write_svg("pre2", step_arrow_doc(True, DARK.soft))
    write_svg("next2", step_arrow_doc(False, DARK.soft))
    for name, glyph in (("menu", g_menu_lines), ("tool", g_toolbox), ("resource", g_image), ("desktop", g_desktop),
                        ("new", g_new_page), ("topic", g_topic)):
        write_svg(name + "1", icon_doc(glyph, DARK))
    for name, glyph in (("menu", g_menu_lines), ("tool", g_toolbox), ("resource", g_image), ("topic", g_topic)):
        write_svg(name + "2", icon_doc(glyph, ON))
    cursors = os.path.join(SVG_DIR, "cursor")
    write_png(os.path.join(cursors, "pencil_red.png"), pencil_cursor_png())
    write_png(os.path.join(cursors, "highlighter.png"), highlighter_cursor_png())


# The page tree's rows, on the dark side panel: white drawings. The group header's arrows, the
# page row's tool box (add, duplicate, delete: on a dark tile, as they lie over the page's
# picture), its add menu (white, black and screen pages) and the group row's check box, edit and
# delete buttons.
PAGE_WHITE = "#ffffff"
PAGE_TILE = rc(2, 2, 60, 60, 14, fill="#433b38")


def page_tree_docs():
    trash = (rc(18, 20, 28, 34, 4, PAGE_WHITE, "none", 4) + ln(12, 16, 52, 16, PAGE_WHITE, 4)
             + rc(26, 9, 12, 7, 2, PAGE_WHITE, "none", 3) + ln(27, 27, 27, 46, PAGE_WHITE, 3)
             + ln(37, 27, 37, 46, PAGE_WHITE, 3))
    sheet = lambda fill, stroke: rc(14, 8, 36, 48, 4, stroke, fill, 3)
    return {
        "page/arrow-d": pg([(12, 22), (52, 22), (32, 46)], PAGE_WHITE),
        "page/arrow-r": pg([(22, 12), (46, 32), (22, 52)], PAGE_WHITE),
        "page/add": PAGE_TILE + ci(32, 32, 20, PAGE_WHITE, "none", 4) + ln(32, 22, 32, 42, PAGE_WHITE, 5)
                    + ln(22, 32, 42, 32, PAGE_WHITE, 5),
        "page/duplicate": (PAGE_TILE + rc(12, 9, 26, 32, 4, PAGE_WHITE, "none", 4)
                           + rc(26, 23, 26, 32, 4, PAGE_WHITE, "#858ad5", 4)),
        "page/deletePage": PAGE_TILE + trash,
        "page/delete": trash,
        "page/edit_group": (pg([(14, 50), (16, 40), (42, 14), (50, 22), (24, 48)], "none", PAGE_WHITE, 4)
                            + ln(36, 20, 44, 28, PAGE_WHITE, 4) + ln(12, 54, 52, 54, PAGE_WHITE, 3)),
        "page/uncheck": rc(10, 10, 44, 44, 6, PAGE_WHITE, "none", 4),
        "page/check": rc(10, 10, 44, 44, 6, PAGE_WHITE, BLUE, 4) + pl([(20, 32), (29, 41), (45, 23)], PAGE_WHITE, 6),
        "page/menu/white": sheet("#ffffff", "#8a8a8a"),
        "page/menu/black": sheet("#333333", "#8a8a8a"),
        "page/menu/screen": (rc(8, 12, 48, 32, 3, "#5a6570", "#cfe3fa", 4) + ln(32, 44, 32, 52, "#5a6570", 4)
                             + ln(20, 54, 44, 54, "#5a6570", 4)),
        # The navigator's own buttons: new group, confirm and cancel of the deletion mode, preview,
        # play, and the page switch bars' up and down.
        "page/new": (rc(10, 14, 30, 38, 4, PAGE_WHITE, "none", 4) + rc(22, 8, 30, 38, 4, PAGE_WHITE, "#433b38", 4)
                     + ln(37, 19, 37, 35, PAGE_WHITE, 4) + ln(29, 27, 45, 27, PAGE_WHITE, 4)),
        "page/select": ci(32, 32, 24, PAGE_WHITE, GREEN, 4) + pl([(20, 33), (29, 42), (45, 24)], PAGE_WHITE, 6),
        "page/cancel": ci(32, 32, 24, PAGE_WHITE, RED, 4) + ln(23, 23, 41, 41, PAGE_WHITE, 6)
                       + ln(41, 23, 23, 41, PAGE_WHITE, 6),
        "page/split": (rc(8, 10, 21, 19, 3, PAGE_WHITE, "none", 4) + rc(35, 10, 21, 19, 3, PAGE_WHITE, "none", 4)
                       + rc(8, 35, 21, 19, 3, PAGE_WHITE, "none", 4) + rc(35, 35, 21, 19, 3, PAGE_WHITE, "none", 4)),
        "page/play": ci(32, 32, 24, PAGE_WHITE, "none", 4) + pg([(26, 20), (46, 32), (26, 44)], PAGE_WHITE),
        "page/up": pg([(14, 42), (32, 20), (50, 42)], "#8a8a8a"),
        "page/down": pg([(14, 22), (32, 44), (50, 22)], "#8a8a8a"),
    }


# The page property panel: the kind buttons (Color, Grid, Image; "1" while chosen), "Delete
# Background", and the grid type (64 units square) and line style (79 x 20 units) choices, light
# on the panel's dark colour and blue while chosen.
def g_theme_color(s):
    return (ci(32, 32, 22, s.line, "none", 4) + ci(24, 26, 6, "none", RED) + ci(40, 26, 6, "none", GREEN)
            + ci(32, 41, 6, "none", s.accent))


def g_theme_grid(s):
    lines = "".join(ln(12 + 13.3 * i, 12, 12 + 13.3 * i, 52, s.line, 3) + ln(12, 12 + 13.3 * i, 52, 12 + 13.3 * i,
                                                                             s.line, 3) for i in range(4))
    return lines


def g_theme_image(s):
    return (rc(10, 14, 44, 36, 4, s.line, "none", 4) + pg([(14, 46), (28, 28), (38, 40), (44, 34), (52, 46)],
                                                          s.accent) + ci(44, 24, 4, "none", s.line))


def write_page_property():
    for name, glyph in {"theme/color": g_theme_color, "theme/grid": g_theme_grid, "theme/image": g_theme_image}.items():
        write_svg(name, icon_doc(glyph, DARK))
        write_svg(name + "1", icon_doc(glyph, ON))
    trash = (rc(18, 20, 28, 34, 4, PAGE_WHITE, "none", 4) + ln(12, 16, 52, 16, PAGE_WHITE, 4)
             + rc(26, 9, 12, 7, 2, PAGE_WHITE, "none", 3))
    write_svg("page/dustbin", svg_doc(trash))
    for suffix, colour in (("", PAGE_WHITE), ("1", "#7bb9ff")):
        hor = "".join(ln(8, 14 + 12 * i, 56, 14 + 12 * i, colour, 4) for i in range(4))
        ver = "".join(ln(14 + 12 * i, 8, 14 + 12 * i, 56, colour, 4) for i in range(4))
        write_svg("page/gridstyle/hor" + suffix, svg_doc(hor))
        write_svg("page/gridstyle/ver" + suffix, svg_doc(ver))
        write_svg("page/gridstyle/cross" + suffix, svg_doc(hor + ver))
        for name, dash in (("solidline", None), ("dotline", "1 7"), ("dashline", "12 8")):
            write_svg("page/linestyle/" + name + suffix, svg_doc(ln(4, 10, 75, 10, colour, 4, dash), 79, 20))


# The built-in page backgrounds (960 x 540) and their list thumbnails (138 x 120): nine plain
# pictures and the three templates. Each is a function of the point (u, v) in 0..1 giving a colour,
# drawn at both sizes. The ".jpg" names hold PNG data: the readers tell the format by content.
def _mix(a, b, t):
    return tuple(int(a[i] + (b[i] - a[i]) * t) for i in range(3)) + (255,)


def _near(x, target, width):
    return abs(x - target) < width


def bg_football(u, v):
    line = (_near(u, 0.5, 0.003) or _near(u, 0.03, 0.003) or _near(u, 0.97, 0.003) or _near(v, 0.05, 0.005)
            or _near(v, 0.95, 0.005) or _near(((u - 0.5) * 16 / 9) ** 2 + (v - 0.5) ** 2, 0.02, 0.0025)
            or ((u < 0.16 or u > 0.84) and _near(v, 0.28, 0.005)) or ((u < 0.16 or u > 0.84) and _near(v, 0.72, 0.005))
            or (0.28 < v < 0.72 and (_near(u, 0.16, 0.003) or _near(u, 0.84, 0.003))))
    stripe = int(u * 10) % 2
    return (255, 255, 255, 255) if line and 0.03 <= u <= 0.97 and 0.05 <= v <= 0.95 else \
        ((58, 150, 62, 255) if stripe else (70, 165, 72, 255))


def bg_basketball(u, v):
    key = ((u < 0.2 or u > 0.8) and 0.33 < v < 0.67)
    line = (_near(u, 0.5, 0.003) or _near(u, 0.03, 0.003) or _near(u, 0.97, 0.003) or _near(v, 0.05, 0.005)
            or _near(v, 0.95, 0.005) or _near(((u - 0.5) * 16 / 9) ** 2 + (v - 0.5) ** 2, 0.018, 0.0025)
            or _near(((min(u, 1 - u) - 0.03) * 16 / 9) ** 2 + (v - 0.5) ** 2, 0.17, 0.006))
    if line and 0.03 <= u <= 0.97 and 0.05 <= v <= 0.95:
        return (255, 255, 255, 255)
    return (176, 78, 40, 255) if key else (214, 150, 92, 255)


def bg_chess(u, v):
    x, y = (u - 0.5) * 16 / 9 + 0.5, v
    if not (0.05 <= x <= 0.95 and 0.05 <= y <= 0.95):
        return (96, 62, 38, 255)
    cell = (int((x - 0.05) / 0.1125) + int((y - 0.05) / 0.1125)) % 2
    return (118, 78, 48, 255) if cell else (236, 218, 180, 255)


BACKGROUNDS = {
    "15.jpg": lambda u, v: _mix((207, 232, 252), (255, 255, 255), v),
    "1.png": lambda u, v: (44, 88, 60, 255) if 0.02 < u < 0.98 and 0.03 < v < 0.97 else (150, 105, 60, 255),
    "14.png": lambda u, v: (255, 255, 255, 255) if int(v * 540) % 36 else (150, 190, 230, 255),
    "2.png": lambda u, v: _mix((255, 244, 214), (252, 214, 150), u),
    "18.png": lambda u, v: (240, 250, 240, 255) if (int(u * 960) % 40 and int(v * 540) % 40) else (170, 210, 175, 255),
    "19.png": lambda u, v: _mix((35, 48, 90), (12, 18, 40), v),
    "16.jpg": lambda u, v: _mix((250, 226, 236), (232, 210, 250), (u + v) / 2),
    "20.png": lambda u, v: (255, 252, 240, 255) if int(v * 540) % 45 else (230, 120, 120, 255),
    "21.png": lambda u, v: _mix((220, 240, 220), (120, 190, 220), u),
    "football.png": bg_football,
    "baseketball.png": bg_basketball,
    "chess.png": bg_chess,
}


def write_backgrounds():
    folder = os.path.join(SVG_DIR, "page", "background")
    for name, paint in BACKGROUNDS.items():
        stem, suffix = os.path.splitext(name)
        for path, (w, h) in ((os.path.join(folder, name), (960, 540)),
                             (os.path.join(folder, "thumbnail", stem + "_s" + suffix), (138, 120))):
            write_png(path, [[paint((x + 0.5) / w, (y + 0.5) / h) for x in range(w)] for y in range(h)])


# The role pictures of the three templates: players (60 x 80 SVG) and balls (40 x 40) for the
# pitch and the court, and the twelve chess pieces (65 x 115: six kinds, white and black).
def player_doc(shirt, shorts):
    return svg_doc(ci(30, 14, 10, "#5a3b22", "#f2c9a0", 2) + rc(16, 26, 28, 26, 6, "#222222", shirt, 2)
                   + rc(18, 50, 24, 12, 3, "#222222", shorts, 2) + rc(19, 62, 8, 16, 3, "none", "#f2c9a0")
                   + rc(33, 62, 8, 16, 3, "none", "#f2c9a0"), 60, 80)


def ball_png(fill, seam):
    img = []
    for y in range(40):
        row = []
        for x in range(40):
            d = ((x - 19.5) ** 2 + (y - 19.5) ** 2) ** 0.5
            if d > 19:
                row.append((0, 0, 0, 0))
            elif d > 17.5 or abs(x - 19.5) < 1 or abs(y - 19.5) < 1:
                row.append(seam)
            else:
                row.append(fill)
        img.append(row)
    return img


def chess_piece_png(kind, face, edge):
    w, h = 65, 115

    def inside(x, y):
        if 96 <= y < 108:
            return 8 <= x < 57                      # the foot
        if 40 <= y < 96:
            half = 10 + (y - 40) * 12 / 56          # the body, wider towards the foot
            return abs(x - 32.5) < half
        top = y < 40
        if kind == 1:                               # pawn: a round head
            return top and (x - 32.5) ** 2 + (y - 28) ** 2 < 121
        if kind == 2:                               # rook: a battlement
            return top and 18 <= y and abs(x - 32.5) < 16 and not (y < 26 and int((x - 16.5) / 8) % 2)
        if kind == 3:                               # knight: a slanted head
            return top and 8 <= y and 14 <= x < 48 and x - 14 > (40 - y) * 0.5
        if kind == 4:                               # bishop: a pointed mitre
            return top and 6 <= y and abs(x - 32.5) < (y - 6) * 0.45 + 2
        if kind == 5:                               # queen: a crown of points
            return top and 10 <= y and abs(x - 32.5) < 18 and (y > 24 or int(abs(x - 32.5) / 6) % 2 == 0)
        return top and ((abs(x - 32.5) < 3 and y >= 2) or (abs(y - 10) < 3 and abs(x - 32.5) < 10)
                        or (y >= 18 and abs(x - 32.5) < 15))  # king: a cross over the crown

    img = []
    for y in range(h):
        row = []
        for x in range(w):
            if inside(x, y):
                near_edge = not all(inside(x + dx, y + dy) for dx, dy in ((-2, 0), (2, 0), (0, -2), (0, 2)))
                row.append(edge if near_edge else face)
            else:
                row.append((0, 0, 0, 0))
        img.append(row)
    return img


def write_roles():
    for template, shirts, ball in (("football", ("#d83a3a", "#2f7fd8"), ((255, 255, 255, 255), (30, 30, 30, 255))),
                                   ("baseketball", ("#f2b51e", "#2e9d4f"), ((224, 112, 38, 255), (40, 20, 10, 255)))):
        write_svg("page/background/%s/player1" % template, player_doc(shirts[0], "#ffffff"))
        write_svg("page/background/%s/player2" % template, player_doc(shirts[1], "#222222"))
        write_png(os.path.join(SVG_DIR, "page", "background", template, "ball.png"), ball_png(*ball))
    for side, face, edge in (("white", (245, 240, 228, 255), (60, 50, 40, 255)),
                             ("black", (40, 36, 34, 255), (200, 190, 170, 255))):
        for kind in range(1, 7):
            write_png(os.path.join(SVG_DIR, "page", "background", "chess", "%s%d.png" % (side, kind)),
                      chess_piece_png(kind, face, edge))


# OK and Cancel of the page-play settings popup: a check and a cross on a rounded bar (60 x 15).
def pageplay_button_png(fill, cross):
    w, h = 60, 15
    img = []
    for y in range(h):
        row = []
        for x in range(w):
            u, v = x - 29.5, y - 7
            mark = (abs(abs(u) - abs(v)) < 1.2 and abs(u) < 5) if cross else \
                ((abs(u + 2 - v) < 1.2 and -5 <= u <= -2) or (abs(u + 2 + v * 1.2) < 1.4 and -2 <= u <= 6))
            rounded = min(x, w - 1 - x) >= 3 or 2 <= y <= h - 3
            row.append((255, 255, 255, 255) if mark else (fill if rounded else (0, 0, 0, 0)))
        img.append(row)
    return img


def write_pageplay_buttons():
    folder = os.path.join(SVG_DIR, "pageplay")
    write_png(os.path.join(folder, "yes.png"), pageplay_button_png((47, 127, 216, 255), False))
    write_png(os.path.join(folder, "no.png"), pageplay_button_png((120, 120, 120, 255), True))


def rect_poly(x0, y0, x1, y1):
    return [(x0, y0), (x1, y0), (x1, y1), (x0, y1)]


# "Manage Group" of the page navigator (32 x 32): two pages of a group, one behind the other,
# the front one with three amber lines.
def manage_group_png():
    size = 32
    back = [rect_poly(9, 3, 29, 23), rect_poly(11, 5, 27, 21)]
    front = rect_poly(3, 9, 23, 29)
    paper = rect_poly(5, 11, 21, 27)
    lines = [rect_poly(8, y, 18, y + 2) for y in (14, 18, 22)]
    return raster(size, size, [(back, hex_rgba(BLUE)), ([front], hex_rgba(BLUE)), ([paper], hex_rgba("#ffffff")),
                               (lines, hex_rgba(AMBER))])


def write_page_tree():
    for name, body in page_tree_docs().items():
        write_svg(name, svg_doc(body))
    write_png(os.path.join(PAGE_DIR, "manageGroup.png"), manage_group_png())


# The tool panel, the custom toolbar editor and the application launcher: the add-a-set button,
# the marked page dot of the tool pages, the launcher's page dots (a light ring, filled when
# marked), its Add button and close cross, the editor's keyboard button and the background
# swatch (white, recoloured to the chosen colour) with its button.
def dot_png(size, marked):
    c = size / 2.0
    shapes = [([circle_poly(c, c, size * 0.22)], hex_rgba("#d0d0d0" if marked else "#707070"))]
    if marked:
        shapes.insert(0, ([circle_poly(c, c, size * 0.32)], hex_rgba("#ffffff", 120)))
    return raster(size, size, shapes)


def swatch_png(size, colour):
    return raster(size, size, [([circle_poly(size / 2.0, size / 2.0, size / 2.0 - 2)], hex_rgba(colour))])


def write_tool_panel():
    write_svg("toolmode/add", icon_doc(g_add, NORMAL))
    write_svg("page1", icon_doc(g_page_sheet, ON))
    write_svg("keyboard", icon_doc(g_keyboard, NORMAL))
    write_svg("toolpalette/scoreboard/close", svg_doc(g_close(DARK)))
    toolbar = os.path.join(TOOLS_DIR, "toolbar")
    write_png(os.path.join(toolbar, "page.png"), dot_png(35, False))
    write_png(os.path.join(toolbar, "page1.png"), dot_png(35, True))
    write_png(os.path.join(SVG_DIR, "toolbar", "Add.png"), badge_png(48, GREEN, True))
    write_png(os.path.join(TOOLS_DIR, "color.png"), swatch_png(64, "#ffffff"))
    write_png(os.path.join(TOOLS_DIR, "pen", "custom.png"), swatch_png(64, AMBER))


# ------------------------------------------------------------------------------------------------
# The drawing popups: the texture pen's eight 100 x 100 patterns and its picture-file button, and
# the shape popup's outline, fill and no-fill buttons ("1": the marked form).

TEXTURE_COLOURS = [("#e0403a", "#f29d1e"), ("#2e9d4f", "#a8e06c"), ("#2f7fd8", "#9fd3ff"), ("#8e44ad", "#e8a6ff"),
                   ("#f2c31e", "#ff6f3c"), ("#17a2b8", "#f4f1ee"), ("#c0392b", "#2c3e50"), ("#ff7eb6", "#7afcff")]


def texture_pattern_doc(n):
    a, b = TEXTURE_COLOURS[n - 1]
    body = rc(0, 0, 100, 100, fill=a)
    if n % 4 == 1:      # stripes
        body += "".join(ln(x, -5, x - 60, 105, b, 8) for x in range(0, 180, 20))
    elif n % 4 == 2:    # dots
        body += "".join(ci(x, y, 6, fill=b) for x in range(10, 100, 20) for y in range(10, 100, 20))
    elif n % 4 == 3:    # checks
        body += "".join(rc(x, y, 20, 20, fill=b) for x in range(0, 100, 20) for y in range(0, 100, 20)
                        if (x + y) // 20 % 2 == 0)
    else:               # waves
        body += "".join(pa("M0 %d Q25 %d 50 %d T100 %d" % (y, y - 12, y, y), b, sw=6) for y in range(12, 100, 24))
    return svg_doc(body, 100, 100)


def texture_select_doc():
    return svg_doc(rc(4, 4, 92, 92, 10, "#f4f1ee", "#5b524e", 4) + rc(22, 30, 56, 42, 4, "#f4f1ee", "none", 4)
                   + pg([(26, 68), (42, 48), (54, 60), (62, 52), (74, 68)], "#9fd3ff")
                   + ci(64, 42, 5, fill=AMBER), 100, 100)


def g_border(s):
    return rc(14, 14, 36, 36, 4, s.line, "none", 6)


def g_shape_fill(s):
    return rc(14, 14, 36, 36, 4, s.line, s.accent, 4)


def g_forbid(s):
    return ci(32, 32, 18, RED, "none", 5) + ln(19, 45, 45, 19, RED, 5)


def write_drawing_popups():
    for n in range(1, 9):
        write_svg("texture/%d" % n, texture_pattern_doc(n))
    write_svg("texture/sel", texture_select_doc())
    for name, glyph in (("border", g_border), ("fill", g_shape_fill)):
        write_svg("shape/" + name, icon_doc(glyph, DARK))
        write_svg("shape/" + name + "1", icon_doc(glyph, ON))
    write_svg("shape/forbidcolor", icon_doc(g_forbid, ON))
    write_svg("shape/unforbidcolor", icon_doc(g_forbid, DARK))


# The selection frame's pictures: the handles (24 x 24, the unlock control 36 x 36) and the icons
# of its button bar and menu (drawn at 24 x 24); all in the 64-unit design grid.
FRAME = BLUE
FRAME_FACE = "#ffffff"


def handle_doc(body, side=24):
    return svg_doc(ci(32, 32, 26, FRAME, FRAME_FACE, 5) + body, side, side, 64, 64)


def diagonal_handle(flip):
    a, b = ((20, 20), (44, 44)) if not flip else ((44, 20), (20, 44))
    return ln(a[0], a[1], b[0], b[1], FRAME, 5) + arrow_head(a[0], a[1], math.degrees(math.atan2(a[1] - b[1], a[0] - b[0])), 9, FRAME) \
        + arrow_head(b[0], b[1], math.degrees(math.atan2(b[1] - a[1], b[0] - a[0])), 9, FRAME)


def padlock(open_shackle, c):
    shackle = pa("M22 30 V22 A10 10 0 0 1 42 22 V%s" % ("18" if open_shackle else "30"), c, "none", 5)
    return shackle + rc(16, 30, 32, 24, 5, c, c, 2) + ci(32, 41, 4, fill="#ffffff")


def trash(c):
    return (rc(18, 20, 28, 34, 4, c, "none", 4) + ln(12, 16, 52, 16, c, 4) + rc(26, 9, 12, 7, 2, c, "none", 3)
            + ln(27, 27, 27, 46, c, 3) + ln(37, 27, 37, 46, c, 3))


def flip_arrows(vertical, c):
    if vertical:
        return (ln(10, 32, 54, 32, AMBER, 3, "4 4") + pg([(20, 26), (44, 26), (32, 10)], c)
                + pg([(20, 38), (44, 38), (32, 54)], "none", c, 3))
    return (ln(32, 10, 32, 54, AMBER, 3, "4 4") + pg([(26, 20), (26, 44), (10, 32)], c)
            + pg([(38, 20), (38, 44), (54, 32)], "none", c, 3))


def mirror_towards(side, c):
    boxes = {"left": ((34, 18), (8, 18)), "right": ((8, 18), (34, 18)), "top": ((18, 34), (18, 8)),
             "bottom": ((18, 8), (18, 34))}
    (x0, y0), (x1, y1) = boxes[side]
    return rc(x0, y0, 22, 22, 3, c, c, 2) + rc(x1, y1, 22, 22, 3, c, "none", 3, "4 3")


def align_to(side, c):
    if side in ("left", "right"):
        x = 10 if side == "left" else 54
        bars = rc(14, 16, 30, 10, 2, fill=c) + rc(14, 36, 22, 10, 2, fill=c) if side == "left" else \
            rc(20, 16, 30, 10, 2, fill=c) + rc(28, 36, 22, 10, 2, fill=c)
        return ln(x, 8, x, 56, AMBER, 4) + bars
    y = 10 if side == "top" else 54
    bars = rc(16, 14, 10, 30, 2, fill=c) + rc(36, 14, 10, 22, 2, fill=c) if side == "top" else \
        rc(16, 20, 10, 30, 2, fill=c) + rc(36, 28, 10, 22, 2, fill=c)
    return ln(8, y, 56, y, AMBER, 4) + bars


def stacking(front, step, c):
    lower = rc(10, 26, 26, 26, 3, c, "#cfe3fa" if front else c, 3)
    upper = rc(26, 12, 26, 26, 3, c, c if front else "#ffffff", 3)
    mark = pl([(44, 46), (50, 52), (56, 46)] if step else [(40, 50), (56, 50)], AMBER, 4)
    return lower + upper + mark


def item_frame_docs():
    c = FRAME
    icons = {
        "delete": trash(c),
        "lock": padlock(False, c),
        "copy": rc(12, 9, 26, 32, 4, c, "none", 4) + rc(26, 23, 26, 32, 4, c, "#cfe3fa", 4),
        "ungroup": rc(8, 8, 22, 22, 3, c, "none", 4) + rc(34, 34, 22, 22, 3, c, "none", 4) + ln(30, 30, 34, 34, AMBER, 4),
        "linestylebutton": ln(10, 16, 54, 16, c, 3) + ln(10, 32, 54, 32, c, 6) + ln(10, 50, 54, 50, c, 4, "6 5"),
        "fillbutton": pg([(12, 30), (30, 12), (50, 32), (32, 50)], "#cfe3fa", c, 4) + pa("M50 38 Q56 48 50 54 Q44 48 50 38 Z", "none", AMBER),
        "transparencybutton": rc(10, 10, 30, 30, 3, c, c, 3) + rc(24, 24, 30, 30, 3, c, "#cfe3fa", 3, None),
        "play": pg([(22, 14), (50, 32), (22, 50)], c),
        "stop": rc(17, 17, 30, 30, 4, fill=RED),
        "link": pa("M28 36 L36 28", c, "none", 5) + rc(8, 30, 22, 14, 7, c, "none", 5, None).replace("<rect", '<rect transform="rotate(-45 19 37)"')
                + rc(34, 20, 22, 14, 7, c, "none", 5, None).replace("<rect", '<rect transform="rotate(-45 45 27)"'),
        "menu": ci(32, 16, 5, fill=c) + ci(32, 32, 5, fill=c) + ci(32, 48, 5, fill=c),
        "order": stacking(True, False, c),
        "flip": flip_arrows(False, c),
        "mirror": mirror_towards("right", c),
        "alignment": align_to("left", c),
        "sound": pg([(10, 24), (22, 24), (36, 12), (36, 52), (22, 40), (10, 40)], c) + pa("M44 22 Q52 32 44 42", c, "none", 4),
        "addtoResource": rc(10, 16, 44, 36, 4, c, "none", 4) + ln(10, 24, 54, 24, c, 3) + ln(32, 30, 32, 46, AMBER, 4) + ln(24, 38, 40, 38, AMBER, 4),
        "setbackground": rc(8, 12, 48, 40, 4, c, "#cfe3fa", 4) + pg([(12, 48), (26, 30), (36, 42), (44, 34), (52, 48)], c),
        "backward": stacking(False, True, c),
        "forward": stacking(True, True, c),
        "front": stacking(True, False, c),
        "back": stacking(False, False, c),
        "flipvert": flip_arrows(True, c),
        "fliphorz": flip_arrows(False, c),
        "mirrorleft": mirror_towards("left", c),
        "mirrorright": mirror_towards("right", c),
        "mirrortop": mirror_towards("top", c),
        "mirrorbottom": mirror_towards("bottom", c),
        "alignmentleft": align_to("left", c),
        "alignmentright": align_to("right", c),
        "alignmenttop": align_to("top", c),
        "alignmentbottom": align_to("bottom", c),
        "deletefill": rc(14, 14, 36, 36, 4, c, "#cfe3fa", 4) + ln(10, 54, 54, 10, RED, 5),
    }
    docs = {name: svg_doc(body, 24, 24, 64, 64) for name, body in icons.items()}
    docs["resizeHorzAndVert"] = handle_doc(ci(32, 32, 8, fill=FRAME))
    docs["resizeTopLeft"] = handle_doc(diagonal_handle(False))
    docs["resizeBottomRight"] = handle_doc(diagonal_handle(False))
    docs["resizeTopRight"] = handle_doc(diagonal_handle(True))
    docs["resizeBottomLeft"] = handle_doc(diagonal_handle(True))
    docs["unlock"] = svg_doc(rc(2, 2, 60, 60, 12, fill=AMBER) + padlock(True, "#ffffff").replace('fill="#ffffff"/>', 'fill="%s"/>' % AMBER, 1), 36, 36, 64, 64)
    return docs


def write_item_frame():
    for name, text in item_frame_docs().items():
        write_svg("itemframe/" + name, text)
    # The eyedropper of the colour panels, drawn like the straw cursor.
    write_svg("straw", svg_doc(pg([(14, 50), (16, 42), (38, 20), (44, 26), (22, 48)], "#cfe3fa", FRAME, 4)
                               + rc(36, 8, 14, 22, 5, FRAME, FRAME, 2).replace("<rect", '<rect transform="rotate(45 43 19)"'),
                               50, 50, 64, 64))


# The link and sound dialogs: the four link kinds, the way back, a file and a microphone.
def element_dialog_docs():
    c = FRAME
    page = pg([(16, 8), (40, 8), (50, 18), (50, 56), (16, 56)], "#ffffff", c, 4) + pl([(40, 8), (40, 18), (50, 18)], c, 3)
    chain = (rc(6, 30, 22, 14, 7, AMBER, "none", 5).replace("<rect", '<rect transform="rotate(-45 17 37)"')
             + ln(24, 40, 32, 32, AMBER, 5))
    icons = {
        "linktofile": page + ln(22, 30, 44, 30, c, 3) + ln(22, 38, 44, 38, c, 3) + chain,
        "linktoweb": ci(32, 32, 22, c, "none", 4) + ell(32, 32, 10, 22, c, "none", 3) + ln(10, 32, 54, 32, c, 3)
                     + ln(14, 20, 50, 20, c, 2.5) + ln(14, 44, 50, 44, c, 2.5),
        "linktopage": page + tx(33, 46, "1", 22, c),
        "linktonone": (rc(8, 30, 22, 14, 7, c, "none", 5).replace("<rect", '<rect transform="rotate(-45 19 37)"')
                       + rc(34, 20, 22, 14, 7, c, "none", 5).replace("<rect", '<rect transform="rotate(-45 45 27)"')
                       + ln(10, 54, 54, 10, RED, 5)),
        "goback": pl([(30, 14), (12, 32), (30, 50)], c, 6) + ln(12, 32, 52, 32, c, 6),
        "browserfile": pg([(6, 16), (24, 16), (30, 22), (58, 22), (58, 52), (6, 52)], "#ffd27a", c, 4),
        "soundrecord": rc(24, 6, 16, 30, 8, c, "#cfe3fa", 4) + pa("M14 30 Q14 46 32 46 Q50 46 50 30", c, "none", 4)
                       + ln(32, 46, 32, 56, c, 4) + ln(22, 56, 42, 56, c, 4) + ci(32, 20, 4, fill=RED),
    }
    return {name: svg_doc(body, 64, 64) for name, body in icons.items()}


def write_element_dialogs():
    for name, text in element_dialog_docs().items():
        write_svg("itemframe/" + name, text)
    # The save-to-library dialog: a folder in the tree, the clear cross in the name field.
    folder = [(2, 7), (12, 7), (15, 10), (30, 10), (30, 27), (2, 27)]
    write_png(os.path.join(SVG_DIR, "resource", "File.png"),
              raster(32, 32, [([folder], hex_rgba("#c98a1c")), ([[(4, 12), (28, 12), (28, 25), (4, 25)]], hex_rgba("#ffd27a"))]))
    write_png(os.path.join(SVG_DIR, "resource", "delete.png"),
              raster(24, 24, [([circle_poly(12, 12, 10)], hex_rgba("#9a9a9a")),
                              ([thick_line(8, 8, 16, 16, 2.5)], hex_rgba("#ffffff")),
                              ([thick_line(16, 8, 8, 16, 2.5)], hex_rgba("#ffffff"))]))
    # The video bar: white marks for its dark translucent face.
    white = hex_rgba("#ffffff")
    bar = os.path.join(SVG_DIR, "videobar")
    write_png(os.path.join(bar, "v_play.png"), raster(32, 32, [([[(10, 6), (26, 16), (10, 26)]], white)]))
    write_png(os.path.join(bar, "v_pause.png"),
              raster(32, 32, [([[(8, 6), (13, 6), (13, 26), (8, 26)], [(19, 6), (24, 6), (24, 26), (19, 26)]], white)]))
    write_png(os.path.join(bar, "v_stop.png"), raster(32, 32, [([[(8, 8), (24, 8), (24, 24), (8, 24)]], white)]))
    write_png(os.path.join(bar, "v_capture.png"),
              raster(32, 32, [([[(3, 9), (10, 9), (13, 5), (19, 5), (22, 9), (29, 9), (29, 27), (3, 27)]], white),
                              ([circle_poly(16, 17, 6)], hex_rgba("#333333")),
                              ([circle_poly(16, 17, 3.5)], white)]))
    slider = """QSlider::groove:horizontal {
    border: 1px solid #4A708B;
    background: #C0C0C0;
    height: 5px;
    border-radius: 1px;
    padding-left: -1px;
    padding-right: -1px;
}
QSlider::sub-page:horizontal {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #5DCCFF, stop:1 #1874CD);
    border: 1px solid #4A708B;
    height: 10px;
    border-radius: 2px;
}
QSlider::add-page:horizontal {
    background: #575757;
    border: 0px solid #777;
    height: 10px;
    border-radius: 2px;
}
QSlider::handle:horizontal {
    background: qradialgradient(spread:pad, cx:0.5, cy:0.5, radius:0.5, fx:0.5, fy:0.5,
                                stop:0.6 #45ADED, stop:0.778409 rgba(255, 255, 255, 0));
    width: 24px;
    height: 24px;
    margin-top: -10px;
    margin-bottom: -10px;
    border-radius: 5px;
}
QSlider::handle:horizontal:hover {
    background: qradialgradient(spread:pad, cx:0.5, cy:0.5, radius:0.5, fx:0.5, fy:0.5,
                                stop:0.6 #2A8BDA, stop:0.778409 rgba(255, 255, 255, 0));
    width: 24px;
    height: 24px;
    margin-top: -10px;
    margin-bottom: -10px;
    border-radius: 5px;
}
QSlider::sub-page:horizontal:disabled {
    background: #00009C;
    border-color: #999;
}
QSlider::add-page:horizontal:disabled {
    background: #eee;
    border-color: #999;
}
QSlider::handle:horizontal:disabled {
    background: #eee;
    border: 1px solid #aaa;
    border-radius: 4px;
}
"""
    buttons = """QPushButton {
    border: none;
    padding: 3px;
    font-family: Verdana;
    font-size: 15px;
    text-align: center;
}
QPushButton:hover {
    border: 1px solid #334455;
    border-radius: 16px;
}
"""
    write_bytes(os.path.join(QSS_DIR, "video_qslider.css"), slider.encode("latin-1"))
    write_bytes(os.path.join(QSS_DIR, "video_pushbutton.css"), buttons.encode("latin-1"))


# The text editor toolbar: typing and handwriting, colours, styles, alignments and keys.
def te_lines(xs, s):
    return "".join(ln(x0, y, x1, y, s.line, 4.5) for (x0, x1, y) in xs)


TEXT_EDITOR = {
    "cur": lambda s: ln(32, 12, 32, 52, s.line, 4.5) + ln(24, 12, 40, 12, s.line, 4) + ln(24, 52, 40, 52, s.line, 4),
    "handwrite": lambda s: (pa("M10 44 C16 30 22 30 24 40 C26 50 32 48 36 36", s.line, sw=4)
                            + pg([(40, 30), (54, 16), (58, 20), (44, 34)], s.accent, s.line, 2.5)),
    "color": lambda s: tx(32, 42, "A", 34, s.line) + rc(12, 48, 40, 8, 2, fill=RED),
    "fill": g_fill,
    "bold": lambda s: tx(32, 46, "B", 38, s.line, "bold"),
    "italic": lambda s: tx(32, 46, "I", 38, s.line, "normal").replace("<text", '<text font-style="italic"', 1),
    "underline": lambda s: tx(32, 42, "U", 34, s.line, "normal") + ln(16, 52, 48, 52, s.accent, 4),
    "alignleft": lambda s: te_lines([(12, 52, 16), (12, 40, 28), (12, 52, 40), (12, 36, 52)], s),
    "horizontalcenter": lambda s: te_lines([(12, 52, 16), (20, 44, 28), (12, 52, 40), (22, 42, 52)], s),
    "alignright": lambda s: te_lines([(12, 52, 16), (24, 52, 28), (12, 52, 40), (28, 52, 52)], s),
    "space": lambda s: pl([(12, 30), (12, 42), (52, 42), (52, 30)], s.line, 4.5),
    "enter": lambda s: pl([(50, 14), (50, 38), (16, 38)], s.line, 4.5) + pl([(26, 28), (16, 38), (26, 48)], s.line, 4.5),
    "backspace": lambda s: (pg([(22, 16), (54, 16), (54, 48), (22, 48), (8, 32)], "none", s.line, 4)
                            + ln(30, 24, 44, 40, s.accent, 4) + ln(44, 24, 30, 40, s.accent, 4)),
    "keyboard": g_keyboard,
}


def write_text_editor():
    for name, glyph in TEXT_EDITOR.items():
        write_svg(name, svg_doc(glyph(NORMAL)), TEXT_EDITOR_DIR)
    # The cursor over a text in handwriting mode: a pen tip writing.
    cursor = (pg([(6, 26), (20, 12), (26, 18), (12, 32)], AMBER, BLUE, 2.5) + ln(6, 26, 4, 30, BLUE, 2.5)
              + ln(2, 30, 14, 30, BLUE, 1.5))
    write_svg("handwrite", svg_doc(cursor, 32, 32), CURSOR_DIR)


# The board geometry items' handles: close, move, rotate and the set square's flips (28 x 28), the resize grip along the ruler's end
# (17 x 96), and the rotate (19 x 22, hot spot 16, 16) and resize (30 x 30) cursors. The handles are
# sized as the ruler lays them out; the ruler scales them to the screen itself.
def write_ruler_items():
    folder = "toolpalette/image/"
    write_svg(folder + "closeTool", svg_doc(ci(14, 14, 12, "#ffffff", RED, 2) + ln(9, 9, 19, 19, "#ffffff", 3)
                                            + ln(19, 9, 9, 19, "#ffffff", 3), 28, 28))
    arrows = "".join(arrow_head(x, y, a, 6, "#ffffff") for x, y, a in ((14, 5, -90), (14, 23, 90), (5, 14, 180), (23, 14, 0)))
    write_svg(folder + "moveTool", svg_doc(ci(14, 14, 12, "#ffffff", BLUE, 2) + ln(14, 7, 14, 21, "#ffffff", 2.5)
                                           + ln(7, 14, 21, 14, "#ffffff", 2.5) + arrows, 28, 28))
    write_svg(folder + "rotateTool", svg_doc(ci(14, 14, 12, "#ffffff", BLUE, 2)
                                             + pa("M20 9 A8 8 0 1 0 22 15", "#ffffff", sw=2.5)
                                             + arrow_head(20, 9, -60, 6, "#ffffff"), 28, 28))
    # The set square's flip handles: a mirror line with a triangle on each side.
    write_svg(folder + "hflipTool", svg_doc(ci(14, 14, 12, "#ffffff", BLUE, 2) + ln(14, 6, 14, 22, "#ffffff", 1.5)
                                            + pg([(12, 9), (12, 19), (6, 19)], "#ffffff", "#ffffff", 1)
                                            + pg([(16, 9), (16, 19), (22, 19)], "none", "#ffffff", 1.5), 28, 28))
    write_svg(folder + "vflipTool", svg_doc(ci(14, 14, 12, "#ffffff", BLUE, 2) + ln(6, 14, 22, 14, "#ffffff", 1.5)
                                            + pg([(9, 12), (19, 12), (9, 6)], "#ffffff", "#ffffff", 1)
                                            + pg([(9, 16), (19, 16), (9, 22)], "none", "#ffffff", 1.5), 28, 28))
    # The protractor's handles: reset to level, resize, put the angle on the page (28 x 28), the
    # marker on its rim (40.814 x 19.918) and the measuring cursor (15 x 29).
    write_svg(folder + "resetTool", svg_doc(ci(14, 14, 12, "#ffffff", BLUE, 2) + ln(7, 18, 21, 18, "#ffffff", 2.5)
                                            + pa("M9 18 A5 5 0 0 1 19 18", "#ffffff", sw=1.5), 28, 28))
    write_svg(folder + "resizeTool", svg_doc(ci(14, 14, 12, "#ffffff", BLUE, 2) + ln(8, 20, 20, 8, "#ffffff", 2.5)
                                             + arrow_head(20, 8, -45, 6, "#ffffff") + arrow_head(8, 20, 135, 6, "#ffffff"),
                                             28, 28))
    write_svg(folder + "sector", svg_doc(ci(14, 14, 12, "#ffffff", GREEN, 2) + ln(7, 20, 21, 20, "#ffffff", 2)
                                         + ln(7, 20, 18, 9, "#ffffff", 2) + pa("M13 20 A6 6 0 0 0 11.2 15.8", "#ffffff", sw=1.5),
                                         28, 28))
    write_svg(folder + "angleMarker", svg_doc(pg([(0.5, 9.959), (14, 0.5), (40.3, 0.5), (40.3, 19.4), (14, 19.4)],
                                                 AMBER, "#5b524e", 1), 40.814, 19.918))
    write_png(os.path.join(SVG_DIR, folder + "drawCompass.png"),
              raster(15, 29, [([thick_line(7.5, 2, 7.5, 20, 3), [(4, 20), (11, 20), (7.5, 28)]], hex_rgba("#303030"))]))
    grip = "".join(ln(5 + 3.5 * i, 36, 5 + 3.5 * i, 60, "#5b524e", 1.5) for i in range(3))
    write_svg(folder + "resizeRuler", svg_doc(rc(1, 1, 15, 94, 4, "#5b524e", "#d9d9d9", 1.5) + grip, 17, 96))
    dark = hex_rgba("#303030")
    # The ruler's and the compasses' rotate cursor.
    for cursor_folder in (folder, "toolpalette/compasses/"):
        write_png(os.path.join(SVG_DIR, cursor_folder + "rotateCursor.png"),
                  raster(19, 22, [([circle_poly(10, 12, 8), circle_poly(10, 12, 5.5)], dark),
                                  ([[(10, 0), (17, 4), (10, 8)]], dark)]))
    # The compasses: the needle leg (35 x 385, its right edge the leg's axis), the pencil leg
    # (105 x 385, its left edge the axis), the head (76 x 130) and the close button (47 x 47).
    compasses = "toolpalette/compasses/"
    write_svg(compasses + "Compass_left_new", svg_doc(pg([(35, 0), (35, 385), (22, 330), (14, 20)], "#b8c4d0", "#5b524e", 1.5)
                                                      + ln(35, 330, 35, 385, "#303030", 2), 35, 385))
    write_svg(compasses + "Compass_right_new", svg_doc(pg([(0, 0), (21, 20), (13, 330), (0, 385)], "#b8c4d0", "#5b524e", 1.5)
                                                       + pg([(0, 300), (40, 282), (60, 290), (12, 318)], AMBER, "#5b524e", 1.5),
                                                       105, 385))
    write_svg(compasses + "Compass_head_new", svg_doc(pg([(25, 0), (51, 0), (51, 45), (76, 45), (76, 105), (0, 105), (0, 45), (25, 45)],
                                                         "#d9d9d9", "#5b524e", 2) + ci(38, 75, 12, "#5b524e", BLUE, 2), 76, 130))
    write_svg(compasses + "Compass_close_new", svg_doc(ci(23.5, 23.5, 21, "#ffffff", RED, 2) + ln(15, 15, 32, 32, "#ffffff", 4)
                                                       + ln(32, 15, 15, 32, "#ffffff", 4), 47, 47))
    write_png(os.path.join(SVG_DIR, folder + "resizeCursor.png"),
              raster(30, 30, [([thick_line(6, 15, 24, 15, 3), [(1, 15), (8, 9), (8, 21)], [(29, 15), (22, 9), (22, 21)]],
                               dark)]))


# The resource panel: its five tab buttons (white drawings on the dark panel, pressed on a blue
# tile), the history and search buttons beside the keyword box, the built-in thumbnails of the
# library's films, sounds and Flash movies, and the category tree's folders by kind.
RESOURCE_HEAD = {
    "mycomputer": lambda s: (rc(8, 10, 48, 32, 4, s.line, s.paper) + ln(32, 42, 32, 52, s.line)
                             + ln(20, 52, 44, 52, s.line) + rc(14, 16, 14, 10, 2, fill=s.accent)),
    "mylocal": lambda s: (rc(8, 12, 48, 40, 5, s.line, s.paper) + ln(8, 24, 56, 24, s.line, 3)
                          + rc(14, 30, 10, 14, 2, fill=s.accent) + rc(28, 30, 10, 14, 2, fill=s.soft)
                          + rc(42, 30, 8, 14, 2, fill=s.soft)),
    "mysource": lambda s: (pg([(6, 16), (24, 16), (30, 22), (58, 22), (58, 52), (6, 52)], s.paper, s.line, 4)
                           + ci(32, 34, 6, fill=s.accent) + pa("M22 50 Q32 38 42 50", s.line, sw=3)),
    "myserach": lambda s: g_magnifier(s),
    "subject": lambda s: (ci(32, 32, 24, s.line, s.paper, 4) + ell(32, 32, 11, 24, s.line, "none", 3)
                          + ln(8, 32, 56, 32, s.line, 3) + ci(48, 16, 5, fill=s.accent)),
}
PANEL_GLYPH = Style("#ffffff", "#ffd166", "#9c948f", "#5b524e")


def write_resource_panel():
    for name, glyph in RESOURCE_HEAD.items():
        write_svg("resource/headbutton/" + name, svg_doc(glyph(PANEL_GLYPH)))
        write_svg("resource/headbutton/" + name + "_pressed", icon_doc(glyph, ON))
    for name, left, colour in (("preIcon", True, "#ffffff"), ("preIconEnable", True, "#7d7570"),
                               ("nextIcon", False, "#ffffff"), ("nextIconEnable", False, "#7d7570")):
        arrow = [(40, 12), (20, 32), (40, 52)] if left else [(24, 12), (44, 32), (24, 52)]
        write_svg("resource/" + name, svg_doc(pl(arrow, colour, 8)))
    write_svg("resource/searchIcon", svg_doc(ci(27, 27, 15, "#5b524e", "none", 5) + ln(38, 38, 54, 54, "#5b524e", 7)))
    white, blue, amber = hex_rgba("#ffffff"), hex_rgba(BLUE), hex_rgba(AMBER)
    card = [(4, 4), (92, 4), (92, 92), (4, 92)]
    film = [[(14 + 14 * i, 12), (22 + 14 * i, 12), (22 + 14 * i, 18), (14 + 14 * i, 18)] for i in range(5)]
    film += [[(14 + 14 * i, 78), (22 + 14 * i, 78), (22 + 14 * i, 84), (14 + 14 * i, 84)] for i in range(5)]
    thumbnails = {
        "Movie": [([card], blue), (film, white), ([[(38, 32), (64, 48), (38, 64)]], amber)],
        "Music": [([card], blue), ([circle_poly(34, 68, 10), circle_poly(66, 60, 10)], white),
                  ([thick_line(43, 68, 43, 22, 5), thick_line(75, 60, 75, 16, 5), thick_line(43, 24, 75, 18, 8)], white)],
        "Flash": [([card], hex_rgba(RED)), ([[(58, 12), (30, 52), (48, 52), (38, 86), (68, 42), (50, 42)]], white)],
    }
    for name, shapes in thumbnails.items():
        write_png(os.path.join(SVG_DIR, "resource", name + "Thumbnail.png"), raster(96, 96, shapes))
    folder = [(2, 7), (12, 7), (15, 10), (30, 10), (30, 27), (2, 27)]
    for kind, colour in (("Application", GREEN), ("Image", BLUE), ("Flash", RED), ("Movie", "#7a4fd8"),
                         ("Music", AMBER)):
        write_png(os.path.join(SVG_DIR, "resource", "Folder%sThumbnail.png" % kind),
                  raster(32, 32, [([folder], hex_rgba("#c98a1c")), ([[(4, 12), (28, 12), (28, 25), (4, 25)]], hex_rgba("#ffd27a")),
                                  ([circle_poly(16, 18, 5)], hex_rgba(colour))]))


# The Computer tab's tree: the desktop (a monitor), a USB stick and any other drive (a disk, drawn
# 30 x 24), and the camera device dialog's combo boxes.
def write_computer_tab():
    dark = "#5b524e"
    write_svg("resource/computer", svg_doc(rc(6, 10, 52, 34, 4, dark, "#cfe3fa", 4) + ln(32, 44, 32, 54, dark, 4)
                                           + ln(20, 54, 44, 54, dark, 4) + rc(12, 16, 16, 10, 2, fill=BLUE)))
    write_svg("resource/up", svg_doc(rc(20, 4, 24, 16, 2, dark, "#d9d9d9", 3) + rc(26, 9, 4, 5, fill=dark)
                                     + rc(34, 9, 4, 5, fill=dark) + rc(14, 20, 36, 40, 6, dark, BLUE, 3)
                                     + ci(32, 40, 6, fill="#ffffff")))
    write_svg("resource/device", svg_doc(rc(4, 6, 56, 36, 5, dark, "#d9d9d9", 3) + ln(4, 30, 60, 30, dark, 3)
                                         + ci(48, 36, 3, fill=GREEN) + ci(12, 18, 3, fill=dark), 64, 48))
    combo = """QComboBox {
    border: 1px solid gray;
    border-radius: 5px;
    padding: 1px 2px 1px 2px;
    min-width: 180px;
    min-height: 40px;
    font: bold 12pt "Microsoft Yahei";
    color: #162936;
}
QComboBox::drop-down {
    subcontrol-origin: padding;
    subcontrol-position: top right;
    width: 20px;
    border-left: 1px solid darkgray;
}
QComboBox::down-arrow {
    image: url(:/svg/images/svg/toolbar/comboxicon.png);
    width: 64px;
    height: 64px;
}
QComboBox QAbstractItemView {
    color: #162936;
}
"""
    write_bytes(os.path.join(QSS_DIR, "QCombox.qss"), combo.encode("latin-1"))


# The Personal and Search tabs: the buttons under the folder tree and the file list (dark drawings
# on the white bars; select-all pressed on a blue tile), the folder menu's pictures, the mark of a
# selected file and the source box's drop button.
def write_personal_resources():
    dark = "#5b524e"
    folder = pg([(8, 16), (24, 16), (30, 22), (56, 22), (56, 52), (8, 52)], "#ffd27a", dark, 4)
    plus = ln(44, 36, 44, 52, BLUE, 5) + ln(36, 44, 52, 44, BLUE, 5)
    check_box = lambda c, fill: rc(10, 10, 44, 44, 6, c, fill, 4)
    check = lambda c: pl([(20, 32), (29, 41), (45, 23)], c, 6)
    pages = {
        "addfileIcon": folder + ci(44, 44, 12, "none", "#ffffff") + plus,
        "allselectIcon": check_box(dark, "#ffffff") + check(dark),
        "delfileIcon": trash(RED),
        "NewResources": (doc(NORMAL) + ci(44, 46, 12, "none", "#ffffff") + ln(44, 38, 44, 54, AMBER, 5)
                         + ln(36, 46, 52, 46, AMBER, 5)),
        "delete": trash(RED),
        "Rename": (rc(8, 22, 40, 20, 3, dark, "#ffffff", 3) + ln(16, 32, 30, 32, BLUE, 4) + ln(52, 16, 52, 48, dark, 3)
                   + ln(46, 16, 58, 16, dark, 3) + ln(46, 48, 58, 48, dark, 3)),
        "selectflagIcon": ci(32, 32, 26, "#ffffff", "#2458d9", 4) + check("#ffffff"),
    }
    for name, body in pages.items():
        write_svg("resource/" + name, svg_doc(body))
    write_svg("resource/allselectIcon_pressed", svg_doc(tile(ON) + check_box("#ffffff", "none") + check("#ffffff")))
    # The drop button's face, stretched over the button (border-image): a pale key with a dark arrow.
    write_png(os.path.join(SVG_DIR, "resource", "combox.png"),
              raster(24, 24, [([[(0, 0), (24, 0), (24, 24), (0, 24)]], hex_rgba("#e6e3e0")),
                              ([[(6, 9), (18, 9), (12, 16)]], hex_rgba(dark))]))


# The Subject tab: the combo boxes' arrow and the pictures of files without a thumbnail (a picture
# still on its way, spreadsheets, presentations, documents, Flash, web pages, sounds, films).
def write_subject_resources():
    white = hex_rgba("#ffffff")
    card = [(4, 4), (92, 4), (92, 92), (4, 92)]
    lines = lambda top, n, left=20, right=76: [thick_line(left, top + 12 * i, right, top + 12 * i, 5) for i in range(n)]
    grid = [thick_line(20, y, 76, y, 4) for y in (24, 40, 56, 72)] + [thick_line(x, 24, x, 72, 4) for x in (20, 48, 76)]
    holes = [[(14 + 14 * i, y), (22 + 14 * i, y), (22 + 14 * i, y + 6), (14 + 14 * i, y + 6)]
             for i in range(5) for y in (12, 78)]
    globe = [thick_line(18, 48, 78, 48, 4), thick_line(48, 18, 48, 78, 4)]
    ring = circle_poly(48, 48, 30) + circle_poly(48, 48, 26)[::-1]
    pictures = {
        "picture": [([card], hex_rgba("#8a8480")), ([[(12, 80), (38, 44), (56, 68), (66, 56), (84, 80)]], white),
                    ([circle_poly(66, 28, 9)], hex_rgba(AMBER))],
        "xl": [([card], hex_rgba(GREEN)), (grid, white)],
        "ppt": [([card], hex_rgba("#d8572a")), ([[(16, 18), (80, 18), (80, 62), (16, 62)]], white),
                ([thick_line(26, 76, 70, 76, 6)], white), ([[(24, 52), (36, 36), (48, 52)]], hex_rgba("#d8572a"))],
        "word": [([card], hex_rgba(BLUE)), (lines(22, 5), white)],
        "swf": [([card], hex_rgba(RED)), ([[(58, 12), (30, 52), (48, 52), (38, 86), (68, 42), (50, 42)]], white)],
        "htm": [([card], hex_rgba("#1f9aa6")), ([ring], white), (globe, white),
                ([[(36, 20), (60, 20), (60, 24), (36, 24)], [(36, 72), (60, 72), (60, 76), (36, 76)]], white)],
        "music": [([card], hex_rgba(AMBER)), ([circle_poly(34, 68, 10), circle_poly(66, 60, 10)], white),
                  ([thick_line(43, 68, 43, 22, 5), thick_line(75, 60, 75, 16, 5), thick_line(43, 24, 75, 18, 8)], white)],
        "video": [([card], hex_rgba("#7a4fd8")), (holes, white), ([[(38, 32), (64, 48), (38, 64)]], white)],
    }
    for name, shapes in pictures.items():
        write_png(os.path.join(SVG_DIR, "subjectresources", name + ".png"), raster(96, 96, shapes))
    write_png(os.path.join(SVG_DIR, "resource", "downIcon.png"), raster(16, 16, [([[(3, 5), (13, 5), (8, 11)]], white)]))


# The classroom-response panels: the roster editor's and the letter-grade table's 32 x 32 picture
# buttons, the question timer's 16 x 16 pause and start icons, the page-question tab pictures.
def person_polys(cx, top, scale=1.0):
    head = circle_poly(cx, top + 6 * scale, 5 * scale)
    body = [(cx - 10 * scale, top + 24 * scale), (cx - 8 * scale, top + 15 * scale), (cx - 3 * scale, top + 12.5 * scale),
            (cx + 3 * scale, top + 12.5 * scale), (cx + 8 * scale, top + 15 * scale), (cx + 10 * scale, top + 24 * scale)]
    return [head, body]


def plus_polys(cx, cy, r, bar, with_vertical=True):
    polys = [rect_poly(cx - r, cy - bar / 2, cx + r, cy + bar / 2)]
    if with_vertical:
        polys.append(rect_poly(cx - bar / 2, cy - r, cx + bar / 2, cy + r))
    return polys


def student_png(adding):
    badge = GREEN if adding else RED
    return raster(32, 32, [(person_polys(13, 3), hex_rgba(BLUE)),
                           ([circle_poly(24, 23, 7.5)], hex_rgba(badge)),
                           (plus_polys(24, 23, 4.5, 2.2, adding), hex_rgba("#ffffff"))])


def tray_arrow_png(outward):
    tray = [[(4, 18), (8, 18), (8, 25), (24, 25), (24, 18), (28, 18), (28, 29), (4, 29)]]
    if outward:
        arrow = [thick_line(16, 20, 16, 9, 4), [(16, 2), (23, 10), (9, 10)]]
    else:
        arrow = [thick_line(16, 3, 16, 14, 4), [(16, 21), (23, 13), (9, 13)]]
    return raster(32, 32, [(tray, hex_rgba(BLUE)), (arrow, hex_rgba(AMBER if outward else GREEN))])


def keyboard_png():
    keys = []
    for row, (y, n) in enumerate([(11, 6), (16, 6)]):
        for k in range(n):
            x = 6 + k * 3.6 + (row * 1.2)
            keys.append(rect_poly(x, y, x + 2.4, y + 2.6))
    keys.append(rect_poly(10, 21, 22, 23.5))
    outer = [(2, 8), (30, 8), (30, 27), (2, 27)]
    inner = [(4, 10), (28, 10), (28, 25), (4, 25)]
    return raster(32, 32, [([outer, inner], hex_rgba(BLUE)), (keys, hex_rgba("#5a6570"))])


def go_png():
    return raster(32, 32, [([circle_poly(16, 16, 14)], hex_rgba(GREEN)),
                           ([thick_line(9, 16, 21, 16, 4), [(25, 16), (17, 8), (17, 24)]], hex_rgba("#ffffff"))])


def badge32_png(adding):
    return raster(32, 32, [([circle_poly(16, 16, 13)], hex_rgba(GREEN if adding else RED)),
                           (plus_polys(16, 16, 8, 3.6, adding), hex_rgba("#ffffff"))])


def pause_png():
    return raster(16, 16, [([rect_poly(3, 2, 6.5, 14), rect_poly(9.5, 2, 13, 14)], hex_rgba("#303030"))])


def start_png():
    return raster(16, 16, [([[(4, 2), (14, 8), (4, 14)]], hex_rgba("#303030"))])


def question_tab_png(colour):
    bubble = [circle_poly(24, 21, 17), [(12, 33), (9, 45), (22, 37)]]
    bars = [rect_poly(15, 13, 33, 16), rect_poly(15, 19.5, 33, 22.5), rect_poly(15, 26, 27, 29)]
    dots = [circle_poly(12, 14.5, 1.8), circle_poly(12, 21, 1.8), circle_poly(12, 27.5, 1.8)]
    return raster(48, 48, [(bubble, hex_rgba(colour)), (bars + dots, hex_rgba("#ffffff"))])


def write_voting():
    pictures = {
        "keyboard.png": keyboard_png(),
        "AddStudent.png": student_png(True),
        "RemoveStudent.png": student_png(False),
        "Import.png": tray_arrow_png(False),
        "Export.png": tray_arrow_png(True),
        "Go.png": go_png(),
        "Add.png": badge32_png(True),
        "Remove.png": badge32_png(False),
        "TimePause.png": pause_png(),
        "Start.png": start_png(),
    }
    for name, img in pictures.items():
        write_png(os.path.join(VOTING_DIR, name), img)
    write_png(os.path.join(QUESTION_DIR, "pagesQuestionopen.png"), question_tab_png(BLUE))
    write_png(os.path.join(QUESTION_DIR, "pagesQuestionclose.png"), question_tab_png("#9aa3ab"))


def write_qrc():
    lines = ["<!DOCTYPE RCC>", "<!-- Written by make_pictures.py: every file of the resource folders. -->",
             '<RCC version="1.0">']
    folders = [(folder, prefix, False) for folder, prefix in QRC_FOLDERS]
    folders += [(folder, prefix, True) for folder, prefix in QRC_ALIASED_FOLDERS]
    for folder, prefix, aliased in folders:
        root = os.path.join(HERE, folder)
        files = []
        for base, _, names in os.walk(root):
            for name in names:
                files.append(os.path.relpath(os.path.join(base, name), HERE).replace(os.sep, "/"))
        if not files:
            continue
        lines.append('<qresource prefix="%s">' % prefix)
        for name in sorted(files):
            if aliased:
                lines.append('    <file alias="%s">%s</file>' % (os.path.relpath(name, folder), name))
            else:
                lines.append("    <file>%s</file>" % name)
        lines.append("</qresource>")
    for prefix, name, path in BORROWED_FILES:
        lines.append('<qresource prefix="%s">' % prefix)
        lines.append('    <file alias="%s">%s</file>' % (name, path))
        lines.append("</qresource>")
    lines.append("</RCC>")
    write_bytes(os.path.join(HERE, "board.qrc"), ("\n".join(lines) + "\n").encode("utf-8"))


# Desktop annotation mode: the round toolbar's glyphs, its popups' buttons and the pencil that takes
# the pen colour. The pencil's last top-level <g> holds <g><polygon body/><polygon wood/></g> and
# <g><g><polygon shadow/></g><g><polygon tip/></g></g>: the body and the tip are recoloured.
def desktop_pencil_doc():
    body = group([pg([(26, 8), (38, 8), (38, 40), (26, 40)], "#000000"),   # takes the pen colour
                  pg([(26, 40), (38, 40), (32, 54)], "#f3d9a4")])           # wood
    tip = group([group([pg([(38, 8), (41, 10), (41, 42), (38, 40)], "#9aa3ab")]),   # shadow
                 group([pg([(29.4, 48), (34.6, 48), (32, 54)], "#000000")])])       # takes the pen colour
    return svg_doc(group([body, tip], "rotate(40 32 32)"))


def write_desktop_two():
    c = BLUE
    glyphs = {
        "Logo": ci(32, 32, 22, c, "#cfe3fa", 4) + pa("M22 40 C26 28 32 24 42 22", c, sw=5) + ci(42, 22, 4, fill=AMBER),
        "Mouse": g_cursor(NORMAL),
        "Eraser": g_eraser(NORMAL),
        "Clear": trash(c),
        "Capture": g_capture(NORMAL),
        "Back": pl([(40, 14), (22, 32), (40, 50)], c, 6) + ln(24, 32, 54, 32, c, 6),
        "capturearea": rc(12, 14, 40, 36, 2, c, "none", 4, "6 4") + ci(52, 50, 5, fill=AMBER),
        "capturedesktop": rc(8, 12, 48, 32, 3, c, "#cfe3fa", 4) + ln(24, 52, 40, 52, c, 4) + ln(32, 44, 32, 52, c, 4),
        "irregcapture": pa("M14 30 C10 14 36 8 48 18 C60 30 44 52 30 50 C18 48 20 40 28 38", c, sw=4, dash="6 4"),
        "Close": ln(18, 18, 46, 46, "#ffffff", 6) + ln(46, 18, 18, 46, "#ffffff", 6),
        "selectIcon": pl([(14, 34), (26, 46), (50, 20)], "#ffffff", 7),
    }
    for name, body in glyphs.items():
        write_svg("desktop_two/" + name, svg_doc(body))
    write_svg("desktop_two/Pen", desktop_pencil_doc())


# The first desktop mode's tool column: the two arcs (160 x 80), the centre panel's background, the
# logo, the move handle, the expand button, and the picture of the Office insertion window: a
# document with a pen, no product's mark.
def write_desktop_one():
    c = BLUE
    panel = "#f4f7fb"
    edge = "#c9d6e6"
    write_svg("desktop/top", svg_doc(pa("M4 80 L4 70 A76 66 0 0 1 156 70 L156 80 Z", edge, panel, 2), 160, 80))
    write_svg("desktop/bottom", svg_doc(pa("M4 0 L4 10 A76 66 0 0 0 156 10 L156 0 Z", edge, panel, 2), 160, 80))
    write_svg("desktop/center", svg_doc(rc(4, 0, 152, 64, 0, "none", panel) + ln(4, 0, 4, 64, edge, 2)
                                        + ln(156, 0, 156, 64, edge, 2), 160, 64))
    write_svg("desktop/sprel", svg_doc(ci(32, 32, 26, c, "#cfe3fa", 4) + pa("M20 42 C26 26 34 22 46 20", c, sw=5)
                                       + ci(46, 20, 5, fill=AMBER)))
    write_svg("desktop/move", svg_doc(ln(32, 8, 32, 56, c, 4) + ln(8, 32, 56, 32, c, 4)
                                      + pl([(26, 14), (32, 8), (38, 14)], c, 4) + pl([(26, 50), (32, 56), (38, 50)], c, 4)
                                      + pl([(14, 26), (8, 32), (14, 38)], c, 4) + pl([(50, 26), (56, 32), (50, 38)], c, 4)))
    write_svg("desktop/expand", svg_doc(pl([(18, 24), (32, 38), (46, 24)], c, 6) + ln(18, 46, 46, 46, c, 4)))
    page = [(6, 4), (24, 4), (30, 10), (30, 32), (6, 32)]
    fold = [(24, 4), (30, 10), (24, 10)]
    pen = [(20, 30), (32, 14), (35, 17), (23, 33), (19, 34)]
    lines = [[(10, 14 + 5 * i), (22, 14 + 5 * i), (22, 16 + 5 * i), (10, 16 + 5 * i)] for i in range(3)]
    write_png(os.path.join(SVG_DIR, "toolbar", "office_insert.png"),
              raster(36, 36, [([page], hex_rgba("#ffffff")), ([fold], hex_rgba(edge)), (lines, hex_rgba(c)),
                              ([pen], hex_rgba(AMBER))]))


# ------------------------------------------------------------------------------------------------
# The document camera's popups and curtain handle.

def g_magnifier_minus(s):
    return (ci(26, 26, 16, s.line, s.paper) + ln(38, 38, 55, 55, s.line, 7) + ln(18, 26, 34, 26, s.accent, 4))


def g_reset_zoom(s):
    return (pa("M16 20 A19 19 0 1 1 13 38", s.line) + arrow_head(16, 20, 250, 13, s.line)
            + tx(33, 38, "1:1", 14, s.accent))


def curtain_handle_png():
    """The tab at the curtain's edge, 28 x 82: a rounded tab with three grip lines."""
    w, h = 28, 82
    body = [(0, 4), (18, 4)] + [(18 + 8 * math.cos(a), 12 + 8 * math.sin(a))
                               for a in [(-math.pi / 2) + k * math.pi / 12 for k in range(7)]][1:]
    body += [(26, 70)] + [(18 + 8 * math.cos(a), 70 + 8 * math.sin(a)) for a in [k * math.pi / 12 for k in range(7)]][1:]
    body += [(0, 78)]
    grips = [thick_line(9 + 5 * i, 30, 9 + 5 * i, 52, 2.2) for i in range(3)]
    return raster(w, h, [([body], hex_rgba(BLUE)), (grips, hex_rgba("#ffffff"))])


def write_camera():
    # The file names are the other way round: "zoomin" shows the minus sign, "zoomout" the plus.
    write_svg("camera/zoomin", icon_doc(g_magnifier_minus, NORMAL))
    write_svg("camera/zoomout", icon_doc(lambda st: g_magnifier(st, True), NORMAL))
    write_svg("camera/reset", icon_doc(g_reset_zoom, NORMAL))
    write_png(os.path.join(SVG_DIR, "camera", "tabs_r.png"), curtain_handle_png())


def write_timer():
    """The timer window's pictures: its 32 x 32 button faces and the stopwatch's digit arrows."""
    folder = os.path.join(SVG_DIR, "toolpalette")
    dark, white = hex_rgba("#303030"), hex_rgba("#ffffff")
    ring = [circle_poly(16, 16, 14), circle_poly(16, 16, 11.5)]
    faces = {
        "clock": [(ring + [thick_line(16, 16, 16, 8, 2.5), thick_line(16, 16, 22, 16, 2.5)], dark)],
        "timer": [(ring + [thick_line(16, 16, 16, 9, 2.5), [(13, 0), (19, 0), (19, 3), (13, 3)]], dark)],
        "pour": [([[(8, 4), (24, 4), (17, 16), (24, 28), (8, 28), (15, 16)]], dark)],
        "start": [([[(10, 6), (26, 16), (10, 26)]], hex_rgba(GREEN))],
        "pause": [([[(9, 6), (14, 6), (14, 26), (9, 26)], [(18, 6), (23, 6), (23, 26), (18, 26)]], hex_rgba(AMBER))],
        "clean": [([thick_line(8, 8, 24, 24, 3.5), thick_line(24, 8, 8, 24, 3.5)], hex_rgba(RED))],
        "setting": [(ring + [circle_poly(16, 16, 4)], dark)],
    }
    for name, shapes in faces.items():
        write_png(os.path.join(folder, "timer", name + ".png"), raster(32, 32, shapes))
    # The stopwatch overlay's digit arrows (scaled with the face).
    write_png(os.path.join(folder, "timer", "sedup.png"), raster(25, 25, [([[(4, 17), (12.5, 7), (21, 17)]], dark)]))
    write_png(os.path.join(folder, "timer", "seddown.png"), raster(25, 25, [([[(4, 8), (12.5, 18), (21, 8)]], dark)]))
    # The close corner, the background and the button faces are the board's shared ones,
    # drawn with the table windows' pictures.


def box_poly(x0, y0, x1, y1):
    return [(x0, y0), (x1, y0), (x1, y1), (x0, y1)]


def table_icon(lines, colour="#3a3a3a"):
    """A 25 x 25 format-bar picture: text lines (x0, x1, y) as bars."""
    return raster(25, 25, [([box_poly(x0, y, x1, y + 2.5) for x0, x1, y in lines], hex_rgba(colour))])


def write_table_tools():
    table = os.path.join(SVG_DIR, "toolpalette", "table")
    write_svg("toolpalette/table/closeWhite", svg_doc(g_close(DARK)))
    # The alignment pictures: four text lines set left, centred or right, at the top, middle or bottom.
    spans = {"left": [(3, 18), (3, 13)], "center": [(5, 20), (8, 17)], "right": [(7, 22), (12, 22)]}
    heights = {"top": 3, "center": 9, "bottom": 15}
    for v, y0 in heights.items():
        for h, (a, b) in spans.items():
            name = h if v == "center" else (v + "_" + h)
            name = {"left": "left_center", "right": "right_center", "center": "center"}.get(name, name)
            write_png(os.path.join(table, name + ".png"), table_icon([(a[0], a[1], y0), (b[0], b[1], y0 + 4)]))
    write_png(os.path.join(table, "menu.png"), table_icon([(4, 21, 6), (4, 21, 11), (4, 21, 16)]))
    font = raster(25, 25, [([[(4, 21), (11, 3), (14, 3), (21, 21), (18, 21), (12.5, 7), (7, 21)],
                             box_poly(8, 13, 17, 15.5)], hex_rgba("#3a3a3a"))])
    write_png(os.path.join(table, "font.png"), font)
    write_png(os.path.join(table, "font_color.png"),
              raster(25, 25, [([[(5, 17), (11, 3), (14, 3), (20, 17), (17, 17), (12.5, 7), (8, 17)]],
                               hex_rgba("#3a3a3a")), ([box_poly(3, 19, 22, 23)], hex_rgba(RED))]))
    write_png(os.path.join(table, "fill_back.png"),
              raster(25, 25, [([box_poly(4, 4, 21, 16), box_poly(6, 6, 19, 14)], hex_rgba("#3a3a3a")),
                              ([box_poly(3, 19, 22, 23)], hex_rgba(AMBER))]))
    # The first table window's close mark: a white cross on a dark disc.
    cross = [[(7, 9), (9, 7), (17, 15), (15, 17)], [(15, 7), (17, 9), (9, 17), (7, 15)]]
    write_png(os.path.join(SVG_DIR, "toolpalette", "image", "close.png"),
              raster(24, 24, [([circle_poly(12, 12, 11)], hex_rgba("#5b524e")), (cross, hex_rgba("#ffffff"))]))
    # The styled button's three states and the table window's nine-slice background.
    background = os.path.join(SVG_DIR, "toolpalette", "background")
    for name, colour in (("normal", "#f4f4f4"), ("hover", "#dfeaf7"), ("pressed", "#c3d7ef")):
        write_png(os.path.join(background, name + ".png"),
                  raster(40, 20, [([box_poly(0, 0, 40, 20)], hex_rgba("#9a9a9a")),
                                  ([box_poly(1, 1, 39, 19)], hex_rgba(colour))]))
    write_png(os.path.join(background, "bgImage2.png"),
              raster(48, 48, [([box_poly(0, 0, 48, 48)], hex_rgba("#5b524e")),
                              ([box_poly(0, 10, 48, 48)], hex_rgba("#d6d6d6"))]))


# The board's screen tools: the spotlight's shape buttons (28 x 28, the shape a click gives), the
# curtain's restore button (28 x 28) and its edge and corner arrows (40 x 40: the left edge's and
# the bottom-right corner's, turned for the other handles), the magnifier's four buttons (24 x 24)
# and the sign of its unlock hint (32 x 32). The curtain picture is the curtain program's own
# (BORROWED_FILES).
def write_screen_tools():
    mask = "toolpalette/mask/"
    write_svg(mask + "circle", svg_doc(ci(14, 14, 12, "#ffffff", "#303030", 2) + ci(14, 14, 6, fill="#ffffff"), 28, 28))
    write_svg(mask + "rectangle", svg_doc(ci(14, 14, 12, "#ffffff", "#303030", 2) + rc(8.5, 8.5, 11, 11, fill="#ffffff"),
                                          28, 28))
    arrow = [(6, 20), (18, 9), (18, 15), (34, 15), (34, 25), (18, 25), (18, 31)]  # pointing left

    def turned(points, degrees):
        a = math.radians(degrees)
        return [(20 + (x - 20) * math.cos(a) - (y - 20) * math.sin(a), 20 + (x - 20) * math.sin(a) + (y - 20) * math.cos(a))
                for x, y in points]
    write_svg(mask + "resizeLeft", svg_doc(pg(arrow, "#ffffff", "#1f2a36", 1.8), 40, 40))
    write_svg(mask + "resize", svg_doc(pg(turned(arrow, -135), "#ffffff", "#1f2a36", 1.8), 40, 40))
    write_svg("toolpalette/image/Max", svg_doc(rc(1.5, 1.5, 25, 25, 5, "#8a8f95", "#f4f5f6", 1.5)
                                               + rc(6, 10, 12, 12, 1, "#2b2f33", sw=2)
                                               + pl([(10, 10), (10, 6), (22, 6), (22, 18), (18, 18)], "#2b2f33", 2), 28, 28))
    magnify = "toolpalette/magnify/"
    write_svg(magnify + "magnifyClose", svg_doc(ln(6, 6, 18, 18, "#3a3a3a", 2.5) + ln(18, 6, 6, 18, "#3a3a3a", 2.5), 24, 24))
    write_svg(magnify + "magnifyRect", svg_doc(rc(5, 5, 14, 14, 1, "#3a3a3a", sw=2), 24, 24))
    write_svg(magnify + "magnifyEllipse", svg_doc(ci(12, 12, 7.5, "#3a3a3a", sw=2), 24, 24))

    def bulb(glass, rays):
        body = (pa("M12 3 A6.5 6.5 0 0 1 16 14.5 L16 17 L8 17 L8 14.5 A6.5 6.5 0 0 1 12 3 Z", "#3a3a3a", glass, 1.6)
                + ln(9, 19.5, 15, 19.5, "#3a3a3a", 1.6) + ln(10, 22, 14, 22, "#3a3a3a", 1.6))
        if rays:
            body += "".join(ln(x1, y1, x2, y2, AMBER, 1.4) for x1, y1, x2, y2 in
                            ((2, 9.5, 4, 9.5), (20, 9.5, 22, 9.5), (4, 3, 5.5, 4.5), (20, 3, 18.5, 4.5)))
        return svg_doc(body, 24, 24)
    write_svg(magnify + "magnifyBlack", bulb("#ffffff", False))
    write_svg(magnify + "magnifyLight", bulb("#ffe38a", True))
    teeth = "".join(ln(12 + 6 * math.cos(math.radians(a)), 12 + 6 * math.sin(math.radians(a)),
                       12 + 9 * math.cos(math.radians(a)), 12 + 9 * math.sin(math.radians(a)), "#3a3a3a", 2.5)
                    for a in range(0, 360, 45))
    write_svg(magnify + "magnifySetting", svg_doc(teeth + ci(12, 12, 5.5, "#3a3a3a", "#ffffff", 2), 24, 24))
    write_svg(magnify + "prohibit", svg_doc(ci(16, 16, 13, RED, "#ffffff", 3) + ln(7, 25, 25, 7, RED, 3), 32, 32))


def main():
    write_icons()
    write_pens()
    write_controls()
    write_startup()
    write_rasters()
    write_overlay()
    write_main_window()
    write_page_tree()
    write_page_property()
    write_backgrounds()
    write_roles()
    write_pageplay_buttons()
    write_tool_panel()
    write_item_frame()
    write_element_dialogs()
    write_text_editor()
    write_drawing_popups()
    write_desktop_two()
    write_desktop_one()
    write_ruler_items()
    write_resource_panel()
    write_computer_tab()
    write_subject_resources()
    write_voting()
    write_personal_resources()
    write_camera()
    write_timer()
    write_table_tools()
    write_screen_tools()
    write_qrc()


if __name__ == "__main__":
    main()
