/*
 * Works out where the parts of a pair of compasses lie and what a drag does to them. The common
 * ground is the body frame: the needle at the origin, the pencil tip at (radius, 0), turned by the
 * rotation. The leg frames, the bands, the region and the painting are all built on it, so they
 * move together. Radius and half angle describe the same opening and must agree, which is why
 * spread sets both. Drags return a new Compasses and leave the old one alone; PencilPress alone
 * keeps state between calls.
 */
#include "CompassShape.h"

#include "ToolScreen.h"

#include <QFontMetricsF>
#include <QLineF>
#include <QPainter>
#include <QSvgRenderer>
#include <QtMath>

#include <cmath>

namespace CompassShape {

namespace {

// In design units: legLength turns it into pixels by the screen rule's height factor.
constexpr double kLeg = 345;
constexpr double kInchesPerCentimetre = 0.394;

int whole(double value)
{
    return int(value);
}

QTransform needleFrame(const Compasses& c)
{
    // The left factor acts first: the upright leg leans clockwise about the needle by the half
    // angle, then takes the body's place and turn. Its top lands on the hinge at (radius / 2, -leg
    // * cos(halfAngle)).
    return QTransform().rotate(c.halfAngle) * bodyFrame(c);
}

QTransform penFrame(const Compasses& c)
{
    return QTransform().rotate(-c.halfAngle) * bodyFrame(c);
}

// In the pen leg's frame.
QPointF headPoint(const Vorin::Common::ScreenRule& rule, const Compasses& c)
{
    // The hinge lies twice the half angle from the upright here, because penFrame turns it back by
    // one. At a half angle of 30 the point is (leg * sin 60, -leg * cos 60), which penFrame brings
    // to (leg * sin 30, -leg * cos 30), the needle leg's own top.
    const double a = qDegreesToRadians(90 - 2 * c.halfAngle);
    return QPointF(legLength(rule) * std::cos(a), -legLength(rule) * std::sin(a));
}

QRectF needleLegRect(const Vorin::Common::ScreenRule& rule)
{
    return QRectF(-rule.widthF(30), -legLength(rule), rule.widthF(30), legLength(rule));
}

QRectF penLegRect(const Vorin::Common::ScreenRule& rule, const Compasses& c)
{
    const QPointF head = headPoint(rule, c);
    return QRectF(head.x(), head.y(), rule.widthF(30), legLength(rule));
}

QRectF headRect(const Vorin::Common::ScreenRule& rule, const Compasses& c)
{
    const double theta = qDegreesToRadians(c.halfAngle);
    // Equals leg * (1 - cos(theta)), the distance the hinge sinks as the legs open: about 0.134 of
    // a leg at 30 degrees. Closed compasses are taken apart because the tangent has its pole
    // there.
    const double lift = c.halfAngle == 0 ? 0 : legLength(rule) * std::sin(theta) / std::tan((M_PI - theta) / 2);
    return QRectF(c.radius / 2 - rule.widthF(50) / 2, rule.heightF(40) - legLength(rule) - rule.heightF(110) + lift,
                  rule.widthF(50), rule.heightF(110));
}

QRectF labelRect(const Compasses& c, const QString& text)
{
    const QFontMetricsF metrics(labelFont());
    // Follows the text as paint draws it, with its baseline starting at (radius + 10, 0); the two
    // offsets must stay equal.
    return QRectF(c.radius + 10, -metrics.ascent(), metrics.horizontalAdvance(text), metrics.height());
}

// A band across the pen leg from `from` to `to` above the tip.
QPolygonF penBand(const Vorin::Common::ScreenRule& rule, const Compasses& c, double from, double to)
{
    // Worked out in the body frame without penFrame: `down` runs along the leg from hinge to tip,
    // `side` across it, away from the needle. Closed, they are (0, 1) and (width, 0), so the band
    // lies right of the tip.
    const double theta = qDegreesToRadians(c.halfAngle);
    const QPointF down(std::sin(theta), std::cos(theta));
    const QPointF side = rule.widthF(30) * QPointF(std::cos(theta), -std::sin(theta));
    const QPointF tip(c.radius, 0);
    const QPointF a = tip - from * down;
    const QPointF b = tip - to * down;
    return bodyFrame(c).map(QPolygonF({a, b, b + side, a + side}));
}

// A band across the needle leg from `from` to `to` beyond the needle.
QPolygonF needleBand(const Vorin::Common::ScreenRule& rule, const Compasses& c, double from, double to)
{
    // The mirror of penBand: `up` runs from the needle to the hinge, and `side` points away from
    // the pencil.
    const double theta = qDegreesToRadians(c.halfAngle);
    const QPointF up(std::sin(theta), -std::cos(theta));
    const QPointF side = -rule.widthF(30) * QPointF(std::cos(theta), std::sin(theta));
    const QPointF a = from * up;
    const QPointF b = to * up;
    return bodyFrame(c).map(QPolygonF({a, b, b + side, a + side}));
}

} // namespace

double legLength(const Vorin::Common::ScreenRule& rule)
{
    return rule.heightF(kLeg);
}

double halfAngleFor(const Vorin::Common::ScreenRule& rule, int radius)
{
    // Half the radius, a leg and the upright form a right triangle: a radius as long as a leg
    // gives asin(0.5) = 30 degrees. A radius beyond two legs has no arcsine and gives NaN, so
    // callers keep to widestRadius.
    return qRadiansToDegrees(std::asin((radius * 0.5) / legLength(rule)));
}

int widestRadius(const Vorin::Common::ScreenRule& rule)
{
    // Cut down, not rounded, so that the arcsine in halfAngleFor stays within 1.
    return whole(2 * legLength(rule));
}

QTransform bodyFrame(const Compasses& c)
{
    // Qt applies the last call first: points turn about the origin and are then moved, so the
    // needle stays on the pivot at any rotation.
    return QTransform().translate(c.pivot.x(), c.pivot.y()).rotate(c.rotation);
}

QPointF penTip(const Compasses& c)
{
    return bodyFrame(c).map(QPointF(c.radius, 0));
}

QPointF rotatePoint(const QPointF& point, const QPointF& centre, double degrees)
{
    const double a = qDegreesToRadians(degrees);
    const QPointF d = point - centre;
    // With y pointing down, positive degrees turn clockwise: (1, 0) about the origin by 90 becomes
    // (0, 1), below it.
    return QPointF(centre.x() + d.x() * std::cos(a) - d.y() * std::sin(a),
                   centre.y() + d.x() * std::sin(a) + d.y() * std::cos(a));
}

QPolygonF rotateZone(const Vorin::Common::ScreenRule& rule, const Compasses& c)
{
    // The band's length follows the single factor and its top edge the height factor. With both at
    // 1 it runs from 62 to 90, starting where drawZone ends.
    return penBand(rule, c, rule.heightF(90) - rule.singleF(28), rule.heightF(90));
}

QPolygonF drawZone(const Vorin::Common::ScreenRule& rule, const Compasses& c)
{
    return penBand(rule, c, 0, rule.heightF(62));
}

QPolygonF spreadZone(const Vorin::Common::ScreenRule& rule, const Compasses& c)
{
    // The whole pen leg up to the hinge: the turning sign and the pencil's end are tested first.
    return penBand(rule, c, 0, legLength(rule));
}

QPolygonF unitZone(const Vorin::Common::ScreenRule& rule, const Compasses& c)
{
    return needleBand(rule, c, rule.heightF(154) - rule.singleF(28), rule.heightF(154));
}

QPolygonF closeZone(const Vorin::Common::ScreenRule& rule, const Compasses& c)
{
    return needleBand(rule, c, rule.heightF(220) - rule.singleF(28), rule.heightF(220));
}

QRegion body(const Vorin::Common::ScreenRule& rule, const Compasses& c, const QString& text)
{
    QRegion shape;
    // Uses the frames and rectangles of paint, so a part moved there moves here too. The
    // rectangles are widened to whole pixels before they are mapped.
    shape += QRegion(needleFrame(c).mapToPolygon(needleLegRect(rule).toAlignedRect()));
    shape += QRegion(penFrame(c).mapToPolygon(penLegRect(rule, c).toAlignedRect()));
    shape += QRegion(bodyFrame(c).mapToPolygon(headRect(rule, c).toAlignedRect()));
    shape += QRegion(bodyFrame(c).mapToPolygon(labelRect(c, text).toAlignedRect()));
    return shape;
}

double centimetres(double pixels)
{
    return pixels / (10 * ToolScreen::pixelsPerMillimetre());
}

QString radiusText(int radius, bool inCentimetres, const QString& centimetreUnit, const QString& inchUnit)
{
    if (inCentimetres)
        return QString::number(centimetres(radius), 'f', 1) + centimetreUnit;
    // At 4 pixels to the millimetre a radius of 492 is 12.3 cm, and 12.3 * 0.394 = 4.846 shows as
    // 4.8.
    return QString::number(centimetres(radius) * kInchesPerCentimetre, 'f', 1) + inchUnit;
}

QFont labelFont()
{
    // One font for measuring in labelRect and for drawing in paint; with two, the region would no
    // longer fit the text.
    return QFont(QStringLiteral("Arial"), 16, QFont::Bold, false);
}

Compasses spread(const Vorin::Common::ScreenRule& rule, const Compasses& c, const QPointF& from, const QPointF& to)
{
    Compasses result = c;
    const QTransform back = bodyFrame(c).inverted();
    // Both points are taken back into the body frame, where x runs along the radius, so a sideways
    // pull has no effect. With no rotation, a drag by (20, 7) takes a radius of 100 to 120. Just
    // the difference counts, so the leg may be gripped anywhere.
    const int opened = whole(back.map(to).x() - back.map(from).x() + c.radius);
    // Limited before the angle is derived, as halfAngleFor needs a radius the legs can reach.
    result.radius = qMin(qMax(opened, 0), widestRadius(rule));
    result.halfAngle = halfAngleFor(rule, result.radius);
    return result;
}

Compasses moved(const Compasses& c, const QPointF& from, const QPointF& to)
{
    Compasses result = c;
    // The step is rounded, then the sum, so the needle lands on a whole pixel: 10.4 moved by 2.6
    // gives 10.4 + 3 = 13.4, then 13.
    result.pivot = QPointF(qRound(qRound(to.x() - from.x()) + c.pivot.x()), qRound(qRound(to.y() - from.y()) + c.pivot.y()));
    return result;
}

double turnedRotation(const Compasses& c, double atPress, const QPointF& pressPoint, const QPointF& at)
{
    // angleTo counts counter-clockwise from 0 up to 360, so taking it from 360 gives the clockwise
    // turn: a quarter turn clockwise reads 270 and adds 90. The result isn't folded: an unmoved
    // pointer gives atPress + 360. `pressPoint` and `atPress` must both stay those of the press.
    return 360 - QLineF(c.pivot, pressPoint).angleTo(QLineF(c.pivot, at)) + atPress;
}

double sweepStep(const Compasses& c, const QPointF& from, const QPointF& to)
{
    const double step = QLineF(c.pivot, from).angleTo(QLineF(c.pivot, to));
    if (step < 180)
        return step;
    if (step > 180)
        return step - 360;
    return 0;
}

PencilPress::PencilPress(const QPointF& needle, const QPointF& press, bool closed, double decideAfter)
    : m_needle(needle)
    , m_press(press)
    , m_closed(closed)
    , m_decideAfter(decideAfter)
{
}

PencilPress::Pull PencilPress::pointerAt(const QPointF& pointer)
{
    if (m_pull != Pull::Undecided)
        return m_pull;
    const QPointF moved = pointer - m_press;
    if (std::hypot(moved.x(), moved.y()) < m_decideAfter)
        return m_pull;
    const QPointF radius = m_press - m_needle;
    const double length = std::hypot(radius.x(), radius.y());
    // A press within a pixel of the needle has no usable direction, and the divisions below would
    // fail at length 0.
    if (m_closed || length < 1) {
        m_pull = Pull::Opens;
        return m_pull;
    }
    // Splits the movement into its parts along and across the radius. Needle (0, 0), press (100,
    // 0) and pointer (103, 8) give 3 along and 8 across, so the pull draws. A tie opens.
    const double along = (moved.x() * radius.x() + moved.y() * radius.y()) / length;
    const double across = (moved.x() * radius.y() - moved.y() * radius.x()) / length;
    m_pull = std::abs(along) >= std::abs(across) ? Pull::Opens : Pull::Draws;
    return m_pull;
}

QPointF openingDirection(const Compasses& c)
{
    const QTransform frame = bodyFrame(c);
    // The difference of two mapped points drops the pivot and keeps the turn, so the length stays
    // 1.
    return frame.map(QPointF(1, 0)) - frame.map(QPointF(0, 0));
}

Qt::CursorShape openingCursor(const QPointF& direction)
{
    // The direction's angle on the screen (y down), folded into a half turn.
    double angle = qRadiansToDegrees(std::atan2(direction.y(), direction.x()));
    // Opposite directions share a cursor, so -135 and 45 both become 45. Each cursor then covers
    // 45 degrees, centred on its own direction.
    angle = std::fmod(angle + 360, 180);
    if (angle < 22.5 || angle >= 157.5)
        return Qt::SizeHorCursor;
    if (angle < 67.5)
        return Qt::SizeFDiagCursor;
    if (angle < 112.5)
        return Qt::SizeVerCursor;
    return Qt::SizeBDiagCursor;
}

// Sets the transform outright, so one the caller has set is lost, and doesn't restore the
// painter's state. The head comes after the legs, to cover the hinge.
void paint(QPainter* painter, const Vorin::Common::ScreenRule& rule, const Compasses& c, const Pictures& pictures,
           const QColor& pencil, const QString& text)
{
    painter->setPen(Qt::NoPen);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setTransform(needleFrame(c));
    QSvgRenderer(pictures.needleLeg).render(painter, needleLegRect(rule));
    painter->setTransform(penFrame(c));
    QSvgRenderer(pictures.penLeg).render(painter, penLegRect(rule, c));
    const QPointF head = headPoint(rule, c);
    const double leg = legLength(rule);
    painter->setPen(QPen(QBrush(QColor(75, 75, 75)), rule.singleF(2), Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->setBrush(pencil);
    // Still in the pen leg's frame, where the tip is at head.y() + leg: the pencil's body spans
    // 145 to 105 units above the tip.
    painter->drawRoundedRect(QRectF(head.x() + (rule.widthF(30) - rule.widthF(10)) / 2 - rule.widthF(2),
                                    head.y() + leg - rule.heightF(145), rule.widthF(10), rule.heightF(40)),
                             rule.singleF(5), rule.singleF(5));
    painter->setTransform(bodyFrame(c));
    painter->setPen(Qt::NoPen);
    QSvgRenderer(pictures.head).render(painter, headRect(rule, c));
    painter->setPen(QPen(QBrush(Qt::blue), 2.0, Qt::DashDotLine, Qt::RoundCap, Qt::BevelJoin));
    painter->drawLine(QPointF(0, 0), QPointF(c.radius, 0));
    painter->setFont(labelFont());
    // In the body frame, so the text turns with the compasses.
    painter->drawText(QPointF(c.radius + 10, 0), text);
}

} // namespace CompassShape
