/*
 * Keeps the set square as four measures, an orientation and a turn, and derives its outline,
 * handle places, input region and picture from them. The measures live in an unturned local frame;
 * m_transform carries it into the window and m_inverse brings pointer positions back, so the two
 * change together. A drag on the ruler resizes it or draws, a drag on a handle moves or turns it,
 * and socket packets are passed to the packet handler. After a change of measures or orientation
 * comes rebuildShape(), then placeHandles(), then shapeChanged(); a turn skips the first, as the
 * local shape stays the same.
 */
#include "KtTriangleWidget.h"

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
#include "scaledFont.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <cmath>

namespace {

constexpr char kHFlipSvg[] = ":/images/hflipTool.svg";
constexpr char kVFlipSvg[] = ":/images/vflipTool.svg";

constexpr int kDefaultWidth = 550;
constexpr int kDefaultHeight = 280;
// The smallest legs still leave an opening: at scale 1 the inscribed circle of a 400 by 250
// triangle has radius (400 + 250 - 471.7) / 2 = 89, more than the inset of 70 in
// TriangleShape.cpp.
constexpr int kMinimumWidth = 400;
constexpr int kMinimumHeight = 250;
constexpr int kHandlePicture = 25;

// Widths and heights have separate factors, so where these differ the 550 by 280 default changes
// its proportions.
int byWidth(int value)
{
    return wholePixels(value * widthScale());
}

int byHeight(int value)
{
    return wholePixels(value * heightScale());
}

} // namespace

// The order matters: the handles must exist before placeHandles() reads their sizes, the shape
// must be built before they are placed by it, and the link must exist before the packet handler
// takes it.
KtTriangleWidget::KtTriangleWidget(QWidget* parent)
    : KtToolBase(parent)
{
    // Without tracking, moves would arrive only with a button held, and hover() could not show the
    // resize cursors beforehand.
    setAttribute(Qt::WA_MouseTracking);
    placeWindow();
    const int side = ToolScreen::primaryAvailableGeometry().width();
    m_width = byWidth(kDefaultWidth);
    m_height = byHeight(kDefaultHeight);
    // Both axes use the width, because the window is square. With a side of 1920 and a 550 by 280
    // ruler the corner is at (685, 820).
    m_left = (side - m_width) / 2;
    m_top = (side - m_height) / 2;
    setAttribute(Qt::WA_TranslucentBackground);
    // The square window reaches above and below the screen: a window manager would move it back.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
                   | Qt::WindowStaysOnTopHint | Qt::X11BypassWindowManagerHint);

    m_closeHandle = makeHandle(QString::fromLatin1(TSCommonResources::kCloseToolSvg));
    connect(m_closeHandle, &QPushButton::clicked, this, [] { ToolProcess::quit(); });
    // Slots run in the order they were connected, so quit() is called before this signal goes out.
    connect(m_closeHandle, &QPushButton::clicked, this, &KtTriangleWidget::closeButtonClicked);
    m_hFlipHandle = makeHandle(QString::fromLatin1(kHFlipSvg));
    connect(m_hFlipHandle, &QPushButton::clicked, this, &KtTriangleWidget::onHFlipBtnClicked);
    m_vFlipHandle = makeHandle(QString::fromLatin1(kVFlipSvg));
    connect(m_vFlipHandle, &QPushButton::clicked, this, &KtTriangleWidget::onVFlipBtnClicked);
    m_rotateHandle = makeHandle(QString::fromLatin1(TSCommonResources::kRotateToolSvg));
    m_rotateHandle->setCursor(rotateCursor());
    m_moveHandle = makeHandle(QString::fromLatin1(TSCommonResources::kMoveToolSvg));
    m_moveHandle->setCursor(moveCursor());
    for (KtControlButton* handle : {m_rotateHandle, m_moveHandle}) {
        connect(handle, &KtControlButton::mousePressed, this, &KtTriangleWidget::onControlMousePressed);
        connect(handle, &KtControlButton::mouseMove, this, &KtTriangleWidget::onControlMouseMove);
        connect(handle, &KtControlButton::mouseReleased, this, &KtTriangleWidget::onControlMouseRelease);
    }
    for (KtControlButton* handle : {m_closeHandle, m_hFlipHandle, m_vFlipHandle})
        handle->setCursor(arrowCursor());

    // placeHandles() and updateResizeCursors() need current measures, and the former also reads
    // m_shape.
    rebuildShape();
    placeHandles();
    updateResizeCursors();

    // Shown before the ruler, so that the ruler lies above it.
    m_overlay = std::make_unique<KtBackGroundWidget>();
    m_overlay->show();

    m_link = new KtTcpSocket;
    m_packets = std::make_unique<ToolPacketHandler>(*this, *m_link);
    // Connected before the start, so that a packet arriving at once already finds its slot.
    connect(m_link, &KtTcpSocket::onReceivePacket_Signal, this, &KtTriangleWidget::onReceivePacket_Slot);
    m_link->start(QThread::InheritPriority);
}

KtTriangleWidget::~KtTriangleWidget()
{
    // The handler was built on the link, so it goes before the link does. The link has no parent
    // and must be deleted by hand.
    m_packets.reset();
    delete m_link;
}

KtControlButton* KtTriangleWidget::makeHandle(const QString& picture)
{
    auto* handle = new KtControlButton(this);
    const int side = scaleBySingle(kHandlePicture);
    handle->setImage(KtSvgTransformPng::instance()->toImage(picture, QSize(side, side)));
    handle->show();
    return handle;
}

void KtTriangleWidget::placeWindow()
{
    const QRect available = ToolScreen::primaryAvailableGeometry();
    // On an available area of 1920 by 1040 the window is 1920 square and is shifted by (1040 -
    // 1920) / 2 = -440, reaching equally far above and below. The square gives an upright ruler as
    // much room as a lying one.
    resize(available.width(), available.width());
    // From the primary screen's origin, where the overlay lies too.
    move(ToolScreen::primaryGeometry().topLeft() + QPoint(0, (available.height() - available.width()) / 2));
}

// Puts the ruler back to its default size, place and direction and drops any gesture under way
// without sending its line. Lines already on the overlay are left alone.
void KtTriangleWidget::resetGeometry()
{
    const int side = ToolScreen::primaryAvailableGeometry().width();
    m_width = byWidth(kDefaultWidth);
    m_height = byHeight(kDefaultHeight);
    m_left = (side - m_width) / 2;
    m_top = (side - m_height) / 2;
    // placeWindow() also resizes, so the present size is kept aside and restored: the window
    // changes its position here, not its size.
    const QSize size = this->size();
    placeWindow();
    resize(size);
    m_orientation = 2;
    m_angle = 0;
    m_pressed = m_handleHeld = m_widthResizeArmed = m_heightResizeArmed = m_lineGesture = false;
    m_transform = m_inverse = QTransform();
    rebuildShape();
    placeHandles();
    updateResizeCursors();
    shapeChanged();
}

int KtTriangleWidget::dirX() const
{
    return triangle().dirX();
}

int KtTriangleWidget::dirY() const
{
    return triangle().dirY();
}

// In local coordinates; map it through m_transform before comparing it with a pointer. It changes
// sides when the ruler is mirrored horizontally.
QPointF KtTriangleWidget::pivotPoint() const
{
    return TriangleShape::pivot(triangle(), m_shape, m_margin + m_halfMargin);
}

TriangleShape::Triangle KtTriangleWidget::triangle() const
{
    return TriangleShape::Triangle{m_left, m_top, m_width, m_height, m_orientation};
}

// Needed after each change of m_left, m_top, m_width, m_height or m_orientation; until then hit
// tests, handle places and painting would use the old corners.
void KtTriangleWidget::rebuildShape()
{
    m_shape = TriangleShape::build(toolScreenRule(), triangle());
}

void KtTriangleWidget::placeHandles()
{
    // The order is the stacking order: the first handle sits nearest the right angle, the
    // following ones further along the vertical leg.
    const QList<KtControlButton*> column = {m_closeHandle, m_hFlipHandle, m_vFlipHandle, m_moveHandle};
    QVector<QSize> sizes;
    for (KtControlButton* handle : column)
        sizes.append(handle->size());
    const TriangleShape::HandlePlaces places =
        TriangleShape::handlePlaces(toolScreenRule(), triangle(), m_shape, m_transform, sizes, m_rotateHandle->size());
    for (int row = 0; row < column.size(); ++row) {
        column[row]->setAngle(m_angle);
        column[row]->move(places.column[row]);
    }
    m_rotateHandle->setAngle(m_angle);
    m_rotateHandle->move(places.rotate);
}

// Turning leaves both cursors at the old angle; hover() calls this again before it sets one of
// them.
void KtTriangleWidget::updateResizeCursors()
{
    const QString picture = QString::fromLatin1(TSCommonResources::kResizeCursorPng);
    m_widthCursor = turnedCursor(picture, TriangleShape::horizontalLegAngle(triangle(), m_transform));
    m_heightCursor = turnedCursor(picture, TriangleShape::verticalLegAngle(triangle(), m_transform));
}

QRegion KtTriangleWidget::inputShape() const
{
    // The body without its opening, and the drawing strip along the graduated edge where it can
    // stay unseen.
    return ToolInputRegion::withVisibleChildren(
        *this, TriangleShape::body(m_shape, m_transform, false, ToolInputRegion::composited()));
}

void KtTriangleWidget::shapeChanged()
{
    m_inputRegion.update(*this, inputShape());
    update();
}

// Commands of the board program

void KtTriangleWidget::onReceivePacket_Slot(const QByteArray& payload)
{
    m_packets->handle(payload);
}

// The flag is cleared after sending, so that a later release of the button does not send the same
// line twice.
void KtTriangleWidget::hideTool()
{
    if (m_lineGesture)
        sendLine();
    m_lineGesture = false;
    // The overlay stays: a line being taken over by the board stays in view.
    setVisible(false);
}

void KtTriangleWidget::setPenWidth(int width)
{
    m_overlay->setPenWidth(width);
}

void KtTriangleWidget::setPenColor(const QColor& colour)
{
    m_overlay->setColor(colour);
}

void KtTriangleWidget::clearDrawn()
{
    m_overlay->clearLines();
}

// Sends whatever line the overlay holds at this moment, so callers first check m_lineGesture.
void KtTriangleWidget::sendLine()
{
    m_link->enqueuePacket(OverlayFigures::linePacket(*m_overlay));
}

// The pointer on the ruler

QPointF KtTriangleWidget::edgeProjection(const QPoint& pointer) const
{
    const QPoint local = m_inverse.map(pointer);
    const int offset = qAbs(m_inverse.map(QPoint(2, 0)).x() - m_inverse.map(QPoint(0, 0)).x());
    const int bottom = m_top + m_height - 1;
    // Only x follows the pointer, and it is not limited to the leg, so a line may run past either
    // end. Unturned, with m_top = 100 and m_height = 280, the line lies at y = 382 below a bottom
    // edge and at y = 98 above a top edge.
    const QPoint onEdge(local.x(), dirY() > 0 ? bottom + 1 + offset : m_top - offset);
    // The overlay is a window of its own, so the point goes from the local frame to this window,
    // then to the screen, then to the overlay.
    return m_overlay->mapFromGlobal(mapToGlobal(m_transform.map(onEdge)));
}

void KtTriangleWidget::hover(const QPoint& pointer)
{
    // The tips are stored unturned, so the pointer is brought to them rather than the tips to the
    // pointer.
    const QPointF local = m_inverse.map(QPointF(pointer));
    if (m_shape.tipP2.containsPoint(local, Qt::OddEvenFill)) {
        m_widthResizeArmed = true;
        m_heightResizeArmed = false;
        updateResizeCursors();
        setCursor(m_widthCursor);
        update();
    } else if (m_shape.tipP0.containsPoint(local, Qt::OddEvenFill)) {
        m_heightResizeArmed = true;
        m_widthResizeArmed = false;
        updateResizeCursors();
        setCursor(m_heightCursor);
        update();
    } else {
        m_widthResizeArmed = m_heightResizeArmed = false;
        setCursor(Qt::CrossCursor);
        m_drawingHover = true;
    }
    // A press sets the flag again after calling this, so that order must stay.
    m_lineGesture = false;
}

void KtTriangleWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        const QPoint at = event->localPos().toPoint();
        // Decided at the press itself, for a touch press comes without a hover before it.
        hover(at);
        m_lineStart = edgeProjection(at);
        // Every press on the drawing area begins its own line: otherwise the release would send
        // an earlier, cleared line, or one at the screen's corner. A press on a tip resizes and
        // draws nothing.
        m_lineGesture = !m_widthResizeArmed && !m_heightResizeArmed;
        if (m_lineGesture)
            m_overlay->beginLine(m_lineStart, m_lineStart);
        // A click without a move leaves a line with equal ends on the overlay, and the release
        // sends it.
        m_pressed = true;
        m_lastPointer = at;
    }
    QWidget::mousePressEvent(event);
}

void KtTriangleWidget::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->localPos().toPoint();
    if (!m_pressed) {
        hover(at);
        QWidget::mouseMoveEvent(event);
        return;
    }
    if (!m_widthResizeArmed && !m_heightResizeArmed) {
        m_lineGesture = true;
        m_overlay->setLine(m_lineStart, edgeProjection(at));
    } else {
        // Both points go through the inverse, so their difference runs along the legs even when
        // the ruler is turned.
        const QPointF last = m_inverse.map(QPointF(m_lastPointer));
        const QPointF now = m_inverse.map(QPointF(at));
        if (m_widthResizeArmed) {
            // Positive means longer, whichever side the tip is on.
            int delta = wholePixels(dirX() > 0 ? now.x() - last.x() : last.x() - now.x());
            // The step is cut before it is applied: at width 420 with a minimum of 400, a step of
            // -50 becomes -20.
            if (m_width + delta < byWidth(kMinimumWidth))
                delta = byWidth(kMinimumWidth) - m_width;
            // With the right angle on the right the left edge moves and the right one stays: left
            // 685 and width 550 become 675 and 560 for a step of 10, and the last column remains
            // 1234.
            if (dirX() < 0)
                m_left -= delta;
            m_width += delta;
        } else {
            // The same for the height; window y grows downwards, so with the right angle at the
            // bottom an upward move lengthens the leg and lifts m_top.
            int delta = wholePixels(dirY() > 0 ? last.y() - now.y() : now.y() - last.y());
            if (m_height + delta < byHeight(kMinimumHeight))
                delta = byHeight(kMinimumHeight) - m_height;
            if (dirY() > 0)
                m_top -= delta;
            m_height += delta;
        }
        rebuildShape();
    }
    // Updated even when the step was cut, so after overshooting the minimum the leg grows again as
    // soon as the pointer turns back.
    m_lastPointer = at;
    placeHandles();
    shapeChanged();
    QWidget::mouseMoveEvent(event);
}

void KtTriangleWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_pressed = false;
        if (m_lineGesture)
            sendLine();
        m_lineGesture = false;
    }
    QWidget::mouseReleaseEvent(event);
}

void KtTriangleWidget::leaveEvent(QEvent* event)
{
    m_drawingHover = false;
    QWidget::leaveEvent(event);
}

// The handles

void KtTriangleWidget::onControlMousePressed(QMouseEvent* event)
{
    auto* handle = qobject_cast<KtControlButton*>(sender());
    if (handle != m_rotateHandle && handle != m_moveHandle)
        return;
    m_handleHeld = true;
    // Screen coordinates, because the window moves under the pointer during the drag and window
    // coordinates would shift with it.
    m_moveDragPoint = event->screenPos().toPoint();
    if (handle == m_rotateHandle) {
        // The handle itself travels while turning, so the point is kept in the ruler's
        // coordinates, where the pivot can be compared with it.
        m_rotateDragPoint = handle->mapToParent(event->localPos().toPoint());
        handle->setAttribute(Qt::WA_MouseTracking);
    }
}

void KtTriangleWidget::onControlMouseMove(QMouseEvent* event)
{
    auto* handle = qobject_cast<KtControlButton*>(sender());
    if (!m_handleHeld || (handle != m_rotateHandle && handle != m_moveHandle))
        return;
    if (handle == m_rotateHandle) {
        const QPoint at = handle->mapToParent(event->localPos().toPoint());
        const QPointF pivot = m_transform.map(pivotPoint());
        // angleTo() counts counter-clockwise from 0 to 360: from right of the pivot to straight
        // above it gives 90, and one degree clockwise gives 359. The sum in m_angle is not
        // wrapped, which leaves the direction the same.
        const double step = QLineF(pivot, m_rotateDragPoint).angleTo(QLineF(pivot, at));
        m_angle += step;
        // Turned about the pivot on its local side, so the ruler turns on the screen as the
        // handle moved about it.
        m_transform = TriangleShape::turned(m_transform, pivotPoint(), step);
        // Pointer positions go through the inverse, so a stale one would put the tips and the
        // drawn line at the old angle.
        m_inverse = m_transform.inverted();
        placeHandles();
        // Each step is measured from the previous move, not from the press; otherwise earlier
        // turns would be added again.
        m_rotateDragPoint = at;
    } else {
        const QPoint screen = event->screenPos().toPoint();
        move(pos() + screen - m_moveDragPoint);
        m_moveDragPoint = screen;
    }
    shapeChanged();
}

void KtTriangleWidget::onControlMouseRelease(QMouseEvent*)
{
    auto* handle = qobject_cast<KtControlButton*>(sender());
    if (handle != m_rotateHandle && handle != m_moveHandle)
        return;
    m_handleHeld = false;
    if (handle == m_rotateHandle)
        handle->setAttribute(Qt::WA_MouseTracking, false);
    setAttribute(Qt::WA_MouseTracking);
    shapeChanged();
}

void KtTriangleWidget::onHFlipBtnClicked()
{
    // The triangle is mirrored within its own rectangle and local axes, so measures and turn stay.
    // Orientation 2 becomes 3: the right angle goes from top left to top right.
    m_orientation = TriangleShape::mirroredHorizontally(m_orientation);
    rebuildShape();
    placeHandles();
    shapeChanged();
}

void KtTriangleWidget::onVFlipBtnClicked()
{
    // Orientation 2 becomes 0, which moves the graduated leg from the top edge to the bottom one.
    m_orientation = TriangleShape::mirroredVertically(m_orientation);
    rebuildShape();
    placeHandles();
    shapeChanged();
}

// Painting

QVector<TriangleTick> KtTriangleWidget::ticks() const
{
    return TriangleShape::ticks(toolScreenRule(), triangle(), m_shape, scaledFont(font()), m_margin, m_halfMargin,
                                m_pixelsPerMm);
}

void KtTriangleWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // Painted before the transform is set, as the exposed rectangle is in window coordinates.
    ToolInputRegion::paintBackdrop(painter, event->rect());
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.setTransform(m_transform);
    drawGraduation(&painter);
    painter.restore();
    m_inputRegion.update(*this, inputShape());
}

// The whole set square, its scale with it: the shape shared with the board's set square.
void KtTriangleWidget::drawGraduation(QPainter* painter)
{
    // The band is left unpainted where it could not stay unseen.
    const QColor band = ToolInputRegion::composited() ? inputBandColor() : QColor(Qt::transparent);
    TriangleShape::paint(painter, toolScreenRule(), triangle(), m_shape, {lightColor(), shadeColor(), outlineColor(), band},
                         scaledFont(font()), m_margin, m_halfMargin, m_pixelsPerMm);
}
