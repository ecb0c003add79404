// The real server with a four-point frame on a HID tree of the test's own ($KT_HID_ROOT), the test
// as the board program's end (its KtVavadavServerManager on the real window channel) and as the
// frame, which answers the lamp query and the pen-tray query: the frame plugged in is told to the
// board (kind 12) and becomes ready; its touches arrive as down, move and up points in pixels of
// the 1920 x 1080 screen; the board's commands 14 and 1 reach the frame, and the tray's answer
// comes back as kind 2. The server runs with a user's logging defaults: only what a technician
// needs shows in its output.

#include "BoardEndRecorder.h"
#include "FrameNodeServer.h"
#include "NoSessionBus.h"

#include "KtTestPaths.h"
#include "KtTestRegistry.h"

#include <QDir>
#include <QMutex>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

using HidTestPaths::frameReport;

// The frame's answer to the lamp query: 258 lamps along x, 262 along y.
const QByteArray kLampReply = frameReport("fda58000000002010601");
// Its tray: the black pen and the pointer lifted.
const QByteArray kTrayReport = frameReport("fdac000000010000000001");

} // namespace

class TestServerFourPointFrame : public QObject
{
    Q_OBJECT

private slots:
    void frameOnTheRealServer();
};

void TestServerFourPointFrame::frameOnTheRealServer()
{
    const NoSessionBus noBus;
    KtVavadavServerManager* link = KtVavadavServerManager::instance();
    // Opens the board's receiver window; no server answers yet.
    link->initPentray();
    BoardEnd board(link);

    QTemporaryDir root;
    QVERIFY(QDir().mkpath(root.path() + "/sys/class/hidraw"));
    FrameNodeServer frame(root.path());
    QVERIFY(frame.bound());
    frame.on("fda5", {kLampReply});
    frame.on("fdac01", {kTrayReport});

    ServerOnHidTree server(root.path(), ServerOnHidTree::KeepOutput);
    QVERIFY(server.process.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(link->isServerReceiverRunning(), 30000);
    // The four-point and FCT frames are reported as absent once the server has started.
    QTRY_COMPARE_WITH_TIMEOUT(board.heard.count("IWB4PtConnectionChanged 0"), 2, 30000);
    board.heard.clear();

    // Plugged in: told to the board at once.
    frame.plug();
    QTRY_COMPARE_WITH_TIMEOUT(board.heard, QStringList{"IWB4PtConnectionChanged 1"}, 30000);
    QVERIFY(server.output().contains("Tray message: IWB was Connected 1500 ms"));
    // About 2.4 s later the frame is asked for its lamps and is ready; the ready handling asks
    // again and keeps the counts.
    QTRY_VERIFY_WITH_TIMEOUT(frame.receivedCount("fda5") >= 2, 30000);
    QTRY_VERIFY_WITH_TIMEOUT(server.output().contains(": 258 262"), 30000);
    QVERIFY(server.output().contains("receive data OK, device is ready."));
    // At a user's logging defaults the start and the frame's readiness say so once; the looks for
    // the frame and the reports written and read are debug lines, shown only when asked for.
    for (const char* trace : {"nTimes", "try to receive data", "Sending data:", "readInputReport", "iIndex:"})
        QVERIFY2(!server.output().contains(QLatin1String(trace)), trace);
    board.heard.clear();

    // A contact at (16384, 8192) of 32767 goes down, is reported again (the first move), lifts.
    frame.send(frameReport("fd07050040002020003000"));
    frame.send(frameReport("fd07050040002020003000"));
    frame.send(frameReport("fd00050040002020003000"));
    QTRY_COMPARE_WITH_TIMEOUT(board.heard,
                              (QStringList{"IWB4PtPointReceived 1 5 960 270 32 48 0",
                                           "IWB4PtPointReceived 2 5 960 270 32 48 0",
                                           "IWB4PtPointReceived 3 5 960 270 32 48 0"}),
                              30000);
    board.heard.clear();

    // The frame's mouse function on, as the board asks.
    link->sendCmd_IWB4PtEnableMouseFunc();
    QTRY_COMPARE_WITH_TIMEOUT(frame.receivedCount("fda4000000ff"), 1, 30000);
    for (const QByteArray& written : frame.received())
        QCOMPARE(written.size(), 64);
    QVERIFY(frame.received().contains(frameReport("fda4000000ff")));

    // Command 1: the tray is asked; its answer is kind 2 with the slot states as 1 and 2 (and the
    // tray's report itself is one more).
    link->initPentray();
    QTRY_COMPARE_WITH_TIMEOUT(frame.receivedCount("fdac01"), 1, 30000);
    QTRY_VERIFY_WITH_TIMEOUT(board.heard.contains("penStatusChanged 0 2 1 1 1 1 2"), 30000);
    QCOMPARE(QSet<QString>(board.heard.begin(), board.heard.end()), QSet<QString>{"penStatusChanged 0 2 1 1 1 1 2"});
    QCOMPARE(server.process.state(), QProcess::Running);
}

KT_TEST(TestServerFourPointFrame)
#include "TestServerFourPointFrame.moc"
