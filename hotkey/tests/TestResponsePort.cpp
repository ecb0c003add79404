// The response system's serial port, host models and port listing on pseudo-terminals with
// scripted hosts: counts really read and written, the open failures and their log lines, the
// port left free, the models told apart by their answers, and the FTDI ports of a sysfs tree.

#include "ResponseWorld.h"

#include "hotkey/KrivoSDK/DeviceWrapper.h"
#include "hotkey/KrivoSDK/IDevice.h"
#include "hotkey/KrivoSDK/NorvikB.h"
#include "hotkey/KrivoSDK/NorvikC.h"
#include "hotkey/KrivoSDK/QDevice.h"
#include "hotkey/KrivoSDK/QSerial.h"
#include "hotkey/KrivoSDK/ktusbinfohandle.h"

#include "KtTestRegistry.h"
#include "KtTestLog.h"
#include "platform/serial/FakeSerialPort.h"
#include "platform/serial/UsbSerialPorts.h"

#include <QSerialPort>
#include <QtTest>

namespace {

// Has to agree with the "COM7" that the tests pass to openPort.
constexpr int kPortCom = 7;

// A device that is released, never deleted, by whoever holds it.
template <typename Model>
struct Released
{
    // Owned through release(), which the destructor calls once. A copy of this holder would
    // release the same device again, so it must not be copied.
    Model* device = new Model(5520, 5520);
    ~Released() { device->release(); }
    Model* operator->() const { return device; }
};

} // namespace

// The tests put a pseudo-terminal or a fake port behind a COM number and check three things: what
// the call returns, what is logged, and whether the node can be opened by someone else afterwards.
class TestResponsePort : public QObject
{
    Q_OBJECT

private slots:
    void readsCountWhatCame();
    void nodeHeldElsewhereFailsToOpen();
    void refusedRateFailsTheConfiguration();
    void secondConstructionFreesTheNode();
    void writeNobodyTakesIsReportedFalse();
    void detectByTheModelsAnswer_data();
    void detectByTheModelsAnswer();
    void friendlyNames_data();
    void friendlyNames();
    void instanceIds_data();
    void instanceIds();
    void listingOfATree();
    void onlyTheFirstAnsweringPortIsAdded();
};

void TestResponsePort::readsCountWhatCame()
{
    ResponseWorld world;
    PtyHost& host = world.addHost(kPortCom);
    QSerial port;
    QCOMPARE(port.openPort("COM7", 115200, 5520, 5520), 0);
    QVERIFY(world.waitForLog(QStringLiteral("CreateFileA success, Path:COM7, Baud:115200")));

    char buffer[16] = {};
    // Reading an open port with nothing waiting gives 0 and does not block until bytes come.
    QCOMPARE(port.readData(buffer, 3), 0);
    QCOMPARE(port.bytesAvailable(), 0);

    host.send(hex("00 01 02 03 04 05 06 07 08 09"));
    QVERIFY(world.settle());
    // A read takes no more than asked for and leaves the rest in order: 3 of the 10 bytes are read
    // and 7 stay available.
    QCOMPARE(port.readData(buffer, 3), 3);
    QCOMPARE(QByteArray(buffer, 3), hex("00 01 02"));
    QCOMPARE(port.bytesAvailable(), 7);
    // Every query paused 20 ms first.
    QVERIFY(world.sleeper.recorded().contains(20));
    QVERIFY(port.ownsPort());
}

void TestResponsePort::nodeHeldElsewhereFailsToOpen()
{
    ResponseWorld world;
    PtyHost& host = world.addHost(kPortCom);
    QSerialPort other(host.slaveName());
    // QSerialPort opens a node for exclusive use, so the open through COM7 has to fail with 1
    // while this one lasts.
    QVERIFY(other.open(QIODevice::ReadWrite));
    QSerial port;
    const KtTests::CategoryOn debug("kt.server");
    // ignoreMessage also demands the message: the test fails if it never comes. It has to be set
    // before the open, and the category must be switched on for the debug line to appear.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^CreateFileA failed, error code: \\d+ \\(errno")));
    QCOMPARE(port.openPort("COM7", 115200, 5520, 5520), 1);
    QVERIFY(world.waitForLog(QStringLiteral("CreateFileA failed, error code: ")));
    QVERIFY(world.logMessages().last().endsWith(QStringLiteral(", Path:COM7, Baud:115200")));
    char buffer[4];
    // After a failed open the object stays usable: reads give 0 bytes and writes give false.
    QCOMPARE(port.readData(buffer, 4), 0);
    QVERIFY(!port.writeData("x", 1));
}

void TestResponsePort::refusedRateFailsTheConfiguration()
{
    ResponseWorld world;
    Platform::FakeSerialPort fake;
    // The node itself opens, and only setting the rate fails. That is why the result is 2 here and
    // not the 1 of a node that cannot be opened.
    fake.refusedBauds = {28800};
    QSerial port;
    const KtTests::CategoryOn debug("kt.server");
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^SetCommState fialed, error code: 10")));
    QCOMPARE(port.openPort("COM3", 28800, 5520, 5520), 2);
    // The misspelt word is part of the logged text and has to be matched as it is.
    QVERIFY(world.waitForLog(QStringLiteral("SetCommState fialed, error code:10 (errno 22)")));
    QCOMPARE(fake.opens.size(), 1);
    // COM numbers start at 1 and ttyUSB numbers at 0, so COM3 is ttyUSB2.
    QCOMPARE(fake.opens.first().node, QStringLiteral("/dev/ttyUSB2"));
    // An open that fails halfway has to give the port back, or the node would stay taken.
    QVERIFY(!fake.isOpen());
    QVERIFY(!port.ownsPort());
}

// The objects share one open port. Constructing a new one closes it, whoever opened it, and the
// earlier object then behaves like one that never opened.
void TestResponsePort::secondConstructionFreesTheNode()
{
    ResponseWorld world;
    PtyHost& host = world.addHost(kPortCom);
    QSerial first;
    QCOMPARE(first.openPort("COM7", 115200, 5520, 5520), 0);
    {
        QSerialPort other(host.slaveName());
        // A check that the node really is taken, without which the successful open further down
        // would show nothing.
        QVERIFY(!other.open(QIODevice::ReadWrite));
    }
    QSerial second;
    QVERIFY(!first.ownsPort());
    QSerialPort other(host.slaveName());
    QVERIFY(other.open(QIODevice::ReadWrite));
    // Closed again so that `second` can get the node.
    other.close();
    char buffer[4];
    QCOMPARE(first.readData(buffer, 4), 0);
    QVERIFY(!first.writeData("x", 1));

    // A device that did not open the port leaves it open when it goes.
    QCOMPARE(second.openPort("COM7", 115200, 5520, 5520), 0);
    {
        Released<NorvikC> bystander;
        // Constructing the bystander has freed the port, so it is opened anew here. The write
        // after the block shows that the bystander's release left this opening alone.
        QCOMPARE(second.openPort("COM7", 115200, 5520, 5520), 0);
    }
    QVERIFY(second.writeData("x", 1));
}

void TestResponsePort::writeNobodyTakesIsReportedFalse()
{
    ResponseWorld world;
    PtyHost& host = world.addHost(kPortCom);
    host.setReading(false);
    QSerial port;
    QCOMPARE(port.openPort("COM7", 115200, 5520, 5520), 0);
    // Four megabytes are far more than a pseudo-terminal holds while nobody reads, so the write
    // cannot finish.
    const QByteArray big(4 * 1024 * 1024, 'x');
    QVERIFY(!port.writeData(big.constData(), big.size()));
    // writeData only says that not everything went out; writeBytes gives the number of bytes that
    // did, which stays below the full size.
    const int written = port.writeBytes(big.constData(), big.size());
    QVERIFY2(written < big.size(), qPrintable(QString::number(written)));
    // What was not taken in time is not sent later either.
    QCOMPARE(port.bytesToWrite(), 0);
}

void TestResponsePort::detectByTheModelsAnswer_data()
{
    QTest::addColumn<int>("com");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<int>("resultB");
    QTest::addColumn<int>("resultC");
    QTest::addColumn<QByteArray>("portName");
    // Byte 3 of the answer names the model: 5f is B and 5e is C. Detection returns 0 for its own
    // model and 3 for another one or for no usable answer.
    QTest::newRow("COM9, model B") << 9 << hex("f0 00 00 5f 00") << 0 << 3 << QByteArray("COM9");
    QTest::newRow("COM10 in the device namespace") << 10 << hex("f0 00 00 5f 00") << 0 << 3 << QByteArray("\\\\.\\COM10");
    QTest::newRow("byte 3 = 5E is model C") << 9 << hex("f0 00 00 5e 00") << 3 << 0 << QByteArray("COM9");
    QTest::newRow("a 4-byte answer is not read") << 9 << hex("f0 00 00 5e") << 3 << 3 << QByteArray();
    QTest::newRow("no answer") << 9 << QByteArray() << 3 << 3 << QByteArray();
    QTest::newRow("another head") << 9 << hex("f1 00 00 5e 00") << 3 << 3 << QByteArray();
}

void TestResponsePort::detectByTheModelsAnswer()
{
    QFETCH(int, com);
    QFETCH(QByteArray, answer);
    QFETCH(QByteArray, portName);
    ResponseWorld world;
    PtyHost& host = world.addHost(com);
    host.answer(kDetectRequest, answer);

    Released<NorvikB> b;
    QTEST(b->detectHost(com, 0), "resultB");
    Released<NorvikC> c;
    QTEST(c->detectHost(com, 0), "resultC");
    // At most one of the two models has found the host. If B has no port number, C is checked, and
    // where neither matched, C must show the untouched state: no name, port -1, type 0.
    QDevice* found = b->getPortNumber() >= 0 ? static_cast<QDevice*>(b.device) : c.device;
    QCOMPARE(found->getPortName(), portName);
    QCOMPARE(found->getPortNumber(), portName.isEmpty() ? -1 : com);
    QCOMPARE(found->getDeviceType(), portName.isEmpty() ? 0 : (found == b.device ? 5 : 6));
    // Each model sends the request once, whether or not the answer fits it.
    QCOMPARE(host.received(), kDetectRequest + kDetectRequest);
    QVERIFY(world.sleeper.recorded().contains(1000));
    // The probe closed the port again: the node is free.
    QSerialPort other(host.slaveName());
    QVERIFY(other.open(QIODevice::ReadWrite));
}

void TestResponsePort::friendlyNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("port");
    QTest::newRow("COM12") << "USB Serial Port (COM12)" << 12;
    // A name with the right prefix but no number gives 0, while a name without the prefix gives
    // -1, so callers can tell the two apart.
    QTest::newRow("no number") << "USB Serial Port (COMx)" << 0;
    QTest::newRow("another prefix") << "Generic Serial Adapter (COM5)" << -1;
    QTest::newRow("case matters") << "usb serial port (COM5)" << -1;
}

void TestResponsePort::friendlyNames()
{
    QFETCH(QString, name);
    QTEST(KtUsbInfoHandle::portOfFriendlyName(name), "port");
}

void TestResponsePort::instanceIds_data()
{
    QTest::addColumn<QString>("instanceId");
    QTest::addColumn<QStringList>("entries");   // vendor product port
    QTest::newRow("adapter driver's form")
        << "FTDIBUS\\VID_0403+PID_6001+A1B2C3\\0000" << QStringList{"VID_0403 PID_6001 4"};
    QTest::newRow("USB form gives none") << "USB\\VID_0403&PID_6001\\A1B2C3" << QStringList();
    QTest::newRow("no PID piece") << "FTDIBUS\\VID_0403+A1B2C3\\0000" << QStringList();
}

void TestResponsePort::instanceIds()
{
    QFETCH(QString, instanceId);
    QStringList entries;
    for (const InfoUsb& entry : KtUsbInfoHandle::parseDevice(instanceId, QStringLiteral("USB Serial Port (COM4)")))
        entries << QStringLiteral("%1 %2 %3").arg(entry.vendor, entry.product).arg(entry.port);
    QTEST(entries, "entries");
}

void TestResponsePort::listingOfATree()
{
    ResponseWorld world;
    world.addUsbPort("ttyUSB3", "ftdi_sio", "0403", "6001", "A1B2C3");
    world.addUsbPort("ttyACM0", "cdc_acm", "2341", "0043", "XY");
    // Listing also fills the table from COM numbers to nodes, which is why serialNodeForCom(4)
    // knows ttyUSB3 below. The entries do not come in the order they were added: ttyACM0 is first.
    const QList<Platform::UsbSerialPort> ports = Platform::listUsbSerialPorts(world.sysRoot());
    QCOMPARE(ports.size(), 2);
    QCOMPARE(ports[0].instanceId, QStringLiteral("USB\\VID_2341&PID_0043\\XY"));
    QCOMPARE(ports[1].instanceId, QStringLiteral("FTDIBUS\\VID_0403+PID_6001+A1B2C3\\0000"));
    QCOMPARE(ports[1].friendlyName, QStringLiteral("USB Serial Port (COM4)"));
    QCOMPARE(ports[1].node, world.sysRoot() + QStringLiteral("/dev/ttyUSB3"));
    QCOMPARE(Platform::serialNodeForCom(4), ports[1].node);

    const QList<InfoUsb> listed = KtUsbInfoHandle::instance()->ListSerialPorts();
    // The ACM port has the USB form of instance ID, which parseDevice does not accept, so of the
    // two ports one is left.
    QCOMPARE(listed.size(), 1);
    QCOMPARE(listed[0].vendor, QStringLiteral("VID_0403"));
    QCOMPARE(listed[0].product, QStringLiteral("PID_6001"));
    QCOMPARE(listed[0].port, 4);
    // The table belongs to the whole process, so the entry is taken out again before other tests
    // use COM4.
    Platform::setSerialNodeForCom(4, QString());
}

void TestResponsePort::onlyTheFirstAnsweringPortIsAdded()
{
    ResponseWorld world;
    // Numbers of this process's own, so that no other test's lock files meet them.
    const int first = int(QCoreApplication::applicationPid()) * 4;
    PtyHost& silent = world.addHost();
    PtyHost& answering = world.addHost();
    PtyHost& later = world.addHost();
    answering.answer(kDetectRequest, hex("f0 00 00 5e 00"));
    later.answer(kDetectRequest, hex("f0 00 00 5e 00"));
    world.addUsbPort(QStringLiteral("ttyUSB%1").arg(first), "ftdi_sio", "0403", "6001", "S1", silent.slaveName());
    world.addUsbPort(QStringLiteral("ttyUSB%1").arg(first + 1), "ftdi_sio", "0403", "6001", "S2", answering.slaveName());
    world.addUsbPort(QStringLiteral("ttyUSB%1").arg(first + 2), "ftdi_sio", "0403", "6001", "S3", later.slaveName());

    DeviceWrapper list(5520, 5520);
    int error = 0;
    // The search goes through the ports in order and stops at the first host found. The silent
    // port is asked by both models, the second answers as model C, and the third is never asked.
    QCOMPARE(list.FindHosts(&error), 1);
    QCOMPARE(error, 0);
    QCOMPARE(list.DeviceCount(), 1);
    // The answering host is on ttyUSB first + 1, and its COM number is one higher.
    QCOMPARE(list.GetDevice(0)->getPortNumber(), first + 2);
    QCOMPARE(list.GetDescription(0), QByteArray("NorvC - \\\\.\\COM") + QByteArray::number(first + 2));
    QCOMPARE(silent.received(), kDetectRequest + kDetectRequest);
    QVERIFY(later.received().isEmpty());
    // An index outside the list gives null at either end, and a port that is not listed gives -1.
    QVERIFY(!list.GetDevice(-1));
    QVERIFY(!list.GetDevice(1));
    QCOMPARE(list.FindDevice(3), -1);
    // The COM numbers are one above the ttyUSB numbers, so the loop runs from first + 1 to first +
    // 3.
    for (int n = first + 1; n <= first + 3; ++n)
        Platform::setSerialNodeForCom(n, QString());
}

KT_TEST(TestResponsePort)
#include "TestResponsePort.moc"
