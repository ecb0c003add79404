/*
 * Tests the copy-data channel from the byte layout of its messages up to whole programs exchanging
 * them. Most tests send through copyDataChannel() and check what arrives, either in an Inbox
 * inside this process or as a line printed by a copydata_peer process. Tests of bad or stalled
 * senders go round the channel and write raw bytes to a window's socket. One peer serves several
 * tests, so whoever sends to it must also read its line, or the next test reads a stale one.
 * Messages reach an Inbox as events, so the tests let events run before they count.
 */
#include "CopyDataFrame.h"
#include "CopyDataPeer.h"
#include "LinuxCopyDataReceiver.h"
#include "WindowSocket.h"
#include "platform/PeerProgram.h"
#include "platform/messages/BoardLinkConstants.h"
#include "platform/messages/BoardLinkMessages.h"
#include "platform/messages/CopyDataEvent.h"
#include "platform/messages/FakeCopyDataChannel.h"
#include "platform/messages/ICopyDataChannel.h"
#include "KtTestRegistry.h"
#include "KtTestSockets.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QtTest>

#include <signal.h>

using namespace Platform;
namespace Link = Platform::BoardLink;

// Lets a CopyDataMessage be a column of test data, which QtTest stores in a QVariant.
Q_DECLARE_METATYPE(Platform::CopyDataMessage)

namespace {

constexpr char kReceiverTitle[] = "KtTest_RECEIVER";

// Collects what reaches a receiver window of the test itself.
class Inbox : public QObject
{
public:
    // In order of arrival; the exchange test compares by position.
    QList<CopyDataMessage> messages;

protected:
    bool event(QEvent* event) override
    {
        if (event->type() != CopyDataEvent::eventType())
            return QObject::event(event);
        // Copied out, because the event does not outlive its delivery.
        messages.append(static_cast<CopyDataEvent*>(event)->message());
        return true;
    }
};

// A copydata_peer run as a second program.
class Peer : public PeerProgram
{
public:
    explicit Peer(const QStringList& arguments) : PeerProgram(QStringLiteral("copydata_peer"), arguments) {}

    // The handle the peer's window reports once it is open; 0 when it did not open.
    WindowHandle ready()
    {
        const QByteArray line = readLine();
        // "ready " is six characters long, and the handle follows in decimal. A "failed ..." line
        // gives 0, which no window has as its handle.
        return line.startsWith("ready ") ? line.mid(6).toULongLong() : 0;
    }

    // Asks the peer to end and waits for it; true when it ended well.
    bool quit(const QString& title)
    {
        // The result of the send is not looked at: how the process ends decides.
        copyDataChannel().sendMessage(title, {CopyDataPeer::kQuit, 0, {}});
        return endsWell();
    }
};

// Must match Peer::print in CopyDataPeer.cpp word for word. The record is given as printed: hex,
// "-" for no bytes or "ignored".
QByteArray expectedLine(const CopyDataMessage& message, const QByteArray& record)
{
    return "message " + QByteArray::number(message.wParam) + ' ' + QByteArray::number(message.dwData) + ' '
        + CopyDataPeer::hexOrDash(message.data) + " record " + record;
}

STPENSTATUSC penStatus(std::initializer_list<qint32> values)
{
    STPENSTATUSC status;
    // std::copy checks no bounds, so the list must not be longer than the array. The tests pass
    // six values, which encode to 24 bytes.
    std::copy(values.begin(), values.end(), status.status);
    return status;
}

} // namespace

class TestCopyDataChannel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void recordsAreLittleEndian();
    void reportRecordReadsNoMoreThanItsKind_data();
    void reportRecordReadsNoMoreThanItsKind();
    void recordArrivesByteExact_data();
    void recordArrivesByteExact();
    void sendsToTheHandleOfAWindow();
    void missingWindowIsReported();
    void twoProgramsSendingToEachOtherBothComplete();
    void hungReceiverTimesOutTheSender();
    void titleBelongsToOneProgramAtATime();
    void badFrameIsRefusedAndReceiverGoesOn_data();
    void badFrameIsRefusedAndReceiverGoesOn();
    void lateConnectionIsClosed_data();
    void lateConnectionIsClosed();
    void unfinishedFramesShareOneCap();
    void fakeRecordsAndDelivers();

private:
    std::unique_ptr<Peer> m_receiver;  // a "receive" peer titled kReceiverTitle, shared by the tests
};

// The peer works out its handle in another process, so equality shows that a title alone fixes the
// handle. A peer that failed to open gives 0 and fails here as well.
void TestCopyDataChannel::initTestCase()
{
    m_receiver = std::make_unique<Peer>(QStringList{"receive", kReceiverTitle});
    QCOMPARE(m_receiver->ready(), windowHandleForTitle(kReceiverTitle));
}

void TestCopyDataChannel::cleanupTestCase()
{
    QVERIFY(m_receiver->quit(kReceiverTitle));
}

// Compares with bytes written out by hand, since encoding and decoding alone would agree even if
// both had the wrong byte order.
void TestCopyDataChannel::recordsAreLittleEndian()
{
    QCOMPARE(Link::encodePenStatus(penStatus({1, 2, 1, 1, 2, 0})).toHex(),
             QByteArray("010000000200000001000000010000000200000000000000"));
    // 258 is 0x0102 and becomes 02010000, 1920 is 0x0780 and becomes 80070000, and -5 is stored in
    // two's complement as fbffffff. Seven values make 28 bytes.
    const IWBPoint point{3, 258, 1920, -5, 12, 0, 0};
    QCOMPARE(Link::encodeIWBPoint(point).toHex(),
             QByteArray("030000000201000080070000fbffffff0c0000000000000000000000"));
    QCOMPARE(Link::decodeIWBPoint(Link::encodeIWBPoint(point)).value(), point);
    QCOMPARE(Link::decodePenStatus(Link::encodePenStatus(penStatus({2, 2, 2, 1, 1, 1}))).value(),
             penStatus({2, 2, 2, 1, 1, 1}));
    // One byte short of the 24 that six values take.
    QVERIFY(!Link::decodePenStatus(QByteArray(23, '\1')));

    // The frame: message number, wParam, dwData, cbData, record.
    QCOMPARE(CopyDataFrame::encode({0x0102030405060708ull, 12, "ab"}).toHex(),
             QByteArray("4a000000" "0807060504030201" "0c00000000000000" "02000000" "6162"));

    // Tags: 12 for every report but kind 12, 10014 for the hand-over.
    QCOMPARE(Link::reportMessage(Link::kKindPenStatus).dwData, quint64(12));
    // Kind 12 is the exception and carries the tag 0.
    QCOMPARE(Link::reportMessage(Link::kKindIWB4PtConnected).dwData, quint64(0));
    const CopyDataMessage handOver = Link::handOverMessage(QStringLiteral("/tmp/\u00dcbung.KTF"));
    QCOMPARE(handOver.wParam, quint64(0));
    QCOMPARE(handOver.dwData, quint64(10014));
    // The literal is split because the b of "bung" is a hex digit and would be read as part of the
    // escape \x9c.
    QCOMPARE(handOver.data, QByteArray("/tmp/\xc3\x9c" "bung.KTF"));
    QCOMPARE(Link::handOverPath(handOver.data), QStringLiteral("/tmp/\u00dcbung.KTF"));
    // The first argument, here 4711, travels in wParam, where a report has its kind. The command
    // number is the four-byte record; that it is 12 like the tag is a coincidence of this command.
    const CopyDataMessage command = Link::commandMessage(4711, Link::kCmdIsIWB4PtConnected);
    QCOMPARE(command.wParam, quint64(4711));
    QCOMPARE(command.dwData, quint64(12));
    QCOMPARE(command.data.toHex(), QByteArray("0c000000"));
}

// Each row gives a kind, the length of the data sent and how much of it the reader may hand back.
// Too short is refused, too long is cut to the kind's length, and only the hand-over takes
// whatever length comes.
void TestCopyDataChannel::reportRecordReadsNoMoreThanItsKind_data()
{
    QTest::addColumn<quint64>("kind");
    QTest::addColumn<int>("cbData");
    QTest::addColumn<int>("read");  // -1: the message is ignored
    QTest::newRow("pen status as long as its record") << Link::kKindPenStatus << 24 << 24;
    QTest::newRow("pen status one byte short") << Link::kKindPenStatus << 23 << -1;
    QTest::newRow("requested pen status longer than its record") << Link::kKindPenStatusRequested << 30 << 24;
    QTest::newRow("usb connection without its byte") << Link::kKindUsbConnection << 0 << -1;
    QTest::newRow("hotkey function three bytes") << Link::kKindHotkeyFunc << 3 << -1;
    QTest::newRow("settings changed has no record") << Link::kKindConfigChanged << 0 << 0;
    QTest::newRow("settings changed reads none of its bytes") << Link::kKindConfigChanged << 5 << 0;
    QTest::newRow("touch point one byte short") << Link::kKindIWBPoint << 27 << -1;
    QTest::newRow("four-point touch point longer") << Link::kKindIWB4PtPoint << 40 << 28;
    // The state is one four-byte number, so the other 24 bytes are left unread.
    QTest::newRow("connection state in a 28-byte record") << Link::kKindIWBConnected << 28 << 4;
    QTest::newRow("four-point connection state") << Link::kKindIWB4PtConnected << 4 << 4;
    QTest::newRow("pen button two bytes") << Link::kKindTavroFunc << 2 << -1;
    QTest::newRow("hand-over without a path") << Link::kKindHandOver << 0 << 0;
    QTest::newRow("hand-over with a long path") << Link::kKindHandOver << 700 << 700;
    QTest::newRow("camera notice reads nothing") << Link::kKindCameraCapture << 8 << 0;
    QTest::newRow("kind the link does not know") << quint64(5) << 4 << -1;
}

void TestCopyDataChannel::reportRecordReadsNoMoreThanItsKind()
{
    QFETCH(quint64, kind);
    QFETCH(int, cbData);
    QFETCH(int, read);
    QByteArray data;
    // Counting up from 1 makes a wrong offset visible: the first four bytes are 01 02 03 04, or
    // 0x04030201 as a little-endian number.
    for (int i = 0; i < cbData; ++i)
        data.append(char(i + 1));
    // The tag is 12 in every row, even for kinds whose own messages carry another, so rows differ
    // in kind and length alone.
    const Result<QByteArray> record = Link::reportRecord({kind, 12, data});
    if (read < 0) {
        QVERIFY(!record);
        QVERIFY(!record.error().isEmpty());
    } else {
        QVERIFY2(record, qPrintable(record.error()));
        QCOMPARE(record.value(), data.left(read));
    }
    // Commands to the device server need their four bytes and read no more.
    const Result<qint32> command = Link::commandNumber({4711, 12, data});
    // The same data serves as a command: the rows with 0, 2 or 3 bytes must fail, and the one with
    // 700 must still give the first four.
    QCOMPARE(command.isOk(), cbData >= 4);
    if (command)
        QCOMPARE(command.value(), qint32(0x04030201));
}

// The second column is what the peer prints after "record". It differs from the message's own
// bytes where the reader cuts or refuses them.
void TestCopyDataChannel::recordArrivesByteExact_data()
{
    QTest::addColumn<CopyDataMessage>("message");
    QTest::addColumn<QByteArray>("record");  // as the peer's board-link reader takes it
    const QByteArray pens = Link::encodePenStatus(penStatus({1, 2, 1, 1, 2, 1}));
    const QByteArray point = Link::encodeIWBPoint({1, 7, 1920, 1080, 3, 4, 0});
    QTest::newRow("pen status, kind 2") << Link::reportMessage(Link::kKindPenStatus, pens) << pens.toHex();
    QTest::newRow("touch point, kind 8") << Link::reportMessage(Link::kKindIWBPoint, point) << point.toHex();
    const CopyDataMessage handOver = Link::handOverMessage(QStringLiteral("/home/lehrer/\u00dcbung \u00e7 1.KTF"));
    QTest::newRow("hand-over of a non-ASCII path") << handOver << handOver.data.toHex();
    QTest::newRow("hand-over without a path") << Link::handOverMessage(QString()) << QByteArray("-");
    QTest::newRow("settings changed, kind 7, no record") << Link::reportMessage(Link::kKindConfigChanged)
                                                         << QByteArray("-");
    QTest::newRow("four-point connection, kind 12, dwData 0")
        << Link::reportMessage(Link::kKindIWB4PtConnected, Link::encodeInt32(1)) << QByteArray("01000000");
    // All 28 bytes must arrive, as the peer prints them in full, but its reader takes only the
    // first four.
    QTest::newRow("connection state read from a longer record")
        << Link::reportMessage(Link::kKindIWBConnected, Link::encodeInt32(1) + QByteArray(24, '\7'))
        << QByteArray("01000000");
    // The channel carries any bytes: the send succeeds and the ten bytes arrive, and only the
    // board-link reader refuses them.
    QTest::newRow("pen status shorter than its kind is ignored")
        << Link::reportMessage(Link::kKindPenStatus, QByteArray(10, '\2')) << QByteArray("ignored");
    // A window handle stands where a report has its kind, so the reader finds no kind it knows.
    QTest::newRow("command carrying the sender's window")
        << Link::commandMessage(windowHandleForTitle(Link::kIwbReceiverTitle), Link::kCmdGetPenStatus)
        << QByteArray("ignored");
}

void TestCopyDataChannel::recordArrivesByteExact()
{
    QFETCH(CopyDataMessage, message);
    QFETCH(QByteArray, record);
    const Result<qint64> sent = copyDataChannel().sendMessage(kReceiverTitle, message);
    QVERIFY2(sent, qPrintable(sent.error()));
    // The value is the receiver's answer, not a byte count; 0 is expected for every row.
    QCOMPARE(sent.value(), qint64(0));
    QCOMPARE(m_receiver->readLine(), expectedLine(message, record));
}

void TestCopyDataChannel::sendsToTheHandleOfAWindow()
{
    const Result<WindowHandle> found = copyDataChannel().findWindow(kReceiverTitle);
    QVERIFY2(found, qPrintable(found.error()));
    QCOMPARE(found.value(), windowHandleForTitle(kReceiverTitle));
    const CopyDataMessage message = Link::reportMessage(Link::kKindTavroFunc, Link::encodeInt32(5606));
    QVERIFY(copyDataChannel().sendMessageToHandle(found.value(), message));
    // 5606 is 0x15E6, which gives e6150000. Reading the line also leaves the shared peer's output
    // empty for the next test.
    QCOMPARE(m_receiver->readLine(), expectedLine(message, "e6150000"));
}

void TestCopyDataChannel::missingWindowIsReported()
{
    const Result<qint64> sent = copyDataChannel().sendMessage("KtTest_NOBODY", Link::reportMessage(7));
    QVERIFY(!sent);
    QVERIFY2(sent.error().contains("KtTest_NOBODY"), qPrintable(sent.error()));
    QVERIFY(!copyDataChannel().findWindow("KtTest_NOBODY"));
    // A handle can be worked out for a title nobody has opened, so holding one does not prove that
    // a window exists; the send has to find out.
    QVERIFY(!copyDataChannel().sendMessageToHandle(windowHandleForTitle("KtTest_NOBODY"), Link::reportMessage(7)));
}

void TestCopyDataChannel::twoProgramsSendingToEachOtherBothComplete()
{
    // Each program sends one message after the other, blocked in each send, while the other does the
    // same to it: neither may wait for the other.
    constexpr int kCount = 300;
    // Declared before the window that delivers to it, so it is destroyed after it.
    Inbox inbox;
    auto window = copyDataChannel().createReceiver("KtTest_EXCHANGE_A", &inbox);
    QVERIFY2(window, qPrintable(window.error()));
    Peer peer({"exchange", "KtTest_EXCHANGE_B", "KtTest_EXCHANGE_A", QString::number(kCount)});
    // Without this wait the start message could be sent before the peer's window exists.
    QVERIFY(peer.ready());

    // Must return before the peer is through with its own sends, or the two programs would not be
    // sending at the same time.
    QVERIFY(copyDataChannel().sendMessage("KtTest_EXCHANGE_B", {CopyDataPeer::kStart, 0, {}}));
    int sent = 0;
    for (int i = 0; i < kCount; ++i) {
        const Result<qint64> r = copyDataChannel().sendMessage(
            "KtTest_EXCHANGE_B", {CopyDataPeer::kExchange, quint64(i), CopyDataPeer::exchangeRecord(i)});
        QVERIFY2(r, qPrintable(r.error()));
        ++sent;
    }
    QCOMPARE(sent, kCount);
    // The peer prints this only when its own sends are over and all 300 messages from here have
    // come, each with the right index and bytes.
    QCOMPARE(peer.readLine(), QByteArray("done sent 300 received 300 wrong 0"));
    // Waits with the event loop running, which the messages need to get from the queue into the
    // inbox.
    QTRY_COMPARE(inbox.messages.size(), kCount);
    // Position i must hold index i, so a lost, doubled or swapped message fails here. The record's
    // length changes too: 16 bytes at index 0, 65 at index 49 and 16 again at index 50.
    for (int i = 0; i < kCount; ++i)
        QCOMPARE(inbox.messages[i], CopyDataMessage({CopyDataPeer::kExchange, quint64(i), CopyDataPeer::exchangeRecord(i)}));
    QVERIFY(peer.quit("KtTest_EXCHANGE_B"));
}

// kill() only starts a stop: each thread of the program stops when it next handles signals, so a
// busy machine can leave the receiving thread running for a while. True once every thread is stopped.
static bool allThreadsStopped(qint64 pid)
{
    const QString tasks = QStringLiteral("/proc/%1/task").arg(pid);
    const QStringList threads = QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& thread : threads) {
        QFile stat(tasks + QLatin1Char('/') + thread + QStringLiteral("/stat"));
        // A thread may end between the listing and this open. That counts as not yet stopped, and
        // the caller asks again.
        if (!stat.open(QIODevice::ReadOnly))
            return false;
        // The state follows the parenthesised program name: "pid (name) T ...".
        const QByteArray line = stat.readAll();
        // The last parenthesis is taken because the name may contain some itself: in "12 (a) b) T"
        // it is at 8, and the state is two further on, at 10.
        const int close = line.lastIndexOf(')');
        if (close < 0 || close + 2 >= line.size() || line.at(close + 2) != 'T')
            return false;
    }
    // No threads listed means that the process is gone, which must not pass for stopped.
    return !threads.isEmpty();
}

// A stopped process keeps its socket open, so the sender still finds the window but gets no
// answer. That must end in a timeout, with another error than for a missing window.
void TestCopyDataChannel::hungReceiverTimesOutTheSender()
{
    Peer peer({"receive", "KtTest_HUNG"});
    QVERIFY(peer.ready());
    const qint64 pid = peer.process().processId();
    QCOMPARE(::kill(pid_t(pid), SIGSTOP), 0);
    // Sending earlier could reach a thread that still runs and answers, and the send would then
    // succeed.
    QTRY_VERIFY(allThreadsStopped(pid));

    const CopyDataMessage message = Link::reportMessage(Link::kKindHotkeyFunc, Link::encodeInt32(4105));
    // The last argument limits the wait to 300 ms.
    const Result<qint64> sent = copyDataChannel().sendMessage("KtTest_HUNG", message, 300);
    QVERIFY(!sent);
    QVERIFY2(sent.error().contains("did not answer"), qPrintable(sent.error()));

    // Once the receiver runs again it takes the message, as a window does after a timed-out send.
    QCOMPARE(::kill(pid_t(pid), SIGCONT), 0);
    // 4105 is 0x1009, hence 09100000. The timed-out send has failed for the sender only: its bytes
    // were already on their way and are delivered late.
    QCOMPARE(peer.readLine(), expectedLine(message, "09100000"));
    QVERIFY(peer.quit("KtTest_HUNG"));
}

// Covers the three states of a title: held by a running program, left behind by a killed one, and
// given up by closing the window.
void TestCopyDataChannel::titleBelongsToOneProgramAtATime()
{
    Inbox inbox;
    {
        Peer peer({"receive", "KtTest_TAKEN"});
        QVERIFY(peer.ready());
        const auto refused = copyDataChannel().createReceiver("KtTest_TAKEN", &inbox);
        QVERIFY(!refused);
        QVERIFY2(refused.error().contains("KtTest_TAKEN"), qPrintable(refused.error()));
        // A crash leaves the peer's socket behind.
        peer.process().kill();
        // The title is free only when the process is really gone, so its end is awaited before the
        // title is taken again.
        QVERIFY(peer.process().waitForFinished());
    }
    // The dead peer's socket is still there, so opening must not mistake it for a running owner.
    auto window = copyDataChannel().createReceiver("KtTest_TAKEN", &inbox);
    QVERIFY2(window, qPrintable(window.error()));
    QCOMPARE(window.value()->handle(), windowHandleForTitle("KtTest_TAKEN"));
    QVERIFY(copyDataChannel().sendMessage("KtTest_TAKEN", Link::reportMessage(Link::kKindConfigChanged)));
    QTRY_COMPARE(inbox.messages.size(), 1);

    // Closing the window takes it off the desktop.
    auto closing = std::move(window).value();
    // Destroying the receiver is what closes the window. It is moved out of the result first so
    // that this can happen before the test ends.
    closing.reset();
    QVERIFY(!copyDataChannel().findWindow("KtTest_TAKEN"));
}

void TestCopyDataChannel::badFrameIsRefusedAndReceiverGoesOn_data()
{
    QTest::addColumn<QByteArray>("frame");
    QByteArray notCopyData = CopyDataFrame::encode({2, 12, "abcd"});
    // The frame starts with the message number, 4a 00 00 00; changing its first byte makes it
    // another message while the rest stays well formed.
    notCopyData[0] = 0x0C;
    QTest::newRow("message number other than WM_COPYDATA") << notCopyData;
    QByteArray huge = CopyDataFrame::encode({2, 12, {}});
    // The record's length stands at offset 20, after 4 + 8 + 8 bytes. These bytes read as
    // 0x7FFFFFFF, about 2 GB, so the receiver must refuse on the header, without waiting for the
    // record.
    huge.replace(20, 4, QByteArray("\xff\xff\xff\x7f", 4));
    QTest::newRow("record larger than a message may carry") << huge;
}

void TestCopyDataChannel::badFrameIsRefusedAndReceiverGoesOn()
{
    QFETCH(QByteArray, frame);
    Inbox inbox;
    auto window = copyDataChannel().createReceiver("KtTest_SELF", &inbox);
    QVERIFY2(window, qPrintable(window.error()));

    QLocalSocket raw;
    // Connects to the socket itself, since the channel's own send would build a proper frame.
    raw.connectToServer(windowSocketName(window.value()->handle()).value());
    QVERIFY(raw.waitForConnected(KtTests::kWaitMs));
    raw.write(frame);
    QVERIFY(raw.waitForBytesWritten(KtTests::kWaitMs));
    // The state is asked first because waitForDisconnected returns false on a socket that is
    // already closed.
    QVERIFY(raw.state() == QLocalSocket::UnconnectedState || raw.waitForDisconnected(KtTests::kWaitMs));
    // A refused frame gets no answer, not even an error code.
    QCOMPARE(raw.bytesAvailable(), qint64(0));

    // The same window must still work: a bad connection is closed alone.
    QVERIFY(copyDataChannel().sendMessage("KtTest_SELF", Link::reportMessage(Link::kKindConfigChanged)));
    QTRY_COMPARE(inbox.messages.size(), 1);
    QCOMPARE(inbox.messages[0], Link::reportMessage(Link::kKindConfigChanged));
}

void TestCopyDataChannel::lateConnectionIsClosed_data()
{
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<int>("delivered");
    // This frame is 28 bytes long, a header of 24 and a record of 4, and the rows cut it at 10 and
    // at 27.
    const QByteArray frame = CopyDataFrame::encode(Link::reportMessage(Link::kKindHotkeyFunc, Link::encodeInt32(4105)));
    QTest::newRow("nothing sent") << QByteArray() << 0;
    QTest::newRow("half a header") << frame.left(10) << 0;
    QTest::newRow("all but the last byte") << frame.chopped(1) << 0;
    // 26 bytes are the whole header and half the record of a second message. The first is complete
    // and must be delivered although its connection is later closed.
    QTest::newRow("a message, then part of the next") << frame + frame.left(26) << 1;
}

// A sender that connects and stalls, mid-frame or before a frame, holds nothing for long.
void TestCopyDataChannel::lateConnectionIsClosed()
{
    QFETCH(QByteArray, sent);
    QFETCH(int, delivered);
    Inbox inbox;
    FrameLimits limits = LinuxCopyDataReceiver::defaultLimits();
    // Both limits are shortened, so a row closes quickly whether it stalls inside a frame or
    // without having begun one.
    limits.frameTimeoutMs = 300;
    limits.idleTimeoutMs = 300;
    auto window = LinuxCopyDataReceiver::open("KtTest_LATE", &inbox, limits);
    QVERIFY2(window, qPrintable(window.error()));

    QLocalSocket raw;
    raw.connectToServer(windowSocketName(window.value()->handle()).value());
    QVERIFY(raw.waitForConnected(KtTests::kWaitMs));
    raw.write(sent);
    QVERIFY(raw.state() == QLocalSocket::UnconnectedState || raw.waitForDisconnected(KtTests::kWaitMs));
    // Hands over what is already queued for the inbox, so the count can be compared at once. A
    // retrying comparison would accept 0 before a wrongly delivered message had come.
    QCoreApplication::sendPostedEvents(&inbox);
    QCOMPARE(inbox.messages.size(), delivered);
    // The window goes on taking messages.
    QVERIFY(copyDataChannel().sendMessage("KtTest_LATE", Link::reportMessage(Link::kKindConfigChanged)));
    QTRY_COMPARE(inbox.messages.size(), delivered + 1);
    QCOMPARE(inbox.messages.last(), Link::reportMessage(Link::kKindConfigChanged));
}

// Senders that announce large records and send all but a little of each hold no more than the
// receiver's cap together: the one whose bytes would pass it is closed, the others stay.
void TestCopyDataChannel::unfinishedFramesShareOneCap()
{
    Inbox inbox;
    FrameLimits limits = LinuxCopyDataReceiver::defaultLimits();
    // Three parts of 30 KB make 90 KB and fit under 100 KB; the fourth would make 120 KB.
    limits.maxHeldBytes = 100 * 1024;
    auto window = LinuxCopyDataReceiver::open("KtTest_CAP", &inbox, limits);
    QVERIFY2(window, qPrintable(window.error()));
    const QString name = windowSocketName(window.value()->handle()).value();

    // Each announces a record of 1 MB and sends 30 KB of it, taken one after another.
    QByteArray part = CopyDataFrame::encode({2, 12, QByteArray(1024 * 1024, 'r')}).left(30 * 1024);
    std::vector<std::unique_ptr<QLocalSocket>> senders;
    for (int i = 0; i < 4; ++i) {
        senders.push_back(std::make_unique<QLocalSocket>());
        senders.back()->connectToServer(name);
        QVERIFY(senders.back()->waitForConnected(10000));
        senders.back()->write(part);
        // Each part must have been taken before the next sender connects, or it would be left to
        // chance which of them passes the cap.
        QVERIFY(KtTests::takenByServer(*senders.back()));
    }
    QVERIFY(senders[3]->state() == QLocalSocket::UnconnectedState || senders[3]->waitForDisconnected(10000));
    // Only the sender that went over is closed; those already holding bytes must not pay for it.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(senders[i]->state(), QLocalSocket::ConnectedState);

    // A complete message still fits, and a closed sender gives its bytes back for the next. The
    // receiver has seen the close by the time it hands over a message sent after it, and gives
    // the bytes back (when the closed connection goes) before it reads anything sent after that.
    QVERIFY(copyDataChannel().sendMessage("KtTest_CAP", Link::reportMessage(Link::kKindConfigChanged)));
    QTRY_COMPARE_WITH_TIMEOUT(inbox.messages.size(), 1, 10000);
    // Frees 30 KB, leaving the 60 KB of senders 1 and 2.
    senders[0]->abort();
    QVERIFY(copyDataChannel().sendMessage("KtTest_CAP", Link::reportMessage(Link::kKindConfigChanged)));
    QTRY_COMPARE_WITH_TIMEOUT(inbox.messages.size(), 2, 10000);
    QLocalSocket next;
    next.connectToServer(name);
    QVERIFY(next.waitForConnected(10000));
    // With the bytes given back this makes 90 KB and fits. If they were still counted it would be
    // 120 KB and this connection would be closed.
    next.write(part);
    QVERIFY(KtTests::takenByServer(next));
    // Closed for the cap, it would be closed as its bytes were read, before a message sent after.
    QVERIFY(copyDataChannel().sendMessage("KtTest_CAP", Link::reportMessage(Link::kKindConfigChanged)));
    QTRY_COMPARE_WITH_TIMEOUT(inbox.messages.size(), 3, 10000);
    // A wait of 0 ms picks up a close that has arrived but is not yet reflected in the state.
    QVERIFY(next.state() == QLocalSocket::ConnectedState && !next.waitForDisconnected(0));
    QCOMPARE(senders[1]->state(), QLocalSocket::ConnectedState);
}

// The fake takes the real channel's place for as long as it exists, so code that calls
// copyDataChannel() needs no change to be tested. The inner block ends that life before the last
// check.
void TestCopyDataChannel::fakeRecordsAndDelivers()
{
    Inbox inbox;
    {
        FakeCopyDataChannel fake;
        QCOMPARE(&copyDataChannel(), static_cast<ICopyDataChannel*>(&fake));
        // Declared after the fake, so the window is destroyed while the fake still exists.
        auto window = copyDataChannel().createReceiver(Link::kIwbReceiverTitle, &inbox);
        QVERIFY(window);
        // Like the real channel, the fake refuses a title that is already open.
        QVERIFY(!copyDataChannel().createReceiver(Link::kIwbReceiverTitle, &inbox));

        // A test plays the device server sending a report.
        const CopyDataMessage report = Link::reportMessage(Link::kKindHotkeyFunc, Link::encodeInt32(4097));
        QVERIFY(fake.deliver(Link::kIwbReceiverTitle, report));
        QTRY_COMPARE(inbox.messages.size(), 1);
        QCOMPARE(inbox.messages[0], report);

        // What the code under test sends is recorded; a window that is not open is reported missing.
        const CopyDataMessage command = Link::commandMessage(window.value()->handle(), Link::kCmdGetPenStatus);
        // Fails because the title is not open yet, but is recorded all the same: this is why two
        // sends are counted below and the successful one has index 1.
        QVERIFY(!copyDataChannel().sendMessage(Link::kServerReceiverTitle, command));
        // Naming a title here is enough for it to count as open; no receiver is needed.
        fake.windows << Link::kServerReceiverTitle;
        // The answer that sends get from now on. A value other than 0 shows that it is really
        // passed through.
        fake.result = 1;
        QCOMPARE(copyDataChannel().sendMessage(Link::kServerReceiverTitle, command).value(), qint64(1));
        QCOMPARE(fake.sent.size(), 2);
        QCOMPARE(fake.sent[1].title, QString(Link::kServerReceiverTitle));
        QCOMPARE(fake.sent[1].message, command);
        QCOMPARE(copyDataChannel().findWindow(Link::kServerReceiverTitle).value(),
                 windowHandleForTitle(Link::kServerReceiverTitle));
    }
    // With the fake gone, copyDataChannel() must no longer return it, or later tests would not
    // reach the real channel.
    QVERIFY(dynamic_cast<FakeCopyDataChannel*>(&copyDataChannel()) == nullptr);
}

// The moc output is included after this because the Q_OBJECT class is declared in a .cpp file and
// not in a header.
KT_TEST(TestCopyDataChannel)
#include "TestCopyDataChannel.moc"
