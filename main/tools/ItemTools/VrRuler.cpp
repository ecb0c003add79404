/*
 * Draws a straight ruler and turns mouse drags on it into a resize, a turn, a move or a line along
 * one edge. The press picks the mode by testing the handle rectangles, the move handler acts on
 * the flag or open line left by that press, and the release ends it. Those rectangles are computed
 * from rect() on demand, so hit tests and painting follow a change of length. m_lineStart is
 * shared: it holds the grab point during a move and the scene start of a line while drawing.
 * beginDraw has to come before continueDraw, because it chooses the edge that edgePoint reads.
 */
#include "tools/ItemTools/VrRuler.h"

#include "tools/KtToolsLog.h"

#include "pen/DrawingStateMgr.h"

#include "canvas/AddAction.h"
#include "canvas/Board.h"
#include "canvas/LineFigureElement.h"
#include "canvas/Slide.h"
#include "canvas/UndoManager.h"

#include <QFontMetrics>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSvgItem>
#include <QLinearGradient>
#include <QLineF>
#include <QPainter>
#include <QPixmap>

#include <utility>

namespace {

const char kRotateTool[] = ":/svg/images/svg/toolpalette/image/rotateTool.svg";
const char kResizeRuler[] = ":/svg/images/svg/toolpalette/image/resizeRuler.svg";
const char kResizeCursor[] = ":/svg/images/svg/toolpalette/image/resizeCursor.png";
const char kRulerName[] = "Ruler";

// The distance the handlers ask a drawn line to keep from the edge: it lies half of it outside.
constexpr qreal kLineOffset = 10;

QRectF rulerCentredOn(const QPointF& centre, const QSizeF& size)
{
    return QRectF(centre.x() - size.width() / 2, centre.y() - size.height() / 2, size.width(), size.height());
}

} // namespace

VrRuler::VrRuler()
    : m_minLength(scaled(200))
    , m_maxLength(scaled(35000))
{
    // The rectangle is set before the handles and the cursor are made, since both are placed or
    // turned by reading it. Its left and top stay at 0 through later resizes, which change the
    // width alone.
    setRect(0, 0, scaled(500), scaled(96));
    m_resizeItem = addHandlePicture(kResizeRuler, this);
    m_rotateItem = addHandlePicture(kRotateTool, this);
    initItem(this);
    setData(kNameKey, QString::fromLatin1(kRulerName));
    setFlag(QGraphicsItem::ItemIsSelectable, false);
    // Needs the rectangle in place: the angle is taken from the top edge of boundingRect().
    updateResizeCursor();
}

VrRuler::~VrRuler() = default;

int VrRuler::type() const
{
    return kItemType;
}

QGraphicsItem* VrRuler::clone()
{
    // The constructor gives the copy handles of its own; just the geometry is carried over, so a
    // pen set on this ruler is not.
    auto* ruler = new VrRuler;
    copyGeometryTo(ruler);
    return ruler;
}

void VrRuler::copyGeometryTo(QGraphicsItem* other)
{
    // Null or an item of another class fails the cast and is left untouched.
    auto* ruler = dynamic_cast<VrRuler*>(other);
    if (!ruler)
        return;
    ruler->setPos(pos());
    ruler->setRect(rect());
    ruler->setTransform(transform());
}

QGraphicsScene* VrRuler::itemScene() const
{
    return scene();
}

// Shifts the zero mark to the origin, turns, and shifts it back, so that point stays where it is
// on the page. A positive angle turns clockwise, as the y axis points down.
void VrRuler::rotateBy(qreal angle)
{
    const QPointF c = originPoint();
    QTransform turn;
    turn.translate(c.x(), c.y());
    turn.rotate(angle);
    turn.translate(-c.x(), -c.y());
    // With true the turn is combined with the current transform and applied first, in item
    // coordinates. That is why the centre can be taken straight from originPoint() however far the
    // ruler is already turned.
    setTransform(turn, true);
}

QPointF VrRuler::originPoint() const
{
    const QRectF r = rect();
    // The zero mark lies on the top edge, m_margin in from the left end; ticks, handles and turns
    // are all measured from it.
    return QPointF(r.x() + m_margin, r.y());
}

QSizeF VrRuler::handleSize(const QGraphicsSvgItem* picture) const
{
    return picture->boundingRect().size() * m_handleScale * m_factor;
}

QRectF VrRuler::closeRect() const
{
    const QRectF r = rect();
    // Centred five ticks right of the zero mark, halfway down the bar.
    return rulerCentredOn(QPointF(r.x() + m_margin + 5 * m_tickSpacing * m_factor, r.y() + r.height() / 2),
                     handleSize(m_closeItem));
}

QRectF VrRuler::moveRect() const
{
    const QRectF r = rect();
    const qreal natural = m_moveItem->boundingRect().width();
    // Fifteen ticks from the zero mark plus the unscaled picture width, which keeps it to the
    // right of the close handle.
    return rulerCentredOn(QPointF(r.x() + m_margin + 15 * m_tickSpacing * m_factor + natural, r.y() + r.height() / 2),
                     handleSize(m_moveItem));
}

QRectF VrRuler::rotateRect() const
{
    const QRectF r = rect();
    const QSizeF size = handleSize(m_rotateItem);
    return QRectF(r.width() - size.width() - 30 * m_factor, r.y() + (r.height() - size.height()) / 2, size.width(),
                  size.height());
}

QRectF VrRuler::resizeRect() const
{
    const QRectF r = rect();
    // The strip starts max(m_handleScale, 1) times 17 scaled units before the right end: with a
    // factor of 1 and a handle scale of 2, that is 34 units before it. The maximum keeps a small
    // handle scale from pushing the strip past the end.
    return QRectF(r.x() + r.width() - qMax<qreal>(m_handleScale, 1) * 17 * m_factor, r.y(), 17 * m_factor,
                  r.height() * m_factor);
}

// The pointer in item coordinates, mapped afresh: a drag moves, turns or widens the ruler between two
// events, and the event's own item position may still be that of the ruler before the change.
QPointF VrRuler::pointerOnRuler(const QPointF& scenePos) const
{
    return mapFromScene(scenePos);
}

void VrRuler::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    const QPointF p = pointerOnRuler(event->scenePos());
    // Only x is compared, so the whole end of the bar beyond the strip's left side resizes, at any
    // height. This test comes first and wins over the other handles.
    if (p.x() > resizeRect().x()) {
        m_resizing = true;
        event->accept();
    } else if (rotateRect().contains(p)) {
        m_rotating = true;
        event->accept();
    } else if (moveRect().contains(p)) {
        m_moving = true;
        // Kept after the item transform but before pos(), the space in which setPos() works, so a
        // turned ruler still follows the pointer straight.
        m_lineStart = transform().map(p);
        event->accept();
    } else {
        // The default handling grabs the pointer for the drag.
        QGraphicsRectItem::mousePressEvent(event);
        // The close handle closes on release and draws nothing.
        if (!closeRect().contains(p))
            beginDraw(event->scenePos(), kLineOffset);
    }
}

void VrRuler::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    const QPointF p = pointerOnRuler(event->scenePos());
    // Both points are mapped through the ruler as it is now, so their difference is the pointer's
    // step since the last event, in current item units.
    const QPointF last = pointerOnRuler(event->lastScenePos());
    if (m_moving) {
        const QPointF now = transform().map(p);
        // The difference is how far the grabbed point lags behind the pointer. Grabbed at x 40
        // with the pointer now at 50, the ruler moves by 10; the next mapping gives 40 again, so
        // nothing is added twice.
        setPos(pos() + (now - m_lineStart));
        event->accept();
    } else if (m_resizing) {
        const QRectF r = rect();
        const qreal dx = p.x() - last.x();
        // The step is added to the present width and held between the two limits. The left end is
        // not touched, so the zero mark stays put.
        const qreal width = qBound<qreal>(m_minLength, r.width() + dx, m_maxLength);
        setRect(r.x(), r.y(), width, r.height());
        event->accept();
    } else if (m_rotating) {
        const QPointF c = originPoint();
        // angleTo() counts counterclockwise from the new direction to the old one, which equals
        // the clockwise turn from old to new. A pointer gone 10 degrees clockwise gives 10; one
        // gone 10 degrees back gives 350, the same as -10.
        rotateBy(QLineF(c, p).angleTo(QLineF(c, last)));
        event->accept();
    } else if (m_line) {
        continueDraw(event->scenePos(), kLineOffset);
    }
}

// Resize and turn are tested before the close handle, so ending either of them over it does not
// close the ruler. The close test precedes the move test, so a move released there does.
void VrRuler::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    if (m_resizing) {
        m_resizing = false;
        event->accept();
        update();
    } else if (m_rotating) {
        m_rotating = false;
        // The cursor picture is turned once, when the drag ends, rather than at each step of it.
        updateResizeCursor();
        const QPointF c = originPoint();
        // The square to the lower right of the zero mark, where paint() drew the quarter arc.
        update(QRectF(c.x(), c.y(), m_rotateMarkRadius, m_rotateMarkRadius));
        update();
        event->accept();
    } else if (closeRect().contains(pointerOnRuler(event->scenePos()))) {
        m_moving = false;
        // A line drawn up to the close handle is kept before the ruler goes.
        endDraw();
        event->accept();
        close();
    } else if (m_moving) {
        m_moving = false;
        event->accept();
        update();
    } else {
        endDraw();
        QGraphicsRectItem::mouseReleaseEvent(event);
        update();
    }
}

void VrRuler::close()
{
    takeOffPage(this);
}

// With a 500 by 96 rectangle at 0, 0 and an offset of 10, y becomes -5 for the top edge and 101
// for the bottom one. Since x is clamped, a pointer beyond an end leaves the line stopped at the
// margin.
QPointF VrRuler::edgePoint(const QPointF& itemPos, qreal offset) const
{
    const QRectF r = rect();
    const qreal y = m_onTopEdge ? r.y() - offset / 2 : r.y() + r.height() + offset / 2;
    const qreal x = qBound(r.x() + m_margin, itemPos.x(), r.x() + r.width() - m_margin);
    return mapToScene(QPointF(x, y));
}

void VrRuler::beginDraw(const QPointF& scenePos, qreal offset)
{
    const QRectF r = rect();
    const QPointF p = mapFromScene(scenePos);
    // The edge is chosen once per line, so a pointer that later crosses the middle does not make
    // the line jump. A press exactly on the middle takes the top edge.
    m_onTopEdge = p.y() <= r.y() + r.height() / 2 ? 1 : 0;
    m_lineStart = edgePoint(p, offset);
    openLine();
}

void VrRuler::continueDraw(const QPointF& scenePos, qreal offset)
{
    // Moves also arrive when the press opened no line; those are ignored.
    if (m_line)
        moveLine(m_lineStart, edgePoint(mapFromScene(scenePos), offset));
}

void VrRuler::endDraw()
{
    closeLine(true);
}

void VrRuler::updateResizeCursor()
{
    const QTransform toScene = sceneTransform();
    const QRectF bounds = boundingRect();
    // QLineF::angle() counts counterclockwise, hence the minus sign below: a ruler turned 30
    // degrees clockwise reads 330, and -330 is the same turn as 30.
    const qreal angle = QLineF(toScene.map(bounds.topLeft()), toScene.map(bounds.topRight())).angle();
    m_resizeCursor = turnedCursor(kResizeCursor, -angle);
}

// Away from the handles the pointer first gets the move cursor; the next hover move replaces it
// with the drawing cross.
void VrRuler::hoverEnterEvent(QGraphicsSceneHoverEvent* event)
{
    const QPointF p = event->pos();
    if (p.x() >= resizeRect().x())
        setCursor(m_resizeCursor);
    else if (closeRect().contains(p))
        setCursor(arrowCursor());
    else if (rotateRect().contains(p))
        setCursor(rotateCursor());
    else
        setCursor(moveCursor());
    event->accept();
    update();
}

void VrRuler::hoverMoveEvent(QGraphicsSceneHoverEvent* event)
{
    const QPointF p = event->pos();
    if (resizeRect().contains(p))
        setCursor(m_resizeCursor);
    else if (closeRect().contains(p))
        setCursor(arrowCursor());
    else if (rotateRect().contains(p))
        setCursor(rotateCursor());
    else if (moveRect().contains(p))
        setCursor(moveCursor());
    else
        setCursor(Qt::CrossCursor);
    event->accept();
}

void VrRuler::hoverLeaveEvent(QGraphicsSceneHoverEvent* event)
{
    setCursor(arrowCursor());
    event->accept();
    update();
}

void VrRuler::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    // The handles are placed at paint time, so a new length reaches them with the next repaint.
    layoutHandles();
    const QTransform handleScale = QTransform::fromScale(qMax<qreal>(m_handleScale, 1), 1);
    m_resizeItem->setTransform(handleScale);
    m_rotateItem->setTransform(handleScale);
    m_resizeItem->setPos(resizeRect().topLeft());
    m_rotateItem->setPos(rotateRect().topLeft());

    const QRectF r = rect();
    painter->setPen(outlineColor());
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setBrush(Qt::NoBrush);
    painter->drawRoundedRect(r, m_halfMargin, m_halfMargin, Qt::AbsoluteSize);
    // The body comes before the scale, so that the ticks and numbers lie on top of the shading.
    drawBody(painter);
    drawScale(painter);
    if (m_rotating) {
        const QPointF c = originPoint();
        const int radius = m_rotateMarkRadius;
        // drawArc() starts at three o'clock and counts counterclockwise, so 270 plus a span of 90
        // covers the lower right quarter around the zero mark.
        painter->drawArc(int(c.x() - radius), int(c.y() - radius), 2 * radius, 2 * radius, 270 * m_arcUnitsPerDegree,
                         90 * m_arcUnitsPerDegree);
    }
}

// Shades the bar in three strips, a quarter, a half and a quarter of the height: 24, 48 and 24 for
// a height of 96. Both gradients meet the middle in shadeColor(), so no seam shows.
void VrRuler::drawBody(QPainter* painter) const
{
    const QRectF r = rect();
    const qreal h = r.height();
    const QRectF top(r.x(), r.y(), r.width(), h / 4);
    QLinearGradient topShade(top.topLeft(), top.bottomLeft());
    topShade.setColorAt(0, lightColor());
    topShade.setColorAt(1, shadeColor());
    painter->fillRect(top, topShade);
    painter->fillRect(QRectF(r.x(), r.y() + h / 4, r.width(), h / 2), shadeColor());
    const QRectF bottom(r.x(), r.y() + 3 * h / 4, r.width(), h / 4);
    QLinearGradient bottomShade(bottom.topLeft(), bottom.bottomLeft());
    bottomShade.setColorAt(0, shadeColor());
    bottomShade.setColorAt(1, lightColor());
    painter->fillRect(bottom, bottomShade);
}

QVector<VrRuler::ScaleMark> VrRuler::scaleMarks(const QFontMetrics& metrics) const
{
    const QRectF r = rect();
    const QPointF c = originPoint();
    // Ticks that fit between the zero mark and half a margin before the right end; the next line
    // divides by the factor because ticks are drawn that much further apart.
    int n = int((r.width() - m_margin - m_halfMargin) / m_tickSpacing);
    n = int(n / m_factor);
    QVector<ScaleMark> marks;
    marks.reserve(n);
    for (int i = 0; i < n; ++i) {
        // Position is computed from i rather than summed, so cutting to whole units does not build
        // up an error. Tick 20 is 15 long and may carry the number 2, tick 25 is 10 long, tick 26
        // is 5 long.
        ScaleMark mark{int(c.x() + i * m_tickSpacing * m_factor), i % 10 == 0 ? 15 : i % 5 == 0 ? 10 : 5, -1};
        if (i % 10 == 0) {
            const int w = metrics.horizontalAdvance(QString::number(i / 10));
            // A number whose right half would reach past the end is dropped, while its tick stays.
            if (mark.x + w / 2.0 < r.x() + r.width())
                mark.number = i / 10;
        }
        marks.append(mark);
    }
    return marks;
}

void VrRuler::drawScale(QPainter* painter)
{
    painter->save();
    painter->setFont(scaleFont());
    // Measured after setFont(), so the fit test in scaleMarks and the text boxes below use the
    // font that is drawn.
    const QFontMetrics metrics = painter->fontMetrics();
    const QRectF r = rect();
    const QPointF c = originPoint();
    for (const ScaleMark& mark : scaleMarks(metrics)) {
        painter->drawLine(mark.x, int(c.y()), mark.x, int(c.y() + mark.length));
        painter->drawLine(mark.x, int(c.y() + r.height()), mark.x, int(c.y() + r.height() - mark.length));
        if (mark.number < 0)
            continue;
        const QString text = QString::number(mark.number);
        const int w = metrics.horizontalAdvance(text);
        const int t = metrics.tightBoundingRect(text).height();
        // Starting 20 from the edge leaves 5 units clear below the longest tick of 15. The lower
        // number mirrors this, its box ending 20 above the bottom edge.
        painter->drawText(QRectF(mark.x - w / 2.0, r.y() + 20, w, t + 5), Qt::AlignVCenter, text);
        painter->drawText(QRectF(mark.x - w / 2.0, r.y() + r.height() - 20 - (t + 5), w, t + 5), Qt::AlignVCenter,
                          text);
    }
    painter->restore();
}
