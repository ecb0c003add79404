#pragma once
// Mode 4: a contact dragged over the page cuts away the parts of ink and writing-brush strokes
// under a square eraser (the board state's pixel-eraser size, in screen pixels whatever the zoom).
// A cut element keeps its id; one that nothing is left of leaves the page at once (announced). At
// the release the cut elements are announced as erasered and the stroke becomes one EraseAction.

#include "modes/ContactMode.h"
#include "undo/EraseAction.h"

#include <QHash>
#include <QPointer>
#include <QSet>

class QGraphicsItem;
class Slide;

class PixelEraserMode : public ContactMode
{
public:
    explicit PixelEraserMode(Board* board);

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
        QHash<QGraphicsItem*, EraseAction::Change> changes;
        QSet<QGraphicsItem*> emptied;
        bool touch = false;
    };

    // Cuts along the eraser's way from the stroke's last point to scenePos.
    void eraseAlong(Stroke& stroke, const QPointF& scenePos);
    // The cut elements are announced and the stroke becomes one undo step.
    void finish(Stroke& stroke);
    void updateBusy();

    QHash<int, Stroke> m_strokes;
};
