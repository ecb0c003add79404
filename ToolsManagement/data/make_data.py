#!/usr/bin/env python3
"""Writes the files the tool programs find beside them in "Data/ToolsResource": the stopwatch's bell
(bell.wav), the pick-a-student draw sound (chosePeople.wav) and the score board's 32 head pictures
(ScoreBoard/<n>.png). All of them are our own, made here from sine tones and circles. The PNG writer
is the board program's (main/resources/make_pictures.py). Run it after changing one and commit what
it wrote."""

import colorsys
import importlib.util
import math
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "ToolsResource")
_spec = importlib.util.spec_from_file_location(
    "board_pictures", os.path.join(HERE, "..", "..", "main", "resources", "make_pictures.py"))
P = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(P)

RATE = 22050


def write_wav(path, samples):
    data = b"".join(struct.pack("<h", max(-32767, min(32767, int(s * 32767)))) for s in samples)
    head = (b"RIFF" + struct.pack("<I", 36 + len(data)) + b"WAVE"
            + b"fmt " + struct.pack("<IHHIIHH", 16, 1, 1, RATE, RATE * 2, 2, 16)
            + b"data" + struct.pack("<I", len(data)))
    P.write_bytes(path, head + data)


def bell():
    # A struck bell: a few inharmonic partials that die away over a second; the stopwatch loops it.
    partials = [(880.0, 0.5, 2.5), (1760.0 * 1.19, 0.25, 4.0), (2640.0 * 1.07, 0.15, 6.0), (440.0, 0.2, 1.8)]
    n = int(RATE * 1.2)
    return [0.8 * sum(a * math.exp(-d * t) * math.sin(2 * math.pi * f * t) for f, a, d in partials)
            for t in (i / RATE for i in range(n))]


def draw_music():
    # A light drum roll under a rising four-note figure, two seconds, made to repeat without a seam.
    notes = [523.25, 659.25, 783.99, 1046.5]
    n = int(RATE * 2.0)
    out = []
    for i in range(n):
        t = i / RATE
        beat = t % 0.125
        tick = math.exp(-60 * beat) * math.sin(2 * math.pi * 180 * beat) * 0.35
        note = notes[int(t / 0.5) % 4]
        within = t % 0.5
        tone = 0.3 * math.exp(-5 * within) * math.sin(2 * math.pi * note * within)
        out.append(tick + tone)
    return out


def head_picture(number, size=48):
    # A round face in its own colour: eyes and a smile, the number of dots on the cheek telling
    # neighbours apart.
    hue = (number * 0.618034) % 1.0
    face = tuple(int(c * 255) for c in colorsys.hsv_to_rgb(hue, 0.55, 0.95))
    dark = (40, 40, 48)
    c = size / 2
    n = 3
    img = []
    for y in range(size):
        row = []
        for x in range(size):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(n):
                for sx in range(n):
                    px, py = x + (sx + 0.5) / n, y + (sy + 0.5) / n
                    colour = None
                    dx, dy = px - c, py - c
                    if dx * dx + dy * dy <= (c - 1) ** 2:
                        colour = face
                        for ex in (c - size * 0.16, c + size * 0.16):
                            if (px - ex) ** 2 + (py - c * 0.8) ** 2 <= (size * 0.06) ** 2:
                                colour = dark
                        r = math.hypot(dx, py - c * 0.95)
                        if size * 0.22 <= r <= size * 0.27 and py > c * 1.1:
                            colour = dark
                        if (number % 4) and (px - c * 1.55) ** 2 + (py - c * 1.15) ** 2 <= (size * 0.012 * (number % 4 + 2)) ** 2:
                            colour = (255, 255, 255)
                    if colour:
                        acc[0] += colour[0]
                        acc[1] += colour[1]
                        acc[2] += colour[2]
                        acc[3] += 255
            k = n * n
            a = acc[3] / k
            row.append((int(acc[0] / k * 255 / a) if a else 0, int(acc[1] / k * 255 / a) if a else 0,
                        int(acc[2] / k * 255 / a) if a else 0, int(a)))
        img.append(row)
    return img


def main():
    write_wav(os.path.join(OUT, "bell.wav"), bell())
    write_wav(os.path.join(OUT, "chosePeople.wav"), draw_music())
    for number in range(1, 33):
        P.write_png(os.path.join(OUT, "ScoreBoard", "%d.png" % number), head_picture(number))


if __name__ == "__main__":
    main()
