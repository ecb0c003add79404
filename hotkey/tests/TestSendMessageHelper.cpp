// The server's reports with the fake window channel: each operation's window, kind, tag and bytes;
// the pen-tray switches and the start of a closed board program; touches on the primary screen,
// sent without a look-up each while their window takes them; and a receiver that does not answer.

#include "ServerTestWorld.h"

#include "hotkey/SendMessageHelper.h"
#include "hotkey/ServerConstants.h"

#include "KtTestRegistry.h"
#include "ToolScreen.h"
#include "platform/messages/BoardLinkConstants.h"
#include "platform/messages/BoardLinkMessages.h"

#include <QtTest>

#include <functional>

namespace Link = Platform::BoardLink;

using Operation = std::function<qint64(SendMessageHelper&)>;
// Lets a std::function be stored in a QVariant, which a test data column and QFETCH need.
Q_DECLARE_METATYPE(Operation)

namespace {

// One digit per slot, in the order of the tray: 1 is a pen lying in it, 2 a lifted one. A string
// shorter than six leaves the remaining slots at 0.
STPENSTATUSC tray(const QString& digits)
{
    STPENSTATUSC status;
    for (int slot = 0; slot < 6; ++slot)
        status.status[slot] = digits.mid(slot, 1).toInt();
    return status;
}

// The bytes of the numbers differ from one another, so a swapped field or byte order would show in
// the expected record.
KEYSTRUCT keypadKey()
{
    KEYSTRUCT key;
    key.keypadId = 0x0102;
    key.key = 9;
    key.sendTotal = 0x0304;
    key.echoCount = 5;
    return key;
}

KEYSTRUCTNorvB keypadText(const char* text)
{
    KEYSTRUCTNorvB record;
    record.keypadId = 0x0A0B;
    // qstrncpy cuts a text that is too long and ends the field with a zero.
    qstrncpy(record.text, text, sizeof record.text);
    return record;
}

// The fields are filled by position. The last one can be left out; the touch tests give it 87 to
// show that it does not reach the receiver.
IWBPoint point(qint32 state, qint32 id, qint32 x, qint32 y, qint32 width, qint32 height, qint32 reserved = 0)
{
    return {state, id, x, y, width, height, reserved};
}

} // namespace

// The rows of the first two tests are functions, so one test body can drive methods with different
// parameters. Each test has its own ServerTestWorld with a fake channel and a fake program
// starter: windows exist only when a test adds their titles, and no real program is started.
class TestSendMessageHelper : public QObject
{
    Q_OBJECT

private slots:
    void operations_data();
    void operations();
    void missingWindowCostsNothing_data();
    void missingWindowCostsNothing();
    void penTraySwitches_data();
    void penTraySwitches();
    void touchesInPixelsOfThePrimaryScreen_data();
    void touchesInPixelsOfThePrimaryScreen();
    void touchesLookTheWindowUpOnlyAfterALostOne();
    void hotkeyWhileBoardClosedStartsIt();
    void unansweredReportIsDroppedAndTheNextGoes();
};

void TestSendMessageHelper::operations_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<QString>("window");
    QTest::addColumn<quint64>("kind");
    // The tag is the message's dwData and the kind its wParam. The tag is 12 in all rows except
    // the two for the four-point frame, where it is 0.
    QTest::addColumn<quint64>("tag");
    QTest::addColumn<QByteArray>("record");   // hex

    const QString board = Link::kIwbReceiverTitle;
    const QString camera = Link::kIwbReceiver2Title;
    // Six 32-bit numbers, low byte first. With no switch turned off, the slots go out as reported,
    // the two lifted ones as 02.
    QTest::newRow("pen status, all switches on")
        << Operation([](SendMessageHelper& s) { return s.sendResult_PenStatusChanged(tray("121112")); }) << board
        << quint64(2) << quint64(12) << QByteArray("010000000200000001000000010000000100000002000000");
    QTest::newRow("pen status as it is")
        << Operation([](SendMessageHelper& s) { return s.sendResult_PenStatusChanged_Helper(tray("222222")); })
        << board << quint64(2) << quint64(12) << QByteArray("020000000200000002000000020000000200000002000000");
    // 4105 is 0x1009, sent as 09 10 00 00.
    QTest::newRow("hotkey function") << Operation([](SendMessageHelper& s) { return s.sendResult_HotkeyFunc(4105); })
                                     << board << quint64(4) << quint64(12) << QByteArray("09100000");
    QTest::newRow("hotkey function, direct")
        << Operation([](SendMessageHelper& s) { return s.sendResult_HotkeyFunc_Helper(5626); }) << board << quint64(4)
        << quint64(12) << QByteArray("fa150000");
    QTest::newRow("pen function to the board")
        << Operation([](SendMessageHelper& s) { return s.sendResult_TavroFunc(5598); }) << board << quint64(17)
        << quint64(12) << QByteArray("de150000");
    QTest::newRow("pen function to the camera")
        << Operation([](SendMessageHelper& s) { return s.sendResult_TavroFuncForSPCamera(5627); }) << camera
        << quint64(17) << quint64(12) << QByteArray("fb150000");
    // -1 is not held back or replaced: it travels as four ff bytes.
    QTest::newRow("a name without number goes as -1")
        << Operation([](SendMessageHelper& s) { return s.sendResult_TavroFunc(-1); }) << board << quint64(17)
        << quint64(12) << QByteArray("ffffffff");
    // The kind alone carries the news; the record is empty.
    QTest::newRow("settings changed, board") << Operation([](SendMessageHelper& s) { return s.sendConfigChanged(); })
                                             << board << quint64(7) << quint64(12) << QByteArray();
    QTest::newRow("settings changed, camera")
        << Operation([](SendMessageHelper& s) { return s.sendConfigChangedForSPCamera(); }) << camera << quint64(7)
        << quint64(12) << QByteArray();
    QTest::newRow("coordinate receiver connected")
        << Operation([](SendMessageHelper& s) { return s.sendResult_IsIWBConnected(true); }) << board << quint64(11)
        << quint64(12) << QByteArray("01000000");
    QTest::newRow("four-point frame disconnected: tag 0")
        << Operation([](SendMessageHelper& s) { return s.sendResult_IsIWB4PtConnected(false); }) << board
        << quint64(12) << quint64(0) << QByteArray("00000000");
    QTest::newRow("four-point frame connected: tag 0")
        << Operation([](SendMessageHelper& s) { return s.sendResult_IsIWB4PtConnected(true); }) << board << quint64(12)
        << quint64(0) << QByteArray("01000000");
    // The keypad 0x0102 is at the start, the key 9 at byte 4, the total 0x0304 at byte 8 and the
    // echo count 5 at byte 10, each low byte first.
    QTest::newRow("keypad key")
        << Operation([](SendMessageHelper& s) { return s.sendKeypadKeyValue(keypadKey()); }) << board
        << quint64(0x1259) << quint64(12) << QByteArray("020100000900000004030500");
    // 0x0A0B goes as 0b 0a, 'B' is 42, and the rest of the text field must be zeros, not leftovers
    // of memory.
    QTest::newRow("keypad text, zero-filled")
        << Operation([](SendMessageHelper& s) { return s.sendKeypadKeyValue(keypadText("B")); }) << board
        << quint64(0x125B) << quint64(12) << QByteArray("0b0a4200000000000000000000000000000000000000");
    // 1920 x 1080: frame 16384 is pixel 960 across and 540 down, 32767 is 1080 down.
    QTest::newRow("coordinate-receiver touch")
        << Operation([](SendMessageHelper& s) { return s.sendResult_Point(point(1, 3, 16384, 32767, 10, 20, 87)); })
        << board << quint64(8) << quint64(12)
        << QByteArray("0100000003000000c0030000380400000a0000001400000000000000");
    // 540 is 0x21C. An id of 255 takes one byte of its 32-bit field and is not read as negative.
    QTest::newRow("four-point touch")
        << Operation([](SendMessageHelper& s) { return s.sendResult_4PtPoint(point(3, 255, 0, 16384, 0, 0)); })
        << board << quint64(13) << quint64(12)
        << QByteArray("03000000ff000000000000001c020000000000000000000000000000");
}

void TestSendMessageHelper::operations()
{
    QFETCH(Operation, operation);
    QFETCH(QString, window);
    ServerTestWorld world;
    // Both windows are open, so a report sent to the wrong one of the two would still be
    // delivered, and only the comparison of the handle reveals it.
    world.channel.windows = QStringList{Link::kIwbReceiverTitle, Link::kIwbReceiver2Title};
    // 7 is neither the 0 of a plain success nor the 1 returned for a lost report, so it shows that
    // the channel's own result is handed back.
    world.channel.result = 7;
    // Touches are scaled to this screen; without the override the expected pixels would depend on
    // the machine running the test.
    const ToolScreen::Override screen(QRect(0, 0, 1920, 1080));
    SendMessageHelper sender;

    QCOMPARE(operation(sender), qint64(7));

    QCOMPARE(world.channel.sent.size(), 1);
    const Platform::FakeCopyDataChannel::Sent& sent = world.channel.sent.first();
    QCOMPARE(sent.window, Platform::windowHandleForTitle(window));
    QCOMPARE(sender.lastWindow(), sent.window);
    QCOMPARE(sent.timeoutMs, Platform::kSendTimeoutMs);
    QTEST(sent.message.wParam, "kind");
    QTEST(sent.message.dwData, "tag");
    QTEST(sent.message.data.toHex(), "record");
    QVERIFY(world.starter.calls.isEmpty());
}

// The pen status and the hotkey function have no row here, because with the board closed they can
// start its program; they are tested separately below.
void TestSendMessageHelper::missingWindowCostsNothing_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::newRow("settings changed, camera")
        << Operation([](SendMessageHelper& s) { return s.sendConfigChangedForSPCamera(); });
    QTest::newRow("pen function to the camera")
        << Operation([](SendMessageHelper& s) { return s.sendResult_TavroFuncForSPCamera(5598); });
    QTest::newRow("pen function to the board")
        << Operation([](SendMessageHelper& s) { return s.sendResult_TavroFunc(5598); });
    QTest::newRow("touch") << Operation([](SendMessageHelper& s) { return s.sendResult_Point(point(1, 1, 5, 5, 0, 0)); });
    QTest::newRow("connection") << Operation([](SendMessageHelper& s) { return s.sendResult_IsIWBConnected(true); });
    QTest::newRow("keypad key") << Operation([](SendMessageHelper& s) { return s.sendKeypadKeyValue(keypadKey()); });
    QTest::newRow("keypad text") << Operation([](SendMessageHelper& s) { return s.sendKeypadKeyValue(keypadText("A")); });
}

void TestSendMessageHelper::missingWindowCostsNothing()
{
    QFETCH(Operation, operation);
    ServerTestWorld world;
    SendMessageHelper sender;
    // 1 means not delivered. Nothing is attempted on the channel, and the last window stays 0.
    QCOMPARE(operation(sender), qint64(1));
    QVERIFY(world.channel.sent.isEmpty());
    QCOMPARE(sender.lastWindow(), Platform::WindowHandle(0));
    QVERIFY(world.starter.calls.isEmpty());
}

void TestSendMessageHelper::penTraySwitches_data()
{
    QTest::addColumn<bool>("boardOpen");
    QTest::addColumn<QStringList>("off");      // Pentray1 keys switched off
    QTest::addColumn<QString>("reported");     // the tray's slot states
    QTest::addColumn<QString>("sent");         // what kind 2 carries; empty: nothing sent
    QTest::addColumn<int>("starts");

    // The keys stand in slot order, so PenRed belongs to the second digit and Pointer to the
    // sixth.
    const QStringList all{"PenBlack", "PenRed", "PenGreen", "PenBlue", "Eraser", "Pointer"};
    // Whether the program is started depends on a lifted pen that is also switched on. Here the
    // second slot is lifted; the next row switches off that same pen, and nothing starts.
    QTest::newRow("closed, a lifted pen switched on: started, nothing sent")
        << false << QStringList{} << "121111" << "" << 1;
    QTest::newRow("closed, the lifted pen switched off: nothing started")
        << false << QStringList{"PenRed"} << "121111" << "" << 0;
    QTest::newRow("closed, nothing lifted: nothing started") << false << QStringList{} << "111111" << "" << 0;
    // The second 2 becomes 1 because PenRed is off. The last slot is lifted as well, but its
    // switch is on, so its 2 stays.
    QTest::newRow("open, the lifted pen switched off: it reads as lying in the tray")
        << true << QStringList{"PenRed"} << "121112" << "111112" << 0;
    QTest::newRow("open, all six off: all in the tray") << true << all << "222222" << "111111" << 0;
    QTest::newRow("open, all on: as reported") << true << QStringList{} << "212121" << "212121" << 0;
}

void TestSendMessageHelper::penTraySwitches()
{
    QFETCH(bool, boardOpen);
    QFETCH(QStringList, off);
    QFETCH(QString, reported);
    QFETCH(QString, sent);
    ServerTestWorld world;
    // Only the keys that are off are written. The others are missing from the section and count as
    // on, as the rows without any key show.
    QByteArray ini = "[Pentray1]\n";
    for (const QString& key : off)
        ini += key.toLatin1() + "=false\n";
    // Written before the sender is made, so the switches are in place whether they are read at
    // construction or with the report.
    world.writeOption(ini);
    if (boardOpen)
        world.channel.windows.append(Link::kIwbReceiverTitle);
    SendMessageHelper sender;

    sender.sendResult_PenStatusChanged(tray(reported));

    QTEST(int(world.starter.calls.size()), "starts");
    if (sent.isEmpty()) {
        QVERIFY(world.channel.sent.isEmpty());
        return;
    }
    QCOMPARE(world.channel.sent.size(), 1);
    QCOMPARE(world.channel.sent.first().message.wParam, Link::kKindPenStatus);
    // The expected bytes come from the same encoder, so this compares slot states; the byte layout
    // itself is fixed by the operations test.
    QCOMPARE(world.channel.sent.first().message.data, Link::encodePenStatus(tray(sent)));
}

void TestSendMessageHelper::touchesInPixelsOfThePrimaryScreen_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<int>("frameX");
    QTest::addColumn<int>("frameY");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    const QRect fullHd(0, 0, 1920, 1080);
    // 32767 is the full width, so the far corner gives 1920 x 1080 itself and not the last pixel,
    // 1919 x 1079.
    QTest::newRow("far corner") << fullHd << 32767 << 32767 << 1920 << 1080;
    QTest::newRow("origin") << fullHd << 0 << 0 << 0 << 0;
    // 1 x 1920 / 32767 is about 0.06 and becomes 0; 32766 x 1080 / 32767 is about 1079.97 and
    // becomes 1079, not 1080.
    QTest::newRow("truncated toward zero") << fullHd << 1 << 32766 << 0 << 1079;
    // The screen starts at 1920 across, but the result is 1920 and not 3840: positions count from
    // the screen's own corner.
    QTest::newRow("screen offset not added") << QRect(1920, 200, 1920, 1080) << 32767 << 0 << 1920 << 0;
    QTest::newRow("4K") << QRect(0, 0, 3840, 2160) << 16384 << 8192 << 1920 << 540;
}

void TestSendMessageHelper::touchesInPixelsOfThePrimaryScreen()
{
    QFETCH(QRect, screen);
    QFETCH(int, frameX);
    QFETCH(int, frameY);
    ServerTestWorld world;
    world.channel.windows.append(Link::kIwbReceiverTitle);
    const ToolScreen::Override primary(screen);
    SendMessageHelper sender;

    sender.sendResult_Point(point(2, 9, frameX, frameY, 40, 30, 87));
    // Both kinds of touch are sent with the same input, because they must scale alike.
    sender.sendResult_4PtPoint(point(2, 9, frameX, frameY, 40, 30, 87));

    QCOMPARE(world.channel.sent.size(), 2);
    for (const Platform::FakeCopyDataChannel::Sent& sent : world.channel.sent) {
        const IWBPoint pixels = Link::decodeIWBPoint(sent.message.data).value();
        QTEST(int(pixels.x), "x");
        QTEST(int(pixels.y), "y");
        // x and y were compared above, so the decoded values are put back in here and the
        // comparison is about the other fields: state, id, width and height unchanged, the last
        // one 0.
        QCOMPARE(pixels, point(2, 9, pixels.x, pixels.y, 40, 30, 0));
    }
}

// A touch keeps the window it found and uses it again until a send fails. The test follows this by
// the number of look-ups, which the fake channel counts, through an open, a closed and a reopened
// window.
void TestSendMessageHelper::touchesLookTheWindowUpOnlyAfterALostOne()
{
    ServerTestWorld world;
    world.channel.windows.append(Link::kIwbReceiverTitle);
    SendMessageHelper sender;
    const auto touch = [&](int x) { return sender.sendResult_4PtPoint(point(2, 9, x, 100, 0, 0)); };
    const auto sentX = [&](int index) {
        // An index past the end gives an empty message and then an empty point, so a missing
        // report fails the comparison and does not crash the test.
        return Link::decodeIWBPoint(world.channel.sent.value(index).message.data).valueOr(IWBPoint()).x;
    };
    // With a screen of 32767 in both directions a pixel equals the frame value, so the x of a
    // touch can be read back as its number.
    const ToolScreen::Override primary(QRect(0, 0, 32767, 32767));

    // A stroke: one look-up, every point sent.
    for (int x = 1; x <= 3; ++x)
        QCOMPARE(touch(x), qint64(0));
    QCOMPARE(world.channel.lookUps, 1);
    QCOMPARE(world.channel.sent.size(), 3);
    QCOMPARE(sentX(2), 3);
    // Other reports still look their window up each.
    sender.sendConfigChanged();
    sender.sendConfigChanged();
    // One look-up for the stroke and one for each of the two settings reports, although all of
    // them go to the same window.
    QCOMPARE(world.channel.lookUps, 3);

    // The board program closes: the next point is tried and lost (and logged), those after it
    // look the window up, find none and send nothing.
    world.channel.windows.clear();
    QCOMPARE(touch(4), qint64(1));
    // Three points, two settings reports and the lost point: the channel records an attempt even
    // when it fails. The look-up count stays at 3, since the kept window was tried first.
    QCOMPARE(world.channel.sent.size(), 6);
    QCOMPARE(world.channel.lookUps, 3);
    QVERIFY(world.waitForLog(QStringLiteral("Report of kind 13 dropped")));
    QCOMPARE(touch(5), qint64(1));
    QCOMPARE(touch(6), qint64(1));
    QCOMPARE(world.channel.sent.size(), 6);
    // Points 5 and 6 looked the window up once each, 3 + 2. Once a window is lost there is nothing
    // to keep until a look-up finds one.
    QCOMPARE(world.channel.lookUps, 5);

    // Open again: found by the next point, then sent to without a look-up.
    world.channel.windows.append(Link::kIwbReceiverTitle);
    QCOMPARE(touch(7), qint64(0));
    QCOMPARE(touch(8), qint64(0));
    // Point 7 did the sixth look-up and point 8 used its result.
    QCOMPARE(world.channel.lookUps, 6);
    QCOMPARE(world.channel.sent.size(), 8);
    QCOMPARE(sentX(6), 7);
    QCOMPARE(sentX(7), 8);
}

// A hotkey function with no board window starts the program but is not held back for it: once the
// window exists, the user has to press again.
void TestSendMessageHelper::hotkeyWhileBoardClosedStartsIt()
{
    ServerTestWorld world;
    SendMessageHelper sender;

    sender.sendResult_HotkeyFunc(4105);

    QCOMPARE(world.starter.calls.size(), 1);
    // The program is taken from the folder of the programs, not from a search path.
    QCOMPARE(world.starter.calls.first().program, Platform::programFolder() + QStringLiteral("/Sprel Pro V2.0"));
    QVERIFY(world.waitForLog(QLatin1String(Server::kLogBoardNotStarted)));
    // The board program's window opens: the function is not delivered after all.
    world.channel.windows.append(Link::kIwbReceiverTitle);
    // Gives a delivery that had been put off to the event loop the chance to run, so the empty
    // list below means that none was planned.
    QCoreApplication::processEvents();
    QVERIFY(world.channel.sent.isEmpty());
    QVERIFY(!world.logMessages().contains(QLatin1String(Server::kLogSendHotkey) + QStringLiteral("4105")));
}

void TestSendMessageHelper::unansweredReportIsDroppedAndTheNextGoes()
{
    ServerTestWorld world;
    world.channel.windows.append(Link::kIwbReceiverTitle);
    SendMessageHelper sender;
    world.channel.failWith = QStringLiteral("The window titled 'Ketlo_IWB_RECEIVER' did not answer within 2000 ms; "
                                            "the message may still arrive later.");

    // The caller gets the same 1 as for a missing window; the reason is found only in the log.
    QCOMPARE(sender.sendResult_TavroFunc(5605), qint64(1));
    // One attempt with the channel's time-out, no retry.
    QCOMPARE(world.channel.sent.size(), 1);
    QCOMPARE(world.channel.sent.first().timeoutMs, Platform::kSendTimeoutMs);
    QVERIFY(world.waitForLog(QStringLiteral("Report of kind 17 dropped: ") + world.channel.failWith));

    world.channel.failWith.clear();
    // The failure leaves nothing behind: the next report is sent on its own, and 5605 is not sent
    // again before it.
    QCOMPARE(sender.sendResult_TavroFunc(5606), qint64(0));
    QCOMPARE(world.channel.sent.size(), 2);
    QCOMPARE(world.channel.sent.last().message.data, Link::encodeInt32(5606));
    QVERIFY(world.waitForLog(QLatin1String(Server::kLogSendTavroKey) + QStringLiteral("5606")));
}

KT_TEST(TestSendMessageHelper)
#include "TestSendMessageHelper.moc"
