#pragma once
// The flood fill of the pixel-fill mode: the 4-connected area of pixels like the seed pixel,
// found scanline by scanline with an explicit stack (no recursion, whatever the picture). The
// area is kept as its runs of pixels, so that nothing the size of the whole picture is made for
// it: a fill touches only the memory of the area it fills.

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QVector>

struct FloodArea
{
    // A run of the area's pixels on one line, left to right, both ends inside.
    struct Run
    {
        int y = 0;
        int left = 0;
        int right = 0;
    };
    // Line by line from the top, left to right within a line. Empty when the seed lies outside
    // the picture.
    QVector<Run> runs;
    QRect bounds;
    // The area reaches the picture's edge: it is not closed.
    bool touchesEdge = false;

    bool isEmpty() const { return runs.isEmpty(); }
};

// Pixels count as like the seed when each of their four channels differs from the seed's by at
// most tolerance (0-255).
FloodArea floodArea(const QImage& picture, const QPoint& seed, int tolerance);
// The area of see-through pixels around the seed in an alpha map of drawn walls (Format_Alpha8):
// pixels at most faintAlpha opaque are not walls (the antialiased fringe of a stroke is a gap).
// The map is the caller's scratch: the area's pixels are made walls as they are found.
FloodArea floodOpenArea(QImage& walls, const QPoint& seed, int faintAlpha);

// A copy of picture with the area painted in color.
QImage fillArea(const QImage& picture, const FloodArea& area, const QColor& color);
// The area alone, cut to its bounds, in color on a transparent ground. Format_Mono (two colours,
// 1 bit a pixel) is written to a file many times faster than a picture of 32 bits;
// Format_ARGB32_Premultiplied is what the screen shows without converting it.
QImage areaPicture(const FloodArea& area, const QColor& color, QImage::Format format);
