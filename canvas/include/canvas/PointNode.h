#pragma once
// One point of a writing-brush stroke: where, and how wide the brush is there.

#include "canvas/CanvasGlobal.h"

#include <QList>
#include <QMetaType>
#include <QPointF>

struct s_PointNode
{
    QPointF pt;
    double width = 0;
};
typedef s_PointNode PointNode;

Q_DECLARE_METATYPE(s_PointNode)
