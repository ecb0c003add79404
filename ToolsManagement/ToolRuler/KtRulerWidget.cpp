/*
 * Holds the bar as an unturned position, a size and an angle, and derives from these the picture,
 * the places of the handles and the region that takes the pointer, with RulerShape doing the
 * arithmetic. Dragging a handle changes one of the three values and ends in shapeChanged(). A
 * press on the bar instead picks an edge and starts a line on the overlay; moves stretch it, and
 * the release, or being hidden in mid-stroke, sends it over the link. Packets from the link go to
 * the packet handler, which is built on this widget and its commands.
 */
#include "KtRulerWidget.h"

#include "KtBackGroundWidget.h"
#include "KtControlButton.h"
#include "KtSvgTransformPng.h"
#include "KtTcpSocket.h"
#include "OverlayFigures.h"
#include "ToolPacketHandler.h"
#include "ToolProcess.h"
#include "TSCommonResources.h"
#include "ToolScale.h"
#include "ToolScreen.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QSvgRenderer>
#include <QtMath>

#include <cmath>

namespace {

constexpr char kResizeGripSvg[] = ":/images/resizeRuler.svg";

// These four are sizes before scaling; the screen's single scale is applied wherever they are
// used.
constexpr int kDefaultLength = 450;
constexpr int kDefaultHeight = 96;
constexpr int kMinimumLength = 200;
constexpr int kBandDepth = 20;

} // namespace

KtRulerWidget::KtRulerWidget(QWidget* parent)
    : KtToolBase(parent)
{
    // Without tracking, Qt delivers moves only while a button is down, and the hover branch of
    // mouseMoveEvent() would not run.
    setAttribute(Qt::WA_MouseTracking);
    const QRect available = ToolScreen::primaryAvailableGeometry();
    resize(available.size());
    // At the primary screen's origin, so that window and overlay coordinates agree.
    move(ToolScreen::primaryGeometry().topLeft());
    m_size = QSize(scaleBySingle(kDefaultLength), scaleBySingle(kDefaultHeight));
    // The position counts from the window's corner, not the desktop's. At a scale of 1 and an
    // available area of 1920 by 1040 it is ((1920 - 450) / 2, (1040 - 96) / 2) = (735, 472).
    m_position = QPoint((available.width() - m_size.width()) / 2, (available.height() - m_size.height()) / 2);
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowMinMaxButtonsHint | Qt::WindowStaysOnTopHint);

    m_closeHandle = new KtControlButton(this);
    // Qt calls directly connected slots in the order of connection, so quit() runs before
    // closeButtonClicked is emitted.
    connect(m_closeHandle, &QPushButton::clicked, this, [] { ToolProcess::quit(); });
    connect(m_closeHandle, &QPushButton::clicked, this, &KtRulerWidget::closeButtonClicked);
    m_closeHandle->setImage(QString::fromLatin1(TSCommonResources::kCloseToolSvg));

    m_resizeHandle = new KtControlButton(this);
    const qreal k = singleScale();
    const int gripWidth = QSvgRenderer(QString::fromLatin1(kResizeGripSvg)).defaultSize().width();
    // The grip is taller than the bar by one scaled pixel on either side, and handlePlaces() sets
    // it that much above the top edge. The image can be made once because dragging changes only
    // the bar's length, not its height.
    m_resizeHandle->setImage(KtSvgTransformPng::instance()->toImage(
        QString::fromLatin1(kResizeGripSvg), QSize(wholePixels(k * gripWidth), wholePixels(m_size.height() + 2 * k))));
    m_rotateHandle = new KtControlButton(this);
    m_rotateHandle->setImage(QString::fromLatin1(TSCommonResources::kRotateToolSvg));
    m_moveHandle = new KtControlButton(this);
    m_moveHandle->setImage(QString::fromLatin1(TSCommonResources::kMoveToolSvg));
    // The close handle is left out: it reacts to a click alone and takes no part in dragging.
    for (KtControlButton* handle : {m_resizeHandle, m_rotateHandle, m_moveHandle}) {
        connect(handle, &KtControlButton::mousePressed, this, &KtRulerWidget::onControlMousePressed);
        connect(handle, &KtControlButton::mouseMove, this, &KtRulerWidget::onControlMouseMove);
        connect(handle, &KtControlButton::mouseReleased, this, &KtRulerWidget::onControlMouseRelease);
    }
    for (KtControlButton* handle : {m_closeHandle, m_resizeHandle, m_rotateHandle, m_moveHandle})
        handle->show();

    // Kept for leaveEvent(), since hovering over the bar replaces the window's cursor with a
    // cross.
    m_savedCursor = cursor();
    m_closeHandle->setCursor(Qt::ArrowCursor);
    m_resizeHandle->setCursor(turnedCursor(QString::fromLatin1(TSCommonResources::kResizeCursorPng), 0));
    m_rotateHandle->setCursor(rotateCursor());
    m_moveHandle->setCursor(moveCursor());

    // Shown before the ruler, so that the ruler lies above it.
    m_overlay = std::make_unique<KtBackGroundWidget>();
    m_overlay->show();

    // The link has no parent, so the destructor has to delete it. The handler and the connection
    // are set up before start(), so that no packet can arrive without a receiver.
    m_link = new KtTcpSocket;
    m_packets = std::make_unique<ToolPacketHandler>(*this, *m_link);
    connect(m_link, &KtTcpSocket::onReceivePacket_Signal, this, &KtRulerWidget::onReceivePacket_Slot);
    m_link->start(QThread::InheritPriority);
    // Comes last because it needs all four handles with their images and sizes.
    shapeChanged();
}

KtRulerWidget::~KtRulerWidget()
{
    // The handler was given a reference to the link and must go first. Left to the member's own
    // destruction, it would outlive the link, which is deleted in this body.
    m_packets.reset();
    delete m_link;
}

void KtRulerWidget::resetRuler()
{
    const QRect available = ToolScreen::primaryAvailableGeometry();
    m_size = QSize(scaleBySingle(kDefaultLength), scaleBySingle(kDefaultHeight));
    m_position = QPoint((available.width() - m_size.width()) / 2, (available.height() - m_size.height()) / 2);
    m_angle = m_angleAtPress = 0;
    // A stroke in progress is dropped without being sent. Clearing m_handleHeld also makes a
    // handle still held down ignore further moves until it is pressed again.
    m_drawing = m_resizing = m_rotating = m_handleHeld = m_strokePending = false;
    m_edge = 0;
    shapeChanged();
}

RulerShape::Bar KtRulerWidget::bar() const
{
    return RulerShape::Bar{m_position, m_size, m_margin + m_halfMargin};
}

QPoint KtRulerWidget::pivot() const
{
    return bar().pivot();
}

QTransform KtRulerWidget::turn() const
{
    return bar().turn(m_angle);
}

QVector<RulerTick> KtRulerWidget::ticks() const
{
    return RulerShape::ticks(toolScreenRule(), bar(), m_pixelsPerMm);
}

QRegion KtRulerWidget::inputShape() const
{
    // The bands along the edges only where they can stay unseen.
    const int band = ToolInputRegion::composited() ? 1 : 0;
    const qreal k = singleScale();
    // The strips match the bands filled in paintBody(). With the bar at y = 472, 96 high, and a
    // scale of 1, top is 452 and bottom 587, so rows 452 to 586 take the pointer; the bands are
    // painted on rows 452 to 471 and 567 to 586.
    const int top = wholePixels(m_position.y() - band * kBandDepth * k);
    const int bottom = m_position.y() + m_size.height() - 1 + band * scaleBySingle(kBandDepth);
    const QRect body(m_position.x(), top, m_size.width(), bottom - top);
    return ToolInputRegion::withVisibleChildren(*this, QRegion(turn().mapToPolygon(body)));
}

// Commands of the board program

void KtRulerWidget::onReceivePacket_Slot(const QByteArray& payload)
{
    m_packets->handle(payload);
}

void KtRulerWidget::showTool()
{
    setVisible(true);
}

void KtRulerWidget::hideTool()
{
    // A stroke cut short by the hide command is still sent. Both flags are then cleared, so a
    // release that comes later does not send it a second time.
    if (m_strokePending)
        sendLine();
    m_drawing = m_strokePending = false;
    // The overlay stays: a line being taken over by the board stays in view.
    setVisible(false);
}

void KtRulerWidget::setPenWidth(int width)
{
    m_overlay->setPenWidth(width);
}

void KtRulerWidget::setPenColor(const QColor& colour)
{
    m_overlay->setColor(colour);
}

void KtRulerWidget::clearDrawn()
{
    m_overlay->clearLines();
}

void KtRulerWidget::onCloseSlot()
{
    m_overlay->clearLines();
}

void KtRulerWidget::onReset() {}

void KtRulerWidget::sendLine()
{
    // The packet is made from the line held by the overlay, so the overlay must have the latest
    // end point before this is called.
    m_link->enqueuePacket(OverlayFigures::linePacket(*m_overlay));
}

// Drawing along an edge

void KtRulerWidget::chooseEdge(const QPoint& pointer)
{
    // Called only on a press: the edge stays fixed for the whole stroke, even if the pointer
    // crosses to the other side of the bar.
    m_edge = RulerShape::nearerEdge(bar(), m_angle, pointer);
}

// Drops a perpendicular from the pointer to the chosen edge and moves its foot outward. The foot
// is not limited to the bar's ends, so a line may run on past them.
QPointF KtRulerWidget::projectedPoint(const QPoint& pointer) const
{
    const qreal s = singleFactor();
    const int hp = s > 1 ? wholePixels(5 * s) / 2 : 2;
    const qreal fh = heightScale();
    const qreal r = qDegreesToRadians(m_angle);
    const QPoint o = pivot();
    const int h = m_size.height();
    // The start of the measured edge is the pivot itself for the top edge, and for the bottom edge
    // the point one bar height across from it. Unturned, that is (0, h) from the pivot; turned by
    // 90 degrees it is (h, 0).
    const QPointF from = m_edge == 0 ? QPointF(o) : QPointF(wholePixels(o.x() + h * std::sin(r)), wholePixels(o.y() + h * std::cos(r)));
    const qreal phi = QLineF(from, from + QPointF(100, 0)).angleTo(QLineF(from, pointer));
    // The signed distance along the edge. With the bar unturned and the pointer 300 right of and
    // 40 below the pivot, the length is about 302.7 and phi about 352.4, which gives 300; a
    // pointer left of the start gives a negative value.
    const qreal along = QLineF(from, pointer).length() * std::cos(qDegreesToRadians(m_angle - phi));
    QPoint point;
    if (m_edge == 0) {
        // Window y grows downward, so going along a bar turned counter-clockwise subtracts the
        // sine. The hp terms point away from the bar: up for the unturned top edge, down for the
        // bottom one in the other branch.
        point = QPoint(wholePixels(wholePixels(from.x() + along * std::cos(r)) - hp * std::sin(r)),
                       wholePixels(wholePixels(from.y() - fh - qRound(along * std::sin(r))) - hp * std::cos(r)));
    } else {
        point = QPoint(wholePixels(wholePixels(from.x() + along * std::cos(r)) + hp * std::sin(r)),
                       wholePixels(wholePixels(fh + from.y() - qRound(along * std::sin(r))) + hp * std::cos(r)));
    }
    // The overlay is a window of its own, so the point goes by way of desktop coordinates.
    return m_overlay->mapFromGlobal(mapToGlobal(point));
}

bool KtRulerWidget::event(QEvent* event)
{
    return QWidget::event(event);
}

void KtRulerWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        const QPoint at = event->localPos().toPoint();
        // The edge has to be chosen first, because projectedPoint() reads m_edge.
        chooseEdge(at);
        m_strokeStart = projectedPoint(at);
        // Every press begins its own line, also one that no hover preceded (touch): otherwise the
        // release would send the line of an earlier stroke, or one at the screen's corner.
        m_overlay->beginLine(m_strokeStart, m_strokeStart);
        m_drawing = m_strokePending = true;
    }
    QWidget::mousePressEvent(event);
}

void KtRulerWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_drawing) {
        setCursor(Qt::CrossCursor);
        m_pointerInside = true;
        // A move outside a stroke is a hover and leaves nothing to send.
        m_strokePending = false;
        update(inputShape().boundingRect());
    } else if (m_strokePending) {
        // Only the end follows the pointer; the start keeps the point projected at the press.
        m_overlay->setLine(m_strokeStart, projectedPoint(event->localPos().toPoint()));
    }
    QWidget::mouseMoveEvent(event);
}

void KtRulerWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        // A click without a move also gets here with the stroke pending, and sends a line whose
        // two ends are the same.
        if (m_strokePending)
            sendLine();
        m_drawing = m_strokePending = false;
    }
    QWidget::mouseReleaseEvent(event);
}

void KtRulerWidget::leaveEvent(QEvent* event)
{
    setCursor(m_savedCursor);
    m_pointerInside = false;
    QWidget::leaveEvent(event);
}

// The handles

void KtRulerWidget::onControlMousePressed(QMouseEvent* event)
{
    // Three handles share these slots and are told apart by sender(), which is null when a slot is
    // called directly and not through a signal.
    auto* handle = qobject_cast<KtControlButton*>(sender());
    if (!handle)
        return;
    m_handleHeld = true;
    // Converted to window coordinates, because the handle itself moves during the drag and its own
    // coordinates would shift along with it.
    const QPoint at = handle->mapToParent(event->localPos().toPoint());
    if (handle == m_resizeHandle) {
        handle->setAttribute(Qt::WA_MouseTracking);
        m_handlePressPoint = at;
        m_resizing = true;
    } else if (handle == m_rotateHandle) {
        m_handlePressPoint = at;
        handle->setAttribute(Qt::WA_MouseTracking);
        m_rotating = true;
        // The angle and the press point stay unchanged for the whole turn, so every move is
        // measured from the start and rounding does not add up.
        m_angleAtPress = m_angle;
    } else if (handle == m_moveHandle) {
        m_lastPoint = event->screenPos().toPoint();
    }
}

void KtRulerWidget::onControlMouseMove(QMouseEvent* event)
{
    auto* handle = qobject_cast<KtControlButton*>(sender());
    if (!handle || !m_handleHeld)
        return;
    const QPoint at = handle->mapToParent(event->localPos().toPoint());
    if (handle == m_resizeHandle) {
        m_size.setWidth(RulerShape::resizedLength(bar(), m_angle, m_handlePressPoint, at, scaleBySingle(kMinimumLength)));
        // Unlike turning, resizing goes step by step from the last point. At the minimum the point
        // still follows the pointer: from a length of 210 with a minimum of 200, 30 to the left
        // gives 200, and 10 back to the right gives 210 at once.
        m_handlePressPoint = at;
    } else if (handle == m_rotateHandle) {
        m_angle = RulerShape::turnedAngle(bar(), m_angleAtPress, m_handlePressPoint, at);
    } else if (handle == m_moveHandle) {
        const QPoint screen = event->screenPos().toPoint();
        m_position += screen - m_lastPoint;
        m_lastPoint = screen;
    }
    shapeChanged();
}

void KtRulerWidget::onControlMouseRelease(QMouseEvent*)
{
    auto* handle = qobject_cast<KtControlButton*>(sender());
    if (!handle)
        return;
    m_handleHeld = false;
    if (handle == m_resizeHandle) {
        handle->setAttribute(Qt::WA_MouseTracking, false);
        m_resizing = false;
    } else if (handle == m_rotateHandle) {
        handle->setAttribute(Qt::WA_MouseTracking, false);
        m_rotating = false;
        m_resizeHandle->setCursor(turnedCursor(QString::fromLatin1(TSCommonResources::kResizeCursorPng), m_angle));
    }
    // Repaints as well, which removes the pivot arc now that m_rotating is false.
    shapeChanged();
}

// Geometry and painting

void KtRulerWidget::shapeChanged()
{
    // The handles move first because the input shape takes in the visible children where they
    // stand.
    updateControlPositions();
    m_inputRegion.update(*this, inputShape());
    update();
}

void KtRulerWidget::updateControlPositions()
{
    const RulerShape::HandlePlaces places =
        RulerShape::handlePlaces(toolScreenRule(), bar(), m_angle, m_closeHandle->size(), m_moveHandle->size(),
                                 m_rotateHandle->size(), m_resizeHandle->size());
    m_closeHandle->move(places.close);
    m_moveHandle->move(places.move);
    m_rotateHandle->move(places.rotate);
    m_resizeHandle->move(places.resize);
    for (KtControlButton* handle : {m_closeHandle, m_moveHandle, m_rotateHandle, m_resizeHandle})
        handle->setAngle(m_angle);
}

void KtRulerWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // Painted before the turn is set, since the event's rectangle is in plain window coordinates.
    // What follows is drawn as if the bar were unturned.
    ToolInputRegion::paintBackdrop(painter, event->rect());
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.setTransform(turn());
    paintBody(&painter);
    drawScale(&painter);
    drawPivotArc(&painter);
    painter.restore();
    // Where the handles are and which pixels take the pointer follow what was just painted.
    updateControlPositions();
    m_inputRegion.update(*this, inputShape());
}

void KtRulerWidget::paintBody(QPainter* painter)
{
    const qreal k = singleScale();
    const int x = m_position.x();
    const int y = m_position.y();
    const int length = m_size.width();
    const int h = m_size.height();
    if (ToolInputRegion::composited()) {
        const int depth = scaleBySingle(kBandDepth);
        painter->fillRect(QRect(x, wholePixels(y - kBandDepth * k), length, depth), inputBandColor());
        painter->fillRect(QRect(x, y + h - 1, length, depth), inputBandColor());
    }
    RulerShape::paintBar(painter, bar(), m_halfMargin, lightColor(), shadeColor());
}

void KtRulerWidget::drawScale(QPainter* painter)
{
    // The window's width is passed on so that centimetre numbers reaching past its right side are
    // left out.
    RulerShape::drawScale(painter, toolScreenRule(), bar(), m_pixelsPerMm, width());
}

void KtRulerWidget::drawPivotArc(QPainter* painter)
{
    if (m_rotating)
        RulerShape::drawPivotArc(painter, toolScreenRule(), bar());
}
