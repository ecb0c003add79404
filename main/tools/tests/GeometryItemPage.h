#pragma once
// A shown board in select mode with one page, the page's top-left at the view's, and a geometry
// item of the page at (100, 100); mouse input given at points of the item as a hand gives it on
// the viewport, or straight to the item; and the lines on the page.
#include "KtTestViewInput.h"
#include "pen/DrawingStateMgr.h"

#include "canvas/Board.h"
#include "canvas/LineFigureElement.h"
#include "canvas/Q_CANVAS_ENUM.h"
#include "canvas/Slide.h"

#include <QGraphicsSceneMouseEvent>
#include <QPointer>

template <typename Item>
struct GeometryItemPage
{
    explicit GeometryItemPage(Q_CANVAS_ENUM::ModeType mode = Q_CANVAS_ENUM::Mode_Select, const QSize& size = QSize(900, 700))
        : board(Q_CANVAS_ENUM::SceneDisplay_Main)
        , slide(new Slide)
        , item(new Item)
    {
        board.resize(size);
        board.setFrameShape(QFrame::NoFrame);
        board.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        board.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        board.setAlignment(Qt::AlignLeft | Qt::AlignTop);
        slide->setSceneRect(QRectF(QPointF(0, 0), QSizeF(size)));
        board.insert(slide, true);
        board.setMode(mode);
        item->setPos(100, 100);
        slide->addItem(item);
        DrawingStateMgr::instance()->normal().pen = QPen(QColor(0, 120, 0), 5);
    }
    ~GeometryItemPage() { DrawingStateMgr::instance()->normal().pen = savedPen; }

    void mouse(QEvent::Type type, const QPointF& onItem) { sendViewMouse(&board, type, item->mapToScene(onItem)); }
    void drag(const QPointF& from, const QPointF& to, int steps = 4)
    {
        mouse(QEvent::MouseButtonPress, from);
        for (int i = 1; i <= steps; ++i)
            mouse(QEvent::MouseMove, from + (to - from) * i / steps);
        mouse(QEvent::MouseButtonRelease, to);
    }
    void click(const QPointF& at)
    {
        mouse(QEvent::MouseButtonPress, at);
        mouse(QEvent::MouseButtonRelease, at);
    }
    QList<LineFigureElement*> lines() const
    {
        QList<LineFigureElement*> found;
        for (IElement* e : slide->elements())
            if (auto* line = dynamic_cast<LineFigureElement*>(e))
                found.append(line);
        return found;
    }

    QPen savedPen = DrawingStateMgr::instance()->normal().pen;
    Board board;
    Slide* slide;
    QPointer<Item> item;
};

// A mouse event at an exact scene point given to the item as its scene gives it: for moves with
// the button held, without the rounding to viewport pixels. last is the previous scene point.
inline void sendItemMouse(QGraphicsItem* item, QEvent::Type type, const QPointF& scenePos, QPointF& last)
{
    const QEvent::Type sceneType = type == QEvent::MouseButtonPress ? QEvent::GraphicsSceneMousePress
                                   : type == QEvent::MouseMove      ? QEvent::GraphicsSceneMouseMove
                                                                    : QEvent::GraphicsSceneMouseRelease;
    QGraphicsSceneMouseEvent event(sceneType);
    event.setButton(type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton);
    event.setButtons(type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton);
    event.setPos(item->mapFromScene(scenePos));
    event.setScenePos(scenePos);
    event.setLastPos(item->mapFromScene(last));
    event.setLastScenePos(last);
    event.setAccepted(false);
    item->scene()->sendEvent(item, &event);
    last = scenePos;
}

// A drag through the scene points, pressed at the first and released at the last.
inline void sendItemDrag(QGraphicsItem* item, const QVector<QPointF>& scenePoints)
{
    QPointF last = scenePoints.first();
    sendItemMouse(item, QEvent::MouseButtonPress, scenePoints.first(), last);
    for (int i = 1; i < scenePoints.size(); ++i)
        sendItemMouse(item, QEvent::MouseMove, scenePoints[i], last);
    sendItemMouse(item, QEvent::MouseButtonRelease, scenePoints.last(), last);
}
