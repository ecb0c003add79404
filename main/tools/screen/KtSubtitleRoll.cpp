/*
 * Builds the window of the board's scrolling caption and connects its widgets to the shared steps.
 * The constructor works out the band from the desktop; initUi() makes the labels, settings dialog,
 * buttons and timer and hands most of them to m_steps, through which showing the buttons, stopping
 * and dragging then go. The settings dialog reports back by signals. m_steps must therefore exist
 * before the timer starts or showButtons() is called.
 */
#include "tools/screen/KtSubtitleRoll.h"

#include "tools/screen/KtSettingWid.h"
#include "utils/ScreenScale.h"
#include "KtSvgTransformPng.h"

#include "KtGuiWidget/KtLabel.h"
#include "KtGuiWidget/KtToolButton.h"

#include "ToolScreen.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QMouseEvent>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr char kCaptionEmblemSvg[] = ":/svg/images/svg/toolpalette/subtitle/readIcon.svg";
constexpr char kCaptionStopSvg[] = ":/svg/images/svg/toolpalette/subtitle/readstop.svg";
constexpr char kCaptionStartSvg[] = ":/svg/images/svg/toolpalette/subtitle/readstart.svg";
constexpr char kCaptionSettingSvg[] = ":/svg/images/svg/toolpalette/subtitle/readsetting.svg";
constexpr char kCaptionHideFrameSvg[] = ":/svg/images/svg/toolpalette/subtitle/readBorderHide.svg";
constexpr char kCaptionCloseSvg[] = ":/svg/images/svg/toolpalette/subtitle/readclose.svg";
// Milliseconds between timer ticks at the start: 1000 / 30 gives about 33 ticks a second.
constexpr int kCaptionStartInterval = 30;
const QSize kCaptionButtonSize(24, 24);

} // namespace

// m_desktop is declared before m_band and so is set first; m_band needs it for the desktop's
// width.
KtSubtitleRoll::KtSubtitleRoll(QWidget* parent)
    : CaptionRollWindow(parent)
    , m_desktop(ToolScreen::desktopGeometry())
    , m_band(boardScreenRule(), m_desktop.width())
{
    // Goes first: the lines below use the timer, both labels and, through showButtons(), m_steps,
    // none of which exist until it has run.
    initUi();
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_TranslucentBackground);
    resize(m_band.windowSize());
    move(0, 0);
    // The caption runs from the start, which is why the first button is made with the stop
    // picture.
    m_timer->start();
    showButtons(false);
    // The window and both labels send their events through one event filter, which this class
    // inherits rather than defines.
    installEventFilter(this);
    m_textLabel->installEventFilter(this);
    m_echoLabel->installEventFilter(this);
}

// The dialog has no parent, so that it centres on the screen rather than on the band: it goes here.
KtSubtitleRoll::~KtSubtitleRoll() = default;

void KtSubtitleRoll::initUi()
{
    const Vorin::Common::ScreenRule rule = boardScreenRule();
    const QRect area = m_band.contentArea();
    m_textArea = new QWidget(this);
    m_textArea->setFixedSize(area.size());
    m_textArea->move(area.topLeft());

    const QRect emblem = m_band.emblemRect();
    m_iconLabel = new KtLabel(this);
    m_iconLabel->move(emblem.topLeft());
    m_iconLabel->setFixedSize(emblem.size());
    m_iconLabel->setPixmap(KtSvgTransformPng::instance()->toPixmap(QLatin1String(kCaptionEmblemSvg), emblem.size()));

    const QFont font = m_band.textFont();
    const QString text = tr("Please enter a scrolling information");
    // The text label is a child of the text area and so is cut off at its edges; the echo label
    // hangs on the window itself and starts hidden.
    m_textLabel = new KtLabel(text, m_textArea);
    m_textLabel->setFont(font);
    m_echoLabel = new KtLabel(text, this);
    m_echoLabel->setFont(font);
    m_echoLabel->hide();

    // Made now, though hidden, so that its two signals and the settings button are connected once
    // for the caption's whole life.
    m_settingWid = std::make_unique<KtSettingWid>(nullptr);
    m_settingWid->hide();
    connect(m_settingWid.get(), &KtSettingWid::on_okSetting_signal, this, &KtSubtitleRoll::on_changeSetting_slot);
    connect(m_settingWid.get(), &KtSettingWid::on_transparentChange_signal, this,
            &KtSubtitleRoll::on_transparentChange_slot);

    m_startStopButton = createButton(kCaptionButtonSize, QLatin1String(kCaptionStopSvg));
    m_settingButton = createButton(kCaptionButtonSize, QLatin1String(kCaptionSettingSvg));
    m_hideFrameButton = createButton(kCaptionButtonSize, QLatin1String(kCaptionHideFrameSvg));
    m_closeButton = createButton(kCaptionButtonSize, QLatin1String(kCaptionCloseSvg));
    m_timer = new QTimer(this);
    m_timer->setInterval(kCaptionStartInterval);
    connect(m_timer, &QTimer::timeout, this, &KtSubtitleRoll::scrollCaption);
    // Takes plain pointers to the widgets, so it comes after they have been made; the inner braces
    // list the buttons in the order they stand in the row.
    m_steps = std::make_unique<CaptionRollSteps>(
        m_band, CaptionRollSteps::Widgets{this, m_textLabel, m_echoLabel, m_iconLabel, m_timer,
                                          {m_startStopButton, m_settingButton, m_hideFrameButton, m_closeButton}});
    m_steps->placeAtStart();

    // Stretches at both ends keep the four buttons in the middle, and the gaps between them scale
    // with the screen.
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(m_startStopButton);
    row->addSpacing(rule.width(20));
    row->addWidget(m_settingButton);
    row->addSpacing(rule.width(20));
    row->addWidget(m_hideFrameButton);
    row->addSpacing(rule.width(20));
    row->addWidget(m_closeButton);
    row->addStretch();
    auto* layout = new QVBoxLayout(this);
    // Negative: the row sits a little above the band's top edge.
    layout->addSpacing(-rule.height(10));
    // Adding the row to the window's layout also gives the buttons their parent: createButton()
    // makes them without one.
    layout->addLayout(row);
    layout->addStretch();

    connect(m_startStopButton, &QToolButton::clicked, this, &KtSubtitleRoll::on_startstop_slot);
    // Goes straight to the dialog's slot, the same one that showSettings() calls.
    connect(m_settingButton, &QToolButton::clicked, m_settingWid.get(), &KtSettingWid::onShowSetting);
    connect(m_hideFrameButton, &QToolButton::clicked, this, &KtSubtitleRoll::on_hideBoarder_slot);
    connect(m_closeButton, &QToolButton::clicked, this, &QWidget::close);
}

// The icon size must be set before the picture, since setButtonPicture() renders the SVG at that
// size. Each side is at least 1 pixel, so strong scaling down cannot leave an empty icon.
KtToolButton* KtSubtitleRoll::createButton(const QSize& iconSize, const QString& svgPath)
{
    auto* button = new KtToolButton;
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setStyleSheet(QLatin1String(CaptionRollSteps::kButtonStyle));
    const Vorin::Common::ScreenRule rule = boardScreenRule();
    button->setIconSize(QSize(qMax(1, rule.single(iconSize.width())), qMax(1, rule.single(iconSize.height()))));
    setButtonPicture(button, svgPath);
    return button;
}

void KtSubtitleRoll::setButtonPicture(KtToolButton* button, const QString& svgPath)
{
    button->setIcon(QIcon(KtSvgTransformPng::instance()->toPixmap(svgPath, button->iconSize())));
}

void KtSubtitleRoll::showButtons(bool show)
{
    m_steps->showButtons(show);
}

// The picture shows what the next click will do: stop while the caption runs, start while it
// stands.
void KtSubtitleRoll::on_startstop_slot()
{
    const bool running = m_steps->toggleRunning();
    setButtonPicture(m_startStopButton, QLatin1String(running ? kCaptionStopSvg : kCaptionStartSvg));
}

void KtSubtitleRoll::mouseMoveEvent(QMouseEvent* event)
{
    // Across the whole desktop, the band's left edge at the desktop's origin.
    m_steps->drag(event, m_desktop, 0);
    QWidget::mouseMoveEvent(event);
}

// The dialog runs modally, so this call returns only once it has been closed.
void KtSubtitleRoll::showSettings()
{
    m_settingWid->onShowSetting();
}
