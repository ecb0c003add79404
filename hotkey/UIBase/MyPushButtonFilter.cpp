/*
 * Takes over a push button's painting through an event filter and tracks the pointer in two
 * dynamic properties of the button. Mouse, enter and leave events set a property, ask for a
 * repaint and go on to the button, so its clicks work as usual. The paint event ends here:
 * paintButton() reads the properties back and draws the whole button.
 */
#include "hotkey/UIBase/MyPushButtonFilter.h"

#include "hotkey/CommonUtils.h"
#include "hotkey/ServerLog.h"

#include <QEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTimer>

namespace {

constexpr int kCornerRadius = 6;
// A cancelled touch repaints once the system has settled the button's state.
constexpr int kCancelRepaintDelayMs = 200;
const QColor kDisabledText(128, 128, 128);

} // namespace

MyPushButtonFilter::MyPushButtonFilter(QPushButton* button)
    : QObject(nullptr)
    , m_button(button)
{
    // Without this attribute Qt delivers no touch events to the widget, and the touch cases of
    // eventFilter() would not run.
    button->setAttribute(Qt::WA_AcceptTouchEvents);
    button->installEventFilter(this);
    m_factor = getScreenScaleFactor();
}

bool MyPushButtonFilter::eventFilter(QObject* watched, QEvent* event)
{
    // While the button is being destroyed the cast gives null, since only its base parts are left;
    // such events take the default way.
    QPushButton* button = watched == m_button ? qobject_cast<QPushButton*>(watched) : nullptr;
    if (!button)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        button->setProperty("bPressed", true);
        button->update();
        return false;
    case QEvent::MouseButtonRelease:
        button->setProperty("bPressed", false);
        button->update();
        return false;
    case QEvent::Enter:
        button->setProperty("bHover", true);
        button->repaint();
        return false;
    case QEvent::Leave:
        button->setProperty("bHover", false);
        button->update();
        return false;
    case QEvent::Paint:
        paintButton(button);
        // True stops the event. Otherwise the button's own paint code would run next and draw the
        // style's look over this one.
        return true;
    case QEvent::TouchBegin:
        qCDebug(lcServer) << "MyPushButtonFilter touch begin";
        button->repaint();
        return false;
    case QEvent::TouchUpdate:
        qCDebug(lcServer) << "MyPushButtonFilter touch update";
        button->update();
        return false;
    case QEvent::TouchEnd:
        button->update();
        qCDebug(lcServer) << "MyPushButtonFilter touch end";
        return false;
    case QEvent::TouchCancel:
        // The button is the timer's context object: if it is deleted before the delay is over, the
        // lambda is not run and its captured pointer is not used.
        QTimer::singleShot(kCancelRepaintDelayMs, button, [button] { button->update(); });
        return false;
    default:
        return QObject::eventFilter(watched, event);
    }
}

void MyPushButtonFilter::paintButton(QPushButton* button) const
{
    const int W = button->width();
    const int H = button->height();
    QPainter painter(button);
    QLinearGradient gradient(QPointF(0, 0), QPointF(W - 1, H - 1));
    gradient.setColorAt(0, QColor(76, 73, 72));
    gradient.setColorAt(0.3, QColor(76, 73, 72));
    gradient.setColorAt(1, QColor(0, 0, 0));
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    const bool hover = button->property("bHover").toBool();
    const bool pressed = button->property("bPressed").toBool();

    // The outline takes the pen the painter starts with on the button.
    QPainterPath path;
    // At a screen factor of 1.5 the corner radius is 9 pixels.
    const double radius = kCornerRadius * m_factor;
    path.addRoundedRect(QRectF(0, 0, W, H), radius, radius);
    painter.fillPath(path, gradient);
    painter.drawPath(path);

    QString text = button->text();
    // Ends only for a null text; one that is empty but not null goes on and draws nothing.
    if (text.isNull())
        return;
    QFont font = button->font();
    font.setFamily(QStringLiteral("Arial"));
    font.setWeight(75);
    painter.setFont(font);
    painter.setPen(button->isEnabled() ? QColor(Qt::white) : kDisabledText);
    painter.setOpacity(1.0);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.setBrush(Qt::NoBrush);
    // Only a leading mnemonic marker goes; any other ampersand is drawn as it stands.
    if (text.startsWith(QLatin1Char('&')))
        text.remove(0, 1);
    // Moves the rectangle's corner and keeps its size, so the centred text shifts one pixel up and
    // to the left: QRect(-1, -1, W, H). A pressed or disabled button draws at 0 even under the
    // pointer.
    const int d = button->isEnabled() && !pressed && hover ? -1 : 0;
    painter.drawText(QRect(d, d, W, H), Qt::AlignCenter, text);
}
