/*
 * Builds the player's control bar: play and stop, then the slider above the time label, then
 * capture and close. Button clicks go straight to the bar's own members, while slider events pass
 * through four handlers that share m_sliderHeld. Together these turn presses, drags and other
 * value changes into the one signal slideValueChanged, without reporting a drag step twice. Sizes
 * come from PlayerScale when the bar is built.
 */
#include "MyVideoPlayerToolbar.h"

#include "KtSvgTransformPng.h"
#include "MediaPlayerConstants.h"
#include "MediaPlayerLog.h"
#include "PlayerScale.h"
#include "PlayerSlider.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// An unreadable sheet gives an empty string after a warning, so the widget keeps its default look
// and the bar still works.
QString styleSheetFrom(const char* resource)
{
    QFile file{QLatin1String(resource)};
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcMediaPlayer) << "The style sheet" << resource << "could not be read:" << file.errorString();
        return {};
    }
    return QString::fromUtf8(file.readAll());
}

// Draws the SVG at the very size the icon is shown at, so it is not rescaled. The button has no
// parent yet; the bar's layout gives it one.
QPushButton* iconButton(const char* svg, int side)
{
    auto* button = new QPushButton;
    button->setIcon(QIcon(KtSvgTransformPng::instance()->toPixmap(QLatin1String(svg), QSize(side, side))));
    button->setIconSize(QSize(side, side));
    button->setFlat(true);
    return button;
}

} // namespace

MyVideoPlayerToolbar::MyVideoPlayerToolbar(QWidget* parent)
    : QWidget(parent)
{
    const int side = PlayerScale::scaled(MediaPlayer::kIconSize);
    // Play on the left, capture on the right, also in a right-to-left desktop.
    setLayoutDirection(Qt::LeftToRight);
    auto* row = new QHBoxLayout(this);
    row->setSpacing(0);
    row->setContentsMargins(PlayerScale::scaled(MediaPlayer::kToolbarLeftMargin), 0, 0, 0);

    m_playButton = iconButton(MediaPlayer::kPlayIcon, side);
    connect(m_playButton, &QPushButton::clicked, this, &MyVideoPlayerToolbar::playOrPause);
    m_stopButton = iconButton(MediaPlayer::kStopIcon, side);
    connect(m_stopButton, &QPushButton::clicked, this, &MyVideoPlayerToolbar::stop);
    m_captureButton = iconButton(MediaPlayer::kCaptureIcon, side);
    connect(m_captureButton, &QPushButton::clicked, this, &MyVideoPlayerToolbar::capture);
    m_closeButton = iconButton(MediaPlayer::kCloseIcon, side);
    connect(m_closeButton, &QPushButton::clicked, this, &MyVideoPlayerToolbar::closeRequested);

    m_timeLabel = new QLabel(QLatin1String(MediaPlayer::kTimeLabelStart));
    m_timeLabel->setStyleSheet(QLatin1String(MediaPlayer::kTimeLabelStyleSheet));
    m_timeLabel->setFixedHeight(PlayerScale::scaled(MediaPlayer::kTimeLabelHeight));

    m_slider = new PlayerSlider(Qt::Horizontal);
    connect(m_slider, &QSlider::valueChanged, this, &MyVideoPlayerToolbar::onSlideValueChanged);
    connect(m_slider, &QSlider::sliderPressed, this, &MyVideoPlayerToolbar::onSliderPressed);
    connect(m_slider, &QSlider::sliderMoved, this, &MyVideoPlayerToolbar::onSliderMove);
    connect(m_slider, &QSlider::sliderReleased, this, &MyVideoPlayerToolbar::onSliderReleased);
    m_slider->setStyleSheet(styleSheetFrom(MediaPlayer::kSliderStyleSheet));
    m_slider->setFixedHeight(PlayerScale::scaled(MediaPlayer::kSliderHeight));
    const QString buttons = styleSheetFrom(MediaPlayer::kButtonStyleSheet);
    for (QPushButton* button : {m_playButton, m_stopButton, m_captureButton, m_closeButton})
        button->setStyleSheet(buttons);

    // Made without a parent: addLayout below hands it to the row, and its widgets then become
    // children of the bar.
    auto* column = new QVBoxLayout;
    column->addWidget(m_slider);
    column->addWidget(m_timeLabel);
    row->addWidget(m_playButton);
    row->addWidget(m_stopButton);
    row->addLayout(column);
    row->addWidget(m_captureButton);
    row->addWidget(m_closeButton);
    // Must come after everything is added and styled, since the size hint is worked out from the
    // contents; it keeps the window from stretching the bar upwards.
    setMaximumHeight(sizeHint().height());
}

// Reports the value at once, so a press without a drag also counts.
void MyVideoPlayerToolbar::onSliderPressed()
{
    m_sliderHeld = true;
    emit slideValueChanged(m_slider->value());
}

void MyVideoPlayerToolbar::onSliderMove(int value)
{
    if (m_sliderHeld)
        emit slideValueChanged(value);
}

// While the slider is held, a drag step can raise both sliderMoved and valueChanged, and
// onSliderMove reports it. This one covers the rest: keys, the wheel and values set from code.
void MyVideoPlayerToolbar::onSlideValueChanged(int value)
{
    if (!m_sliderHeld)
        emit slideValueChanged(value);
}

// Emits nothing, as the last move was already reported; from here on valueChanged is passed on
// again.
void MyVideoPlayerToolbar::onSliderReleased()
{
    m_sliderHeld = false;
}

void MyVideoPlayerToolbar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const double factor = PlayerScale::factor();
    // The radius grows with the scale but does not shrink: a factor of 1.5 gives 24, a factor of
    // 0.8 stays at 16.
    const double radius = factor > 1.0 ? MediaPlayer::kToolbarCornerRadius * factor : MediaPlayer::kToolbarCornerRadius;
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    // One tenth black: a faint tint that lets what lies behind the bar show through.
    painter.setOpacity(0.1);
    painter.drawRoundedRect(rect(), radius, radius);
}
