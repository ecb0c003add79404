#pragma once
// Mode 5: a contact dragged over the page takes every element it touches off the page at once
// (announced). Each stroke of the eraser is one RemoveAction, pushed at its release with all the
// elements it took, so that one undo brings them all back.

#include "modes/ContactMode.h"

#include <QHash>
#include <QPointer>
#include <QSet>

class QGraphicsItem;
class Slide;

class ObjectEraserMode : public ContactMode
{
public:
    explicit ObjectEraserMode(Board* board);

    Q_CANVAS_ENUM::ModeType modeType() const override;
    void deactivate() override;

protected:
    bool press(const Contact& contact, const QPointF& scenePos) override;
    bool move(const Contact& contact, const QPointF& scenePos) override;
    bool release(const Contact& contact, const QPointF& scenePos) override;
    bool cancelTouches() override;
    bool isFollowing() const override { return !m_strokes.isEmpty(); }

private:
    struct Stroke
    {
        QPointer<Slide> slide;
        QPointF last;
        QSet<QGraphicsItem*> erased;
        bool touch = false;
    };

    // Takes off the elements that the eraser's way from the stroke's last point to scenePos meets.
    void eraseAlong(Stroke& stroke, const QPointF& scenePos);
    // The removal of the stroke becomes one undo step.
    void finish(const Stroke& stroke);

    QHash<int, Stroke> m_strokes;
};
