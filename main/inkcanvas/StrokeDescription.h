#pragma once
// The compact text a released pencil stroke waits in until the next refresh turns it into an ink
// element: one segment per pair of consecutive scene points, "x1,y1,x2,y2;" each, the numbers with
// six significant digits. A single point is one zero-length segment; no points, no text.

#include <QList>
#include <QPointF>
#include <QString>

QString strokeDescription(const QList<QPointF>& points);
