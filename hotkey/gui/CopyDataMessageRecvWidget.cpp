/*
 * Opens a receiver under the fixed title and re-emits each copy-data event that reaches the widget
 * as a signal. If opening fails, the widget still exists but m_receiver stays null, which isOpen()
 * reports.
 */
#include "hotkey/gui/CopyDataMessageRecvWidget.h"

#include "hotkey/MyLog.h"
#include "hotkey/ServerLog.h"

#include "platform/messages/BoardLinkConstants.h"
#include "platform/messages/CopyDataEvent.h"
#include "platform/messages/ICopyDataChannel.h"
#include "platform/messages/ICopyDataReceiver.h"

CopyDataMessageRecvWidget::CopyDataMessageRecvWidget(QWidget* parent)
    : QWidget(parent)
{
    const QString title = QLatin1String(Platform::BoardLink::kServerReceiverTitle);
    setWindowTitle(title);
    Result<std::unique_ptr<Platform::ICopyDataReceiver>> opened = Platform::copyDataChannel().createReceiver(title, this);
    if (opened) {
        m_receiver = std::move(opened).value();
        return;
    }
    const QString line = QStringLiteral("The board program's commands cannot be received: %1").arg(opened.error());
    MyLog::instance()->write(line);
    qCWarning(lcServer).noquote() << line;
}

CopyDataMessageRecvWidget::~CopyDataMessageRecvWidget() = default;

bool CopyDataMessageRecvWidget::event(QEvent* event)
{
    // The type is checked before the static_cast below, which is valid for this one event type
    // only; other events keep QWidget's handling.
    if (event->type() != Platform::CopyDataEvent::eventType())
        return QWidget::event(event);
    qCDebug(lcServer) << "WM_COPYDATA............";
    // The event is gone once it has been handled, so a slot that needs the message later must keep
    // a copy.
    emit receiveNativeEvent(static_cast<Platform::CopyDataEvent*>(event)->message());
    return true;
}
