/*
 * Joins the window's events to three helpers: the layout tells which zone a point is in, the drag
 * turns pointer positions into geometry, and the pictures scale and paint the curtain. A left
 * press fixes the zone for the whole drag, and each move then sets the position or geometry. When
 * a pull or restore changes the size, the picture is reloaded before the zones are laid out again.
 * Packets from the link go to the handler, which was given this widget and the link.
 */
#include "KtCurtainWidget.h"

#include "CurtainResources.h"
#include "KtTcpSocket.h"
#include "TSCommonResources.h"
#include "ToolIconButton.h"
#include "ToolPacketHandler.h"
#include "ToolProcess.h"
#include "ToolScale.h"
#include "ToolScreen.h"

#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>

namespace {

constexpr char kButtonStyle[] = "QToolButton{border-style:flat;background-color:transparent}";

} // namespace

KtCurtainWidget::KtCurtainWidget(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , m_zones(toolScreenRule())
    , m_pictures(QLatin1String(CurtainResources::kEdgeArrowSvg), QLatin1String(CurtainResources::kCornerArrowSvg),
                 QLatin1String(CurtainResources::kCurtainPng))
{
    setMinimumSize(m_zones.minimumSize());
    // Its paint covers every pixel (the brush where needed, then the picture): no fill before it,
    // which at a large screen costs as much as the picture's own drawing.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Taken before any zone cursor is set; hovering over the button area brings it back.
    m_savedCursor = cursor();
    const QSize icon = m_zones.buttonIconSize();
    m_restoreButton = ToolIconButton::create(icon, QLatin1String(CurtainResources::kRestoreSvg),
                                             QLatin1String(kButtonStyle), this);
    connect(m_restoreButton, &QToolButton::clicked, this, &KtCurtainWidget::onRestore);
    m_restoreButton->show();
    m_closeButton = ToolIconButton::create(icon, QLatin1String(TSCommonResources::kCloseToolSvg),
                                           QLatin1String(kButtonStyle), this);
    connect(m_closeButton, &QToolButton::clicked, this, &KtCurtainWidget::onClose);
    m_closeButton->show();
    // Without tracking, moves with no button held would not arrive and the zone cursors would not
    // show.
    setMouseTracking(true);
    grabGesture(Qt::PanGesture);
    grabGesture(Qt::PinchGesture);
    m_link = new KtTcpSocket;
    m_packets = std::make_unique<ToolPacketHandler>(*this, *m_link);
    // Connected before the start, so that no packet signal comes with nothing listening.
    connect(m_link, &KtTcpSocket::onReceivePacket_Signal, this, &KtCurtainWidget::onReceivePacket_Slot);
    m_link->start(QThread::InheritPriority);
}

KtCurtainWidget::~KtCurtainWidget()
{
    // The handler was built on the link, so it goes before the link is deleted.
    m_packets.reset();
    delete m_link;
}

void KtCurtainWidget::startPlacement()
{
    const QRect screen = ToolScreen::screenAt(QCursor::pos());
    setGeometry(screen);
    m_restoreWidth = screen.width();
    m_restoreHeight = screen.height();
    m_zones.update(size());
}

void KtCurtainWidget::onRestore()
{
    setGeometry(0, 0, m_restoreWidth, m_restoreHeight);
    m_pictures.reloadCurtain(size());
    m_zones.update(size());
    raise();
    update();
    move(0, 0);
}

void KtCurtainWidget::onClose()
{
    close();
    emit closed();
    ToolProcess::quit();
}

void KtCurtainWidget::onDelayRaise()
{
    raise();
}

void KtCurtainWidget::onReceivePacket_Slot(const QByteArray& payload)
{
    m_packets->handle(payload);
}

void KtCurtainWidget::showEvent(QShowEvent* event)
{
    // startPlacement leaves the picture unloaded, so it is scaled here before the first paint.
    m_pictures.reloadCurtain(size());
    QWidget::showEvent(event);
}

void KtCurtainWidget::mousePressEvent(QMouseEvent* event)
{
    // Only the left button pulls or moves the curtain.
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint at = event->localPos().toPoint();
    m_drag.press(at, pos(), size(), m_zones.zoneAt(at));
}

void KtCurtainWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_drag.isPressed()) {
        const auto shape = m_zones.cursorAt(event->localPos().toPoint());
        setCursor(shape ? QCursor(*shape) : m_savedCursor);
        return;
    }
    const QPoint at = m_drag.windowPoint(event->screenPos().toPoint());
    if (!m_drag.isOnHandle()) {
        move(m_drag.moveTo(at));
        m_zones.update(size());
        return;
    }
    // With the left edge pressed at x 30 of a 1920 px window at 0, a pointer at screen x 130 gives
    // x 100 and width 1820.
    setGeometry(m_drag.pullTo(at, minimumSize()));
    m_pictures.reloadCurtain(size());
    m_zones.update(size());
}

void KtCurtainWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_drag.release();
    setUpdatesEnabled(true);
    m_pictures.reloadCurtain(size());
    update();
}

void KtCurtainWidget::mouseDoubleClickEvent(QMouseEvent*)
{
    // Starts no drag: moves with the button still held only set the cursor.
    onRestore();
}


void KtCurtainWidget::paintEvent(QPaintEvent*)
{
    // Whatever changed the size, the zones and buttons are placed for the size being painted.
    m_zones.update(size());
    m_zones.placeButtons(*m_restoreButton, *m_closeButton);
    QPainter painter(this);
    m_pictures.paint(painter, rect(), palette().brush(QPalette::Window), m_zones);
}
