#pragma once
// A board's picture of its page under a geometry tool while the tool is dragged (turned, opened,
// its marker moved, a line or an arc drawn along it). Each step of such a drag repaints the area
// the tool covers, and on a page full of handwriting nearly all of that step went into painting
// the handwriting under the tool again, though none of it changed. While the tool is dragged the
// board keeps a picture of the page without the tool and without what lies above it (the "lifted"
// items), and answers a repaint of unchanged page with that picture and the lifted items painted
// over it.
//
// Lifted are the page's top-level items stacked from the lower of the dragged tool and the page's
// topmost element (what the tool draws during the drag: the line along the ruler, the compasses'
// arc) upwards. Every item left in the picture is stacked below every lifted one, so the picture
// with the lifted items painted over it in their order is what the view paints. A drag that would
// lift more than a few items (a tool lying under the handwriting) is painted as before.
//
// An item that the drag puts on the page above the lowest lifted one (the compasses' arc, begun
// once the pencil end has turned far enough) is lifted when the scene first reports it, so that
// the handwriting under a growing arc is not painted again at each step.
//
// A change that the scene reports with the whole rectangle of a lifted item (or of one of its
// children) as it was or is is taken as that item's own; any other change takes its area out of
// the picture, and the view paints it itself (the picture takes it in again once it holds no
// lifted item). A change of the whole scene (an item
// left it), another scene, transform, size or look, a press or release of another contact, or the
// end of the drag ends the picture: the lifted items' areas are then repainted by the view.
//
// The picture's parts under the lifted items are drawn when the loop is idle, by the view with
// the lifted items left out (its indirect painting; see Board::drawItems).

#include "board/ViewportPixels.h"

#include <QBrush>
#include <QGraphicsScene>
#include <QImage>
#include <QMetaObject>
#include <QPainter>
#include <QPointer>
#include <QRegion>
#include <QTransform>
#include <QVector>
#include <QWidget>

#include <functional>

class QGraphicsItem;
class QGraphicsView;
class QPaintEvent;

class ToolDragPicture
{
public:
    // Paints the scene items given, whole, in that order, with the painter as it is set.
    using PaintItems = std::function<void(QPainter*, const QVector<QGraphicsItem*>&)>;

    ToolDragPicture(QGraphicsView* view, PaintItems paintItems);
    ~ToolDragPicture();

    // After the view has handled a press: a drag of a geometry tool starts when the scene's mouse
    // grabber is one now.
    void startIfToolGrabbed();
    // Ends the picture (and repaints what the lifted items covered); nothing when none is kept.
    void stop();
    bool isActive() const { return m_active; }

    // The board's paint while active. paintView paints the area of the event it is given as the
    // view does.
    void paint(QPaintEvent* event, const std::function<void(QPaintEvent*)>& paintView);
    // While the picture's missing parts are drawn, the view leaves out the items for which this
    // is true (top-level items).
    bool isDrawing() const { return m_drawing; }
    bool isLifted(const QGraphicsItem* topLevel) const;

private:
    using Look = ViewportLook;

    Look currentLook() const;
    // The lifted items' area in viewport pixels (their items and children), with the edge that
    // antialiasing adds.
    QRegion liftedArea() const;
    QRectF liftedSceneRect(const QGraphicsItem* item) const;
    QVector<QRectF> liftedItemRects() const;
    void sceneChanged(const QList<QRectF>& rects);
    // Lifts the top-level items in rect (scene) stacked at or above the lowest lifted item that
    // are not lifted yet; false when that would lift too many.
    bool liftNewItems(const QRectF& rect);
    bool paintsIntoWindow() const;
    bool takeInPainted(const QPainter& onViewport, const QRegion& painted);
    void drawLater(const QRegion& missing);
    void drawMissing();

    QGraphicsView* m_view;
    PaintItems m_paintItems;
    bool m_active = false;
    bool m_drawing = false;
    bool m_drawScheduled = false;
    // The first paint of the drag has taken in what the window showed.
    bool m_seeded = false;
    Look m_look;
    QImage m_image;
    QRegion m_valid;
    QRegion m_missing;
    // In stacking order, bottom first.
    QVector<QGraphicsItem*> m_lifted;
    // Every item of the picture is stacked below this z; every lifted item at or above it.
    qreal m_floor = 0;
    // The scene rectangles of the lifted items and their children when changes were last reported.
    QVector<QRectF> m_liftedWere;
    QMetaObject::Connection m_sceneChanges;
};
