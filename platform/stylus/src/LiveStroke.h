#pragma once
// One stroke of live ink and how it is painted. A stroke is painted segment by segment as its points
// arrive, each segment into the renderer's ink layer with the source composition, so that the
// segments of a translucent stroke overlap without darkening.

#include "platform/stylus/StylusTypes.h"

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QVector>

class QPainter;

namespace Platform::Stylus {

struct InkDrawingValues;

// The look of a stroke in pixels, taken from the attributes when it begins.
struct InkLook
{
    QColor color;          // with the alpha of the transparency
    double width = 2.0;    // tip size in pixels
    double height = 2.0;
    PenTip tip = IPT_Ball;
    bool fitToCurve = false;

    static InkLook from(const InkDrawingValues& values, QSize pixelsPerInch);
};

struct LiveStroke
{
    quint32 strokeId = 0;
    InkLook look;
    QVector<QPointF> points;   // window pixels
};

// Paints what the stroke's point at index adds to it (the first point: a dot) and returns the
// window rectangle that changed.
QRectF paintSegment(QPainter& painter, const LiveStroke& stroke, int index);
// Paints what ending the stroke adds (the last stretch of a fitted curve); may be empty.
QRectF paintEnd(QPainter& painter, const LiveStroke& stroke);
// Paints the whole stroke; finished strokes include their end.
void paintStroke(QPainter& painter, const LiveStroke& stroke, bool finished);

} // namespace Platform::Stylus
