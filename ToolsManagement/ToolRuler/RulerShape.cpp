/*
 * Works out the geometry of the ruler and paints it, keeping no state between calls: the caller
 * passes in the bar, its angle and the screen rule. The painting functions use unturned
 * coordinates and rely on a painter already turned by Bar::turn(). Handle places go through the
 * same transform and resizing through its inverse, so that picture, handles and drags agree.
 * Angles are counter-clockwise degrees.
 */
#include "RulerShape.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QtMath>

#include <cmath>

namespace RulerShape {

namespace {

// Never below 1, so a smaller screen factor does not draw the marks closer together.
qreal singleScale(const Vorin::Common::ScreenRule& rule)
{
    return qMax(qreal(rule.factors().single), qreal(1));
}

} // namespace

QTransform Bar::turn(double degrees) const
{
    const QPoint o = pivot();
    // QTransform applies the last call first: the pivot goes to the origin, the turn happens
    // there, and the pivot goes back. Qt's positive rotation is clockwise on the screen, hence the
    // minus.
    return QTransform().translate(o.x(), o.y()).rotate(-degrees).translate(-o.x(), -o.y());
}

QVector<RulerTick> ticks(const Vorin::Common::ScreenRule& rule, const Bar& bar, int pixelsPerMm)
{
    const qreal k = singleScale(rule);
    // The pivot offset is kept free at both ends, and `pixelsPerMm` must be above zero. A length
    // of 450 with an offset of 15 and 4 pixels per millimetre gives 420 / 4 = 105 marks at a scale
    // of 1, and 70 at 1.5.
    const int inner = int(qreal(bar.size.width() - 2 * bar.pivotOffset) / pixelsPerMm);
    const int count = int(inner / k);
    QVector<RulerTick> marks;
    marks.reserve(count);
    for (int i = 0; i < count; ++i) {
        RulerTick tick;
        // Computed afresh from the index, so that cutting to whole pixels does not add up: at 4.5
        // pixels a mark the offsets are 0, 4, 9, 13, 18.
        tick.x = int(bar.position.x() + bar.pivotOffset + k * pixelsPerMm * i);
        tick.length = i % 10 == 0 ? rule.single(15) : i % 5 == 0 ? rule.single(10) : rule.single(5);
        tick.centimetre = i % 10 == 0 ? i / 10 : -1;
        marks.append(tick);
    }
    return marks;
}

void paintBar(QPainter* painter, const Bar& bar, int radius, const QColor& light, const QColor& shade)
{
    const int x = bar.position.x();
    const int y = bar.position.y();
    const int length = bar.size.width();
    const int h = bar.size.height();
    painter->drawRoundedRect(QRectF(x, y, length, h), radius, radius);
    // A bar 96 high is filled as 24 rows of gradient, 48 of plain shade and 24 of gradient back to
    // light.
    const int q = h / 4;
    QLinearGradient upper(x, y, x, y + q);
    upper.setColorAt(0, light);
    upper.setColorAt(1, shade);
    painter->fillRect(QRectF(x, y, length, q), upper);
    painter->fillRect(QRectF(x, y + q, length, h / 2), shade);
    QLinearGradient lower(x, y + q + h / 2, x, y + 2 * q + h / 2);
    lower.setColorAt(0, shade);
    lower.setColorAt(1, light);
    painter->fillRect(QRectF(x, y + q + h / 2, length, q), lower);
}

void drawScale(QPainter* painter, const Vorin::Common::ScreenRule& rule, const Bar& bar, int pixelsPerMm,
               int windowWidth)
{
    painter->save();
    const qreal k = singleScale(rule);
    painter->setFont(rule.font(QStringLiteral("Arial"), 10, QFont::Normal));
    const QFontMetricsF metrics(painter->font());
    const int y = bar.position.y();
    const int h = bar.size.height();
    for (const RulerTick& tick : ticks(rule, bar, pixelsPerMm)) {
        painter->drawLine(tick.x, y, tick.x, int(y + tick.length));
        painter->drawLine(tick.x, y + h, tick.x, int(y + h - tick.length));
        if (tick.centimetre < 0)
            continue;
        const QString text = QString::number(tick.centimetre);
        const qreal tw = metrics.horizontalAdvance(text);
        const qreal th = metrics.tightBoundingRect(text).height() + 5;
        // Only the number is skipped; its marks are already drawn. In a window 1920 wide, a number
        // 12 wide at x = 1910 ends at 1916 and is kept, while at 1915 it would end at 1921 and is
        // left out.
        if (tick.x + tw / 2 >= windowWidth - 1)
            continue;
        painter->drawText(QRectF(tick.x - tw / 2, y + 5 + 15 * k, tw, th), Qt::AlignVCenter, text);
        painter->drawText(QRectF(tick.x - tw / 2, y + h - 6 - 15 * k - th, tw, th), Qt::AlignVCenter, text);
    }
    painter->restore();
}

void drawPivotArc(QPainter* painter, const Vorin::Common::ScreenRule& rule, const Bar& bar)
{
    const int d = rule.single(30);
    const QPoint o = bar.pivot();
    // Qt counts arcs in sixteenths of a degree from three o'clock, so this runs from six o'clock
    // counter-clockwise through 90 degrees: the quarter right of and below the pivot, on the bar's
    // side.
    painter->drawArc(QRect(o.x() - d / 2, o.y() - d / 2, d, d), -1440, 1440);
}

int nearerEdge(const Bar& bar, double degrees, const QPointF& pointer)
{
    const qreal r = qDegreesToRadians(degrees);
    const int h = bar.size.height();
    const QPointF c0(bar.position);
    const QPointF c1(int(bar.position.x() + h * std::sin(r)), int(bar.position.y() + h * std::cos(r)));
    // Compares the angles at the two ends of the bar's short side; the end nearer to the pointer
    // has the larger one. Unturned, 96 high and with the pointer 200 right and 20 down, alpha is
    // about 84 and beta about 69, so the top edge wins. Equal angles also give the top edge.
    const qreal alpha = QLineF(c0, c1).angleTo(QLineF(c0, pointer));
    const qreal beta = QLineF(c1, pointer).angleTo(QLineF(c1, c0));
    return beta <= alpha ? 0 : 1;
}

int resizedLength(const Bar& bar, double degrees, const QPoint& from, const QPoint& to, int minimum)
{
    const QTransform back = bar.turn(degrees).inverted();
    // Turned back, only movement along the bar counts: with the bar at 90 degrees, 30 pixels
    // upward add 30. Each point is rounded before subtracting, so successive steps sharing a point
    // add up without drift.
    const int dx = qRound(back.map(QPointF(to)).x()) - qRound(back.map(QPointF(from)).x());
    return qMax(bar.size.width() + dx, minimum);
}

double turnedAngle(const Bar& bar, double angleAtPress, const QPoint& pressPoint, const QPoint& at)
{
    const QPointF o = bar.pivot();
    // angleTo() gives 0 to 360, so a clockwise turn of 10 degrees adds 350; the direction is the
    // same.
    return angleAtPress + QLineF(o, pressPoint).angleTo(QLineF(o, at));
}

HandlePlaces handlePlaces(const Vorin::Common::ScreenRule& rule, const Bar& bar, double degrees, const QSize& close,
                          const QSize& move, const QSize& rotate, const QSize& resize)
{
    const qreal k = singleScale(rule);
    const QPoint o = bar.pivot();
    const int h = bar.size.height();
    const int right = bar.position.x() + bar.size.width() - 1;
    const QTransform turned = bar.turn(degrees);
    auto place = [&](const QSize& handle, int x, int y) {
        // The handle's centre is turned, not its corner, because the widget itself stays upright;
        // half its size is then taken off to get the corner again.
        const QPointF centre = turned.map(QPointF(x + handle.width() / 2, y + handle.height() / 2));
        return QPoint(qRound(centre.x() - handle.width() / 2), qRound(centre.y() - handle.height() / 2));
    };
    HandlePlaces places;
    places.close = place(close, o.x(), o.y() + (h - close.height()) / 2);
    places.move = place(move, o.x() + move.width() + 5, o.y() + (h - move.height()) / 2);
    places.rotate = place(rotate, int(right - 80 * k), o.y() + (h - rotate.height()) / 2);
    // The grip's centre lies about five scaled pixels inside the right end: with right at 749, a
    // width of 20 and a scale of 1, x is 734 and the centre 744.
    places.resize = place(resize, int(right - resize.width() / 2 - 5 * k), int(o.y() - k));
    return places;
}

} // namespace RulerShape
