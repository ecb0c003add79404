/*
 * Lists the HID collections below a root folder by reading its sysfs tree, one entry per top-level
 * collection of a hidraw node. A node's identity comes from its HID device folder, the interface
 * number and the version from the USB folders above it, and the collections from the parsed report
 * descriptor. These parts make up the path by which a collection is later found again. Nothing is
 * kept between calls, so a result shows the tree as it was while it was read.
 */
#include "platform/hid/HidSysfs.h"

#include "platform/hid/HidLog.h"
#include "platform/hid/HidReportDescriptor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace Platform {

namespace {

constexpr char kHidInterfaceClass[] = "{4d1e55b2-f16f-11cf-88cb-001111000030}";
// Far more than any real descriptor (4 KiB is hidraw's limit).
constexpr qint64 kMaxDescriptor = 4096;
constexpr qint64 kMaxAttribute = 4096;

// A file that is missing or cannot be opened reads as empty, which the callers turn into 0 or a
// refusal.
QByteArray readAttribute(const QString& path, qint64 limit = kMaxAttribute)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.read(limit);
}

// "HID_ID=0003:000026E3:0000AF02" -> vendor and product.
bool parseHidId(const QByteArray& uevent, int& vendorId, int& productId)
{
    for (const QByteArray& line : uevent.split('\n')) {
        if (!line.startsWith("HID_ID="))
            continue;
        const QList<QByteArray> parts = line.mid(7).split(':');
        if (parts.size() != 3)
            return false;
        bool vendorOk = false;
        bool productOk = false;
        // Only the low 16 bits count: 000026E3 gives 0x26E3. Both outputs can be changed even when
        // the result is false.
        vendorId = int(parts.at(1).toUInt(&vendorOk, 16) & 0xFFFF);
        productId = int(parts.at(2).toUInt(&productOk, 16) & 0xFFFF);
        return vendorOk && productOk;
    }
    return false;
}

} // namespace

QString hidCollectionPath(int vendorId, int productId, int interfaceNumber, bool severalInterfaces,
                          int collection, bool severalCollections, const QString& nodeName)
{
    QString path = QStringLiteral("\\\\?\\hid#vid_%1&pid_%2")
                       .arg(vendorId, 4, 16, QLatin1Char('0'))
                       .arg(productId, 4, 16, QLatin1Char('0'));
    if (severalInterfaces)
        path += QStringLiteral("&mi_%1").arg(interfaceNumber, 2, 10, QLatin1Char('0'));
    if (severalCollections)
        path += QStringLiteral("&col%1").arg(collection, 2, 10, QLatin1Char('0'));
    // Collections count from 1 and instances from 0, so col02 goes with 0001.
    const int instance = severalCollections ? collection - 1 : 0;
    path += QStringLiteral("#%1&%2#").arg(nodeName).arg(instance, 4, 10, QLatin1Char('0'));
    path += QLatin1String(kHidInterfaceClass);
    return path.toLower();
}

QList<HidCollectionNode> listHidCollections(const QString& root)
{
    QList<HidCollectionNode> found;
    const QDir classDir(root + QStringLiteral("/sys/class/hidraw"));
    const QStringList nodes = classDir.entryList(QStringList{QStringLiteral("hidraw*")},
                                                 QDir::Dirs | QDir::NoDotAndDotDot | QDir::System, QDir::Name);
    for (const QString& nodeName : nodes) {
        // Resolved to the real folder, because the folders above are found by cutting the path; a
        // link that leads nowhere gives an empty string.
        const QString device = QFileInfo(classDir.filePath(nodeName + QStringLiteral("/device"))).canonicalFilePath();
        if (device.isEmpty())
            continue;
        int vendorId = 0;
        int productId = 0;
        if (!parseHidId(readAttribute(device + QStringLiteral("/uevent")), vendorId, productId)) {
            qCWarning(lcHid).noquote() << nodeName << "has no HID identity; left out";
            continue;
        }
        const QString interfaceDir = QFileInfo(device).path();
        const QString usbDevice = QFileInfo(interfaceDir).path();
        // Without these files, as on a bus other than USB, the numbers become 0 and the path has
        // no interface part.
        const int interfaceNumber = readAttribute(interfaceDir + QStringLiteral("/bInterfaceNumber")).trimmed().toInt(nullptr, 16);
        const int interfaces = readAttribute(usbDevice + QStringLiteral("/bNumInterfaces")).trimmed().toInt();
        const int version = int(readAttribute(usbDevice + QStringLiteral("/bcdDevice")).trimmed().toUInt(nullptr, 16));
        const HidDescriptorInfo descriptor =
            parseHidReportDescriptor(readAttribute(device + QStringLiteral("/report_descriptor"), kMaxDescriptor));
        if (!descriptor.valid) {
            qCWarning(lcHid).noquote() << nodeName << "has a report descriptor that cannot be read:" << descriptor.error;
            continue;
        }
        const int collections = descriptor.collections.size();
        for (int c = 0; c < collections; ++c) {
            HidCollectionNode entry;
            entry.info.path = hidCollectionPath(vendorId, productId, interfaceNumber, interfaces > 1, c + 1,
                                                collections > 1, nodeName);
            entry.info.vendorId = vendorId;
            entry.info.productId = productId;
            entry.info.version = version;
            // With root "/" the joined "//dev/hidraw0" becomes "/dev/hidraw0". Whether the node
            // exists shows only when it is opened.
            entry.node = QDir::cleanPath(root + QStringLiteral("/dev/") + nodeName);
            // Id 0 stands for reports without ids, so an empty list tells the reader that no id
            // byte comes first.
            for (const HidReportInfo& report : descriptor.collections.at(c).reports)
                if (report.reportId != 0)
                    entry.reportIds.append(report.reportId);
            found.append(entry);
        }
    }
    return found;
}

} // namespace Platform
