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

#include "platform/WindowMetrics.h"

#include <QCursor>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr char kIconButtonStyle[] = "background-repeat: no-repeat;background-position:center;border:none;"
                                    "background-color:rgb(255, 255, 255);border-radius:4px;border-style:solid;";
constexpr int kDefaultAlpha = 50;
constexpr int kStartInterval = 30;
const QSize kButtonDesignSize(24, 24);

} // namespace

KtSubtitleRoll::KtSubtitleRoll(QWidget* parent)
    : QWidget(parent)
    , m_screenRect(ToolScreen::screenAt(QCursor::pos()))
    , m_band(toolScreenRule(), m_screenRect.width())
{
    initUI();
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_TranslucentBackground);
    resize(m_band.windowSize());
    m_timer = new QTimer(this);
    m_timer->setInterval(kStartInterval);
    connect(m_timer, &QTimer::timeout, this, &KtSubtitleRoll::scrollCaption);
    m_timer->start();
    setButtonsVisible(false);
    installEventFilter(this);
    m_textLabel->installEventFilter(this);
    m_wideTextLabel->installEventFilter(this);
    m_link = new KtTcpSocket;
    m_packets = std::make_unique<ToolPacketHandler>(*this, *m_link);
    connect(m_link, &KtTcpSocket::onReceivePacket_Signal, this, &KtSubtitleRoll::onReceivePacket_Slot);
    m_link->start(QThread::InheritPriority);
}

KtSubtitleRoll::~KtSubtitleRoll()
{
    m_packets.reset();
    delete m_link;
    delete m_settingWid;
}

void KtSubtitleRoll::initUI()
{
    m_contentWidget = new QWidget(this);
    m_contentWidget->setFixedSize(m_band.contentArea().size());
    m_contentWidget->move(m_band.contentArea().topLeft());
    m_backColor = QColor(0, 0, 0, kDefaultAlpha);

    const QRect emblem = m_band.emblemRect();
    m_iconLabel = new QLabel(this);
    m_iconLabel->move(emblem.topLeft());
    m_iconLabel->setFixedSize(emblem.size());
    m_iconLabel->setPixmap(
        KtSvgTransformPng::instance()->toPixmap(QLatin1String(SubtitleResources::kEmblemSvg), emblem.size()));

    // The family every window of the program uses; weight 1 is the thinnest on the 0 to 99 scale.
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(int(18 * double(toolScreenRule().dpiScale()) * singleScale()));
    font.setWeight(1);
    font.setItalic(false);
    const QString text = tr("Please enter a scrolling information");
    m_textLabel = new QLabel(text, m_contentWidget);
    m_textLabel->setFont(font);
    m_textLabel->adjustSize();
    m_wideTextLabel = new QLabel(text, this);
    m_wideTextLabel->setFont(font);
    m_wideTextLabel->hide();
    m_wideTextLabel->adjustSize();
    const CaptionBand::Places start = m_band.start(textWidth());
    m_textLabel->move(start.clipped);
    m_wideTextLabel->move(start.wide);

    m_settingWid = new KtSettingWid;
    m_settingWid->hide();
    connect(m_settingWid, &KtSettingWid::on_okSetting_signal, this, &KtSubtitleRoll::on_changeSetting_slot);
    connect(m_settingWid, &KtSettingWid::on_transparentChange_signal, this,
            &KtSubtitleRoll::on_transparentChange_slot);

    m_startStopButton = createIconButton(kButtonDesignSize, QLatin1String(SubtitleResources::kStopSvg));
    m_settingButton = createIconButton(kButtonDesignSize, QLatin1String(SubtitleResources::kSettingSvg));
    m_hideBorderButton = createIconButton(kButtonDesignSize, QLatin1String(SubtitleResources::kHideBorderSvg));
    m_closeButton = createIconButton(kButtonDesignSize, QLatin1String(SubtitleResources::kCloseSvg));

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
    connect(m_closeButton, &QToolButton::clicked, this, [] { ToolProcess::quit(); });
}

QSize KtSubtitleRoll::iconSize(const QSize& designSize) const
{
    return QSize(wholePixels(designSize.width() * singleScale()), wholePixels(designSize.height() * singleScale()));
}

QToolButton* KtSubtitleRoll::createIconButton(const QSize& designSize, const QString& svgPath)
{
    return ToolIconButton::create(iconSize(designSize), svgPath, QLatin1String(kIconButtonStyle));
}

int KtSubtitleRoll::textWidth() const
{
    return QFontMetrics(m_textLabel->font()).horizontalAdvance(m_textLabel->text());
}

void KtSubtitleRoll::moveToScreenTopLeft()
{
    move(m_screenRect.topLeft());
}

void KtSubtitleRoll::setButtonsVisible(bool visible)
{
    for (QToolButton* button : {m_startStopButton, m_settingButton, m_hideBorderButton, m_closeButton})
        button->setVisible(visible);
    updateMask();
}

void KtSubtitleRoll::scrollCaption()
{
    const bool framed = m_iconLabel->isVisible();
    m_wideTextLabel->setVisible(!framed);
    m_textLabel->setVisible(framed);
    const CaptionBand::Places next = m_band.step(m_wideTextLabel->x(), textWidth(),
                                                 QFontMetrics(m_textLabel->font()).height(), framed);
    m_textLabel->move(next.clipped);
    m_wideTextLabel->move(next.wide);
    if (m_borderHidden)
        updateMask();
}

void KtSubtitleRoll::on_changeSetting_slot(S_Setting setting)
{
    for (QLabel* label : {m_textLabel, m_wideTextLabel}) {
        label->setText(setting.content);
        label->setStyleSheet(CaptionSettings::labelStyle(setting));
        label->adjustSize();
    }
    m_timer->setInterval(CaptionSettings::intervalForSpeed(setting.speed, m_timer->interval()));
    m_backColor = QColor(setting.backColor.red(), setting.backColor.green(), setting.backColor.blue(),
                         CaptionSettings::alphaFor(setting.transparency));
    update();
}

void KtSubtitleRoll::on_transparentChange_slot(int transparency)
{
    m_backColor.setAlpha(CaptionSettings::alphaFor(transparency));
    update();
}

void KtSubtitleRoll::on_startstop_slot()
{
    if (m_running) {
        m_timer->stop();
        ToolIconButton::setPicture(m_startStopButton, QLatin1String(SubtitleResources::kStartSvg),
                                   iconSize(kButtonDesignSize));
    } else {
        m_timer->start();
        ToolIconButton::setPicture(m_startStopButton, QLatin1String(SubtitleResources::kStopSvg),
                                   iconSize(kButtonDesignSize));
        setButtonsVisible(false);
    }
    m_running = !m_running;
}

void KtSubtitleRoll::on_hideBoarder_slot()
{
    m_borderHidden = true;
    setButtonsVisible(false);
    m_iconLabel->hide();
    updateMask();
    repaint();
}

void KtSubtitleRoll::onReceivePacket_Slot(const QByteArray& payload)
{
    m_packets->handle(payload);
}

bool KtSubtitleRoll::eventFilter(QObject* watched, QEvent* event)
{
    const bool onText = watched == m_textLabel || watched == m_wideTextLabel;
    if (watched == this && event->type() == QEvent::Leave) {
        setButtonsVisible(false);
    } else if (onText && event->type() == QEvent::Enter) {
        m_borderHidden = false;
        m_iconLabel->show();
        setButtonsVisible(true);
        update();
    } else if (onText && event->type() == QEvent::MouseButtonDblClick) {
        m_settingWid->onShowSetting();
    }
    return QWidget::eventFilter(watched, event);
}

void KtSubtitleRoll::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_pressed = true;
        m_pressPos = event->localPos().toPoint();
    }
    QWidget::mousePressEvent(event);
}

void KtSubtitleRoll::mouseReleaseEvent(QMouseEvent* event)
{
    m_pressed = false;
    QWidget::mouseReleaseEvent(event);
}

void KtSubtitleRoll::mouseMoveEvent(QMouseEvent* event)
{
    if (m_pressed) {
        const int dy = event->localPos().toPoint().y() - m_pressPos.y();
        if (!m_band.dragAccepted(geometry().top(), dy, m_screenRect, height()))
            return;
        move(m_screenRect.left(), y() + dy);
        setButtonsVisible(true);
    }
    QWidget::mouseMoveEvent(event);
}

void KtSubtitleRoll::paintEvent(QPaintEvent*)
{
    if (m_borderHidden)
        return;
    QPainter painter(this);
    painter.setPen(QPen(QBrush(Qt::white), m_band.penWidth(), Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(m_backColor);
    QRectF band = m_band.bandRect();
    band.setWidth(width());
    painter.drawRect(band);
}

void KtSubtitleRoll::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    updateMask();
}

void KtSubtitleRoll::updateMask()
{
    if (Platform::windowMetrics().compositingManagerRunning()) {
        if (!mask().isEmpty())
            clearMask();
        return;
    }
    QList<QRect> buttons;
    for (QToolButton* button : {m_startStopButton, m_settingButton, m_hideBorderButton, m_closeButton}) {
        if (button && button->isVisibleTo(this))
            buttons.append(button->geometry());
    }
    setMask(m_band.paintedRegion(!m_borderHidden, m_wideTextLabel->geometry(), buttons));
}
