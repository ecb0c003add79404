#pragma once
// The record of one pen stroke while it is drawn on the camera's annotation scene (KtCameraScene):
// from the press to the release, when its pieces become one KtMarkElement.

#include <QList>
#include <QPointF>
#include <QSet>

class MarkPolygonElement;
class QGraphicsItem;
class StrokeProxy;

struct StrokeData
{
    // Null until the first piece; it then holds every piece of the stroke.
    StrokeProxy* proxy = nullptr;
    QList<MarkPolygonElement*> pieces;
    // Every position of the stroke, in order.
    QList<QPointF> points;
    QSet<QGraphicsItem*> items;
    QPointF lastPoint;
    // -1 until the first piece, then the pen width.
    double width = -1;
};
