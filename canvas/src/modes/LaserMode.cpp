/*
 * Supplies ink colour and width to the inherited stroke handling and turns each finished stroke
 * into a self-fading scene item.
 */
#include "modes/LaserMode.h"

#include "canvas/Board.h"
#include "canvas/BoardState.h"
#include "canvas/Slide.h"
#include "modes/LaserTrailItem.h"

LaserMode::LaserMode(Board* board)
    : StrokeMode(board)
{
}

Q_CANVAS_ENUM::ModeType LaserMode::modeType() const
{
    return Q_CANVAS_ENUM::Mode_LaserPen;
}

QColor LaserMode::strokeColor() const
{
    return board()->boardState()->inkColor();
}

double LaserMode::strokeWidth() const
{
    return board()->boardState()->inkThickness();
}

// Colour and width are read again here, so the trail takes the ink values at release.
void LaserMode::finishStroke(Slide* slide, const QList<QPointF>& points)
{
    // The slide owns the trail; it deletes itself once faded.
    slide->addItem(new LaserTrailItem(strokeColor(), strokeWidth(), points));
}
