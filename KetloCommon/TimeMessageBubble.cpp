/*
 * Runs a message through three stages: showMessage() sizes, places and shows the window and starts
 * the timer, the timeout starts a fade of the window's opacity, and the end of the fade closes the
 * window. A call to showMessage() at any stage starts the sequence again, so it first undoes what
 * an earlier fade left behind. The style setters only replace style sheets; the box is fitted to a
 * new text size at the next showMessage().
 */
#include "TimeMessageBubble.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPropertyAnimation>
#include <QTimer>
#include <QVBoxLayout>

namespace Vorin::Common {

namespace {

constexpr int kShowMs = 2000;
constexpr int kFadeMs = 1000;
// Stands for centring only when both coordinates have it; (-1000, 0) is a plain position.
constexpr int kCentred = -1000;
// Design size of the panel around the text.
constexpr int kPaddingWidth = 40;
constexpr int kPaddingHeight = 20;
constexpr int kBubbleDesignHeight = 50;

} // namespace

struct TimeMessageBubble::Private
{
    Private(const ScreenRule& screenRule, QWidget* box)
        : rule(screenRule)
        , label(new QLabel)
        , panel(new QWidget(box))
        , timer(new QTimer(box))
    {
    }

    const ScreenRule rule;
    QLabel* label;
    QWidget* panel;  // the dark rounded panel behind the text, at the box's top-left
    QTimer* timer;   // the display time
    // The animation deletes itself once stopped, and the guarded pointer then turns null.
    QPointer<QPropertyAnimation> fade;
};

TimeMessageBubble::TimeMessageBubble(const ScreenRule& rule)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , d(std::make_unique<Private>(rule, this))
{
    setAttribute(Qt::WA_TranslucentBackground);
    d->panel->setStyleSheet(QStringLiteral("QWidget{background-color:rgba(0,0,0,100);border-radius:8px;}"));
    const int height = d->rule.single(kBubbleDesignHeight);
    // Holds only until the first showMessage(), which fixes width and height from the text.
    setFixedHeight(height);
    d->panel->setFixedHeight(height);
    d->label->setStyleSheet(QStringLiteral("QLabel{background-color:transparent;color:white;"
                                           "font-family: \"Arial\";font-size:24px;font-weight:bold;}"));

    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch();
    row->addWidget(d->label);
    row->addStretch();
    auto* column = new QVBoxLayout(d->panel);
    column->setContentsMargins(0, 0, 0, 0);
    column->addStretch();
    column->addLayout(row);
    column->addStretch();

    d->timer->setInterval(kShowMs);
    connect(d->timer, &QTimer::timeout, this, &TimeMessageBubble::on_timeout_slot);
}

TimeMessageBubble::~TimeMessageBubble() = default;

void TimeMessageBubble::showMessage(const QString& text, int x, int y)
{
    // A fade still running would close the new message before its time.
    if (d->fade) {
        // Disconnected before the stop, so that no finished signal of the old fade can reach
        // close().
        d->fade->disconnect(this);
        d->fade->stop();
    }
    d->label->setText(text);
    // The label must take the new text's size before it is measured. At a factor of 1, a text of
    // 200 x 30 pixels gives a box of 240 x 50.
    d->label->adjustSize();
    const QSize size(d->label->width() + d->rule.single(kPaddingWidth),
                     d->label->height() + d->rule.single(kPaddingHeight));
    setFixedSize(size);
    // No layout ties the panel to the window, so both are sized by hand.
    d->panel->setFixedSize(size);
    if (x == kCentred && y == kCentred) {
        const QRect screen = centringArea();
        // For a 1920 x 1080 area starting at (1920, 0), a 240 x 50 box goes to (2760, 515).
        move(screen.left() + (screen.width() - size.width()) / 2, screen.top() + (screen.height() - size.height()) / 2);
    } else {
        move(x, y);
    }
    // An earlier fade leaves the opacity below 1, or at 0 once finished, and the new text would
    // stay faint or unseen.
    setWindowOpacity(1.0);
    show();
    d->timer->start();
}

void TimeMessageBubble::on_timeout_slot()
{
    // The timer repeats by default and would start another fade every two seconds.
    d->timer->stop();
    d->fade = new QPropertyAnimation(this, "windowOpacity", this);
    d->fade->setDuration(kFadeMs);
    d->fade->setStartValue(1.0);
    d->fade->setEndValue(0.0);
    connect(d->fade, &QPropertyAnimation::finished, this, &QWidget::close);
    d->fade->start(QAbstractAnimation::DeleteWhenStopped);
}

void TimeMessageBubble::setTextStyle(const QFont& font, const QColor& colour)
{
    d->label->setStyleSheet(QStringLiteral("QLabel{background-color:transparent;color:rgb(%1,%2,%3);"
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
    d->panel->setStyleSheet(QStringLiteral("QWidget{background-color:rgb(%1,%2,%3,%4);border-radius:%5px;}")
                                .arg(colour.red())
                                .arg(colour.green())
                                .arg(colour.blue())
                                .arg(colour.alpha())
                                .arg(radius));
}

} // namespace Vorin::Common
