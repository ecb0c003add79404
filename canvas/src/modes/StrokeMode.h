#pragma once
// Base of the modes in which the engine draws a pen stroke itself: each contact draws a live
// stroke on the page it began on; at its release the mode turns the points into its element. A
// stroke that is cancelled, or whose mode ends before its release, leaves nothing behind.

#include "modes/ContactMode.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QPointF>

class Slide;
class StrokePreviewItem;

class StrokeMode : public ContactMode
{
public:
    explicit StrokeMode(Board* board);
    ~StrokeMode() override;

    void deactivate() override;

protected:
    // The colour and width of the live stroke of the next press.
    virtual QColor strokeColor() const = 0;
    virtual double strokeWidth() const = 0;
    // The contact was lifted: points (at least one) become the mode's element on slide.
    virtual void finishStroke(Slide* slide, const QList<QPointF>& points) = 0;

    bool press(const Contact& contact, const QPointF& scenePos) override;
    bool move(const Contact& contact, const QPointF& scenePos) override;
    bool release(const Contact& contact, const QPointF& scenePos) override;
    bool cancelTouches() override;
    bool isFollowing() const override { return !m_strokes.isEmpty(); }

private:
    struct Stroke
    {
        QPointer<Slide> slide;
        QList<QPointF> points;
        StrokePreviewItem* preview = nullptr;
        bool touch = false;
    };

    bool addPoint(int id, const QPointF& scenePos);
    void dropStroke(const Stroke& stroke);

    QHash<int, Stroke> m_strokes;
};
