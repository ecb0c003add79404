#pragma once
// The board's widget selection frame: a transparent child widget over the board's viewport that
// frames the selected items (several of them through its FrameInternalItemGroup) and drags them.
// The board program derives its frame from it. Created hidden.

#include "canvas/CanvasGlobal.h"
#include "canvas/IElementFrame.h"

#include <QSet>
#include <QWidget>

#include <memory>

class FrameInternalItemGroup;
class QTransform;

class CANVAS_EXPORT ElementFrame : public QWidget, public IElementFrame
{
    Q_OBJECT

public:
    // parent is the board.
    explicit ElementFrame(QWidget* parent);
    ~ElementFrame() override;

    void updateFrame(const QPointF& pos, double w, double h) override;
    QSizeF frameSize() const override;
    QPointF framePosition() const override;
    void setFramePosition(const QPointF& pos) override;
    void setFrameSize(double w, double h) override;
    void drawFrame(QPainter* painter) override;
    void drawHandles(QPainter* painter) override;
    void showFrame(bool show) override;
    void setSelect(QList<QGraphicsItem*> items, bool select) override;
    void setEventSource(QList<QGraphicsItem*> items) override;
    QList<QGraphicsItem*> eventSource() const override;
    void setItemGroupVisible(bool visible) override;
    bool isItemGroup(QGraphicsItem* item) const override;
    void inputMousePress(const QPointF& pos, Qt::KeyboardModifiers modifiers) override;
    void inputMouseMove(const QPointF& pos, Qt::KeyboardModifiers modifiers) override;
    void inputMouseRelease(const QPointF& pos, Qt::KeyboardModifiers modifiers) override;
    QWidget* frameWidget() override;
    int hitTest(const QPoint& pos) const override;
    void setControlHandlerSize(const QSize& size) override;
    QRectF getTopLeftArea() const override;
    QRectF getTopRightArea() const override;
    QRectF getBottomLeftArea() const override;
    QRectF getBottomRightArea() const override;
    QRectF getLeftMidArea() const override;
    QRectF getTopMidArea() const override;
    QRectF getRightMidArea() const override;
    QRectF getBottomMidArea() const override;
    void emitSelectionChanged(bool selected) override;
    void updateFrame() override;
    void inputGestureEvent(QGestureEvent* event) override;
    double handleRadius() const override;
    double rotateHandleDistance() const override;
    QSize handleHitSize() const override;
    bool isProportionalScale() const override;
    void setProportionalScale(bool value, bool repaint) override;

    // Margins of the frame widget beyond the selection rectangle (room for handle pictures and
    // the rotation handle).
    void increaseTop(double margin, double extra, bool relayout);
    void increaseRight(double margin, double extra, bool relayout);
    void increaseLeft(double margin, double extra, bool relayout);
    void increaseBottom(double margin, double extra, bool relayout);
    QSize controlHandlerSize() const;

    // Locks or unlocks the selected items; record true lets a subclass push the undo step (this
    // class pushes none).
    virtual void lock(bool record);
    virtual void unlock(bool record);
    bool isLocked() const;
    // The internal group of the selection (present, empty, for a single item too).
    FrameInternalItemGroup* getItemGroup() const;
    bool isFrameMinimumWidthReached() const;
    bool isFrameMinimumHeightReached() const;
    // "Aread" kept: the board program overrides it by that name.
    virtual QRectF getUnlockAread() const;
    virtual QRectF getRotationArea() const;
    // Shows or hides a framed element's own toolbar (a video bar).
    void isShowToolbarOfItem(bool show);
    void updateFrameOnItemCollectionChanged();
    void updateFrameOnMouseRelease();

    // Drag state for subclasses.
    double topInset() const;
    bool isScaling() const;
    bool isRotating() const;
    bool isMoving() const;

    // Emits transformAfterChanged(items); used by undo and redo of transforms.
    void notifyTransformAfterChanged(const QSet<QGraphicsItem*>& items);

signals:
    void transformBeforeChanged();
    void transformChanging();
    void transformAfterChanged(const QSet<QGraphicsItem*>& items);
    // Argument-less form, so that actions can be connected to the frame's signal by name.
    void transformAfterChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    // A drag entering the board over the frame reaches the frame's dragEnterEvent too.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The smallest side, on the screen, that scaling leaves the selection.
    double minimumSide() const;
    QRectF handleArea(int corner) const;
    QRectF midArea(int from, int to) const;
    QPointF toScene(const QPointF& framePos) const;

    struct Private;
    std::unique_ptr<Private> d;
};
