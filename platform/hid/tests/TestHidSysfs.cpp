// The collections of a sysfs tree that the test writes: one path per top-level collection, the
// interface and collection parts only where a device or node has several, the version from the
// USB device, and nodes whose descriptor is broken left out.

#include "platform/hid/HidSysfs.h"

#include "KtTestLog.h"
#include "KtTestRegistry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Three vendor collections with ids 1, 0xBA and 3; one unnumbered collection; a cut-off one.
const QByteArray kThreeCollections = QByteArray::fromHex(
    "0600ff0901a1018501750895208102952091" "02c0"
    "0600ff0902a10185ba750895208102952091" "02c0"
    "0600ff0903a1018503750895088102c0");
const QByteArray kOneCollection = QByteArray::fromHex("0600ff0901a101750895208102c0");
const QByteArray kCutOff = QByteArray::fromHex("0600ff0901a10175089620");

void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// One hidraw node of a USB device: the device, its interface, the HID device and the class link.
void addNode(const QString& root, const QString& node, const QByteArray& hidId, const QByteArray& version,
             int interfaces, int interfaceNumber, const QByteArray& descriptor)
{
    const QString usb = root + "/sys/devices/pci0000:00/usb1/1-" + node;
    const QString interfaceDir = usb + QStringLiteral("/1-%1:1.%2").arg(node).arg(interfaceNumber);
    const QString hid = interfaceDir + "/0003:" + hidId + ".0001";
    writeFile(usb + "/bcdDevice", version + "\n");
    writeFile(usb + "/bNumInterfaces", " " + QByteArray::number(interfaces) + "\n");
    writeFile(interfaceDir + "/bInterfaceNumber", QByteArray::number(interfaceNumber).rightJustified(2, '0') + "\n");
    writeFile(hid + "/uevent", "DRIVER=hid-generic\nHID_ID=0003:0000" + hidId.left(4) + ":0000" + hidId.mid(5) + "\nHID_NAME=Pen Receiver\n");
    writeFile(hid + "/report_descriptor", descriptor);
    QDir().mkpath(root + "/sys/class/hidraw/" + node);
    QVERIFY(QFile::link(hid, root + "/sys/class/hidraw/" + node + "/device"));
}

} // namespace

class TestHidSysfs : public QObject
{
    Q_OBJECT

private slots:
    void collectionsAndPaths();
};

void TestHidSysfs::collectionsAndPaths()
{
    QTemporaryDir root;
    addNode(root.path(), "hidraw0", "26E3:AF02", "0200", 1, 0, kThreeCollections);
    addNode(root.path(), "hidraw1", "0483:5710", "0100", 1, 0, kOneCollection);
    addNode(root.path(), "hidraw2", "28E1:B006", "0000", 2, 1, kOneCollection);
    addNode(root.path(), "hidraw3", "1101:0010", "4200", 1, 0, kCutOff);
    KtTests::CategoryLines lines("kt.hid");

    const QList<Platform::HidCollectionNode> found = Platform::listHidCollections(root.path());
    QStringList paths;
    for (const Platform::HidCollectionNode& entry : found)
        paths << entry.info.path;
    const QString hidClass = "#{4d1e55b2-f16f-11cf-88cb-001111000030}";
    QCOMPARE(paths, (QStringList{
        "\\\\?\\hid#vid_26e3&pid_af02&col01#hidraw0&0000" + hidClass,
        "\\\\?\\hid#vid_26e3&pid_af02&col02#hidraw0&0001" + hidClass,
        "\\\\?\\hid#vid_26e3&pid_af02&col03#hidraw0&0002" + hidClass,
        "\\\\?\\hid#vid_0483&pid_5710#hidraw1&0000" + hidClass,
        "\\\\?\\hid#vid_28e1&pid_b006&mi_01#hidraw2&0000" + hidClass}));
    QCOMPARE(found.at(1).info.vendorId, 0x26E3);
    QCOMPARE(found.at(1).info.productId, 0xAF02);
    QCOMPARE(found.at(1).info.version, 0x0200);
    QCOMPARE(found.at(1).reportIds, QList<int>{0xBA});
    QCOMPARE(found.at(1).node, root.path() + "/dev/hidraw0");
    QVERIFY(found.at(3).reportIds.isEmpty());
    QCOMPARE(found.at(3).info.version, 0x0100);
    QVERIFY(lines.lines().join('\n').contains("hidraw3 has a report descriptor that cannot be read: item cut off"));
}

KT_TEST(TestHidSysfs)
#include "TestHidSysfs.moc"
