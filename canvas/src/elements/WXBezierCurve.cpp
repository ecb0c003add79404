#include "canvas/WXBezierCurve.h"

#include "common/NotBuiltYet.h"

// The smoothing of writing-brush strokes comes with the ink stage.

struct WXBezierCurve::Private
{
};

WXBezierCurve::WXBezierCurve(QObject* parent)
    : QObject(parent)
    , d(std::make_unique<Private>())
{
}

WXBezierCurve::~WXBezierCurve() = default;

void WXBezierCurve::setBrushWidth(int) { notBuiltYet(Q_FUNC_INFO); }
void WXBezierCurve::setInputPoints(const QList<QPointF>&) { notBuiltYet(Q_FUNC_INFO); }
QList<PointNode> WXBezierCurve::takeResultPoints() { notBuiltYet(Q_FUNC_INFO); return {}; }
