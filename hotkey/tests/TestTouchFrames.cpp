// The controller's handling of the touch frames: the four-point frame's touches as down, move
// and up points in screen pixels (kind 13) with the "Virtual Mouse" page's log, the coordinate
// receiver's contact sizes (kind 8), the pen tray (kind 2) held back under a shown calibration
// screen, and the frame's readiness reading its lamp counts and loading the zones.

#include "FrameTestWorld.h"
#include "ServerWindowWorld.h"

#include "hotkey/VrIWBCoordReceiver.h"
#include "hotkey/gui/CalibrateWidget.h"
#include "hotkey/gui/IWBDevCaliWidget.h"
#include "hotkey/gui/IWBVirtualMouseWidget.h"
#include "hotkey/gui/MainSettingsWidget.h"

#include "KtTestLog.h"
#include "KtTestRegistry.h"
#include "platform/messages/BoardLinkConstants.h"
#include "platform/messages/BoardLinkMessages.h"

#include <QtTest>

#include <memory>

namespace Link = Platform::BoardLink;
using FrameTests::report;

namespace {

// Contact 5 at (10000, 10000), 32 by 48, touching (07) or lifted (00).
const char kTouching[] = "fd07051027102720003000";
const char kLifted[] = "fd00051027102720003000";

// The controller with the board's receiver window open and both frames told connected.
struct TouchWorld : ServerWindowWorld
{
    TouchWorld()
    {
        channel.windows.append(Link::kIwbReceiverTitle);
        controller = std::make_unique<MainSettingsWidget>();
        frame = VrIWBCoordReceiver4Points::instance();
        emit frame->myDeviceConnectionChanged(true);
        emit VrIWBCoordReceiver::instance()->myDeviceConnectionChanged(true);
        sentBefore = channel.sent.size();
    }

    void touch(const QByteArray& bytes)
    {
        QByteArray copy = bytes;
        controller->handleIWB4PointsReceiveCoordData(reinterpret_cast<uchar*>(copy.data()), uint(copy.size()));
    }
    void cover(const QByteArray& bytes)
    {
        QByteArray copy = bytes;
        controller->handleIWBReceiveCoordData(reinterpret_cast<uchar*>(copy.data()), uint(copy.size()));
    }

    // The points sent since the world was made, of `kind`: "state id x y width height reserved".
    QStringList points(quint64 kind) const
    {
        QStringList found;
        for (const Platform::FakeCopyDataChannel::Sent& sent : channel.sent.mid(sentBefore)) {
            if (sent.message.wParam != kind)
                continue;
            const IWBPoint p = Link::decodeIWBPoint(sent.message.data).value();
            found << QStringLiteral("%1 %2 %3 %4 %5 %6 %7").arg(p.state).arg(p.id).arg(p.x).arg(p.y).arg(p.width)
                         .arg(p.height).arg(p.reserved);
        }
        return found;
    }

    // The "Virtual Mouse" page, created and shown with the window.
    IWBVirtualMouseWidget* showVirtualMousePage()
    {
        controller->on_configTreeWidget_itemPressed(treeNode(controller->configTree(), CPT_VirtualMouse), 0);
        auto* page = qobject_cast<IWBVirtualMouseWidget*>(controller->page(CPT_VirtualMouse));
        controller->show();
        return page;
    }

    FrameTests::FrameHidWorld frames;
    std::unique_ptr<MainSettingsWidget> controller;
    VrIWBCoordReceiver4Points* frame = nullptr;
    int sentBefore = 0;
};

} // namespace

class TestTouchFrames : public QObject
{
    Q_OBJECT

private slots:
    void downMoveSameUp();
    void emptyRecordEndsTheReport();
    void touchesOnlyWhileConnected();
    void virtualMousePageLog_data();
    void virtualMousePageLog();
    void coordinateReceiverCovers();
    void penTrayReachesTheBoard();
    void readyFrameReadsItsLamps_data();
    void readyFrameReadsItsLamps();
};

void TestTouchFrames::downMoveSameUp()
{
    TouchWorld world;
    const KtTests::CategoryLines lines("kt.server");
    for (int i = 0; i < 3; ++i)
        world.touch(report(kTouching));
    QCOMPARE(world.controller->liveContacts().keys(), QList<int>{5});
    world.touch(report(kLifted));
    // (10000, 10000) of 32767 on 1920 x 1080; the third report the same as the second: nothing.
    QCOMPARE(world.points(Link::kKindIWB4PtPoint),
             (QStringList{"1 5 585 329 32 48 0", "2 5 585 329 32 48 0", "3 5 585 329 32 48 0"}));
    QVERIFY(lines.lines().contains("5 the same"));
    QVERIFY(world.controller->liveContacts().isEmpty());
    QVERIFY(world.controller->lastSentPoints().isEmpty());

    // A contact that moves sends each new place; one that comes back down starts anew.
    world.touch(report(kTouching));
    world.touch(report("fd07051127102720003000"));
    world.touch(report("fd07051227102720003000"));
    QCOMPARE(world.points(Link::kKindIWB4PtPoint).mid(3),
             (QStringList{"1 5 585 329 32 48 0", "2 5 586 329 32 48 0", "2 5 586 329 32 48 0"}));
    QCOMPARE(world.controller->lastSentPoints().value(5).x, 0x2712);
}

void TestTouchFrames::emptyRecordEndsTheReport()
{
    TouchWorld world;
    // Contacts 1, then one at (0, 0), then 3 and 4: only the first is handled.
    world.touch(report("fd0701e803d00700000000" "0702000000000a000a00" "07030100010001000100" "07040100010001000100"));
    QCOMPARE(world.points(Link::kKindIWB4PtPoint).size(), 1);
    QCOMPARE(world.controller->liveContacts().keys(), QList<int>{1});
    // Six contacts: all of them, in report order.
    QByteArray six = "fd";
    for (int id = 1; id <= 6; ++id)
        six += QByteArray("07") + QByteArray::number(id + 10, 16).rightJustified(2, '0') + "0100010000000000";
    world.touch(report(six.constData()));
    QCOMPARE(world.controller->liveContacts().keys(), (QList<int>{1, 11, 12, 13, 14, 15, 16}));
    // Not the frame's report: nothing.
    world.touch(report("fe0701e803d007"));
    QCOMPARE(world.points(Link::kKindIWB4PtPoint).size(), 7);
}

void TestTouchFrames::touchesOnlyWhileConnected()
{
    TouchWorld world;
    world.touch(report(kTouching));
    emit world.frame->myDeviceConnectionChanged(false);
    QVERIFY(world.controller->liveContacts().isEmpty());
    world.touch(report(kTouching));
    QCOMPARE(world.points(Link::kKindIWB4PtPoint).size(), 1);
}

void TestTouchFrames::virtualMousePageLog_data()
{
    QTest::addColumn<bool>("moves");
    QTest::addColumn<QStringList>("lines");
    // Coordinates shown and cover shown; (10000, 10000) on the 1920 x 1080 work area.
    QTest::newRow("moves off") << false
                               << QStringList{"1: Id-5, (10000; 10000)[(585,329)], Down (5 )", "2: Id-5, w:32, h:48",
                                              "3: Id-5, w:32, h:48",
                                              "3: Id-5, (10000; 10000)[(585,329)], Up ()", "4: Id-5, w:32, h:48"};
    QTest::newRow("moves on") << true
                              << QStringList{"1: Id-5, (10000; 10000)[(585,329)], Down (5 )", "2: Id-5, w:32, h:48",
                                             "2: Id-5, (10000; 10000)[(585,329)], Move (5 )", "3: Id-5, w:32, h:48",
                                             "3: Id-5, (10000; 10000)[(585,329)], Up ()", "4: Id-5, w:32, h:48"};
}

void TestTouchFrames::virtualMousePageLog()
{
    QFETCH(bool, moves);
    TouchWorld world;
    // Hidden, the page hears nothing.
    world.controller->on_configTreeWidget_itemPressed(treeNode(world.controller->configTree(), CPT_VirtualMouse), 0);
    auto* page = qobject_cast<IWBVirtualMouseWidget*>(world.controller->page(CPT_VirtualMouse));
    QVERIFY(page);
    world.touch(report(kTouching));
    world.touch(report(kLifted));
    QVERIFY(page->logLines().isEmpty());
    QCOMPARE(world.points(Link::kKindIWB4PtPoint).size(), 2);

    QVERIFY(world.showVirtualMousePage() == page);
    QVERIFY(QTest::qWaitForWindowExposed(world.controller.get()));
    QVERIFY(page->isVisible());
    page->setShowOptions(true, moves, true);
    for (int i = 0; i < 3; ++i)
        world.touch(report(kTouching));
    world.touch(report(kLifted));
    QTEST(page->logLines(), "lines");
    // Moves are sent whether the page shows them or not.
    QCOMPARE(world.points(Link::kKindIWB4PtPoint).size(), 5);
}

void TestTouchFrames::coordinateReceiverCovers()
{
    TouchWorld world;
    // Two records, then the count and the end mark.
    QByteArray twoRecords = report("fe" "0510002000" "0601010202");
    twoRecords[61] = char(2);
    twoRecords[62] = char(0xAA);
    twoRecords[63] = char(0xAB);
    world.cover(twoRecords);
    QCOMPARE(world.points(Link::kKindIWBPoint), (QStringList{"0 5 0 0 16 32 0", "0 6 0 0 257 514 0"}));

    // A count of 11 reads the ten records the report holds, no more.
    QByteArray eleven = report("fe");
    for (int i = 0; i < 10; ++i)
        eleven[1 + 5 * i] = char(20 + i);
    eleven[61] = char(11);
    eleven[62] = char(0xAA);
    eleven[63] = char(0xAB);
    world.cover(eleven);
    QCOMPARE(world.points(Link::kKindIWBPoint).size(), 12);
    QCOMPARE(world.points(Link::kKindIWBPoint).last(), QStringLiteral("0 29 0 0 0 0 0"));

    // Without the end mark, short, or with no records: nothing.
    QByteArray unmarked = twoRecords;
    unmarked[63] = char(0xAC);
    world.cover(unmarked);
    world.cover(twoRecords.left(63));
    QByteArray none = twoRecords;
    none[61] = char(0);
    world.cover(none);
    QCOMPARE(world.points(Link::kKindIWBPoint).size(), 12);

    // The page's lines while it shows.
    IWBVirtualMouseWidget* page = world.showVirtualMousePage();
    QVERIFY(QTest::qWaitForWindowExposed(world.controller.get()));
    world.cover(twoRecords);
    QCOMPARE(page->logLines(), (QStringList{"id, width, height:5,16,32", "id, width, height:6,257,514"}));
}

void TestTouchFrames::penTrayReachesTheBoard()
{
    TouchWorld world;
    world.frames.backend.setDevices(FrameTests::fourPointCollections());
    QVERIFY(world.frame->isConnected());
    const auto penReports = [&] {
        QList<STPENSTATUSC> found;
        for (const Platform::FakeCopyDataChannel::Sent& sent : world.channel.sent.mid(world.sentBefore))
            if (sent.message.wParam == Link::kKindPenStatus)
                found << Link::decodePenStatus(sent.message.data).value();
        return found;
    };
    world.frames.backend.sendReport(FrameTests::kFourPointPath, report("fdac000000010000000001"));
    QTRY_COMPARE_WITH_TIMEOUT(penReports().size(), 1, 10000);
    QCOMPARE(penReports().first(), (STPENSTATUSC{{2, 1, 1, 1, 1, 2}}));

    // Under a shown calibration screen the tray's changes stay in the server.
    world.controller->on_configTreeWidget_itemPressed(treeNode(world.controller->configTree(), CPT_IWBDevCali), 0);
    auto* calibration = qobject_cast<IWBDevCaliWidget*>(world.controller->page(CPT_IWBDevCali));
    QVERIFY(calibration);
    // The frame acknowledges the calibration's commands.
    FrameTests::ScriptedFrame script(world.frames.backend, FrameTests::kFourPointPath);
    script.on("fd", {report("fdfe")});
    QVERIFY(QMetaObject::invokeMethod(calibration, "on_btnIWBDevCali9i_clicked"));
    CalibrateWidget* screen = calibration->calibrateWidget();
    QVERIFY(screen);
    QVERIFY(QTest::qWaitForWindowExposed(screen));
    QSignalSpy tray(world.frame, &VrIWBCoordReceiver4Points::recvPenStatus);
    world.frames.backend.sendReport(FrameTests::kFourPointPath, report("fdac000000000000000000"));
    QTRY_COMPARE_WITH_TIMEOUT(tray.size(), 1, 10000);
    QCOMPARE(penReports().size(), 1);
    // Dismissed, the next change goes on.
    screen->hide();
    world.frames.backend.sendReport(FrameTests::kFourPointPath, report("fdac000000000000000000"));
    QTRY_COMPARE_WITH_TIMEOUT(penReports().size(), 2, 10000);
    QCOMPARE(penReports().last(), (STPENSTATUSC{{1, 1, 1, 1, 1, 1}}));
}

void TestTouchFrames::readyFrameReadsItsLamps_data()
{
    QTest::addColumn<bool>("answered");
    QTest::addColumn<int>("lampX");
    QTest::addColumn<int>("lampY");
    QTest::newRow("answered: the frame's counts") << true << 258 << 262;
    QTest::newRow("unanswered: the counts kept") << false << 100 << 50;
}

void TestTouchFrames::readyFrameReadsItsLamps()
{
    QFETCH(bool, answered);
    TouchWorld world;
    world.frames.backend.setDevices(FrameTests::fourPointCollections());
    QVERIFY(world.frame->isConnected());
    FrameTests::ScriptedFrame script(world.frames.backend, FrameTests::kFourPointPath);
    if (answered)
        script.on("fda5", {report("fda58000000002010601")});
    lampCounts() = LampCounts{100, 50};
    const KtTests::CategoryLines lines("kt.server");
    emit world.frame->deviceReadyChanged(false);
    QVERIFY(lines.lines().isEmpty());
    emit world.frame->deviceReadyChanged(true);
    QTEST(lampCounts().x, "lampX");
    QTEST(lampCounts().y, "lampY");
    // The zones are loaded either way (the defaults: there is no zone file).
    QCOMPARE(world.controller->sideHotkeyInfos().size(), 12);
}

KT_TEST(TestTouchFrames)
#include "TestTouchFrames.moc"
