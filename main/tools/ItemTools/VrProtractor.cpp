/*
 * Draws a protractor and turns mouse gestures on it into changes of a few numbers: m_rotation,
 * m_angle and m_sizeFactor. The handle rectangles are fixed in an unturned frame about the centre;
 * arrangeHandles turns the pictures out of that frame, and hitTest turns the pointer back into it,
 * so both must use the same angles. A press stores the gesture that hitTest finds, moves apply it,
 * and the release completes it. Only the size goes into the item's transform; rotation is drawn,
 * so item coordinates do not turn with the protractor.
 */
#include "tools/ItemTools/VrProtractor.h"

#include "tools/KtToolsLog.h"

#include "canvas/AddAction.h"
#include "canvas/AngleFigureElement.h"
#include "canvas/Board.h"
#include "canvas/Slide.h"
#include "canvas/UndoManager.h"

#include <QFontMetricsF>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSvgItem>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include <utility>

namespace {

const char kResetTool[] = ":/svg/images/svg/toolpalette/image/resetTool.svg";
const char kResizeTool[] = ":/svg/images/svg/toolpalette/image/resizeTool.svg";
const char kProtractorRotateTool[] = ":/svg/images/svg/toolpalette/image/rotateTool.svg";
const char kAngleMarker[] = ":/svg/images/svg/toolpalette/image/angleMarker.svg";
const char kSector[] = ":/svg/images/svg/toolpalette/image/sector.svg";
const char kProtractorResizeCursor[] = ":/svg/images/svg/toolpalette/image/resizeCursor.png";
const char kDrawCompass[] = ":/svg/images/svg/toolpalette/image/drawCompass.png";
const char kProtractorRotateCursor[] = ":/svg/images/svg/toolpalette/image/rotateCursor.png";
const char kProtractorName[] = "Protractor";

constexpr int kMaxPenWidth = 20;

// A rectangle of the text's width and the font's height centred on a point.
QRectF textBox(const QFontMetricsF& metrics, const QString& text, const QPointF& centre)
{
    const qreal w = metrics.horizontalAdvance(text);
    const qreal h = metrics.height();
    return QRectF(centre.x() - w / 2, centre.y() - h / 2, w, h);
}

// The font must be sized in points: pointSizeF is -1 for a font sized in pixels.
QFont scaledFont(QFont font, qreal by)
{
    font.setPointSizeF(font.pointSizeF() * by);
    return font;
}

} // namespace

VrProtractor::VrProtractor()
{
    setRect(m_rect);
    initItem(this);
    setCacheMode(QGraphicsItem::DeviceCoordinateCache);
    setStartAngle(0);
    // Ellipse angles are in sixteenths of a degree, so 2880 is the 180 of m_span.
    setSpanAngle(2880);
    m_moveItem->hide();
    m_markerItem = addHandlePicture(kAngleMarker, this);
    m_resetItem = addHandlePicture(kResetTool, this);
    m_resizeItem = addHandlePicture(kResizeTool, this);
    m_rotateItem = addHandlePicture(kProtractorRotateTool, this);
    m_sectorItem = addHandlePicture(kSector, this);
    // The pictures fill their handle rectangles by their own transforms; the item scale does the rest.
    for (QGraphicsSvgItem* picture : {m_closeItem, m_markerItem, m_resetItem, m_resizeItem, m_rotateItem, m_sectorItem})
        picture->setScale(1);
    setData(kNameKey, QString::fromLatin1(kProtractorName));
    setFlag(QGraphicsItem::ItemIsSelectable, false);
    setScale(1.7 * m_factor);
    // Comes last because it places all six pictures and divides by the widths of two of them.
    arrangeHandles();
}

VrProtractor::~VrProtractor() = default;

void VrProtractor::setPenWidth(const int& width)
{
    VrAbstractDrawRuler::setPenWidth(qMin(width, kMaxPenWidth));
}

QGraphicsItem* VrProtractor::clone()
{
    auto* protractor = new VrProtractor;
    copyGeometryTo(protractor);
    return protractor;
}

void VrProtractor::copyGeometryTo(QGraphicsItem* other)
{
    auto* protractor = dynamic_cast<VrProtractor*>(other);
    if (!protractor)
        return;
    protractor->setPos(pos());
    protractor->setRect(rect());
    protractor->setTransform(transform());
    protractor->m_rotation = m_rotation;
    protractor->m_span = m_span;
    protractor->m_angle = m_angle;
    // Goes with the transform copied above: the next resize multiplies from m_sizeFactor, so a
    // copy without it would jump back to the size of factor 1.
    protractor->m_sizeFactor = m_sizeFactor;
    protractor->setStartAngle(int(m_rotation * 16));
}

int VrProtractor::type() const
{
    return kItemType;
}

QGraphicsScene* VrProtractor::itemScene() const
{
    return scene();
}

void VrProtractor::rotateBy(qreal) {}

QPointF VrProtractor::originPoint() const
{
    return rect().topLeft();
}

// The rect of 350 gives 175 - 30 = 145. The margin of 30 holds the arm's end, 20 past the scale,
// and the marker, which ends at 145 + 5 + 145 / 7, about 171.
qreal VrProtractor::scaleRadius() const
{
    return rect().height() / 2 - 30;
}

qreal VrProtractor::unit() const
{
    return scaleRadius() / 10;
}

// Keeps the close picture's proportions at a width of one unit. The reset, sector and resize
// rectangles take this height too. The picture must have a non-zero width.
qreal VrProtractor::handleHeight() const
{
    const QRectF picture = m_closeItem->boundingRect();
    return unit() * picture.height() / picture.width();
}

qreal VrProtractor::markerHeight() const
{
    const QRectF picture = m_markerItem->boundingRect();
    return scaleRadius() / 7 * picture.height() / picture.width();
}

// Strips the whole turns that dragging the marker backwards leaves in m_angle: 365 becomes 5.
qreal VrProtractor::reducedAngle() const
{
    return m_angle - int(m_angle / 360) * 360;
}

QRectF VrProtractor::closeRect() const
{
    return QRectF(-9 * unit(), -handleHeight() / 2, unit(), handleHeight());
}

// The move picture is hidden and the body is dragged instead, so this has no place or gesture of
// its own.
QRectF VrProtractor::moveRect() const
{
    return closeRect();
}

QRectF VrProtractor::resetRect() const
{
    return QRectF(-7 * unit(), -handleHeight() / 2, unit(), handleHeight());
}

QRectF VrProtractor::sectorRect() const
{
    return QRectF(6 * unit(), -handleHeight() / 2, unit(), handleHeight());
}

QRectF VrProtractor::resizeRect() const
{
    return QRectF(8 * unit(), -handleHeight() / 2, unit(), handleHeight());
}

QRectF VrProtractor::rotateRect() const
{
    return QRectF(5.5 * unit(), -5 * unit(), unit(), unit());
}

QRectF VrProtractor::markerRect() const
{
    return QRectF(scaleRadius() + 5, -markerHeight() / 2, scaleRadius() / 7, markerHeight());
}

QPointF VrProtractor::at(qreal d, qreal theta) const
{
    const QPointF c = rect().center();
    // The sine is subtracted because y grows downwards while theta counts counterclockwise.
    return QPointF(c.x() + d * qCos(qDegreesToRadians(theta)), c.y() - d * qSin(qDegreesToRadians(theta)));
}

QPolygonF VrProtractor::turned(const QRectF& r, qreal degrees) const
{
    const QPointF c = rect().center();
    QTransform turn;
    turn.translate(c.x(), c.y());
    // QTransform::rotate turns clockwise on the screen for positive angles, hence the minus.
    // Points are rotated first and then moved to the centre, the reverse of the order of the
    // calls.
    turn.rotate(-degrees);
    return turn.map(QPolygonF(r));
}

// Depends on m_rotation, so prepareGeometryChange has to come before each change of it; otherwise
// the scene goes on working with the old bounds.
QRectF VrProtractor::boundingRect() const
{
    QRectF bounds = QGraphicsEllipseItem::boundingRect();
    for (const QRectF& r : {resizeRect(), closeRect(), resetRect()})
        bounds |= turned(r, m_rotation).boundingRect();
    return bounds;
}

QPainterPath VrProtractor::shape() const
{
    QPainterPath path = QGraphicsEllipseItem::shape();
    // The handles on the base line hang half below the half disc, and presses there would miss the
    // item without these polygons. The marker does so only near 0 and 180, which is why it is
    // added at both ends and not turned by m_angle; in between, the half disc reaches past it.
    const QRectF marker = markerRect();
    const QRectF mirrored(-marker.right(), marker.y(), marker.width(), marker.height());
    for (const QRectF& r : {resizeRect(), marker, mirrored, closeRect(), resetRect(), sectorRect()}) {
        QPainterPath handle;
        handle.addPolygon(turned(r, m_rotation));
        handle.closeSubpath();
        path = path.united(handle);
    }
    return path;
}

int VrProtractor::hitTest(const QPointF& pos) const
{
    const QPointF p = pos - rect().center();
    // Undoes the drawn rotation, so the handle can be tested as an upright rectangle. At a
    // rotation of 30 the middle of the resize handle is drawn at about (106.7, -61.6) and comes
    // back to (123.25, 0). The marker's rectangle lies in the arm's frame and needs m_angle undone
    // as well.
    const QPointF q = QTransform().rotate(m_rotation).map(p);
    const QPointF marker = QTransform().rotate(m_rotation + m_angle).map(p);
    if (sectorRect().contains(q))
        return Sector;
    if (resizeRect().contains(q))
        return Resize;
    if (closeRect().contains(q))
        return Close;
    if (resetRect().contains(q))
        return Reset;
    if (rotateRect().contains(q))
        return Rotate;
    if (markerRect().contains(marker))
        return Marker;
    // Tested last because handles lie over the disc. This is the full circle; shape() is what
    // leaves out the lower half.
    return QLineF(QPointF(), p).length() <= scaleRadius() ? Body : Outside;
}

// drawScale works out the same numbers by itself, so a change to the numbering has to be made in
// both.
QVector<VrProtractor::ScaleLabel> VrProtractor::scaleLabels() const
{
    QVector<ScaleLabel> labels;
    for (int i = 10; i < m_span; i += 10)
        labels.append({i, int(m_span - i), i + m_rotation});
    return labels;
}

QString VrProtractor::angleText() const
{
    // Only an exact 0 hides the text; 0.04 is shown as 0.0°.
    const qreal a = reducedAngle();
    return a == 0 ? QString() : QStringLiteral("%1°").arg(a, 0, 'f', 1);
}

QPointF VrProtractor::angleTextCentre() const
{
    const qreal a = reducedAngle();
    // An angle below 50 leaves little room between its sides, so the text goes straight up from
    // the base line; from 50 on it sits on the bisector, at 60 for an angle of 120.
    return at(scaleRadius() / 4, (a < 50 ? 90 : a / 2) + m_rotation);
}

void VrProtractor::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->save();
    const QPointF c = rect().center();
    const qreal f = scaleRadius();
    painter->setFont(QFont(QStringLiteral("Arial")));
    painter->setPen(outlineColor());
    QRadialGradient body(c, f, c);
    body.setColorAt(0, shadeColor());
    body.setColorAt(1, lightColor());
    painter->setBrush(body);
    painter->drawPie(QRectF(c.x() - f, c.y() - f, 2 * f, 2 * f), int(m_rotation * 16), int(m_span * 16));
    drawScale(painter);
    // The pictures follow m_rotation and m_angle only here, so a change to either shows on the
    // handles with the next repaint.
    arrangeHandles();
    drawAngle(painter);
    painter->restore();
}

void VrProtractor::drawScale(QPainter* painter)
{
    painter->save();
    const QPointF c = rect().center();
    const qreal f = scaleRadius();
    // Dividing by m_factor cancels the one in the item's scale: 12 * 0.7 / m_factor * 1.7 *
    // m_factor is 14.28 points whatever m_factor is. Only m_sizeFactor then changes the size of
    // the numbers.
    const QFont labelFont = scaledFont(QFont(QStringLiteral("Arial"), 12, 50), 0.7 / m_factor);
    const QFont innerFont = scaledFont(QFont(QStringLiteral("Arial"), 12, 50), 0.55 / m_factor);
    painter->setBrush(Qt::NoBrush);
    painter->drawArc(QRectF(c.x() - f / 2, c.y() - f / 2, f, f), int(m_rotation * 16), int(m_span * 16));
    for (int i = 1; m_span > 1 && i < m_span; ++i) {
        const qreal r = i % 10 == 0 ? 15 : (i % 5 == 0 ? 10 : 5);
        const qreal theta = i + m_rotation;
        if (i % 90 == 0)
            painter->drawLine(c, at(15, theta));
        painter->drawLine(at(f, theta), at(f - r, theta));
        painter->setPen(QPen(outlineColor(), 0.7, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter->drawLine(at(f / 2, theta), at(f / 2 + r, theta));
        if (i % 10 != 0)
            continue;
        // Each number upright as seen from the centre.
        painter->translate(c);
        // The number is laid out straight above the centre and swung into place: 30 on a level
        // protractor needs 60 degrees clockwise from the top.
        painter->rotate(90 - i - m_rotation);
        painter->translate(-c);
        const QString outer = QString::number(i);
        const QString inner = QString::number(int(m_span - i));
        painter->setFont(labelFont);
        painter->drawText(textBox(QFontMetricsF(labelFont), outer, QPointF(c.x(), c.y() - (f - 1.5 * r))),
                          Qt::AlignTop, outer);
        painter->setFont(innerFont);
        painter->drawText(textBox(QFontMetricsF(innerFont), inner, QPointF(c.x(), c.y() - (f / 2 + 1.5 * r))),
                          Qt::AlignTop, inner);
        painter->setFont(labelFont);
        painter->translate(c);
        // Takes the turn back, since at() already includes m_rotation and the next graduation
        // expects an unturned painter.
        painter->rotate(-(90 - i - m_rotation));
        painter->translate(-c);
    }
    painter->restore();
}

void VrProtractor::arrangeHandles()
{
    const QPointF c = rect().center();
    auto place = [&](QGraphicsSvgItem* picture, const QRectF& r, qreal k, qreal degrees) {
        const QPointF corner = r.topLeft();
        QTransform t;
        // Applied left to right: scale, move to the corner, turn about the centre, move back by
        // the corner. With the position c + corner, a picture point p lands at the centre plus the
        // turned (k * p + corner), just where turned() puts the rectangle.
        t = QTransform::fromScale(k, k) * QTransform::fromTranslate(corner.x(), corner.y()) * QTransform().rotate(-degrees)
            * QTransform::fromTranslate(-corner.x(), -corner.y());
        picture->setTransform(t);
        picture->setPos(c + corner);
    };
    // Taken from the close picture and used for four others, which fill their rectangles if drawn
    // to the same size. The marker gets its own scale.
    const qreal k = unit() / m_closeItem->boundingRect().width();
    place(m_closeItem, closeRect(), k, m_rotation);
    place(m_resetItem, resetRect(), k, m_rotation);
    place(m_resizeItem, resizeRect(), k, m_rotation);
    place(m_sectorItem, sectorRect(), k, m_rotation);
    place(m_rotateItem, rotateRect(), k, m_rotation);
    place(m_markerItem, markerRect(), scaleRadius() / 7 / m_markerItem->boundingRect().width(), m_rotation + m_angle);
}

void VrProtractor::drawAngle(QPainter* painter)
{
    painter->save();
    const QPointF c = rect().center();
    const qreal f = scaleRadius();
    const qreal a = reducedAngle();
    painter->translate(c);
    painter->rotate(-m_rotation);
    painter->translate(-c);
    painter->drawLine(c, at(f + 20, m_angle));
    painter->drawArc(QRectF(c.x() - f / 8, c.y() - f / 8, f / 4, f / 4), 0, int(a * 16));
    painter->translate(c);
    // The arm and arc were drawn in a turned painter. The text needs it straight again: it stays
    // upright, and angleTextCentre already adds m_rotation.
    painter->rotate(m_rotation);
    painter->translate(-c);
    const QString text = angleText();
    if (!text.isEmpty()) {
        QFont font = scaledFont(painter->font(), 0.8 / m_factor);
        font.setWeight(75);
        painter->setFont(font);
        painter->drawText(textBox(QFontMetricsF(font), text, angleTextCentre()), Qt::AlignTop, text);
    }
    painter->restore();
}

QVariant VrProtractor::itemChange(GraphicsItemChange change, const QVariant& value)
{
    // Sent before the scene changes, so pictures that have another parent are taken back in time
    // to move along with the protractor.
    if (change == ItemSceneChange) {
        for (QGraphicsSvgItem* picture : {m_closeItem, m_resizeItem, m_resetItem, m_rotateItem, m_markerItem, m_sectorItem})
            if (picture && picture->parentItem() != this)
                picture->setParentItem(this);
    }
    return QGraphicsEllipseItem::itemChange(change, value);
}

void VrProtractor::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    m_lastPos = event->pos();
    m_lastScenePos = event->scenePos();
    // A press on the resize handle released without a move must leave m_sizeFactor as it is.
    m_dragRatio = 1;
    m_gesture = hitTest(event->pos());
    if (m_gesture == Outside || m_gesture == Body) {
        QGraphicsEllipseItem::mousePressEvent(event);
        return;
    }
    if (m_gesture == Sector) {
        addAngleElement();
        // Kept, so that the moves and the release come here and do nothing.
        event->accept();
        return;
    }
    event->accept();
}

void VrProtractor::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    const QPointF c = rect().center();
    // Counterclockwise and from 0 up to 360, never negative: a clockwise step of 5 arrives as 355.
    const qreal d = QLineF(c, m_lastPos).angleTo(QLineF(c, event->pos()));
    switch (m_gesture) {
    case Body:
        // Measured in scene coordinates, because item coordinates shift with the item while it is
        // dragged.
        setPos(pos() + event->scenePos() - m_lastScenePos);
        m_lastScenePos = event->scenePos();
        return;
    case Resize: {
        prepareGeometryChange();
        const QPointF centre = mapToScene(c);
        const qreal w = boundingRect().width();
        const qreal dist = qBound(w / 3, QLineF(centre, event->scenePos()).length(), w * 1.5 * m_factor);
        const qreal pressed = QLineF(centre, m_lastScenePos).length();
        if (pressed > 0)
            m_dragRatio = dist / pressed;
        // m_lastScenePos stays at the press, so the ratio covers the whole drag and m_sizeFactor
        // must not change before the release. Pressed 200 from the centre and now at 300, with a
        // factor of 2, gives 1.5 * 2 = 3. Scaling about c keeps the centre in place.
        const qreal s = m_dragRatio * m_sizeFactor;
        setTransform(QTransform::fromTranslate(c.x(), c.y()).scale(s, s).translate(-c.x(), -c.y()));
        break;
    }
    case Rotate:
        prepareGeometryChange();
        m_rotation += d;
        setStartAngle(int(m_rotation * 16));
        m_lastPos = event->pos();
        break;
    case Marker: {
        const qreal v = m_angle + d;
        // From 10, a clockwise step of 5 gives v = 365 and e = 5, and m_angle keeps the 365. From
        // 3 the same step gives 358, below the base line, and the arm stops at 0.
        const int e = int(v) % 360;
        // The arm stays on the scale: past 180 it stops there, below the base line at 0.
        m_angle = e > 270 ? 0 : (e > 179 ? 180 : v);
        m_lastPos = event->pos();
        updateCursor(event->pos());
        update();
        break;
    }
    default:
        break;
    }
    event->accept();
}

void VrProtractor::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    // The gesture ends before anything else runs. Reset and Close go by the handle that was
    // pressed; where the button comes up is not looked at.
    const int gesture = std::exchange(m_gesture, int(Outside));
    switch (gesture) {
    case Resize:
        m_sizeFactor *= m_dragRatio;
        break;
    case Reset:
        prepareGeometryChange();
        // Levels the protractor only; the measured angle and the size stay.
        m_rotation = 0;
        setStartAngle(0);
        update();
        break;
    case Close:
        event->accept();
        // The event is accepted beforehand and the function returns right after, so nothing here
        // touches the item once it is off the page.
        takeOffPage(this);
        return;
    case Marker:
        update();
        break;
    default:
        QGraphicsEllipseItem::mouseReleaseEvent(event);
        break;
    }
    if (gesture != Body)
        event->accept();
}

void VrProtractor::updateCursor(const QPointF& pos)
{
    switch (hitTest(pos)) {
    case Resize:
        setCursor(turnedCursor(kProtractorResizeCursor, -m_rotation));
        break;
    case Marker:
        // The marker's picture is turned by the arm's angle as well, and its cursor has to match.
        setCursor(turnedCursor(kDrawCompass, -(m_rotation + m_angle)));
        break;
    case Rotate:
        setCursor(turnedCursor(kProtractorRotateCursor, -m_rotation));
        break;
    case Body:
        setCursor(moveCursor());
        break;
    default:
        setCursor(arrowCursor());
        break;
    }
}

void VrProtractor::hoverEnterEvent(QGraphicsSceneHoverEvent* event)
{
    event->accept();
}

void VrProtractor::hoverMoveEvent(QGraphicsSceneHoverEvent* event)
{
    updateCursor(event->pos());
}

void VrProtractor::hoverLeaveEvent(QGraphicsSceneHoverEvent* event)
{
    unsetCursor();
    update();
    event->accept();
}

void VrProtractor::addAngleElement()
{
    auto* slide = qobject_cast<Slide*>(itemScene());
    Board* board = nullptr;
    // The undo stack belongs to the board, so one showing this page is needed. An item on no page
    // has no views to search and ends in the warning below.
    for (QGraphicsView* view : slide ? slide->views() : QList<QGraphicsView*>()) {
        if ((board = qobject_cast<Board*>(view)))
            break;
    }
    if (!board) {
        qCWarning(lcTools) << "angle not put on the page: the protractor's page is shown on no board";
        return;
    }
    const QPointF c = rect().center();
    const QPointF vertex = mapToScene(c);
    // The horizontal distance is the full radius in scene units because the item's transform only
    // scales: 145 * 1.7 = 246.5 with m_factor and m_sizeFactor at 1. The rotation is therefore
    // passed on separately as the start angle.
    const qreal radius = mapToScene(QPointF(int(c.x() + scaleRadius()), int(c.y()))).x() - vertex.x();
    auto* element = new AngleFigureElement(vertex, radius, m_rotation, reducedAngle(), true);
    element->setForeground(penColor());
    element->setStrokeWidth(double(penWidth()));
    // On the protractor's own page, whichever page the board shows, and announced once.
    slide->add(element, true);
    slide->sendAddElementSignal(element);
    board->undoManager()->push(new AddAction(slide, element));
}
