#pragma once
// The line and fill state of the elements whose look the style commands change: figures, paths
// and ink, read and written behind one face. Every other kind reads as "no such state" and is
// never changed. Nothing is repainted or reported: the callers do that.

#include "canvas/CanvasGlobal.h"

#include <QColor>

#include <optional>

class IElement;

namespace ElementStyle {

// Line colour (alpha included): a figure's or path's pen colour, an ink's colour.
CANVAS_EXPORT std::optional<QColor> lineColor(IElement* element);
CANVAS_EXPORT void setLineColor(IElement* element, const QColor& color);

// Line width as the frames hand it over: a whole number.
CANVAS_EXPORT std::optional<int> lineWidth(IElement* element);
CANVAS_EXPORT void setLineWidth(IElement* element, int width);

// The whole fill of a figure or path: solid (type 1) or gradient (type 2).
struct Fill
{
    int type = 0;
    QColor solid;
    QColor color1;
    QColor color2;
    Qt::BrushStyle style = Qt::NoBrush;
};
CANVAS_EXPORT std::optional<Fill> fill(IElement* element);
CANVAS_EXPORT void setFill(IElement* element, const Fill& fill);

// The fill's alpha: the solid colour's, or gradient colour 1's (both gradient colours get it).
CANVAS_EXPORT std::optional<int> fillAlpha(IElement* element);
CANVAS_EXPORT void setFillAlpha(IElement* element, int alpha);

} // namespace ElementStyle
