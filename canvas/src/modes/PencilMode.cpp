/*
 * Builds an InkElement from the points of a finished stroke, adds it to the slide and pushes its
 * AddAction. The mode type given at construction decides the ink type, the cap on the colour's
 * alpha and whether a texture is set, while colour and width are read from the board state at each
 * call.
 */
#include "modes/PencilMode.h"

#include "canvas/AddAction.h"
#include "canvas/Board.h"
#include "canvas/BoardState.h"
#include "canvas/InkElement.h"
#include "canvas/Slide.h"
#include "canvas/UndoManager.h"

#include <algorithm>

namespace {

// The most a highlighter's colour covers what lies under it.
constexpr int kHighlighterAlpha = 128;

} // namespace

PencilMode::PencilMode(Board* board, Q_CANVAS_ENUM::ModeType type)
    : StrokeMode(board)
    , m_type(type)
{
}

Q_CANVAS_ENUM::ModeType PencilMode::modeType() const
{
    return m_type;
}

QColor PencilMode::strokeColor() const
{
    QColor color = board()->boardState()->inkColor();
    // The alpha is only ever lowered: 255 becomes 128, but 60 stays 60, so a colour that is
    // already fainter keeps its own alpha.
    if (m_type == Q_CANVAS_ENUM::Mode_Highlighter)
        color.setAlpha(std::min(color.alpha(), kHighlighterAlpha));
    return color;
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
    // Neighbouring segments share a point: four points give three segments. For a tap the loop
    // does not run.
    for (int i = 1; i < points.size(); ++i)
        lines.append(QLineF(points.at(i - 1), points.at(i)));
    auto* ink = new InkElement;
    ink->setInkType(m_type == Q_CANVAS_ENUM::Mode_Highlighter ? Q_CANVAS_ENUM::InkType_Translucent
                                                               : Q_CANVAS_ENUM::InkType_Opaque);
    ink->setRawInkThickness(width);
    ink->addStrokeSegments(lines, strokeColor(), width);
    if (m_type == Q_CANVAS_ENUM::Mode_TexturePen) {
        const BoardState* state = board()->boardState();
        ink->setInkTexture(state->inkImagePath(), state->inkImageKey());
    }
    slide->add(ink, false);
    board()->undoManager()->push(new AddAction(slide, ink));
}
