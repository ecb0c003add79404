// The board function names and numbers, and the server's utilities: starting the board program,
// locking the session, the end mark of touch records, the mirrored hotkey zones, screen sizes.

#include "ServerTestWorld.h"

#include "hotkey/CommonUtils.h"
#include "hotkey/VaVadavUtils.h"
#include "hotkey/gui/MainSettingsWidget.h"

#include "KtTestRegistry.h"
#include "ToolScreen.h"
#include "platform/FakeSessionLock.h"
#include "platform/messages/BoardFunctions.h"
#include "platform/messages/BoardLinkConstants.h"

#include <QSet>
#include <QtTest>

// Lets the list travel through QVariant, which addColumn() and QFETCH need. It has to stand
// outside any namespace and ahead of the first use of the type in a column.
Q_DECLARE_METATYPE(QList<tagHotKeyInfo>)

namespace {

// The defaults, enabled and without modifiers or key, are just what a mirrored zone is expected to
// carry, so the expected lists can leave them out.
tagHotKeyInfo zone(qint32 id, qint32 left, qint32 top, qint32 right, qint32 bottom, bool enabled = true,
                   qint32 modifiers = 0, qint32 key = 0)
{
    return {id, left, top, right, bottom, enabled, modifiers, key};
}

} // namespace

// Tests that need the board's surroundings create a ServerTestWorld first. It supplies the list of
// open windows, a program starter that records its calls, and the log to wait on, so no real board
// program is started.
class TestServerUtilities : public QObject
{
    Q_OBJECT

private slots:
    void functionNumbers_data();
    void functionNumbers();
    void everyNameHasANumberOfItsOwn();
    void startMainProgram_data();
    void startMainProgram();
    void missingBoardProgramIsLogged();
    void lockWorkStation();
    void isEmptyPointRecord_data();
    void isEmptyPointRecord();
    void reverseHotkeyInfo_data();
    void reverseHotkeyInfo();
    void screenSizeFollowsTheScreen();
};

void TestServerUtilities::functionNumbers_data()
{
    // The lookup wants the exact name: other case or a trailing blank gives -1, the answer for any
    // name that is not in the table.
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("number");
    QTest::newRow("Pen") << "Pen" << 5598;
    QTest::newRow("Highlighter") << "Highlighter" << 5599;
    QTest::newRow("ExitPlayMode") << "ExitPlayMode" << 5621;
    QTest::newRow("WritingBrush, past the hotkey numbers") << "WritingBrush" << 5627;
    QTest::newRow("lower case") << "pen" << -1;
    QTest::newRow("trailing blank") << "Pen " << -1;
    QTest::newRow("empty") << "" << -1;
    QTest::newRow("a presentation function") << "Eraser" << -1;
}

void TestServerUtilities::functionNumbers()
{
    QFETCH(QString, name);
    // Declared before the controller so that it is destroyed after it.
    ServerTestWorld world;
    const MainSettingsWidget controller;
    QTEST(controller.getFuncIdByFuncDesc(name), "number");
}

void TestServerUtilities::everyNameHasANumberOfItsOwn()
{
    ServerTestWorld world;
    const MainSettingsWidget controller;
    // A set keeps a repeated value once, so a duplicate among 25 entries would leave 24 and fail
    // the size checks at the end.
    QSet<int> numbers;
    QSet<QString> names;
    for (const Platform::BoardLink::BoardFunction& function : Platform::BoardLink::kBoardFunctions) {
        QCOMPARE(controller.getFuncIdByFuncDesc(QLatin1String(function.name)), function.number);
        // The numbers 5622 to 5626 must stay free of board functions, which is why WritingBrush
        // has 5627 and does not follow ExitPlayMode's 5621 directly.
        QVERIFY2(function.number < 5622 || function.number > 5626, function.name);
        numbers.insert(function.number);
        names.insert(QLatin1String(function.name));
    }
    // The board program's inverse table: exactly 25 entries.
    QCOMPARE(numbers.size(), 25);
    QCOMPARE(names.size(), 25);
}

void TestServerUtilities::startMainProgram_data()
{
    // "starts" is the number of start attempts per press, and a failed attempt counts as one.
    // "started" is whether the returned status is ok.
    QTest::addColumn<bool>("running");
    QTest::addColumn<QString>("failWith");
    QTest::addColumn<int>("starts");
    QTest::addColumn<bool>("started");
    QTest::newRow("closed: started from the program folder") << false << "" << 1 << true;
    // An already running board also gives a status that is not ok, so a caller cannot take that
    // alone as a failure.
    QTest::newRow("running: left alone") << true << "" << 0 << false;
    QTest::newRow("the start fails: false, logged") << false << "Could not start it." << 1 << false;
}

void TestServerUtilities::startMainProgram()
{
    QFETCH(bool, running);
    QFETCH(QString, failWith);
    ServerTestWorld world;
    // The board counts as running when a window with its receiver title exists; no process is
    // looked up.
    if (running)
        world.channel.windows.append(Platform::BoardLink::kIwbReceiverTitle);
    world.starter.failWith = failWith;

    // Twice, as two presses before the board has opened its window: both start it.
    for (int press = 1; press <= 2; ++press) {
        QTEST(CommonUtils::startMainProgram().isOk(), "started");
        QFETCH(int, starts);
        // The total after each press: with one start per press it is 1 and then 2, because nothing
        // remembers the first start while no window has appeared. With the board running it stays
        // 0.
        QCOMPARE(int(world.starter.calls.size()), press * starts);
    }
    for (const Platform::FakeProgramStarter::Call& call : world.starter.calls) {
        QCOMPARE(call.kind, QStringLiteral("start"));
        // Program and working folder are both given in full from programFolder(), so the start
        // does not depend on the server's current directory.
        QCOMPARE(call.program, Platform::programFolder() + QStringLiteral("/Sprel Pro V2.0"));
        QVERIFY(call.arguments.isEmpty());
        QCOMPARE(call.workingFolder, Platform::programFolder());
    }
    if (!failWith.isEmpty())
        QVERIFY(world.waitForLog(QStringLiteral("The board program was not started: ") + failWith));
}

void TestServerUtilities::missingBoardProgramIsLogged()
{
    ServerTestWorld world;
    Platform::setProgramStarter(nullptr);   // the real starter, in an empty program folder
    const Status started = CommonUtils::startMainProgram();
    // The fake goes back in before the first check: a failing QVERIFY leaves the function at once,
    // and later code would otherwise meet the real starter.
    Platform::setProgramStarter(&world.starter);
    QVERIFY(!started);
    QVERIFY2(started.error().contains(QLatin1String("no such program")), qPrintable(started.error()));
    QVERIFY(world.waitForLog(QStringLiteral("The board program was not started: ") + started.error()));
}

void TestServerUtilities::lockWorkStation()
{
    // The fake is not handed to anything; its existence alone makes it receive the lock call, so
    // it must be created first.
    Platform::FakeSessionLock lock;
    CommonUtils::lockWorkStation();
    QCOMPARE(lock.locks, 1);
}

void TestServerUtilities::isEmptyPointRecord_data()
{
    QTest::addColumn<QByteArray>("bytes");   // the record's first bytes, the rest zero
    QTest::addColumn<bool>("empty");
    // Only bytes 2 to 5 decide: x in 2 and 3, y in 4 and 5, each with the low byte first. A record
    // whose x and y are both zero is the end mark.
    QTest::newRow("all zero") << QByteArray(6, 0) << true;
    QTest::newRow("bytes 0 and 1 set, 2-5 zero") << QByteArray::fromHex("07050000000000") << true;
    QTest::newRow("x low byte set") << QByteArray::fromHex("000001000000") << false;
    QTest::newRow("y high byte set") << QByteArray::fromHex("000000000001") << false;
}

void TestServerUtilities::isEmptyPointRecord()
{
    QFETCH(QByteArray, bytes);
    IWBCoverRecord cover;
    IWB4PtContactRecord contact;
    // Exactly six bytes are copied, so every row must supply at least that many; a seventh is
    // ignored.
    std::copy(bytes.begin(), bytes.begin() + 6, cover.bytes);
    std::copy(bytes.begin(), bytes.begin() + 6, contact.bytes);
    // The bytes after x and y are never looked at.
    contact.bytes[9] = 0xFF;
    // The leading :: is needed because the test slot of the same name hides the free function
    // inside this class.
    QTEST(::isEmptyPointRecord(cover), "empty");
    QTEST(::isEmptyPointRecord(contact), "empty");
}

void TestServerUtilities::reverseHotkeyInfo_data()
{
    QTest::addColumn<int>("lamps");   // -1: the frame has not reported its count yet
    QTest::addColumn<QList<tagHotKeyInfo>>("zones");
    QTest::addColumn<QList<tagHotKeyInfo>>("mirrored");
    // With 258 lamps the new left is 258 - 20 - 1 = 237 and the new right is 258 - 0 = 258, so the
    // zone becomes one lamp wider. The number turns into 49 - 1 = 48, while top and bottom stay.
    QTest::newRow("not reported: 258 lamps, zone 1 at 0-20") << -1 << QList<tagHotKeyInfo>{zone(1, 0, 151, 20, 137)}
                                               << QList<tagHotKeyInfo>{zone(48, 237, 151, 258, 137)};
    // A disabled zone with a key assigned comes back enabled and without one: only place and
    // number are mirrored.
    QTest::newRow("keys and the enabled flag are not taken over")
        << 258 << QList<tagHotKeyInfo>{zone(0, 2, 10, 9, 20, false, 0x4000000, 0x41), zone(11, 2, 30, 9, 40)}
        << QList<tagHotKeyInfo>{zone(49, 248, 10, 256, 20), zone(38, 248, 30, 256, 40)};
    // The same sums with 100 lamps: 100 - 30 - 1 = 69 and 100 - 10 = 90. The number does not
    // depend on the width: 49 - 5 = 44.
    QTest::newRow("another frame width") << 100 << QList<tagHotKeyInfo>{zone(5, 10, 0, 30, 5)}
                                         << QList<tagHotKeyInfo>{zone(44, 69, 0, 90, 5)};
    QTest::newRow("no zones") << 258 << QList<tagHotKeyInfo>{} << QList<tagHotKeyInfo>{};
}

void TestServerUtilities::reverseHotkeyInfo()
{
    QFETCH(int, lamps);
    QFETCH(QList<tagHotKeyInfo>, zones);
    // -1 is never passed on; it selects the call without a count, which must fall back to 258
    // lamps.
    const QList<tagHotKeyInfo> result =
        lamps < 0 ? VaVadavUtils::reverseHotkeyInfo(zones) : VaVadavUtils::reverseHotkeyInfo(zones, lamps);
    QTEST(result, "mirrored");
}

void TestServerUtilities::screenSizeFollowsTheScreen()
{
    int width = 0;
    int height = 0;
    {
        // The screen starts at x = 1920 to show that only its size is reported, not its position.
        // The override ends with the block, before the next one is set.
        const ToolScreen::Override screen(QRect(1920, 0, 1920, 1080));
        screenSize(width, height);
        QCOMPARE(QSize(width, height), QSize(1920, 1080));
    }
    {
        const ToolScreen::Override screen(QRect(0, 0, 3840, 2160));
        // An index of -1 means the same screen as leaving the index out.
        screenSize(width, height, -1);
        QCOMPARE(QSize(width, height), QSize(3840, 2160));
    }
    // Both variables still hold 3840 and 2160 here, so the zeros must come from the call itself. A
    // caller that divides by the size has to check for this result first.
    screenSize(width, height, 99);
    QCOMPARE(QSize(width, height), QSize(0, 0));
}

KT_TEST(TestServerUtilities)
#include "TestServerUtilities.moc"
