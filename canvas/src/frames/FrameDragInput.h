#pragma once
// The pointer side of a selection frame's drags, one copy for the widget frame and the scene
// frame: a press on a handle or on the body starts a drag of the frame's current item, each move
// gives it its new place, the release ends it with one undo step (only when something moved), and
// a press and release on the unlock control unlocks. A pinch scales the current item about its
// middle. Positions are in the frame's own input coordinates; the host maps them to the page and
// says what the drag acts on.

#include "frames/FrameDrag.h"

#include <QList>
#include <QMap>
#include <QPointF>
#include <QSet>
#include <QTransform>

#include <optional>

class QGestureEvent;
class QGraphicsItem;

class FrameDragInput
{
public:
    class Host
    {
    public:
        virtual ~Host() = default;
        // Q_CANVAS_ENUM::HandleType under pos.
        virtual int dragHitTest(const QPointF& pos) const = 0;
        virtual bool dragLocked() const = 0;
        // The item the drag turns (the single selected item or the group of several), null for
        // none, and its rectangle in its own coordinates.
        virtual QGraphicsItem* dragItem() const = 0;
        virtual QRectF dragRect() const = 0;
        // The selected items, whose transforms before the drag the undo step keeps.
        virtual QList<QGraphicsItem*> dragItems() const = 0;
        virtual QPointF dragToScene(const QPointF& pos) const = 0;
        // Page to screen (the view's transform), for the smallest size on the screen.
        virtual QTransform dragSceneToView() const = 0;
        virtual double dragMinimumSide() const = 0;
        virtual bool dragProportional() const = 0;
        // The first change of a drag, each change, and its end with the items and their transforms
        // before it (the host pushes the undo step and tells who listens).
        virtual void dragStarted() = 0;
        virtual void dragChanged() = 0;
        virtual void dragFinished(const QSet<QGraphicsItem*>& items, const QMap<QGraphicsItem*, QTransform>& before) = 0;
        virtual void dragUnlockClicked() = 0;
        // A move's step may be shown without placing the item yet (a large selection, whose
        // placing and repaint at each step would cost more than a frame): true when the host
        // shows the item at that scene transform (firstStep: the drag's first change). The item
        // is then placed before the drag ends, or when the host calls placeUnplaced; dragPlaced
        // follows.
        virtual bool dragShowUnplaced(const QTransform& sceneTransform, bool firstStep)
        {
            Q_UNUSED(sceneTransform);
            Q_UNUSED(firstStep);
            return false;
        }
        virtual void dragPlaced() {}
    };

    explicit FrameDragInput(Host& host);

    void press(const QPointF& pos);
    void move(const QPointF& pos);
    void release(const QPointF& pos);
    void gesture(QGestureEvent* event);
    // Ends a drag under way (its undo step when something moved) and forgets the press.
    void end();
    // Puts the item where a step showed it without placing it; nothing when it is placed.
    void placeUnplaced();
    // The scene transform a step showed the item at without placing it yet.
    const std::optional<QTransform>& unplaced() const { return m_unplaced; }

    // The drag under way has changed something, by this kind.
    bool isScaling() const { return m_moved && m_drag.kind() == FrameDrag::Kind::Scale; }
    bool isRotating() const { return m_moved && m_drag.kind() == FrameDrag::Kind::Rotate; }
    bool isMoving() const { return m_moved && m_drag.kind() == FrameDrag::Kind::Move; }

private:
    void begin(FrameDrag::Kind kind, int handle, const QPointF& scenePress);
    void apply(const QTransform& sceneTransform);
    void finish();

    Host& m_host;
    FrameDrag m_drag;
    int m_pressedHandle;
    bool m_moved = false;
    QMap<QGraphicsItem*, QTransform> m_before;
    std::optional<QTransform> m_unplaced;
};
