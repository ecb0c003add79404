// The controller's hotkey zones: which function a released zone of the four-point frame and a
// touched zone of the FCT frame send to the board program, by the zone file's layout; and the
// zones of the zone file written into the four-point frame when it becomes ready and when the file
// changes.

#include "FrameTestWorld.h"
#include "HotkeyZoneFile.h"
#include "ServerWindowWorld.h"

#include "hotkey/gui/CalibrateWidget.h"
#include "hotkey/gui/IWBDevCaliWidget.h"
#include "hotkey/gui/MainSettingsWidget.h"

#include "KtTestLog.h"
#include "KtTestRegistry.h"
#include "platform/Folders.h"
#include "platform/messages/BoardLinkConstants.h"
#include "platform/messages/BoardLinkMessages.h"

#include <QtTest>

#include <memory>

namespace Link = Platform::BoardLink;
using FrameTests::report;

namespace {

// The controller with the board's receiver window open; the frames are not connected.
struct ZoneWorld : ServerWindowWorld
{
    ZoneWorld()
    {
        channel.windows.append(Link::kIwbReceiverTitle);
        controller = std::make_unique<MainSettingsWidget>();
        frame = VrIWBCoordReceiver4Points::instance();
        sentBefore = channel.sent.size();
    }

    void writeZoneFile(int version, int side = 12, int bottom = 10)
    {
        HotkeyZoneFile::write(Platform::genericConfigLocation(), version, side, bottom);
    }

    // The hotkey functions sent to the board program since the world was made.
    QList<int> functions() const
    {
        QList<int> found;
        for (const Platform::FakeCopyDataChannel::Sent& sent : channel.sent.mid(sentBefore))
            if (sent.message.wParam == Link::kKindHotkeyFunc)
                found << Link::decodeInt32(sent.message.data).value();
        return found;
    }

    // The calibration screen of the four-point frame's calibration page, started the first time
    // and then shown or hidden (not closed).
    void showCalibrationScreen(bool shown)
    {
        controller->on_configTreeWidget_itemPressed(treeNode(controller->configTree(), CPT_IWBDevCali), 0);
        auto* page = qobject_cast<IWBDevCaliWidget*>(controller->page(CPT_IWBDevCali));
        QVERIFY(page);
        if (!page->calibrateWidget())
            QVERIFY(QMetaObject::invokeMethod(page, "on_btnIWBDevCali9i_clicked"));
        QVERIFY(page->calibrateWidget());
        page->calibrateWidget()->setVisible(shown);
    }

    // The four-point frame connected, answering every zone command; its writes from now on.
    void connectFrame()
    {
        frames.backend.setDevices(FrameTests::fourPointCollections());
        QVERIFY(frame->isConnected());
        script = std::make_unique<FrameTests::ScriptedFrame>(frames.backend, FrameTests::kFourPointPath);
        script->on("fdab", {report("fdfe")});
        frames.backend.clearWritten(FrameTests::kFourPointPath);
    }
    QList<QByteArray> written() const { return frames.backend.written(FrameTests::kFourPointPath); }

    FrameTests::FrameHidWorld frames;
    std::unique_ptr<FrameTests::ScriptedFrame> script;
    std::unique_ptr<MainSettingsWidget> controller;
    VrIWBCoordReceiver4Points* frame = nullptr;
    int sentBefore = 0;
};

// The zone commands written to the four-point frame: "<slot>" (or "<slot> empty" for an empty
// rectangle), "close" and "open".
QStringList zoneCommands(const QList<QByteArray>& written)
{
    QStringList commands;
    for (const QByteArray& report : written) {
        if (!report.startsWith(QByteArray::fromHex("fdab")))
            continue;
        if (report.at(2) == 0x00) {
            const bool empty = report.mid(8, 8) == QByteArray(8, '\0');
            commands << QString::number(uchar(report.at(6))) + (empty ? QStringLiteral(" empty") : QString());
        } else if (report.at(2) == 0x03) {
            commands << (report.at(5) ? QStringLiteral("open") : QStringLiteral("close"));
        }
    }
    return commands;
}

// Twelve side zones from slot 0, their mirrors from slot 49 down, ten bottom zones from slot 20.
QStringList threeSidedSlots()
{
    QStringList slotList;
    for (int slot = 0; slot < 12; ++slot)
        slotList << QString::number(slot);
    for (int slot = 49; slot >= 38; --slot)
        slotList << QString::number(slot);
    for (int slot = 20; slot < 30; ++slot)
        slotList << QString::number(slot);
    return slotList;
}

// The four-point frame's answer to the first information query, with `version` as its version.
QByteArray deviceInfoReply(int version)
{
    QByteArray reply = report("fda380");
    reply[22] = char(version & 0xFF);
    reply[23] = char(version >> 8);
    return reply;
}

} // namespace

class TestHotkeyZones : public QObject
{
    Q_OBJECT

private slots:
    void zoneFunctions_data();
    void zoneFunctions();
    void fctZoneFunctions_data();
    void fctZoneFunctions();
    void loadKeepsEarlierBottomZones();
    void readyFrameGetsTheZones_data();
    void readyFrameGetsTheZones();
    void failedWriteStopsTheWrites();
};

void TestHotkeyZones::zoneFunctions_data()
{
    QTest::addColumn<QList<int>>("layouts");   // the zone files loaded one after another
    QTest::addColumn<QStringList>("events");   // "p<slot>" press, "r<slot>" release, "show"/"hide" the calibration screen
    QTest::addColumn<QList<int>>("functions");
    const QList<int> three{1};
    QTest::newRow("v1: left slot 0") << three << QStringList{"p0", "r0"} << QList<int>{4098};
    QTest::newRow("v1: left slot 11") << three << QStringList{"p11", "r11"} << QList<int>{4108};
    QTest::newRow("v1: slot 45 mirrored to place 4") << three << QStringList{"p45", "r45"} << QList<int>{4111};
    QTest::newRow("v1: slot 38 mirrored to place 11") << three << QStringList{"p38", "r38"} << QList<int>{4108};
    QTest::newRow("v1: bottom slot 20") << three << QStringList{"p20", "r20"} << QList<int>{4115};
    QTest::newRow("v1: bottom slot 21") << three << QStringList{"p21", "r21"} << QList<int>{4107};
    QTest::newRow("v1: bottom slot 29") << three << QStringList{"p29", "r29"} << QList<int>{4115};
    QTest::newRow("v1: slot 30 no zone") << three << QStringList{"p30", "r30"} << QList<int>{};
    QTest::newRow("v1: slot 12 no zone") << three << QStringList{"p12", "r12"} << QList<int>{};
    QTest::newRow("v0: slot 45 sends 4097 + 4") << QList<int>{0} << QStringList{"p45", "r45"} << QList<int>{4101};
    QTest::newRow("v0: slot 0") << QList<int>{0} << QStringList{"p0", "r0"} << QList<int>{4097};
    QTest::newRow("v0: bottom slot 21 nothing") << QList<int>{0} << QStringList{"p21", "r21"} << QList<int>{};
    QTest::newRow("no layout: as v0") << QList<int>{-1} << QStringList{"p1", "r1"} << QList<int>{4098};
    QTest::newRow("v2 after v1: bottom slot 21 still mapped") << QList<int>{1, 2} << QStringList{"p21", "r21"}
                                                              << QList<int>{4107};
    QTest::newRow("v2 alone: no bottom zones") << QList<int>{2} << QStringList{"p21", "r21"} << QList<int>{};
    QTest::newRow("press 5, release 6, release 5") << three << QStringList{"p5", "r6", "r5"} << QList<int>{4112};
    QTest::newRow("release without press") << three << QStringList{"r5"} << QList<int>{};
    QTest::newRow("a second press replaces the first") << three << QStringList{"p5", "p6", "r5", "r6"}
                                                       << QList<int>{4113};
    QTest::newRow("one press, one function") << three << QStringList{"p5", "r5", "r5"} << QList<int>{4112};
    QTest::newRow("release under the calibration screen")
        << three << QStringList{"show", "p5", "r5", "hide", "r5", "p7", "r7"} << QList<int>{4114};
}

void TestHotkeyZones::zoneFunctions()
{
    QFETCH(QList<int>, layouts);
    QFETCH(QStringList, events);
    ZoneWorld world;
    for (int layout : layouts) {
        world.writeZoneFile(layout);
        world.controller->handleIWBHotkeyConfigFileChanged();
    }
    for (const QString& event : events) {
        if (event == QLatin1String("show") || event == QLatin1String("hide")) {
            world.showCalibrationScreen(event == QLatin1String("show"));
            continue;
        }
        const EHOTKEYSTATUSC status = event.startsWith('p') ? HOTKEY_PRESS : HOTKEY_RELEASE;
        // Through the frame's signal, as its reports come.
        emit world.frame->recvHotkeyInfo(status, event.mid(1).toInt());
    }
    QTEST(world.functions(), "functions");
}

void TestHotkeyZones::fctZoneFunctions_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QList<int>>("functions");
    QTest::newRow("0") << 0 << QList<int>{4108};
    QTest::newRow("11") << 11 << QList<int>{4097};
    QTest::newRow("12") << 12 << QList<int>{4108};
    QTest::newRow("23") << 23 << QList<int>{4097};
    QTest::newRow("5") << 5 << QList<int>{4103};
    QTest::newRow("24 dropped") << 24 << QList<int>{};
    QTest::newRow("-1 dropped") << -1 << QList<int>{};
}

void TestHotkeyZones::fctZoneFunctions()
{
    QFETCH(int, index);
    ZoneWorld world;
    const KtTests::CategoryLines lines("kt.server");
    // The FCT frame's touch needs no zone file and no release.
    emit VrFCTIWBHidDevice::instance()->recvHotkeyInfo(index);
    QTEST(world.functions(), "functions");
    if (world.functions().isEmpty())
        QVERIFY(lines.lines().contains(QStringLiteral("FCT hotkey index %1 is none of the frame's 0 - 23 ; dropped").arg(index)));
}

void TestHotkeyZones::loadKeepsEarlierBottomZones()
{
    ZoneWorld world;
    world.writeZoneFile(1, 12, 10);
    world.controller->loadAndApplyIWBHotkeyConfigs(true);
    QCOMPARE(world.controller->hotkeyBoardVersion(), 1);
    QCOMPARE(world.controller->sideHotkeyInfos().size(), 12);
    QCOMPARE(world.controller->bottomHotkeyInfos().size(), 10);
    QCOMPARE(world.controller->bottomHotkeyInfos().first().id, 20);
    QCOMPARE(world.controller->bottomHotkeyInfos().last().id, 29);
    QVERIFY(world.controller->bottomHotkeyInfos().first().enabled);

    // Layout 2 reads no bottom zones: those of the earlier load stay, switched off.
    world.writeZoneFile(2, 11, 4);
    world.controller->loadAndApplyIWBHotkeyConfigs(true);
    QCOMPARE(world.controller->hotkeyBoardVersion(), 2);
    QCOMPARE(world.controller->sideHotkeyInfos().size(), 11);
    QCOMPARE(world.controller->bottomHotkeyInfos().size(), 10);
    for (const tagHotKeyInfo& zone : world.controller->bottomHotkeyInfos())
        QVERIFY(!zone.enabled);

    // Another number of bottom zones is centred: four from slot 23.
    world.writeZoneFile(1, 12, 4);
    const KtTests::CategoryLines lines("kt.server");
    world.controller->loadAndApplyIWBHotkeyConfigs(true);
    QCOMPARE(world.controller->bottomHotkeyInfos().first().id, 23);
    emit world.frame->recvHotkeyInfo(HOTKEY_PRESS, 26);
    emit world.frame->recvHotkeyInfo(HOTKEY_RELEASE, 26);
    QCOMPARE(world.functions(), QList<int>{4114});
    QVERIFY(lines.lines().contains("bottom hotkey index= 3 activated."));
}

void TestHotkeyZones::readyFrameGetsTheZones_data()
{
    QTest::addColumn<int>("frameVersion");
    QTest::addColumn<bool>("rewrittenWhenReady");
    QTest::newRow("0x4202: keeps its zones") << 0x4202 << false;
    QTest::newRow("0x4201: forgets them") << 0x4201 << true;
    QTest::newRow("unanswered: forgets them") << -1 << true;
}

void TestHotkeyZones::readyFrameGetsTheZones()
{
    QFETCH(int, frameVersion);
    QFETCH(bool, rewrittenWhenReady);
    ZoneWorld world;
    world.writeZoneFile(1);
    world.connectFrame();
    world.script->on("fda5", {report("fda58000000002010601")});
    if (frameVersion >= 0) {
        world.script->on("fda300", {deviceInfoReply(frameVersion)});
        world.script->on("fda301", {report("fda381")});
        world.script->on("fda810", {report("fda890")});
    }
    const KtTests::CategoryLines lines("kt.server");

    emit world.frame->deviceReadyChanged(true);
    QStringList expected;
    if (rewrittenWhenReady) {
        for (int slot = 0; slot < 50; ++slot)
            expected << QStringLiteral("%1 empty").arg(slot);
        expected << threeSidedSlots();
    }
    expected << "close" << "open";
    QCOMPARE(zoneCommands(world.written()), expected);
    QCOMPARE(lines.lines().contains("not reapply"), !rewrittenWhenReady);
    QCOMPARE(lines.lines().filter(QRegularExpression("^set hotkey index \\d+$")).size(), rewrittenWhenReady ? 34 : 0);

    // Mirrored with the frame's 258 lamps along x, in 32 units a lamp: slot 49 is the mirror of
    // zone 0 (2, 151, 9, 137).
    world.frames.backend.clearWritten(FrameTests::kFourPointPath);
    world.controller->handleIWBHotkeyConfigFileChanged();
    const QList<QByteArray> written = world.written();
    QCOMPARE(zoneCommands(written), threeSidedSlots() << "close" << "open");
    QCOMPARE(written.at(12).toHex(), report("fdab000000013101" "001f" "e012" "0020" "2011").toHex());
    // Zone 11 reaches below the frame's edge (2, -14, 9, -28): its edges as 16-bit values.
    QCOMPARE(written.at(11).toHex(), report("fdab000000010b01" "4000" "40fe" "2001" "80fc").toHex());
}

void TestHotkeyZones::failedWriteStopsTheWrites()
{
    ZoneWorld world;
    world.writeZoneFile(1);
    // Slot 3 is not taken.
    world.connectFrame();
    world.script->on("fdab0000000103", {});
    world.controller->handleIWBHotkeyConfigFileChanged();
    QCOMPARE(zoneCommands(world.written()), (QStringList{"0", "1", "2", "3", "close", "open"}));
}

KT_TEST(TestHotkeyZones)
#include "TestHotkeyZones.moc"
