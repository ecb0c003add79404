#!/usr/bin/env python3
"""Draws the browser's own pictures (":/images/<name>"): the four engine buttons, the search,
keyboard and capture buttons, and the start animation (browse.gif, and the same under browse1.gif,
200 x 200, 50 frames), then writes ToolBrowser.qrc with the tool framework's helpers
(../../TSCommon/resources/make_pictures.py). Run it after changing a drawing and commit what it
wrote."""

import importlib.util
import math
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
_spec = importlib.util.spec_from_file_location(
    "tool_pictures", os.path.join(HERE, "..", "..", "TSCommon", "resources", "make_pictures.py"))
T = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(T)
P = T.P

INK = "#2b4f7a"
# The capture button's handles: a red that no other picture of the window uses, by which the
# end-to-end test finds the button on the screen.
CUT_RED = "#e0302a"


def book(colour):
    # An open book seen from the front.
    return (P.pa("M 2 5 Q 7 3.5 12 6 Q 17 3.5 22 5 L 22 19 Q 17 17.5 12 20 Q 7 17.5 2 19 Z",
                 stroke=colour, fill="#ffffff", sw=1.5)
            + P.ln(12, 6, 12, 20, colour, 1.2))


def encyclopedia_svg():
    # The book with a capital A on its left page.
    return P.svg_doc(book(INK) + P.pl([(4.2, 15.5), (6.8, 8.5), (9.4, 15.5)], INK, 1.4)
                     + P.ln(5.2, 13, 8.4, 13, INK, 1.2)
                     + P.ln(14, 10, 20, 9.4, INK, 1) + P.ln(14, 12.5, 20, 12, INK, 1)
                     + P.ln(14, 15, 20, 14.6, INK, 1), 24, 24)


def encyclopedia_zh_svg():
    # The book in green with a written sign of four strokes on its left page.
    green = "#2e7d4f"
    return P.svg_doc(book(green) + P.ln(6.8, 7.6, 7.4, 8.6, green, 1.4) + P.ln(4, 10, 10, 10, green, 1.3)
                     + P.ln(5, 11, 9.5, 16.5, green, 1.3) + P.ln(9, 11, 4.5, 16.5, green, 1.3)
                     + P.ln(14, 10, 20, 9.4, green, 1) + P.ln(14, 12.5, 20, 12, green, 1)
                     + P.ln(14, 15, 20, 14.6, green, 1), 24, 24)


def lens(cx, cy, r, colour):
    return P.ci(cx, cy, r, stroke=colour, fill="#ffffff", sw=1.8) + P.ln(cx + r * 0.72, cy + r * 0.72,
                                                                         cx + r * 1.6, cy + r * 1.6, colour, 2.6)


def image_search_svg():
    # A picture with hills and a sun, a lens over its corner.
    return P.svg_doc(P.rc(1.5, 3.5, 17, 13, 1.5, stroke=INK, fill="#eaf3fb", sw=1.5)
                     + P.pg([(2.5, 15.5), (7, 9.5), (10, 13), (12.5, 10.5), (17.5, 15.5)], "#5aa05a")
                     + P.ci(14, 7.5, 1.8, fill="#e8a23c") + lens(16, 16, 3.6, INK), 24, 24)


def web_search_svg():
    # A globe of meridians and parallels, a lens over its corner.
    globe = (P.ci(10, 10, 8, stroke=INK, fill="#eaf3fb", sw=1.5) + P.ell(10, 10, 3.5, 8, stroke=INK, sw=1)
             + P.ln(2, 10, 18, 10, INK, 1) + P.pa("M 3.5 6 Q 10 8 16.5 6", stroke=INK, sw=1)
             + P.pa("M 3.5 14 Q 10 12 16.5 14", stroke=INK, sw=1))
    return P.svg_doc(globe + lens(16.5, 16.5, 3.4, INK), 24, 24)


def search_svg():
    # A lens: the search button.
    return P.svg_doc(lens(10, 10, 6.5, INK), 24, 24)


def keyboard_svg():
    # A keyboard with three rows of keys and a space bar.
    keys = ""
    for row, (y, count) in enumerate([(8.5, 7), (11.5, 6), (14.5, 7)]):
        offset = 4 + (1.2 if row == 1 else 0)
        for i in range(count):
            keys += P.rc(offset + i * 2.35, y, 1.6, 1.6, 0.3, fill=INK)
    return P.svg_doc(P.rc(1.5, 6, 21, 14, 2, stroke=INK, fill="#ffffff", sw=1.5) + keys
                     + P.rc(7, 17.2, 10, 1.5, 0.4, fill=INK), 24, 24)


def cut_svg():
    # Scissors, open, with red handles.
    blades = P.ln(6, 3, 17.5, 18, "#5a6470", 2) + P.ln(19, 3, 7.5, 18, "#5a6470", 2)
    handles = P.ci(6, 21, 3.4, stroke=CUT_RED, fill=CUT_RED, sw=1.5) + P.ci(19, 21, 3.4, stroke=CUT_RED, fill=CUT_RED, sw=1.5)
    return P.svg_doc(blades + handles + P.ci(12.5, 11.5, 1.1, fill="#5a6470"), 25, 28)


def lzw(indices, min_code_size):
    """GIF's variable-length LZW of a frame's palette indices."""
    clear, end = 1 << min_code_size, (1 << min_code_size) + 1
    out, bits, nbits = bytearray(), 0, 0
    size = min_code_size + 1

    def emit(code):
        nonlocal bits, nbits
        bits |= code << nbits
        nbits += size
        while nbits >= 8:
            out.append(bits & 0xFF)
            bits >>= 8
            nbits -= 8

    table = {(i,): i for i in range(clear)}
    next_code = end + 1
    emit(clear)
    run = ()
    for index in indices:
        longer = run + (index,)
        if longer in table:
            run = longer
            continue
        emit(table[run])
        if next_code < 4096:
            table[longer] = next_code
            next_code += 1
            if next_code > (1 << size) and size < 12:
                size += 1
        else:
            emit(clear)
            table = {(i,): i for i in range(clear)}
            next_code = end + 1
            size = min_code_size + 1
        run = (index,)
    if run:
        emit(table[run])
    emit(end)
    if nbits:
        out.append(bits & 0xFF)
    return bytes(out)


def spinner_frames(size=200, frames=50, dots=12):
    """A ring of dots whose brightest dot goes round once in the 50 frames, on white."""
    # Palette: white, then shades from light to full blue.
    shades = 8
    palette = [(255, 255, 255)]
    for s in range(shades):
        t = (s + 1) / shades
        palette.append(tuple(int(255 + (c - 255) * t) for c in (0x18, 0x74, 0xcd)))
    while len(palette) < 16:
        palette.append((0, 0, 0))
    c, ring, dot = size / 2, size * 0.3, size * 0.055
    result = []
    for frame in range(frames):
        head = frame / frames * dots
        pixels = bytearray(size * size)
        for k in range(dots):
            behind = (head - k) % dots
            shade = max(1, shades - int(behind * shades / dots))
            a = 2 * math.pi * k / dots - math.pi / 2
            x0, y0 = c + ring * math.cos(a), c + ring * math.sin(a)
            for y in range(int(y0 - dot) - 1, int(y0 + dot) + 2):
                for x in range(int(x0 - dot) - 1, int(x0 + dot) + 2):
                    if (x + 0.5 - x0) ** 2 + (y + 0.5 - y0) ** 2 <= dot * dot:
                        pixels[y * size + x] = shade
        result.append(pixels)
    return palette, result


def write_gif(path, size=200):
    palette, frames = spinner_frames(size)
    data = bytearray(b"GIF89a" + struct.pack("<HHBBB", size, size, 0xF3, 0, 0))
    for r, g, b in palette:
        data += bytes((r, g, b))
    # Loop for ever.
    data += b"\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00"
    for pixels in frames:
        data += b"\x21\xF9\x04\x00" + struct.pack("<H", 4) + b"\x00\x00"  # 40 ms a frame
        data += b"\x2C" + struct.pack("<HHHHB", 0, 0, size, size, 0)
        data += b"\x04"
        packed = lzw(pixels, 4)
        for i in range(0, len(packed), 255):
            chunk = packed[i:i + 255]
            data += bytes((len(chunk),)) + chunk
        data += b"\x00"
    data += b"\x3B"
    P.write_bytes(path, bytes(data))


def main():
    images = os.path.join(HERE, "images")
    P.write_svg("encyclopediaZh", encyclopedia_zh_svg(), images)
    P.write_svg("encyclopedia", encyclopedia_svg(), images)
    P.write_svg("imageSearch", image_search_svg(), images)
    P.write_svg("webSearch", web_search_svg(), images)
    P.write_svg("big", search_svg(), images)
    P.write_svg("keyboard", keyboard_svg(), images)
    P.write_svg("cut", cut_svg(), images)
    write_gif(os.path.join(images, "browse.gif"))
    write_gif(os.path.join(images, "browse1.gif"))
    T.write_qrc(HERE, "ToolBrowser.qrc")


if __name__ == "__main__":
    main()
