// The receive thread, the question protocol and the echo queue against a scripted host on a
// pseudo-terminal: frames cut out of the stream pass by pass, checksums, resynchronising after a
// damaged frame, the events of each model, rush registration, the settings handshake, the frames
// built from the answer context, the switches that wait for the running pass and no longer, and
// the echo frames within the driver's send space, queued while a pass writes.

#include "ResponseEvents.h"
#include "ResponseWorld.h"

#include "hotkey/KrivoSDK/AnswerContext.h"
#include "hotkey/KrivoSDK/DeviceWrapper.h"
#include "hotkey/KrivoSDK/HostFrame.h"
#include "hotkey/KrivoSDK/NorvikC.h"
#include "hotkey/KrivoSDK/QComWriteThread.h"
#include "hotkey/KrivoSDK/QuestionFrames.h"
#include "hotkey/KrivoSDK/comthread.h"

#include "KtTestRegistry.h"
#include "KtTestLog.h"
#include "platform/serial/FakeSerialPort.h"

#include <QElapsedTimer>
#include <QMutexLocker>
#include <QScopeGuard>
#include <QtTest>

#include <cstring>
#include <initializer_list>

namespace {

constexpr int kReceiveCom = 8;

// A host of `model` detected and opened on COM 8, and a receive thread (not started) reading it.
struct OpenHost
{
    // Model 5 answers the detection request with 5f in its fourth byte, while the other models
    // used here answer with 5e. What detection and opening sent is cleared at the end, so take()
    // returns just the frames a test provokes. The thread is wired up but not started: most tests
    // call its read methods directly, one pass at a time.
    OpenHost(ResponseWorld& world, int model) : host(world.addHost(kReceiveCom))
    {
        host.answer(kDetectRequest, model == 5 ? hex("f0 00 00 5f 00") : hex("f0 00 00 5e 00"));
        int error = -1;
        list.AddDevice(kReceiveCom, 0, &error);
        list.OpenDevice(0, 0, &error);
        host.clearReceived();
        thread.SetDevice(&list, 0);
        thread.model = model;
        thread.eventReceiver = &events;
        thread.testReceiver = &testEvents;
    }
    // What the host got from now on.
    QByteArray take()
    {
        // Copied before the record is cleared, so two calls in a row give the bytes of two
        // separate steps.
        const QByteArray got = host.received();
        host.clearReceived();
        return got;
    }

    PtyHost& host;
    DeviceWrapper list{5520, 5520};
    ResponseEvents events;
    ResponseEvents testEvents;
    // Declared last, so it is destroyed first, while the device list and the two receivers it
    // points to still exist.
    ComThread thread;
};

// The answer context for one test, put back afterwards.
struct Question
{
    // The shared context is replaced by a default one before the type is set, so fields left over
    // from another test cannot leak into this one.
    explicit Question(int type, int subType = 0)
    {
        QMutexLocker lock(&AnswerContext::mutex());
        AnswerContext::shared() = AnswerContext();
        AnswerContext::shared().questionType = type;
        AnswerContext::shared().subType = subType;
    }
    ~Question()
    {
        QMutexLocker lock(&AnswerContext::mutex());
        AnswerContext::shared() = AnswerContext();
    }
    // The whole change runs under the context's mutex, so several fields set in one call become
    // visible together to code that takes the same lock.
    template <typename F>
    void edit(F change)
    {
        QMutexLocker lock(&AnswerContext::mutex());
        change(AnswerContext::shared());
    }
};

// The text starts at data byte 6: five zeros and byte5 come before it. The length is therefore 6
// plus the size of the text, and an empty text still gives 6 data bytes.
QByteArray textFrame(quint16 keypad, const QByteArray& text, char byte5 = 0)
{
    QByteArray payload(5, '\0');
    payload.append(byte5).append(text);
    return HostFrame::frame(0xF7, keypad, payload);
}

// A press is a 0xFB frame whose single data byte is 0x40; the keypad number travels in the head.
QByteArray rushPress(quint16 keypad)
{
    return HostFrame::frame(0xFB, keypad, hex("40"));
}

// Queues an empty echo for each keypad in turn; returns their frames.
QByteArray queueEchoes(QComWriteThread& writer, std::initializer_list<quint16> keypads)
{
    QByteArray frames;
    for (quint16 keypad : keypads) {
        // A fresh record for each keypad, so the expected frame and the queued entry are built
        // from the same contents and differ from their neighbours only in the keypad number.
        KEYPADECHOCONTENT content;
        content.keypadId = keypad;
        writer.AddEchoContent(content);
        frames += QComWriteThread::echoFrame(content);
    }
    return frames;
}

} // namespace

// Qt Test finds the tests as private slots and takes the rows of a test from the slot of the same
// name ending in _data. Each test that reads or writes builds its own ResponseWorld, so no bytes
// or recorded pauses carry over. Passes are called by hand on the test thread, except where a test
// needs one held in the middle while another thread acts.
class TestResponseReceive : public QObject
{
    Q_OBJECT

private slots:
    void framesOfOnePass_data();
    void framesOfOnePass();
    void payloadSplitOverPasses_data();
    void payloadSplitOverPasses();
    void frameAfterABadOneComesOnePassLater();
    void lengthOver64ClearsTheRecord();
    void switchWaitsForTheRunningPassOnly_data();
    void switchWaitsForTheRunningPassOnly();
    void rushRegistersUpToTheLimit();
    void answersOfModelFive_data();
    void answersOfModelFive();
    void packetOfModelSeven_data();
    void packetOfModelSeven();
    void framesFromTheContext_data();
    void framesFromTheContext();
    void settingsHandshake();
    void echoFrames_data();
    void echoFrames();
    void echoQueueWritesWithinTheBudget();
    void echoEntryNotWrittenWholeStaysQueued();
    void echoQueuedWhileAPassWrites();
};

void TestResponseReceive::framesOfOnePass_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<int>("left");
    // An event line holds the event number and then decimal values. In the second frame keypad
    // 0x0304 reads 772, key '9' reads 9, 0x1234 reads 4660 and 0x0506 reads 1286.
    QTest::newRow("two frames in one pass, in order")
        << keyFrame(0x0102, '5', 3, 1) + keyFrame(0x0304, '9', 0x1234, 0x0506)
        << QStringList{"1218 258 0 3 1", "1218 772 9 4660 1286"} << 0;
    QTest::newRow("bytes before a head byte are skipped")
        << hex("00 11 22") + keyFrame(7, '1', 1, 0) << QStringList{"1218 7 1 1 0"} << 0;
    // A pass needs more than four bytes before it takes any, so a bare head stays in the driver,
    // to be read together with what follows it.
    QTest::newRow("exactly 4 bytes are not read") << hex("f7 07 00 05") << QStringList() << 4;
}

void TestResponseReceive::framesOfOnePass()
{
    QFETCH(QByteArray, bytes);
    ResponseWorld world;
    OpenHost open(world, 6);
    open.host.send(bytes);
    // The bytes must have reached the reading side before the pass, or it would find a shorter
    // stream than the row describes.
    QVERIFY(world.settle());
    open.thread.ReadComDataNorvC();
    // Events reach the receiver through the event loop, so they have to be processed before the
    // lines are compared.
    QCoreApplication::processEvents();
    QTEST(open.events.lines, "events");
    QTEST(open.list.BytesAvailable(0), "left");
}

void TestResponseReceive::payloadSplitOverPasses_data()
{
    QTest::addColumn<bool>("goodChecksum");
    QTest::newRow("checksum right: handed on") << true;
    QTest::newRow("checksum wrong: dropped") << false;
}

void TestResponseReceive::payloadSplitOverPasses()
{
    QFETCH(bool, goodChecksum);
    ResponseWorld world;
    OpenHost open(world, 6);
    QByteArray frame = keyFrame(0x0102, '3', 2, 2);
    // Flipping the lowest bit of the last byte damages the checksum alone; the head and the data
    // stay as they were.
    if (!goodChecksum)
        frame[frame.size() - 1] = char(frame.at(frame.size() - 1) ^ 0x01);
    // The frame has 10 bytes: a head of 4, then 5 of data and 1 checksum. Seven of them cut it
    // inside the data.
    open.host.send(frame.left(7));
    QVERIFY(world.settle());
    // The category must be on for the debug line to be written at all: Qt Test fails a test whose
    // expected message does not appear.
    const KtTests::CategoryOn debug("kt.server");
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^可读大小：3，小于包体长度：5 \\+ 1")));
    open.thread.ReadComDataNorvC();
    // The first pass has taken the 4 bytes of the head and left the 3 data bytes, since 3 is less
    // than the 5 + 1 it needs. The head is remembered by the thread, so the second pass carries on
    // with the data and does not look for a new head byte.
    QCOMPARE(open.list.BytesAvailable(0), 3);
    open.host.send(frame.mid(7));
    QVERIFY(world.settle());
    open.thread.ReadComDataNorvC();
    QCoreApplication::processEvents();
    QCOMPARE(open.events.lines, goodChecksum ? QStringList{"1218 258 3 2 2"} : QStringList());
    // Both rows end with an empty driver: a frame with a wrong checksum is consumed whole, just
    // without an event.
    QCOMPARE(open.list.BytesAvailable(0), 0);
}

void TestResponseReceive::frameAfterABadOneComesOnePassLater()
{
    ResponseWorld world;
    OpenHost open(world, 6);
    QByteArray bad = keyFrame(1, '1', 0, 0);
    // Index 6 is the third data byte, after the 4 bytes of the head. The length is intact, so the
    // pass still finds the end of the frame and fails on the checksum.
    bad[6] = char(0x77);   // a payload byte damaged on the way
    open.host.send(bad + keyFrame(2, '2', 0, 0));
    QVERIFY(world.settle());
    open.thread.ReadComDataNorvC();
    QCoreApplication::processEvents();
    // The pass ends at the damaged frame even though a good one is already waiting behind it. That
    // one is picked up by the next pass.
    QVERIFY(open.events.lines.isEmpty());
    open.thread.ReadComDataNorvC();
    QCoreApplication::processEvents();
    QCOMPARE(open.events.lines, QStringList{"1218 2 2 0 0"});
}

void TestResponseReceive::lengthOver64ClearsTheRecord()
{
    ResponseWorld world;
    OpenHost open(world, 6);
    // 0x41 is 65, one more than the 64 data bytes allowed. The 66 bytes that follow are what such
    // a frame would need: 65 of data and a checksum.
    open.host.send(hex("f7 01 00 41") + QByteArray(66, '\x01'));
    QVERIFY(world.settle());
    QVERIFY(!open.thread.ProcessRecvComData(open.list.BytesAvailable(0)));
    // Only the 4 bytes of the head were taken. The method gives up on the length without reading
    // the data, so all 66 bytes remain.
    QCOMPARE(open.list.BytesAvailable(0), 66);
}

void TestResponseReceive::switchWaitsForTheRunningPassOnly_data()
{
    QTest::addColumn<bool>("readingOff");
    QTest::newRow("reading switched off") << true;
    QTest::newRow("test receiver changed") << false;
}

// Two promises are checked together: the new value is visible at once, and the call that sets it
// returns only after the running pass is over. The receive thread really runs here, and a second
// thread makes the call, because the test thread has to watch both.
void TestResponseReceive::switchWaitsForTheRunningPassOnly()
{
    QFETCH(bool, readingOff);
    ResponseWorld world;
    OpenHost open(world, 6);
    ResponseEvents otherReceiver;
    QElapsedTimer clock;
    clock.start();
    // The receive thread's first pass is held in its pause until the test lets it go.
    std::atomic<bool> inPass{false};
    std::atomic<bool> release{false};
    std::atomic<qint64> passEndedAt{-1};
    std::atomic<qint64> switchedAt{-1};
    // The hook is called for pauses on whichever thread sleeps. It holds only the receive thread,
    // and only until passEndedAt is set, so later passes run freely. The 10-second limit ends the
    // hold even if the test never lets go.
    world.sleeper.whileAsleep = [&](int) {
        if (QThread::currentThread() != &open.thread || passEndedAt >= 0)
            return;
        inPass = true;
        (void)QTest::qWaitFor([&] { return release.load(); }, 10000);
        passEndedAt = clock.nsecsElapsed();
    };
    std::unique_ptr<QThread> switcher;
    // A failed check returns from the test at once, so the guard has to free the held pass and
    // join both threads before the variables they use go out of scope. The pass is released first,
    // because the switching thread may be waiting for it.
    const auto stop = qScopeGuard([&] {
        release = true;
        open.thread.requestInterruption();
        open.thread.wait();
        if (switcher)
            switcher->wait();
    });
    // Switched on before the thread starts, so the first pass already reads and there is no
    // running pass for this call to wait for.
    open.thread.SetReadEnable(true);
    open.thread.start();
    QTRY_VERIFY_WITH_TIMEOUT(inPass.load(), 10000);
    // Asking for the switch never waits for a pass.
    QVERIFY(open.thread.readEnabled());
    // Had readEnabled() waited for the pass, it would have returned only after the hold timed out,
    // and passEndedAt would be set by now.
    QVERIFY2(passEndedAt < 0, "the switch was read only once the held pass had given up");

    switcher.reset(QThread::create([&] {
        if (readingOff)
            open.thread.SetReadEnable(false);
        else
            open.thread.SetTestReceiver(&otherReceiver);
        switchedAt = clock.nsecsElapsed();
    }));
    switcher->start();
    // The switch turns at once; its caller waits for the running pass.
    QTRY_VERIFY_WITH_TIMEOUT(readingOff ? !open.thread.readEnabled() : open.thread.testReceiver.load() == &otherReceiver,
                             10000);
    // Still -1: the new value can be seen, but the call that set it has not returned, since the
    // pass is held.
    QCOMPARE(switchedAt.load(), qint64(-1));
    release = true;
    QVERIFY(switcher->wait(10000));
    QVERIFY(passEndedAt >= 0);
    // From the pass's last pause to the caller's return: the wake of one thread, never a poll.
    const qint64 afterPassMs = (switchedAt - passEndedAt) / 1000000;
    // Times are in nanoseconds, divided down to milliseconds. The call must return after the pause
    // ended, which shows that it waited, and within 100 ms of it.
    QVERIFY2(switchedAt > passEndedAt && afterPassMs < 100,
             qPrintable(QStringLiteral("returned %1 ms after the pass").arg(afterPassMs)));
    // Changing the test receiver leaves reading switched on; only the other row turns it off.
    QCOMPARE(open.thread.readEnabled(), !readingOff);
}

void TestResponseReceive::rushRegistersUpToTheLimit()
{
    ResponseWorld world;
    OpenHost open(world, 5);
    Question question(1);
    question.edit([](AnswerContext& c) { c.rushLimit = 2; c.optionCount = 4; c.optionStyle = 1; c.optionFlag = 0x0F; });
    const AnswerContext context = AnswerContext::snapshot();
    // With a limit of 2, keypads 7 and 9 fill the list and 11 is turned away without an answer.
    // The second press of 7 comes when the list is full, but 7 is already in it and is
    // acknowledged again.
    for (quint16 keypad : {7, 9, 11, 7}) {
        open.host.send(rushPress(keypad));
        QVERIFY(world.settle());
        open.thread.ReadComDataNorvC();
    }
    QVERIFY(world.settle());
    const QByteArray ack7 = QuestionFrames::rushAck(context, 7, 5);
    const QByteArray ack9 = QuestionFrames::rushAck(context, 9, 5);
    // After the length 04 come the option count 4, style 1 and flag 0F set above, then f5. The
    // checksum is the XOR of the bytes before it, here 0x0B; the zero byte is left out of the
    // expression because it changes nothing.
    QCOMPARE(ack7, hex("f7 07 00 04 04 01 0f f5") + QByteArray(1, char(0xF7 ^ 0x07 ^ 0x04 ^ 0x04 ^ 0x01 ^ 0x0F ^ 0xF5)));
    QCOMPARE(open.take(), ack7 + ack7 + ack7 + ack9 + ack9 + ack9 + ack7 + ack7 + ack7);
    QCoreApplication::processEvents();
    // Registration is reported once per keypad: the repeated press of 7 gets its acknowledgements
    // but no second event.
    QCOMPARE(open.events.lines, (QStringList{"1219 7 " + textBytes(""), "1219 9 " + textBytes("")}));
    QCOMPARE(AnswerContext::snapshot().rushList, (QList<int>{7, 9}));
    // Each acknowledgement goes out three times with 100 ms between the copies, which makes two
    // pauses for each of the three answered presses.
    QCOMPARE(world.sleeper.recorded().count(100), 6);
}

void TestResponseReceive::answersOfModelFive_data()
{
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<QStringList>("events");
    // 0x0203 is 515, and the twentieth letter is T, so U to Y are cut off without the frame being
    // refused.
    QTest::newRow("a 25-byte text arrives as its first 20")
        << textFrame(0x0203, "ABCDEFGHIJKLMNOPQRSTUVWXY") << QStringList{"1219 515 " + textBytes("ABCDEFGHIJKLMNOPQRST")};
    QTest::newRow("data byte 5 = 01 is dropped") << textFrame(3, "A", 1) << QStringList();
    QTest::newRow("length 6 is an empty text") << textFrame(3, "") << QStringList{"1219 3 " + textBytes("")};
}

void TestResponseReceive::answersOfModelFive()
{
    QFETCH(QByteArray, frame);
    ResponseWorld world;
    OpenHost open(world, 5);
    Question question(2);
    open.host.send(frame);
    QVERIFY(world.settle());
    open.thread.ReadComDataNorvC();
    QCoreApplication::processEvents();
    QTEST(open.events.lines, "events");
}

void TestResponseReceive::packetOfModelSeven_data()
{
    QTest::addColumn<QByteArray>("packet");
    QTest::addColumn<bool>("testMode");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QStringList>("testEvents");
    // The third byte is the XOR of the first two: 2B ^ 85 = AE. The same packet is reported as
    // 1209 to the test receiver in test mode and as 1205 to the event receiver while answering.
    QTest::newRow("2B 85 AE in test mode") << hex("2b 85 ae") << true << QStringList() << QStringList{"1209 181 A"};
    QTest::newRow("2B 85 AE answering") << hex("2b 85 ae") << false << QStringList{"1205 181 A"} << QStringList();
    QTest::newRow("function key 82") << hex("00 82 82") << false << QStringList{"1203 11 "} << QStringList();
    QTest::newRow("function key in test mode") << hex("00 88 88") << true << QStringList() << QStringList{"1209 0 1"};
    // 2B ^ 85 is not 00, so the first packet fails. The intact packet behind it is thrown away
    // with it, and the driver is left empty.
    QTest::newRow("a packet that does not check drops all") << hex("2b 85 00 2b 85 ae") << false << QStringList()
                                                            << QStringList();
}

void TestResponseReceive::packetOfModelSeven()
{
    QFETCH(QByteArray, packet);
    ResponseWorld world;
    OpenHost open(world, 7);
    Question question(2);
    QFETCH(bool, testMode);
    open.thread.testMode = testMode;
    open.host.send(packet);
    QVERIFY(world.settle());
    open.thread.ReadComDataA();
    QCoreApplication::processEvents();
    QTEST(open.events.lines, "events");
    QTEST(open.testEvents.lines, "testEvents");
    QCOMPARE(open.list.BytesAvailable(0), 0);
}

void TestResponseReceive::framesFromTheContext_data()
{
    QTest::addColumn<int>("options");
    QTest::addColumn<QByteArray>("question");   // without the checksum
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<int>("stored");
    // Question type 2 (type code 4), style 1, flag 0x0B, answer index 1, text "Hi", id 0x0201.
    QTest::newRow("120 options are sent as 99 and stored so")
        << 120 << hex("f5 01 02 08 03 63 01 0b 04 02 48 69") << hex("f7 00 00 0b f5 01 02 03 63 01 0b 04 02 48 69") << 99;
    // With a count of 0 the stored style and flag are replaced by 02 and 1a, and "Hi" by a single
    // 00. The lengths shrink to 07 and 0a accordingly.
    QTest::newRow("no options: style 2, flag 1A, no text")
        << 0 << hex("f5 01 02 07 03 00 02 1a 04 02 00") << hex("f7 00 00 0a f5 01 02 03 00 02 1a 04 02 00") << 0;
}

void TestResponseReceive::framesFromTheContext()
{
    QFETCH(int, options);
    QFETCH(QByteArray, question);
    QFETCH(QByteArray, settings);
    ResponseWorld world;
    OpenHost open(world, 5);
    Question context(2);
    context.edit([options](AnswerContext& c) {
        c.optionCount = options; c.optionStyle = 1; c.optionFlag = 0x0B; c.answerMark = 2;
        c.text = QStringLiteral("Hi"); c.questionId = 0x0201;
    });
    open.thread.SendQuestionFrame(3);
    open.thread.SendQuestionSettings();
    QVERIFY(world.settle());
    QCOMPARE(open.take(), HostFrame::withChecksum(question) + HostFrame::withChecksum(settings));
    // The limit of 99 is written back to the shared context and not just applied to the frame.
    QTEST(AnswerContext::snapshot().optionCount, "stored");
}

// The first request is answered with ten settings broadcasts and the notice, the second with ten
// broadcasts and the question itself. The settings counter, which starts at 1, decides nothing
// visible here beyond having to be 0 at the end.
void TestResponseReceive::settingsHandshake()
{
    ResponseWorld world;
    OpenHost open(world, 5);
    Question question(2);
    // As a set question leaves it: settings sent once.
    question.edit([](AnswerContext& c) { c.questionState = 3; c.settingsCounter = 1; c.optionCount = 4; c.questionId = 5; });
    const QByteArray request = HostFrame::frame(0xF5, 0, hex("e3"));
    QByteArray broadcast;
    {
        // The lock lives only in this block, so it is free again before the pass, which works on
        // the same context.
        QMutexLocker lock(&AnswerContext::mutex());
        broadcast = QuestionFrames::settingsBroadcast(AnswerContext::shared(), false);
    }
    open.host.send(request);
    QVERIFY(world.settle());
    open.thread.ReadComDataNorvC();
    QVERIFY(world.settle());
    QCOMPARE(open.take(), broadcast.repeated(10) + QuestionFrames::settingsNotice());
    open.host.send(request);
    QVERIFY(world.settle());
    open.thread.ReadComDataNorvC();
    QVERIFY(world.settle());
    QByteArray questionFrame;
    {
        QMutexLocker lock(&AnswerContext::mutex());
        // Built after the second pass, so it reflects the context as that pass left it.
        questionFrame = QuestionFrames::questionFrame(AnswerContext::shared(), 5, false);
    }
    QCOMPARE(open.take(), broadcast.repeated(10) + questionFrame);
    QCOMPARE(AnswerContext::snapshot().settingsCounter, 0);
    // The last byte is the XOR of the others: F4 ^ C0 ^ 01 = 35.
    QCOMPARE(QuestionFrames::settingsNotice(), hex("f4 00 c0 01 35"));
}

void TestResponseReceive::echoFrames_data()
{
    QTest::addColumn<QByteArray>("up");
    QTest::addColumn<quint16>("keypad");
    QTest::addColumn<quint16>("value");
    QTest::addColumn<QByteArray>("head");   // bytes 0 to 17
    // After fc, the keypad and the length 2d come the value 0x0302 as 02 03, a zero, ten bytes of
    // text and another zero. The letters K and L do not fit into the ten.
    QTest::newRow("an up text of 12 sends its first 10")
        << QByteArray("ABCDEFGHIJKL") << quint16(1) << quint16(0x0302) << hex("fc 01 00 2d 02 03 00 4142434445464748494a 00");
    QTest::newRow("keypad 0x1234 as 34 12") << QByteArray() << quint16(0x1234) << quint16(0)
                                            << hex("fc 34 12 2d 00 00 00 00000000000000000000 00");
}

void TestResponseReceive::echoFrames()
{
    QFETCH(QByteArray, up);
    KEYPADECHOCONTENT content;
    QFETCH(quint16, keypad);
    QFETCH(quint16, value);
    content.keypadId = keypad;
    content.value = value;
    std::memcpy(content.upContent, up.constData(), size_t(qMin(up.size(), 19)));
    std::memcpy(content.middleContent, "0123456789abcdefXYZ", 19);
    const QByteArray frame = QComWriteThread::echoFrame(content);
    // 4 bytes of head, 45 (0x2D) of data and 1 checksum.
    QCOMPARE(frame.size(), 50);
    QTEST(frame.left(18), "head");
    // The middle text has 16 places from byte 18 on, so X, Y and Z are not sent.
    QCOMPARE(frame.mid(18, 16), QByteArray("0123456789abcdef"));
    QCOMPARE(frame.at(49), char(HostFrame::checksum(frame.constData(), 49)));
    // An empty record leaves only fc and 2d different from zero, and FC ^ 2D = D1.
    QCOMPARE(quint8(QComWriteThread::echoFrame(KEYPADECHOCONTENT()).at(49)), quint8(0xD1));
}

void TestResponseReceive::echoQueueWritesWithinTheBudget()
{
    ResponseWorld world;
    OpenHost open(world, 6);
    QComWriteThread writer;
    writer.SetDevice(&open.list, 0);
    const QByteArray expected = queueEchoes(writer, {1, 2, 3});
    // Opening the device may have recorded pauses of its own; only those of the write pass are to
    // be compared.
    world.sleeper.waits.clear();
    writer.WriteQueued();
    QVERIFY(world.settle());
    QCOMPARE(open.take(), expected);
    QCOMPARE(writer.queuedCount(), 0);
    // One pause of 20 ms, then 3 ms for each of the two gaps between three frames.
    QCOMPARE(world.sleeper.recorded(), (QList<int>{20, 3, 3}));
}

namespace {

// A device whose driver still holds `pending` bytes to send.
class BusyDevice : public NorvikC
{
public:
    explicit BusyDevice(int pending) : NorvikC(5520, 5520), m_pending(pending) {}
    // A fixed number, so the space left does not change while a pass writes.
    int bytesToWrite() override { return m_pending; }

private:
    int m_pending;
};

} // namespace

void TestResponseReceive::echoEntryNotWrittenWholeStaysQueued()
{
    ResponseWorld world;
    Platform::FakeSerialPort fake;
    DeviceWrapper list(5520, 5520);
    list.AddToList(new BusyDevice(5500));
    QComWriteThread writer;
    writer.SetDevice(&list, 0);
    writer.AddEchoContent(KEYPADECHOCONTENT());
    QCOMPARE(list.GetDevice(0)->openHost(3, 0), 0);
    // 5500 pending leave no room for one entry.
    writer.WriteQueued();
    // 5500 of 5520 leave 20 bytes, less than the 50 of an echo frame. Nothing is written, not even
    // a part, and the entry keeps its place.
    QVERIFY(fake.written.isEmpty());
    QCOMPARE(writer.queuedCount(), 1);

    list.Clear();
    // The writer was given the list and an index, not a device, so it uses the new device at index
    // 0 without being set again.
    list.AddToList(new BusyDevice(0));
    QCOMPARE(list.GetDevice(0)->openHost(3, 0), 0);
    fake.writeLimit = 10;
    writer.WriteQueued();
    // The port takes 10 of the 50 bytes. A partly written entry counts as not sent and stays in
    // the queue.
    QCOMPARE(fake.written.size(), 10);
    QCOMPARE(writer.queuedCount(), 1);
    fake.writeLimit = -1;
    writer.WriteQueued();
    QCOMPARE(writer.queuedCount(), 0);
    // The repeat is the whole frame from its first byte, not the 40 bytes that were missing.
    QCOMPARE(fake.writes.last(), QComWriteThread::echoFrame(KEYPADECHOCONTENT()));
}

void TestResponseReceive::echoQueuedWhileAPassWrites()
{
    ResponseWorld world;
    OpenHost open(world, 6);
    QComWriteThread writer;
    writer.SetDevice(&open.list, 0);
    QByteArray expected = queueEchoes(writer, {1, 2});
    // The pass is held in its first pause between two frames until the third text is queued.
    std::atomic<bool> inPause{false};
    std::atomic<bool> added{false};
    std::atomic<bool> addedDuringThePause{false};
    std::unique_ptr<QThread> pass(QThread::create([&writer] { writer.WriteQueued(); }));
    // Set before the pass starts, so its first pause is already seen. The 20 ms pause is let
    // through; the first 3 ms one is held, and exchange() makes sure that no later one is.
    world.sleeper.whileAsleep = [&](int milliseconds) {
        if (QThread::currentThread() == pass.get() && milliseconds == 3 && !inPause.exchange(true)) {
            addedDuringThePause = QTest::qWaitFor([&] { return added.load(); }, 10000);
            return;
        }
        world.settle();
    };
    // If a check fails early, the held pass must be let go and joined before the variables it
    // refers to are destroyed.
    const auto stop = qScopeGuard([&] {
        added = true;
        pass->wait();
    });
    pass->start();
    QTRY_VERIFY_WITH_TIMEOUT(inPause.load(), 10000);
    // If queueing had to wait for the pass, added would be set only after the hold had timed out,
    // and addedDuringThePause would stay false.
    expected += queueEchoes(writer, {3});
    added = true;
    QVERIFY(pass->wait(10000));
    QVERIFY2(addedDuringThePause.load(), "queueing a text waited for the pass's writes");
    QVERIFY(world.settle());
    // WriteQueued() was called once, so the third text was sent by the pass that was already
    // running when it was queued.
    QCOMPARE(open.take(), expected);
    QCOMPARE(writer.queuedCount(), 0);
}

KT_TEST(TestResponseReceive)
#include "TestResponseReceive.moc"
