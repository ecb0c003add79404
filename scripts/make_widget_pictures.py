#!/usr/bin/env python3
"""Draws the small PNG pictures of the styled widget library (KtGuiWidget/resources/images).

Plain Python, no imaging package: each picture is a few shapes, rasterised with 4x4 supersampling
and written as an 8-bit RGBA PNG. Run it again after changing a shape; the PNGs are committed.
"""
import math
import os
import struct
import zlib

OUT = os.path.join(os.path.dirname(__file__), "..", "KtGuiWidget", "resources", "images")
SAMPLES = 4


def write_png(path, width, height, pixels):
    raw = b"".join(b"\x00" + bytes(pixels[y * width * 4:(y + 1) * width * 4]) for y in range(height))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9))
    png += chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def render(width, height, shade):
    """shade(x, y) -> (r, g, b, a) or None for a point in picture coordinates."""
    pixels = [0] * (width * height * 4)
    for py in range(height):
        for px in range(width):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    c = shade(px + (sx + 0.5) / SAMPLES, py + (sy + 0.5) / SAMPLES)
                    if c:
                        a = c[3] / 255.0
                        acc[0] += c[0] * a
                        acc[1] += c[1] * a
                        acc[2] += c[2] * a
                        acc[3] += a
            n = SAMPLES * SAMPLES
            alpha = acc[3] / n
            i = (py * width + px) * 4
            if alpha > 0:
                pixels[i:i + 4] = [round(acc[k] / acc[3]) for k in range(3)] + [round(alpha * 255)]
    return pixels


def inside_triangle(x, y, a, b, c):
    def side(p, q):
        return (q[0] - p[0]) * (y - p[1]) - (q[1] - p[1]) * (x - p[0])
    s1, s2, s3 = side(a, b), side(b, c), side(c, a)
    return (s1 >= 0 and s2 >= 0 and s3 >= 0) or (s1 <= 0 and s2 <= 0 and s3 <= 0)


def triangle(size, a, b, c, colour):
    return render(size, size, lambda x, y: colour if inside_triangle(x, y, a, b, c) else None)


def slider_handle(size):
    """A white knob with a blue ring, as the slider's handle."""
    centre = size / 2.0
    outer = size / 2.0 - size / 28.0
    ring = size / 7.0

    def shade(x, y):
        d = math.hypot(x - centre, y - centre)
        if d > outer:
            return None
        if d > outer - ring:
            return (24, 116, 205, 255)
        return (250, 250, 250, 255)
    return render(size, size, shade)


def main():
    os.makedirs(OUT, exist_ok=True)
    grey = (90, 90, 90, 255)
    # Sub-menu arrow of the painted menu rows, pointing right.
    write_png(os.path.join(OUT, "arrow.png"), 16, 16, triangle(16, (5, 3), (12, 8), (5, 13), grey))
    # Drop-down arrow of the combo box, pointing down.
    write_png(os.path.join(OUT, "down_arrow.png"), 12, 12, triangle(12, (2, 4), (10, 4), (6, 9), grey))
    # Slider handles: the normal one and the one for screens of four times the design area.
    write_png(os.path.join(OUT, "horSlider.png"), 28, 28, slider_handle(28))
    write_png(os.path.join(OUT, "horSlider1.png"), 56, 56, slider_handle(56))


if __name__ == "__main__":
    main()
