// The response-system facade against scripted hosts on pseudo-terminals listed in a sysfs tree of
// the test's own: the host's data after the start, the channel and keypad commands byte for byte,
// the error codes, several hosts coming and going (never under a running echo write), the question
// start, and - both ends - keypad
// answers reaching a board receiver through the settings window on the real window channel.

#include "ResponseEvents.h"
#include "ResponseHosts.h"
#include "ResponseWorld.h"
#include "ServerWindowWorld.h"

#include "hotkey/KrivoSDK/DeviceWrapper.h"
#include "hotkey/KrivoSDK/HostFrame.h"
#include "hotkey/KrivoSDK/NorvikA.h"
#include "hotkey/KrivoSDK/NorvikC.h"
#include "hotkey/KrivoSDK/comthread.h"
#include "hotkey/KrivoSDK/krivosdk.h"
#include "hotkey/gui/MainSettingsWidget.h"

#include "KtTestRegistry.h"
#include "platform/messages/BoardLinkConstants.h"
#include "platform/messages/CopyDataEvent.h"
#include "platform/messages/ICopyDataChannel.h"

#include <QtTest>

#include <atomic>
#include <memory>

namespace {

// The number the held device reports from getPortNumber(). DeviceRemoved(kHeldPort) finds the
// device in the list by it, so no scripted host may have the same number.
constexpr int kHeldPort = 200;

// The current device, on which the test holds the write thread inside its first echo write until
// the facade releases the device (or, with `untilReleased` false, closes it) - the fault: the write
// is still running on it - or switches writing off (then the pass ends before the facade goes on).
// Released only in name: the test owns it, so that a late write is reported, not a crash.
class HeldDevice : public NorvikC
{
public:
    // The writer is kept by reference so that the wait in sendBytes can watch writeEnabled(). The
    // flag picks what else ends the wait: the release in the removal case, the close in the
    // arrival case.
    HeldDevice(QComWriteThread& writer, bool untilReleased)
        : NorvikC(5520, 5520), m_writer(writer), m_untilReleased(untilReleased)
    {
    }
    ~HeldDevice() override = default;

    // No port stands behind this device. It reports a successful open, nothing to read and nothing
    // left to send, so sendBytes is the one place where it holds a thread.
    int openHost(int, int) override { return 0; }
    int getPortNumber() override { return kHeldPort; }
    int inputCount() override { return 0; }
    int bytesToWrite() override { return 0; }
    int sendBytes(const char*, int length) override
    {
        // Raised before the wait starts, because the test watches this flag to know that the write
        // thread is inside the device before it changes the device list.
        inWrite = true;
        // exchange() returns the old value, so the first write alone sees false and waits. Later
        // writes pass straight through and report their full length.
        if (!m_held.exchange(true)) {
            held = QTest::qWaitFor([this] {
                return (m_untilReleased ? released.load() : closed.load()) || !m_writer.writeEnabled();
            }, 10000);
        }
        inWrite = false;
        return length;
    }
    void closeDevice() override
    {
        // The overlap is recorded before `closed` is set. The other way round, the held write
        // could wake on `closed` and clear inWrite first, and the fault would go unseen. Once
        // true, the record stays true.
        closedInAWrite = closedInAWrite || inWrite;
        closed = true;
    }
    void release() override
    {
        // Same order as in closeDevice: look at inWrite first, then set the flag that lets the
        // held write go on.
        releasedInAWrite = releasedInAWrite || inWrite;
        released = true;
    }

    // Atomic because the write thread sets inWrite and held while the test's thread reads them.
    std::atomic<bool> inWrite{false};
    std::atomic<bool> held{false};   // the held write ended before its 10 s
    std::atomic<bool> closed{false};
    std::atomic<bool> released{false};
    std::atomic<bool> closedInAWrite{false};
    std::atomic<bool> releasedInAWrite{false};

private:
    QComWriteThread& m_writer;
    bool m_untilReleased;
    // Says that the one held write has begun, whereas `held` says that it ended for one of the
    // expected reasons.
    std::atomic<bool> m_held{false};
};

} // namespace

// The slots declare their ResponseWorld before the facade. Locals go in reverse order, so the
// facade is gone before the pseudo-terminals it talks to. Expected return codes come from the data
// rows through QTEST, which compares a call's result with the named column.
class TestResponseFacade : public QObject
{
    Q_OBJECT

private slots:
    void hostDataAndVersions_data();
    void hostDataAndVersions();
    void hostChannel_data();
    void hostChannel();
    void keypadNumber_data();
    void keypadNumber();
    void removals_data();
    void removals();
    void withoutDeviceList();
    void extendedStartKeepsOneReceiveThread();
    void codesOfTheSlowHostFromOptions();
    void deviceChangesWaitForTheEchoWrite_data();
    void deviceChangesWaitForTheEchoWrite();
    void echoesReachAHostThatArrivesAfterTheStart();
};

void TestResponseFacade::hostDataAndVersions_data()
{
    QTest::addColumn<int>("minor");
    QTest::addColumn<QString>("version");
    QTest::newRow("minor 5") << 5 << "NorvikC Host V1.05";
    QTest::newRow("minor 9") << 9 << "NorvikC Host V1.09";
    QTest::newRow("minor 12") << 12 << "NorvikC Host V1.12";
    // The scripted host starts as V1.05, so an unchanged version text here means that 120 was
    // turned down and not cut to two digits.
    QTest::newRow("minor 120 changes nothing") << 120 << "NorvikC Host V1.05";
}

void TestResponseFacade::hostDataAndVersions()
{
    QFETCH(int, minor);
    ResponseWorld world;
    addScriptedHost(world, 6, 0);
    Facade facade;
    KrivoSDK& sdk = facade.sdk;
    QVERIFY(sdk.InitHost());
    QCOMPARE(sdk.lastError(), 0);
    QVERIFY(sdk.hostReady());
    QCOMPARE(sdk.hostName(), QStringLiteral("NorvikC"));
    QCOMPARE(sdk.channel(), 7);
    QCOMPARE(sdk.hostId(), QStringLiteral("ABCD1234"));
    QCOMPARE(sdk.hostVersion(), QStringLiteral("NorvikC Host V1.05"));
    QVERIFY(sdk.receiveThread()->readEnabled());
    // The minor number is the first argument and the major the second: 12 and 1 give V1.12, and a
    // minor below 10 is padded with a zero, so 9 gives V1.09.
    sdk.SetHostVersionInfo(uchar(minor), 1);
    QTEST(sdk.hostVersion(), "version");
}

void TestResponseFacade::hostChannel_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("channel");
    QTest::addColumn<QString>("hostId");
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("result");
    // The ID travels with its last byte first: 1234ABCD becomes cd ab 34 12. The closing byte is
    // the XOR of all bytes before it, here e7.
    QTest::newRow("model 6, channel 5") << 6 << 5 << "1234ABCD" << hex("f2 5e 0b cd ab 34 12 e7")
                                        << hex("f2 00 00 5e 00") << 0;
    // Model 5 takes no ID. The checksum works the same way: f2 ^ 00 ^ 0b ^ 81 = 78. Its reply
    // carries the channel in byte 3, here 05.
    QTest::newRow("model 5, channel 5") << 5 << 5 << "" << hex("f2 00 0b 81 78") << hex("f2 00 00 05 00") << 0;
    // Result 1 stands for arguments refused before anything is written, so the expected request is
    // empty.
    QTest::newRow("channel 40 is not sent") << 6 << 40 << "1234ABCD" << QByteArray() << QByteArray() << 1;
    QTest::newRow("a seven-character ID is not sent") << 6 << 5 << "1234ABC" << QByteArray() << QByteArray() << 1;
    // Result 2 stands for a request that went out but was not confirmed: byte 3 says channel 6
    // where 5 was asked for. The reply one byte short in the next row ends the same way.
    QTest::newRow("a reply of another channel") << 5 << 5 << "" << hex("f2 00 0b 81 78") << hex("f2 00 00 06 00") << 2;
    QTest::newRow("a short reply") << 5 << 5 << "" << hex("f2 00 0b 81 78") << hex("f2 00 00 05") << 2;
}

void TestResponseFacade::hostChannel()
{
    QFETCH(int, model);
    QFETCH(int, channel);
    QFETCH(QString, hostId);
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, reply);
    ResponseWorld world;
    PtyHost& host = addScriptedHost(world, model, 0);
    if (!request.isEmpty())
        host.answer(request, reply);
    Facade facade;
    KrivoSDK& sdk = facade.sdk;
    QVERIFY(sdk.InitHost());
    // The command reads its reply from the same port as the receive thread, which could otherwise
    // take the reply first.
    sdk.receiveThread()->SetReadEnable(false);
    const int before = sdk.channel();
    // The bytes of the start must have arrived before they are cleared. Cleared too early, they
    // would turn up in the comparison of received bytes below.
    QVERIFY(world.settle());
    host.clearReceived();
    QTEST(sdk.SetHostChannel(channel, hostId), "result");
    QVERIFY(world.settle());
    const QByteArray query = hex("f4 00 c0 02 c2");
    QFETCH(int, result);
    // A confirmed change is followed by one query frame. After result 2 the host has seen the
    // request alone, and after result 1 nothing at all.
    QCOMPARE(host.received(), request + (result == 0 ? query : QByteArray()));
    // The facade takes over the new channel only when the host confirmed it; otherwise the channel
    // read at the start stays.
    QCOMPARE(sdk.channel(), result == 0 ? channel : before);
}

void TestResponseFacade::keypadNumber_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("answering");
    QTest::addColumn<int>("randomChange");   // xor on the random bytes of the reply
    QTest::addColumn<int>("result");
    QTest::newRow("accepted") << 5 << false << 0 << 0;
    // The command is sent in full, but the reply does not repeat its random bytes, so it does not
    // count as the answer to this request.
    QTest::newRow("other random bytes") << 5 << false << 1 << 2;
    QTest::newRow("while answering") << 0 << true << 0 << 3;
    QTest::newRow("above 400") << 401 << false << 0 << 1;
}

void TestResponseFacade::keypadNumber()
{
    QFETCH(int, number);
    QFETCH(bool, answering);
    QFETCH(int, randomChange);
    ResponseWorld world;
    PtyHost& host = addScriptedHost(world, 5, 0);
    // FE 01 00 07 00 F5 K0 K1 r0 r1 E0 X is answered FC K0 K1 00 F5 00 r0 r1 00.
    host.respond([randomChange](const QByteArray& pending, QByteArray& reply) {
        const QByteArray head = hex("fe 01 00 07 00 f5");
        // The script returns how many pending bytes it has used up: 0 asks for more, since a frame
        // may arrive in pieces, and -1 says that the bytes are not this command.
        if (pending.size() < head.size())
            return head.startsWith(pending) ? 0 : -1;
        if (!pending.startsWith(head))
            return -1;
        if (pending.size() < 12)
            return 0;
        reply = hex("fc") + pending.mid(6, 2) + hex("00 f5 00") + pending.mid(8, 2) + hex("00");
        // The reply is FC, K0 K1, 00 F5 00, then r0 at index 6. A change of 1 flips the lowest bit
        // of r0, and a change of 0 leaves the reply correct.
        reply[6] = char(reply.at(6) ^ randomChange);
        return 12;
    });
    Facade facade;
    KrivoSDK& sdk = facade.sdk;
    QVERIFY(sdk.InitHost());
    sdk.receiveThread()->SetReadEnable(false);
    // Started before the bytes are settled and cleared, so whatever the start of answering sends
    // is not taken for a keypad command.
    if (answering)
        QCOMPARE(sdk.StartAnswer(2), 0);
    QVERIFY(world.settle());
    host.clearReceived();
    QTEST(sdk.SetKeypadNumber(number), "result");
    QVERIFY(world.settle());
    QFETCH(int, result);
    const QByteArray sent = host.received();
    if (result == 3 || result == 1) {
        QVERIFY(sent.isEmpty());
    } else {
        QCOMPARE(sent.size(), 12);
        // The number goes low byte first, so 5 is sent as 05 00. The comparison stops after these
        // eight bytes because the random pair that follows cannot be known beforehand.
        QCOMPARE(sent.left(8), hex("fe 01 00 07 00 f5") + QByteArray(1, char(number)) + QByteArray(1, '\0'));
        // The last byte is the checksum over the eleven before it, so it covers the random bytes
        // too.
        QCOMPARE(sent.at(11), char(HostFrame::checksum(sent.constData(), 11)));
    }
}

// With two hosts, the second is current at index 1 when the removal comes. The result tells
// whether another device took over, not whether something was removed: it is -1 in three rows and
// 0 only where the current device goes and the other replaces it.
void TestResponseFacade::removals_data()
{
    QTest::addColumn<bool>("second");      // a second host arrives before the removal
    QTest::addColumn<int>("removed");      // -1: a port not in the list, else the host's number
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("current");
    QTest::addColumn<bool>("reading");
    QTest::addColumn<bool>("ready");
    QTest::addColumn<int>("answering");    // the host whose keypad answer reaches the receiver, -1 none
    QTest::newRow("a port not in the list") << true << -1 << -1 << 1 << false << true << -1;
    // Host 0 leaves the list, so the current device moves from index 1 to index 0 while staying
    // the same device. Host 1's key still arrives, which shows that reading went on.
    QTest::newRow("another device: the current one reads on") << true << 0 << -1 << 0 << true << true << 1;
    // Host 0 is current again and being read, but does not count as ready yet. Its keypad answers
    // reach the receiver all the same.
    QTest::newRow("the current device: the other one takes over") << true << 1 << 0 << 0 << true << false << 0;
    QTest::newRow("the only device") << false << 0 << -1 << -1 << false << false << -1;
}

void TestResponseFacade::removals()
{
    QFETCH(bool, second);
    QFETCH(int, removed);
    QFETCH(int, answering);
    ResponseWorld world;
    QList<PtyHost*> hosts{&addScriptedHost(world, 6, 0)};
    if (second)
        hosts << &addScriptedHost(world, 6, 1);
    // Declared before the facade, which holds a pointer to it, so that no event can arrive at a
    // receiver that is already gone.
    ResponseEvents events;
    Facade facade;
    KrivoSDK& sdk = facade.sdk;
    sdk.setEventReceiver(&events);
    QVERIFY(sdk.InitHost());
    QCOMPARE(sdk.currentIndex(), 0);
    if (second) {
        QCOMPARE(sdk.DeviceArrival(comNumber(1)), 0);
        QCOMPARE(sdk.currentIndex(), 1);
        QVERIFY(sdk.hostReady());
    }
    QTEST(sdk.DeviceRemoved(removed < 0 ? 3 : comNumber(removed)), "result");
    QTEST(sdk.currentIndex(), "current");
    QTEST(sdk.receiveThread()->readEnabled(), "reading");
    QTEST(sdk.hostReady(), "ready");
    if (answering >= 0) {
        hosts[answering]->send(keyFrame(0x0102, '2', 1, 1));
        // The keypad number 0x0102 appears in decimal, 258, followed by the key and the two values
        // given to keyFrame.
        QTRY_COMPARE_WITH_TIMEOUT(events.lines, QStringList{"1218 258 2 1 1"}, 10000);
    }
}

// Before InitHost there is no device list, and commands have to fail with their own codes instead
// of reaching for a device. A host does stand on COM5, so the empty record at the end shows that
// nothing was opened or written, not that nobody was there.
void TestResponseFacade::withoutDeviceList()
{
    ResponseWorld world;
    PtyHost& host = world.addHost(5);
    KrivoSDK sdk;
    QCOMPARE(sdk.SetHostChannel(5, QStringLiteral("12345678")), 2);
    QCOMPARE(sdk.SetKeypadID(1, 1, QStringLiteral("12345678")), 1);
    QCOMPARE(sdk.SetKeypadNumberB(5), 2);
    QCOMPARE(sdk.SetKeypadNumberA(5), 2);
    QCOMPARE(sdk.SetChannelA(5), 2);
    QVERIFY(!sdk.ReadHostInfo());
    QVERIFY(!sdk.ReadVersion());
    QVERIFY(!sdk.QueryHostState());
    QCOMPARE(sdk.DeviceArrival(5), -1);
    QCOMPARE(sdk.DeviceRemoved(5), -1);
    QCOMPARE(sdk.StartAnswer(1), 1);
    QCOMPARE(sdk.SetQuestion(4, 1, 0, QStringLiteral("Q"), 0, 0, 2), 1);
    QCOMPARE(sdk.StartTest(), 1);
    // These two return nothing, so the host's empty record is the only sign that they did no harm.
    sdk.SendClearCommand();
    sdk.EnterTestModeA();
    QVERIFY(world.settle());
    QVERIFY(host.received().isEmpty());
}

void TestResponseFacade::extendedStartKeepsOneReceiveThread()
{
    ResponseWorld world;
    addScriptedHost(world, 6, 0);
    Facade facade;
    KrivoSDK& sdk = facade.sdk;
    QVERIFY(sdk.InitHost());
    ComThread* thread = sdk.receiveThread();
    QCOMPARE(sdk.StartAnswerEx("a", "b", 1, 3, 0, 0), 0);
    // A second start while answering is refused with 2. It must neither replace the receive thread
    // nor end the answering that is under way.
    QCOMPARE(sdk.StartAnswerEx("a", "b", 1, 4, 0, 0), 2);
    QCOMPARE(sdk.receiveThread(), thread);
    QVERIFY(sdk.answering());
    // The sanitiser build would catch a thread left reading a list that is gone.
    sdk.CloseHost();
    QVERIFY(!sdk.receiveThread());
    QVERIFY(!sdk.deviceList());
}

void TestResponseFacade::codesOfTheSlowHostFromOptions()
{
    ResponseWorld world;
    PtyHost& host = addScriptedHost(world, 6, 0);
    Facade facade;
    KrivoSDK& sdk = facade.sdk;
    QVERIFY(sdk.InitHost());
    sdk.receiveThread()->SetReadEnable(false);
    QVERIFY(world.settle());
    host.clearReceived();
    // Without a configured code the command gives up before writing: result 2, a log line, and no
    // byte at the host.
    QCOMPARE(sdk.SetChannelA(5), 2);
    QVERIFY(world.waitForLog(QStringLiteral("No channel-setting code")));
    QVERIFY(host.received().isEmpty());

    world.writeOption("[ResponseSystem]\nChannelCode=123456\nHostCode=1234567x\n");
    // A digit d is coded as the byte B0 + d, so 123456 becomes b1 to b6. One character that is no
    // digit, like the x in HostCode, makes the whole code empty.
    QCOMPARE(NorvikA::optionCode("ResponseSystem/ChannelCode", 6), hex("b1 b2 b3 b4 b5 b6"));
    QVERIFY(NorvikA::optionCode("ResponseSystem/HostCode", 8).isEmpty());
    // After the six code bytes comes the channel as two digits in the same coding: 5 is 05, hence
    // b0 b5.
    host.answer(hex("5e 80 de b1 b2 b3 b4 b5 b6 b0 b5"), hex("7a 87 00"));
    QCOMPARE(sdk.SetChannelA(5), 0);
    QCOMPARE(sdk.channel(), 5);
}

void TestResponseFacade::deviceChangesWaitForTheEchoWrite_data()
{
    QTest::addColumn<bool>("arrival");   // else the held device is removed
    QTest::newRow("the current host is removed") << false;
    QTest::newRow("another host arrives") << true;
}

// Passes only if the facade first stops writing and waits for the running write to end, and then
// closes or releases the device. Going ahead at once is recorded as an overlap, and waiting
// without switching writing off leaves the write stuck until its 10 s are over.
void TestResponseFacade::deviceChangesWaitForTheEchoWrite()
{
    QFETCH(bool, arrival);
    ResponseWorld world;
    addScriptedHost(world, 6, 0);
    if (arrival)
        addScriptedHost(world, 6, 1);
    std::unique_ptr<HeldDevice> held;   // outlives the facade, whose list releases it
    Facade facade;
    KrivoSDK& sdk = facade.sdk;
    QVERIFY(sdk.InitHost());
    // The held device joins the list while both threads are still, and takes over from the host.
    sdk.receiveThread()->SetReadEnable(false);
    sdk.writeThread()->SetWriteEnable(false);
    held = std::make_unique<HeldDevice>(*sdk.writeThread(), !arrival);
    sdk.deviceList()->AddToList(held.get());
    // Removing the real host returns 0 because the held device is there to take over, and it
    // becomes current.
    QCOMPARE(sdk.DeviceRemoved(comNumber(0)), 0);
    QCOMPARE(sdk.deviceList()->GetDevice(sdk.currentIndex()), held.get());
    sdk.writeThread()->SetWriteEnable(true);

    KEYPADECHOCONTENT echo;
    echo.keypadId = 3;
    sdk.SetContent(echo);
    sdk.SetContent(echo);
    // The device change must come while the write is running; without this wait it could come
    // before the write and prove nothing.
    QTRY_VERIFY_WITH_TIMEOUT(held->inWrite.load(), 10000);
    // The arrival makes the new host current and gives 0. The removal takes the last device from
    // the list, so nothing takes over and the result is -1.
    if (arrival)
        QCOMPARE(sdk.DeviceArrival(comNumber(1)), 0);
    else
        QCOMPARE(sdk.DeviceRemoved(kHeldPort), -1);
    QVERIFY2(!held->releasedInAWrite, "the device was released while the write thread was writing to it");
    QVERIFY2(!held->closedInAWrite, "the device was closed while the write thread was writing to it");
    // False if the write ran into its 10 s limit, which would mean that the facade waited without
    // letting the write end.
    QVERIFY(held->held);
    QVERIFY(held->closed);
    // An arrival closes the old device but keeps it in the list, so only a removal releases it.
    QCOMPARE(held->released.load(), !arrival);
}

void TestResponseFacade::echoesReachAHostThatArrivesAfterTheStart()
{
    ResponseWorld world;
    Facade facade;
    KrivoSDK& sdk = facade.sdk;
    // The start succeeds with no host at all. The write thread has to find the later device by
    // itself once it becomes current.
    QVERIFY(sdk.InitHost());
    QVERIFY(!sdk.hostOpen());
    PtyHost& host = addScriptedHost(world, 6, 0);
    QCOMPARE(sdk.DeviceArrival(comNumber(0)), 0);
    KEYPADECHOCONTENT echo;
    echo.keypadId = 3;
    sdk.SetContent(echo);
    const QByteArray frame = QComWriteThread::echoFrame(echo);
    // Looks for the frame anywhere in the received bytes, because the frames of the arrival come
    // before it.
    QTRY_VERIFY_WITH_TIMEOUT(host.received().contains(frame), 10000);
    QCOMPARE(sdk.writeThread()->queuedCount(), 0);
}

// The two ends: keypad answers from the host through the settings window to a board receiver.
class TestResponseBothEnds : public QObject
{
    Q_OBJECT

private slots:
    void keypadAnswersReachTheBoard();
};

namespace {

// Stands in for the board's window and writes down each keypad message as one line: the kind in
// hex, dwData in decimal, the data bytes in hex.
class BoardReceiver : public QObject
{
public:
    bool event(QEvent* event) override
    {
        if (event->type() != Platform::CopyDataEvent::eventType())
            return QObject::event(event);
        const Platform::CopyDataMessage& message = static_cast<Platform::CopyDataEvent*>(event)->message();
        // The settings window's other reports (its frames' states) are not this test's.
        if (message.wParam != Platform::BoardLink::kKindKeypadKey && message.wParam != Platform::BoardLink::kKindKeypadText)
            return true;
        messages << QStringLiteral("%1 %2 %3").arg(message.wParam, 0, 16).arg(message.dwData)
                        .arg(QString::fromLatin1(message.data.toHex()));
        return true;
    }
    QStringList messages;
};

} // namespace

// Follows an answer all the way: host bytes, receive thread, settings window, window channel,
// board. The current host changes twice on the way, and after each change the new current host's
// answers must still arrive.
void TestResponseBothEnds::keypadAnswersReachTheBoard()
{
    ServerWindowWorld windows;
    ResponseWorld world;
    // The real window channel, in this test's own runtime folder.
    Platform::setCopyDataChannel(nullptr);
    BoardReceiver board;
    auto receiver = Platform::copyDataChannel().createReceiver(QLatin1String(Platform::BoardLink::kIwbReceiverTitle), &board);
    QVERIFY2(receiver, qPrintable(receiver.error()));
    PtyHost& keys = addScriptedHost(world, 6, 0);
    // Made before the facade that sends events to it, so it also outlives the facade.
    MainSettingsWidget controller;
    Facade facade;
    KrivoSDK& sdk = facade.sdk;
    sdk.setEventReceiver(&controller);
    QVERIFY(sdk.InitHost());

    keys.send(keyFrame(0x0102, '9', 3, 4));
    // The 12 data bytes are little-endian: keypad 0x0102 as 02 01 00 00, key '9' as the number 9
    // in four bytes, then 3 and 4 in two bytes each.
    QTRY_COMPARE_WITH_TIMEOUT(board.messages, QStringList{"1259 12 020100000900000003000400"}, 10000);

    // A model 5 host on a port that appears takes over, and goes again.
    PtyHost& texts = addScriptedHost(world, 5, 1);
    QCOMPARE(sdk.DeviceArrival(comNumber(1)), 0);
    QCOMPARE(sdk.model(), 5);
    QByteArray payload(5, '\0');
    // Six zero bytes stand before the text. append('\0') is needed for the sixth, since appending
    // a C string stops at its terminator.
    payload.append('\0').append("Yes");
    texts.send(HostFrame::frame(0xF7, 5, payload));
    const QString text = QStringLiteral("125b 12 0500") + textBytes("Yes");
    QTRY_COMPARE_WITH_TIMEOUT(board.messages.size(), 2, 10000);
    QCOMPARE(board.messages.last(), text);

    // Result 0: the model 6 host is still in the list and takes over, so its next key must reach
    // the board again.
    QCOMPARE(sdk.DeviceRemoved(comNumber(1)), 0);
    QCOMPARE(sdk.model(), 6);
    keys.send(keyFrame(0x0007, '1', 1, 0));
    QTRY_COMPARE_WITH_TIMEOUT(board.messages.size(), 3, 10000);
    QCOMPARE(board.messages.last(), QStringLiteral("1259 12 070000000100000001000000"));
    sdk.CloseHost();
}

// Both test classes are declared in a .cpp file, so the moc output has to be included after them.
KT_TEST(TestResponseFacade)
KT_TEST(TestResponseBothEnds)
#include "TestResponseFacade.moc"
