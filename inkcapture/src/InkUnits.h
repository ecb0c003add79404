#pragma once
// The library's conversions between screen pixels and pen units (HIMETRIC, 0.01 mm), with the
// screen's pixels per inch read afresh at every conversion.

#include <QPointF>
#include <QtGlobal>

// The live ink width for a width in pixels: the mean, truncated, of the horizontal and the vertical
// conversion (at 96 pixels per inch, 8 pixels give 212).
int himetricWidth(int pixels);

// A packet value as whole window pixels on the horizontal or the vertical axis, rounded.
int horizontalPixels(int himetric);
int verticalPixels(int himetric);

// The X and Y of a packet (its first two values) as whole window pixels.
QPointF packetPosition(const qint32* packet);
