// The FCT frame over the fake HID backend: its fixed commands and default zone tables as they
// reach the wire, the calibration report and the points it refuses, the sorting of the frame's and
// the pen tray's reports, the model query, and plug handling; then the composite frame on a HID
// tree of the test's own, over hidraw.

#include "FrameTestWorld.h"

#include "hotkey/VrFCTIWBHidDevice.h"

#include "KtTestHidTree.h"
#include "KtTestLog.h"
#include "KtTestRegistry.h"

#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

using FrameTests::report;

namespace {

const QString kFramePath = FrameTests::kFctFramePath;
const QString kPentrayPath = FrameTests::kFctPentrayPath;

// A frame object of the test's own, open on the fake backend, whose frame collection answers as
// scripted; what it heard, as "zone N" and "pens a b c d e f" lines.
struct OpenFct
{
    OpenFct()
    {
        world.backend.setDevices(FrameTests::fctCollections());
        frame.initDevice();
        connected = frame.isConnected();
        world.backend.clearWritten(kFramePath);
        QObject::connect(&frame, &VrFCTIWBHidDevice::recvHotkeyInfo, &frame,
                         [this](int zone) { heard << QStringLiteral("zone %1").arg(zone); });
        QObject::connect(&frame, &VrFCTIWBHidDevice::recvPenStatus, &frame, [this](STPENSTATUSC status) {
            QString line = QStringLiteral("pens");
            for (qint32 slot : status.status)
                line += QLatin1Char(' ') + QString::number(slot);
            heard << line;
        });
    }
    QList<QByteArray> written() const { return world.writtenHex(kFramePath); }

    // Sends `report` to `path`, then a marker behind it on the same collection (a touch of zone
    // number 24, or the pointer lifted from the tray); true once the marker was heard, so that
    // everything `report` caused is in `heard`: the reports of one collection are handled in
    // order.
    bool sendAndSettle(const QString& path, const QByteArray& bytes)
    {
        const bool tray = path == kPentrayPath;
        const QString marker = tray ? QStringLiteral("pens 1 1 1 1 1 2") : QStringLiteral("zone 23");
        world.backend.sendReport(path, bytes);
        world.backend.sendReport(path, report(tray ? "a355a120" : "a1ffffffff18"));
        const bool settled = QTest::qWaitFor([&] { return heard.contains(marker); }, 10000);
        heard.removeAll(marker);
        return settled;
    }

    FrameTests::FrameHidWorld world;
    VrFCTIWBHidDevice frame;
    FrameTests::ScriptedFrame script{world.backend, kFramePath};
    bool connected = false;
    QStringList heard;
};

// The model query's answer: A1 and the name's Latin-1 bytes.
QByteArray modelReply(const QByteArray& name)
{
    return report(("a1" + name.toHex()).constData());
}

using Command = std::function<bool(VrFCTIWBHidDevice&)>;

} // namespace

class TestFctFrame : public QObject
{
    Q_OBJECT

private slots:
    void fixedCommands_data();
    void fixedCommands();
    void defaultHotkeys_data();
    void defaultHotkeys();
    void calibrationPoints_data();
    void calibrationPoints();
    void frameReports_data();
    void frameReports();
    void penTrayReports_data();
    void penTrayReports();
    void modelAndVersion();
    void plugHandling();
    void composite_deviceOverHidraw();
};

void TestFctFrame::fixedCommands_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QByteArray>("hex");
    QTest::newRow("startCalibration") << "startCalibration" << QByteArray("a15555ff");
    QTest::newRow("resetCalibration") << "resetCalibration" << QByteArray("a15588ff");
    QTest::newRow("removeHotkeys") << "removeHotkeys" << QByteArray("a15584ff");
    QTest::newRow("model query") << "getModelAndVersion" << QByteArray("a155c1");
}

void TestFctFrame::fixedCommands()
{
    QFETCH(QString, command);
    QFETCH(QByteArray, hex);
    const QMap<QString, Command> commands{
        {"startCalibration", [](VrFCTIWBHidDevice& f) { return f.startCalibration(); }},
        {"resetCalibration", [](VrFCTIWBHidDevice& f) { return f.resetCalibration(); }},
        {"removeHotkeys", [](VrFCTIWBHidDevice& f) { return f.removeHotkeys(); }},
        {"getModelAndVersion", [](VrFCTIWBHidDevice& f) {
             QString model, version;
             return f.getModelAndVersion(model, version);
         }},
    };
    const Command run = commands.value(command);
    OpenFct open;
    QVERIFY(open.connected);
    // The model query waits for an answer that does not come.
    QCOMPARE(run(open.frame), command != QLatin1String("getModelAndVersion"));
    // Written by the time the command returns, as a whole zero-padded report.
    QCOMPARE(open.written(), QList<QByteArray>{report(hex.constData()).toHex()});

    // Refused while the frame is away.
    open.frame.closeDriver();
    open.world.backend.clearWritten(kFramePath);
    QVERIFY(!run(open.frame));
    QVERIFY(open.written().isEmpty());
}

void TestFctFrame::defaultHotkeys_data()
{
    QTest::addColumn<bool>("answered");
    QTest::addColumn<QByteArray>("model");
    QTest::addColumn<int>("inches");
    QTest::addColumn<QString>("sizeLine");   // empty: none
    QTest::newRow("ends in 79") << true << QByteArray("FCT-IWB79") << 79 << "screen size: 79";
    QTest::newRow("ends in 82") << true << QByteArray("FCT-IWB82") << 82 << "screen size: 82";
    QTest::newRow("one character") << true << QByteArray("8") << 79 << QString();
    QTest::newRow("empty") << true << QByteArray() << 79 << QString();
    QTest::newRow("two letters") << true << QByteArray("FCTAB") << 79 << "screen size: 0";
    QTest::newRow("no answer") << false << QByteArray() << 79 << QString();
}

void TestFctFrame::defaultHotkeys()
{
    QFETCH(bool, answered);
    QFETCH(QByteArray, model);
    QFETCH(int, inches);
    QFETCH(QString, sizeLine);
    OpenFct open;
    if (answered)
        open.script.on("a155c1", {modelReply(model)});
    const KtTests::CategoryLines lines("kt.hid");
    QVERIFY(open.frame.setDefaultHotkeys());

    // The model query, the table's announcement, then its four pages of up to seven zones.
    const QList<QByteArray> written = open.written();
    QCOMPARE(written.size(), 6);
    QCOMPARE(written.at(0), report("a155c1").toHex());
    QCOMPARE(written.at(1), report("a15554ff").toHex());
    for (int page = 1; page <= 4; ++page)
        QVERIFY(written.at(1 + page).startsWith(QByteArray("a15564ff1800") + "0" + QByteArray::number(page) + "04"));
    // The first zone of each table, and the last page: zones 22-24 of the right column, then
    // nothing.
    const QByteArray first79 = "a3005803aa013802";
    const QByteArray last79 = "5c2c8617aa013802" "5c2cc419aa013802" "5c2c021caa013802";
    const QByteArray first82 = "1001b403aa013802";
    const QByteArray last82 = "552ee217aa013802" "552e201aaa013802" "552e5e1caa013802";
    QCOMPARE(written.at(2).mid(16, 16), inches == 79 ? first79 : first82);
    QCOMPARE(written.at(5).mid(16), (inches == 79 ? last79 : last82) + QByteArray(2 * 32, '0'));
    // Pages 1-3 carry seven zones each: 7 zones of 8 bytes fill bytes 8-63.
    QVERIFY(!written.at(4).endsWith("0000000000000000"));

    QCOMPARE(lines.lines().contains(sizeLine), !sizeLine.isEmpty());
    for (const QString& line : lines.lines())
        QVERIFY2(sizeLine.isEmpty() ? !line.startsWith("screen size:") : true, qPrintable(line));
    QVERIFY(lines.lines().contains(QStringLiteral("Set Hotkeys for %1\".").arg(inches)));
}

void TestFctFrame::calibrationPoints_data()
{
    QTest::addColumn<QVector<QPoint>>("points");
    QTest::addColumn<QByteArray>("coefficients");   // bytes 3-14; empty: refused
    QTest::newRow("on the targets") << QVector<QPoint>{{614, 614}, {3481, 614}, {3481, 3481}, {614, 3481}}
                                    << QByteArray("001000000000000000100000");
    QTest::newRow("10 right of and 20 above the targets")
        << QVector<QPoint>{{624, 594}, {3491, 594}, {3491, 3461}, {624, 3461}} << QByteArray("00100000f6ff000000101400");
    // Twice the size and shifted: X = x / 2 + 100, Y = y / 2.
    QTest::newRow("twice the size")
        << QVector<QPoint>{{1028, 1228}, {6762, 1228}, {6762, 6962}, {1028, 6962}} << QByteArray("000800006400000000080000");
    QTest::newRow("four points on one line") << QVector<QPoint>{{100, 100}, {200, 200}, {300, 300}, {400, 400}}
                                             << QByteArray();
    QTest::newRow("all at one place") << QVector<QPoint>{{2000, 2000}, {2000, 2000}, {2000, 2000}, {2000, 2000}}
                                      << QByteArray();
    // Two units apart for targets 2867 apart: a = 1433.5, 5.9 million in 1/4096.
    QTest::newRow("a fit outside 16 bits") << QVector<QPoint>{{2000, 2000}, {2002, 2000}, {2002, 2002}, {2000, 2002}}
                                           << QByteArray();
}

void TestFctFrame::calibrationPoints()
{
    QFETCH(QVector<QPoint>, points);
    QFETCH(QByteArray, coefficients);
    OpenFct open;
    const KtTests::CategoryLines lines("kt.hid");
    const bool sent = open.frame.setCalibrationPoints(points.constData());
    QCOMPARE(sent, !coefficients.isEmpty());
    if (coefficients.isEmpty()) {
        // Nothing reaches the frame; the screen hears false and asks again.
        QVERIFY(open.written().isEmpty());
        QVERIFY(lines.lines().contains("The calibration was not sent to the FCT frame: its points must be touched again."));
        return;
    }
    QCOMPARE(open.written(), QList<QByteArray>{report(("a15566" + coefficients + "ff").constData()).toHex()});
}

void TestFctFrame::frameReports_data()
{
    QTest::addColumn<QByteArray>("hex");
    QTest::addColumn<QStringList>("heard");
    QTest::addColumn<bool>("answersTheQuery");
    QTest::newRow("zone number 1") << QByteArray("a1ffffffff01") << QStringList{"zone 0"} << false;
    QTest::newRow("zone number 12") << QByteArray("a1ffffffff0c") << QStringList{"zone 11"} << false;
    QTest::newRow("zone number 0 dropped") << QByteArray("a1ffffffff00") << QStringList{} << false;
    QTest::newRow("zone number 25 dropped") << QByteArray("a1ffffffff19") << QStringList{} << false;
    QTest::newRow("a1 ff ff 00: a reply") << QByteArray("a1ffff00") << QStringList{} << true;
    QTest::newRow("a reply") << QByteArray("a1464354") << QStringList{} << true;
    QTest::newRow("another report id") << QByteArray("a2ffffffff01") << QStringList{} << false;
}

void TestFctFrame::frameReports()
{
    QFETCH(QByteArray, hex);
    QFETCH(QStringList, heard);
    QFETCH(bool, answersTheQuery);
    OpenFct open;
    QVERIFY(open.sendAndSettle(kFramePath, report(hex.constData())));
    QCOMPARE(open.heard, heard);

    // As the frame's answer to the model query, only a reply ends its wait.
    open.script.on("a155c1", {report(hex.constData())});
    QString model;
    QString version;
    QCOMPARE(open.frame.getModelAndVersion(model, version), answersTheQuery);
}

void TestFctFrame::penTrayReports_data()
{
    QTest::addColumn<QByteArray>("hex");
    QTest::addColumn<QStringList>("heard");
    QTest::newRow("slots 1 and 3 lifted") << QByteArray("a355a105") << QStringList{"pens 2 1 2 1 1 1"};
    QTest::newRow("bits 6 and 7 ignored") << QByteArray("a355a1c5") << QStringList{"pens 2 1 2 1 1 1"};
    QTest::newRow("all lifted") << QByteArray("a355a13f") << QStringList{"pens 2 2 2 2 2 2"};
    QTest::newRow("all in the tray") << QByteArray("a355a100") << QStringList{"pens 1 1 1 1 1 1"};
    QTest::newRow("not a slot report") << QByteArray("a355a205") << QStringList{};
}

void TestFctFrame::penTrayReports()
{
    QFETCH(QByteArray, hex);
    QFETCH(QStringList, heard);
    OpenFct open;
    QVERIFY(open.frame.isPentrayOpen());
    QVERIFY(open.sendAndSettle(kPentrayPath, report(hex.constData())));
    QCOMPARE(open.heard, heard);
    // The frame collection's reader never sees the tray's reports, nor the other way round.
    QVERIFY(open.sendAndSettle(kFramePath, report("a355a101")));
    QVERIFY(open.sendAndSettle(kPentrayPath, report("a1ffffffff02")));
    QCOMPARE(open.heard, heard);
}

void TestFctFrame::modelAndVersion()
{
    OpenFct open;
    QString model = QStringLiteral("kept");
    QString version = QStringLiteral("kept");

    // The name is bytes 1-9 up to a zero byte; the version is that of the USB device.
    open.script.on("a155c1", {modelReply("FCT-IWB-82")});
    QVERIFY(open.frame.getModelAndVersion(model, version));
    QCOMPARE(model, QStringLiteral("FCT-IWB-8"));
    QCOMPARE(version, QStringLiteral("01AB"));
    open.script.on("a155c1", {modelReply(QByteArray("AB\0CD", 5))});
    QVERIFY(open.frame.getModelAndVersion(model, version));
    QCOMPARE(model, QStringLiteral("AB"));

    // Unanswered: false after the wait, the outputs as they were.
    open.script.clear();
    model = version = QStringLiteral("kept");
    const KtTests::CategoryLines lines("kt.hid");
    QVERIFY(!open.frame.getModelAndVersion(model, version));
    QCOMPARE(model, QStringLiteral("kept"));
    QVERIFY(lines.lines().contains("readInputReport time out....."));

    // A reply that came before the query (to a calibration command) answers nothing.
    open.script.on("a15555ff", {modelReply("LEFTOVER1")});
    QVERIFY(open.frame.startCalibration());
    QVERIFY(open.sendAndSettle(kFramePath, report("a1")));
    QVERIFY(!open.frame.getModelAndVersion(model, version));
    QCOMPARE(model, QStringLiteral("kept"));

    // Not connected: false at once, nothing written.
    open.frame.closeDriver();
    open.world.backend.clearWritten(kFramePath);
    QVERIFY(!open.frame.getModelAndVersion(model, version));
    QVERIFY(open.written().isEmpty());
    QCOMPARE(version, QStringLiteral("kept"));
}

void TestFctFrame::plugHandling()
{
    FrameTests::FrameHidWorld world;
    world.backend.setDevices(FrameTests::fctCollections());
    VrFCTIWBHidDevice frame;
    frame.initDevice();
    QStringList heard;
    bool openWhileTold = false;
    connect(&frame, &VrUsbHidWrapper::myDeviceConnectionChanged, this, [&](bool connected) {
        heard << QStringLiteral("connection %1").arg(connected);
        openWhileTold = frame.connectedNow() && frame.isPentrayOpen()
            && world.backend.openConnections(kFramePath, true) == 1;
    });
    const auto plug = [&](bool arrived, int collection) {
        world.backend.plug(arrived, Platform::HidNotificationInterface, HidTestPaths::fctCollection(collection, true));
    };
    const auto openReads = [&](const QString& path) { return world.backend.openConnections(path, false); };

    // The pen tray arrives first: it alone opens, and nobody hears of it.
    plug(true, 4);
    QVERIFY(frame.isPentrayOpen());
    QCOMPARE(openReads(kPentrayPath), 1);
    QVERIFY(heard.isEmpty());
    QVERIFY(!frame.connectedNow());
    // The frame's other collections and its other interface are not acted on.
    plug(true, 1);
    plug(true, 3);
    plug(true, 0);
    QVERIFY(heard.isEmpty());
    QCOMPARE(openReads(kFramePath), 0);
    // The frame collection: opened, its version taken, announced.
    plug(true, 2);
    QCOMPARE(heard, QStringList{"connection 1"});
    QCOMPARE(openReads(kFramePath), 1);
    QCOMPARE(world.backend.openConnections(kFramePath, true), 1);
    QCOMPARE(frame.versionNumber(), FrameTests::kFctVersion);
    QCOMPARE(openReads(kPentrayPath), 1);

    // The tray's collection going alone closes nothing.
    plug(false, 4);
    plug(false, 1);
    QCOMPARE(heard.size(), 1);
    QVERIFY(frame.connectedNow() && frame.isPentrayOpen());
    // The frame going is told while it is still open, then both close.
    plug(false, 2);
    QCOMPARE(heard, (QStringList{"connection 1", "connection 0"}));
    QVERIFY(openWhileTold);
    QVERIFY(!frame.connectedNow());
    QVERIFY(!frame.isPentrayOpen());
    QCOMPARE(openReads(kFramePath), 0);
    QCOMPARE(openReads(kPentrayPath), 0);

    // Discovery opens both in one pass, the tray listed after the frame or before it.
    QVERIFY(frame.isConnected());
    QVERIFY(frame.isPentrayOpen());
    QList<Platform::HidDeviceInfo> reversed = FrameTests::fctCollections();
    std::reverse(reversed.begin(), reversed.end());
    world.backend.setDevices(reversed);
    QVERIFY(frame.isConnected());
    QVERIFY(frame.isPentrayOpen());
    QCOMPARE(openReads(kFramePath), 1);
    QCOMPARE(openReads(kPentrayPath), 1);
    QCOMPARE(frame.devicePath(), kFramePath);
    // Another vendor's composite device of the same paths is not this frame.
    QList<Platform::HidDeviceInfo> other = FrameTests::fctCollections();
    for (Platform::HidDeviceInfo& device : other)
        device.vendorId = 0x1234;
    world.backend.setDevices(other);
    QVERIFY(!frame.isConnected());
    QVERIFY(!frame.isPentrayOpen());
}

void TestFctFrame::composite_deviceOverHidraw()
{
    QTemporaryDir root;
    QVERIFY(QDir().mkpath(root.path() + "/sys/class/hidraw"));
    KtTests::SocketNode interface0(root.path() + "/dev/hidraw1");
    QVERIFY(interface0.bound);
    KtTests::SocketNode interface1(root.path() + "/dev/hidraw2");
    QVERIFY(interface1.bound);
    KtTests::addNode(root.path(), "hidraw1", "28E1:B006", "0105", 2, 0, HidTestPaths::kFctInterface0Descriptor, "fct");
    KtTests::addNode(root.path(), "hidraw2", "28E1:B006", "0105", 2, 1, HidTestPaths::kFctInterface1Descriptor, "fct");
    const QByteArray previousRoot = qgetenv("KT_HID_ROOT");
    qputenv("KT_HID_ROOT", QFile::encodeName(root.path()));
    const auto restore = qScopeGuard([&] { qputenv("KT_HID_ROOT", previousRoot); });

    VrFCTIWBHidDevice frame;
    frame.initDevice();
    QVERIFY(frame.isConnected());
    QVERIFY(frame.isPentrayOpen());
    QVERIFY2(frame.devicePath().contains("&mi_00&col02#hidraw1&0001#"), qPrintable(frame.devicePath()));
    QCOMPARE(frame.versionNumber(), 0x0105);
    // The frame's reader, its writer and the tray's reader: three opens of one node.
    interface0.accept(3);
    QStringList heard;
    connect(&frame, &VrFCTIWBHidDevice::recvHotkeyInfo, this,
            [&](int zone) { heard << QStringLiteral("zone %1").arg(zone); });
    connect(&frame, &VrFCTIWBHidDevice::recvPenStatus, this,
            [&](STPENSTATUSC s) { heard << QStringLiteral("pens %1 %2").arg(s.status[0]).arg(s.status[1]); });
    // Every reader of the node gets every report; each collection keeps its own.
    interface0.send(QByteArray::fromHex("0107051027102720"));
    interface0.send(report("a355a101"));
    interface0.send(report("a1ffffffff03"));
    QTRY_COMPARE_WITH_TIMEOUT(heard.size(), 2, 10000);
    QCOMPARE(QSet<QString>(heard.begin(), heard.end()), (QSet<QString>{"zone 2", "pens 2 1"}));

    // Written synchronously: on the node when the command returns.
    QVERIFY(frame.removeHotkeys());
    QCOMPARE(interface0.receivedAny(10000).toHex(), report("a15584ff").toHex());
}

KT_TEST(TestFctFrame)
#include "TestFctFrame.moc"
