/*
 * Carries window messages between the board program and the device server in both directions. An
 * outgoing command first goes through ownWindow(), which opens the receiver if needed, and is then
 * sent to the window with the server's title. An incoming message reaches event() as a
 * CopyDataEvent, and handleMessage() checks its kind and decodes its record. It then either emits
 * a signal at once or posts an event to this same object, which event() turns into a signal on a
 * later pass of the event loop.
 */
#include "pen/KtVavadavServerManager.h"

#include "pen/InkLog.h"
#include "platform/messages/BoardLinkConstants.h"
#include "platform/messages/BoardLinkMessages.h"
#include "platform/messages/CopyDataEvent.h"
#include "platform/messages/ICopyDataChannel.h"
#include "platform/messages/ICopyDataReceiver.h"
#include "pen/SendMessageHelper.h"
#include "pen/ServerLinkEvents.h"

#include <QCoreApplication>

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
    // Messages from programs of lower rights need no filter here: the channel itself only takes
    // messages of this user's programs.
    setWindowTitle(QLatin1String(BoardLink::kIwbReceiverTitle));
}

KtVavadavServerManager::~KtVavadavServerManager() = default;

WindowHandle KtVavadavServerManager::ownWindow()
{
    const QString title = QLatin1String(BoardLink::kIwbReceiverTitle);
    // A failed attempt leaves m_receiver null, so the next command tries again and warns again if
    // that fails too.
    if (!m_receiver) {
        Result<std::unique_ptr<ICopyDataReceiver>> receiver = copyDataChannel().createReceiver(title, this);
        if (receiver)
            m_receiver = std::move(receiver).value();
        else
            qCWarning(lcInk).noquote() << "The board program's receiver window could not be opened:" << receiver.error();
    }
    // The lookup by title also runs after a failed opening, so the command is still sent with
    // whatever handle this gives.
    return windowHandleForTitle(title);
}

qint64 KtVavadavServerManager::sendCommand(qint32 command)
{
    return SendMessageHelper(ownWindow()).send(QLatin1String(BoardLink::kServerReceiverTitle), command);
}

void KtVavadavServerManager::sendLoggedCommand(qint32 command)
{
    // The receiver is made (or its making tried) once, whether or not the line below is logged.
    const WindowHandle sender = ownWindow();
    // Does the same as sendCommand(), but keeps the sender handle for the log line.
    const qint64 result = SendMessageHelper(sender).send(QLatin1String(BoardLink::kServerReceiverTitle), command);
    qCDebug(lcInk) << "sender HWND:" << sender << "Send Message WM_COPYDATA return:" << result;
}

void KtVavadavServerManager::initPentray()
{
    // The result of the send is only logged. The status itself comes later through handleMessage()
    // and leaves as penStatusChanged with the manual flag true.
    sendLoggedCommand(BoardLink::kCmdGetPenStatus);
}

void KtVavadavServerManager::sprelworkConfigChanged()
{
    sendLoggedCommand(BoardLink::kCmdSprelworkConfigChanged);
}

void KtVavadavServerManager::sendCmd_IsIWBConnected()
{
    // Nothing is returned here: the answer arrives as kKindIWBConnected and is emitted as
    // IWBConnectionChanged.
    SendMessageHelper(ownWindow()).sendCmd_IsIWBConnected(QLatin1String(BoardLink::kServerReceiverTitle));
}

void KtVavadavServerManager::sendCmd_IsIWB4PtConnected()
{
    SendMessageHelper(ownWindow()).sendCmd_IsIWB4PtConnected(QLatin1String(BoardLink::kServerReceiverTitle));
}

void KtVavadavServerManager::sendCmd_IWBEnableMouseFunc()
{
    // The result is dropped here and in the three methods below, so the caller does not learn
    // whether the server was there.
    sendCommand(BoardLink::kCmdIWBEnableMouseFunc);
}

void KtVavadavServerManager::sendCmd_IWBDisableMouseFunc()
{
    sendCommand(BoardLink::kCmdIWBDisableMouseFunc);
}

void KtVavadavServerManager::sendCmd_IWB4PtEnableMouseFunc()
{
    sendCommand(BoardLink::kCmdIWB4PtEnableMouseFunc);
}

void KtVavadavServerManager::sendCmd_IWB4PtDisableMouseFunc()
{
    sendCommand(BoardLink::kCmdIWB4PtDisableMouseFunc);
}

bool KtVavadavServerManager::isServerReceiverRunning() const
{
    // Looks the window up anew on each call and does not open the program's own receiver, so it
    // can be asked before initPentray().
    return bool(copyDataChannel().findWindow(QLatin1String(BoardLink::kServerReceiverTitle)));
}

STPENSTATUSC KtVavadavServerManager::lastPenStatus() const
{
    return m_penStatus;
}

bool KtVavadavServerManager::handleMessage(const CopyDataMessage& message)
{
    // This first switch only sorts out foreign kinds: they return false before their record is
    // read and without a warning. A new kind has to be added here as well as in the switch below,
    // or it never gets that far.
    switch (message.wParam) {
    case BoardLink::kKindHandOver:
    case BoardLink::kKindPenStatusRequested:
    case BoardLink::kKindPenStatus:
    case BoardLink::kKindUsbConnection:
    case BoardLink::kKindHotkeyFunc:
    case BoardLink::kKindConfigChanged:
    case BoardLink::kKindIWBPoint:
    case BoardLink::kKindIWBConnected:
    case BoardLink::kKindIWB4PtConnected:
    case BoardLink::kKindIWB4PtPoint:
    case BoardLink::kKindTavroFunc:
    case BoardLink::kKindCameraCapture:
    case BoardLink::kKindCameraRecord:
        break;
    default:
        return false;
    }
    // The link dispatches on wParam alone: dwData is not read.
    const Result<QByteArray> read = BoardLink::reportRecord(message);
    // The result is true although the report is dropped, because its kind belongs to the link.
    // From here on the record has the length its kind needs, which the unchecked value() calls and
    // record.at(0) below rely on.
    if (!read) {
        qCWarning(lcInk).noquote() << "A report of the device server was dropped:" << read.error();
        return true;
    }
    const QByteArray& record = read.value();
    switch (message.wParam) {
    case BoardLink::kKindHandOver:
        emit openKTFDocument(BoardLink::handOverPath(record));
        break;
    case BoardLink::kKindPenStatusRequested:
    case BoardLink::kKindPenStatus:
        // The status is stored before the event is posted, so lastPenStatus() can be ahead of the
        // signals. If reports A and B arrive before the event loop runs, it already returns B,
        // while penStatusChanged still comes for A and then for B, since each event has its own
        // copy. Qt owns a posted event and deletes it after delivery.
        m_penStatus = BoardLink::decodePenStatus(record).value();
        QCoreApplication::postEvent(this, new PenStatusEvent(m_penStatus, message.wParam == BoardLink::kKindPenStatusRequested));
        break;
    case BoardLink::kKindUsbConnection:
        QCoreApplication::postEvent(this, new ConnectionChangeEvent(record.at(0) != 0));
        break;
    case BoardLink::kKindHotkeyFunc:
        QCoreApplication::postEvent(this, new HotkeyReceivedEvent(BoardLink::decodeInt32(record).value()));
        break;
    case BoardLink::kKindConfigChanged:
        QCoreApplication::postEvent(this, new ServerCfgChangedEvent);
        break;
    case BoardLink::kKindIWBPoint: {
        // The signal passes a non-const reference to this local, which ends with the case.
        // Receivers must be connected directly and must copy the point if they need it later.
        IWBPoint point = BoardLink::decodeIWBPoint(record).value();
        emit IWBPointReceived(point);
        break;
    }
    case BoardLink::kKindIWBConnected:
        emit IWBConnectionChanged(BoardLink::decodeInt32(record).value() != 0);
        break;
    case BoardLink::kKindIWB4PtConnected:
        emit IWB4PtConnectionChanged(BoardLink::decodeInt32(record).value() != 0);
        break;
    case BoardLink::kKindIWB4PtPoint: {
        IWBPoint point = BoardLink::decodeIWBPoint(record).value();
        emit IWB4PtPointReceived(point);
        break;
    }
    case BoardLink::kKindTavroFunc:
        QCoreApplication::postEvent(this, new TavroMessageNoEvent(BoardLink::decodeInt32(record).value()));
        break;
    // Both camera kinds are accepted and logged, with no signal, so they still count as handled.
    case BoardLink::kKindCameraCapture:
        qCDebug(lcInk) << "SPCAMERA_Capture_ToBOARD";
        break;
    case BoardLink::kKindCameraRecord:
        qCDebug(lcInk) << "SPCAMERA_Record_ToBOARD";
        break;
    }
    return true;
}

bool KtVavadavServerManager::event(QEvent* event)
{
    // The result of handleMessage() is not used: the event is consumed even when its kind is
    // unknown.
    if (event->type() == CopyDataEvent::eventType()) {
        handleMessage(static_cast<CopyDataEvent*>(event)->message());
        return true;
    }
    switch (int(event->type())) {
    case ServerLink::kPenStatusEvent:
        // The type number alone does not prove the class. If the cast gives null, the event goes
        // on to QWidget::event() instead of being read as the wrong type.
        if (auto* e = dynamic_cast<PenStatusEvent*>(event)) {
            emit penStatusChanged(e->manual, e->status);
            return true;
        }
        break;
    case ServerLink::kConnectionChangeEvent:
        if (auto* e = dynamic_cast<ConnectionChangeEvent*>(event)) {
            emit usbConnectionChanged(e->connected);
            return true;
        }
        break;
    case ServerLink::kHotkeyReceivedEvent:
        if (auto* e = dynamic_cast<HotkeyReceivedEvent*>(event)) {
            emit hotkeyReceivedEvent(e->function);
            return true;
        }
        break;
    case ServerLink::kServerCfgChangedEvent:
        if (dynamic_cast<ServerCfgChangedEvent*>(event)) {
            emit configChanged();
            return true;
        }
        break;
    case ServerLink::kTavroMessageNoEvent:
        if (auto* e = dynamic_cast<TavroMessageNoEvent*>(event)) {
            qCDebug(lcInk) << "receive Tavro Key MessageNO:" << e->messageNo;
            emit TavroMessageNoReceivedEvent(e->messageNo);
            return true;
        }
        break;
    default:
        break;
    }
    return QWidget::event(event);
}
