/*
 * Assembles the scrolling caption window and connects its parts. The timer drives scrollCaption(),
 * while the work on the labels, the buttons and the mask is delegated to m_steps, which asks
 * m_band for the places. Settings arrive as signals from a separately owned dialog, and packets
 * from m_link are passed to m_packets, which was built with this window as its target. The
 * constructor depends on its order: initUI() creates the timer and m_steps before anything uses
 * them, and the link starts last.
 */
#include "KtSubtitleRoll.h"

#include "CaptionSettings.h"
#include "KtSettingWid.h"
#include "KtSvgTransformPng.h"
#include "KtTcpSocket.h"
#include "SubtitleResources.h"
#include "ToolIconButton.h"
#include "ToolPacketHandler.h"
#include "ToolProcess.h"
#include "ToolScale.h"
#include "ToolScreen.h"

#include <QCursor>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Milliseconds between two scroll steps until applied settings set another interval.
constexpr int kStartInterval = 30;
const QSize kButtonDesignSize(24, 24);

} // namespace

// The band takes its width from m_screenRect, so m_screenRect must stay declared before m_band in
// the class: members are initialised in declaration order. The screen is the one under the pointer
// at construction, and it is kept even if the pointer moves to another one.
KtSubtitleRoll::KtSubtitleRoll(QWidget* parent)
    : CaptionRollWindow(parent)
    , m_screenRect(ToolScreen::screenAt(QCursor::pos()))
    , m_band(toolScreenRule(), m_screenRect.width())
{
    initUI();
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_TranslucentBackground);
    resize(m_band.windowSize());
    m_timer->start();
    setButtonsVisible(false);
    // The window filters its own events as well as those of the two labels, so that its Leave and
    // their Enter and double click meet in one filter.
    installEventFilter(this);
    m_textLabel->installEventFilter(this);
    m_wideTextLabel->installEventFilter(this);
    m_link = new KtTcpSocket;
    m_packets = std::make_unique<ToolPacketHandler>(*this, *m_link);
    // The handler exists and the signal is connected before the link starts, so a packet that
    // arrives at once finds both ready.
    connect(m_link, &KtTcpSocket::onReceivePacket_Signal, this, &KtSubtitleRoll::onReceivePacket_Slot);
    m_link->start(QThread::InheritPriority);
}

KtSubtitleRoll::~KtSubtitleRoll()
{
    // The handler was built on *m_link and so goes before it. The link and the settings dialog
    // have no parent, so nothing else would delete them; the child widgets are left to QWidget.
    m_packets.reset();
    delete m_link;
    delete m_settingWid;
}

void KtSubtitleRoll::initUI()
{
    m_contentWidget = new QWidget(this);
    m_contentWidget->setFixedSize(m_band.contentArea().size());
    m_contentWidget->move(m_band.contentArea().topLeft());

    const QRect emblem = m_band.emblemRect();
    m_iconLabel = new QLabel(this);
    m_iconLabel->move(emblem.topLeft());
    m_iconLabel->setFixedSize(emblem.size());
    m_iconLabel->setPixmap(
        KtSvgTransformPng::instance()->toPixmap(QLatin1String(SubtitleResources::kEmblemSvg), emblem.size()));

    const QFont font = m_band.textFont();
    const QString text = tr("Please enter a scrolling information");
    // This label is a child of the content widget and is clipped there, so its text disappears at
    // the emblem's edge. The wide label lies directly on the window and can cross its full width
    // when the frame is hidden. Both start with the same text and font, because one measured width
    // serves both.
    m_textLabel = new QLabel(text, m_contentWidget);
    m_textLabel->setFont(font);
    m_wideTextLabel = new QLabel(text, this);
    m_wideTextLabel->setFont(font);
    m_wideTextLabel->hide();

    m_settingWid = new KtSettingWid;
    m_settingWid->hide();
    connect(m_settingWid, &KtSettingWid::on_okSetting_signal, this, &KtSubtitleRoll::on_changeSetting_slot);
    connect(m_settingWid, &KtSettingWid::on_transparentChange_signal, this,
            &KtSubtitleRoll::on_transparentChange_slot);

    m_startStopButton = createIconButton(kButtonDesignSize, QLatin1String(SubtitleResources::kStopSvg));
    m_settingButton = createIconButton(kButtonDesignSize, QLatin1String(SubtitleResources::kSettingSvg));
    m_hideBorderButton = createIconButton(kButtonDesignSize, QLatin1String(SubtitleResources::kHideBorderSvg));
    m_closeButton = createIconButton(kButtonDesignSize, QLatin1String(SubtitleResources::kCloseSvg));
    m_timer = new QTimer(this);
    m_timer->setInterval(kStartInterval);
    connect(m_timer, &QTimer::timeout, this, &KtSubtitleRoll::scrollCaption);
    // The widget pointers are copied into the steps, so the labels, the timer and the buttons all
    // have to exist by now. The labels also need their text and font before placeAtStart()
    // measures them.
    m_steps = std::make_unique<CaptionRollSteps>(
        m_band, CaptionRollSteps::Widgets{this, m_textLabel, m_wideTextLabel, m_iconLabel, m_timer,
                                          {m_startStopButton, m_settingButton, m_hideBorderButton, m_closeButton}});
    m_steps->placeAtStart();

    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(m_startStopButton);
    row->addSpacing(scaleByWidth(20));
    row->addWidget(m_settingButton);
    row->addSpacing(scaleByWidth(20));
    row->addWidget(m_hideBorderButton);
    row->addSpacing(scaleByWidth(20));
    row->addWidget(m_closeButton);
    row->addStretch();
    auto* layout = new QVBoxLayout(this);
    // Negative: the row sits a little above the band's top edge.
    layout->addSpacing(-scaleByHeight(10));
    layout->addLayout(row);
    layout->addStretch();

    connect(m_startStopButton, &QToolButton::clicked, this, &KtSubtitleRoll::on_startstop_slot);
    connect(m_settingButton, &QToolButton::clicked, m_settingWid, &KtSettingWid::onShowSetting);
    connect(m_hideBorderButton, &QToolButton::clicked, this, &KtSubtitleRoll::on_hideBoarder_slot);
    // Ends the program instead of merely closing the window.
    connect(m_closeButton, &QToolButton::clicked, this, [] { ToolProcess::quit(); });
}

// Both sides use the single factor, so a square picture stays square: 24 by 24 at 1.5 becomes 36
// by 36.
QSize KtSubtitleRoll::iconSize(const QSize& designSize) const
{
    return QSize(wholePixels(designSize.width() * singleScale()), wholePixels(designSize.height() * singleScale()));
}

QToolButton* KtSubtitleRoll::createIconButton(const QSize& designSize, const QString& svgPath)
{
    return ToolIconButton::create(iconSize(designSize), svgPath, QLatin1String(CaptionRollSteps::kButtonStyle));
}

void KtSubtitleRoll::moveToScreenTopLeft()
{
    move(m_screenRect.topLeft());
}

void KtSubtitleRoll::setButtonsVisible(bool visible)
{
    m_steps->showButtons(visible);
}

void KtSubtitleRoll::on_startstop_slot()
{
    // toggleRunning() returns the new state. The picture shows what the next click does: stop
    // while the text runs, start while it stands.
    const bool running = m_steps->toggleRunning();
    ToolIconButton::setPicture(m_startStopButton,
                               QLatin1String(running ? SubtitleResources::kStopSvg : SubtitleResources::kStartSvg),
                               iconSize(kButtonDesignSize));
}

void KtSubtitleRoll::onReceivePacket_Slot(const QByteArray& payload)
{
    m_packets->handle(payload);
}

void KtSubtitleRoll::mouseMoveEvent(QMouseEvent* event)
{
    // The screen's left edge is passed as the fixed x, which keeps the drag vertical. Afterwards
    // QWidget's handler is called directly, past CaptionRollWindow.
    m_steps->drag(event, m_screenRect, m_screenRect.left());
    QWidget::mouseMoveEvent(event);
}

void KtSubtitleRoll::showSettings()
{
    // The same entry as the settings button. With exec() it blocks until the dialog closes, but
    // the nested event loop keeps the timer and thus the text going.
    m_settingWid->onShowSetting();
}
