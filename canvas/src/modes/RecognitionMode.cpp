/*
 * Hands the points of a finished stroke to the board's finishGeometryRecognition signal and adds
 * nothing to the slide itself.
 */
#include "modes/RecognitionMode.h"

#include "canvas/Board.h"
#include "canvas/BoardState.h"

#include <vector>

RecognitionMode::RecognitionMode(Board* board)
    : StrokeMode(board)
{
}

Q_CANVAS_ENUM::ModeType RecognitionMode::modeType() const
{
    return Q_CANVAS_ENUM::Mode_ShapeRecognition;
}

QColor RecognitionMode::strokeColor() const
{
    return board()->boardState()->inkColor();
}

double RecognitionMode::strokeWidth() const
{
    return board()->boardState()->inkThickness();
}

void RecognitionMode::finishStroke(Slide*, const QList<QPointF>& points)
{
    std::vector<QPointF> scenePoints(points.begin(), points.end());
    BoardState* state = board()->boardState();
    // The earlier value is put back afterwards instead of false, so a busy state that was set
    // before the stroke ended is not cleared by it.
    const bool wasBusy = state->m_bBusy;
    state->m_bBusy = true;
    // Connected directly: the handler has made its figure or its message when this returns.
    emit board()->finishGeometryRecognition(scenePoints);
    state->m_bBusy = wasBusy;
}
