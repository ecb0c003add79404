#pragma once
// A slide's scene selection frame: an item of the slide that frames one delegated item with ten
// SceneFrameButton handles, and runs text editing. The board program derives its page frame from
// it; the slide owns the frame. Type 0x80010000. Paints nothing outside a board's viewport.

#include "canvas/CanvasGlobal.h"
#include "canvas/ISceneElementFrame.h"
#include "canvas/IUtilityElement.h"

#include <QColor>
#include <QFont>
#include <QGraphicsRectItem>
#include <QObject>
#include <QSet>

#include <memory>

class SceneFrameButton;
class TextElement;

class CANVAS_EXPORT SceneElementFrame : public QObject, public QGraphicsRectItem,
                                        public ISceneElementFrame, public IUtilityElement
{
    Q_OBJECT

public:
    // flag true: a frame for a transient (split-screen) slide. Created hidden.
    explicit SceneElementFrame(bool flag, QGraphicsItem* parent = nullptr);
    ~SceneElementFrame() override;

    int type() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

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

    void setDelegated(QGraphicsItem* item) override;
    QGraphicsItem* delegatedItem() const override;
    bool isFrameVisible() const override;
    void textItemBeginEdit() override;
    void textItemEndEdit() override;
    bool isTextItemEditing() const override;
    bool isKrivoIntermediateItem() const override;
    void setSceneFrameFlag(bool flag) override;

    void hook1() override;
    void hook2() override;
    void hook3(QVariant value) override;
    void hook4() override;
    void setUtilityState(int state) override;
    int utilityState() const override;

    // Margins beyond the framed item, in scene coordinates.
    void increaseTop(double margin, double extra, bool relayout);
    void increaseRight(double margin, double extra, bool relayout);
    void increaseLeft(double margin, double extra, bool relayout);
    void increaseBottom(double margin, double extra, bool relayout);
    virtual void lock(bool record);
    virtual void unlock(bool record);
    bool isLocked() const;
    // "Aread" kept: the board program overrides it by that name.
    virtual QRectF getUnlockAread() const;
    double unlockVerticalPos() const;
    double unlockHorizontalOffset() const;
    // The handle items, index 0-9, null when absent: 0 rotation, 1 unlock, 2 top-mid, 3 top-left,
    // 4 top-right, 5 right-mid, 6 left-mid, 7 bottom-left, 8 bottom-mid, 9 bottom-right.
    SceneFrameButton* frameButton(int index) const;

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
    void enterTextEditor();
    void leaveTextEditor();
    void selectionChanged(bool selected);
    // Format at the caret of the edited text.
    void fontChanged(QFont font);
    void backgroundChanged(QColor color);
    void foregoundChanged(QColor color);  // "foregound" kept: connected by name
    void alignmentChanged(Qt::Alignment alignment);

private:
    // Emits the four format signals for the caret of the edited text.
    void emitCaretFormat();
    // A box whose editing ended with no text leaves the page.
    void removeEmptyText(TextElement* text);

    struct Private;
    std::unique_ptr<Private> d;
};
