// The real server with both frames on a HID tree of the test's own ($KT_HID_ROOT) and a zone file
// of three sides in its data folder, the test serving the frames and being the board program's
// end: a released zone of the four-point frame and a touched zone of the FCT frame reach the board
// as hotkey functions (kind 4); the FCT frame, present at start and silent, gets the 79-inch zone
// table; and, with no board program running, a pen lifted from the FCT frame's tray starts the
// real board program from the program folder.

#include "BoardReceiverWindow.h"
#include "FrameNodeServer.h"
#include "HotkeyZoneFile.h"
#include "NoSessionBus.h"
#include "ProgramsOfThisTest.h"

#include "KtTestPaths.h"
#include "KtTestRegistry.h"
#include "hotkey/ServerConstants.h"
#include "platform/messages/BoardLinkConstants.h"
#include "platform/messages/BoardLinkMessages.h"
#include "platform/messages/ICopyDataChannel.h"

#include <QDir>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace Link = Platform::BoardLink;
using HidTestPaths::frameReport;

namespace {

bool windowOpen(const char* title)
{
    return Platform::copyDataChannel().findWindow(QLatin1String(title)).isOk();
}

// The hotkey functions the board's receiver window heard.
QList<int> hotkeysOf(const BoardReceiverWindow& board)
{
    QList<int> functions;
    for (const QByteArray& record : board.records) {
        const Result<qint32> function = Link::decodeInt32(record);
        if (function)
            functions << function.value();
    }
    return functions;
}

} // namespace

class TestServerHotkeyZones : public QObject
{
    Q_OBJECT

private slots:
    void zonesAndTrayOnTheRealServer();
};

void TestServerHotkeyZones::zonesAndTrayOnTheRealServer()
{
    const NoSessionBus noBus;
    HotkeyZoneFile::write(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation), 1);
    QVERIFY2(!windowOpen(Link::kIwbReceiverTitle), "a board program of another test runs in this test's runtime folder");
    auto board = std::make_unique<BoardReceiverWindow>(Link::kKindHotkeyFunc);
    QVERIFY(board->isOpen());

    // Both frames there before the server starts: the four-point frame answers the lamp query
    // and every other command; the FCT frame answers nothing.
    QTemporaryDir root;
    QVERIFY(QDir().mkpath(root.path() + "/sys/class/hidraw"));
    FrameNodeServer fourPoint(root.path());
    QVERIFY(fourPoint.bound());
    fourPoint.on("fd", {frameReport("fdfe")});
    fourPoint.on("fda5", {frameReport("fda58000000002010601")});
    fourPoint.plug();
    FrameNodeServer fct(root.path(), FrameNode::fctInterface0());
    QVERIFY(fct.bound());
    fct.plug();
    addFctInterface1(root.path());

    ServerOnHidTree server(root.path());
    QVERIFY(server.process.waitForStarted());
    const auto stop = qScopeGuard([&] {
        server.process.kill();
        server.process.waitForFinished();
        KtTests::killProgramsOfThisTest(QLatin1String(Server::kBoardProgram));
        QTRY_VERIFY_WITH_TIMEOUT(KtTests::programsOfThisTest(QLatin1String(Server::kBoardProgram)).isEmpty(), 10000);
    });

    // The FCT frame: the model query, unanswered, then the 79-inch table in five reports.
    QTRY_VERIFY_WITH_TIMEOUT(fct.received().size() >= 6, 30000);
    const QList<QByteArray> table = fct.received();
    QCOMPARE(table.size(), 6);
    QCOMPARE(table.at(0), frameReport("a155c1"));
    QCOMPARE(table.at(1), frameReport("a15554ff"));
    for (int page = 1; page <= 4; ++page) {
        QByteArray header = QByteArray::fromHex("a15564ff18000004");
        header[6] = char(page);
        QCOMPARE(table.at(1 + page).size(), 64);
        QCOMPARE(table.at(1 + page).left(8), header);
    }
    QCOMPARE(table.at(2).mid(8, 8), QByteArray::fromHex("a3005803aa013802"));

    // The four-point frame becomes ready and gets the zones of the file, then its zones off and
    // on: a press and release on slot 45, the mirror of the fifth left zone.
    QTRY_VERIFY_WITH_TIMEOUT(fourPoint.receivedCount("fdab03000001") >= 1, 30000);
    QVERIFY(fourPoint.receivedCount("fdab000000012d01") >= 1);
    QVERIFY(fourPoint.receivedCount("fdab000000011501") >= 1);
    fourPoint.send(frameReport("fdab020a00012d01"));
    fourPoint.send(frameReport("fdab020a00032d01"));
    QTRY_COMPARE_WITH_TIMEOUT(hotkeysOf(*board), QList<int>{4111}, 30000);

    // The FCT frame's first zone.
    fct.send(frameReport("a1ffffffff01"));
    QTRY_COMPARE_WITH_TIMEOUT(hotkeysOf(*board), (QList<int>{4111, 4108}), 30000);

    // No board program: the pen lifted from the FCT frame's tray starts it.
    board.reset();
    QVERIFY(!windowOpen(Link::kIwbReceiverTitle));
    fct.send(frameReport("a355a101"));
    QTRY_VERIFY_WITH_TIMEOUT(windowOpen(Link::kIwbReceiverTitle), 60000);
    QCOMPARE(KtTests::programsOfThisTest(QLatin1String(Server::kBoardProgram)).size(), 1);
    QCOMPARE(server.process.state(), QProcess::Running);
}

KT_TEST(TestServerHotkeyZones)
#include "TestServerHotkeyZones.moc"
