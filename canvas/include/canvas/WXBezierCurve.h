#pragma once
// Smooths the input points of a writing-brush stroke into width-carrying points that
// MaoBiGraphicsElement::addPoints accepts: a curve through the points (quadratic pieces between
// the midpoints of consecutive points), sampled closely enough for the brush outline, with a width
// that thins where the hand moves fast and tapers where the brush lifts. Used in this order: the
// brush width, the input points of one stroke, then the result. Constructed with the ink canvas
// (or the board's writing-brush mode) as parent.

#include "canvas/CanvasGlobal.h"
#include "canvas/PointNode.h"

#include <QList>
#include <QObject>
#include <QPointF>

#include <memory>

class CANVAS_EXPORT WXBezierCurve : public QObject
{
    Q_OBJECT

public:
    explicit WXBezierCurve(QObject* parent = nullptr);
    ~WXBezierCurve() override;

    // The brush's full width in scene pixels (at least 1).
    virtual void setBrushWidth(int width);
    // The points of one stroke, in drawing order; replaces the points given before.
    virtual void setInputPoints(const QList<QPointF>& points);
    // The smoothed points of the stroke given last; the input is used up (a second call without
    // new points gives an empty list). A single point gives one point of the full width.
    virtual QList<PointNode> takeResultPoints();

private:
    struct Private;
    std::unique_ptr<Private> d;
};
