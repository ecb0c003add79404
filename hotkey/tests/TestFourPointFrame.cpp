// The four-point frame over the fake HID backend: the command table as it reaches the wire, the
// replies, which reports complete a command's wait, the device information, the pen-tray query,
// the sorting of the frame's reports and the events they become, the readiness probe on a test's
// clock, and plug handling; then the frame on a HID tree of the test's own, over hidraw.

#include "FrameTestWorld.h"

#include "hotkey/VrIWBCoordReceiver.h"
#include "hotkey/VrIWBCoordReceiver4Points.h"

#include "KtTestHidTree.h"
#include "KtTestRegistry.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

using FrameTests::report;
using Kind = VrIWBCoordReceiver4Points::ReportKind;

namespace {

const QString kPath = FrameTests::kFourPointPath;
// FD FE counts as an acknowledgement whichever command went out, so it can end a wait without
// carrying data. Queries that copy fields from the reply then read its zero bytes, while the
// pen-tray query gives up.
const QByteArray kAnyAck = report("fdfe");

// A frame object of the test's own, open on the fake backend, whose device answers as scripted.
struct OpenFrame
{
    // The collections are set before initDevice() so that it finds a frame to open. The record of
    // writes is cleared last, so written() shows what the test itself causes and nothing from
    // opening.
    OpenFrame()
    {
        world.backend.setDevices(FrameTests::fourPointCollections());
        frame.initDevice();
        connected = frame.isConnected();
        world.backend.clearWritten(kPath);
    }
    QList<QByteArray> written() const { return world.writtenHex(kPath); }

    // Members are built in this order and destroyed in reverse, so the backend exists before the
    // frame and the script that use it and outlives both.
    FrameTests::FrameHidWorld world;
    VrIWBCoordReceiver4Points frame;
    FrameTests::ScriptedFrame script{world.backend, kPath};
    bool connected = false;
};

// Brings short commands into the form written() gives: "fda5" becomes the hexadecimal text of 64
// bytes, FD A5 and then zeros. Both sides of a comparison are then text, which reads well when a
// test fails.
QList<QByteArray> paddedHex(const QList<QByteArray>& hex)
{
    QList<QByteArray> reports;
    for (const QByteArray& bytes : hex)
        reports << report(bytes.constData()).toHex();
    return reports;
}

using Operation = std::function<int(VrIWBCoordReceiver4Points&)>;

// The operations of the command table by name; the result as the operation gives it (the mouse
// commands: 0 when written).
const QMap<QString, Operation>& operations()
{
    // The rows of the tables hold only a name, and the call is looked up here. A name missing from
    // the map yields an empty std::function, and calling that throws std::bad_function_call, so
    // the names must match the rows to the letter.
    static const QMap<QString, Operation> s_operations{
        {"enableMouseFunc", [](VrIWBCoordReceiver4Points& f) { return f.enableMouseFunc() ? 0 : 1; }},
        {"disableMouseFunc", [](VrIWBCoordReceiver4Points& f) { return f.disableMouseFunc() ? 0 : 1; }},
        {"setModeOne", [](VrIWBCoordReceiver4Points& f) { return f.setModeOne(); }},
        {"getLampNumber", [](VrIWBCoordReceiver4Points& f) { int x = 0, y = 0; return f.getLampNumber(x, y); }},
        {"openHotkeys", [](VrIWBCoordReceiver4Points& f) { return f.openHotkeys(); }},
        {"closeHotkeys", [](VrIWBCoordReceiver4Points& f) { return f.closeHotkeys(); }},
        {"setHotkeyInfo", [](VrIWBCoordReceiver4Points& f) {
             HotKeyInfo zone;
             zone.left = 10;
             zone.top = 20;
             zone.right = 30;
             zone.bottom = 40;
             zone.enabled = true;
             return f.setHotkeyInfo(3, zone);
         }},
        {"getHotkeyInfo", [](VrIWBCoordReceiver4Points& f) { HotKeyInfo zone; return f.getHotkeyInfo(7, zone); }},
        {"startHotkeyCalibration", [](VrIWBCoordReceiver4Points& f) { return f.startHotkeyCalibration(); }},
        {"stopHotkeyCalibration", [](VrIWBCoordReceiver4Points& f) { return f.stopHotkeyCalibration(); }},
        {"getPenStatus", [](VrIWBCoordReceiver4Points& f) { STPENSTATUSC s; return f.getPenStatus(s); }},
        {"getDeviceInfo", [](VrIWBCoordReceiver4Points& f) { DEVICEINFOEXC i; return f.getDeviceInfo(i); }},
        {"startCalibration 1, saveCalibration", [](VrIWBCoordReceiver4Points& f) {
             // The type is chosen before the save because saveCalibration() goes by it; type 0 has
             // nothing to save. The sum is 0 only when both calls give 0.
             return f.startCalibration(1) + f.saveCalibration();
         }},
        {"startCalibration 2", [](VrIWBCoordReceiver4Points& f) { return f.startCalibration(2); }},
        {"enterCalibrationMode", [](VrIWBCoordReceiver4Points& f) { return f.enterCalibrationMode(); }},
        {"exitCalibrationMode", [](VrIWBCoordReceiver4Points& f) { return f.exitCalibrationMode(); }},
        {"resetCalibrationData", [](VrIWBCoordReceiver4Points& f) { return f.resetCalibrationData(); }},
        {"getDeviceCalibrationData", [](VrIWBCoordReceiver4Points& f) {
             // The data stays inside the lambda, so a row using this name checks only the result
             // and the writes. The values read are checked in calibrationReplies().
             STCALIBRATEDATA9 data;
             return f.getDeviceCalibrationData(data);
         }},
        {"writeDefaultCalibration", [](VrIWBCoordReceiver4Points& f) { return f.writeDefaultCalibration(); }},
        {"setCalibrationPoints", [](VrIWBCoordReceiver4Points& f) {
             // Target k at (100 + k, 200 + k), in the screen's order.
             int points[18];
             for (int k = 0; k < 9; ++k) {
                 points[2 * k] = 100 + k;
                 points[2 * k + 1] = 200 + k;
             }
             return f.setCalibrationPoints(points);
         }},
        {"adjustTwoPointData", [](VrIWBCoordReceiver4Points& f) { return f.adjustTwoPointData(2, 5); }},
    };
    return s_operations;
}

// The frame's default grid in its own order on the wire.
const char kDefaultGrid[] = "00800080" "0f800080" "0f800f80" "00800f80" "08000800" "00800800" "08000080"
                            "0f800800" "08000f80";

QByteArray hexWithGridY(int topLeftY)
{
    // Hexadecimal digits 4-7 are the second 16-bit word, the y of the first point on the wire,
    // high byte first. 123 becomes "007b" in place of "0080". A value above 0xffff would give more
    // than four digits and shift the points after it.
    QByteArray grid(kDefaultGrid);
    grid.replace(4, 4, QByteArray::number(topLeftY, 16).rightJustified(4, '0'));
    return grid;
}

// The answer to FD A3: check sum 0x1234, 10 touch points, vendor 0x1101 (high byte first),
// product 0x0010, version 0x4201 and 0x0005, compiled "2021-06-01 10:20".
QByteArray informationReply()
{
    // The byte order is mixed: the vendor in bytes 18-19 has its high byte first, the other
    // numbers their low byte first, so 34 12 in bytes 8-9 is 0x1234. Bytes not set here stay zero,
    // such as the high bytes of the product and of the second version.
    QByteArray reply = report("fda380");
    reply[8] = char(0x34);
    reply[9] = char(0x12);
    reply[11] = char(10);
    reply[18] = char(0x11);
    reply[19] = char(0x01);
    reply[20] = char(0x10);
    reply[22] = char(0x01);
    reply[23] = char(0x42);
    // The text is exactly 16 characters, so the replacement keeps the report's size and the byte
    // at 46 stays in its place.
    reply.replace(26, 16, "2021-06-01 10:20");
    reply[46] = char(0x05);
    return reply;
}

// The length byte is given apart from the text so that a row can claim less or more than is there:
// "IWB82" with 3 must read as "IWB", and 59 letters with 255 must not read past the report.
QByteArray modelReply(const QByteArray& model, int lengthByte)
{
    QByteArray reply = report("fda381");
    reply[3] = char(lengthByte);
    // The text starts at byte 5, so 59 characters fill the report to its last byte (5 + 59 = 64).
    reply.replace(5, model.size(), model);
    return reply.left(64);
}

// The lamp reply with 258 and 262 lamps and the panel bytes from byte 16.
QByteArray lampReply(const QByteArray& panel = QByteArray())
{
    // The counts lie low byte first in bytes 6-7 and 8-9: 02 01 is 0x0102 = 258, and 06 01 is
    // 0x0106 = 262. The two bytes of each differ, so a swapped order would show.
    QByteArray reply = report("fda58000000002010601");
    reply.replace(16, panel.size(), panel);
    return reply.left(64);
}

// Tells a wait that ran out from a refusal at once, since both give 1. The timer must be started
// just before the call. Only the lower bound is checked, so a slow machine does not fail the test.
bool waitedTheWholeTime(const QElapsedTimer& timer)
{
    return timer.elapsed() >= VrIWBCoordReceiver4Points::kReplyWaitMs;
}

} // namespace

// Qt Test runs the private slots in the order declared, and a slot named with _data supplies the
// rows for the slot of the same name. No frame object is shared between tests, so type, readiness
// and script start afresh in each.
class TestFourPointFrame : public QObject
{
    Q_OBJECT

private slots:
    void commandTable_data();
    void commandTable();
    void calibrationModeStopsAtTheFirstMissingAck_data();
    void calibrationModeStopsAtTheFirstMissingAck();
    void replies();
    void calibrationReplies();
    void acknowledgementRule_data();
    void acknowledgementRule();
    void deviceInformation_data();
    void deviceInformation();
    void penStatusQuery();
    void reportSorting_data();
    void reportSorting();
    void reportEvents();
    void readinessProbe();
    void unansweredProbeRetriesUntilRemoval();
    void penTrayAnnouncesReadiness();
    void plugHandling();
    void framesNodeOverHidraw();
};

// Each row names an entry of operations() and lists the reports it must write, in order. The
// answers are scripted in commandTable() so that the sequences run to their end.
void TestFourPointFrame::commandTable_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QList<QByteArray>>("writes");   // hexadecimal, each padded to 64 bytes on the wire

    using L = QList<QByteArray>;
    QTest::newRow("mouse on") << "enableMouseFunc" << L{"fda4000000ff"};
    QTest::newRow("mouse off") << "disableMouseFunc" << L{"fda4000000cc"};
    QTest::newRow("mode one") << "setModeOne" << L{"fda400000001"};
    QTest::newRow("lamp query") << "getLampNumber" << L{"fda5"};
    QTest::newRow("zones on") << "openHotkeys" << L{"fdab03000001"};
    QTest::newRow("zones off") << "closeHotkeys" << L{"fdab03000000"};
    // Byte 6 is the slot and byte 7 the enabled flag; then come left, top, right and bottom, low
    // byte first, each multiplied by 32. The left edge 10 becomes 320 = 0x0140 and goes out as 40
    // 01, the bottom 40 becomes 1280 = 0x0500 and goes out as 00 05.
    QTest::newRow("zone slot 3: 10, 20, 30, 40") << "setHotkeyInfo" << L{"fdab00000001030140018002c0030005"};
    QTest::newRow("zone slot 7 asked") << "getHotkeyInfo" << L{"fdab01000007"};
    QTest::newRow("zone calibration on") << "startHotkeyCalibration" << L{"fdab04000001"};
    QTest::newRow("zone calibration off") << "stopHotkeyCalibration" << L{"fdab04000000"};
    QTest::newRow("pen tray asked") << "getPenStatus" << L{"fdac01"};
    // The order matters when a query stays unanswered, because the ones after it are then not
    // sent; deviceInformation() shows this for the second.
    QTest::newRow("information: four queries") << "getDeviceInfo" << L{"fda3", "fda301", "fda5", "fda810"};
    QTest::newRow("two points chosen and saved") << "startCalibration 1, saveCalibration"
                                                 << L{"fda106000001", "fda10201"};
    QTest::newRow("nine points chosen") << "startCalibration 2" << L{"fda106000002"};
    // Each step waits for its acknowledgement before the next goes out, so the full list appears
    // only because the test answers them all. The next test withholds single answers.
    QTest::newRow("calibration mode on") << "enterCalibrationMode"
                                         << L{"fda404", "fda400000002", "fd04", "fda212000000"};
    // FD 04 01 goes out twice on leaving, and both need an answer before FD A2 12 follows.
    QTest::newRow("calibration mode off") << "exitCalibrationMode"
                                          << L{"fda400000003", "fd0401", "fd0401", "fda212000001"};
    QTest::newRow("factory calibration") << "resetCalibrationData" << L{"fda104"};
    QTest::newRow("nine points read") << "getDeviceCalibrationData" << L{"fda10302"};
    // The nine points take 36 bytes, 6 to 41, as 16-bit x and y with the high byte first, unlike
    // the zone coordinates.
    QTest::newRow("default grid") << "writeDefaultCalibration" << L{QByteArray("fda101020000") + kDefaultGrid};
    // Top-left (target 5) at bytes 6-9, centre (target 0) at 22-25.
    QTest::newRow("the screen's targets") << "setCalibrationPoints"
                                          << L{"fda101020000" "006900cd" "006a00ce" "006b00cf" "006c00d0"
                                               "006400c8" "006700cb" "006500c9" "006800cc" "006600ca"};
    // The two points read (all zero from FD FE), the first y raised by 5 and written back.
    QTest::newRow("two-point first y + 5") << "adjustTwoPointData" << L{"fda10301", "fda101010000000000050000"};
}

void TestFourPointFrame::commandTable()
{
    QFETCH(QString, operation);
    QFETCH(QList<QByteArray>, writes);
    OpenFrame open;
    QVERIFY(open.connected);
    // A script entry matches the start of a command, so "fd" answers whatever the frame writes.
    // The longer entry for the tray query has to win over it, or FD FE would make that query fail.
    open.script.on("fd", {kAnyAck});
    // The pen-tray query is answered by the tray's report, which carries its states.
    open.script.on("fdac01", {report("fdac")});
    QCOMPARE(operations().value(operation)(open.frame), 0);
    // Polled because a write may reach the backend's record after the operation has returned.
    QTRY_COMPARE_WITH_TIMEOUT(open.written(), paddedHex(writes), 10000);
    for (const QByteArray& written : open.world.backend.written(kPath))
        QCOMPARE(written.size(), 64);
}

// The column "answered" lists the commands the device reacts to; the others meet silence. The last
// entry of "writes" is therefore the command whose wait runs out, and nothing may follow it.
void TestFourPointFrame::calibrationModeStopsAtTheFirstMissingAck_data()
{
    QTest::addColumn<bool>("entering");
    QTest::addColumn<QList<QByteArray>>("answered");
    QTest::addColumn<QList<QByteArray>>("writes");
    using L = QList<QByteArray>;
    QTest::newRow("entering, FD 04 unanswered") << true << L{"fda404", "fda400000002"}
                                                << L{"fda404", "fda400000002", "fd04"};
    // With the first FD 04 01 unanswered, neither the second one nor FD A2 12 may be sent.
    QTest::newRow("leaving, the first FD 04 unanswered") << false << L{"fda400000003"}
                                                         << L{"fda400000003", "fd0401"};
    QTest::newRow("entering, nothing answered") << true << L{} << L{"fda404"};
}

void TestFourPointFrame::calibrationModeStopsAtTheFirstMissingAck()
{
    QFETCH(bool, entering);
    QFETCH(QList<QByteArray>, answered);
    QFETCH(QList<QByteArray>, writes);
    OpenFrame open;
    // A mode command is answered by A4 84, the others by FD FE.
    for (const QByteArray& command : answered)
        open.script.on(command, {command.startsWith("fda4") ? report("fda484") : kAnyAck});
    // The result is 1 even though earlier steps were acknowledged, and no command is sent to undo
    // them: the list compared next ends at the unanswered one.
    QCOMPARE(entering ? open.frame.enterCalibrationMode() : open.frame.exitCalibrationMode(), 1);
    QCOMPARE(open.written(), paddedHex(writes));
}

void TestFourPointFrame::replies()
{
    OpenFrame open;
    open.script.on("fda5", {lampReply()});
    int x = 0;
    int y = 0;
    QCOMPARE(open.frame.getLampNumber(x, y), 0);
    QCOMPARE(x, 258);
    QCOMPARE(y, 262);

    // Byte 7 is the enabled flag and the edges follow from byte 8, low byte first: 40 01 is 0x0140
    // = 320. Unlike the write, the read does no scaling by 32, so the edges come back as they
    // stand on the wire.
    open.script.on("fdab01", {report("fdab81" "00000000" "01" "4001" "8002" "c003" "0005")});
    HotKeyInfo zone;
    // Set beforehand to show that the read fills in only the flag and the edges. The id and key
    // code belong to the caller and must survive.
    zone.id = 7;
    zone.keyCode = 65;
    QCOMPARE(open.frame.getHotkeyInfo(7, zone), 0);
    QVERIFY(zone.enabled);
    QCOMPARE(QList<int>({zone.left, zone.top, zone.right, zone.bottom}), QList<int>({320, 640, 960, 1280}));
    QCOMPARE(zone.id, 7);
    QCOMPARE(zone.keyCode, 65);

    // Not connected: refused at once, nothing written, the outputs kept.
    open.frame.closeDriver();
    open.world.backend.clearWritten(kPath);
    QCOMPARE(open.frame.getLampNumber(x, y), 1);
    QCOMPARE(x, 258);
    QCOMPARE(open.frame.setHotkeyInfo(0, zone), 1);
    QVERIFY(!open.frame.enableMouseFunc());
    QVERIFY(open.written().isEmpty());
}

void TestFourPointFrame::calibrationReplies()
{
    OpenFrame open;
    // The specific replies are used here, A1 81 to a written grid and A1 86 to a chosen type,
    // instead of FD FE, so the test also covers that they complete the right waits.
    open.script.on("fda101", {report("fda181")});
    open.script.on("fda106", {report("fda186")});

    // Bytes 6-9 the top-left point, 10-13 the top-right (not the top-middle) one.
    open.script.on("fda10302", {report("fda183000000" "00800100" "0f800200")});
    STCALIBRATEDATA9 data;
    QCOMPARE(open.frame.getDeviceCalibrationData(data), 0);
    QCOMPARE(data.points[0].x, 128);
    QCOMPARE(data.points[0].y, 256);
    QCOMPARE(data.points[2].x, 3968);
    QCOMPARE(data.points[2].y, 512);
    QCOMPARE(data.points[1].x, 0);

    // Item 14 (the top-left y) by -5 on the nine points read: all 18 written back.
    open.script.on("fda10302", {report(QByteArray("fda183000000" + QByteArray(kDefaultGrid)).constData())});
    open.world.backend.clearWritten(kPath);
    // No type has been chosen yet in this test, so 2, nine points, is what a new frame object
    // starts with, and adjustCalibration() goes by it.
    QCOMPARE(open.frame.calibrationType(), 2);
    QCOMPARE(open.frame.adjustCalibration(14, -5), 0);
    // 128 - 5 = 123 = 0x007b. The device takes the grid only as a whole, so the other 17 values go
    // back as just read.
    QCOMPARE(open.written(), paddedHex({"fda10302", "fda101020000" + hexWithGridY(123)}));
    // The kept copy follows the write, so a caller sees the new value without another read.
    QCOMPARE(open.frame.cachedNinePointData().points[0].y, 123);

    // Item 23: read, nothing written; the nine points chosen and read once more.
    open.world.backend.clearWritten(kPath);
    // The item is looked at only after the first read, which is why a number outside the nine
    // points still causes traffic. The second read brings the kept points back in line with the
    // device.
    QCOMPARE(open.frame.adjustCalibration(23, 1), 1);
    QCOMPARE(open.written(), paddedHex({"fda10302", "fda106000002", "fda10302"}));

    // Types 0, 1 and 5.
    open.world.backend.clearWritten(kPath);
    // An unknown type is refused and the current one kept. Type 0 below also returns 1 and writes
    // nothing, yet it does become the current type, so the result alone does not tell whether the
    // type changed.
    QCOMPARE(open.frame.startCalibration(5), 1);
    QCOMPARE(open.frame.calibrationType(), 2);
    QCOMPARE(open.frame.startCalibration(1), 0);
    QCOMPARE(open.frame.calibrationType(), 1);
    // Two points: an absolute nine-point value is no work, and nothing goes out.
    QCOMPARE(open.frame.setNinePointValue(5, 100, 200), 0);
    QCOMPARE(open.frame.startCalibration(0), 1);
    QCOMPARE(open.frame.calibrationType(), 0);
    QCOMPARE(open.written(), paddedHex({"fda106000001"}));
    // Nothing to save for type 0: the wait passes and even an acknowledgement makes no success.
    open.script.on("fd", {kAnyAck});
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(open.frame.saveCalibration(), 1);
    QVERIFY(waitedTheWholeTime(timer));
    QCOMPARE(open.written().size(), 1);

    // Nine points: the item's own value set, x or y.
    open.script.clear();
    open.script.on("fda101", {report("fda181")});
    open.script.on("fda106", {report("fda186")});
    open.script.on("fda10302", {report(QByteArray("fda183000000" + QByteArray(kDefaultGrid)).constData())});
    QCOMPARE(open.frame.startCalibration(2), 0);
    open.world.backend.clearWritten(kPath);
    // Item 14 is a y, so 123 is used and 999 ignored; were the x taken instead, the compared grid
    // would differ. The device still answers the default grid, so the write equals that of the
    // adjustment by -5.
    QCOMPARE(open.frame.setNinePointValue(14, 999, 123), 0);
    QCOMPARE(open.written(), paddedHex({"fda10302", "fda101020000" + hexWithGridY(123)}));

    // Absent: the default grid is kept all the same, and the write waits in vain.
    open.frame.closeDriver();
    timer.restart();
    // Unlike the lamp and zone calls, which refuse at once without a connection, this one goes
    // through its wait before giving 1. A caller must expect that delay even with no frame plugged
    // in.
    QCOMPARE(open.frame.writeDefaultCalibration(), 1);
    QVERIFY(waitedTheWholeTime(timer));
    QCOMPARE(open.frame.cachedNinePointData().points[8].x, 3968);
    QCOMPARE(open.frame.cachedNinePointData().points[1].y, 128);
}

// A wait is completed by the reply that belongs to the command or by FD FE, and only if it arrives
// after the command was sent. Each row breaks or meets one part of this rule.
void TestFourPointFrame::acknowledgementRule_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QList<QByteArray>>("answers");   // what the frame sends when the command arrives
    QTest::addColumn<bool>("staleLampReplyFirst");    // an FD A5 80 left over from before the command
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("lampX");                   // getLampNumber's outputs; -1 before

    using L = QList<QByteArray>;
    QTest::newRow("a left-over lamp reply answers no lamp query") << "getLampNumber" << L{} << true << 1 << -1;
    QTest::newRow("FD A5 80 does not answer FD A3") << "getDeviceInfo" << L{lampReply()} << false << 1 << -1;
    QTest::newRow("FD AB 81 does not answer the lamp query") << "getLampNumber" << L{report("fdab81")} << false
                                                               << 1 << -1;
    QTest::newRow("FD A4 84 does not answer a zone") << "setHotkeyInfo" << L{report("fda484")} << false << 1 << -1;
    QTest::newRow("FD FE answers a zone") << "setHotkeyInfo" << L{kAnyAck} << false << 0 << -1;
    // FD FE completes the wait but carries no counts, so its zero bytes are taken as such: the
    // result is 0 and x becomes 0, not the -1 from before.
    QTest::newRow("FD FE answers the lamp query") << "getLampNumber" << L{kAnyAck} << false << 0 << 0;
    // The reply's bytes are those of the report that completed the wait.
    QTest::newRow("a touch report right after the reply") << "getLampNumber"
                                                          << L{lampReply(), report("fd07051027102720003000ffff")}
                                                          << false << 0 << 258;
    QTest::newRow("no answer") << "getLampNumber" << L{} << false << 1 << -1;
}

void TestFourPointFrame::acknowledgementRule()
{
    QFETCH(QString, operation);
    QFETCH(QList<QByteArray>, answers);
    QFETCH(int, result);
    QFETCH(int, lampX);
    OpenFrame open;
    // Created before the left-over reports are sent, or the touch that marks them as read could be
    // missed.
    QSignalSpy touches(&open.frame, &VrUsbHidWrapper::receiveData);
    QFETCH(bool, staleLampReplyFirst);
    if (staleLampReplyFirst) {
        // Read before the touch report that follows it: both have been taken once the touch is.
        open.world.backend.sendReport(kPath, lampReply());
        open.world.backend.sendReport(kPath, report("fd0701"));
        QTRY_COMPARE_WITH_TIMEOUT(touches.size(), 1, 10000);
    }
    // Only the command under test is answered. The entry for the zone stops at FD AB 00, the
    // writing of a slot, so other zone commands would meet silence.
    open.script.on(operation == "getDeviceInfo" ? "fda3" : operation == "getLampNumber" ? "fda5" : "fdab00", answers);
    // -1 cannot come from two unsigned bytes of a reply, so it shows that the outputs were left
    // alone.
    int x = -1;
    int y = -1;
    QElapsedTimer timer;
    timer.start();
    int got = 1;
    // Called directly because the entry in operations() keeps its outputs to itself.
    if (operation == "getLampNumber")
        got = open.frame.getLampNumber(x, y);
    else
        got = operations().value(operation)(open.frame);
    QCOMPARE(got, result);
    // A wrong reply must not end the wait early: the failure may come only when the time has run
    // out.
    if (result == 1)
        QVERIFY(waitedTheWholeTime(timer));
    QCOMPARE(x, lampX);
    // The touch that followed the reply must still be delivered as a touch; the wait may not
    // swallow it.
    if (lampX == 258) {
        QCOMPARE(y, 262);
        QTRY_COMPARE_WITH_TIMEOUT(touches.size(), 1, 10000);
    }
}

void TestFourPointFrame::deviceInformation_data()
{
    QTest::addColumn<QList<QByteArray>>("modelAnswer");
    QTest::addColumn<QByteArray>("panel");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("layout");
    QTest::addColumn<int>("lampX");
    QTest::addColumn<int>("a8Y");

    using L = QList<QByteArray>;
    // The panel bytes hold two texts, each ended by a zero: X, then Y. A stands for 64, B for 32
    // and C for 48, so "AB" and "C" give X:64+32 and Y:48. The length 5 is passed because
    // construction from a plain literal would stop at the first zero.
    QTest::newRow("panels A, B / C") << L{modelReply("IWB79", 5)} << QByteArray("AB\0C\0", 5) << 0 << "IWB79"
                                     << "[X:64+32,Y:48]" << 258 << 12;
    QTest::newRow("panels A, A / B") << L{modelReply("IWB79", 5)} << QByteArray("AA\0B\0", 5) << 0 << "IWB79"
                                     << "[X:64+64,Y:32]" << 258 << 12;
    // The 1 is copied after "64+", the x is skipped, and in "2C" the digit joins the 48 without a
    // plus, giving 248. The literal is split because \0 directly before 2 would be read as the
    // single octal escape \02.
    QTest::newRow("digits kept, other bytes skipped") << L{modelReply("IWB82", 3)} << QByteArray("A1x\0" "2C\0", 7)
                                                      << 0 << "IWB" << "[X:64+1,Y:248]" << 258 << 12;
    // A length of 255: no more than the report's 59 bytes from byte 5, the text cut at 31.
    QTest::newRow("model length 255") << L{modelReply(QByteArray(59, 'M'), 255)} << QByteArray("A\0B\0", 4) << 0
                                      << QString(31, 'M') << "[X:64,Y:32]" << 258 << 12;
    // The second query fails, so the lamp and A8 queries are not made and their fields stay 0.
    // What the first query brought is kept, although the result is 1.
    QTest::newRow("model query unanswered") << L{} << QByteArray() << 1 << "" << "" << 0 << 0;
}

void TestFourPointFrame::deviceInformation()
{
    QFETCH(QList<QByteArray>, modelAnswer);
    QFETCH(QByteArray, panel);
    OpenFrame open;
    open.script.on("fda3", {informationReply()});
    // FD A3 and FD A3 01 share their first two bytes, so the longer entry must win. In the row
    // with an empty list, this query has to meet silence.
    open.script.on("fda301", modelAnswer);
    open.script.on("fda5", {lampReply(panel)});
    QByteArray a8 = report("fda890");
    a8[6] = char(7);
    a8[8] = char(12);
    open.script.on("fda810", {a8});
    DEVICEINFOEXC info;
    QTEST(open.frame.getDeviceInfo(info), "result");
    // The first query's fields, answered in every row.
    QCOMPARE(info.checkSum, 0x1234);
    QCOMPARE(info.maxTouchPoints, 10);
    QCOMPARE(info.vendorId, 0x1101);
    QCOMPARE(info.productId, 0x0010);
    QCOMPARE(info.versionFirst, 0x4201);
    QCOMPARE(info.versionSecond, 0x0005);
    QCOMPARE(deviceInfoText(info.compileTimeText), QStringLiteral("2021-06-01 10:20"));
    QTEST(deviceInfoText(info.modelText), "model");
    QTEST(deviceInfoText(info.panelLayoutText), "layout");
    QTEST(info.lampCountX, "lampX");
    // Both counts come from the same reply, so the expected y follows from x and needs no column
    // of its own.
    QCOMPARE(info.lampCountY, info.lampCountX ? 262 : 0);
    QTEST(info.a8ValueY, "a8Y");
    QCOMPARE(info.a8ValueX, info.a8ValueY ? 7 : 0);
}

void TestFourPointFrame::penStatusQuery()
{
    OpenFrame open;
    QSignalSpy trayReports(&open.frame, &VrIWBCoordReceiver4Points::recvPenStatus);
    // The black pen and the pointer lifted; a byte other than 0 or 1 is lifted too.
    open.script.on("fdac01", {report("fdac000000050000000001")});
    STPENSTATUSC status;
    QCOMPARE(open.frame.getPenStatus(status), 0);
    const STPENSTATUSC expected{{2, 1, 1, 1, 1, 2}};
    QCOMPARE(status, expected);
    // The report is the tray's news as well.
    QTRY_COMPARE_WITH_TIMEOUT(trayReports.size(), 1, 10000);
    QCOMPARE(trayReports.first().first().value<STPENSTATUSC>(), expected);

    // FD FE carries no states: nothing to give.
    open.script.on("fdac01", {kAnyAck});
    STPENSTATUSC untouched;
    // FD FE does end the wait, yet the result is 1 and the caller's structure stays as it was.
    // Filling it in from the zero bytes would claim that no pen is lifted.
    QCOMPARE(open.frame.getPenStatus(untouched), 1);
    QCOMPARE(untouched, STPENSTATUSC{});

    open.script.clear();
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(open.frame.getPenStatus(untouched), 1);
    QVERIFY(waitedTheWholeTime(timer));
}

// Sorting looks at the first bytes and the length alone. For a touch, byte 1 must be 00 or 07; for
// zones, byte 4 after AB 02 0A tells a status (00) from a calibration point (01).
void TestFourPointFrame::reportSorting_data()
{
    QTest::addColumn<bool>("receiver");   // the coordinate receiver's sorting instead of the four-point frame's
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("kind");

    QTest::newRow("touch, first contact lifted") << false << report("fd0005") << "touch";
    QTest::newRow("touch, first contact down") << false << report("fd0705") << "touch";
    QTest::newRow("first contact's status 03") << false << report("fd0305") << "dropped";
    QTest::newRow("pen tray") << false << report("fdac00000001") << "pen tray";
    QTest::newRow("zone status") << false << report("fdab020a000107") << "zone status";
    QTest::newRow("zone calibration point") << false << report("fdab020a010210002000") << "zone point";
    QTest::newRow("AB 02 0B") << false << report("fdab020b000107") << "dropped";
    QTest::newRow("AB 02 0A 02") << false << report("fdab020a02") << "dropped";
    QTest::newRow("lamp reply") << false << report("fda580") << "acknowledgement";
    QTest::newRow("any command's reply") << false << report("fdfe") << "acknowledgement";
    QTest::newRow("calibration reply A1 86") << false << report("fda186") << "acknowledgement";
    QTest::newRow("A1 85 is no reply") << false << report("fda185") << "dropped";
    QTest::newRow("zone reply AB 81") << false << report("fdab81") << "acknowledgement";
    QTest::newRow("byte 0 not FD") << false << report("fe0705") << "dropped";
    // Byte 1 does not exist here, so the length must be checked before the kind is looked up.
    QTest::newRow("a lone byte") << false << QByteArray::fromHex("fd") << "dropped";

    QTest::newRow("receiver: a cover report") << true << report("fe01") << "touch";
    // The coordinate receiver wants a full report of 64 bytes, while the four-point frame takes
    // shorter touch reports, as reportEvents() shows with three bytes.
    QTest::newRow("receiver: 63 bytes") << true << report("fe01").left(63) << "dropped";
    QTest::newRow("receiver: FD first") << true << report("fd07") << "dropped";
}

void TestFourPointFrame::reportSorting()
{
    QFETCH(bool, receiver);
    QFETCH(QByteArray, bytes);
    // Both sorting functions are static and depend only on the bytes, so no frame or backend is
    // needed.
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    QString kind;
    if (receiver) {
        kind = VrIWBCoordReceiver::acceptsReport(data, bytes.size()) ? "touch" : "dropped";
    } else {
        static const QMap<Kind, QString> names{{Kind::Touch, "touch"}, {Kind::PenTray, "pen tray"},
                                               {Kind::HotkeyStatus, "zone status"}, {Kind::HotkeyCalPoint, "zone point"},
                                               {Kind::Acknowledgement, "acknowledgement"}, {Kind::Dropped, "dropped"}};
        kind = names.value(VrIWBCoordReceiver4Points::classifyReport(data, bytes.size()));
    }
    QTEST(kind, "kind");
}

void TestFourPointFrame::reportEvents()
{
    OpenFrame open;
    QSignalSpy zones(&open.frame, &VrIWBCoordReceiver4Points::recvHotkeyInfo);
    QSignalSpy points(&open.frame, &VrIWBCoordReceiver4Points::recvHotKeyCalPoint);
    QSignalSpy touches(&open.frame, &VrUsbHidWrapper::receiveData);
    QByteArray touched;
    // The bytes are copied while the signal is being delivered, because the pointer need not stay
    // valid afterwards. A QSignalSpy would keep only the pointer.
    connect(&open.frame, &VrUsbHidWrapper::receiveData, this,
            [&](uchar* data, uint length) { touched = QByteArray(reinterpret_cast<const char*>(data), int(length)); });

    // A zone that is not enabled, a report of no kind, then an enabled zone and a point.
    open.world.backend.sendReport(kPath, report("fdab020a00010700"));
    open.world.backend.sendReport(kPath, report("fdab020b00010701"));
    open.world.backend.sendReport(kPath, report("fdab020a00010701"));
    // Byte 5 is 02, a move. The coordinates follow low byte first: 10 00 is 16, and f0 0f is
    // 0x0ff0 = 4080.
    open.world.backend.sendReport(kPath, report("fdab020a01021000f00f"));
    // The touch goes last on purpose. Reports are taken in order, so once it is heard, the four
    // before it have been dealt with and the counts below are final.
    open.world.backend.sendReport(kPath, QByteArray::fromHex("fd0705"));
    QTRY_COMPARE_WITH_TIMEOUT(touches.size(), 1, 10000);
    QCOMPARE(zones.size(), 1);
    QCOMPARE(zones.first().at(0).value<EHOTKEYSTATUSC>(), HOTKEY_PRESS);
    QCOMPARE(zones.first().at(1).toInt(), 7);
    QCOMPARE(points.size(), 1);
    QCOMPARE(points.first().at(0).value<EHOTKEYSTATUSC>(), HOTKEY_MOVE);
    const STPOINTC point = points.first().at(1).value<STPOINTC>();
    QCOMPARE(int(point.x), 16);
    QCOMPARE(int(point.y), 4080);
    // A short touch report keeps its length.
    QCOMPARE(touched, QByteArray::fromHex("fd0705"));
}

void TestFourPointFrame::readinessProbe()
{
    OpenFrame open;
    open.script.on("fda5", {lampReply()});
    QSignalSpy ready(&open.frame, &VrIWBCoordReceiver4Points::deviceReadyChanged);
    QVERIFY(!open.frame.isDeviceReady());
    // Eleven looks without a sign of the frame: nothing asked.
    for (int tick = 0; tick < 11; ++tick)
        open.world.timers.advance(200);
    QVERIFY(open.written().isEmpty());
    // The twelfth asks for the lamps once; the answer makes it ready.
    open.world.timers.advance(200);
    QCOMPARE(open.written(), paddedHex({"fda5"}));
    QCOMPARE(ready.size(), 1);
    QCOMPARE(ready.first().first().toBool(), true);
    QVERIFY(open.frame.isDeviceReady());
    // Once ready, the probe must stop for good: no second question, no second signal and no timer
    // left running.
    open.world.timers.advance(5000);
    QCOMPARE(open.written().size(), 1);
    QCOMPARE(ready.size(), 1);
    QCOMPARE(open.world.timers.running(), 0);
}

void TestFourPointFrame::unansweredProbeRetriesUntilRemoval()
{
    OpenFrame open;
    QSignalSpy ready(&open.frame, &VrIWBCoordReceiver4Points::deviceReadyChanged);
    for (int tick = 0; tick < 12; ++tick)
        open.world.timers.advance(200);
    // Unanswered, the first question leaves the frame not ready, and nothing is announced.
    QCOMPARE(open.written().size(), 1);
    // Asked again every 200 ms while the frame stays.
    open.world.timers.advance(200);
    open.world.timers.advance(200);
    QCOMPARE(open.written(), paddedHex({"fda5", "fda5", "fda5"}));
    QVERIFY(ready.isEmpty());
    // The answer at last.
    open.script.on("fda5", {lampReply()});
    open.world.timers.advance(200);
    QCOMPARE(ready.size(), 1);
    QCOMPARE(open.world.timers.running(), 0);

    // A new discovery probes anew; unanswered, the retries end with the frame's removal.
    open.script.clear();
    // More than a check: isConnected() looks for the frame again, and that starts the probe whose
    // timers had ended.
    QVERIFY(open.frame.isConnected());
    // Twelve looks lead to the first question and the thirteenth is a retry, so the retries are
    // under way when the frame is removed.
    for (int tick = 0; tick < 13; ++tick)
        open.world.timers.advance(200);
    open.world.backend.clearWritten(kPath);
    open.world.backend.plug(false, Platform::HidNotificationInterface,
                            HidTestPaths::frameCollection(HidTestPaths::kFourPointDevice, 3, true));
    // The last signal before this was true, so the false comes from the removal.
    QCOMPARE(ready.last().first().toBool(), false);
    open.world.timers.advance(200);
    open.world.timers.advance(1000);
    QVERIFY(open.written().isEmpty());
    QCOMPARE(open.world.timers.running(), 0);
}

void TestFourPointFrame::penTrayAnnouncesReadiness()
{
    OpenFrame open;
    QSignalSpy ready(&open.frame, &VrIWBCoordReceiver4Points::deviceReadyChanged);
    QSignalSpy tray(&open.frame, &VrIWBCoordReceiver4Points::recvPenStatus);
    // Without the flag, a tray report makes the frame ready but announces nothing.
    open.world.backend.sendReport(kPath, report("fdac0000000000000000"));
    // Waiting here takes real time, but the probe's clock stands still until advance(), so no lamp
    // query can slip in.
    QTRY_COMPARE_WITH_TIMEOUT(tray.size(), 1, 10000);
    QVERIFY(open.frame.isDeviceReady());
    QVERIFY(ready.isEmpty());

    // With the flag set, a tray report is announced as readiness, even though the frame counts as
    // ready already.
    open.frame.setReadyOnPenStatus(true);
    open.world.backend.sendReport(kPath, report("fdac000000010000000001"));
    QTRY_COMPARE_WITH_TIMEOUT(tray.size(), 2, 10000);
    QCOMPARE(ready.size(), 1);
    QCOMPARE(tray.last().first().value<STPENSTATUSC>(), (STPENSTATUSC{{2, 1, 1, 1, 1, 2}}));
    // Ready already: the probe's next look asks for the lamps at once, and ends the flag.
    open.script.on("fda5", {lampReply()});
    // One look is enough here, where a frame that has shown no sign is asked only at the twelfth.
    // The answer sends the signal a second time, so listeners must cope with hearing true twice.
    open.world.timers.advance(200);
    QCOMPARE(open.written(), paddedHex({"fda5"}));
    QCOMPARE(ready.size(), 2);
    QVERIFY(!open.frame.isReadyOnPenStatus());
}

void TestFourPointFrame::plugHandling()
{
    FrameTests::FrameHidWorld world;
    VrIWBCoordReceiver4Points frame;
    frame.initDevice();
    QVERIFY(!frame.isConnected());
    // Both signals write to one list, so the comparisons below check their order as well as their
    // number.
    QStringList heard;
    bool openWhileTold = false;
    connect(&frame, &VrUsbHidWrapper::myDeviceConnectionChanged, this, [&](bool connected) {
        heard << QStringLiteral("connection %1").arg(connected);
        // Overwritten at each signal, so the value checked at the end is from the removal: the
        // listener is told while the connection is still open, and it is closed only afterwards.
        openWhileTold = frame.connectedNow() && world.backend.openConnections(kPath, true) == 1;
    });
    connect(&frame, &VrIWBCoordReceiver4Points::deviceReadyChanged, this,
            [&](bool ready) { heard << QStringLiteral("ready %1").arg(ready); });

    world.backend.setDevices(FrameTests::fourPointCollections());
    const auto plug = [&](bool arrived, int collection) {
        world.backend.plug(arrived, Platform::HidNotificationInterface,
                           HidTestPaths::frameCollection(HidTestPaths::kFourPointDevice, collection, true));
    };
    // Collection 1 (instance 0000) and 2 come with the frame and are not acted on.
    plug(true, 1);
    plug(true, 2);
    QVERIFY(heard.isEmpty());
    QCOMPARE(world.backend.openConnections(kPath, false), 0);
    // Only the collection the frame's reports come through triggers the opening; had the others
    // done so, the signal would have come too early or more than once.
    plug(true, 3);
    QCOMPARE(heard, QStringList{"connection 1"});
    QCOMPARE(world.backend.openConnections(kPath, false), 1);
    QCOMPARE(frame.devicePath(), kPath);

    plug(false, 1);
    QCOMPARE(heard.size(), 1);
    plug(false, 3);
    // The loss of the connection is announced before the loss of readiness, even though this frame
    // had never been announced as ready.
    QCOMPARE(heard, (QStringList{"connection 1", "connection 0", "ready 0"}));
    QVERIFY(openWhileTold);
    QVERIFY(!frame.connectedNow());
    QCOMPARE(world.backend.openConnections(kPath, false), 0);
}

void TestFourPointFrame::framesNodeOverHidraw()
{
    QTemporaryDir root;
    QVERIFY(QDir().mkpath(root.path() + "/sys/class/hidraw"));
    KtTests::SocketNode node(root.path() + "/dev/hidraw0");
    QVERIFY(node.bound);
    KtTests::addNode(root.path(), "hidraw0", "1101:0010", "4200", 1, 0, HidTestPaths::kFourPointDescriptor);
    const QByteArray previousRoot = qgetenv("KT_HID_ROOT");
    // Must be set before initDevice(), which searches the tree under this root instead of the
    // machine's own devices.
    qputenv("KT_HID_ROOT", QFile::encodeName(root.path()));
    // A failing QVERIFY returns from the function at once, so the guard puts the variable back on
    // that path too and keeps it from reaching later tests.
    const auto restore = qScopeGuard([&] { qputenv("KT_HID_ROOT", previousRoot); });
    // The clock is never advanced here, so the probe sends no lamp query and the mouse command is
    // the first report the node receives.
    FakeDeviceTimers timers;

    VrIWBCoordReceiver4Points frame;
    frame.initDevice();
    QVERIFY(frame.isConnected());
    QVERIFY2(frame.devicePath().contains("&col03#hidraw0&0002#"), qPrintable(frame.devicePath()));
    node.accept(2);
    QByteArray touched;
    connect(&frame, &VrUsbHidWrapper::receiveData, this,
            [&](uchar* data, uint length) { touched = QByteArray(reinterpret_cast<const char*>(data), int(length)); });
    // The digitizer's report reaches the node's every reader; the frame's collection keeps its own.
    node.send(QByteArray::fromHex("0107051027102720003000"));
    node.send(report("fd07051027102720003000"));
    QTRY_VERIFY_WITH_TIMEOUT(!touched.isEmpty(), 10000);
    QCOMPARE(touched, report("fd07051027102720003000"));

    QVERIFY(frame.enableMouseFunc());
    // The write is read back at the far end of the node: the full 64 bytes arrive, padded as on
    // the fake backend.
    QCOMPARE(node.receivedAny(10000).toHex(), report("fda4000000ff").toHex());
}

// The class with Q_OBJECT is defined in this source file, so the generated moc code has to be
// included after it; without it the class has no meta-object and does not link.
KT_TEST(TestFourPointFrame)
#include "TestFourPointFrame.moc"
