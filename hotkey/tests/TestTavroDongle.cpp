// The controller's half of the pen dongle, over the fake HID backend: the requests after a
// connection, the pages' requests and their results, the receiver information and its tray
// message, reports that are not the dongle's, the battery curve, and the leave at exit.

#include "PenPageChecks.h"
#include "ServerWindowWorld.h"

#include "hotkey/TavroDongleProtocol.h"
#include "hotkey/UIBase/DeviceNotice.h"
#include "hotkey/gui/MainSettingsWidget.h"
#include "hotkey/gui/TavroHardwareWidget.h"
#include "hotkey/gui/Tavrotray2Widget.h"

#include "HidTestPaths.h"
#include "KtTestLog.h"
#include "KtTestRegistry.h"
#include "platform/hid/FakeHidBackend.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <chrono>
#include <memory>
#include <thread>
#include <QtTest>

using namespace HidTestPaths;

namespace {


QByteArray padded(const char* hex)
{
    QByteArray report = QByteArray::fromHex(hex);
    report.append(QByteArray(32 - report.size(), '\0'));
    return report;
}

// A receiver-information report of receiver type `type`.
QByteArray receiverInfo(int type)
{
    QByteArray report = padded("ba0107");
    report[26] = char(type);
    return report;
}

QStringList trayMessages(const KtTests::CategoryLines& lines)
{
    QStringList found;
    for (const QString& line : lines.lines())
        if (line.startsWith("Tray message:"))
            found << line;
    return found;
}

bool hasLine(const KtTests::CategoryLines& lines, const QString& line)
{
    return lines.lines().contains(line);
}

// The controller with the dongle plugged after its start, its first three requests written.
struct DongleWorld : ServerWindowWorld
{
    // With `holdWrites` the dongle takes no report until the test lets it.
    explicit DongleWorld(bool holdWrites = false)
    {
        backend.holdWrites(holdWrites);
        controller = std::make_unique<MainSettingsWidget>();
        backend.plug(true, Platform::HidNotificationInterface, kDongleArrival);
        if (holdWrites)
            return;
        // Each test starts once the connection's three requests are out.
        QVERIFY(waitForWrites(3));
        QVERIFY(controller->dongle()->waitForSendDone(10000));
    }
    bool waitForWrites(int count) const
    {
        return QTest::qWaitFor([&] { return backend.written(kDongleArrival).size() >= count; }, 10000);
    }
    QByteArray lastWrite() const { return backend.written(kDongleArrival).last(); }
    void showHardwarePage()
    {
        controller->showWidgetNormal();
        controller->on_configTreeWidget_itemPressed(treeNode(controller->configTree(), CPT_Tavro_Hardware), 0);
        hardware = qobject_cast<TavroHardwareWidget*>(controller->page(CPT_Tavro_Hardware));
        QVERIFY(controller->dongle()->waitForSendDone(10000));
    }

    Platform::FakeHidBackend backend;
    std::unique_ptr<MainSettingsWidget> controller;
    TavroHardwareWidget* hardware = nullptr;
};

} // namespace

class TestTavroDongle : public QObject
{
    Q_OBJECT

private slots:
    void connectionRequests();
    void aRequestWaitsForTheReportBeingWritten();
    void pageRequests_data();
    void pageRequests();
    void matchWaitsForItsConfirmation();
    void hardwarePageOnTheDongle();
    void pagesFollowTheDongle();
    void receiverInformationAndItsMessage();
    void reportsThatAreNotTheDongles();
    void batteryVoltage_data();
    void batteryVoltage();
    void exitTellsTheDongle();
};

void TestTavroDongle::connectionRequests()
{
    QElapsedTimer clock;
    clock.start();
    DongleWorld world;
    QVERIFY(world.waitForWrites(1));
    QCOMPARE(world.backend.written(kDongleArrival).first(), padded("baaabb"));
    QVERIFY(world.waitForWrites(2));
    const qint64 second = clock.elapsed();
    QCOMPARE(world.backend.written(kDongleArrival).at(1), padded("baaaff"));
    QCOMPARE(world.backend.written(kDongleArrival).at(2), padded("baaabb"));
    QVERIFY2(second >= 100 && clock.elapsed() >= 300, qPrintable(QString::number(clock.elapsed())));
}

// The dongle takes one report at a time. The first request is still being written when the
// second is due (a loaded machine): the second waits for it instead of being lost.
void TestTavroDongle::aRequestWaitsForTheReportBeingWritten()
{
    DongleWorld world(true);
    QTRY_COMPARE_WITH_TIMEOUT(world.backend.heldWrites(), 1, 10000);
    // Let go from another thread while the request due at 100 ms waits on the GUI thread.
    std::thread release([&world] {
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
        world.backend.holdWrites(false);
    });
    const bool written = world.waitForWrites(3);
    release.join();
    QVERIFY(written);
    QCOMPARE(world.backend.written(kDongleArrival),
             (QList<QByteArray>{padded("baaabb"), padded("baaaff"), padded("baaabb")}));
}

void TestTavroDongle::pageRequests_data()
{
    QTest::addColumn<QString>("request");
    QTest::addColumn<int>("value");
    QTest::addColumn<QByteArray>("written");   // empty: nothing written, the answer false
    QTest::newRow("channel 1") << "channel" << 1 << padded("baf00000");
    QTest::newRow("channel 16") << "channel" << 16 << padded("baf0000f");
    QTest::newRow("match pen A") << "match" << 1 << padded("bae000");
    QTest::newRow("match pen B") << "match" << 2 << padded("bae001");
    QTest::newRow("match pen 3") << "match" << 3 << QByteArray();
    QTest::newRow("cancel pen B") << "cancel" << 2 << padded("bad001");
}

void TestTavroDongle::pageRequests()
{
    QFETCH(QString, request);
    QFETCH(int, value);
    QFETCH(QByteArray, written);
    DongleWorld world;
    world.showHardwarePage();
    // The three requests of the connection and the page's own question.
    QVERIFY(world.waitForWrites(4));
    bool sent = written.isEmpty();
    if (request == "channel")
        emit world.hardware->channelSetNeeded(value, &sent);
    else if (request == "match")
        emit world.hardware->matchPenNeeded(value, &sent);
    else
        emit world.hardware->cancelMatchPenNeeded(value, &sent);
    QCOMPARE(sent, !written.isEmpty());
    if (!written.isEmpty()) {
        QVERIFY(world.waitForWrites(5));
        QCOMPARE(world.lastWrite(), written);
    }
}

void TestTavroDongle::matchWaitsForItsConfirmation()
{
    DongleWorld world;
    world.showHardwarePage();
    QVERIFY(world.waitForWrites(4));
    KtTests::CategoryLines lines("kt.server");
    bool sent = false;
    emit world.hardware->matchPenNeeded(1, &sent);
    QVERIFY(sent);
    world.backend.sendReport(kDongleArrival, padded("ba0000"));
    world.backend.sendReport(kDongleArrival, padded("baff00"));
    QTRY_VERIFY_WITH_TIMEOUT(hasLine(lines, "Match Pen ID Failed........"), 10000);
    world.backend.sendReport(kDongleArrival, padded("baff01"));
    QTRY_VERIFY_WITH_TIMEOUT(hasLine(lines, "Match Pen ID Succeeded......."), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(lampState(child<QLabel>(world.hardware, "lblPenMatchLight")), QStringLiteral("success"), 10000);

    // A result that arrives while the page is hidden is dropped and the request stays pending.
    QVERIFY(world.controller->dongle()->waitForSendDone(10000));
    emit world.hardware->channelSetNeeded(5, &sent);
    QVERIFY(sent);
    world.controller->hide();
    lines.clear();
    world.backend.sendReport(kDongleArrival, padded("baff"));
    world.backend.sendReport(kDongleArrival, receiverInfo(ReceiverTavro));
    QTRY_VERIFY_WITH_TIMEOUT(hasLine(lines, "Receiver Type [Tavro]"), 10000);
    QVERIFY(!hasLine(lines, "Set Channel NO. Succeeded......."));
    world.showHardwarePage();
    world.backend.sendReport(kDongleArrival, padded("baff"));
    QTRY_VERIFY_WITH_TIMEOUT(hasLine(lines, "Set Channel NO. Succeeded......."), 10000);
}

// The page's own buttons, through the real window and the dongle object to the wire and back.
void TestTavroDongle::hardwarePageOnTheDongle()
{
    DongleWorld world;
    world.showHardwarePage();
    QVERIFY(world.waitForWrites(4));
    TavroHardwareWidget* page = world.hardware;
    auto* channelLamp = child<QLabel>(page, "lblChannelLight");
    int writes = 4;
    const auto nextWrite = [&] {
        ++writes;
        return world.waitForWrites(writes) && world.controller->dongle()->waitForSendDone(10000);
    };

    // Set 5: channel index 4 on the wire; the dongle's verdict sets the lamp.
    child<QSpinBox>(page, "spinBox")->setValue(5);
    child<QPushButton>(page, "btnSetChannel")->click();
    QVERIFY(nextWrite());
    QCOMPARE(world.lastWrite(), padded("baf00004"));
    page->showChannelResult(0);
    world.backend.sendReport(kDongleArrival, padded("baff"));
    QTRY_COMPARE_WITH_TIMEOUT(lampState(channelLamp), QStringLiteral("success"), 10000);
    child<QPushButton>(page, "btnSetChannel")->click();
    QVERIFY(nextWrite());
    world.backend.sendReport(kDongleArrival, padded("ba00"));
    QTRY_COMPARE_WITH_TIMEOUT(lampState(channelLamp), QStringLiteral("failure"), 10000);

    // Match pen B; the dongle's confirmation ends the match.
    child<QComboBox>(page, "cbbPenType")->setCurrentIndex(1);
    auto* match = child<QPushButton>(page, "btnMatch");
    match->click();
    QVERIFY(nextWrite());
    QCOMPARE(world.lastWrite(), padded("bae001"));
    QCOMPARE(match->text(), QStringLiteral("Cancel"));
    world.backend.sendReport(kDongleArrival, padded("baff01"));
    QTRY_COMPARE_WITH_TIMEOUT(match->text(), QStringLiteral("Match"), 10000);
    QCOMPARE(lampState(child<QLabel>(page, "lblPenMatchLight")), QStringLiteral("success"));

    // Refresh: the information request, and the answer of a pen receiver fills the summary.
    child<QPushButton>(page, "btnRefresh")->click();
    QVERIFY(nextWrite());
    QCOMPARE(world.lastWrite(), padded("baaabb"));
    QByteArray info = receiverInfo(ReceiverDongle);
    info[2] = 9;
    info[3] = 2;
    world.backend.sendReport(kDongleArrival, info);
    QTRY_COMPARE_WITH_TIMEOUT(child<QLineEdit>(page, "txtVersion")->text(), QStringLiteral("09"), 10000);
    QCOMPARE(child<QLineEdit>(page, "txtChannel")->text(), QStringLiteral(" 3"));

    // A pen button while the test tab shows counts on it.
    child<QPushButton>(page, "btnHardwareTest")->click();
    world.backend.sendReport(kDongleArrival, padded("ba020005"));
    QTRY_COMPARE_WITH_TIMEOUT(child<QLineEdit>(page, "txtUp")->text(), QStringLiteral("1"), 10000);

    // The second pen-tray model's page takes the records of its own receiver type.
    world.controller->on_configTreeWidget_itemPressed(treeNode(world.controller->configTree(), CPT_Halda2), 0);
    auto* tray = qobject_cast<Tavrotray2Widget*>(world.controller->page(CPT_Halda2));
    QVERIFY(tray);
    QVERIFY(nextWrite());
    info[kReceiverTypeByte] = ReceiverHalda2;
    info[2] = 11;
    world.backend.sendReport(kDongleArrival, info);
    QTRY_COMPARE_WITH_TIMEOUT(child<QLineEdit>(tray, "txtVersion")->text(), QStringLiteral("11"), 10000);
    QCOMPARE(child<QLineEdit>(page, "txtVersion")->text(), QStringLiteral("09"));
}

// The receiver pages, shown before the dongle is there, say what to plug in until it comes, and
// again when it goes.
void TestTavroDongle::pagesFollowTheDongle()
{
    ServerWindowWorld world;
    Platform::FakeHidBackend backend;
    MainSettingsWidget controller;
    controller.showWidgetNormal();
    controller.on_configTreeWidget_itemPressed(treeNode(controller.configTree(), CPT_Halda2), 0);
    controller.on_configTreeWidget_itemPressed(treeNode(controller.configTree(), CPT_Tavro_Hardware), 0);
    auto* hardware = qobject_cast<PenReceiverPage*>(controller.page(CPT_Tavro_Hardware));
    auto* tray = qobject_cast<PenReceiverPage*>(controller.page(CPT_Halda2));
    QVERIFY(hardware && tray);
    auto* set = child<QPushButton>(hardware, "btnSetChannel");
    QVERIFY(hardware->deviceNotice()->isVisible());
    QVERIFY(!set->isEnabled() && !set->toolTip().isEmpty());

    backend.plug(true, Platform::HidNotificationInterface, kDongleArrival);
    QTRY_VERIFY_WITH_TIMEOUT(set->isEnabled(), 10000);
    QVERIFY(!hardware->deviceNotice()->isVisible() && set->toolTip().isEmpty());
    QVERIFY(tray->deviceNotice()->isDevicePresent());
    QVERIFY(controller.dongle()->waitForSendDone(10000));

    backend.plug(false, Platform::HidNotificationInterface, kDongleArrival);
    QVERIFY(hardware->deviceNotice()->isVisible());
    QVERIFY(!set->isEnabled());
    QVERIFY(!tray->deviceNotice()->isDevicePresent());
}

void TestTavroDongle::receiverInformationAndItsMessage()
{
    DongleWorld world;
    KtTests::CategoryLines lines("kt.server");
    // Unasked: the arrival is announced by the receiver's type.
    world.backend.sendReport(kDongleArrival, receiverInfo(ReceiverDongle));
    QTRY_COMPARE_WITH_TIMEOUT(trayMessages(lines), QStringList{"Tray message: Dongle was Connected 1500 ms"}, 10000);

    // The answer to the page's own question updates the page and says nothing.
    world.showHardwarePage();
    QVERIFY(world.waitForWrites(4));
    QVERIFY(!world.hardware->hasReceiverInfo());
    world.backend.sendReport(kDongleArrival, receiverInfo(ReceiverDongle));
    QTRY_VERIFY_WITH_TIMEOUT(world.hardware->hasReceiverInfo(), 10000);
    QCOMPARE(trayMessages(lines).size(), 1);
    world.backend.sendReport(kDongleArrival, receiverInfo(ReceiverHalda2));
    QTRY_COMPARE_WITH_TIMEOUT(trayMessages(lines).size(), 2, 10000);
    QCOMPARE(trayMessages(lines).last(), QStringLiteral("Tray message: Halda2 was Connected 1500 ms"));

    // Unplugged: told, and the current pen page asks the leaving dongle once more.
    const int before = world.backend.written(kDongleArrival).size();
    world.backend.plug(false, Platform::HidNotificationInterface, kDongleArrival);
    QCOMPARE(trayMessages(lines).last(), QStringLiteral("Tray message: Pentray/Dongle was Disconnected 1500 ms"));
    QTRY_COMPARE_WITH_TIMEOUT(world.backend.written(kDongleArrival).size(), before + 1, 10000);
}

void TestTavroDongle::reportsThatAreNotTheDongles()
{
    DongleWorld world;
    KtTests::CategoryLines lines("kt.server");
    world.backend.sendReport(kDongleArrival, receiverInfo(ReceiverDongle).replace(0, 1, "\xbb"));
    world.backend.sendReport(kDongleArrival, padded("ba03"));
    world.backend.sendReport(kDongleArrival, receiverInfo(9));
    // A report after them shows they were handled, and left no trace.
    world.backend.sendReport(kDongleArrival, padded("ba00"));
    QTRY_VERIFY_WITH_TIMEOUT(hasLine(lines, "Match Pen ID Failed........"), 10000);
    QVERIFY(trayMessages(lines).isEmpty());
    QVERIFY(lines.lines().filter("Receiver Type").isEmpty());
}

void TestTavroDongle::batteryVoltage_data()
{
    QTest::addColumn<int>("hi");
    QTest::addColumn<int>("lo");
    QTest::addColumn<double>("volts");
    QTest::newRow("1000") << 0x03 << 0xE8 << 2.12;
    QTest::newRow("1024") << 0x04 << 0x00 << 2.24;
    QTest::newRow("1088") << 0x04 << 0x40 << 2.74;
    QTest::newRow("972") << 0x03 << 0xCC << 2.00;
    QTest::newRow("past the curve") << 0x7F << 0xFF << 3.03;
}

void TestTavroDongle::batteryVoltage()
{
    QFETCH(int, hi);
    QFETCH(int, lo);
    QFETCH(double, volts);
    QCOMPARE(QString::asprintf("%.2f", penBatteryVoltage(uchar(hi), uchar(lo))), QString::asprintf("%.2f", volts));
    QVERIFY(qAbs(penBatteryVoltage(uchar(hi), uchar(lo)) - volts) < 1e-9);
}

void TestTavroDongle::exitTellsTheDongle()
{
    DongleWorld world;
    world.controller->handleExit();
    // The quit asked outside the application's loop would end every later loop of this program
    // at once (the message boxes' of later tests): the application's own loop takes it.
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
    QCOMPARE(world.lastWrite(), padded("baaacc"));
    QCOMPARE(world.backend.openConnections(kDongleArrival, false), 0);
    QCOMPARE(world.backend.openConnections(kDongleArrival, true), 0);
}

KT_TEST(TestTavroDongle)
#include "TestTavroDongle.moc"
