#pragma once
// The selection frame that the board drives: the board's widget frame (ElementFrame) and each
// slide's scene frame (SceneElementFrame) implement it, and the board program derives its own
// frames from those two. Coordinates are the frame's own (widget or scene) unless said otherwise.

#include "canvas/CanvasGlobal.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QSizeF>

class QGestureEvent;
class QGraphicsItem;
class QPainter;
class QWidget;

class CANVAS_EXPORT IElementFrame
{
public:
    virtual ~IElementFrame();

    // In this order.
    virtual void updateFrame(const QPointF& pos, double w, double h) = 0;
    virtual QSizeF frameSize() const = 0;
    virtual QPointF framePosition() const = 0;
    virtual void setFramePosition(const QPointF& pos) = 0;
    virtual void setFrameSize(double w, double h) = 0;
    virtual void drawFrame(QPainter* painter) = 0;
    virtual void drawHandles(QPainter* painter) = 0;
    virtual void showFrame(bool show) = 0;
    // Selects these items (several go into the frame's FrameInternalItemGroup) and frames them.
    virtual void setSelect(QList<QGraphicsItem*> items, bool select) = 0;
    virtual void setEventSource(QList<QGraphicsItem*> items) = 0;
    // The selected items.
    virtual QList<QGraphicsItem*> eventSource() const = 0;
    virtual void setItemGroupVisible(bool visible) = 0;
    virtual bool isItemGroup(QGraphicsItem* item) const = 0;
    // Drags: move, 8-way scale, rotate, and the unlock control. A release ends the drag with one
    // undo step.
    virtual void inputMousePress(const QPointF& pos, Qt::KeyboardModifiers modifiers) = 0;
    virtual void inputMouseMove(const QPointF& pos, Qt::KeyboardModifiers modifiers) = 0;
    virtual void inputMouseRelease(const QPointF& pos, Qt::KeyboardModifiers modifiers) = 0;
    // The frame as a widget, or null for a frame that is a scene item.
    virtual QWidget* frameWidget() = 0;
    // Q_CANVAS_ENUM::HandleType under pos.
    virtual int hitTest(const QPoint& pos) const = 0;
    virtual void setControlHandlerSize(const QSize& size) = 0;
    virtual QRectF getTopLeftArea() const = 0;
    virtual QRectF getTopRightArea() const = 0;
    virtual QRectF getBottomLeftArea() const = 0;
    virtual QRectF getBottomRightArea() const = 0;
    virtual QRectF getLeftMidArea() const = 0;
    virtual QRectF getTopMidArea() const = 0;
    virtual QRectF getRightMidArea() const = 0;
    virtual QRectF getBottomMidArea() const = 0;
    // Emits selectionChanged(selected) where the frame has that signal.
    virtual void emitSelectionChanged(bool selected) = 0;
    // Fits the frame to its items again.
    virtual void updateFrame() = 0;
    // A pinch scales the selection.
    virtual void inputGestureEvent(QGestureEvent* event) = 0;
    virtual double handleRadius() const = 0;
    virtual double rotateHandleDistance() const = 0;
    virtual QSize handleHitSize() const = 0;
    virtual bool isProportionalScale() const = 0;
    virtual void setProportionalScale(bool value, bool repaint) = 0;
};
