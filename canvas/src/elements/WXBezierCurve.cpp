#include "canvas/WXBezierCurve.h"

#include <QLineF>
#include <QtMath>

#include <cmath>
#include <utility>
#include <vector>

namespace {

// Closer input points add nothing to the curve but noise.
constexpr double kMinimumStep = 0.5;
// A stroke thins down to this share of the brush width when the hand is fast ...
constexpr double kThinnest = 0.4;
// ... and each point moves its width this far towards the new target: the width changes smoothly.
constexpr double kWidthFollow = 0.3;
// The last part of a stroke, as long as this many brush widths, tapers down to kTipShare.
constexpr double kTailWidths = 1.5;
constexpr double kTipShare = 0.35;

struct Sample
{
    QPointF pt;
    double width;
};

QList<QPointF> withoutRepeats(const QList<QPointF>& points)
{
    QList<QPointF> kept;
    for (const QPointF& p : points) {
        if (!qIsFinite(p.x()) || !qIsFinite(p.y()))
            continue;
        if (kept.isEmpty() || QLineF(kept.last(), p).length() >= kMinimumStep)
            kept.append(p);
    }
    return kept;
}

// The width at each input point: full at the press, then following the speed (the distance from
// the point before stands for it).
std::vector<double> pointWidths(const QList<QPointF>& points, double brush)
{
    std::vector<double> widths(size_t(points.size()), brush);
    for (int i = 1; i < points.size(); ++i) {
        const double step = QLineF(points[i - 1], points[i]).length();
        const double target = brush * qBound(kThinnest, 1.0 / (1.0 + step / (2 * brush)), 1.0);
        widths[size_t(i)] = widths[size_t(i - 1)] + (target - widths[size_t(i - 1)]) * kWidthFollow;
    }
    return widths;
}

QPointF quadratic(const QPointF& a, const QPointF& c, const QPointF& b, double t)
{
    const double u = 1 - t;
    return u * u * a + 2 * u * t * c + t * t * b;
}

double quadratic(double a, double c, double b, double t)
{
    const double u = 1 - t;
    return u * u * a + 2 * u * t * c + t * t * b;
}

// One quadratic piece from a to b bent towards c, sampled every `spacing` (the first point left
// out: it ends the piece before).
void samplePiece(const Sample& a, const Sample& c, const Sample& b, double spacing, std::vector<Sample>& out)
{
    const double length = QLineF(a.pt, c.pt).length() + QLineF(c.pt, b.pt).length();
    const int steps = qMax(1, int(std::ceil(length / spacing)));
    for (int s = 1; s <= steps; ++s) {
        const double t = double(s) / steps;
        out.push_back({quadratic(a.pt, c.pt, b.pt, t), quadratic(a.width, c.width, b.width, t)});
    }
}

void taperTail(std::vector<Sample>& samples, double brush)
{
    const double tail = kTailWidths * brush;
    double fromEnd = 0;
    for (size_t i = samples.size(); i-- > 1;) {
        if (fromEnd >= tail)
            break;
        const double share = kTipShare + (1 - kTipShare) * (fromEnd / tail);
        samples[i].width *= share;
        fromEnd += QLineF(samples[i - 1].pt, samples[i].pt).length();
    }
}

} // namespace

struct WXBezierCurve::Private
{
    double brush = 1;
    QList<QPointF> input;
};

WXBezierCurve::WXBezierCurve(QObject* parent)
    : QObject(parent)
    , d(std::make_unique<Private>())
{
}

WXBezierCurve::~WXBezierCurve() = default;

void WXBezierCurve::setBrushWidth(int width)
{
    d->brush = qMax(1, width);
}

void WXBezierCurve::setInputPoints(const QList<QPointF>& points)
{
    d->input = points;
}

QList<PointNode> WXBezierCurve::takeResultPoints()
{
    const QList<QPointF> points = withoutRepeats(std::exchange(d->input, {}));
    const double brush = d->brush;
    if (points.isEmpty())
        return {};
    if (points.size() == 1)
        return {PointNode{points.first(), brush}};

    const std::vector<double> widths = pointWidths(points, brush);
    auto at = [&](int i) { return Sample{points[i], widths[size_t(i)]}; };
    auto midpoint = [&](int i, int j) {
        return Sample{(points[i] + points[j]) / 2, (widths[size_t(i)] + widths[size_t(j)]) / 2};
    };
    // Close enough that the discs of the outline overlap.
    const double spacing = qMax(1.0, brush / 4);
    std::vector<Sample> samples{at(0)};
    const int last = points.size() - 1;
    // From the first point through the midpoints, each piece bent towards the point between them,
    // to the last point.
    Sample from = at(0);
    for (int i = 1; i < last; ++i) {
        const Sample to = midpoint(i, i + 1);
        samplePiece(from, at(i), to, spacing, samples);
        from = to;
    }
    const Sample end = at(last);
    samplePiece(from, midpoint(last - 1, last), end, spacing, samples);
    taperTail(samples, brush);

    QList<PointNode> result;
    result.reserve(int(samples.size()));
    for (const Sample& s : samples)
        result.append(PointNode{s.pt, s.width});
    return result;
}
