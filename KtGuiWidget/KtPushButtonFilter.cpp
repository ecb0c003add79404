/*
 * Takes over the painting of one push button from outside, through an event filter. Mouse and
 * touch events trigger a repaint and still reach the button, so clicks work as usual; the
 * resulting paint event comes back to the same filter, which draws the button and consumes it.
 * Icons and focus frames are not drawn.
 */
#include "KtPushButtonFilter.h"

#include "KtGuiWidgetLog.h"

#include <QEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace {

constexpr int kCornerRadius = 4;
constexpr int kCancelRepaintDelayMs = 200;
const QColor kDisabledText(128, 128, 128);

void setState(QPushButton* button, const char* property, bool on)
{
    button->setProperty(property, on);
    // Repaints at once, so the paint event passes through the filter before the press or release
    // reaches the button.
    button->repaint();
}

void paintButton(QPushButton* button)
{
    QPainter painter(button);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.setBrush(Qt::black);
    painter.drawRoundedRect(button->rect(), kCornerRadius, kCornerRadius);

    QString text = button->text();
    if (text.isNull())
        return;
    // Works on a copy: family and weight are replaced, while the size stays the button's own.
    QFont font = button->font();
    font.setFamily(QStringLiteral("Arial"));
    font.setWeight(QFont::Bold);
    painter.setFont(font);
    painter.setPen(button->isEnabled() ? QColor(Qt::white) : kDisabledText);
    painter.setOpacity(1);
    // Only a leading mnemonic marker goes; other ampersands are drawn as they stand.
    if (text.startsWith(QLatin1Char('&')))
        text.remove(0, 1);
    // "&Yes" is drawn as "Yes", while "R&D" keeps its ampersand.
    painter.drawText(button->rect(), Qt::AlignCenter, text);
}

} // namespace

struct KtPushButtonFilter::Private
{
    QPointer<QPushButton> button;
};

KtPushButtonFilter::KtPushButtonFilter(QPushButton* button)
    : QObject(nullptr)
    , d(std::make_unique<Private>())
{
    d->button = button;
    // A filter made for a null button stays idle.
    if (!button)
        return;
    button->setAttribute(Qt::WA_AcceptTouchEvents);
    button->installEventFilter(this);
}

KtPushButtonFilter::~KtPushButtonFilter() = default;

bool KtPushButtonFilter::eventFilter(QObject* watched, QEvent* event)
{
    QPushButton* button = d->button;
    // The QPointer turns null once the button is destroyed.
    if (!button || watched != button)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        setState(button, "bPressed", true);
        return false;
    case QEvent::MouseButtonRelease:
        setState(button, "bPressed", false);
        return false;
    case QEvent::Enter:
        setState(button, "bHover", true);
        return false;
    case QEvent::Leave:
        setState(button, "bHover", false);
        return false;
    case QEvent::Paint:
        paintButton(button);
        // Returning true keeps the button's own painting from covering this one.
        return true;
    case QEvent::TouchBegin:
        qCDebug(lcKtGuiWidget) << "MyPushButtonFilter touch begin";
        button->repaint();
        return false;
    case QEvent::TouchUpdate:
        qCDebug(lcKtGuiWidget) << "MyPushButtonFilter touch update";
        button->repaint();
        return false;
    case QEvent::TouchEnd:
        button->repaint();
        qCDebug(lcKtGuiWidget) << "MyPushButtonFilter touch end";
        return false;
    case QEvent::TouchCancel:
        // The button is the timer's context, so the call is dropped if the button goes within the
        // delay.
        QTimer::singleShot(kCancelRepaintDelayMs, button, [button] { button->repaint(); });
        return false;
    default:
        return QObject::eventFilter(watched, event);
    }
}
