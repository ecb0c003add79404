// The second program of the two-process link tests: see ServerLinkPeer.h.

#include "ServerLinkPeer.h"

#include "hotkey/MyLog.h"
#include "hotkey/SendMessageHelper.h"
#include "hotkey/ServerConstants.h"

#include "OptionIni.h"
#include "ToolScreen.h"
#include "platform/PeerOutput.h"
#include "platform/messages/CopyDataEvent.h"
#include "platform/messages/ICopyDataChannel.h"

#include <QApplication>


namespace {


// Receives numbered messages through a window and answers each by calling the matching operation
// on a SendMessageHelper, so that a test in another process can drive the sending side. main opens
// the window, reports that it is ready and enters the event loop. From there event takes each
// message, run decodes its arguments and picks the call, and the result goes back as a line of
// output.
class Peer : public QObject
{
protected:
    bool event(QEvent* event) override
    {
        if (event->type() != Platform::CopyDataEvent::eventType())
            return QObject::event(event);
        const Platform::CopyDataMessage& message = static_cast<Platform::CopyDataEvent*>(event)->message();
        // Quitting is handled before run, so this message gets no "sent" line; its sign is the end
        // of the process.
        if (message.wParam == ServerLinkPeer::kQuit) {
            QCoreApplication::quit();
            return true;
        }
        // run finishes before the line is output, so a test that reads "sent" knows the call has
        // returned.
        Platform::tellTest("sent " + QByteArray::number(message.wParam) + ' ' + QByteArray::number(run(message)));
        return true;
    }

private:
    qint64 run(const Platform::CopyDataMessage& message)
    {
        using namespace ServerLinkPeer;
        const auto arg = [&](int index) { return argument(message.data, index); };
        switch (message.wParam) {
        case kPenStatus: {
            STPENSTATUSC status;
            // A record shorter than six values leaves the remaining slots at 0, because argument
            // gives 0 past the end.
            for (int slot = 0; slot < 6; ++slot)
                status.status[slot] = arg(slot);
            return m_sender.sendResult_PenStatusChanged(status);
        }
        case kHotkey: return m_sender.sendResult_HotkeyFunc(arg(0));
        case kTavro: return m_sender.sendResult_TavroFunc(arg(0));
        case kTavroCamera: return m_sender.sendResult_TavroFuncForSPCamera(arg(0));
        case kConfig: return m_sender.sendConfigChanged();
        case kConfigCamera: return m_sender.sendConfigChangedForSPCamera();
        case kIWBConnected: return m_sender.sendResult_IsIWBConnected(arg(0) != 0);
        case kIWB4PtConnected: return m_sender.sendResult_IsIWB4PtConnected(arg(0) != 0);
        case kPoint:
        case kPoint4Pt: {
            const IWBPoint point{arg(0), arg(1), arg(2), arg(3), arg(4), arg(5), arg(6)};
            return message.wParam == kPoint ? m_sender.sendResult_Point(point) : m_sender.sendResult_4PtPoint(point);
        }
        // An unknown number is still answered, with -1, so the test gets a line instead of waiting
        // for one.
        default: return -1;
        }
    }

    SendMessageHelper m_sender;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Where the server logs, in the test's own folders.
    MyLog::instance()->startThread();
    MyLog::instance()->setLogFileName(Vorin::Common::OptionIni::logFolder() + QLatin1String(Server::kLogFile));
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        Platform::tellTest("usage: serverlink_peer <title>");
        return 2;
    }
    // Declared before the window, so that it is destroyed after it and the window never outlives
    // its receiver.
    Peer peer;
    auto window = Platform::copyDataChannel().createReceiver(args[1], &peer);
    if (!window) {
        Platform::tellTest("failed " + window.error().toUtf8());
        return 1;
    }
    const QRect screen = ToolScreen::primaryGeometry();
    // Output only once the window exists: a test that waits for this line can send at once.
    Platform::tellTest("ready " + QByteArray::number(screen.width()) + ' ' + QByteArray::number(screen.height()));
    return app.exec();
}
