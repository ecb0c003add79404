// The coordinate-receiver frame over the fake HID backend: the collection each frame opens for a
// device path, the plug notifications it acts on, its opening 5 s after an arrival (on a test's
// clock) with its commands refused until then, its commands on the wire and the reports its read
// thread passes on.

#include "FrameTestWorld.h"

#include "hotkey/VrIWBCoordReceiver.h"
#include "hotkey/VrIWBCoordReceiver4Points.h"

#include "KtTestRegistry.h"

#include <QSignalSpy>
#include <QtTest>

using FrameTests::report;

namespace {

// Path of one of the receiver's collections, in a listing's form or, with `notification`, in that
// of a plug notification. The instance part counts from zero: collection 1 carries 0000 and
// collection 3 carries 0002.
QString receiverCollection(int collection, bool notification = false)
{
    return HidTestPaths::frameCollection(HidTestPaths::kReceiverDevice, collection, notification);
}

} // namespace

// Apart from the path table, every test builds its own fake world and receiver, so nothing carries
// over from one to the next. The opening delay runs on the world's timers and passes only when a
// test advances them. What is written or read goes through the backend on its own time and is
// polled for, up to 10 s.
class TestCoordReceiver : public QObject
{
    Q_OBJECT

private slots:
    void interfacePaths_data();
    void interfacePaths();
    void delayedOpening();
    void plugNotificationsActedOn();
    void removalDuringTheDelay();
    void openingThatFailsIsToldAsGone();
    void commandsAndReports();
};

void TestCoordReceiver::interfacePaths_data()
{
    QTest::addColumn<bool>("fourPoint");
    QTest::addColumn<QString>("devicePath");
    QTest::addColumn<QString>("opened");

    const QString device = HidTestPaths::kReceiverDevice;
    const QString four = HidTestPaths::kFourPointDevice;
    const QString third = HidTestPaths::frameCollection(device, 3);
    // Whichever of its other collections is named, the receiver is opened through the third.
    for (int collection : {1, 2, 4})
        QTest::addRow("receiver, collection %d", collection)
            << false << HidTestPaths::frameCollection(device, collection) << third;
    QTest::newRow("receiver, collection 3 as it is") << false << third << third;
    // The replacements keep their letter case: the notification's "&Col01" is not rewritten.
    QTest::newRow("receiver, a notification's letter case")
        << false << receiverCollection(1, true) << QString(receiverCollection(1, true)).replace("&0000", "&0002");
    QTest::newRow("four-point, collection 1") << true << HidTestPaths::frameCollection(four, 1)
                                              << HidTestPaths::frameCollection(four, 3);
    QTest::newRow("four-point, collection 3 as it is") << true << HidTestPaths::frameCollection(four, 3)
                                                       << HidTestPaths::frameCollection(four, 3);
    // Here the two frames differ: the four-point frame's second collection is kept, while the
    // receiver's second is turned into its third.
    QTest::newRow("four-point, collection 2 as it is") << true << HidTestPaths::frameCollection(four, 2)
                                                       << HidTestPaths::frameCollection(four, 2);
}

void TestCoordReceiver::interfacePaths()
{
    QFETCH(bool, fourPoint);
    QFETCH(QString, devicePath);
    // Both mappings are static functions of the path alone, so this needs no frame object and no
    // backend.
    QTEST(fourPoint ? VrIWBCoordReceiver4Points::interfacePath(devicePath) : VrIWBCoordReceiver::interfacePath(devicePath),
          "opened");
}

void TestCoordReceiver::delayedOpening()
{
    // Declared before the receiver so that it is destroyed after it; the receiver works on this
    // world's backend and timers to its end.
    FrameTests::FrameHidWorld world;
    VrIWBCoordReceiver receiver;
    QCOMPARE(VrIWBCoordReceiver::instance(), &receiver);
    receiver.initDevice();
    QVERIFY(!receiver.isConnected());
    QSignalSpy changes(&receiver, &VrUsbHidWrapper::myDeviceConnectionChanged);

    const QString arrival = receiverCollection(3, true);
    world.backend.plug(true, Platform::HidNotificationInterface, arrival);
    // Told at once, opened 5 s later; commands before then are refused.
    QCOMPARE(changes.size(), 1);
    QCOMPARE(changes.first().first().toBool(), true);
    QVERIFY(!receiver.enableMouseFunc());
    // The second argument picks the kind of connection counted: false for the reading ones, true
    // for the writing ones.
    QCOMPARE(world.backend.openConnections(arrival, false), 0);
    // Stops one millisecond short of the delay, and the next advance completes it: at 4999 ms
    // nothing is open, at 5000 ms the frame is. This pins the exact moment, which a single long
    // advance would not.
    world.timers.advance(VrIWBCoordReceiver::kOpenDelayMs - 1);
    QCOMPARE(world.backend.openConnections(arrival, false), 0);
    world.timers.advance(1);
    QCOMPARE(world.backend.openConnections(arrival, false), 1);
    QVERIFY(receiver.connectedNow());
    // The delay fires once and leaves no timer repeating behind it.
    QCOMPARE(world.timers.running(), 0);
    QVERIFY(receiver.enableMouseFunc());
    QTRY_COMPARE_WITH_TIMEOUT(world.backend.written(arrival), QList<QByteArray>{report("fecc")}, 10000);
    // Still the one signal from the arrival: a successful opening is not announced a second time.
    QCOMPARE(changes.size(), 1);
}

void TestCoordReceiver::plugNotificationsActedOn()
{
    FrameTests::FrameHidWorld world;
    VrIWBCoordReceiver receiver;
    receiver.initDevice();
    QSignalSpy changes(&receiver, &VrUsbHidWrapper::myDeviceConnectionChanged);
    // Collection 1 (instance 0000), collection 3 of another instance, another device: not the
    // receiver's interface.
    world.backend.plug(true, Platform::HidNotificationInterface, receiverCollection(1, true));
    // Only the instance part differs from the receiver's own interface here, so a match on the
    // collection number alone would wrongly accept it.
    world.backend.plug(true, Platform::HidNotificationInterface,
                       QString(receiverCollection(3, true)).replace("&0002", "&0003"));
    world.backend.plug(true, Platform::HidNotificationInterface,
                       HidTestPaths::frameCollection(HidTestPaths::kFourPointDevice, 3, true));
    world.backend.plug(true, Platform::HidNotificationPort, QStringLiteral("ttyUSB0"));
    // The fake delivers a notification before plug() returns, so an empty list here already proves
    // that none of the four was announced. The timer count below shows that no opening was
    // scheduled either.
    QVERIFY(changes.isEmpty());
    QCOMPARE(world.timers.running(), 0);

    world.backend.plug(true, Platform::HidNotificationInterface, receiverCollection(3, true));
    world.timers.advance(VrIWBCoordReceiver::kOpenDelayMs);
    QVERIFY(receiver.connectedNow());
    bool openWhileTold = false;
    // Connected only after the arrival, so it records the removal alone. The flag starts false and
    // stays so if the signal never comes or comes after the frame was closed.
    connect(&receiver, &VrUsbHidWrapper::myDeviceConnectionChanged, this,
            [&] { openWhileTold = receiver.connectedNow(); });
    world.backend.plug(false, Platform::HidNotificationInterface, receiverCollection(1, true));
    QVERIFY(receiver.connectedNow());
    world.backend.plug(false, Platform::HidNotificationInterface, receiverCollection(3, true));
    // One signal for the arrival and one for the removal; the unplugging of collection 1 in
    // between added none.
    QCOMPARE(changes.size(), 2);
    QCOMPARE(changes.last().first().toBool(), false);
    QVERIFY(openWhileTold);
    QVERIFY(!receiver.connectedNow());
}

void TestCoordReceiver::removalDuringTheDelay()
{
    FrameTests::FrameHidWorld world;
    VrIWBCoordReceiver receiver;
    receiver.initDevice();
    const QString arrival = receiverCollection(3, true);
    world.backend.plug(true, Platform::HidNotificationInterface, arrival);
    world.backend.plug(false, Platform::HidNotificationInterface, arrival);
    // The frame that went is not opened when its delay would have ended.
    QCOMPARE(world.timers.running(), 0);
    world.timers.advance(VrIWBCoordReceiver::kOpenDelayMs);
    QCOMPARE(world.backend.openConnections(arrival, false), 0);
    QVERIFY(!receiver.connectedNow());
}

void TestCoordReceiver::openingThatFailsIsToldAsGone()
{
    FrameTests::FrameHidWorld world;
    VrIWBCoordReceiver receiver;
    receiver.initDevice();
    QSignalSpy changes(&receiver, &VrUsbHidWrapper::myDeviceConnectionChanged);
    const QString arrival = receiverCollection(3, true);
    // Set before the arrival, so that it is in place when the delay runs out and the opening is
    // tried.
    world.backend.failOpen(arrival, false, QStringLiteral("Permission denied"));
    world.backend.plug(true, Platform::HidNotificationInterface, arrival);
    world.timers.advance(VrIWBCoordReceiver::kOpenDelayMs);
    // The arrival was told before anything was opened, so a failed opening has to be followed by
    // false; otherwise listeners would go on believing that the frame is there.
    QCOMPARE(changes.size(), 2);
    QCOMPARE(changes.at(0).first().toBool(), true);
    QCOMPARE(changes.at(1).first().toBool(), false);
    QVERIFY(!receiver.connectedNow());
}

void TestCoordReceiver::commandsAndReports()
{
    FrameTests::FrameHidWorld world;
    // Found at start among the frame's collections: its third opened at once.
    QList<Platform::HidDeviceInfo> devices;
    for (int collection = 1; collection <= 4; ++collection)
        devices.append({receiverCollection(collection), 0x0483, 0x5710, 0x0200});
    // A frame of another version is not this one.
    devices.prepend({receiverCollection(3).replace("2a3b4c5d", "99999999"), 0x0483, 0x5710, 0x0300});
    world.backend.setDevices(devices);
    VrIWBCoordReceiver receiver;
    receiver.initDevice();
    QVERIFY(receiver.isConnected());
    const QString path = receiverCollection(3);
    QCOMPARE(receiver.devicePath(), path);
    // A frame found at start has no delay to wait out; only an arrival starts the timer.
    QCOMPARE(world.timers.running(), 0);

    // Each lambda has a type of its own, and a braced list needs a single one, hence the
    // std::function around each.
    for (const auto& command : {std::function<bool()>([&] { return receiver.enableMouseFunc(); }),
                                std::function<bool()>([&] { return receiver.disableMouseFunc(); }),
                                std::function<bool()>([&] { return receiver.switchToMouseMode(); }),
                                std::function<bool()>([&] { return receiver.switchToMultiTouchMode(); })}) {
        // Waits for the previous command's send to finish, so the four go out one at a time and in
        // this order.
        QVERIFY(receiver.waitForSendDone(10000));
        QVERIFY(command());
    }
    // Nothing waits after the last command, so the count is polled before the contents are
    // compared.
    QTRY_COMPARE_WITH_TIMEOUT(world.backend.written(path).size(), 4, 10000);
    QCOMPARE(world.writtenHex(path), (QList<QByteArray>{report("fecc").toHex(), report("feff").toHex(),
                                                       report("fedd08").toHex(), report("fedd07").toHex()}));

    // Only whole 64-byte reports beginning with FE are passed on.
    QList<QByteArray> received;
    // The bytes are copied into the list, as the pointer is not relied on after the signal.
    connect(&receiver, &VrUsbHidWrapper::receiveData, this,
            [&](uchar* data, uint length) { received << QByteArray(reinterpret_cast<const char*>(data), int(length)); });
    // A right beginning but one byte short; the next is whole but begins with FD. The good report
    // goes last: if either of these were passed on, it would come first in the list and the
    // comparison with first() would fail.
    world.backend.sendReport(path, report("fe01").left(63));
    world.backend.sendReport(path, report("fd0705"));
    world.backend.sendReport(path, report("fe0105100020"));
    QTRY_COMPARE_WITH_TIMEOUT(received.size(), 1, 10000);
    QCOMPARE(received.first(), report("fe0105100020"));
}

KT_TEST(TestCoordReceiver)
#include "TestCoordReceiver.moc"
