#pragma once
// The geometry of one drag of a selection frame's current item: a move, a scale by one of the
// eight handles, a turn about the middle, or a pinch. All in page (scene) coordinates; the drag
// only computes the item's new scene transform from the pointer, the frame applies it.

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QTransform>

class FrameDrag
{
public:
    enum class Kind { None, Move, Scale, Rotate, Pinch };

    // The kind of drag a Q_CANVAS_ENUM::HandleType starts (None for none, unlock and unknown codes).
    static Kind kindOf(int handle);

    // item's rectangle in its own coordinates is `local`, its scene transform `sceneTransform`;
    // the pointer went down at `scenePress`. minimum is the smallest size the rectangle may be
    // scaled to, in its own units; proportional keeps the aspect at the corner handles.
    void start(Kind kind, int handle, const QRectF& local, const QTransform& sceneTransform,
               const QPointF& scenePress, const QSizeF& minimum, bool proportional);
    void stop() { m_kind = Kind::None; }

    Kind kind() const { return m_kind; }
    bool active() const { return m_kind != Kind::None; }
    const QTransform& startTransform() const { return m_start; }

    // The item's scene transform with the pointer at scenePos (move, scale, rotate).
    QTransform transformAt(const QPointF& scenePos) const;
    // The item's scene transform for a pinch of `factor` about the rectangle's middle.
    QTransform pinchedBy(double factor) const;

private:
    QTransform scaledAbout(const QPointF& anchor, double sx, double sy) const;

    Kind m_kind = Kind::None;
    int m_handle = 0;
    QRectF m_local;
    QTransform m_start;
    QTransform m_startInverse;
    QPointF m_press;
    QSizeF m_minimum;
    bool m_proportional = false;
};
