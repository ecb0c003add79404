// The board program's commands as the controller takes them from its receiver window: which reach
// the frames, which are answered by reports of their own, which re-read the settings, and which do
// nothing.

#include "FrameTestWorld.h"
#include "ServerTestWorld.h"

#include "hotkey/gui/CopyDataMessageRecvWidget.h"
#include "hotkey/gui/MainSettingsWidget.h"

#include "KtTestLog.h"
#include "KtTestRegistry.h"
#include "platform/messages/BoardLinkConstants.h"
#include "platform/messages/BoardLinkMessages.h"

#include <QtTest>

namespace Link = Platform::BoardLink;

namespace {

// The lines that the least forms of the language change log.
QStringList notBuiltLines(const QStringList& lines)
{
    // A line "X: not built yet" is returned as "X"; lines without this ending are left out.
    const QString mark = QStringLiteral(": not built yet");
    QStringList found;
    for (const QString& line : lines)
        if (line.endsWith(mark))
            found << line.chopped(mark.size());
    return found;
}

} // namespace

// Tests share no state: each builds its own world and its own controller. The world is declared
// first, so the controller is destroyed while the channel it uses still exists.
class TestServerCommands : public QObject
{
    Q_OBJECT

private slots:
    void receiverIsOpenUnderItsTitle();
    void commands_data();
    void commands();
    void penStatusAnsweredByTheFrame();
    void shortRecordIsIgnored();
    void settingsChangedRereadsTheBoardPensOnly();

private:
    // Delivers `message` to the server's receiver as the board program would, then command 11,
    // and waits for that answer: whatever `message` did is done by then. `sent`: the reports sent
    // for `message`, the sentinel's answer not counted.
    static void deliverAndSettle(ServerTestWorld& world, const Platform::CopyDataMessage& message,
                                 QList<Platform::FakeCopyDataChannel::Sent>& sent);
};

// A failed check in here returns only from this helper, not from the test that called it. Callers
// therefore look at currentTestFailed() before they use `sent`, which may not have been filled.
void TestServerCommands::deliverAndSettle(ServerTestWorld& world, const Platform::CopyDataMessage& message,
                                          QList<Platform::FakeCopyDataChannel::Sent>& sent)
{
    const QString receiver = Link::kServerReceiverTitle;
    // Reports already sent, such as those of the controller's start, are left out by counting from
    // here.
    const int before = world.channel.sent.size();
    QVERIFY(world.channel.deliver(receiver, message));
    // Delivered second on purpose: its answer marks the end of the wait only because the commands
    // are taken in the order they came.
    QVERIFY(world.channel.deliver(receiver, Link::commandMessage(1234, Link::kCmdIsIWBConnected)));
    // Answers are reports of their own, sent after the command's turn, never inside the delivery.
    QCOMPARE(world.channel.sent.size(), before);
    QTRY_VERIFY_WITH_TIMEOUT(world.channel.sent.size() > before
                                 && world.channel.sent.last().message.wParam == Link::kKindIWBConnected,
                             10000);
    // With 3 reports before and command 12 delivered, the list grows to 5: mid(3) gives two, the
    // last is the sentinel's answer, and the one for command 12 remains.
    sent = world.channel.sent.mid(before);
    sent.removeLast();
}

void TestServerCommands::receiverIsOpenUnderItsTitle()
{
    ServerTestWorld world;
    {
        // The inner block ends the controller's life before the world's, so the title can be
        // looked up both while the controller exists and after it has gone.
        const MainSettingsWidget controller;
        QVERIFY(controller.copyDataReceiver()->isOpen());
        QCOMPARE(controller.copyDataReceiver()->windowTitle(), QLatin1String(Link::kServerReceiverTitle));
        QVERIFY(world.channel.findWindow(Link::kServerReceiverTitle));
        // The receiver is found by its title without ever being shown to the user.
        QVERIFY(controller.copyDataReceiver()->isHidden());
    }
    QVERIFY(!world.channel.findWindow(Link::kServerReceiverTitle));
}

void TestServerCommands::commands_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<bool>("framesPresent");
    // Signed, unlike the wParam it is compared with, so that -1 can stand for no answer.
    QTest::addColumn<qint64>("kind");            // the answer's kind; -1 none
    QTest::addColumn<quint64>("tag");
    QTest::addColumn<QByteArray>("answer");      // its record
    QTest::addColumn<QStringList>("expectedWrites");   // "<frame>: <report>", the reports written to the frames

    const QByteArray one = Link::encodeInt32(1);
    const QByteArray zero = Link::encodeInt32(0);
    // Expected writes go through the same report builder as the tests' other frame reports, so a
    // row needs to give only the leading bytes.
    const auto padded = [](const char* hex) { return QString::fromLatin1(FrameTests::report(hex).toHex()); };
    // The mouse commands are one-way: each writes a single report to its own frame and sends
    // nothing back to the board.
    QTest::newRow("9: coordinate receiver's mouse on") << 9 << true << qint64(-1) << quint64(0) << QByteArray()
                                                       << QStringList{"receiver: " + padded("fecc")};
    QTest::newRow("10: coordinate receiver's mouse off") << 10 << true << qint64(-1) << quint64(0) << QByteArray()
                                                         << QStringList{"receiver: " + padded("feff")};
    QTest::newRow("14: four-point frame's mouse on") << 14 << true << qint64(-1) << quint64(0) << QByteArray()
                                                     << QStringList{"four-point: " + padded("fda4000000ff")};
    QTest::newRow("15: four-point frame's mouse off") << 15 << true << qint64(-1) << quint64(0) << QByteArray()
                                                      << QStringList{"four-point: " + padded("fda4000000cc")};
    // With no frame present the command is dropped without an answer, so the board is not told
    // that it had no effect.
    QTest::newRow("14 without a frame: nothing") << 14 << false << qint64(-1) << quint64(0) << QByteArray()
                                                 << QStringList{};
    // Connection queries are answered either way, with 1 or 0. The tag is part of the answer and
    // differs between the two: 12 with kind 11, but 0 with kind 12.
    QTest::newRow("11: kind 11 with 1") << 11 << true << qint64(11) << quint64(12) << one << QStringList{};
    QTest::newRow("11: kind 11 with 0") << 11 << false << qint64(11) << quint64(12) << zero << QStringList{};
    QTest::newRow("12: kind 12 with 1, tag 0") << 12 << true << qint64(12) << quint64(0) << one << QStringList{};
    QTest::newRow("12: kind 12 with 0, tag 0") << 12 << false << qint64(12) << quint64(0) << zero << QStringList{};
    // The fake frame has no scripted reply here, so the query shows up as a write and no report
    // follows. The case with a reply is in penStatusAnsweredByTheFrame.
    QTest::newRow("1: the frame asked, no answer from it") << 1 << true << qint64(-1) << quint64(0)
                                                           << QByteArray() << QStringList{"four-point: " + padded("fdac01")};
    QTest::newRow("1: no frame, no answer") << 1 << false << qint64(-1) << quint64(0) << QByteArray()
                                            << QStringList{};
    // Numbers below, between and above those in the rows before must neither write to a frame nor
    // bring an answer.
    for (int command : {0, 2, 3, 4, 5, 7, 8, 13, 16, -1, 4097})
        QTest::addRow("%d: nothing", command) << command << true << qint64(-1) << quint64(0) << QByteArray()
                                              << QStringList{};
}

void TestServerCommands::commands()
{
    QFETCH(int, command);
    QFETCH(bool, framesPresent);
    QFETCH(qint64, kind);
    ServerTestWorld world;
    world.channel.windows.append(Link::kIwbReceiverTitle);
    FrameTests::FrameHidWorld frames;
    // The devices are in place before the controller is made, so it meets them at its start.
    if (framesPresent)
        frames.backend.setDevices(FrameTests::fourPointCollections() << FrameTests::receiverCollection());
    const MainSettingsWidget controller;
    // Drops what the controller's start wrote to the frames, so that only writes caused by the
    // command are compared.
    frames.backend.clearWritten(FrameTests::kFourPointPath);
    frames.backend.clearWritten(FrameTests::kReceiverPath);

    QList<Platform::FakeCopyDataChannel::Sent> sent;
    deliverAndSettle(world, Link::commandMessage(Platform::windowHandleForTitle(Link::kIwbReceiverTitle), command), sent);
    // Without this return, the checks below would run on an incomplete list and add failures that
    // hide the first one.
    if (QTest::currentTestFailed())
        return;

    // The writes go out on the frames' write threads.
    const auto reached = [&] {
        // Lines are grouped by frame, not by time: the receiver's come first, then the four-point
        // frame's.
        QStringList lines;
        for (const QByteArray& written : frames.writtenHex(FrameTests::kReceiverPath))
            lines << "receiver: " + QString::fromLatin1(written);
        for (const QByteArray& written : frames.writtenHex(FrameTests::kFourPointPath))
            lines << "four-point: " + QString::fromLatin1(written);
        return lines;
    };
    QFETCH(QStringList, expectedWrites);
    QTRY_COMPARE_WITH_TIMEOUT(reached(), expectedWrites, 10000);
    // The exact number matters twice: it rules out extra reports, and it makes the calls of
    // first() below valid, since a mismatch ends the test here.
    QCOMPARE(sent.size(), kind < 0 ? 0 : 1);
    if (kind >= 0) {
        // The answer goes to the window whose handle the command carried.
        QCOMPARE(sent.first().window, Platform::windowHandleForTitle(Link::kIwbReceiverTitle));
        QCOMPARE(sent.first().message.wParam, quint64(kind));
        QTEST(sent.first().message.dwData, "tag");
        QTEST(sent.first().message.data, "answer");
    }
    // None of these commands may start a program.
    QVERIFY(world.starter.calls.isEmpty());
}

void TestServerCommands::penStatusAnsweredByTheFrame()
{
    ServerTestWorld world;
    world.channel.windows.append(Link::kIwbReceiverTitle);
    FrameTests::FrameHidWorld frames;
    frames.backend.setDevices(FrameTests::fourPointCollections());
    // Set up before the controller exists, so the reply is ready whenever the query is written.
    FrameTests::ScriptedFrame fourPoint(frames.backend, FrameTests::kFourPointPath);
    // The pen-tray report that answers the query: black pen and pointer lifted.
    fourPoint.on("fdac01", {FrameTests::report("fdac000000010000000001")});
    const MainSettingsWidget controller;
    // Taken after the controller's start, so its own reports do not count towards the two
    // expected.
    const int before = world.channel.sent.size();

    QVERIFY(world.channel.deliver(Link::kServerReceiverTitle,
                                  Link::commandMessage(Platform::windowHandleForTitle(Link::kIwbReceiverTitle),
                                                       Link::kCmdGetPenStatus)));
    // The answer to the command, and the tray's report itself, which reaches the board as every
    // change of the tray does: kind 2 twice, each with the states as 1 and 2.
    STPENSTATUSC lifted;
    // Bytes 5 to 10 of the scripted report are 01 00 00 00 00 01. Each is sent on as its value
    // plus one, so 1 (lifted) becomes 2 and 0 becomes 1, which gives 2 1 1 1 1 2.
    const qint32 states[6] = {2, 1, 1, 1, 1, 2};
    std::copy_n(states, 6, lifted.status);
    const Platform::CopyDataMessage expected{Link::kKindPenStatus, Link::kLinkTag, Link::encodePenStatus(lifted)};
    QTRY_COMPARE_WITH_TIMEOUT(world.channel.sent.size(), before + 2, 10000);
    // Both reports have to be equal, so it does not matter which of the two was sent first.
    for (const Platform::FakeCopyDataChannel::Sent& report : world.channel.sent.mid(before))
        QCOMPARE(report.message, expected);
    // The written reports were not cleared after the start, so a count of one also shows that the
    // start did not send this query itself.
    QCOMPARE(frames.writtenHex(FrameTests::kFourPointPath).count(FrameTests::report("fdac01").toHex()), 1);
}

void TestServerCommands::shortRecordIsIgnored()
{
    ServerTestWorld world;
    world.channel.windows.append(Link::kIwbReceiverTitle);
    const MainSettingsWidget controller;
    // Collects from here on, after the controller's start, so the counts below cover just the two
    // deliveries.
    const KtTests::CategoryLines lines("kt.server");

    // Command 11 in two bytes: no command at all.
    QList<Platform::FakeCopyDataChannel::Sent> sent;
    // 0b 00 is the low half of the number 11, where a full record has four bytes. Were it taken as
    // command 11, it would bring an answer and a second "cmd received" line.
    deliverAndSettle(world, {1234, Link::kLinkTag, QByteArray::fromHex("0b00")}, sent);
    if (QTest::currentTestFailed())
        return;

    QVERIFY(sent.isEmpty());
    // Both messages arrived; only the sentinel was a command.
    QCOMPARE(lines.lines().count(QStringLiteral("Receive WM_COPYDATA: 1234")), 2);
    QCOMPARE(lines.lines().count(QStringLiteral("IWB_IsConnected cmd received")), 1);
}

void TestServerCommands::settingsChangedRereadsTheBoardPensOnly()
{
    ServerTestWorld world;
    world.channel.windows.append(Link::kIwbReceiverTitle);
    const MainSettingsWidget controller;
    // A reference to the controller's own settings, so the reads after the command see what it
    // changed.
    const TavroConfig& config = controller.tavroConfig();
    using Context = TavroConfig::Context;
    // The value before the change. Without this check, "Undo" further down would not prove that
    // the file was read again.
    QCOMPARE(config.function(Context::Board, TavroConfig::PenA, QStringLiteral("Up")), QStringLiteral("Previous"));

    // Written once the controller has read its settings. The file changes the board, presentation
    // and camera contexts together, so the checks can tell which of them the command reads again.
    world.writeOption("[TavroAFunction]\nUp=Undo\n[TavroBSwitch]\nDown=false\n"
                      "[TavroAForPPTFunction]\nNextShortPress=Eraser\nPenColor=#FFFFFF\n"
                      "[TavroBForCameraFunction]\nDown=Pen\n[TavroAForCameraSwitch]\nUp=false\n");
    const KtTests::CategoryLines lines("kt.server");
    QList<Platform::FakeCopyDataChannel::Sent> sent;
    deliverAndSettle(world, Link::commandMessage(1234, Link::kCmdSprelworkConfigChanged), sent);
    if (QTest::currentTestFailed())
        return;

    // The board gets no confirmation: the command brings no report of its own.
    QVERIFY(sent.isEmpty());
    QCOMPARE(config.function(Context::Board, TavroConfig::PenA, QStringLiteral("Up")), QStringLiteral("Undo"));
    // Down=false under [TavroBSwitch] shows here as flag 11 being off, so the board's switches are
    // read again along with its functions.
    QVERIFY(!config.switchFlag(11));
    // The language stayed as it was: nothing to change.
    QCOMPARE(notBuiltLines(lines.lines()), QStringList{});
    // The presentation and camera contexts wait for the next start or Apply.
    QCOMPARE(config.function(Context::Presentation, TavroConfig::PenA, QStringLiteral("NextShortPress")),
             QStringLiteral("NextSlide"));
    // The file's single PenColor has not been taken in: the list still holds four colours.
    QCOMPARE(config.presentationColors(TavroConfig::PenA).size(), 4);
    QCOMPARE(config.function(Context::Camera, TavroConfig::PenB, QStringLiteral("Down")), QStringLiteral("Next"));
    // Still on, although the file now has Up=false under [TavroAForCameraSwitch].
    QVERIFY(config.switchFlag(38));
}

KT_TEST(TestServerCommands)
#include "TestServerCommands.moc"
