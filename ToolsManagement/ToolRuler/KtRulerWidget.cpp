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
#include "scaledFont.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>
#include <QtMath>

#include <cmath>

namespace {

constexpr char kResizeGripSvg[] = ":/images/resizeRuler.svg";

constexpr int kDefaultLength = 450;
constexpr int kDefaultHeight = 96;
constexpr int kMinimumLength = 200;
constexpr int kBandDepth = 20;

} // namespace

KtRulerWidget::KtRulerWidget(QWidget* parent)
    : KtToolBase(parent)
{
    setAttribute(Qt::WA_MouseTracking);
    const QRect available = ToolScreen::primaryAvailableGeometry();
    resize(available.size());
    // At the primary screen's origin, so that window and overlay coordinates agree.
    move(ToolScreen::primaryGeometry().topLeft());
    m_size = QSize(scaleBySingle(kDefaultLength), scaleBySingle(kDefaultHeight));
    m_position = QPoint((available.width() - m_size.width()) / 2, (available.height() - m_size.height()) / 2);
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowMinMaxButtonsHint | Qt::WindowStaysOnTopHint);

    m_closeHandle = new KtControlButton(this);
    connect(m_closeHandle, &QPushButton::clicked, this, [] { ToolProcess::quit(); });
    connect(m_closeHandle, &QPushButton::clicked, this, &KtRulerWidget::closeButtonClicked);
    m_closeHandle->setImage(QString::fromLatin1(TSCommonResources::kCloseToolSvg));

    m_resizeHandle = new KtControlButton(this);
    const qreal k = singleScale();
    const int gripWidth = QSvgRenderer(QString::fromLatin1(kResizeGripSvg)).defaultSize().width();
    m_resizeHandle->setImage(KtSvgTransformPng::instance()->toImage(
        QString::fromLatin1(kResizeGripSvg), QSize(wholePixels(k * gripWidth), wholePixels(m_size.height() + 2 * k))));
    m_rotateHandle = new KtControlButton(this);
    m_rotateHandle->setImage(QString::fromLatin1(TSCommonResources::kRotateToolSvg));
    m_moveHandle = new KtControlButton(this);
    m_moveHandle->setImage(QString::fromLatin1(TSCommonResources::kMoveToolSvg));
    for (KtControlButton* handle : {m_resizeHandle, m_rotateHandle, m_moveHandle}) {
        connect(handle, &KtControlButton::mousePressed, this, &KtRulerWidget::onControlMousePressed);
        connect(handle, &KtControlButton::mouseMove, this, &KtRulerWidget::onControlMouseMove);
        connect(handle, &KtControlButton::mouseReleased, this, &KtRulerWidget::onControlMouseRelease);
    }
    for (KtControlButton* handle : {m_closeHandle, m_resizeHandle, m_rotateHandle, m_moveHandle})
        handle->show();

    m_savedCursor = cursor();
    m_closeHandle->setCursor(Qt::ArrowCursor);
    m_resizeHandle->setCursor(turnedCursor(QString::fromLatin1(TSCommonResources::kResizeCursorPng), 0));
    m_rotateHandle->setCursor(rotateCursor());
    m_moveHandle->setCursor(moveCursor());

    // Shown before the ruler, so that the ruler lies above it.
    m_overlay = std::make_unique<KtBackGroundWidget>();
    m_overlay->show();

    m_link = new KtTcpSocket;
    m_packets = std::make_unique<ToolPacketHandler>(*this, *m_link);
    connect(m_link, &KtTcpSocket::onReceivePacket_Signal, this, &KtRulerWidget::onReceivePacket_Slot);
    m_link->start(QThread::InheritPriority);
    shapeChanged();
}

KtRulerWidget::~KtRulerWidget()
{
    m_packets.reset();
    delete m_link;
}

void KtRulerWidget::resetRuler()
{
    const QRect available = ToolScreen::primaryAvailableGeometry();
    m_size = QSize(scaleBySingle(kDefaultLength), scaleBySingle(kDefaultHeight));
    m_position = QPoint((available.width() - m_size.width()) / 2, (available.height() - m_size.height()) / 2);
    m_angle = m_angleAtPress = 0;
    m_drawing = m_resizing = m_rotating = m_handleHeld = m_strokePending = false;
    m_edge = 0;
    shapeChanged();
}

QPoint KtRulerWidget::pivot() const
{
    return QPoint(m_position.x() + m_margin + m_halfMargin, m_position.y());
}

QTransform KtRulerWidget::turn() const
{
    const QPoint o = pivot();
    return QTransform().translate(o.x(), o.y()).rotate(-m_angle).translate(-o.x(), -o.y());
}

QVector<RulerTick> KtRulerWidget::ticks() const
{
    const qreal k = singleScale();
    const int inner = wholePixels(qreal(m_size.width() - 2 * (m_margin + m_halfMargin)) / m_pixelsPerMm);
    const int count = wholePixels(inner / k);
    QVector<RulerTick> marks;
    for (int i = 0; i < count; ++i) {
        RulerTick tick;
        tick.x = wholePixels(m_position.x() + m_margin + m_halfMargin + k * m_pixelsPerMm * i);
        tick.length = i % 10 == 0 ? scaleBySingle(15) : i % 5 == 0 ? scaleBySingle(10) : scaleBySingle(5);
        tick.centimetre = i % 10 == 0 ? i / 10 : -1;
        marks.append(tick);
    }
    return marks;
}

QRegion KtRulerWidget::inputShape() const
{
    const qreal k = singleScale();
    const int top = wholePixels(m_position.y() - kBandDepth * k);
    const int bottom = m_position.y() + m_size.height() - 1 + scaleBySingle(kBandDepth);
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
    m_link->enqueuePacket(OverlayFigures::linePacket(*m_overlay));
}

// Drawing along an edge

void KtRulerWidget::chooseEdge(const QPoint& pointer)
{
    const qreal r = qDegreesToRadians(m_angle);
    const QPointF topLeft(m_position);
    const QPointF bottomLeft(wholePixels(m_position.x() + m_size.height() * std::sin(r)),
                             wholePixels(m_position.y() + m_size.height() * std::cos(r)));
    const qreal fromTop = QLineF(topLeft, bottomLeft).angleTo(QLineF(topLeft, pointer));
    const qreal fromBottom = QLineF(bottomLeft, pointer).angleTo(QLineF(bottomLeft, topLeft));
    m_edge = fromTop < fromBottom ? 1 : 0;
}

QPointF KtRulerWidget::projectedPoint(const QPoint& pointer) const
{
    const qreal s = singleFactor();
    const int hp = s > 1 ? wholePixels(5 * s) / 2 : 2;
    const qreal fh = heightScale();
    const qreal r = qDegreesToRadians(m_angle);
    const QPoint o = pivot();
    const int h = m_size.height();
    const QPointF from = m_edge == 0 ? QPointF(o) : QPointF(wholePixels(o.x() + h * std::sin(r)), wholePixels(o.y() + h * std::cos(r)));
    const qreal phi = QLineF(from, from + QPointF(100, 0)).angleTo(QLineF(from, pointer));
    const qreal along = QLineF(from, pointer).length() * std::cos(qDegreesToRadians(m_angle - phi));
    QPoint point;
    if (m_edge == 0) {
        point = QPoint(wholePixels(wholePixels(from.x() + along * std::cos(r)) - hp * std::sin(r)),
                       wholePixels(wholePixels(from.y() - fh - qRound(along * std::sin(r))) - hp * std::cos(r)));
    } else {
        point = QPoint(wholePixels(wholePixels(from.x() + along * std::cos(r)) + hp * std::sin(r)),
                       wholePixels(wholePixels(fh + from.y() - qRound(along * std::sin(r))) + hp * std::cos(r)));
    }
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
        m_strokePending = false;
        update(inputShape().boundingRect());
    } else if (m_strokePending) {
        m_overlay->setLine(m_strokeStart, projectedPoint(event->localPos().toPoint()));
    }
    QWidget::mouseMoveEvent(event);
}

void KtRulerWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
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
    auto* handle = qobject_cast<KtControlButton*>(sender());
    if (!handle)
        return;
    m_handleHeld = true;
    const QPoint at = handle->mapToParent(event->localPos().toPoint());
    if (handle == m_resizeHandle) {
        handle->setAttribute(Qt::WA_MouseTracking);
        m_handlePressPoint = at;
        m_resizing = true;
    } else if (handle == m_rotateHandle) {
        m_handlePressPoint = at;
        handle->setAttribute(Qt::WA_MouseTracking);
        m_rotating = true;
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
        const QTransform back = turn().inverted();
        const int dx = qRound(back.map(QPointF(at)).x()) - qRound(back.map(QPointF(m_handlePressPoint)).x());
        m_size.setWidth(qMax(m_size.width() + dx, scaleBySingle(kMinimumLength)));
        m_handlePressPoint = at;
    } else if (handle == m_rotateHandle) {
        const QPointF o(m_position.x() + m_margin + m_halfMargin, m_position.y());
        m_angle = m_angleAtPress + QLineF(o, m_handlePressPoint).angleTo(QLineF(o, at));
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
    shapeChanged();
}

// Geometry and painting

void KtRulerWidget::shapeChanged()
{
    updateControlPositions();
    m_inputRegion.update(*this, inputShape());
    update();
}

void KtRulerWidget::updateControlPositions()
{
    const qreal k = singleScale();
    const QPoint o = pivot();
    const int h = m_size.height();
    const int right = m_position.x() + m_size.width() - 1;
    const QTransform turned = turn();
    auto place = [&](KtControlButton* handle, int x, int y) {
        const int bw = handle->width();
        const int bh = handle->height();
        const QPointF centre = turned.map(QPointF(x + bw / 2, y + bh / 2));
        handle->move(qRound(centre.x() - bw / 2), qRound(centre.y() - bh / 2));
        handle->setAngle(m_angle);
    };
    place(m_closeHandle, o.x(), o.y() + (h - m_closeHandle->height()) / 2);
    place(m_moveHandle, o.x() + m_moveHandle->width() + 5, o.y() + (h - m_moveHandle->height()) / 2);
    place(m_rotateHandle, wholePixels(right - 80 * k), o.y() + (h - m_rotateHandle->height()) / 2);
    place(m_resizeHandle, wholePixels(right - m_resizeHandle->width() / 2 - 5 * k), wholePixels(o.y() - k));
}

void KtRulerWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.setTransform(turn());
    painter.translate(m_position);
    painter.drawRoundedRect(QRectF(0, 0, m_size.width(), m_size.height()), m_halfMargin, m_halfMargin);
    painter.translate(-m_position);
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
    painter->fillRect(QRect(x, wholePixels(y - kBandDepth * k), length, scaleBySingle(kBandDepth)), inputBandColor());
    painter->fillRect(QRect(x, y + h - 1, length, scaleBySingle(kBandDepth)), inputBandColor());
    const int q = h / 4;
    QLinearGradient upper(x, y, x, y + q);
    upper.setColorAt(0, lightColor());
    upper.setColorAt(1, shadeColor());
    painter->fillRect(QRectF(x, y, length, q), upper);
    painter->fillRect(QRectF(x, y + q, length, h / 2), shadeColor());
    QLinearGradient lower(x, y + q + h / 2, x, y + 2 * q + h / 2);
    lower.setColorAt(0, shadeColor());
    lower.setColorAt(1, lightColor());
    painter->fillRect(QRectF(x, y + q + h / 2, length, q), lower);
}

void KtRulerWidget::drawScale(QPainter* painter)
{
    painter->save();
    const qreal k = singleScale();
    painter->setFont(scaledFont(QStringLiteral("Arial"), 10, 50, false));
    const QFontMetricsF metrics(painter->font());
    const int y = m_position.y();
    const int h = m_size.height();
    for (const RulerTick& tick : ticks()) {
        painter->drawLine(tick.x, y, tick.x, wholePixels(y + tick.length));
        painter->drawLine(tick.x, y + h, tick.x, wholePixels(y + h - tick.length));
        if (tick.centimetre < 0)
            continue;
        const QString text = QString::number(tick.centimetre);
        const qreal tw = metrics.horizontalAdvance(text);
        const qreal th = metrics.tightBoundingRect(text).height() + 5;
        if (tick.x + tw / 2 >= width() - 1)
            continue;
        painter->drawText(QRectF(tick.x - tw / 2, y + 5 + 15 * k, tw, th), Qt::AlignVCenter, text);
        painter->drawText(QRectF(tick.x - tw / 2, y + h - 6 - 15 * k - th, tw, th), Qt::AlignVCenter, text);
    }
    painter->restore();
}

void KtRulerWidget::drawPivotArc(QPainter* painter)
{
    if (!m_rotating)
        return;
    const int d = scaleBySingle(30);
    const QPoint o = pivot();
    painter->drawArc(QRect(o.x() - d / 2, o.y() - d / 2, d, d), -1440, 1440);
}
