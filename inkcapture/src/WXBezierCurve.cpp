#include "WXBezierCurve.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Quillmark {
namespace {

constexpr double kSpeedCapPerFactor = 160;
// Neighbouring brush points lie at most this far apart (pixels).
constexpr float kMaxStep = 2;
// Each level halves a curve, so 16 levels keep 2-pixel steps over 130,000 pixels, far past any
// screen; a wild pen position gives wider steps instead of a recursion without end.
constexpr int kMaxDepth = 16;
// cos 45 degrees = sin 45 degrees.
constexpr double kDiagonal = 0.70710678118654752;

const BrushAttributes kPenPointAttributes{{0, 0, 0, 255}, {0, 0, 0, 0}};

BrushPoint penPoint(QPointF at, float speed)
{
    BrushPoint point;
    point.x = float(at.x());
    point.y = float(at.y());
    point.speed = speed;
    point.attributes = kPenPointAttributes;
    return point;
}

QPointF position(const BrushPoint& point)
{
    return QPointF(point.x, point.y);
}

BrushPoint mid(const BrushPoint& a, const BrushPoint& b)
{
    return penPoint(QPointF((a.x + b.x) / 2, (a.y + b.y) / 2), (a.speed + b.speed) / 2);
}

float distance(const BrushPoint& a, const BrushPoint& b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

// Appends the points that split the quadratic curve p0-p1-p2 into steps of at most kMaxStep; the
// end points themselves are not appended. The points are taken by value: callers pass points of
// the list that grows.
void quadratic(BrushPoint p0, BrushPoint p1, BrushPoint p2, BrushPoints& out, int depth = 0)
{
    const BrushPoint a = mid(p0, p1);
    const BrushPoint b = mid(p1, p2);
    const BrushPoint m = mid(a, b);
    if (depth < kMaxDepth && distance(p0, m) > kMaxStep)
        quadratic(p0, a, m, out, depth + 1);
    out.append(m);
    if (depth < kMaxDepth && distance(m, p2) > kMaxStep)
        quadratic(m, b, p2, out, depth + 1);
}

// The same for the cubic curve p0-p1-p2-p3.
void cubic(BrushPoint p0, BrushPoint p1, BrushPoint p2, BrushPoint p3, BrushPoints& out, int depth = 0)
{
    const BrushPoint a = mid(p0, p1);
    const BrushPoint b = mid(p1, p2);
    const BrushPoint c = mid(p2, p3);
    const BrushPoint d = mid(a, b);
    const BrushPoint e = mid(b, c);
    const BrushPoint m = mid(d, e);
    if (depth < kMaxDepth && distance(p0, m) > kMaxStep)
        cubic(p0, a, d, m, out, depth + 1);
    out.append(m);
    if (depth < kMaxDepth && distance(m, p3) > kMaxStep)
        cubic(m, e, c, p3, out, depth + 1);
}

// The control point q and the end e of the curve piece that four consecutive pen points give.
void pieceOf(const BrushPoint& w0, const BrushPoint& w1, const BrushPoint& w2, const BrushPoint& w3, BrushPoint* q,
             BrushPoint* e)
{
    *q = mid(mid(w0, w1), mid(w1, w2));
    *e = mid(mid(mid(w1, w2), mid(w2, w3)), *q);
}

} // namespace

WXBezierCurve::WXBezierCurve()
{
    m_attributes.integers[0] = 255;
    m_attributes.integers[1] = 255;
    m_attributes.integers[2] = 255;
    m_attributes.integers[3] = 255;
}

WXBezierCurve::~WXBezierCurve() = default;

void WXBezierCurve::setAttributes(const BrushAttributes* attributes)
{
    if (attributes)
        m_attributes = *attributes;
}

void WXBezierCurve::setMaxWidth(const int* width)
{
    if (width)
        m_maxWidth = *width;
}

void WXBezierCurve::setMinWidth(const int* width)
{
    if (width)
        m_minWidth = *width;
}

void WXBezierCurve::setSpeedFactor(const double* factor)
{
    if (factor)
        m_speedFactor = *factor;
}

void WXBezierCurve::setWidthMode(const int* mode)
{
    if (mode)
        m_widthMode = *mode;
}

void WXBezierCurve::setSegmentCallback(Callback callback)
{
    m_segmentCallback = std::move(callback);
}

void WXBezierCurve::setEndCallback(Callback callback)
{
    m_endCallback = std::move(callback);
}

void WXBezierCurve::attributes(BrushAttributes* buffer) const
{
    if (buffer)
        *buffer = m_attributes;
}

int WXBezierCurve::maxWidth() const
{
    return m_maxWidth;
}

int WXBezierCurve::minWidth() const
{
    return m_minWidth;
}

double WXBezierCurve::speedFactor() const
{
    return m_speedFactor;
}

int WXBezierCurve::widthMode() const
{
    return m_widthMode;
}

void WXBezierCurve::beginStroke(QPointF point)
{
    m_window.clear();
    m_output.clear();
    m_currentWidth = m_maxWidth / 4;
    m_last = point;
    BrushPoint first = penPoint(point, 0);
    first.width = float(m_maxWidth);
    m_window.append(first);
}

void WXBezierCurve::addPoint(QPointF point)
{
    const float speed = speedFrom(m_last, point);
    if (m_window.size() < 4)
        m_window.append(penPoint(point, speed));
    if (m_window.size() == 4) {
        if (m_firstSegment) {
            m_firstSegment = false;
            m_output = firstSegment(m_window, nullptr);
        } else {
            BrushPoint q;
            BrushPoint end;
            pieceOf(m_window[0], m_window[1], m_window[2], m_window[3], &q, &end);
            const BrushPoint from = m_output.isEmpty() ? m_window[0] : m_output.last();
            m_output.clear();
            quadratic(from, q, end, m_output);
        }
        applyWidthRule(m_output);
        emitTo(m_segmentCallback);
        // The window lags one point behind: on the first segment the point is held twice.
        m_window.removeFirst();
        m_window.append(penPoint(point, speed));
    }
    m_last = point;
}

void WXBezierCurve::endStroke(QPointF point)
{
    if (!m_firstSegment) {
        if (m_window.size() == 4) {
            // The last piece runs on from where the last segment ended to the end point.
            if (!m_output.isEmpty()) {
                m_window.removeFirst();
                m_window.prepend(m_output.last());
            }
            const BrushPoint replaced = m_window.last();
            m_window.last() = penPoint(point, speedFrom(position(replaced), point));
            m_output.clear();
            cubic(m_window[0], m_window[1], m_window[2], m_window[3], m_output);
        }
        applyWidthRule(m_output);
        emitTo(m_endCallback);
    } else if (m_widthMode == 0 || m_widthMode == 1 || m_widthMode == 3) {
        if (!m_window.isEmpty()) {
            dab(m_window.first());
            emitTo(m_endCallback);
        }
    } else if (m_widthMode == 2) {
        const float speed = m_window.isEmpty() ? 0 : speedFrom(position(m_window.last()), point);
        m_window.append(penPoint(point, speed));
        const int count = m_window.size();
        if (count == 2)
            m_window.insert(1, mid(m_window[0], m_window[1]));
        if (count == 4) {
            m_output.clear();
            cubic(m_window[0], m_window[1], m_window[2], m_window[3], m_output);
        } else if (count == 2 || count == 3) {
            m_output.clear();
            quadratic(m_window[0], m_window[1], m_window[2], m_output);
        }
        // A lone end point (no beginStroke before) has no curve: the output goes as it is.
        if (count >= 2 && count <= 4)
            applyWidthRule(m_output);
        emitTo(m_endCallback);
    }
    m_firstSegment = true;
}

void WXBezierCurve::setPoints(const QVector<QPointF>& points)
{
    if (points.isEmpty())
        return;
    const int count = points.size() == 2 ? 1 : points.size();
    for (int i = 0; i < count; ++i)
        m_window.append(penPoint(points[i], i == 0 || m_window.isEmpty() ? 0 : cappedDistance(m_window.last(), points[i])));
}

void WXBezierCurve::appendPoint(QPointF point)
{
    m_window.append(penPoint(point, m_window.isEmpty() ? 0 : cappedDistance(m_window.last(), point)));
}

BrushPoints WXBezierCurve::buildStroke()
{
    BrushPoints window = std::exchange(m_window, {});
    m_output.clear();
    const int count = window.size();
    if (count == 0)
        return {};
    if (count == 1) {
        BrushPoint point = window.first();
        point.width = float(2 * m_maxWidth);
        return {point};
    }
    BrushPoints out;
    if (count == 2)
        window.insert(1, mid(window[0], window[1]));
    if (count <= 3) {
        quadratic(window[0], window[1], window[2], out);
    } else {
        BrushPoint end;
        out = firstSegment(window, &end);
        for (int k = 4; k < count; ++k) {
            BrushPoint q;
            pieceOf(window[k - 3], window[k - 2], window[k - 1], window[k], &q, &end);
            quadratic(out.last(), q, end, out);
        }
        quadratic(out.last(), end, window.last(), out);
    }
    applyWidthRule(out);
    return out;
}

BrushAttributes WXBezierCurve::pointAttributes(const BrushPoint&, const BrushPoint&, const BrushPoint&, float,
                                               const BrushAttributes& attributes) const
{
    return attributes;
}

BrushAttributes WXBezierCurve::endPointAttributes(const BrushPoint& point, float halfWidth,
                                                  const BrushAttributes& attributes) const
{
    const BrushPoint neighbour =
        penPoint(QPointF(point.x + halfWidth * kDiagonal, point.y + halfWidth * kDiagonal), point.speed);
    return pointAttributes(point, neighbour, neighbour, halfWidth, attributes);
}

double WXBezierCurve::speedCap() const
{
    return m_speedFactor * kSpeedCapPerFactor;
}

float WXBezierCurve::speedFrom(QPointF from, QPointF point) const
{
    const double dx = std::trunc(point.x() - from.x());
    const double dy = std::trunc(point.y() - from.y());
    return float(std::min(std::sqrt(dx * dx + dy * dy), speedCap()));
}

float WXBezierCurve::cappedDistance(const BrushPoint& from, QPointF point) const
{
    return float(std::min(std::hypot(point.x() - from.x, point.y() - from.y), speedCap()));
}

BrushPoints WXBezierCurve::firstSegment(const BrushPoints& window, BrushPoint* end) const
{
    BrushPoint q;
    BrushPoint e;
    pieceOf(window[0], window[1], window[2], window[3], &q, &e);
    if (end)
        *end = e;
    BrushPoints out;
    cubic(window[0], mid(window[0], window[1]), q, e, out);
    return out;
}

// With the defaults the width runs from 24 pixels at rest down to 8 at the speed cap.
void WXBezierCurve::applyWidthRule(BrushPoints& points)
{
    const double cap = speedCap();
    for (int i = 0; i < points.size(); ++i) {
        BrushPoint& point = points[i];
        // A speed at the cap is full speed, also when the cap is 0.
        const double t = point.speed >= cap ? 1.0 : point.speed / cap;
        double width = 0;
        if (m_widthMode == 0 || m_widthMode == 3) {
            width = m_maxWidth;
        } else if (m_widthMode == 1 || m_widthMode == 2) {
            width = m_maxWidth * (1 - t * t);
            // The brush widens slowly: by half a pixel per point at most.
            if (m_widthMode == 1 && width > m_currentWidth) {
                m_currentWidth += 0.5;
                width = m_currentWidth;
            }
        }
        point.width = float(width + 2.0 * m_minWidth);
        point.attributes = m_attributes;
    }
    if (m_widthMode == 0 || m_widthMode == 1)
        attributesFromNeighbours(points);
}

// A short stroke along 45 degrees through the point, widening by a pixel per step: what a brush
// leaves when it only touches the paper.
void WXBezierCurve::dab(const BrushPoint& at)
{
    m_output.clear();
    m_currentWidth = m_maxWidth;
    const int half = m_maxWidth / 2;
    const QPointF origin(at.x - half * kDiagonal, at.y - half * kDiagonal);
    const double full = double(m_maxWidth) + 2.0 * m_minWidth;
    if (full >= 3) {
        for (qint64 k = 2; k < full; k += 2) {
            if (m_currentWidth < full)
                m_currentWidth += 1;
            BrushPoint point = penPoint(origin + QPointF(k * kDiagonal, k * kDiagonal), 0);
            point.width = float(m_currentWidth);
            m_output.append(point);
        }
    }
    attributesFromNeighbours(m_output);
}

// Each point's neighbours are the points before and after it; an end point has only one.
void WXBezierCurve::attributesFromNeighbours(BrushPoints& points) const
{
    const int last = points.size() - 1;
    for (int i = 0; i <= last; ++i) {
        const BrushPoint& neighbour = points[i > 0 ? i - 1 : std::min(i + 1, last)];
        const BrushPoint& other = points[i < last ? i + 1 : std::max(i - 1, 0)];
        points[i].attributes = pointAttributes(points[i], neighbour, other, points[i].width / 2, m_attributes);
    }
}

void WXBezierCurve::emitTo(const Callback& callback) const
{
    if (callback)
        callback(m_output);
}

} // namespace Quillmark
