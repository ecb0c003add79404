// The second program of the channel's tests: see CopyDataPeer.h.

#include "CopyDataPeer.h"

#include "platform/PeerOutput.h"
#include "platform/messages/BoardLinkMessages.h"
#include "platform/messages/CopyDataEvent.h"
#include "platform/messages/ICopyDataChannel.h"

#include <QCoreApplication>


namespace {


// The receiving end of the "receive" and "exchange" modes. All its work is started by messages
// that reach event().
class Peer : public QObject
{
public:
    Peer(QString mode, QString peerTitle, int count)
        : m_mode(std::move(mode)), m_peerTitle(std::move(peerTitle)), m_count(count) {}

protected:
    bool event(QEvent* event) override
    {
        // Other events must go on to QObject, which handles its own, such as deferred deletion.
        if (event->type() != Platform::CopyDataEvent::eventType())
            return QObject::event(event);
        const Platform::CopyDataMessage& message = static_cast<Platform::CopyDataEvent*>(event)->message();
        // The two control numbers are tested before the mode, so they work in both modes and are
        // neither printed nor counted.
        if (message.wParam == CopyDataPeer::kQuit)
            QCoreApplication::quit();
        else if (message.wParam == CopyDataPeer::kStart)
            sendAll();
        else if (m_mode == QLatin1String("exchange"))
            count(message);
        else
            print(message);
        return true;
    }

private:
    void print(const Platform::CopyDataMessage& message)
    {
        // A message that is no valid board-link report still gets its line, ending in "ignored",
        // so the test can read one line for each message.
        const Result<QByteArray> record = Platform::BoardLink::reportRecord(message);
        Platform::tellTest("message " + QByteArray::number(message.wParam) + ' ' + QByteArray::number(message.dwData) + ' '
            + CopyDataPeer::hexOrDash(message.data) + " record "
            + (record ? CopyDataPeer::hexOrDash(record.value()) : QByteArray("ignored")));
    }

    // Blocks this program in one send after the other while the peer does the same to it.
    void sendAll()
    {
        for (int i = 0; i < m_count; ++i) {
            const Platform::CopyDataMessage message{CopyDataPeer::kExchange, quint64(i), CopyDataPeer::exchangeRecord(i)};
            // The first failed send ends the loop, and "done sent" then shows fewer than the
            // count.
            if (Platform::copyDataChannel().sendMessage(m_peerTitle, message))
                ++m_sent;
            else
                break;
        }
        m_sending = false;
        reportWhenDone();
    }

    void count(const Platform::CopyDataMessage& message)
    {
        // m_received doubles as the index expected next, so order is checked too: if 5 and 6
        // change places, both count as wrong and 7 is right again.
        if (message.wParam != CopyDataPeer::kExchange || message.dwData != quint64(m_received)
            || message.data != CopyDataPeer::exchangeRecord(message.dwData))
            ++m_wrong;
        ++m_received;
        reportWhenDone();
    }

    // Called after the sends and after each received message, since either side of the exchange
    // may finish last.
    void reportWhenDone()
    {
        if (m_sending || m_received < m_count)
            return;
        Platform::tellTest("done sent " + QByteArray::number(m_sent) + " received " + QByteArray::number(m_received) + " wrong "
            + QByteArray::number(m_wrong));
    }

    QString m_mode;
    QString m_peerTitle;
    int m_count;
    // True from the start, so that receiving everything before the own sends are over does not
    // report early.
    bool m_sending = true;
    int m_sent = 0;
    int m_received = 0;
    int m_wrong = 0;
};

// Sends one report to the window of that title, as the device server does.
int sendReport(const QStringList& args)
{
    bool kindRead = false;
    // The flag tells a missing or unreadable kind from a real kind 0.
    const quint64 kind = args.value(3).toULongLong(&kindRead);
    const QByteArray record = QByteArray::fromHex(args.value(4).toLatin1());
    if (!kindRead) {
        Platform::tellTest("failed: no report kind");
        return 2;
    }
    const auto sent = Platform::copyDataChannel().sendMessage(args[2], Platform::BoardLink::reportMessage(kind, record));
    if (!sent) {
        Platform::tellTest("failed " + sent.error().toUtf8());
        return 1;
    }
    Platform::tellTest("sent");
    return 0;
}

} // namespace

// Exit code 2 stands for wrong arguments, 1 for a failed send or window.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        Platform::tellTest("usage: copydata_peer receive <title> | exchange <title> <peer title> <count>"
                           " | send <title> <kind> <record hex>");
        return 2;
    }
    // Sending needs neither a window nor an event loop, so it ends here. Any other word opens a
    // window, and all but "exchange" print what arrives.
    if (args[1] == QLatin1String("send"))
        return sendReport(args);
    // Declared before the window, so it is destroyed after it and the receiver does not outlive
    // its target.
    Peer peer(args[1], args.value(3), args.value(4).toInt());
    auto window = Platform::copyDataChannel().createReceiver(args[2], &peer);
    if (!window) {
        Platform::tellTest("failed " + window.error().toUtf8());
        return 1;
    }
    // Printed only once the window is open: the test waits for this line before it sends.
    Platform::tellTest("ready " + QByteArray::number(window.value()->handle()));
    return app.exec();
}
