/*
 * Counts timer ticks into hours, minutes and seconds and shows them, then leads the recording to
 * its end. onCloseWindow stops the clock, fills the save dialog and runs it; the dialog's answer
 * arrives while exec() is still running and goes out as stopRecording, with the name and folder as
 * the user left them. Being frameless, the window paints its own title band and handles its own
 * dragging.
 */
#include "Camera/KtRecordTimeWidget.h"

#include "Camera/CameraFiles.h"
#include "Camera/KtSaveRecordingWidget.h"
#include "core/ProgramFlags.h"
#include "utils/KtFont.h"
#include "utils/ScreenScale.h"

#include <QHBoxLayout>
#include <QLCDNumber>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int kTickMs = 1000;
const char kCloseStyle[] = "QToolButton{color: white; background-color: transparent; border: none} "
                           "QToolButton::hover, QToolButton::pressed{border-radius: 5px; background: rgb(227, 233, 237);}";

} // namespace

KtRecordTimeWidget::KtRecordTimeWidget(QWidget* parent)
    : QWidget(parent)
{
    setWindowTitle(tr("Recording"));
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);

    auto* close = new QToolButton(this);
    close->setObjectName(QStringLiteral("recordTimeCloseButton"));
    close->setIcon(QIcon(QStringLiteral(":/svg/images/svg/close.svg")));
    close->setIconSize(QSize(scaledSingle(16), scaledSingle(16)));
    close->setStyleSheet(QLatin1String(kCloseStyle));
    connect(close, &QToolButton::clicked, this, &KtRecordTimeWidget::onCloseWindow);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch();
    row->addWidget(close);

    // Eight digits hold the two-digit hours, minutes and seconds with their two colons.
    m_pDisplay = new QLCDNumber(8, this);
    m_pDisplay->setSegmentStyle(QLCDNumber::Filled);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(3, 0, 3, 3);
    layout->addLayout(row);
    layout->addWidget(m_pDisplay);
    setFixedSize(205, 90);

    m_pClock = new QTimer(this);
    connect(m_pClock, &QTimer::timeout, this, &KtRecordTimeWidget::onUpdateTime);
    m_pClock->start(kTickMs);
    onUpdateTime();

    m_pSaveDialog = new KtSaveRecordingWidget(nullptr);
    connect(m_pSaveDialog, &KtSaveRecordingWidget::on_saverecording_signal, this,
            &KtRecordTimeWidget::on_saverecording_slot);
}

KtRecordTimeWidget::~KtRecordTimeWidget()
{
    delete m_pSaveDialog;
}

QString KtRecordTimeWidget::shownTime() const
{
    return QString::asprintf("%.2d:%.2d:%.2d", m_hours, m_minutes, m_seconds);
}

void KtRecordTimeWidget::onUpdateTime()
{
    // Each call is one second, and the carry runs upwards: 00:59:59 becomes 01:00:00, and 23:59:59
    // wraps to 00:00:00.
    if (++m_seconds == 60) {
        m_seconds = 0;
        if (++m_minutes == 60) {
            m_minutes = 0;
            if (++m_hours == 24)
                m_hours = 0;
        }
    }
    m_pDisplay->display(shownTime());
}

int KtRecordTimeWidget::onCloseWindow()
{
    // Stopped before exec(), whose event loop would otherwise keep delivering timeouts and advance
    // the time behind the dialog.
    m_pClock->stop();
    m_pSaveDialog->setNameAndPath(newUuidName(), cameraResourceFolder());
    // A named local, so that it lives until exec() has returned.
    const ModalDialogScope modal;
    return m_pSaveDialog->exec();
}

void KtRecordTimeWidget::on_saverecording_slot(int action)
{
    // The dialog has already closed itself here, but its fields keep their text and can still be
    // read.
    emit stopRecording(action, m_pSaveDialog->getFileName(), m_pSaveDialog->getSavePath());
}

void KtRecordTimeWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    // The distance from the window's corner to the pointer stays constant during the drag. With
    // the corner at x 100 and the pointer at 500 it is 400; when the pointer reaches 530,
    // mouseMoveEvent moves the window to 130.
    const QPoint offset = event->globalPos() - frameGeometry().topLeft();
    m_dragX = offset.x();
    m_dragY = offset.y();
    m_bDragging = true;
    event->accept();
}

void KtRecordTimeWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_bDragging) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    move(event->globalPos() - QPoint(m_dragX, m_dragY));
    event->accept();
}

void KtRecordTimeWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_bDragging) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    // Releasing whichever button ends the drag, although only the left one starts it.
    m_bDragging = false;
    event->accept();
}

void KtRecordTimeWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int band = scaledHeight(25);
    QLinearGradient gradient(0, 0, 0, band);
    // All three stops have the same opaque black, so the band comes out in one colour.
    for (double stop : {0.0, 0.5, 1.0})
        gradient.setColorAt(stop, QColor(0, 0, 0, 255));
    painter.fillRect(QRect(0, 0, width(), band + 1), gradient);
    painter.setPen(QPen(Qt::white, 2));
    painter.setFont(KtFont(QStringLiteral("Arial"), 12, 75, false));
    painter.drawText(QRect(10, 0, width() - 20, band), Qt::AlignLeft | Qt::AlignVCenter, windowTitle());
}
