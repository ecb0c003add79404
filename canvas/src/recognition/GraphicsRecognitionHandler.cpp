#include "canvas/GraphicsRecognitionHandler.h"

#include "canvas/Board.h"
#include "canvas/Slide.h"
#include "common/CanvasNotBuiltYet.h"

#include <QPointer>
#include <QPolygonF>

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
    // Shape recognition comes with the figures stage; until then no stroke is recognised.
    notBuiltYet(Q_FUNC_INFO);
    emit cannotRecognize(d->globalRect(points));
}
