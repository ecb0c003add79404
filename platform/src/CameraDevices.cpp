#include "platform/CameraDevices.h"

#include "platform/ProcessWide.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace Platform {
namespace {

// Builds the lists device by device. The text after a device's name decides whether it stays:
// only one that names a USB vendor and product ("vid" and "pid") does.
class CameraListBuilder
{
public:
    void append(const QString& text) { m_details += text; }

    void startDevice(const QString& name, const QString& node)
    {
        keepOrDropLast();
        m_lists.names.append(name);
        m_lists.nodes.append(node);
        m_details.clear();
    }

    CameraDeviceLists finish()
    {
        keepOrDropLast();
        return m_lists;
    }

private:
    void keepOrDropLast()
    {
        if (m_lists.names.size() == m_lists.ids.size())
            return;  // no device started since the last decision
        if (m_details.contains(QLatin1String("vid")) && m_details.contains(QLatin1String("pid"))) {
            m_lists.ids.append(m_details);
        } else {
            m_lists.names.removeLast();
            m_lists.nodes.removeLast();
        }
    }

    CameraDeviceLists m_lists;
    QString m_details;
};

// The first line of a small sysfs file, trimmed; null when it cannot be read.
QString readAttribute(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.read(256)).section(QLatin1Char('\n'), 0, 0).trimmed();
}

// "vid_046d&pid_0825" of the USB device that holds the Video4Linux device `deviceLink` points
// at (its interface or the device itself), looked for no higher than a few levels and never above
// `root`; empty for a device that is not on USB.
QString usbIdentification(const QString& deviceLink, const QString& root)
{
    constexpr int kLevels = 4;
    QString path = QFileInfo(deviceLink).canonicalFilePath();
    for (int level = 0; level < kLevels && !path.isEmpty() && path.startsWith(root + QLatin1Char('/')); ++level) {
        const QString vendor = readAttribute(path + QLatin1String("/idVendor"));
        const QString product = readAttribute(path + QLatin1String("/idProduct"));
        if (!vendor.isEmpty() && !product.isEmpty())
            return QStringLiteral("vid_%1&pid_%2").arg(vendor.toLower(), product.toLower());
        path = QFileInfo(path).path();
    }
    return QString();
}

class SysfsCameraDevices : public ICameraDevices
{
public:
    CameraDeviceLists list() override { return listVideo4LinuxDevices(QStringLiteral("/sys")); }
};

using Devices = ProcessWide<ICameraDevices, SysfsCameraDevices>;

} // namespace

ICameraDevices& cameraDevices()
{
    return Devices::get();
}

void setCameraDevices(ICameraDevices* devices)
{
    Devices::replace(devices);
}

CameraDeviceLists listVideo4LinuxDevices(const QString& sysfsRoot)
{
    const QString root = QFileInfo(sysfsRoot).canonicalFilePath();
    const QDir classFolder(root + QLatin1String("/class/video4linux"));
    static const QRegularExpression kNode(QStringLiteral("^video(\\d+)$"));
    QList<QPair<int, QString>> nodes;
    for (const QString& entry : classFolder.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QRegularExpressionMatch match = kNode.match(entry);
        if (match.hasMatch())
            nodes.append({match.captured(1).toInt(), entry});
    }
    std::sort(nodes.begin(), nodes.end());

    CameraListBuilder builder;
    for (const auto& [number, entry] : nodes) {
        const QString folder = classFolder.filePath(entry);
        // A camera has further nodes (its metadata) with a higher index; the first one captures.
        const QString index = readAttribute(folder + QLatin1String("/index"));
        if (!index.isNull() && index != QLatin1String("0"))
            continue;
        const QString name = readAttribute(folder + QLatin1String("/name"));
        builder.startDevice(name.isEmpty() ? entry : name, QStringLiteral("/dev/") + entry);
        builder.append(usbIdentification(folder + QLatin1String("/device"), root));
    }
    return builder.finish();
}

CameraDeviceLists parseDirectShowListing(const QString& listing)
{
    const QStringList lines = listing.split(QLatin1Char('\n'));
    const auto header = std::find_if(lines.begin(), lines.end(), [](const QString& line) {
        return line.contains(QLatin1String("DirectShow video devices"));
    });
    CameraListBuilder builder;
    if (header == lines.end())
        return builder.finish();
    for (auto it = header + 1; it != lines.end(); ++it) {
        QString line = *it;
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        builder.append(line);
        if (line.contains(QLatin1String("DirectShow audio devices")))
            break;
        if (!line.startsWith(QLatin1String("[dshow @")))
            continue;
        QString text = line.mid(line.indexOf(QLatin1Char(']')) + 1).trimmed();
        if (text.startsWith(QLatin1Char('"')))
            builder.startDevice(text.remove(QLatin1Char('"')), QString());
    }
    return builder.finish();
}

} // namespace Platform
