/*
 * Supplies the colour and width of the live stroke from the board state, and turns the finished
 * points into the lasting element. Both read the state at the time of the call, so the element
 * takes the settings in force when the stroke ends.
 */
#include "modes/WritingBrushMode.h"

#include "canvas/AddAction.h"
#include "canvas/Board.h"
#include "canvas/BoardState.h"
#include "canvas/MaoBiGraphicsElement.h"
#include "canvas/Slide.h"
#include "canvas/UndoManager.h"
#include "canvas/WXBezierCurve.h"

WritingBrushMode::WritingBrushMode(Board* board)
    : StrokeMode(board)
    , m_bezier(new WXBezierCurve(this))
{
}

Q_CANVAS_ENUM::ModeType WritingBrushMode::modeType() const
{
    return Q_CANVAS_ENUM::Mode_WritingBrush;
}

QColor WritingBrushMode::strokeColor() const
{
    return board()->boardState()->writingBrushColor();
}

double WritingBrushMode::strokeWidth() const
{
    return board()->boardState()->writingBrushThickness();
}

void WritingBrushMode::finishStroke(Slide* slide, const QList<QPointF>& points)
{
    const BoardState* state = board()->boardState();
    // One curve object serves every stroke, so width and points are set anew before the result is
    // taken. The curve gets whole units only.
    m_bezier->setBrushWidth(int(state->writingBrushThickness()));
    m_bezier->setInputPoints(points);
    auto* brush = new MaoBiGraphicsElement;
    brush->m_dThickness = state->writingBrushThickness();
    brush->m_color = state->writingBrushColor();
    brush->addPoints(m_bezier->takeResultPoints(), true);
    slide->add(brush, false);
    board()->undoManager()->push(new AddAction(slide, brush));
}
