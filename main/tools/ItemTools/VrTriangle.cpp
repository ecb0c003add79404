/*
 * Draws a right-angled set square with a triangular opening and one graduated leg, and handles
 * resizing, turning, moving, mirroring and drawing lines along that leg. A bounding rectangle and
 * an orientation from 0 to 3 define the shape: setOrientation derives the outer and inner corners
 * from them, and painting, hit tests and the scale read those corners. A press sets one mode flag
 * or opens a line, moves act on it, and the release ends it or works a button. m_pressX and
 * m_pressY are shared by these modes in different coordinate spaces, so they mean something only
 * together with the mode.
 */
#include "tools/ItemTools/VrTriangle.h"

#include <QFontMetricsF>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSvgItem>
#include <QLinearGradient>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

const char kHflipTool[] = ":/svg/images/svg/toolpalette/image/hflipTool.svg";
const char kVflipTool[] = ":/svg/images/svg/toolpalette/image/vflipTool.svg";
const char kTriangleRotateTool[] = ":/svg/images/svg/toolpalette/image/rotateTool.svg";
const char kTriangleResizeCursor[] = ":/svg/images/svg/toolpalette/image/resizeCursor.png";
const char kTriangleName[] = "Triangle";

// The distance a drawn line keeps from the graduated leg: it lies half of it outside.
constexpr qreal kTriangleLineOffset = 10;

// The orientation mirrored left to right and top to bottom.
constexpr int kHorizontalMirror[] = {1, 0, 3, 2};
// Indexed by the orientation, where 0 to 3 put the right angle at the bottom left, bottom right,
// top left and top right. Applying a mirror twice leads back to the start: 2 goes to 0, and 0 to
// 2.
constexpr int kVerticalMirror[] = {2, 3, 0, 1};

// A real cut towards zero.
int cut(qreal v)
{
    return int(v);
}

QPoint rounded(const QPointF& p)
{
    return p.toPoint();
}

QPolygonF polygonOf(const std::array<QPointF, 3>& corners)
{
    return QPolygonF({corners[0], corners[1], corners[2]});
}

} // namespace

// The minimum sizes must leave room for the opening. Before scaling, 380 by 245 has an inscribed
// circle of radius about 86, more than the band of 70; with limits small enough to bring it below
// the band, the inner triangle would turn inside out.
VrTriangle::VrTriangle()
    : m_bandWidth(cut(70 * screenFactor()))
    , m_cornerSize(cut(30 * screenFactor()))
    , m_minWidth(cut(380 * screenFactor()))
    , m_minHeight(cut(245 * screenFactor()))
{
    // Orientation 2 puts the right angle at the top left, with the graduated leg along the top.
    // The call comes before the handles exist, so their layout is skipped here and made up for
    // below.
    buildTriangle(0, 0, cut(550 * m_factor), cut(300 * m_factor), 2);
    initItem(this);
    m_hflipItem = addHandlePicture(kHflipTool, this);
    m_vflipItem = addHandlePicture(kVflipTool, this);
    m_rotateItem = addHandlePicture(kTriangleRotateTool, this);
    setData(kNameKey, QString::fromLatin1(kTriangleName));
    setFlag(QGraphicsItem::ItemIsSelectable, false);
    layoutTriangleHandles();
    updateResizeCursors();
}

VrTriangle::~VrTriangle() = default;

int VrTriangle::type() const
{
    return kItemType;
}

QGraphicsItem* VrTriangle::clone()
{
    auto* triangle = new VrTriangle;
    copyGeometryTo(triangle);
    return triangle;
}

void VrTriangle::copyGeometryTo(QGraphicsItem* other)
{
    auto* triangle = dynamic_cast<VrTriangle*>(other);
    if (!triangle)
        return;
    triangle->setPos(pos());
    triangle->setPolygon(polygon());
    triangle->setTransform(transform());
}

QGraphicsScene* VrTriangle::itemScene() const
{
    return scene();
}

int VrTriangle::sx() const
{
    // 1 when the right angle is on the left and the graduated leg runs to the right, -1 for the
    // reverse. Multiplying by it lets one formula serve both mirrored forms.
    return m_orientation == 0 || m_orientation == 2 ? 1 : -1;
}

int VrTriangle::sy() const
{
    // 1 when the graduated leg is at the bottom and the triangle rises above it, -1 when the leg
    // is at the top.
    return m_orientation == 0 || m_orientation == 1 ? 1 : -1;
}

void VrTriangle::rotateBy(qreal angle)
{
    const QPointF c = originPoint();
    QTransform turn;
    turn.translate(c.x(), c.y());
    turn.rotate(angle);
    turn.translate(-c.x(), -c.y());
    // Combined in front of the current transform, so the centre is given in item coordinates and
    // the zero mark keeps its place on the page.
    setTransform(turn, true);
    // The sum is not reduced to one full turn. A drag passes angles from angleTo(), which are not
    // negative, so 10 degrees counterclockwise adds 350; read the value modulo 360.
    m_rotationAngle += angle;
}

QPointF VrTriangle::originPoint() const
{
    // The zero mark: m_margin along the graduated leg from the right-angled corner, whichever way
    // the leg runs.
    return QPointF(m_outer[1].x() + sx() * m_margin, m_outer[1].y());
}

void VrTriangle::buildTriangle(qreal x, qreal y, qreal w, qreal h, int orientation)
{
    // This polygon serves to carry the bounding rectangle. Its corners suit orientation 0 alone,
    // and setOrientation replaces them at once with the right ones.
    setPolygon(QPolygonF({QPointF(x, y), QPointF(cut(x), cut(y + h)), QPointF(cut(x + w), cut(y + h))}));
    setOrientation(orientation);
}

void VrTriangle::setOrientation(int orientation)
{
    // The clamp also keeps the value valid as an index into the mirror tables. It is stored first
    // because computeVertices reads it through sx() and sy().
    m_orientation = qBound(0, orientation, 3);
    // The new corners span the same bounding rectangle as the old polygon, so mirroring flips the
    // shape within its box and leaves its size alone.
    computeVertices(polygon().boundingRect());
    setPolygon(polygonOf(m_outer));
    layoutTriangleHandles();
    update();
}

void VrTriangle::layoutTriangleHandles()
{
    // The handles are made after the first triangle is built.
    if (!m_rotateItem)
        return;
    layoutHandles();
    m_hflipItem->setPos(hflipRect().topLeft());
    m_vflipItem->setPos(vflipRect().topLeft());
    m_rotateItem->setPos(rotateRect().topLeft());
}

// Finds the inner triangle whose sides lie m_bandWidth inside the outer ones. Width 400, height
// 300 and band 70 in orientation 0 at 0, 0 give outer corners (0, 0), (0, 300), (400, 300) and
// inner corners (70, 140), (70, 230), (190, 230). Width and height are divisors and must not be
// zero.
void VrTriangle::computeVertices(const QRectF& r)
{
    const qreal x = r.x(), y = r.y(), w = r.width(), h = r.height();
    const qreal d = m_bandWidth;
    const qreal c = std::sqrt(w * w + h * h);
    // How far the inner tip lies from the outer one along the graduated leg: 70 * (400 + 500) /
    // 300 = 210 in that example. The next line does the same for the upright leg, 70 * (300 + 500)
    // / 400 = 140.
    const qreal e = d * (w + c) / h;
    const qreal dd = d * (h + c) / w;
    const bool left = sx() > 0;
    const bool bottom = sy() > 0;
    const qreal rightAngleX = left ? x : x + w;
    const qreal legY = bottom ? y + h : y;
    const qreal uprightEndY = bottom ? y : y + h;
    m_outer = {QPointF(rightAngleX, uprightEndY), QPointF(rightAngleX, legY), QPointF(left ? x + w : x, legY)};
    const qreal innerX = left ? x + d : x + w - d;
    const qreal innerLegY = bottom ? y + h - d : y + d;
    m_inner = {QPointF(innerX, bottom ? y + dd : y + h - dd), QPointF(innerX, innerLegY),
               QPointF(left ? x + w - e : x + e, innerLegY)};
    m_hypotenuse = c;
    // The step of one band width straight across the hypotenuse, split into x and y: 42 and 56 in
    // the example. From the inner tip (190, 230) it leads to (232, 174), which lies on the
    // hypotenuse.
    m_normalDX = d * h / c;
    m_normalDY = d * w / c;
    // Q2 moved d outwards across the hypotenuse.
    m_gradientStart = QPointF(m_inner[2].x() + sx() * m_normalDX, m_inner[2].y() - sy() * m_normalDY);
}

QSizeF VrTriangle::handleSize(const QGraphicsSvgItem* picture) const
{
    return picture->boundingRect().size() * m_factor;
}

// Places a picture in the band of the upright leg, 5 scaled units from the opening, at the given
// distance from the inner right-angled corner. With that corner at (70, 230), orientation 0, a
// factor of 1, a 30 by 30 picture and a distance of 5, the top left is (35, 195).
QRectF VrTriangle::columnRect(const QGraphicsSvgItem* picture, qreal fromCorner) const
{
    const QSizeF size = handleSize(picture);
    const QPointF q1 = m_inner[1];
    const qreal x = sx() > 0 ? q1.x() - size.width() - 5 * m_factor : q1.x() + 5 * m_factor;
    const qreal y = sy() > 0 ? q1.y() - size.height() - fromCorner : q1.y() + fromCorner;
    return QRectF(QPointF(x, y), size);
}

QRectF VrTriangle::closeRect() const
{
    return columnRect(m_closeItem, 5 * m_factor);
}

QRectF VrTriangle::vflipRect() const
{
    return columnRect(m_vflipItem, 5 * m_factor + handleSize(m_closeItem).height() + 5 * m_factor);
}

QRectF VrTriangle::hflipRect() const
{
    // Together with the 5 added below, this leaves gaps of 5 between the buttons. Pictures 28 high
    // would start at 5, 38 and 71 from the corner.
    const qreal above = handleSize(m_closeItem).height() + handleSize(m_vflipItem).height() + 10 * m_factor;
    return columnRect(m_hflipItem, 5 * m_factor + above);
}

QRectF VrTriangle::moveRect() const
{
    // A fixed distance that does not follow the heights of the buttons before it; taller pictures
    // there need a new value here.
    return columnRect(m_moveItem, 104 * m_factor);
}

// Lies in the band of the graduated leg, beyond the inner tip and towards the sharp corner.
QRectF VrTriangle::rotateRect() const
{
    const QSizeF size = handleSize(m_rotateItem);
    const QPointF q2 = m_inner[2];
    const qreal x = sx() > 0 ? q2.x() + 20 * m_factor : q2.x() - 20 * m_factor - size.width();
    const qreal y = sy() > 0 ? q2.y() + 5 * m_factor : q2.y() - 5 * m_factor - size.height();
    return QRectF(QPointF(x, y), size);
}

// The grip at the far end of the graduated leg: the tip, a point m_cornerSize back along the leg
// and one as far back along the hypotenuse. For 400 by 300 and a size of 30 the last is 24 across
// and 18 up or down from the tip.
QPolygonF VrTriangle::widthCorner() const
{
    const QPointF p2 = m_outer[2];
    const qreal c = m_hypotenuse, k = m_cornerSize;
    const QRectF r = polygon().boundingRect();
    return QPolygonF({p2, QPointF(p2.x() - sx() * k, p2.y()),
                      QPointF(p2.x() - sx() * k * r.width() / c, p2.y() - sy() * k * r.height() / c)});
}

// The matching grip at the end of the upright leg, measured along that leg and the hypotenuse.
QPolygonF VrTriangle::heightCorner() const
{
    const QPointF p0 = m_outer[0];
    const qreal c = m_hypotenuse, k = m_cornerSize;
    const QRectF r = polygon().boundingRect();
    return QPolygonF({p0, QPointF(p0.x(), p0.y() + sy() * k),
                      QPointF(p0.x() + sx() * k * r.width() / c, p0.y() + sy() * k * r.height() / c)});
}

QPainterPath VrTriangle::shape() const
{
    QPainterPath path;
    // With the odd-even rule the inner triangle becomes a hole, so presses and hovers in the
    // opening do not count as on the set square.
    path.setFillRule(Qt::OddEvenFill);
    path.addPolygon(polygonOf(m_outer));
    path.closeSubpath();
    path.addPolygon(polygonOf(m_inner));
    path.closeSubpath();
    return path;
}

bool VrTriangle::reachesHypotenuse(qreal x, qreal y) const
{
    const QRectF r = polygon().boundingRect();
    const qreal c = originPoint().y();
    // The hypotenuse meets the leg at the far tip and leaves it by height / width per unit. For
    // 400 by 300 with the leg at y 300, x 380 gives 300 - 0.75 * 20 = 285, which a tick of 15 just
    // reaches.
    const qreal hypotenuseY = c - sy() * (r.height() / r.width()) * std::abs(m_outer[2].x() - x);
    return sy() > 0 ? hypotenuseY >= y : y >= hypotenuseY;
}

// Works out the ticks from the zero mark towards the sharp corner, stopping at the first that
// would touch the hypotenuse. The count by width is thus an upper bound, and it can be zero.
QVector<VrTriangle::ScaleMark> VrTriangle::scaleMarks(const QFontMetricsF& metrics) const
{
    QVector<ScaleMark> marks;
    const QRectF r = polygon().boundingRect();
    const int n = cut(cut((r.width() - m_margin - m_margin / 2) / m_tickSpacing) / m_factor);
    const QPointF c = originPoint();
    const qreal slope = r.height() / r.width();
    for (int i = 0; i < n; ++i) {
        const int x = cut(c.x() + m_tickSpacing * sx() * i * m_factor);
        const int length = i % 10 == 0 ? 15 : (i % 5 == 0 ? 10 : 5);
        const qreal tip = c.y() - sy() * length;
        if (reachesHypotenuse(x, tip))
            break;
        ScaleMark mark{x, cut(tip), -1};
        if (i % 10 == 0) {
            const QString text = QString::number(i / 10);
            const qreal tw = metrics.horizontalAdvance(text);
            const qreal th = metrics.tightBoundingRect(text).height() + 5;
            const int ty = sy() > 0 ? cut(c.y() - 20 - th) : cut(c.y() + 20);
            // The side of the number nearer the sharp corner, where the hypotenuse comes closest
            // to the leg; if the text fits there, it fits along its whole width.
            const qreal xe = sx() > 0 ? cut(x + tw / 2) : cut(x + tw / 2) - tw;
            const qreal ye = c.y() - sy() * slope * std::abs(m_outer[2].x() - xe);
            // The edge of the text facing the hypotenuse must not pass it. Otherwise the mark
            // keeps -1, and the tick is drawn without a number.
            if (sy() > 0 ? ty >= ye : ye >= ty + th)
                mark.number = i / 10;
        }
        marks.append(mark);
    }
    return marks;
}

void VrTriangle::drawScale(QPainter* painter)
{
    painter->save();
    painter->setFont(scaleFont());
    const QFontMetricsF metrics(painter->font());
    const qreal y = originPoint().y();
    for (const ScaleMark& mark : scaleMarks(metrics)) {
        painter->drawLine(QPointF(mark.x, cut(y)), QPointF(mark.x, mark.tipY));
        if (mark.number < 0)
            continue;
        const QString text = QString::number(mark.number);
        const qreal tw = metrics.horizontalAdvance(text);
        const qreal th = metrics.tightBoundingRect(text).height() + 5;
        // The same position as in scaleMarks, whose fit test holds only while both formulas agree.
        // The 20 leaves 5 units beyond the longest tick.
        const int ty = sy() > 0 ? cut(y - 20 - th) : cut(y + 20);
        painter->drawText(QRectF(mark.x - tw / 2, ty, tw, th), Qt::AlignVCenter, text);
    }
    painter->restore();
}

void VrTriangle::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const QPointF p0 = m_outer[0], p1 = m_outer[1], p2 = m_outer[2];
    const QPointF q0 = m_inner[0], q1 = m_inner[1], q2 = m_inner[2];
    // No pen while the bands are filled, so their shared edges show no lines; the outlines follow
    // in one go.
    painter->setPen(Qt::NoPen);
    auto band = [&](const QPolygonF& area, const QPointF& from, const QPointF& to) {
        QLinearGradient shade(from, to);
        shade.setColorAt(0, lightColor());
        shade.setColorAt(1, shadeColor());
        painter->setBrush(shade);
        painter->drawPolygon(area, Qt::OddEvenFill);
    };
    // Each band is the four-sided area between an outer side and its inner one, shaded from light
    // outside to dark at the opening. The gradient ends differ in x alone for the upright leg and
    // in y alone for the graduated one.
    band(QPolygonF({p0, q0, q1, p1}), QPointF(p0.x(), 0), QPointF(q0.x(), 0));
    band(QPolygonF({p1, q1, q2, p2}), QPointF(0, p1.y()), QPointF(0, q1.y()));
    // m_gradientStart lies straight across the band from q2, so the shading runs at right angles
    // to the hypotenuse.
    band(QPolygonF({p2, q2, q0, p0}), m_gradientStart, q2);

    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(outlineColor(), 1));
    painter->drawPolygon(polygonOf(m_outer), Qt::OddEvenFill);
    painter->drawPolygon(polygonOf(m_inner), Qt::OddEvenFill);
    drawScale(painter);

    painter->setBrush(QColor(0, 0, 0, 255));
    painter->drawPolygon(widthCorner(), Qt::OddEvenFill);
    painter->drawPolygon(heightCorner(), Qt::OddEvenFill);
}

void VrTriangle::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    const QRectF r = polygon().boundingRect();
    // Resizes are reckoned from this rectangle and the press point, not from the previous step, so
    // rounding does not add up during a drag.
    m_startRect = QRect(qRound(r.x()), qRound(r.y()), qRound(r.width()), qRound(r.height()));
    const QPoint p = rounded(event->pos());
    m_pressX = p.x();
    m_pressY = p.y();
    // The corner grips are tested before the handles and so win where they overlap.
    if (widthCorner().containsPoint(p, Qt::OddEvenFill)) {
        m_resizingWidth = true;
    } else if (heightCorner().containsPoint(p, Qt::OddEvenFill)) {
        m_resizingHeight = true;
    } else if (rotateRect().contains(event->pos())) {
        m_rotating = true;
    } else if (moveRect().contains(event->pos())) {
        m_moving = true;
        // For a move the press point is kept after the item transform, the space setPos() works
        // in; for a resize it stays in item coordinates.
        const QPoint t = rounded(transform().map(event->pos()));
        m_pressX = t.x();
        m_pressY = t.y();
    } else {
        // The default handling keeps the pointer for the drag. The buttons act on release and
        // draw nothing.
        QGraphicsPolygonItem::mousePressEvent(event);
        const QPointF at = event->pos();
        if (!closeRect().contains(at) && !hflipRect().contains(at) && !vflipRect().contains(at))
            beginDraw(event->scenePos(), kTriangleLineOffset);
        return;
    }
    event->accept();
}

void VrTriangle::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    const QPoint p = rounded(event->pos());
    const int x1 = m_startRect.x(), y1 = m_startRect.y();
    const int startW = m_startRect.width(), startH = m_startRect.height();
    if (m_resizingWidth) {
        if (sx() > 0) {
            buildTriangle(x1, y1, qMax(startW + (p.x() - m_pressX), m_minWidth), startH, m_orientation);
        } else {
            const int w = qMax(startW + (m_pressX - p.x()), m_minWidth);
            // The right angle is on the right here, so the left side moves by as much as the width
            // grows and the right side stays. From width 400, a pointer going from x 10 to -20
            // gives 430, with x 30 less.
            buildTriangle(x1 - (w - startW), y1, w, startH, m_orientation);
        }
    } else if (m_resizingHeight) {
        if (sy() > 0) {
            // The leg at the bottom stays in place, so the top moves up by the growth in height.
            // Using the limited h for both values keeps the leg still even when the minimum
            // applies.
            const int h = qMax(startH + (m_pressY - p.y()), m_minHeight);
            buildTriangle(x1, y1 - (h - startH), startW, h, m_orientation);
        } else {
            buildTriangle(x1, y1, startW, qMax(startH + (p.y() - m_pressY), m_minHeight), m_orientation);
        }
    } else if (m_rotating) {
        const QPointF c = originPoint();
        rotateBy(QLineF(c, event->pos()).angleTo(QLineF(c, event->lastPos())));
    } else if (m_moving) {
        const QPointF t = transform().map(event->pos());
        setPos(pos() + QPointF(t.x() - m_pressX, t.y() - m_pressY));
    } else {
        // Does nothing when the press was on a button, since no line was opened.
        continueDraw(event->scenePos(), kTriangleLineOffset);
        return;
    }
    event->accept();
}

void VrTriangle::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    // Drags are finished before the buttons are looked at, so letting go of one over a button does
    // not trigger it.
    if (m_resizingWidth || m_resizingHeight || m_rotating || m_moving) {
        if (m_rotating)
            updateResizeCursors();
        m_resizingWidth = m_resizingHeight = m_rotating = m_moving = false;
        event->accept();
        update();
        return;
    }
    const QPointF at = event->pos();
    if (closeRect().contains(at)) {
        // A line drawn up to the button is kept before the set square goes.
        endDraw();
        event->accept();
        takeOffPage(this);
        return;
    }
    if (hflipRect().contains(at) || vflipRect().contains(at)) {
        // A line dragged onto the button is finished before the mirror moves the graduated leg to
        // another side.
        endDraw();
        setOrientation(hflipRect().contains(at) ? kHorizontalMirror[m_orientation] : kVerticalMirror[m_orientation]);
        event->accept();
        return;
    }
    endDraw();
    QGraphicsPolygonItem::mouseReleaseEvent(event);
    update();
}

// Maps the pointer to the graduated leg, half the offset outside it: for a height of 300 from y 0
// and an offset of 10, y is 305 with the leg at the bottom and -5 at the top. Clamping x keeps the
// line m_margin from both ends.
QPointF VrTriangle::legPoint(const QPointF& scenePos, qreal offset) const
{
    const QRectF r = polygon().boundingRect();
    const QPointF l = mapFromScene(scenePos);
    const qreal y = sy() > 0 ? r.y() + r.height() + offset / 2 : r.y() - offset / 2;
    const qreal x = qMin(r.x() + r.width() - m_margin, qMax(r.x() + m_margin, l.x()));
    return mapToScene(QPointF(x, y));
}

void VrTriangle::beginDraw(const QPointF& scenePos, qreal offset)
{
    // The start is rounded to whole scene units and then stays fixed; the moving end is passed on
    // unrounded.
    const QPoint start = rounded(legPoint(scenePos, offset));
    m_pressX = start.x();
    m_pressY = start.y();
    openLine();
}

void VrTriangle::continueDraw(const QPointF& scenePos, qreal offset)
{
    if (m_line)
        moveLine(QPointF(m_pressX, m_pressY), legPoint(scenePos, offset));
}

void VrTriangle::endDraw()
{
    closeLine(false);
}

void VrTriangle::updateResizeCursors()
{
    const QRectF r = polygon().boundingRect();
    const QTransform toScene = sceneTransform();
    const QPointF a = toScene.map(r.topLeft());
    m_widthCursor = turnedCursor(kTriangleResizeCursor, -QLineF(a, toScene.map(r.topRight())).angle());
    // The left side of an unturned set square points down, which angle() reads as 270; negated,
    // that is a clockwise quarter turn from the width cursor.
    m_heightCursor = turnedCursor(kTriangleResizeCursor, -QLineF(a, toScene.map(r.bottomLeft())).angle());
}

QCursor VrTriangle::cursorAt(const QPointF& at, bool entering) const
{
    const QPoint p = rounded(at);
    // The grips come first here as in the press handler, so the cursor shown matches what a press
    // would do.
    if (widthCorner().containsPoint(p, Qt::OddEvenFill))
        return m_widthCursor;
    if (heightCorner().containsPoint(p, Qt::OddEvenFill))
        return m_heightCursor;
    if (closeRect().contains(at) || hflipRect().contains(at) || vflipRect().contains(at))
        return arrowCursor();
    if (rotateRect().contains(at))
        return rotateCursor();
    // Entering, the frame shows it can be moved; once over it, that it draws.
    if (entering || moveRect().contains(at))
        return moveCursor();
    return QCursor(Qt::CrossCursor);
}

void VrTriangle::hoverEnterEvent(QGraphicsSceneHoverEvent* event)
{
    setCursor(cursorAt(event->pos(), true));
    event->accept();
    update();
}

void VrTriangle::hoverMoveEvent(QGraphicsSceneHoverEvent* event)
{
    setCursor(cursorAt(event->pos(), false));
    event->accept();
}

void VrTriangle::hoverLeaveEvent(QGraphicsSceneHoverEvent* event)
{
    m_resizingWidth = m_resizingHeight = m_rotating = false;
    setCursor(arrowCursor());
    event->accept();
    update();
}
