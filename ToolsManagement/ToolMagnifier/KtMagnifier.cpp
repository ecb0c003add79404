/*
 * Runs a full-screen magnifier window over a frozen snapshot of one screen. Mouse, pinch and
 * button input changes the lens state in m_lens, and each change then requests a repaint of as
 * little of the window as it can; paintEvent draws everything from that state. initMagnifier must
 * run before the window shows, since it gives the lens its snapshot, size and start position.
 * Packets from the tool link go to a handler that holds the window as its ToolCommands.
 */
#include "KtMagnifier.h"

#include "KtSlider.h"
#include "KtSvgTransformPng.h"
#include "KtTcpSocket.h"
#include "MagnifierResources.h"
#include "ToolIconButton.h"
#include "ToolPacketHandler.h"
#include "ToolProcess.h"
#include "ToolScale.h"
#include "ToolScreen.h"

#include "platform/ScreenGrab.h"

#include <QCursor>
#include <QGestureEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

KtMagnifier::KtMagnifier(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , m_lens(toolScreenRule(), MagnifierResources::pictures(), *KtSvgTransformPng::instance())
    , m_screenRect(ToolScreen::screenAt(QCursor::pos()))
{
    // The lens paints every pixel: no background fill under it, which would double a full paint.
    setAttribute(Qt::WA_OpaquePaintEvent);
    initControls();
    grabGesture(Qt::PanGesture);
    grabGesture(Qt::PinchGesture);
    // Created without a parent, so the destructor has to delete it.
    m_link = new KtTcpSocket;
    m_packets = std::make_unique<ToolPacketHandler>(*this, *m_link);
    // Connected before the link starts and after m_packets exists, because the slot dereferences
    // m_packets for the first packet.
    connect(m_link, &KtTcpSocket::onReceivePacket_Signal, this, &KtMagnifier::onReceivePacket_Slot);
    m_link->start(QThread::InheritPriority);
}

KtMagnifier::~KtMagnifier()
{
    // The handler was built on a reference to the link, so it goes first.
    m_packets.reset();
    delete m_link;
}

void KtMagnifier::initControls()
{
    const Vorin::Common::ScreenRule rule = toolScreenRule();
    m_zoomSlider = new KtSlider(Qt::Horizontal, this);
    m_zoomSlider->setCustomStyle(false);
    m_zoomSlider->setFixedSize(MagnifierControls::sliderSize(rule));
    m_zoomSlider->setRange(MagnifierControls::kSliderMinimum, MagnifierControls::kSliderMaximum);
    // Set before the connection: the first value changes no zoom.
    m_zoomSlider->setValue(MagnifierControls::kSliderStart);
    m_zoomSlider->hide();

    const MagnifierPictures pictures = MagnifierResources::pictures();
    const QSize icon = MagnifierControls::iconSize(rule);
    const QString style = MagnifierControls::buttonStyleSheet(rule);
    m_closeButton = ToolIconButton::create(icon, pictures.close, style);
    m_shapeButton = ToolIconButton::create(icon, pictures.square, style);
    m_darkButton = ToolIconButton::create(icon, pictures.dark, style);
    m_settingButton = ToolIconButton::create(icon, pictures.setting, style);
    // The buttons were created without a parent; the panel's layout makes them its children, so
    // moving the panel moves all four.
    m_buttonPanel = new QWidget(this);
    auto* column = new QVBoxLayout(m_buttonPanel);
    column->addWidget(m_darkButton);
    column->addWidget(m_shapeButton);
    column->addWidget(m_settingButton);
    column->addWidget(m_closeButton);

    connect(m_closeButton, &QToolButton::clicked, this, [] { ToolProcess::quit(); });
    connect(m_shapeButton, &QToolButton::clicked, this, &KtMagnifier::on_shapChange_slot);
    connect(m_darkButton, &QToolButton::clicked, this, &KtMagnifier::on_spotlight_slot);
    connect(m_settingButton, &QToolButton::clicked, this, &KtMagnifier::on_setting_slot);
    connect(m_zoomSlider, &QSlider::valueChanged, this, &KtMagnifier::on_magnifySizeChange_slot);
}

void KtMagnifier::initMagnifier()
{
    // The reset centres the lens with a radius of a sixth of the height: on a 1920 x 1080 screen,
    // centre (960, 540) and radius 180. The panel position and both pictures below are read from
    // this new state, so it comes first.
    m_lens.reset(m_screenRect.size(), Platform::screenGrab().grab(m_screenRect));
    m_buttonPanel->move(m_lens.panelPosition());
    m_zoomSlider->hide();
    const QSize icon = MagnifierControls::iconSize(toolScreenRule());
    ToolIconButton::setPicture(m_darkButton, m_lens.darkButtonPicture(), icon);
    ToolIconButton::setPicture(m_shapeButton, m_lens.shapeButtonPicture(), icon);
    update();
}

void KtMagnifier::pinchStep(Qt::GestureState state, qreal scaleFactor)
{
    // Taken before the lens changes, so that showChange repaints the old area together with the
    // new one; otherwise a shrinking lens would leave its old rim behind.
    const QRect before = m_lens.bounds();
    if (m_lens.pinch(state, scaleFactor, ToolScreen::desktopGeometry().height()))
        m_lens.showChange(*this, *m_buttonPanel, before);
}

bool KtMagnifier::event(QEvent* event)
{
    if (event->type() == QEvent::Gesture) {
        // gesture() returns null when the event carries no pinch, for instance only a pan; such an
        // event goes on to QDialog.
        if (auto* pinch = static_cast<QPinchGesture*>(static_cast<QGestureEvent*>(event)->gesture(Qt::PinchGesture))) {
            pinchStep(pinch->state(), pinch->scaleFactor());
            return true;
        }
    }
    return QDialog::event(event);
}

void KtMagnifier::mousePressEvent(QMouseEvent* event)
{
    m_lens.press(event->localPos(), event->button());
    QDialog::mousePressEvent(event);
}

void KtMagnifier::mouseReleaseEvent(QMouseEvent* event)
{
    m_lens.release();
    QDialog::mouseReleaseEvent(event);
}

void KtMagnifier::mouseMoveEvent(QMouseEvent* event)
{
    // The centre stays on the captured screen, wherever the window lies on the desktop.
    const QRect screen(mapFromGlobal(m_screenRect.topLeft()), m_screenRect.size());
    const QRect before = m_lens.bounds();
    // Ignored means a pinch is running, Refused that the new radius or centre would leave its
    // limits; neither reaches QDialog. Done also comes back for a press outside the lens, where
    // nothing moves but the slider still hides.
    switch (m_lens.move(event->localPos(), screen)) {
    case MagnifierLens::Move::Ignored:
    case MagnifierLens::Move::Refused:
        return;
    case MagnifierLens::Move::Unpressed:
        break;
    case MagnifierLens::Move::Done:
        // The slider was placed for the old lens position and does not follow it.
        m_zoomSlider->hide();
        m_lens.showChange(*this, *m_buttonPanel, before);
        break;
    }
    QDialog::mouseMoveEvent(event);
}

void KtMagnifier::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    m_lens.paint(painter, rect(), event->region());
}

void KtMagnifier::on_shapChange_slot()
{
    ToolIconButton::setPicture(m_shapeButton, m_lens.toggleShape(), MagnifierControls::iconSize(toolScreenRule()));
    // Both shapes fill the same square, so its bounds are enough; the background switch below
    // needs the whole window.
    update(m_lens.bounds());
}

void KtMagnifier::on_spotlight_slot()
{
    ToolIconButton::setPicture(m_darkButton, m_lens.toggleDark(), MagnifierControls::iconSize(toolScreenRule()));
    update();
}

void KtMagnifier::on_setting_slot()
{
    m_zoomSlider->move(m_lens.sliderPosition());
    m_zoomSlider->show();
}

void KtMagnifier::on_magnifySizeChange_slot(int value)
{
    // A value of 80 gives a zoom of 2.4. The enlarged picture is rebuilt in the next paint, as the
    // zoom is part of its key.
    m_lens.setSliderValue(value);
    update(m_lens.bounds());
}

void KtMagnifier::onReceivePacket_Slot(const QByteArray& payload)
{
    m_packets->handle(payload);
}
