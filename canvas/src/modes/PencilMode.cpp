#include "modes/PencilMode.h"

#include "canvas/AddAction.h"
#include "canvas/Board.h"
#include "canvas/BoardState.h"
#include "canvas/InkElement.h"
#include "canvas/Slide.h"
#include "canvas/UndoManager.h"

PencilMode::PencilMode(Board* board)
    : StrokeMode(board)
{
}

Q_CANVAS_ENUM::ModeType PencilMode::modeType() const
{
    return Q_CANVAS_ENUM::Mode_Pencil;
}

QColor PencilMode::strokeColor() const
{
    return board()->boardState()->inkColor();
}

double PencilMode::strokeWidth() const
{
    return board()->boardState()->inkThickness();
}

void PencilMode::finishStroke(Slide* slide, const QList<QPointF>& points)
{
    const double width = strokeWidth();
    QList<QLineF> lines;
    // A tap is a dot: one segment of no length.
    if (points.size() == 1)
        lines.append(QLineF(points.first(), points.first()));
    for (int i = 1; i < points.size(); ++i)
        lines.append(QLineF(points.at(i - 1), points.at(i)));
    auto* ink = new InkElement;
    ink->setInkType(Q_CANVAS_ENUM::InkType_Opaque);
    ink->setRawInkThickness(width);
    ink->addStrokeSegments(lines, strokeColor(), width);
    slide->add(ink, false);
    board()->undoManager()->push(new AddAction(slide, ink));
}
