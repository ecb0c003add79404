// The Local's tab's reading of the library's two index files and its keyword search over them.
#include "ktpageresourcewidget/KtLocalResources.h"

#include "core/CoreConstants.h"
#include "ktpageresourcewidget/ResourceIcons.h"
#include "ktjsonanalysis/ResourcesLog.h"

#include "platform/Folders.h"
#include "platform/SettingsFile.h"
#include "platform/XmlNesting.h"

#include "KtGuiWidget/KtTreeWidget.h"

#include "ResourceIndexFormat.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>

namespace Format = Vorin::Common::ResourceIndexFormat;

namespace {

// Far above any index of an installed library; a larger file is not read.
constexpr qint64 kMaxIndexBytes = 64 * 1024 * 1024;

QString libraryFolder()
{
    return Platform::installedDataFolder() + QLatin1String(Format::kResourceFolder);
}

// A path of the index, relative to the library folder and written with "/" or "\", made absolute.
QString libraryPath(const QString& relative)
{
    return libraryFolder() + QString(relative).replace(QLatin1Char('\\'), QLatin1Char('/'));
}

// The index names the library's own files: a path that climbs out of its folder ("..\..\x") or
// names another place would put any file of the computer on the page.
bool insideLibrary(const QString& path)
{
    return QDir::cleanPath(path).startsWith(QDir::cleanPath(libraryFolder()) + QLatin1Char('/'));
}

// The picture of a resource of that type that has no thumbnail of its own: the type's own
// picture, else its category's, else a plain file's.
QString typeThumbnail(const QString& type)
{
    const QString own = QLatin1String(ResourceIcons::kTypeThumbnail).arg(type);
    if (QFileInfo(own).isFile())
        return own;
    const QString category = QLatin1String(ResourceIcons::kCategoryFolder).arg(type);
    return QFileInfo(category).isFile() ? category : QLatin1String(ResourceIcons::kSubCategory);
}

// The bytes without the control characters that XML 1.0 cannot carry (all but tab, line feed and
// carriage return); how many were taken out.
int removeControlCharacters(QByteArray& bytes)
{
    const int before = bytes.size();
    const auto kept = std::remove_if(bytes.begin(), bytes.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u < 0x20 && u != 0x09 && u != 0x0A && u != 0x0D;
    });
    bytes.truncate(int(kept - bytes.begin()));
    return before - bytes.size();
}

// The document element of the index at path; a null element (logged) when the file is missing,
// too large, nested too deep, declares entities or is no XML. A control character in a name, which
// an index made elsewhere may hold, is taken out (logged) rather than losing the whole index.
QDomElement readIndexRoot(const QString& path, QDomDocument& document)
{
    if (path.isEmpty())
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcResources).noquote() << QStringLiteral("The resource index '%1' could not be read: %2. "
                                                           "Its part of the library stays empty.")
                                                .arg(path, file.errorString());
        return {};
    }
    if (file.size() > kMaxIndexBytes) {
        qCWarning(lcResources).noquote()
            << QStringLiteral("The resource index '%1' is larger than %2 bytes and was not read.").arg(path).arg(kMaxIndexBytes);
        return {};
    }
    QByteArray bytes = file.readAll();
    if (const int removed = removeControlCharacters(bytes))
        qCWarning(lcResources).noquote() << QStringLiteral("The resource index '%1' holds %2 control characters, "
                                                           "which no XML file may hold; they were left out.")
                                                .arg(path)
                                                .arg(removed);
    const Status checked = Platform::checkXmlNesting(bytes, QFileInfo(path).fileName());
    QString error;
    int line = 0;
    if (!checked) {
        error = checked.error();
    } else if (!document.setContent(bytes, &error, &line)) {
        error = QStringLiteral("%1 (line %2)").arg(error).arg(line);
    }
    if (!error.isEmpty() || document.isNull()) {
        qCWarning(lcResources).noquote()
            << QStringLiteral("The resource index '%1' is damaged: %2. Its part of the library stays empty.").arg(path, error);
        return {};
    }
    return document.documentElement();
}

} // namespace

void KtLocalResources::readIndexFiles()
{
    const std::unique_ptr<QSettings> advance =
        Platform::openSettingsFile(Platform::configLocation() + QLatin1String(Core::kAdvanceFile));
    QString language =
        advance->value(QLatin1String(Core::kSelectLanguageKey), QLatin1String(Core::kDefaultLanguageId)).toString();
    const auto indexPath = [](const char* name, const QString& id) { return libraryFolder() + QLatin1String(name).arg(id); };
    if (!QFileInfo::exists(indexPath(Format::kCategoryIndexFile, language)))
        language = QLatin1String(Format::kFallbackLanguage);
    readCategoryIndex(indexPath(Format::kCategoryIndexFile, language));
    readResourceIndex(indexPath(Format::kResourceIndexFile, language), m_categoryResources);
}

void KtLocalResources::readCategoryIndex(const QString& path)
{
    QDomDocument document;
    const QDomElement root = readIndexRoot(path, document);
    if (!root.isNull() && !root.firstChildElement().isNull())
        addCategoryItems(root, nullptr);
}

// Bounded by the depth the nesting check allows.
void KtLocalResources::addCategoryItems(const QDomElement& element, QTreeWidgetItem* parent)
{
    for (QDomNode node = element.firstChild(); !node.isNull(); node = node.nextSibling()) {
        const QDomElement category = node.toElement();
        if (category.isNull())
            continue;
        const QString id = category.attribute(QLatin1String(Format::kIdAttribute));
        const QString name = category.attribute(QLatin1String(Format::kNameAttribute));
        const QString type = category.attribute(QLatin1String(Format::kTypeAttribute));
        QTreeWidgetItem* item = nullptr;
        QString icon;
        if (!parent) {
            icon = QLatin1String(ResourceIcons::kCategoryFolder).arg(type.section(QLatin1Char('_'), -1));
            item = new QTreeWidgetItem(m_tree, {name, id});
            if (type == QLatin1String(Format::kApplicationCategoryType))
                m_applicationCategoryId = id;
        } else {
            icon = QLatin1String(ResourceIcons::kSubCategory);
            item = new QTreeWidgetItem(QStringList{name, id});
            parent->addChild(item);
        }
        item->setIcon(0, QIcon(icon));
        if (!category.firstChildElement().isNull())
            addCategoryItems(category, item);
    }
}

void KtLocalResources::readResourceIndex(const QString& path,
                                         QMap<QString, QVector<LocalResourceInfo>>& categoryResources)
{
    QDomDocument document;
    const QDomElement root = readIndexRoot(path, document);
    if (root.isNull() || root.firstChildElement().isNull())
        return;
    int withoutThumbnail = 0;
    QString firstMissing;
    for (QDomNode node = root.firstChild(); !node.isNull(); node = node.nextSibling()) {
        const QDomElement entry = node.toElement();
        if (entry.isNull())
            continue;
        // The children by position: title, source, and a thumbnail only under its own tag.
        const QDomElement title = entry.firstChildElement();
        const QDomElement source = title.nextSiblingElement();
        const QDomElement third = source.nextSiblingElement();
        LocalResourceInfo info;
        info.name = title.text();
        info.type = entry.attribute(QLatin1String(Format::kTypeAttribute));
        info.categoryId = entry.attribute(QLatin1String(Format::kCategoryIdAttribute));
        info.filePath = libraryPath(source.text());
        const bool named = third.tagName() == QLatin1String(Format::kThumbnailElement) && !third.text().isEmpty();
        info.thumbnailPath = named ? libraryPath(third.text()) : QString();
        if (!insideLibrary(info.filePath) || (named && !insideLibrary(info.thumbnailPath))) {
            qCWarning(lcResources).noquote() << QStringLiteral("The resource '%1' of the index '%2' names a file "
                                                               "outside the library; it is left out.")
                                                    .arg(info.name, path);
            continue;
        }
        // Shown all the same, with its type's picture, rather than left out of the list.
        if (!named || !QFileInfo(info.thumbnailPath).isFile()) {
            if (named && ++withoutThumbnail == 1)
                firstMissing = info.thumbnailPath;
            info.thumbnailPath = typeThumbnail(info.type);
        }
        categoryResources[info.categoryId].append(info);
        if (!m_resourcesByName.contains(info.name))
            m_resourcesByName.insert(info.name, info);
    }
    if (withoutThumbnail > 0)
        qCWarning(lcResources).noquote()
            << QStringLiteral("%1 resources of '%2' name a thumbnail that is not there (the first: '%3'); they show "
                              "with their type's picture.")
                   .arg(withoutThumbnail)
                   .arg(path, firstMissing);
}

void KtLocalResources::searchResources(const QString& keyword, const QString& types,
                                       QVector<LocalResourceInfo>* results) const
{
    if (!results)
        return;
    for (const LocalResourceInfo& info : m_resourcesByName) {
        if (info.name.contains(keyword, Qt::CaseInsensitive) && !info.thumbnailPath.isEmpty()
            && QFileInfo(info.thumbnailPath).isFile() && types.contains(info.type, Qt::CaseSensitive))
            results->append(info);
    }
}
