/*
 * Keeps the hotkey zones and a board version in an XML file. No parsed content is held between
 * calls: reads go to the file again, and changes load the whole document, edit the tree and write
 * all of it back through writeFile. A default file is made when a path is first used. Failures
 * differ by kind: reading the zone lists gives the defaults for a file that cannot be opened but
 * an empty list for one that is not well-formed, while changes are refused in both cases.
 */
#include "hotkey/MyHotKeyConfigFile.h"

#include "hotkey/ServerLog.h"

#include "platform/Folders.h"

#include <QBuffer>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextStream>
#include <QXmlQuery>

#include <mutex>

namespace {

constexpr char kZoneFolder[] = "Traxa";
constexpr char kZoneFileName[] = "config.xml";
constexpr char kRootName[] = "HotKeySettings";
constexpr char kSideZones[] = "HotKeyInfos";
constexpr char kBottomZones[] = "BottomHotKeyInfos";
constexpr char kZone[] = "HotKeyInfo";
constexpr char kZoneId[] = "id";
constexpr char kBoardVersion[] = "BoardVersion";
constexpr char kEncoding[] = "UTF-8";
constexpr char kErrorFile[] = "Error File.";
// Finds a zone by its id attribute, not by its place, and in the side list only. Written ids start
// at 1.
constexpr char kZoneQuery[] = "//HotKeySettings/HotKeyInfos/HotKeyInfo[@id='%1']";
constexpr int kIndent = 4;

// A null node is allowed too: it has no child, so the result is 0. getHotKeyInfo relies on this
// when its query matches nothing.
int fieldNumber(const QDomNode& zone, const char* name)
{
    // Text that is no number, and a missing element, read as 0.
    return zone.firstChildElement(QLatin1String(name)).text().toInt();
}

// The id comes from the caller, and the id attribute in the file is not looked at: the third child
// of a list gets id 2 even if the file numbers it 7.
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

// The id attribute is `number`, not zone.id, which counts from 0 in memory. The element names must
// stay the same as those readZone looks up, or values come back as 0.
QDomElement makeZone(QDomDocument& document, const tagHotKeyInfo& zone, int number)
{
    QDomElement element = document.createElement(QLatin1String(kZone));
    element.setAttribute(QLatin1String(kZoneId), QString::number(number));
    const auto field = [&](const char* name, const QString& text) {
        QDomElement child = document.createElement(QLatin1String(name));
        child.appendChild(document.createTextNode(text));
        element.appendChild(child);
    };
    field("Left", QString::number(zone.left));
    field("Top", QString::number(zone.top));
    field("Right", QString::number(zone.right));
    field("Bottom", QString::number(zone.bottom));
    field("Enabled", zone.enabled ? QStringLiteral("true") : QStringLiteral("false"));
    field("KeyModifiers", QString::number(zone.keyModifiers));
    field("KeyCode", QString::number(zone.keyCode));
    return element;
}

// Zones are numbered in list order: three zones with a first number of 9 get the ids 9, 10 and 11.
void appendZones(QDomDocument& document, QDomElement& list, const QList<tagHotKeyInfo>& zones, int firstNumber)
{
    int number = firstNumber;
    for (const tagHotKeyInfo& zone : zones)
        list.appendChild(makeZone(document, zone, number++));
}

// EncodingFromDocument lets the XML declaration choose the encoding, so a file that declares
// another one than UTF-8 keeps it when rewritten.
QByteArray serialised(const QDomDocument& document)
{
    QByteArray bytes;
    QTextStream stream(&bytes);
    stream.setCodec(kEncoding);
    document.save(stream, kIndent, QDomNode::EncodingFromDocument);
    // Moves the text still buffered in the stream into `bytes` before they are returned.
    stream.flush();
    return bytes;
}

} // namespace

// The store is built once, even when several threads ask first at the same time. The check for a
// missing file runs on each call but returns early while the path stays the same.
MyHotKeyConfigFile* HotKeyConfigFile::instance()
{
    static std::once_flag s_once;
    static MyHotKeyConfigFile* s_store = nullptr;
    std::call_once(s_once, [] { s_store = new MyHotKeyConfigFile; });
    s_store->createIfMissing();
    return s_store;
}

// A path given at construction wins. The default is worked out on each call, so it follows a
// change of the configuration folder.
QString HotKeyConfigFile::filePath() const
{
    if (!m_path.isEmpty())
        return m_path;
    return Platform::genericConfigLocation() + QLatin1Char('/') + QLatin1String(kZoneFolder) + QLatin1Char('/')
        + QLatin1String(kZoneFileName);
}

MyHotKeyConfigFile::MyHotKeyConfigFile(const QString& path)
    : HotKeyConfigFile(path)
{
    createIfMissing();
}

void MyHotKeyConfigFile::createIfMissing()
{
    // Once for each place: a file deleted while the server runs is not made again.
    const QString path = filePath();
    if (path == m_createdFor)
        return;
    // Noted before anything is tried, so a creation that fails is not repeated for this path
    // either.
    m_createdFor = path;
    if (QFileInfo::exists(path))
        return;
    // The folder that holds the file, one level only.
    const QFileInfo info(path);
    // If the folder above is missing too, mkdir fails and writeFile then warns that the file could
    // not be written.
    QDir parent = info.absoluteDir();
    if (!parent.exists())
        QDir().mkdir(parent.absolutePath());
    createConfigFile(path, QLatin1String(kRootName), QLatin1String(kEncoding));
}

// Each list is numbered from 1 on its own. No version element is written, so getVersion gives 0
// for a new file. The encoding in the declaration is also the one that serialised() writes in.
bool MyHotKeyConfigFile::createConfigFile(const QString& path, const QString& rootName, const QString& encoding)
{
    QDomDocument document;
    document.appendChild(document.createProcessingInstruction(
        QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"%1\"").arg(encoding)));
    QDomElement root = document.createElement(rootName);
    document.appendChild(root);
    QDomElement side = document.createElement(QLatin1String(kSideZones));
    appendZones(document, side, defaultSideZones(), 1);
    root.appendChild(side);
    QDomElement bottom = document.createElement(QLatin1String(kBottomZones));
    appendZones(document, bottom, defaultBottomZones(), 1);
    root.appendChild(bottom);
    return writeFile(path, serialised(document));
}

// A column of zones, each 14 high and 15 from the next, with the larger number at the top: zone 0
// runs from 151 to 137, zone 1 from 136 to 122. The key fields keep the defaults of tagHotKeyInfo.
QList<tagHotKeyInfo> MyHotKeyConfigFile::defaultSideZones()
{
    QList<tagHotKeyInfo> zones;
    for (int i = 0; i < kDefaultSideZoneCount; ++i) {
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

// Only id and enabled are set; edges and keys keep the defaults of tagHotKeyInfo.
QList<tagHotKeyInfo> MyHotKeyConfigFile::defaultBottomZones()
{
    QList<tagHotKeyInfo> zones;
    for (int i = 0; i < kDefaultBottomZoneCount; ++i) {
        tagHotKeyInfo zone;
        zone.id = i;
        zone.enabled = true;
        zones.append(zone);
    }
    return zones;
}

// Keeps the two failures apart because callers answer them differently. A missing file counts as
// Unreadable and is not logged here, which lets getVersion ask quietly; bad XML is logged at once,
// with its place at debug level.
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

// Adds the log line that parse() leaves out for an unreadable file, so either failure is reported
// once.
bool MyHotKeyConfigFile::parseOrReport(QDomDocument& document) const
{
    switch (parse(document)) {
    case Parsed::Read:
        return true;
    case Parsed::Unreadable:
        qCInfo(lcServer) << kErrorFile;
        return false;
    case Parsed::NotWellFormed:
        return false;   // reported by parse()
    }
    return false;
}

bool MyHotKeyConfigFile::writeFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qCWarning(lcServer).noquote() << "The hotkey-zone file" << path << "could not be written:" << file.errorString()
                                      << "- it is kept as it was.";
        return false;
    }
    // QSaveFile writes to a temporary file that takes the old one's place only on commit. After a
    // short write commit is not reached, and the temporary file is discarded when `file` goes out
    // of scope.
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        qCWarning(lcServer).noquote() << "The hotkey-zone file" << path << "could not be written:" << file.errorString()
                                      << "- it is kept as it was.";
        return false;
    }
    return true;
}

bool MyHotKeyConfigFile::save(const QDomDocument& document)
{
    return writeFile(filePath(), serialised(document));
}

// The fallback stands in for a file that cannot be parsed, a missing list and an empty one alike.
// Children of any kind count, so a comment inside the list adds one.
int MyHotKeyConfigFile::childCount(const QString& listName, int fallback)
{
    QDomDocument document;
    if (!parseOrReport(document)) {
        return fallback;
    }
    const QDomElement list = document.documentElement().firstChildElement(listName);
    const int count = list.isNull() ? 0 : list.childNodes().size();
    return count > 0 ? count : fallback;
}

int MyHotKeyConfigFile::getTotalKeyCount()
{
    return childCount(QLatin1String(kSideZones), kDefaultSideZoneCount);
}

int MyHotKeyConfigFile::getBottomTotalKeyCount()
{
    return childCount(QLatin1String(kBottomZones), kDefaultBottomZoneCount);
}

// The search covers all depths below the root and takes the first match. Text that is no number
// gives 0, the same as no version at all.
int MyHotKeyConfigFile::getVersion()
{
    QDomDocument document;
    if (parse(document) != Parsed::Read)
        return 0;
    const QDomNodeList versions = document.documentElement().elementsByTagName(QLatin1String(kBoardVersion));
    return versions.isEmpty() ? 0 : versions.at(0).toElement().text().toInt();
}

bool MyHotKeyConfigFile::setVersion(int version)
{
    QDomDocument document;
    if (!parseOrReport(document)) {
        return false;
    }
    QDomElement root = document.documentElement();
    const QDomNodeList versions = root.elementsByTagName(QLatin1String(kBoardVersion));
    // Only a child of the root is taken out; one found deeper stays where it is.
    if (!versions.isEmpty())
        root.removeChild(versions.at(0));
    QDomElement element = document.createElement(QLatin1String(kBoardVersion));
    element.appendChild(document.createTextNode(QString::number(version)));
    root.appendChild(element);
    return save(document);
}

// `index` counts from 0, so index 0 asks for id 1. The caller's zone.id is kept. The values set at
// the start remain only when the query is invalid; otherwise readZone replaces them, and a zone
// that is not found comes back with zeros and switched off.
void MyHotKeyConfigFile::getHotKeyInfo(int index, tagHotKeyInfo& zone)
{
    zone.left = zone.top = zone.right = zone.bottom = 0;
    zone.enabled = true;
    QFile file(filePath());
    QString matches;
    if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QXmlQuery query;
        if (query.setFocus(&file)) {
            query.setQuery(QString::fromLatin1(kZoneQuery).arg(index + 1));
            if (!query.isValid())
                return;
            query.evaluateTo(&matches);
        }
    }
    // No match, and a file that cannot be read, give the empty match.
    QDomDocument document;
    document.setContent(matches);
    const int position = zone.id;
    zone = readZone(document.firstChild(), position);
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
    // Cleared first, so earlier contents of the caller's list never mix with the result and a file
    // that is not well-formed leaves it empty.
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
        // A comment between two zones takes a slot as well: it gives a zone with zeros that is
        // switched off, and the zones after it keep their places.
        const tagHotKeyInfo zone = readZone(children.at(i), i);
        if (logEdges) {
            qCDebug(lcServer).nospace() << "HotKey Left = " << zone.left << "\nHotKey Top = " << zone.top
                                        << "\nHotKey Right = " << zone.right << "\nHotKey Bottom = " << zone.bottom << '\n';
        }
        zones.append(zone);
    }
}

// The list is replaced as a whole: zones missing from `zones` are gone afterwards, and ids are
// given anew from 1 whatever zone.id says. A list that is absent is created. If the file cannot be
// parsed, it is left untouched and the result is false.
bool MyHotKeyConfigFile::replaceZones(const QString& listName, const QList<tagHotKeyInfo>& zones)
{
    QDomDocument document;
    if (!parseOrReport(document)) {
        return false;
    }
    QDomElement root = document.documentElement();
    const QDomElement old = root.firstChildElement(listName);
    if (!old.isNull())
        root.removeChild(old);
    QDomElement list = document.createElement(listName);
    appendZones(document, list, zones, 1);
    root.appendChild(list);
    return save(document);
}

bool MyHotKeyConfigFile::setHotKeyInfos(QList<tagHotKeyInfo>& zones)
{
    return replaceZones(QLatin1String(kSideZones), zones);
}

bool MyHotKeyConfigFile::setBottomHotKeyInfos(QList<tagHotKeyInfo> zones)
{
    return replaceZones(QLatin1String(kBottomZones), zones);
}

bool MyHotKeyConfigFile::appendHotKeyInfos(QList<tagHotKeyInfo>& zones)
{
    QDomDocument document;
    if (!parseOrReport(document)) {
        return false;
    }
    QDomNode first = document.documentElement().firstChild();
    if (!first.isNull()) {
        QDomElement list = first.toElement();
        // Numbering goes on from the last zone: after id 8, two new zones get 9 and 10. An empty
        // list gives 0 here, so the first new zone gets 1.
        const int lastNumber = first.lastChild().toElement().attribute(QLatin1String(kZoneId)).toInt();
        if (!list.isNull())
            appendZones(document, list, zones, lastNumber + 1);
    }
    return save(document);
}

// Judges any file by its outline, without logging. The root's name may differ in case, the side
// list's may not; neither a bottom list nor a single zone is required.
bool MyHotKeyConfigFile::checkConfigFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QDomDocument document;
    if (!document.setContent(&file))
        return false;
    const QDomElement root = document.documentElement();
    return root.tagName().compare(QLatin1String(kRootName), Qt::CaseInsensitive) == 0
        && !root.firstChildElement(QLatin1String(kSideZones)).isNull();
}
