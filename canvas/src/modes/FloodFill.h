#pragma once
// The flood fill of the pixel-fill mode: the 4-connected area of pixels like the seed pixel,
// found scanline by scanline with an explicit stack (no recursion, whatever the picture).

#include <QImage>
#include <QPoint>
#include <QRect>

struct FloodArea
{
    // Format_Alpha8, the size of the picture: 255 inside the area, 0 outside. Null when the seed
    // lies outside the picture.
    QImage mask;
    QRect bounds;
    // The area reaches the picture's edge: it is not closed.
    bool touchesEdge = false;
};

// Pixels count as like the seed when each of their four channels differs from the seed's by at
// most tolerance (0-255).
FloodArea floodArea(const QImage& picture, const QPoint& seed, int tolerance);
// The area of see-through pixels around the seed in a picture of drawn walls (32-bit with alpha,
// or an alpha map, Format_Alpha8, a quarter of the memory): pixels at most faintAlpha opaque are
// not walls (the antialiased fringe of a stroke is a gap).
FloodArea floodOpenArea(const QImage& walls, const QPoint& seed, int faintAlpha);

// A copy of picture with the area painted in color.
QImage fillArea(const QImage& picture, const FloodArea& area, const QColor& color);
// The area alone, cut to its bounds, in color on a transparent ground: a picture of two colours
// (1 bit a pixel), which is written to a file many times faster than one of 32 bits and shows the
// same pixels.
QImage areaPicture(const FloodArea& area, const QColor& color);
