#include "pen/KtVavadavServerManager.h"

#include "inkcanvas/InkLog.h"
#include "platform/messages/BoardLinkConstants.h"
#include "platform/messages/BoardLinkMessages.h"
#include "platform/messages/CopyDataEvent.h"
#include "platform/messages/ICopyDataChannel.h"
#include "platform/messages/ICopyDataReceiver.h"

#include <QDebug>

using namespace Platform;

KtVavadavServerManager* KtVavadavServerManager::instance()
{
    // Never deleted: a widget must not outlive the application object, and this one lives as
    // long as the program.
    static KtVavadavServerManager* s_instance = new KtVavadavServerManager;
    return s_instance;
}

KtVavadavServerManager::KtVavadavServerManager()
{
    setWindowTitle(QLatin1String(BoardLink::kIwbReceiverTitle));
}

KtVavadavServerManager::~KtVavadavServerManager() = default;

WindowHandle KtVavadavServerManager::ownWindow()
{
    const QString title = QLatin1String(BoardLink::kIwbReceiverTitle);
    if (!m_receiver) {
        Result<std::unique_ptr<ICopyDataReceiver>> receiver = copyDataChannel().createReceiver(title, this);
        if (receiver)
            m_receiver = std::move(receiver).value();
        else
            qCWarning(lcInk).noquote() << "The board program's receiver window could not be opened:" << receiver.error();
    }
    return windowHandleForTitle(title);
}

void KtVavadavServerManager::sendCommand(qint32 command)
{
    const WindowHandle sender = ownWindow();
    const Result<qint64> sent = copyDataChannel().sendMessage(QLatin1String(BoardLink::kServerReceiverTitle),
                                                              BoardLink::commandMessage(sender, command));
    // 1 stands for "no device server", as the server's own answer never is.
    qCDebug(lcInk) << "sender HWND:" << sender << "Send Message WM_COPYDATA return:" << (sent ? sent.value() : 1);
}

void KtVavadavServerManager::initPentray()
{
    sendCommand(BoardLink::kCmdGetPenStatus);
}

void KtVavadavServerManager::sendCmd_IsIWBConnected()
{
    sendCommand(BoardLink::kCmdIsIWBConnected);
}

void KtVavadavServerManager::sendCmd_IsIWB4PtConnected()
{
    sendCommand(BoardLink::kCmdIsIWB4PtConnected);
}

bool KtVavadavServerManager::event(QEvent* event)
{
    if (event->type() != CopyDataEvent::eventType())
        return QWidget::event(event);
    const CopyDataMessage& message = static_cast<CopyDataEvent*>(event)->message();
    // The link dispatches on wParam alone; the hand-over's dwData is not read.
    if (message.wParam == BoardLink::kKindHandOver)
        emit openKTFDocument(BoardLink::handOverPath(message.data));
    return true;
}
