#include "canvas/GraphicsRecognitionHandler.h"

#include "canvas/AddAction.h"
#include "canvas/Board.h"
#include "canvas/FigureElement.h"
#include "canvas/MyLog.h"
#include "canvas/Slide.h"
#include "canvas/UndoManager.h"
#include "canvas/VerticsPolygonFigureElement.h"
#include "modes/ShapeFigures.h"
#include "recognition/StrokeShape.h"

#include <QPointer>
#include <QPolygonF>

using namespace Q_CANVAS_ENUM;

namespace {

// The shape mode whose figure a recognised polygon of that many corners becomes; Mode_None for the
// heptagon, which no mode draws.
ModeType polygonMode(int corners)
{
    switch (corners) {
    case 3: return Mode_IsoscelesTriangle;
    case 4: return Mode_Rectangle;
    case 5: return Mode_Pentagon;
    case 6: return Mode_Hexagon;
    case 8: return Mode_Octagon;
    default: return Mode_None;
    }
}

// The figure for a recognised shape, in the stroke's place, and the mode whose kind it is.
FigureElement* figureFor(const StrokeShape& shape, ModeType& mode)
{
    switch (shape.kind) {
    case StrokeShape::Kind::Line:
        mode = Mode_Line;
        return ShapeFigures::newFigure(mode, shape.line.p1(), shape.line.p2());
    case StrokeShape::Kind::Arrow:
        mode = Mode_ArrowLine;
        return ShapeFigures::newFigure(mode, shape.line.p1(), shape.line.p2());
    case StrokeShape::Kind::Circle:
        mode = Mode_Circle;
        return ShapeFigures::newFigure(mode, shape.box.topLeft(), shape.box.bottomRight());
    case StrokeShape::Kind::Ellipse:
        mode = Mode_Ellipse;
        return ShapeFigures::newFigure(mode, shape.box.topLeft(), shape.box.bottomRight());
    case StrokeShape::Kind::Polygon:
        mode = polygonMode(shape.corners);
        if (mode == Mode_None) {
            mode = Mode_Pentagon;  // a closed shape like the other polygons: it takes the fill
            auto* polygon = new VerticsPolygonFigureElement(shape.corners, shape.box.topLeft());
            polygon->updatePath(shape.box.bottomRight());
            return polygon;
        }
        return ShapeFigures::newFigure(mode, shape.box.topLeft(), shape.box.bottomRight());
    case StrokeShape::Kind::None:
        break;
    }
    return nullptr;
}

} // namespace

struct GraphicsRecognitionHandler::Private
{
    QPointer<Board> board;
    QPointer<Slide> slide;
    QColor line;
    QColor fill;
    int width = 1;

    // The stroke's bounding rectangle on the screen, where the board program shows its message.
    QRect globalRect(const std::vector<QPointF>& points) const
    {
        const QRectF sceneRect = QPolygonF(QVector<QPointF>(points.begin(), points.end())).boundingRect();
        if (!board)
            return sceneRect.toAlignedRect();
        const QRect viewRect = board->mapFromScene(sceneRect).boundingRect();
        return viewRect.translated(board->viewport()->mapToGlobal(QPoint(0, 0)));
    }
};

GraphicsRecognitionHandler::GraphicsRecognitionHandler(Board* board, Slide* slide, const QColor& line,
                                                       const QColor& fill, int width, QObject* parent)
    : QObject(parent)
    , d(std::make_unique<Private>())
{
    d->board = board;
    d->slide = slide;
    d->line = line;
    d->fill = fill;
    d->width = width;
}

GraphicsRecognitionHandler::~GraphicsRecognitionHandler() = default;

void GraphicsRecognitionHandler::recognizePoints(std::vector<QPointF> points)
{
    // Without a page (none is shown) there is nowhere to put a figure, nor a stroke to speak of.
    if (!d->board || !d->slide) {
        MyLog::instance()->outputMessage(QStringLiteral("shape recognition skipped: no page is shown"));
        return;
    }
    ModeType mode = Mode_None;
    FigureElement* figure = figureFor(recognizeStroke(points), mode);
    if (!figure) {
        emit cannotRecognize(d->globalRect(points));
        return;
    }
    ShapeFigures::applyStyle(figure, mode, d->line, d->width, d->fill);
    d->slide->add(figure, false);
    d->board->undoManager()->push(new AddAction(d->slide, figure));
}
