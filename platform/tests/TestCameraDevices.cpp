/*
 * Checks that camera listings from two platforms come out in one form: parallel lists of names,
 * ids and nodes in a CameraDeviceLists. The parser's cases are put together from shared listing
 * lines, and an expected id is built from the same lines, because an id is the raw alternative
 * name line with the line after it joined on. The sysfs case first builds a small tree of folders,
 * files and links in a temporary folder, then lists it. The last case sets the lists of a fake and
 * reads them back through cameraDevices().
 */
#include "platform/CameraDevices.h"
#include "platform/FakeCameraDevices.h"
#include "KtTestRegistry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace Platform;

namespace {

// Lines of a DirectShow listing.
const QString kVideoHeader = QStringLiteral("[dshow @ 000001c8] DirectShow video devices (some may be both video and audio devices)");
const QString kAudioHeader = QStringLiteral("[dshow @ 000001c8] DirectShow audio devices");
const QString kUsbName = QStringLiteral("[dshow @ 000001c8]  \"HD Webcam\"");
const QString kUsbAlternative = QStringLiteral(
    "[dshow @ 000001c8]     Alternative name \"@device_pnp_\\\\?\\usb#vid_046d&pid_0825&mi_00#6&2b3c&0&0000#{65e8773d}\\global\"");
const QString kSoftwareName = QStringLiteral("[dshow @ 000001c8]  \"Virtual Cam\"");
const QString kSoftwareAlternative =
    QStringLiteral("[dshow @ 000001c8]     Alternative name \"@device_sw_{860BB310-5D01}\\{A3FCE0F5-3493}\"");
const QString kMicrophone = QStringLiteral("[dshow @ 000001c8]  \"Microphone (USB Audio)\"");

// Puts the program's banner before the lines and its closing message after them, so the parser
// also meets lines that belong to no device.
QString listing(const QStringList& lines)
{
    return (QStringList{QStringLiteral("ffmpeg version 6.0 Copyright (c) 2000-2023")} + lines
            + QStringList{QStringLiteral("dummy: Immediate exit requested")})
        .join('\n');
}

// Makes the parent folders first, since QFile::open creates none. The bytes are on disk on return,
// because the QFile closes as it goes out of scope. A failed QVERIFY here leaves only this helper:
// the test is marked as failed, but its caller runs on.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A Video4Linux device of the fixture tree whose "device" points at `device` below the root.
void addNode(const QString& root, const QString& node, const QByteArray& name, const QByteArray& index,
             const QString& device)
{
    const QString folder = root + "/class/video4linux/" + node;
    writeFile(folder + "/name", name + "\n");
    // A null index means that no index file is made. An empty but non-null one would still write a
    // file, holding just a line break.
    if (!index.isNull())
        writeFile(folder + "/index", index + "\n");
    QDir().mkpath(root + "/devices/" + device);
    // The link text is resolved from the folder that holds the link. From
    // class/video4linux/video0, three steps up lead to the root, and devices/ is entered from
    // there.
    QVERIFY(QFile::link("../../../devices/" + device, folder + "/device"));
}

// The ids go into the USB device's own folder, such as usb1/1-2, while a node's link points at the
// interface folder 1-2:1.0 below it. The source therefore has to look above the link's target to
// find them.
void addUsbDevice(const QString& root, const QString& device, const QByteArray& vendor, const QByteArray& product)
{
    writeFile(root + "/devices/" + device + "/idVendor", vendor + "\n");
    writeFile(root + "/devices/" + device + "/idProduct", product + "\n");
}

} // namespace

// The camera devices: the DirectShow listing's parser on canned text and the sysfs source on a
// fixture tree.
class TestCameraDevices : public QObject
{
    Q_OBJECT

private slots:
    void parsesDirectShowListings_data();
    void parsesDirectShowListings();
    void listsVideo4LinuxDevicesOfSysfs();
    void fakeAnswersItsLists();
};

void TestCameraDevices::parsesDirectShowListings_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("ids");
    // The expected id is the alternative name line followed directly by the next line of the
    // listing, here the audio header, with no separator between them.
    QTest::newRow("one USB camera")
        << listing({kVideoHeader, kUsbName, kUsbAlternative, kAudioHeader, kMicrophone})
        << QStringList{"HD Webcam"} << QStringList{kUsbAlternative + kAudioHeader};
    // The software camera, whose alternative name holds no "vid_", appears in neither list. Its
    // name line still ends the id of the USB camera before it.
    QTest::newRow("USB camera, then a software camera")
        << listing({kVideoHeader, kUsbName, kUsbAlternative, kSoftwareName, kSoftwareAlternative, kAudioHeader})
        << QStringList{"HD Webcam"} << QStringList{kUsbAlternative + kSoftwareName};
    // With the order turned round, the software camera must leave nothing behind: the USB camera
    // keeps its own name and is now followed by the audio header.
    QTest::newRow("software camera, then a USB camera")
        << listing({kVideoHeader, kSoftwareName, kSoftwareAlternative, kUsbName, kUsbAlternative, kAudioHeader})
        << QStringList{"HD Webcam"} << QStringList{kUsbAlternative + kAudioHeader};
    QTest::newRow("empty video section") << listing({kVideoHeader, kAudioHeader, kMicrophone}) << QStringList{}
                                         << QStringList{};
    QTest::newRow("no listing at all (no ffmpeg)") << QString() << QStringList{} << QStringList{};
    // All four quotes go, the outer pair and the pair around Best, so "My "Best" Cam" becomes My
    // Best Cam.
    QTest::newRow("quotes go, also inside the name")
        << listing({kVideoHeader, QStringLiteral("[dshow @ 1]  \"My \"Best\" Cam\""), kUsbAlternative, kAudioHeader})
        << QStringList{"My Best Cam"} << QStringList{kUsbAlternative + kAudioHeader};
    // The expected id holds no carriage return, so the line ends must be gone before two lines are
    // joined.
    QTest::newRow("Windows line ends")
        << listing({kVideoHeader, kUsbName, kUsbAlternative, kAudioHeader}).replace('\n', "\r\n")
        << QStringList{"HD Webcam"} << QStringList{kUsbAlternative + kAudioHeader};
    // The listing program stopped early: the last device is still judged by what followed it.
    QTest::newRow("cut off after a software camera")
        << QStringList{kVideoHeader, kUsbName, kUsbAlternative, kSoftwareName, kSoftwareAlternative}.join('\n')
        << QStringList{"HD Webcam"} << QStringList{kUsbAlternative + kSoftwareName};
    // Nothing follows the alternative name, so the id is that line alone and the camera is still
    // listed.
    QTest::newRow("cut off after a USB camera")
        << QStringList{kVideoHeader, kUsbName, kUsbAlternative}.join('\n') << QStringList{"HD Webcam"}
        << QStringList{kUsbAlternative};
}

void TestCameraDevices::parsesDirectShowListings()
{
    QFETCH(QString, text);
    QFETCH(QStringList, names);
    QFETCH(QStringList, ids);
    const CameraDeviceLists lists = parseDirectShowListing(text);
    QCOMPARE(lists.names, names);
    QCOMPARE(lists.ids, ids);
    // The nodes list keeps one entry for each name, so one index fits all three lists.
    QCOMPARE(lists.nodes.size(), names.size());
    // The 17 characters from "vid_" on are "vid_046d&pid_0825": twice a four-letter prefix with
    // four digits, and the ampersand. An id may be a long raw line, but this part must be found in
    // it.
    for (const QString& id : lists.ids)
        QCOMPARE(id.mid(id.indexOf("vid_"), 17), QStringLiteral("vid_046d&pid_0825"));
}

void TestCameraDevices::listsVideo4LinuxDevicesOfSysfs()
{
    QTemporaryDir dir;
    const QString root = dir.path();
    // A USB camera with its metadata node, a virtual camera, and a second USB camera numbered 10,
    // which comes after 2.
    addUsbDevice(root, "pci0000:00/usb1/1-2", "046d", "0825");
    addNode(root, "video0", "HD Webcam C270", "0", "pci0000:00/usb1/1-2/1-2:1.0");
    // The same camera's second node has index 1 and is left out, otherwise the camera would be
    // listed twice.
    addNode(root, "video1", "HD Webcam C270", "1", "pci0000:00/usb1/1-2/1-2:1.0");
    // No idVendor or idProduct file is made for this device, and it is missing from the result.
    addNode(root, "video2", "Dummy video device (0x0000)", "0", "virtual/video4linux/video2");
    addUsbDevice(root, "pci0000:00/usb1/1-3", "1BCF", "2284");
    // This node has no index file and must still be listed, so a missing index does not count as a
    // metadata node.
    addNode(root, "video10", "USB2.0 Camera: USB2.0 Camera", QByteArray(), "pci0000:00/usb1/1-3/1-3:1.0");
    QDir().mkpath(root + "/class/video4linux/v4l-subdev0");

    const CameraDeviceLists lists = listVideo4LinuxDevices(root);
    QCOMPARE(lists.names, (QStringList{"HD Webcam C270", "USB2.0 Camera: USB2.0 Camera"}));
    // The vendor was written as 1BCF and comes out as 1bcf: ids are put in lower case, whatever
    // the file holds.
    QCOMPARE(lists.ids, (QStringList{"vid_046d&pid_0825", "vid_1bcf&pid_2284"}));
    QCOMPARE(lists.nodes, (QStringList{"/dev/video0", "/dev/video10"}));

    QVERIFY(listVideo4LinuxDevices(root + "/missing").names.isEmpty());
}

void TestCameraDevices::fakeAnswersItsLists()
{
    FakeCameraDevices fake;
    // The lists are set after the fake is constructed and are still answered, so the fake reads
    // them when list() is called.
    fake.lists.names = QStringList{"Cam"};
    fake.lists.ids = QStringList{"vid_0001&pid_0002"};
    QCOMPARE(cameraDevices().list().ids, fake.lists.ids);
    // The fake counts calls of list(), and the comparison above made exactly one.
    QCOMPARE(fake.listings, 1);
}

KT_TEST(TestCameraDevices)
#include "TestCameraDevices.moc"
