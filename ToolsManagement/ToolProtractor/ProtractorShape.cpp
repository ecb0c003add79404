/*
 * Computes and paints a half-disc protractor from a Disc value and keeps no state between calls.
 * Painting works in unturned coordinates and relies on the painter carrying Disc::turn(), while
 * the body region and the handle places come out in window coordinates with the turn included. The
 * drag functions take the disc and two points and return a new disc or angle, which the caller
 * stores. Angles run counter-clockwise from the 0-degree end, so y is subtracted throughout.
 */
#include "ProtractorShape.h"

#include <QFontMetricsF>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include <cmath>

namespace ProtractorShape {

namespace {

int whole(double value)
{
    // Cuts toward zero instead of rounding: 12.5 gives 12.
    return int(value);
}

// The text centred on `at`, as wide as itself and as high as its font.
void drawCentred(QPainter* painter, const QPointF& at, const QString& text)
{
    const QFontMetricsF metrics(painter->font());
    const qreal w = metrics.horizontalAdvance(text);
    const qreal h = metrics.height();
    painter->drawText(QRectF(at.x() - w / 2, at.y() - h / 2, w, h), Qt::AlignHCenter | Qt::AlignVCenter, text);
}

} // namespace

QPointF Disc::pointAt(double degrees, double distance) const
{
    const QPoint c = centre();
    const double a = qDegreesToRadians(degrees);
    // With the centre at (250, 250), 90 degrees and a distance of 100 give (250, 150), a point
    // above it.
    return QPointF(c.x() + distance * std::cos(a), c.y() - distance * std::sin(a));
}

QTransform Disc::turn() const
{
    const QPoint c = centre();
    // Qt applies these from right to left: centre to origin, rotate, back again. The sign is
    // reversed because a positive Qt rotation is clockwise on screen.
    return QTransform().translate(c.x(), c.y()).rotate(-rotation).translate(-c.x(), -c.y());
}

QRegion body(const Disc& disc)
{
    QPainterPath half;
    half.moveTo(disc.centre());
    // The arc runs counter-clockwise from the right end over the top, so the unturned body is the
    // upper half of the square.
    half.arcTo(QRectF(disc.pos, QSize(disc.side, disc.side)), 0, 180);
    half.closeSubpath();
    return QRegion(half.toFillPolygon(disc.turn()).toPolygon());
}

void paint(QPainter* painter, const Vorin::Common::ScreenRule& rule, const Disc& disc, const Colours& colours,
           const QFont& font)
{
    painter->setFont(font);
    painter->setPen(QPen(colours.outline, 1, Qt::SolidLine));
    const QPoint c = disc.centre();
    QRadialGradient fill(c, disc.side / 2, c);
    fill.setColorAt(0, colours.shade);
    fill.setColorAt(1, colours.light);
    painter->setBrush(fill);
    // Qt counts pie and arc angles in sixteenths of a degree, so 2880 is 180 degrees.
    painter->drawPie(QRect(disc.pos, QSize(disc.side, disc.side)), 0, 2880);
    drawGraduation(painter, disc);
    drawMeasuringArm(painter, rule, disc);
}

void drawGraduation(QPainter* painter, const Disc& disc)
{
    const QPoint c = disc.centre();
    const int r = disc.side / 2;
    const qreal half = r / 2.0;
    painter->setBrush(Qt::NoBrush);
    painter->drawArc(QRectF(c.x() - half, c.y() - half, r, r), 0, 2880);
    // A radius of 250 gives ticks of 25, 12 and 6 pixels; at 125 the lower limits apply and they
    // are 15, 10 and 5.
    const int longTick = qMax(15, whole(r / 10.0));
    const int mediumTick = qMax(10, whole(r / 20.0));
    const int shortTick = qMax(5, whole(r / 40.0));
    const QFont font = painter->font();
    QFont outerFont = font;
    outerFont.setPointSizeF(font.pointSizeF() * disc.fontScale * 1.2);
    QFont innerFont = font;
    innerFont.setPointSizeF(font.pointSizeF() * disc.fontScale);
    // 0 and 180 get no tick, as they would lie on the base line.
    for (int i = 1; i < 180; ++i) {
        const int h = i % 10 == 0 ? longTick : i % 5 == 0 ? mediumTick : shortTick;
        if (i == 90)
            painter->drawLine(QPointF(c), disc.pointAt(90, longTick));
        painter->drawLine(disc.pointAt(i, r) + QPointF(0, 1), disc.pointAt(i, r - h) + QPointF(0, 1));
        painter->drawLine(disc.pointAt(i, half), disc.pointAt(i, half + h));
        if (i % 10 != 0)
            continue;
        painter->setFont(outerFont);
        // The two scales count in opposite directions: at 30 degrees the outer one reads 30 and
        // the inner one 150. With a radius of 250 the numbers sit 212.5 and 162.5 pixels from the
        // centre, just past their 25-pixel ticks.
        drawCentred(painter, disc.pointAt(i, r - 1.5 * h), QString::number(i));
        painter->setFont(innerFont);
        drawCentred(painter, disc.pointAt(i, half + 1.5 * h), QString::number(180 - i));
        painter->setFont(font);
    }
}

void drawMeasuringArm(QPainter* painter, const Vorin::Common::ScreenRule& rule, const Disc& disc)
{
    const QPoint c = disc.centre();
    const int r = disc.side / 2;
    // handlePlace uses the same length for the arm's handle; change both together or the handle
    // leaves the end of the line.
    const qreal length = 1.1 * r + rule.singleF(3);
    painter->drawLine(QPointF(c), disc.pointAt(disc.armAngle, length));
    painter->drawArc(QRectF(c.x() - r / 8.0, c.y() - r / 8.0, r / 4.0, r / 4.0), 0, whole(16 * disc.armAngle));
    if (disc.armAngle == 0)
        return;
    QFont font = painter->font();
    font.setPointSizeF(font.pointSizeF() * disc.fontScale * 1.2);
    font.setWeight(QFont::Bold);
    painter->setFont(font);
    // From 45 degrees on, the number sits in the middle of the angle, at 60 for an arm at 120.
    // Below that the wedge is too narrow, so it goes straight above the centre.
    const double direction = disc.armAngle < 45 ? 90 : disc.armAngle / 2;
    drawCentred(painter, disc.pointAt(direction, r / 4.0), QStringLiteral("%1°").arg(disc.armAngle, 0, 'f', 1));
}

Handle handlePlace(const Vorin::Common::ScreenRule& rule, const Disc& disc, HandleRole role, const QSize& size)
{
    const int r = disc.side / 2;
    // Placed in window coordinates: the direction carries the turn.
    auto place = [&](double distance, double degrees, double pictureAngle) {
        const QPoint c = disc.centre();
        const double a = qDegreesToRadians(degrees);
        const int x = whole(c.x() + distance * std::cos(a)) - size.width() / 2;
        const int y = whole(c.y() - distance * std::sin(a)) - size.height() / 2;
        return Handle{QPoint(x, y), pictureAngle};
    };
    const double turn = disc.rotation;
    switch (role) {
    case Close:
        return place(0.8 * r, turn + 180, turn);
    case Reset:
        return place(0.4 * r, turn + 180, turn);
    case Sector:
        return place(0.4 * r, turn, turn);
    case Rotate:
        return place(0.75 * r, turn + 50, turn);
    case Resize:
        return place(0.75 * r, turn, turn);
    default:
        // The picture turns by both angles: at a turn of 20 with the arm at 30, handle and picture
        // are at 50 degrees.
        return place(1.1 * r + rule.singleF(3), turn + disc.armAngle, turn + disc.armAngle);
    }
}

Disc resized(const Disc& disc, const QPoint& from, const QPoint& to, int minimum, double referenceRadius)
{
    Disc result = disc;
    const QPoint c = disc.centre();
    const int dx = to.x() - from.x();
    // The disc grows by dx on each side, hence twice dx in all. From a side of 500, a dx of 20
    // gives 540 and, with a reference radius of 250, a font scale of 1.08; a dx of -130 would give
    // 240 and is held at a minimum of 250.
    if (disc.side + 2 * dx < minimum) {
        result.pos = QPoint(c.x() - minimum / 2 + 1, c.y() - minimum / 2 + 1);
        result.side = minimum;
    } else {
        result.pos -= QPoint(dx, dx);
        result.side += 2 * dx;
    }
    result.fontScale = (result.side / 2) / referenceRadius;
    return result;
}

double turnedRotation(const Disc& disc, double rotationAtPress, const QPoint& pressPoint, const QPoint& at)
{
    const QPoint c = disc.centre();
    // angleTo gives 0 to 360 counter-clockwise, so 10 degrees clockwise arrives as 350 and becomes
    // -10 below; likewise 170 plus 30 becomes -160.
    double rotation = rotationAtPress + QLineF(c, pressPoint).angleTo(QLineF(c, at));
    if (rotation > 180)
        rotation -= 360;
    return rotation;
}

double turnedArm(const Disc& disc, const QPoint& from, const QPoint& at)
{
    const QPoint c = disc.centre();
    const double turned = disc.armAngle + QLineF(c, from).angleTo(QLineF(c, at));
    // A small step back arrives as nearly a full circle and is reduced here: 120.5 plus 355 is
    // 475.5, which leaves 115.5.
    const double within = turned - whole(turned / 360) * 360;
    // Whole degrees choose the end: 180 to 270 count as past the far end and give 180, 271 and up
    // as below zero and give 0. In between the fraction is kept, so 179.4 stays 179.4.
    const int degrees = whole(within) % 360;
    // Past the 180-degree end the arm stops there; below the 0-degree end it stays at 0.
    return degrees > 270 ? 0 : degrees > 179 ? 180 : within;
}

} // namespace ProtractorShape
