/*
 * Reports what the board's devices do to the receiver windows of other programs, as copy-data
 * messages made of a kind and an encoded record. Each public call finds its window by title,
 * encodes its value and goes through sendTo(), which logs and drops a report that fails. Pen
 * status and hotkeys may start the main program instead of sending. Touch points alone keep their
 * window between calls, in m_pointWindow.
 */
#include "hotkey/SendMessageHelper.h"

#include "hotkey/CommonUtils.h"
#include "hotkey/MyLog.h"
#include "hotkey/ServerConstants.h"
#include "hotkey/ServerLog.h"
#include "hotkey/TouchPointRecords.h"

#include "OptionIni.h"
#include "ToolScreen.h"
#include "platform/messages/BoardLinkConstants.h"
#include "platform/messages/BoardLinkMessages.h"
#include "platform/messages/KEYSTRUCT.h"
#include "platform/messages/ICopyDataChannel.h"

#include <QSettings>

namespace Link = Platform::BoardLink;

namespace {

// What a report that did not arrive returns.
constexpr qint64 kNotDelivered = 1;

// Slot states as they stand in STPENSTATUSC; sendResult_PenStatusChanged() tests for the one and
// writes the other.
constexpr qint32 kSlotInTray = 1;
constexpr qint32 kSlotLifted = 2;

} // namespace

SendMessageHelper::SendMessageHelper() = default;
SendMessageHelper::~SendMessageHelper() = default;

// A failed search counts as no window: it returns 0 and also overwrites m_window with 0.
Platform::WindowHandle SendMessageHelper::findWindow(const char* title)
{
    const Result<Platform::WindowHandle> found = Platform::copyDataChannel().findWindow(QLatin1String(title));
    m_window = found.valueOr(0);
    return m_window;
}

// Window 0 is accepted and gives kNotDelivered, so callers may pass findWindow()'s result on
// unchecked. `arrived` may be null; it is there because the returned number alone does not
// separate a receiver's answer of 1 from kNotDelivered.
qint64 SendMessageHelper::sendTo(Platform::WindowHandle window, quint64 kind, const QByteArray& record,
                                 bool* arrived)
{
    if (arrived)
        *arrived = false;
    if (window == 0)
        return kNotDelivered;
    const Result<qint64> sent =
        Platform::copyDataChannel().sendMessageToHandle(window, Link::reportMessage(kind, record));
    if (arrived)
        *arrived = sent.isOk();
    if (!sent) {
        // A hung receiver cost one time-out; the report is dropped and the server goes on.
        MyLog::instance()->write(QStringLiteral("Report of kind %1 dropped: %2").arg(kind).arg(sent.error()));
        return kNotDelivered;
    }
    return sent.value();
}

// Decides from the slot switches in Option.ini whether a lifted pen starts the main program or is
// reported. With slot 2 switched off, a status of 2 there starts nothing and goes out as 1.
qint64 SendMessageHelper::sendResult_PenStatusChanged(const STPENSTATUSC& status)
{
    const auto option = Vorin::Common::OptionIni::open();
    bool switchedOn[6];
    bool liftedAndOn = false;
    for (int slot = 0; slot < 6; ++slot) {
        // A slot without an entry counts as switched on. The switches are read again for each
        // report.
        switchedOn[slot] = option->value(QLatin1String(Vorin::Common::OptionIni::kPentraySlotKeys[slot]), true).toBool();
        liftedAndOn = liftedAndOn || (switchedOn[slot] && status.status[slot] == kSlotLifted);
    }
    // This report is given up when the program has to be started; nothing here sends it later.
    if (liftedAndOn && !CommonUtils::isMainProgramRunning()) {
        CommonUtils::startMainProgram();
        return kNotDelivered;
    }
    // Works on a copy, as the receiver must see a switched-off slot as in its tray whatever the
    // device says, while the caller's status stays as it was.
    STPENSTATUSC filtered = status;
    for (int slot = 0; slot < 6; ++slot)
        if (!switchedOn[slot])
            filtered.status[slot] = kSlotInTray;
    return sendResult_PenStatusChanged_Helper(filtered);
}

qint64 SendMessageHelper::sendResult_PenStatusChanged_Helper(STPENSTATUSC status)
{
    return sendTo(findWindow(Link::kIwbReceiverTitle), Link::kKindPenStatus, Link::encodePenStatus(status));
}

// A hotkey pressed while the main program is not running only starts it: the function is not kept
// for later and the call returns kNotDelivered.
qint64 SendMessageHelper::sendResult_HotkeyFunc(qint32 function)
{
    if (CommonUtils::isMainProgramRunning())
        return sendResult_HotkeyFunc_Helper(function);
    CommonUtils::startMainProgram();
    MyLog::instance()->write(QLatin1String(Server::kLogBoardNotStarted));
    return kNotDelivered;
}

// Looks for the window before logging, so the log names only functions that are really handed to
// sendTo().
qint64 SendMessageHelper::sendResult_HotkeyFunc_Helper(qint32 function)
{
    const Platform::WindowHandle window = findWindow(Link::kIwbReceiverTitle);
    if (window == 0)
        return kNotDelivered;
    MyLog::instance()->write(QLatin1String(Server::kLogSendHotkey) + QString::number(function));
    return sendTo(window, Link::kKindHotkeyFunc, Link::encodeInt32(function));
}

// Unlike a hotkey, this does not start the main program when its window is missing.
qint64 SendMessageHelper::sendResult_TavroFunc(qint32 function)
{
    const Platform::WindowHandle window = findWindow(Link::kIwbReceiverTitle);
    return window == 0 ? kNotDelivered : _sendResult_TavroFunc(function, window);
}

// Goes to the second receiver title but sends the same kind and record as sendResult_TavroFunc(),
// through the shared helper.
qint64 SendMessageHelper::sendResult_TavroFuncForSPCamera(qint32 function)
{
    const Platform::WindowHandle window = findWindow(Link::kIwbReceiver2Title);
    if (window == 0) {
        qCDebug(lcServer) << "window KETLO_VAVADAV_SERVER_RECEIVER2 not found...";
        return kNotDelivered;
    }
    qCDebug(lcServer) << "Send penFunc to SP Camera application...";
    return _sendResult_TavroFunc(function, window);
}

qint64 SendMessageHelper::_sendResult_TavroFunc(qint32 function, Platform::WindowHandle window)
{
    MyLog::instance()->write(QLatin1String(Server::kLogSendTavroKey) + QString::number(function));
    return sendTo(window, Link::kKindTavroFunc, Link::encodeInt32(function));
}

qint64 SendMessageHelper::sendConfigChanged()
{
    // The kind alone is the message; no record is given.
    return sendTo(findWindow(Link::kIwbReceiverTitle), Link::kKindConfigChanged);
}

qint64 SendMessageHelper::sendConfigChangedForSPCamera()
{
    const Platform::WindowHandle window = findWindow(Link::kIwbReceiver2Title);
    if (window == 0)
        qCDebug(lcServer) << "window KETLO_VAVADAV_SERVER_RECEIVER2 not found...";
    // Reached with window 0 as well, where sendTo() returns kNotDelivered without sending.
    return sendTo(window, Link::kKindConfigChanged);
}

qint64 SendMessageHelper::sendResult_IsIWBConnected(bool connected)
{
    // The flag travels as a 32-bit 1 or 0.
    return sendTo(findWindow(Link::kIwbReceiverTitle), Link::kKindIWBConnected, Link::encodeInt32(connected ? 1 : 0));
}

qint64 SendMessageHelper::sendResult_IsIWB4PtConnected(bool connected)
{
    qCDebug(lcServer) << "sendResult_IsIWB4PtConnected sending connection:" << connected;
    return sendTo(findWindow(Link::kIwbReceiverTitle), Link::kKindIWB4PtConnected,
                  Link::encodeInt32(connected ? 1 : 0));
}

qint64 SendMessageHelper::sendResult_Point(const IWBPoint& point)
{
    return sendPoint(point, Link::kKindIWBPoint, "sendResult_Point");
}

qint64 SendMessageHelper::sendResult_4PtPoint(const IWBPoint& point)
{
    return sendPoint(point, Link::kKindIWB4PtPoint, "sendResult_4PtPoint");
}

// Shared by both point reports, which differ in the kind sent and the name in the debug lines.
// Turns the frame's coordinates into pixels of the primary screen and sends them to the receiver.
qint64 SendMessageHelper::sendPoint(const IWBPoint& point, quint64 kind, const char* name)
{
    qCDebug(lcServer).noquote() << name << "- begin";
    // Touches come in quick succession, so the window that took the last point is used again
    // without a search by title.
    const Platform::WindowHandle window = m_pointWindow != 0 ? m_pointWindow : findWindow(Link::kIwbReceiverTitle);
    if (window == 0)
        return kNotDelivered;
    // Read at each touch: the screen may have changed since the last one.
    const QRect screen = ToolScreen::primaryGeometry();
    IWBPoint pixels = point;
    // Scales in proportion: x at half of kFrameTouchRange on a screen 1920 wide becomes 960. The
    // point's width and height go out unscaled.
    pixels.x = qint32(point.x * screen.width() / kFrameTouchRange);
    pixels.y = qint32(point.y * screen.height() / kFrameTouchRange);
    // Keeps whatever the caller had in this field out of the message.
    pixels.reserved = 0;
    qCDebug(lcServer).noquote() << name << "- ready";
    qCDebug(lcServer) << "state:" << pixels.state << "X,Y:" << pixels.x << pixels.y << "w, h" << pixels.width
                      << pixels.height;
    qCDebug(lcServer).noquote() << name << "- send point";
    bool arrived = false;
    const qint64 result = sendTo(window, kind, Link::encodeIWBPoint(pixels), &arrived);
    // A failed send forgets the window, so the next point searches by title again and finds a
    // receiver that was restarted under a new handle.
    m_pointWindow = arrived ? window : 0;
    return result;
}

qint64 SendMessageHelper::sendKeypadKeyValue(const KEYSTRUCT& key)
{
    return sendKeypadRecord(Link::kKindKeypadKey, Link::encodeKeypadKey(key));
}

// The argument's type picks the overload and with it the kind, which tells the receiver how to
// decode the record.
qint64 SendMessageHelper::sendKeypadKeyValue(const KEYSTRUCTNorvB& text)
{
    return sendKeypadRecord(Link::kKindKeypadText, Link::encodeKeypadText(text));
}

// The check for window 0 is here for the debug line; sendTo() would return the same value.
qint64 SendMessageHelper::sendKeypadRecord(quint64 kind, const QByteArray& record)
{
    const Platform::WindowHandle window = findWindow(Link::kIwbReceiverTitle);
    if (window == 0) {
        qCDebug(lcServer) << "Cann't find App Window";
        return kNotDelivered;
    }
    return sendTo(window, kind, record);
}
