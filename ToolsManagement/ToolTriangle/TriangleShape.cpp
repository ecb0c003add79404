/*
 * Computes and paints the set square with functions that keep no changing state: callers pass in
 * the measures, the screen rule and the Shape that build() made from them. P1 is the right angle,
 * P0 the end of the vertical leg and P2 the end of the graduated horizontal leg; Q0 to Q2 are the
 * matching corners of the opening. These points lie in the unturned local frame. Turning enters as
 * a QTransform given to the functions that answer in window coordinates, while paint() relies on
 * the painter carrying it.
 */
#include "TriangleShape.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QRegion>

#include <cmath>

namespace TriangleShape {

namespace {

constexpr int kInset = 70;
constexpr int kBandDepth = 20;
constexpr double kTipLength = 30;

// Cuts towards zero, so 114.8 becomes 114 and -0.5 becomes 0.
int whole(double value)
{
    return int(value);
}

} // namespace

// The result holds for exactly these measures; build again after changing one. Width and height
// must not be zero, since both are divisors below.
Shape build(const Vorin::Common::ScreenRule& rule, const Triangle& t)
{
    Shape s;
    // Last pixel inside, not one past it: left 685 and width 550 give 1234.
    const int right = t.left + t.width - 1;
    const int bottom = t.top + t.height - 1;
    const double w = t.width;
    const double h = t.height;
    // Bit 0 of the orientation puts the right angle on the right, bit 1 puts it at the top; the
    // default branch serves 3.
    switch (t.orientation) {
    case 0:
        s.p1 = QPointF(t.left, bottom), s.p0 = QPointF(t.left, t.top), s.p2 = QPointF(right, bottom);
        break;
    case 1:
        s.p1 = QPointF(right, bottom), s.p0 = QPointF(right, t.top), s.p2 = QPointF(t.left, bottom);
        break;
    case 2:
        s.p1 = QPointF(t.left, t.top), s.p0 = QPointF(t.left, bottom), s.p2 = QPointF(right, t.top);
        break;
    default:
        s.p1 = QPointF(right, t.top), s.p0 = QPointF(right, bottom), s.p2 = QPointF(t.left, t.top);
        break;
    }

    const int depth = rule.single(kBandDepth);
    // The strip lies outside the graduated leg. A QRect starts at its top left, so the left end of
    // the leg is taken, raised by the depth when that leg is the top edge.
    const QPointF stripCorner = t.orientation == 0 ? s.p1
                                : t.orientation == 1 ? s.p2
                                : t.orientation == 2 ? s.p1 - QPointF(0, depth)
                                                     : s.p2 - QPointF(0, depth);
    s.horizontalBand = QRect(stripCorner.toPoint(), QSize(t.width - 1, depth));
    const int bandLeft = t.dirX() > 0 ? t.left - depth : right;
    s.verticalBand = QRect(QPoint(bandLeft, t.top), QSize(depth, t.height - 1));

    s.hypotenuse = std::sqrt(w * w + h * h);
    const double c = s.hypotenuse;
    const int d = rule.width(kInset);
    // The opening's sides run parallel to the outer ones at distance d. Near the sharp corners
    // this takes more than d along a leg: with w = 300, h = 400, c = 500 and d = 70, e is 70 * 900
    // / 300 = 210 and f is 70 * 800 / 400 = 140. The opening then has legs of about 90 and 120,
    // the same 3 to 4 ratio.
    const double e = d * (h + c) / w;
    const double f = d * (w + c) / h;
    switch (t.orientation) {
    case 0:
        s.q0 = QPointF(t.left + d, whole(t.top + e)), s.q1 = QPointF(t.left + d, bottom - d);
        s.q2 = QPointF(whole(right - f), bottom - d);
        break;
    case 1:
        s.q0 = QPointF(right - d, whole(t.top + e)), s.q1 = QPointF(right - d, bottom - d);
        s.q2 = QPointF(whole(t.left + f), bottom - d);
        break;
    case 2:
        s.q0 = QPointF(t.left + d, whole(bottom - e)), s.q1 = QPointF(t.left + d, t.top + d);
        s.q2 = QPointF(whole(right - f), t.top + d);
        break;
    default:
        s.q0 = QPointF(right - d, whole(bottom - e)), s.q1 = QPointF(right - d, t.top + d);
        s.q2 = QPointF(whole(t.left + f), t.top + d);
        break;
    }
    // From the opening's corner at Q2 across the band to the hypotenuse.
    s.hypotenuseFoot = QPointF(whole(s.q2.x() + t.dirX() * d * h / c), whole(s.q2.y() - t.dirY() * d * w / c));

    const double tip = rule.widthF(kTipLength);
    // Each tip is a small triangle at a sharp corner, reaching about the tip length along the leg
    // and along the hypotenuse.
    s.tipP2 = QPolygonF({s.p2, s.p2 + tip * (s.p1 - s.p2) / w, s.p2 + tip * (s.p0 - s.p2) / c});
    s.tipP0 = QPolygonF({s.p0, s.p0 + tip * (s.p1 - s.p0) / h, s.p0 + tip * (s.p2 - s.p0) / c});
    return s;
}

// The offset runs from the right angle along the graduated leg, towards P2, and y stays on the
// edge.
QPointF pivot(const Triangle& t, const Shape& s, int offset)
{
    return QPointF(s.p1.x() + t.dirX() * offset, s.p1.y());
}

// Marks run from the pivot towards the sharp corner, one per millimetre, and end early at the
// first one that would touch the hypotenuse. Painting uses this same list.
QVector<TriangleTick> ticks(const Vorin::Common::ScreenRule& rule, const Triangle& t, const Shape& s,
                            const QFont& font, int margin, int halfMargin, int pixelsPerMm)
{
    const QFontMetricsF metrics{font};
    const QPointF p = pivot(t, s, margin + halfMargin);
    const double kw = rule.factors().width;
    const double kh = rule.factors().height;
    const double w = t.width;
    const double h = t.height;
    const int right = t.left + t.width - 1;
    const int count = (t.width - 2 * margin - 2 * halfMargin) / pixelsPerMm;
    QVector<TriangleTick> marks;
    for (int i = 0; i < count / kw; ++i) {
        TriangleTick tick;
        tick.x = whole(kw * i * pixelsPerMm * t.dirX() + p.x());
        tick.length = whole((i % 10 == 0 ? 15 : i % 5 == 0 ? 10 : 5) * kh);
        // The room under a mark shrinks in proportion to its distance from the corner: in a 550 by
        // 280 triangle, 50 pixels away it is 280 / 550 * 50 = 25 pixels deep.
        const double toCorner = t.dirX() > 0 ? right - tick.x : tick.x - t.left;
        const double hypotenuseY = p.y() - t.dirY() * (h / w) * toCorner;
        // This ends the list, not just the mark. At scale 1 a 15 pixel mark fails within about 29
        // pixels of the corner, and shorter marks after it are dropped too.
        if (t.dirY() > 0 ? p.y() - tick.length <= hypotenuseY : hypotenuseY <= p.y() + tick.length)
            break;
        if (i % 10 == 0) {
            tick.centimetre = i / 10;
            const QString text = QString::number(tick.centimetre);
            const double tw = metrics.horizontalAdvance(text);
            const double th = metrics.tightBoundingRect(text).height();
            // The number stands beyond the longest mark with a gap of 5. The rectangle's top is
            // wanted, so above a bottom edge its height is subtracted as well.
            const int ly = t.dirY() > 0 ? whole(p.y() - 5 - 15 * kh - (th + 5)) : whole(p.y() + 5 + 15 * kh);
            const int r = whole(tick.x + tw / 2);
            bool inside = false;
            // The side of the number facing the sharp corner is tested, where the hypotenuse comes
            // nearest. A number that fails leaves its mark in the list with an empty rectangle,
            // which paint() skips.
            switch (t.orientation) {
            case 0:
                inside = p.y() - (w + p.x() - r) * h / w <= ly;
                break;
            case 1:
                inside = p.y() - (r - tw - t.left) * h / w <= ly;
                break;
            case 2:
                inside = (w + p.x() - r) * h / w + p.y() >= ly + th + 5;
                break;
            default:
                inside = (r - tw - t.left) * h / w + p.y() >= ly + th + 5;
                break;
            }
            if (inside)
                tick.label = QRect(whole(tick.x - tw / 2), ly, whole(tw), whole(th + 5));
        }
        marks.append(tick);
    }
    return marks;
}

void paint(QPainter* painter, const Vorin::Common::ScreenRule& rule, const Triangle& t, const Shape& s,
           const Colours& colours, const QFont& font, int margin, int halfMargin, int pixelsPerMm)
{
    // The strip comes first and the tips last, so that the tips cover the bands and any marks
    // beneath them.
    painter->fillRect(s.horizontalBand, colours.band);
    painter->setPen(Qt::NoPen);
    auto band = [&](const QPolygonF& shape, const QPointF& from, const QPointF& to) {
        QLinearGradient gradient(from, to);
        gradient.setColorAt(0, colours.light);
        gradient.setColorAt(1, colours.shade);
        painter->setBrush(gradient);
        painter->drawPolygon(shape, Qt::OddEvenFill);
    };
    // Three quadrilaterals meet at the corners and leave the opening unpainted. Each gradient runs
    // straight across its band, light at the outer edge and shaded at the opening; without a pen
    // no seams show between them.
    band(QPolygonF({s.p0, s.q0, s.q1, s.p1}), QPointF(s.p0.x(), 0), QPointF(s.q0.x(), 0));
    band(QPolygonF({s.p1, s.q1, s.q2, s.p2}), QPointF(0, s.p1.y()), QPointF(0, s.q1.y()));
    band(QPolygonF({s.p2, s.q2, s.q0, s.p0}), s.hypotenuseFoot, s.q2);
    painter->setBrush(Qt::NoBrush);
    // This pen stays set for the marks, the numbers and the edges of the tips.
    painter->setPen(QPen(colours.outline, 1));
    painter->drawPolygon(s.corners());
    painter->drawPolygon(s.opening());

    painter->setFont(font);
    const QPointF p = pivot(t, s, margin + halfMargin);
    for (const TriangleTick& tick : ticks(rule, t, s, font, margin, halfMargin, pixelsPerMm)) {
        painter->drawLine(tick.x, whole(p.y()), tick.x, whole(p.y() - t.dirY() * tick.length));
        if (!tick.label.isEmpty())
            painter->drawText(tick.label, Qt::AlignVCenter, QString::number(tick.centimetre));
    }

    painter->setBrush(QColor(0, 0, 0, 255));
    painter->drawPolygon(s.tipP2);
    painter->drawPolygon(s.tipP0);
}

HandlePlaces handlePlaces(const Vorin::Common::ScreenRule& rule, const Triangle& t, const Shape& s,
                          const QTransform& transform, const QVector<QSize>& column, const QSize& rotate)
{
    const int m = rule.width(kInset);
    // The same distance as f in build(), so the turning handle starts level with Q2, the opening's
    // corner near the graduated leg's end.
    const double k = m * (t.width + s.hypotenuse) / t.height;
    const int right = t.left + t.width - 1;
    const int bottom = t.top + t.height - 1;
    const bool rightAngleLeft = t.dirX() > 0;
    const bool rightAngleBottom = t.dirY() > 0;
    auto place = [&](const QSize& size, double x, double y) {
        const int bw = size.width();
        const int bh = size.height();
        // Handles are upright widgets, so just the centre is turned, and the corner is then taken
        // back from it. Turning the corner itself would make the handle swing off its place.
        const QPointF centre = transform.map(QPointF(x + bw / 2, y + bh / 2));
        return (centre - QPointF(bw / 2, bh / 2)).toPoint();
    };
    HandlePlaces places;
    for (int row = 0; row < column.size(); ++row) {
        const int bw = column[row].width();
        const int bh = column[row].height();
        // The column fills the band beside the opening, its inner side flush with it. Rows are
        // stacked from Q1 away from the graduated leg, each by its own height, so equal handles
        // touch without overlapping.
        const double x = rightAngleLeft ? t.left + m - bw : right - m;
        const double y = rightAngleBottom ? bottom - m - (row + 1) * bh : t.top + m + row * bh;
        places.column.append(place(column[row], x, y));
    }
    places.rotate = place(rotate, rightAngleLeft ? right - k : t.left + k - rotate.width(),
                          rightAngleBottom ? bottom - m : t.top + m);
    return places;
}

int mirroredHorizontally(int orientation)
{
    // Swaps 0 with 1 and 2 with 3, so two calls restore the start. The mask keeps the index within
    // the table.
    static const int mirrored[] = {1, 0, 3, 2};
    return mirrored[orientation & 3];
}

int mirroredVertically(int orientation)
{
    static const int mirrored[] = {2, 3, 0, 1};
    return mirrored[orientation & 3];
}

QTransform turned(const QTransform& transform, const QPointF& pivot, double step)
{
    QTransform result = transform;
    // QTransform applies the latest call first: the pivot goes to the origin, the turn happens,
    // the pivot returns, and then the old transform follows. The pivot therefore keeps its place
    // in the window. The sign is reversed because step counts counter-clockwise while rotate()
    // turns clockwise with y pointing down.
    result.translate(pivot.x(), pivot.y());
    result.rotate(-step);
    result.translate(-pivot.x(), -pivot.y());
    return result;
}

double horizontalLegAngle(const Triangle& t, const QTransform& transform)
{
    // The top edge is parallel to the horizontal leg in every orientation, so it can stand in for
    // it. Unturned the angle is 0.
    const QPointF topLeft = transform.map(QPoint(t.left, t.top));
    return QLineF(topLeft, transform.map(QPoint(t.left + t.width - 1, t.top))).angle();
}

double verticalLegAngle(const Triangle& t, const QTransform& transform)
{
    // Measured downwards along the left edge, which gives 270 when unturned.
    const QPointF topLeft = transform.map(QPoint(t.left, t.top));
    return QLineF(topLeft, transform.map(QPoint(t.left, t.top + t.height - 1))).angle();
}

QRegion body(const Shape& s, const QTransform& transform, bool withVerticalBand, bool withHorizontalBand)
{
    // The opening is cut out before the strips are added. All parts are turned first, so the
    // region is in window coordinates.
    QRegion shape = QRegion(transform.map(s.corners()).toPolygon()) - QRegion(transform.map(s.opening()).toPolygon());
    if (withHorizontalBand)
        shape += QRegion(transform.mapToPolygon(s.horizontalBand));
    if (withVerticalBand)
        shape += QRegion(transform.mapToPolygon(s.verticalBand));
    return shape;
}

} // namespace TriangleShape
