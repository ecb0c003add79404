// The HID device base over the fake backend: discovery, reads, padded writes one at a time, a
// failed open, plug and unplug of the dongle's collection and of serial ports.

#include "hotkey/VrUsbHidWrapper.h"

#include "HidTestPaths.h"
#include "ServerTestWorld.h"
#include "KtTestLog.h"
#include "KtTestRegistry.h"
#include "platform/hid/FakeHidBackend.h"

#include <QSignalSpy>
#include <QtTest>

using namespace HidTestPaths;

namespace {


QList<Platform::HidDeviceInfo> dongleDevices()
{
    return {{kOtherCollection, 0x26E3, 0xAF02, 0x0200}, {kDonglePath, 0x26E3, 0xAF02, 0x0200}};
}

bool logged(const KtTests::CategoryLines& lines, const QString& start)
{
    for (const QString& line : lines.lines())
        if (line.startsWith(start))
            return true;
    return false;
}

} // namespace

class TestHidDevice : public QObject
{
    Q_OBJECT

private slots:
    void discoveryReadsAndPaddedWrites();
    void oneWriteInFlight();
    void failedOpenLeavesTheDeviceDisconnected();
    void plugNotifications();
};

void TestHidDevice::discoveryReadsAndPaddedWrites()
{
    Platform::FakeHidBackend backend;
    backend.setDevices(dongleDevices());
    VrUsbHidWrapper dongle;
    QByteArray received;
    connect(&dongle, &VrUsbHidWrapper::receiveData, this, [&](uchar* data, uint length) {
        // The whole report buffer, so that the bytes past the length can be checked.
        received = QByteArray(reinterpret_cast<const char*>(data), 32);
        received.truncate(int(length) + 8);
    });
    dongle.initDevice();
    QVERIFY(dongle.isConnected());
    QCOMPARE(dongle.devicePath(), kDonglePath);   // not the other collection of the same identity
    QCOMPARE(backend.openConnections(kDonglePath, false), 1);
    QCOMPARE(backend.openConnections(kDonglePath, true), 1);

    // A short report keeps its length; what follows it reads as zeros.
    backend.sendReport(kDonglePath, QByteArray::fromHex("ba0102"));
    QTRY_COMPARE_WITH_TIMEOUT(received, QByteArray::fromHex("ba0102") + QByteArray(8, '\0'), 10000);

    const uchar command[3] = {0xBA, 0xAA, 0xBB};
    QVERIFY(dongle.SendData(command, 3));
    QTRY_COMPARE_WITH_TIMEOUT(backend.written(kDonglePath).size(), 1, 10000);
    QCOMPARE(backend.written(kDonglePath).first(), QByteArray::fromHex("baaabb") + QByteArray(29, '\0'));

    // A close ends the pending read; a report sent afterwards reaches nobody.
    dongle.closeDriver();
    QVERIFY(!dongle.connectedNow());
    QCOMPARE(backend.openConnections(kDonglePath, false), 0);
    QVERIFY(!dongle.SendData(command, 3));
}

void TestHidDevice::oneWriteInFlight()
{
    Platform::FakeHidBackend backend;
    backend.setDevices(dongleDevices());
    VrUsbHidWrapper dongle;
    dongle.initDevice();
    QVERIFY(dongle.isConnected());
    KtTests::CategoryLines lines("kt.hid");
    const uchar command[3] = {0xBA, 0xAA, 0xFF};

    backend.holdWrites(true);
    QVERIFY(dongle.SendData(command, 3));
    QTRY_COMPARE_WITH_TIMEOUT(backend.heldWrites(), 1, 10000);
    QVERIFY(!dongle.SendData(command, 3));
    QVERIFY(logged(lines, "Currently in sending state, data cannot be sent now."));
    backend.holdWrites(false);
    QTRY_VERIFY_WITH_TIMEOUT(!dongle.sendingNow(), 10000);
    QCOMPARE(backend.written(kDonglePath).size(), 1);

    // A write that fails clears the sending state: the next one is taken.
    backend.failWrites(QStringLiteral("Input/output error"));
    QVERIFY(dongle.SendData(command, 3));
    QTRY_VERIFY_WITH_TIMEOUT(!dongle.sendingNow(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(logged(lines, "Failed to send command, Error code: Input/output error"), 10000);
    backend.failWrites(QString());
    QVERIFY(dongle.SendData(command, 3));
    QTRY_COMPARE_WITH_TIMEOUT(backend.written(kDonglePath).size(), 2, 10000);
    // The backend has the report before the writer clears the sending state.
    QTRY_VERIFY_WITH_TIMEOUT(!dongle.sendingNow(), 10000);

    // A close while a write is held wakes the writer and waits for it.
    backend.holdWrites(true);
    QVERIFY(dongle.SendData(command, 3));
    QTRY_COMPARE_WITH_TIMEOUT(backend.heldWrites(), 1, 10000);
    dongle.closeDriver();
    QCOMPARE(backend.heldWrites(), 0);
    QVERIFY(!dongle.sendingNow());
}

void TestHidDevice::failedOpenLeavesTheDeviceDisconnected()
{
    const ServerTestWorld world;
    Platform::FakeHidBackend backend;
    backend.setDevices(dongleDevices());
    backend.failOpen(kDonglePath, true, QStringLiteral("Permission denied"));
    backend.failOpen(kDongleArrival, true, QStringLiteral("Permission denied"));
    VrUsbHidWrapper dongle;
    dongle.initDevice();
    QSignalSpy changes(&dongle, &VrUsbHidWrapper::myDeviceConnectionChanged);
    KtTests::CategoryLines lines("kt.hid");
    QVERIFY(!dongle.isConnected());
    QVERIFY(logged(lines, "Cannot open"));
    QVERIFY(lines.lines().join('\n').contains("Permission denied"));
    // In the log as well, where a technician finds why the device did not come (no udev rule).
    QVERIFY(world.waitForLog("Cannot open " + kDonglePath + ": Permission denied"));
    QCOMPARE(backend.openConnections(kDonglePath, false), 0);
    const uchar command[3] = {0xBA, 0xAA, 0xBB};
    QVERIFY(!dongle.SendData(command, 3));

    // An arrival that cannot be opened is not told as a connection; the next one that can is.
    backend.plug(true, Platform::HidNotificationInterface, kDongleArrival);
    QCOMPARE(changes.size(), 0);
    backend.failOpen(kDonglePath, true, QString());
    backend.failOpen(kDongleArrival, true, QString());
    backend.plug(true, Platform::HidNotificationInterface, kDongleArrival);
    QCOMPARE(changes.size(), 1);
    QVERIFY(dongle.connectedNow());
}

void TestHidDevice::plugNotifications()
{
    Platform::FakeHidBackend backend;
    VrUsbHidWrapper dongle;
    dongle.initDevice();
    QVERIFY(!dongle.isConnected());
    QSignalSpy ports(&dongle, &VrUsbHidWrapper::comDeviceConnectionChanged);
    QList<bool> seen;
    bool openWhileTold = false;
    connect(&dongle, &VrUsbHidWrapper::myDeviceConnectionChanged, this, [&](bool connected) {
        seen << connected;
        openWhileTold = dongle.connectedNow() && backend.openConnections(kDongleArrival, true) == 1;
    });

    // Another device type, and another collection of the same identity, are not the dongle.
    backend.plug(true, 2, QStringLiteral("\\\\?\\STORAGE#Volume#1"));
    backend.plug(true, Platform::HidNotificationInterface, kOtherArrival);
    QVERIFY(seen.isEmpty());
    QCOMPARE(ports.size(), 0);

    backend.plug(true, Platform::HidNotificationInterface, kDongleArrival);
    QCOMPARE(seen, QList<bool>{true});
    QVERIFY(dongle.connectedNow());
    // The removal of the other collection leaves the dongle open.
    backend.plug(false, Platform::HidNotificationInterface, kOtherArrival);
    QVERIFY(dongle.connectedNow());
    backend.plug(false, Platform::HidNotificationInterface, kDongleArrival);
    QCOMPARE(seen, (QList<bool>{true, false}));
    QVERIFY(openWhileTold);   // the receivers can still ask the leaving device
    QVERIFY(!dongle.connectedNow());
    QCOMPARE(backend.openConnections(kDongleArrival, false), 0);

    backend.plug(true, Platform::HidNotificationPort, QStringLiteral("ttyUSB5"));
    backend.plug(false, Platform::HidNotificationPort, QStringLiteral("ttyS12"));
    QCOMPARE(ports.size(), 2);
    QCOMPARE(ports.at(0), (QList<QVariant>{true, 5}));
    QCOMPARE(ports.at(1), (QList<QVariant>{false, 12}));
}

KT_TEST(TestHidDevice)
#include "TestHidDevice.moc"
