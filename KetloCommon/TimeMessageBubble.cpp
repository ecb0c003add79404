#include "TimeMessageBubble.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPropertyAnimation>
#include <QTimer>
#include <QVBoxLayout>

namespace Vorin::Common {

namespace {

constexpr int kShowMs = 2000;
constexpr int kFadeMs = 1000;
constexpr int kCentred = -1000;
// Design size of the panel around the text.
constexpr int kPaddingWidth = 40;
constexpr int kPaddingHeight = 20;
constexpr int kDesignHeight = 50;

} // namespace

TimeMessageBubble::TimeMessageBubble(const ScreenRule& rule)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , m_rule(rule)
    , m_pLabel(new QLabel)
    , m_pPanel(new QWidget(this))
    , m_pTimer(new QTimer(this))
{
    setAttribute(Qt::WA_TranslucentBackground);
    m_pPanel->setStyleSheet(QStringLiteral("QWidget{background-color:rgb(0,0,0,100);border-radius:8px;}"));
    const int height = m_rule.single(kDesignHeight);
    setFixedHeight(height);
    m_pPanel->setFixedHeight(height);
    m_pLabel->setStyleSheet(QStringLiteral("QLabel{background-color:transparent;color:white;"
                                           "font-family: \"Arial\";font-size:24px;font-weight:bold;}"));

    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch();
    row->addWidget(m_pLabel);
    row->addStretch();
    auto* column = new QVBoxLayout(m_pPanel);
    column->setContentsMargins(0, 0, 0, 0);
    column->addStretch();
    column->addLayout(row);
    column->addStretch();

    m_pTimer->setInterval(kShowMs);
    connect(m_pTimer, &QTimer::timeout, this, &TimeMessageBubble::on_timeout_slot);
}

TimeMessageBubble::~TimeMessageBubble() = default;

void TimeMessageBubble::showMessage(const QString& text, int x, int y)
{
    // A fade still running would close the new message before its time.
    if (m_fade) {
        m_fade->disconnect(this);
        m_fade->stop();
    }
    m_pLabel->setText(text);
    m_pLabel->adjustSize();
    const QSize size(m_pLabel->width() + m_rule.single(kPaddingWidth),
                     m_pLabel->height() + m_rule.single(kPaddingHeight));
    setFixedSize(size);
    m_pPanel->setFixedSize(size);
    if (x == kCentred && y == kCentred) {
        const QRect screen = centringArea();
        move(screen.left() + (screen.width() - size.width()) / 2, screen.top() + (screen.height() - size.height()) / 2);
    } else {
        move(x, y);
    }
    setWindowOpacity(1.0);
    show();
    m_pTimer->start();
}

void TimeMessageBubble::on_timeout_slot()
{
    m_pTimer->stop();
    m_fade = new QPropertyAnimation(this, "windowOpacity", this);
    m_fade->setDuration(kFadeMs);
    m_fade->setStartValue(1.0);
    m_fade->setEndValue(0.0);
    connect(m_fade, &QPropertyAnimation::finished, this, &QWidget::close);
    m_fade->start(QAbstractAnimation::DeleteWhenStopped);
}

void TimeMessageBubble::setTextStyle(const QFont& font, const QColor& colour)
{
    m_pLabel->setStyleSheet(QStringLiteral("QLabel{background-color:transparent;color:rgb(%1,%2,%3);"
                                           "font-family: \"%4\";font-size:%5px;font-weight:%6;}")
                                .arg(colour.red())
                                .arg(colour.green())
                                .arg(colour.blue())
                                .arg(font.family())
                                .arg(font.pointSize())
                                .arg(font.weight()));
}

void TimeMessageBubble::setBackgroundStyle(const QColor& colour, int radius)
{
    m_pPanel->setStyleSheet(QStringLiteral("QWidget{background-color:rgb(%1,%2,%3,%4);border-radius:%5px;}")
                                .arg(colour.red())
                                .arg(colour.green())
                                .arg(colour.blue())
                                .arg(colour.alpha())
                                .arg(radius));
}

} // namespace Vorin::Common
