/*
 * Takes mouse, gesture and link input for the spotlight window and passes it to the hole object,
 * which does the geometry. When the hole reports a change, updateHole() recomputes its rectangles,
 * moves the button panel beside it and asks for a repaint, in that order, because the panel's
 * place and the painting both read the rectangles. Packets take another path: the link's signal
 * brings them to the packet handler, which was given this window to work on.
 */
#include "KtSpotLightWidget.h"

#include "KtTcpSocket.h"
#include "SpotlightResources.h"
#include "TSCommonResources.h"
#include "ToolPacketHandler.h"
#include "ToolProcess.h"
#include "ToolScale.h"
#include "ToolScreen.h"

#include <QGestureEvent>
#include <QLoggingCategory>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

// The threshold is info, so the debug lines of pinchStep() stay silent unless the logging rules
// turn them on.
Q_LOGGING_CATEGORY(lcSpotlight, "kt.tool.spotlight", QtInfoMsg)

namespace {

constexpr char kTransparentPanel[] = "QWidget{background-color:transparent}";
constexpr char kTransparentButton[] = "QToolButton{background-color:transparent}";

// The upper limit for the spot's side, 1080 on a 1920 x 1080 desktop, so the largest spot still
// fits both ways.
int shorterDesktopSide()
{
    const QRect desktop = ToolScreen::desktopGeometry();
    return std::min(desktop.width(), desktop.height());
}

} // namespace

KtSpotLightWidget::KtSpotLightWidget(QWidget* parent)
    : KtToolBase(parent)
    , m_hole(toolScreenRule(), shorterDesktopSide())
{
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);

    m_buttonPanel = new QWidget(this);
    m_buttonPanel->setStyleSheet(QLatin1String(kTransparentPanel));
    auto* column = new QVBoxLayout(m_buttonPanel);
    const int side = scaleBySingle(28);
    m_shapeButton = new QToolButton(m_buttonPanel);
    m_shapeButton->setStyleSheet(QLatin1String(kTransparentButton));
    m_shapeButton->setIconSize(QSize(side, side));
    // The hole picks the picture, since it may start in either shape.
    m_shapeButton->setIcon(QIcon(m_hole.shapeButtonPicture(QLatin1String(SpotlightResources::kCircleSvg),
                                                           QLatin1String(SpotlightResources::kRectangleSvg))));
    m_closeButton = new QToolButton(m_buttonPanel);
    m_closeButton->setStyleSheet(QLatin1String(kTransparentButton));
    m_closeButton->setIconSize(QSize(side, side));
    m_closeButton->setIcon(QIcon(QLatin1String(TSCommonResources::kCloseToolSvg)));
    column->addWidget(m_shapeButton);
    column->addWidget(m_closeButton);
    connect(m_shapeButton, &QToolButton::clicked, this, &KtSpotLightWidget::onChangeShape);
    connect(m_closeButton, &QToolButton::clicked, this, [] { ToolProcess::quit(); });
    m_buttonPanel->show();

    // Kept before any hovering changes the cursor; the hole gets it back as the cursor for places
    // where nothing can be dragged.
    m_normalCursor = cursor();
    // Without tracking, moves arrive only while a button is held, and the hover cursors would not
    // change.
    setMouseTracking(true);
    grabGesture(Qt::PanGesture);
    grabGesture(Qt::PinchGesture);
    m_link = new KtTcpSocket;
    m_packets = std::make_unique<ToolPacketHandler>(*this, *m_link);
    // Connected before the link starts, so that no early packet is lost.
    connect(m_link, &KtTcpSocket::onReceivePacket_Signal, this, &KtSpotLightWidget::onReceivePacket_Slot);
    m_link->start(QThread::InheritPriority);
}

KtSpotLightWidget::~KtSpotLightWidget()
{
    // The handler was built on the link, so it goes first. The link has no parent and must be
    // deleted here.
    m_packets.reset();
    delete m_link;
}

void KtSpotLightWidget::fitToDesktop()
{
    const QRect desktop = ToolScreen::desktopGeometry();
    // The new size must be set before updateHole(), which lays out the spot for size().
    resize(desktop.size());
    move(0, 0);
    update();
    updateHole();
}

void KtSpotLightWidget::updateHole()
{
    m_hole.updateGeometry(size());
    placeButtonPanel();
    update();
}

void KtSpotLightWidget::placeButtonPanel()
{
    // The panel needs its final size first, because its position depends on it.
    m_buttonPanel->adjustSize();
    m_buttonPanel->move(m_hole.panelPosition(m_buttonPanel->size(), size()));
}

// Both shapes share the same rectangles, so a new icon and a repaint are enough and the geometry
// stays.
void KtSpotLightWidget::onChangeShape()
{
    const int shape = m_hole.switchShape();
    m_shapeButton->setIcon(QIcon(m_hole.shapeButtonPicture(QLatin1String(SpotlightResources::kCircleSvg),
                                                           QLatin1String(SpotlightResources::kRectangleSvg))));
    update();
    emit changeShape(shape);
    emit updated();
}

void KtSpotLightWidget::onClose()
{
    close();
    emit closed();
}

void KtSpotLightWidget::onDelayUpdateHole()
{
    // Centres the spot even if it already has a position, unlike updateHole() alone.
    m_hole.centreIn(ToolScreen::desktopGeometry().size());
    updateHole();
}

void KtSpotLightWidget::onDelayRaise()
{
    raise();
    emit raised();
}

void KtSpotLightWidget::onReceivePacket_Slot(const QByteArray& payload)
{
    m_packets->handle(payload);
}

// A state without a name, such as a cancelled gesture, is not logged but still reaches the hole,
// which must learn that the pinch is over.
void KtSpotLightWidget::pinchStep(Qt::GestureState state, qreal scaleFactor, qreal lastScaleFactor)
{
    const char* name = state == Qt::GestureStarted   ? "GestureStarted"
                       : state == Qt::GestureUpdated ? "GestureUpdated"
                       : state == Qt::GestureFinished ? "GestureFinished"
                                                      : nullptr;
    if (name)
        qCDebug(lcSpotlight).nospace() << name << " - scaleFactor:  " << scaleFactor
                                       << "  lastScaleFactor:" << lastScaleFactor;
    if (m_hole.pinch(state, scaleFactor))
        updateHole();
}

bool KtSpotLightWidget::event(QEvent* event)
{
    if (event->type() == QEvent::Gesture) {
        // gesture() gives null when the event holds only a pan; such an event goes on to the base
        // class.
        if (auto* pinch = static_cast<QPinchGesture*>(static_cast<QGestureEvent*>(event)->gesture(Qt::PinchGesture))) {
            pinchStep(pinch->state(), pinch->scaleFactor(), pinch->lastScaleFactor());
            return true;
        }
    }
    return KtToolBase::event(event);
}

void KtSpotLightWidget::mousePressEvent(QMouseEvent* event)
{
    m_hole.press(event->localPos().toPoint());
}

void KtSpotLightWidget::mouseReleaseEvent(QMouseEvent*)
{
    m_hole.release();
}

void KtSpotLightWidget::mouseMoveEvent(QMouseEvent* event)
{
    // True only when the spot moved or changed size; plain hovering sets the cursor and needs no
    // repaint.
    if (m_hole.pointerMove(*this, event->localPos().toPoint(), m_buttonPanel->geometry(), m_normalCursor,
                           ToolScreen::desktopGeometry().size()))
        updateHole();
}

void KtSpotLightWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    m_hole.paint(painter, rect());
}

// A resize does not lay out the spot by itself; fitToDesktop() does so after it resizes.
void KtSpotLightWidget::resizeEvent(QResizeEvent*)
{
}

void KtSpotLightWidget::showEvent(QShowEvent* event)
{
    // Before the window is on the screen: a picture taken later would show the spotlight itself.
    m_hole.takeDesktop(*this);
    KtToolBase::showEvent(event);
}
