#include "hotkey/MyHotKeyConfigFile.h"

#include "hotkey/ServerLog.h"

#include "platform/Folders.h"

#include <QDomDocument>
#include <QFile>

#include <mutex>

namespace {

constexpr char kZoneFolder[] = "Traxa";
constexpr char kZoneFileName[] = "config.xml";
constexpr char kSideZones[] = "HotKeyInfos";
constexpr char kBottomZones[] = "BottomHotKeyInfos";
constexpr char kBoardVersion[] = "BoardVersion";
constexpr char kErrorFile[] = "Error File.";

constexpr int kDefaultSideZones = 12;
constexpr int kDefaultBottomZones = 10;

int fieldNumber(const QDomNode& zone, const char* name)
{
    // Text that is no number, and a missing element, read as 0.
    return zone.firstChildElement(QLatin1String(name)).text().toInt();
}

tagHotKeyInfo readZone(const QDomNode& node, int position)
{
    tagHotKeyInfo zone;
    zone.id = position;
    zone.left = fieldNumber(node, "Left");
    zone.top = fieldNumber(node, "Top");
    zone.right = fieldNumber(node, "Right");
    zone.bottom = fieldNumber(node, "Bottom");
    // Only this exact text: "True" or "1" read as off.
    zone.enabled = node.firstChildElement(QStringLiteral("Enabled")).text() == QLatin1String("true");
    zone.keyModifiers = fieldNumber(node, "KeyModifiers");
    zone.keyCode = fieldNumber(node, "KeyCode");
    return zone;
}

} // namespace

MyHotKeyConfigFile* HotKeyConfigFile::instance()
{
    static std::once_flag s_once;
    static MyHotKeyConfigFile* s_store = nullptr;
    std::call_once(s_once, [] { s_store = new MyHotKeyConfigFile; });
    return s_store;
}

QString HotKeyConfigFile::filePath() const
{
    if (!m_path.isEmpty())
        return m_path;
    return Platform::genericDataLocation() + QLatin1Char('/') + QLatin1String(kZoneFolder) + QLatin1Char('/')
        + QLatin1String(kZoneFileName);
}

QList<tagHotKeyInfo> MyHotKeyConfigFile::defaultSideZones()
{
    QList<tagHotKeyInfo> zones;
    for (int i = 0; i < kDefaultSideZones; ++i) {
        tagHotKeyInfo zone;
        zone.id = i;
        zone.left = 2;
        zone.right = 9;
        zone.top = 151 - 15 * i;
        zone.bottom = 137 - 15 * i;
        zone.enabled = true;
        zones.append(zone);
    }
    return zones;
}

QList<tagHotKeyInfo> MyHotKeyConfigFile::defaultBottomZones()
{
    QList<tagHotKeyInfo> zones;
    for (int i = 0; i < kDefaultBottomZones; ++i) {
        tagHotKeyInfo zone;
        zone.id = i;
        zone.enabled = true;
        zones.append(zone);
    }
    return zones;
}

MyHotKeyConfigFile::Parsed MyHotKeyConfigFile::parse(QDomDocument& document) const
{
    QFile file(filePath());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return Parsed::Unreadable;
    QString error;
    int line = 0;
    if (!document.setContent(&file, false, &error, &line)) {
        qCInfo(lcServer) << kErrorFile;
        qCDebug(lcServer).noquote() << filePath() << "line" << line << ":" << error;
        return Parsed::NotWellFormed;
    }
    return Parsed::Read;
}

int MyHotKeyConfigFile::getVersion()
{
    QDomDocument document;
    if (parse(document) != Parsed::Read)
        return 0;
    const QDomNodeList versions = document.documentElement().elementsByTagName(QLatin1String(kBoardVersion));
    return versions.isEmpty() ? 0 : versions.at(0).toElement().text().toInt();
}

void MyHotKeyConfigFile::getHotKeyInfos(QList<tagHotKeyInfo>& zones)
{
    readZones(QLatin1String(kSideZones), zones, true, &MyHotKeyConfigFile::defaultSideZones);
}

void MyHotKeyConfigFile::getBottomHotkeyInfos(QList<tagHotKeyInfo>& zones)
{
    readZones(QLatin1String(kBottomZones), zones, false, &MyHotKeyConfigFile::defaultBottomZones);
}

void MyHotKeyConfigFile::readZones(const QString& listName, QList<tagHotKeyInfo>& zones, bool logEdges,
                                   QList<tagHotKeyInfo> (*defaults)())
{
    zones.clear();
    QDomDocument document;
    switch (parse(document)) {
    case Parsed::Unreadable:
        zones = defaults();
        return;
    case Parsed::NotWellFormed:
        return;
    case Parsed::Read:
        break;
    }
    const QDomElement list = document.documentElement().firstChildElement(listName);
    if (list.isNull()) {
        zones = defaults();
        return;
    }
    // Every child is a zone, whatever its kind: the zone slots follow the children's places.
    const QDomNodeList children = list.childNodes();
    for (int i = 0; i < children.size(); ++i) {
        const tagHotKeyInfo zone = readZone(children.at(i), i);
        if (logEdges) {
            qCDebug(lcServer).nospace() << "HotKey Left = " << zone.left << "\nHotKey Top = " << zone.top
                                        << "\nHotKey Right = " << zone.right << "\nHotKey Bottom = " << zone.bottom << '\n';
        }
        zones.append(zone);
    }
}
