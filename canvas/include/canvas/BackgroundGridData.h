#pragma once
// The grid layer of a page background, passed by value. The field order is fixed; a default one
// is the grid the page panel starts from.

#include "canvas/CanvasGlobal.h"

#include <QColor>
#include <QMetaType>

struct BackgroundGridData
{
    int nGridType = 3;           // Q_CANVAS_ENUM::GridType; 3 draws no lines
    int nLineStyle = 0;          // Q_CANVAS_ENUM::GridLineStyle
    double dHorSpacing = 60.0;   // scene pixels
    double dVerSpacing = 60.0;   // kept equal to dHorSpacing by the page panel
    int nReserved = 3;           // kept and returned unchanged; no effect
    QColor lineColor = QColor(51, 51, 51, 255);

    bool operator==(const BackgroundGridData& other) const
    {
        return nGridType == other.nGridType && nLineStyle == other.nLineStyle
               && dHorSpacing == other.dHorSpacing && dVerSpacing == other.dVerSpacing
               && nReserved == other.nReserved && lineColor == other.lineColor;
    }
    bool operator!=(const BackgroundGridData& other) const { return !(*this == other); }
};
Q_DECLARE_METATYPE(BackgroundGridData)
