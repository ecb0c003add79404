#pragma once
// The figure that each shape mode (12 to 42) draws for a drag from one page point to another.

#include "canvas/Q_CANVAS_ENUM.h"

#include <QColor>
#include <QPointF>

class FigureElement;

namespace ShapeFigures {

// True for the modes that draw a figure by a drag (12 to 42 without the reserved numbers).
bool isShapeMode(int mode);
// The figureType that mode draws.
int figureTypeOf(Q_CANVAS_ENUM::ModeType mode);
// True when the mode's figure takes the fill: the closed shapes and bodies, not the lines.
bool takesFill(Q_CANVAS_ENUM::ModeType mode);
// A new figure of mode's kind for the drag from `from` to `to` (page points), in page coordinates
// at the item's origin, without line or fill; owned by the caller. Null when mode is no shape mode.
FigureElement* newFigure(Q_CANVAS_ENUM::ModeType mode, const QPointF& from, const QPointF& to);
// Gives figure of mode's kind its line colour and width and, where the kind takes one, its fill:
// an invalid colour (a board state's first fill) or one of alpha 0 is no fill.
void applyStyle(FigureElement* figure, Q_CANVAS_ENUM::ModeType mode, const QColor& line, double width,
                const QColor& fill);

} // namespace ShapeFigures
