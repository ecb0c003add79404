#pragma once
// The outline of the board program's rounded panels (centre toolbar, page-play colour popup): the
// rectangle's four straight edges joined by quadratic curves whose control points are its corners.

#include <QPainterPath>
#include <QRectF>

QPainterPath roundedPanelPath(const QRectF& rect, qreal rx, qreal ry);
