#!/usr/bin/env python3
"""Draws the pick-a-student pictures: the tool program's SVG icons (":/images/<name>.svg") and the
same drawings as the demo's PNG icons (":/chosePeople/<name>.png", in pickdemo/resources), and
writes both .qrc files.
Each drawing is a list of filled polygons, so one description gives both forms. The drawing helpers
are the board program's (main/resources/make_pictures.py). Run it after changing a drawing and
commit what it wrote."""

import importlib.util
import os

HERE = os.path.dirname(os.path.abspath(__file__))
_spec = importlib.util.spec_from_file_location(
    "board_pictures", os.path.join(HERE, "..", "..", "..", "main", "resources", "make_pictures.py"))
P = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(P)

IMAGES = os.path.join(HERE, "images")
DEMO_HERE = os.path.join(HERE, "..", "..", "..", "pickdemo", "resources")
DEMO = os.path.join(DEMO_HERE, "chosePeople")

BLUE = "#3a7ab6"
RED = "#d9534f"
WHITE = "#ffffff"
NAVY = "#385074"


def start(w, h):
    # A white play triangle on a blue disc.
    r = min(w, h) / 2
    return [([P.circle_poly(w / 2, h / 2, r - 1)], BLUE),
            ([[(w * 0.40, h * 0.28), (w * 0.40, h * 0.72), (w * 0.74, h * 0.5)]], WHITE)]


def stop(w, h):
    # A white square on a red disc.
    r = min(w, h) / 2
    return [([P.circle_poly(w / 2, h / 2, r - 1)], RED),
            ([[(w * 0.34, h * 0.34), (w * 0.66, h * 0.34), (w * 0.66, h * 0.66), (w * 0.34, h * 0.66)]], WHITE)]


def close(w, h):
    # A white cross.
    s = min(w, h)
    x0, y0 = (w - s) / 2 + s * 0.2, (h - s) / 2 + s * 0.2
    x1, y1 = x0 + s * 0.6, y0 + s * 0.6
    t = s * 0.16
    return [([P.thick_line(x0, y0, x1, y1, t), P.thick_line(x1, y0, x0, y1, t)], WHITE)]


def chevron(w, h, down):
    # The fold button: an arrow that points where the settings area goes.
    top, bottom = h * 0.25, h * 0.75
    a, b = (top, bottom) if down else (bottom, top)
    t = h * 0.18
    return [([P.thick_line(w * 0.2, a, w * 0.5, b, t), P.thick_line(w * 0.5, b, w * 0.8, a, t)], WHITE)]


def screenshot(w, h):
    # A camera: body, lens and the button on top.
    return [([[(w * 0.12, h * 0.3), (w * 0.88, h * 0.3), (w * 0.88, h * 0.82), (w * 0.12, h * 0.82)],
              [(w * 0.34, h * 0.3), (w * 0.42, h * 0.18), (w * 0.58, h * 0.18), (w * 0.66, h * 0.3)]], WHITE),
            ([P.circle_poly(w * 0.5, h * 0.56, w * 0.17)], NAVY),
            ([P.circle_poly(w * 0.5, h * 0.56, w * 0.09)], WHITE)]


def pickout(w, h):
    # The floating button's sign: a person with a pointing hand above.
    return [([P.circle_poly(w * 0.5, h * 0.3, w * 0.14)], WHITE),
            ([[(w * 0.24, h * 0.86), (w * 0.3, h * 0.54), (w * 0.7, h * 0.54), (w * 0.76, h * 0.86)]], WHITE),
            ([P.thick_line(w * 0.78, h * 0.12, w * 0.78, h * 0.42, w * 0.08)], "#ffd24a")]


def svg_of(w, h, shapes):
    body = "".join(P.pg(poly, colour) for polys, colour in shapes for poly in polys)
    return P.svg_doc(body, w, h)


def png_of(w, h, shapes):
    return P.raster(w, h, [(polys, P.hex_rgba(colour)) for polys, colour in shapes])


# name: (drawing, SVG design size, demo PNG size or None)
PICTURES = {
    "start": (start, (60, 60), (60, 60)),
    "stop": (stop, (60, 60), (60, 60)),
    "close": (close, None, (23, 16)),  # the tool program takes the framework's close.svg
    "setting1": (lambda w, h: chevron(w, h, True), (23, 15), (23, 15)),
    "setting2": (lambda w, h: chevron(w, h, False), (23, 15), (23, 15)),
    "Screenshot": (screenshot, (32, 32), (32, 32)),
    "pickout": (pickout, (32, 32), None),
}


def write_qrc(path, prefix, folder, names):
    lines = ["<!DOCTYPE RCC>", "<!-- Written by make_pictures.py. -->", '<RCC version="1.0">',
             '<qresource prefix="%s">' % prefix]
    lines += ['    <file alias="%s">%s/%s</file>' % (alias, folder, name) for alias, name in names]
    lines += ["</qresource>", "</RCC>"]
    P.write_bytes(path, ("\n".join(lines) + "\n").encode("utf-8"))


def main():
    svgs, pngs = [], []
    for name, (draw, svg_size, png_size) in PICTURES.items():
        if svg_size:
            P.write_svg(name, svg_of(*svg_size, draw(*svg_size)), IMAGES)
            svgs.append((name + ".svg", name + ".svg"))
        if png_size:
            P.write_png(os.path.join(DEMO, name + ".png"), png_of(*png_size, draw(*png_size)))
            # The demo's snapshot picture has a blank before ".png" in its resource name.
            alias = "Screenshot .png" if name == "Screenshot" else name + ".png"
            pngs.append((alias, name + ".png"))
    write_qrc(os.path.join(HERE, "ToolPickout.qrc"), "/images", "images", sorted(svgs))
    write_qrc(os.path.join(DEMO_HERE, "PickDemo.qrc"), "/chosePeople", "chosePeople", sorted(pngs))


if __name__ == "__main__":
    main()
