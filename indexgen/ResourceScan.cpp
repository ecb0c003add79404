#include "ResourceScan.h"

#include "IndexGenConstants.h"
#include "IndexGenLog.h"
#include "MainWindow.h"
#include "ResourceThumbnails.h"

#include "platform/XmlNesting.h"

#include "ResourceIndexFormat.h"

#include <QDir>
#include <QDomDocument>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTextStream>

#include <algorithm>

namespace Format = Vorin::Common::ResourceIndexFormat;

namespace IndexGen {

namespace {

QString s_resourceFolder;

// What one generation keeps while it scans: the next number of each category's resources, the
// thumbnails given, and the report.
struct Generation
{
    QHash<QString, int> nextNumber;
    ResourceThumbnails thumbnails;
    GenerationReport report;
};
Generation s_generation;

void tell(const QString& line)
{
    qCWarning(lcIndexGen).noquote() << line;
    s_generation.report.lines.append(line);
}

// Tested on an entry's path relative to the resource folder written with "\" (as Windows writes
// it), in any case and anywhere in it (also inside a longer folder name): a path that matches the
// first but not the second is an application folder ("Application\Clock"); one that matches the
// second lies inside one and is not scanned.
const QRegularExpression& applicationFolderPattern()
{
    static const QRegularExpression pattern(QStringLiteral(R"(Application\\.*(?!\\$)[^\\]+$)"),
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

const QRegularExpression& insideApplicationPattern()
{
    static const QRegularExpression pattern(QStringLiteral(R"(Application\\.*\\.{1,}$)"),
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

// The categories of a folder lie this many levels below the document element at its depth; the
// resource library reads no file nested deeper than kMaxXmlDepth, so no deeper folder is entered.
constexpr int kCategoryLevelsAboveDepth = 2;

const QString kSeparator = QLatin1String(Format::kPathSeparator);

// The entry's path below the resource folder, with "/": the folder's own path cut off once, at
// the front.
QString relativePath(const QString& path)
{
    QString relative = path;
    QString prefix = s_resourceFolder;
    if (!prefix.isEmpty() && !prefix.endsWith(QLatin1Char('/')))
        prefix += QLatin1Char('/');
    if (!prefix.isEmpty() && relative.startsWith(prefix))
        relative = relative.mid(prefix.size());
    return relative;
}

// The path as the application patterns read it.
QString windowsPath(const QString& relative)
{
    return QString(relative).replace(QLatin1Char('/'), QLatin1Char('\\'));
}

// A character that XML 1.0 cannot carry, not even as a reference: the controls but tab, line feed
// and carriage return, and the two non-characters at the end of the plane.
bool carriesInXml(const QString& text)
{
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if ((u < 0x20 && u != 0x09 && u != 0x0A && u != 0x0D) || u == 0xFFFE || u == 0xFFFF)
            return false;
    }
    return true;
}

// The text with each control character written as "\x1B" and the like, for the report.
QString shownName(const QString& text)
{
    QString shown;
    for (const QChar c : text)
        shown += c.unicode() < 0x20
                     ? QStringLiteral("\\x") + QStringLiteral("%1").arg(c.unicode(), 2, 16, QLatin1Char('0')).toUpper()
                     : QString(c);
    return shown;
}

// The name before its last "." (the whole name without one).
QString withoutSuffix(const QString& name)
{
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? name : name.left(dot);
}

// Folders first, then files, each in character-code order of their names; hidden entries too,
// symbolic links and Windows shortcuts not, as the library's own listing on Windows gives them.
QFileInfoList listing(const QString& folder)
{
    QFileInfoList entries = QDir(folder).entryInfoList(
        QDir::AllDirs | QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks,
        QDir::Name | QDir::DirsFirst);
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [](const QFileInfo& entry) {
                                     return !entry.isDir()
                                         && entry.fileName().endsWith(QLatin1String(".lnk"), Qt::CaseInsensitive);
                                 }),
                  entries.end());
    return entries;
}

QDomElement textElement(QDomDocument& document, const char* tag, const QString& text)
{
    QDomElement element = document.createElement(QLatin1String(tag));
    element.appendChild(document.createTextNode(text));
    return element;
}

// The category id without its separators and the resource's number within the category, four
// digits or more (0001, 0002 ...): each resource has an id of its own.
QString resourceId(const QString& categoryId)
{
    const int number = ++s_generation.nextNumber[categoryId];
    return QString(categoryId).remove(QLatin1String(Format::kCategoryIdSeparator))
           + QStringLiteral("%1").arg(number, 4, 10, QLatin1Char('0'));
}

QDomElement newResource(QDomDocument& document, const QString& categoryId, const QString& type)
{
    QDomElement resource = document.createElement(QLatin1String(Format::kResourceElement));
    resource.setAttribute(QLatin1String(Format::kCategoryIdAttribute), categoryId);
    resource.setAttribute(QLatin1String(Format::kTypeAttribute), type);
    resource.setAttribute(QLatin1String(Format::kIdAttribute), resourceId(categoryId));
    return resource;
}

// The names of the one or two folders directly above the file, from its relative path.
QString folderKeywords(const QString& relative)
{
    const int p1 = relative.lastIndexOf(kSeparator);
    const int p2 = p1 > 0 ? relative.lastIndexOf(kSeparator, p1 - 1) : -1;
    const int p3 = p2 > 0 ? relative.lastIndexOf(kSeparator, p2 - 1) : -1;
    if (p2 < 0)
        return p1 < 0 ? QString() : relative.left(p1);
    const QString comma = QLatin1String(Format::kKeywordSeparator);
    if (p3 < 0)
        return relative.left(p2) + comma + relative.mid(p2 + 1, p1 - p2 - 1);
    return relative.mid(p3 + 1, p2 - p3 - 1) + comma + relative.mid(p2 + 1, p1 - p2 - 1);
}

// The thumbnail of a picture, film or animation, relative to the resource folder: the one in the
// folder's "Thumbnail" under the format's name when it is there, else one made now; empty (with a
// line of the report) when there is none, and for any other type. The board shows a resource
// without one with its picture of the type.
QString thumbnailOf(const QFileInfo& file, const QString& relativeFolder, const QString& categoryType)
{
    const QString typePrefix = QLatin1String(Format::kCategoryTypePrefix);
    const bool picture = categoryType == typePrefix + QLatin1String(Format::kImageType);
    const bool film = categoryType == typePrefix + QLatin1String(Format::kMovieType);
    const bool animation = categoryType == typePrefix + QLatin1String(Format::kFlashType);
    if (!picture && !film && !animation)
        return QString();
    const QString folder = QLatin1String(Format::kThumbnailFolder) + kSeparator;
    // The name the format gives it: a picture's own, a film's or an animation's as ".png".
    const QString formatName =
        picture ? file.fileName() : withoutSuffix(file.fileName()) + QLatin1String(Format::kThumbnailSuffix);
    const QString given = folder + formatName;
    if (QFileInfo(file.dir().filePath(given)).isFile())
        return relativeFolder + given;
    const QString shown = relativeFolder + file.fileName();
    if (animation) {
        tell(QStringLiteral("No thumbnail for '%1': animations are not drawn; the board shows its picture of an "
                            "animation.").arg(shown));
        return QString();
    }
    const QString made = folder + s_generation.thumbnails.nameFor(file);
    const Result<QString> written = s_generation.thumbnails.make(
        file, film ? ResourceThumbnails::Kind::Film : ResourceThumbnails::Kind::Picture, file.dir().filePath(made));
    if (!written) {
        tell(QStringLiteral("No thumbnail for '%1': %2. The board shows it with its picture of the type.")
                 .arg(shown, written.error()));
        return QString();
    }
    return relativeFolder + made;
}

QDomElement fileResource(QDomDocument& document, const QFileInfo& file, const QString& categoryId,
                         const QString& categoryType)
{
    const QString name = file.fileName();
    const QString relative = relativePath(file.filePath());
    const int lastSeparator = relative.lastIndexOf(kSeparator);
    const QString relativeFolder = lastSeparator < 0 ? QString() : relative.left(lastSeparator + 1);
    const QString typePrefix = QLatin1String(Format::kCategoryTypePrefix);
    QDomElement resource = newResource(document, categoryId, QString(categoryType).remove(typePrefix));
    resource.appendChild(textElement(document, Format::kTitleElement, MainWindow::translateTitle(withoutSuffix(name))));
    resource.appendChild(textElement(document, Format::kSourceElement, relativeFolder + name));

    const QString thumbnail = thumbnailOf(file, relativeFolder, categoryType);
    if (!thumbnail.isEmpty())
        resource.appendChild(textElement(document, Format::kThumbnailElement, thumbnail));
    resource.appendChild(textElement(document, Format::kKeywordsElement, MainWindow::translateKeys(folderKeywords(relative))));
    return resource;
}

QDomElement applicationResource(QDomDocument& document, const QFileInfo& folder, const QString& categoryId)
{
    qCDebug(lcIndexGen).noquote() << "==" << folder.filePath();
    const QString relative = relativePath(folder.filePath());
    QDomElement resource = newResource(document, categoryId, QLatin1String(Format::kApplicationType));
    resource.appendChild(textElement(document, Format::kTitleElement, MainWindow::translateTitle(folder.fileName())));
    resource.appendChild(textElement(document, Format::kSourceElement, relative));
    QString icon;
    const QDir inside(folder.filePath());
    if (QFileInfo(inside.filePath(QLatin1String(Format::kSvgIcon))).isFile())
        icon = relative + kSeparator + QLatin1String(Format::kSvgIcon);
    else if (QFileInfo(inside.filePath(QLatin1String(Format::kPngIcon))).isFile())
        icon = relative + kSeparator + QLatin1String(Format::kPngIcon);
    // An application always has its thumbnail child, empty without an icon.
    resource.appendChild(textElement(document, Format::kThumbnailElement, icon));
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    const QString keywords =
        withoutSuffix(relative.mid(relative.lastIndexOf(kSeparator) + 1)).replace(blanks, QLatin1String(Format::kKeywordSeparator));
    resource.appendChild(textElement(document, Format::kKeywordsElement, MainWindow::translateKeys(keywords)));
    return resource;
}

void declareXml(QDomDocument& document)
{
    document.appendChild(
        document.createProcessingInstruction(QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"")));
}

// The document through a text stream in the encoding of its declaration, 4 blanks per level.
QString saveDocument(const QDomDocument& document, QSaveFile& file)
{
    QTextStream stream(&file);
    document.save(stream, 4, QDomNode::EncodingFromDocument);
    stream.flush();
    if (stream.status() != QTextStream::Ok || file.error() != QFileDevice::NoError)
        return file.errorString();
    return {};
}

} // namespace

const QString& resourceFolder()
{
    return s_resourceFolder;
}

void setResourceFolder(const QString& folder)
{
    s_resourceFolder = folder;
}

QString configFilePath()
{
    return QDir::currentPath() + QLatin1Char('/') + QLatin1String(IndexGen::kConfigFile);
}

QString categoryIndexPath()
{
    return QDir::currentPath() + QLatin1Char('/') + QLatin1String(Format::kGeneratedCategoryIndexFile);
}

QString resourceIndexPath()
{
    return QDir::currentPath() + QLatin1Char('/') + QLatin1String(Format::kGeneratedResourceIndexFile);
}

QString categoryTypeOf(const QString& folderName)
{
    return QLatin1String(Format::kCategoryTypePrefix) + folderName;
}

QString fileTypeOfSuffix(const QString& fileName)
{
    struct Kind
    {
        const char* type;
        QStringList suffixes;
    };
    static const QList<Kind> kinds = {
        {"Type_Image", {"png", "gif", "jpg", "svg"}},
        {"Type_Music", {"m3u", "aif", "aiff", "aifc", "mp3", "wav", "ra", "snd", "mid"}},
        {"Type_Movie", {"lsx", "lsf", "movie", "mov", "mpg", "mpeg", "mp2", "mpe", "mpa", "mpv2", "mp4", "asf",
                        "asx", "asr", "wmv", "wvx", "wm", "wmx", "avi", "ogv", "flv", "m4v"}},
        {"Type_Flash", {"swf"}},
    };
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    if (dot >= 0) {
        const QString suffix = fileName.mid(dot + 1);
        for (const Kind& kind : kinds)
            if (kind.suffixes.contains(suffix, Qt::CaseInsensitive))
                return QLatin1String(kind.type);
    }
    return QStringLiteral("Unknown");
}

// Bounded: no folder deeper than the resource library reads is entered.
bool findFiles(const QString& folder, QDomDocument& categoryDocument, const QDomDocument& resourceDocument,
               QDomElement& parentCategory, QDomElement& resources, const QString& parentId,
               const QString& categoryType, int depth)
{
    // The resources' nodes belong to the document they go into; a copy of the handle is that
    // same document.
    QDomDocument resourceNodes = resourceDocument;
    const QFileInfoList entries = listing(folder);
    int counter = 1;
    for (const QFileInfo& entry : entries) {
        const QString name = entry.fileName();
        if (name == QLatin1String(Format::kPictureCacheFile))
            continue;
        // Such a name would make the whole index unreadable: it is left out, and said so.
        if (!carriesInXml(name)) {
            tell(QStringLiteral("'%1' was left out of the index: its name holds a control character, which an index "
                                "file cannot carry.").arg(shownName(relativePath(entry.filePath()))));
            continue;
        }
        if (entry.isDir()) {
            const QString relative = windowsPath(relativePath(entry.filePath()));
            qCDebug(lcIndexGen).noquote() << entry.filePath();
            if (name == QLatin1String(Format::kThumbnailFolder) || insideApplicationPattern().match(relative).hasMatch())
                continue;
            if (applicationFolderPattern().match(relative).hasMatch()) {
                resources.appendChild(applicationResource(resourceNodes, entry, parentId));
                ++s_generation.report.resources;
                continue;
            }
            if (depth + kCategoryLevelsAboveDepth > Platform::kMaxXmlDepth) {
                qCWarning(lcIndexGen).noquote()
                    << QStringLiteral("The folder '%1' lies deeper than the resource library reads (%2 levels) "
                                      "and was left out of the index.")
                           .arg(entry.filePath()).arg(Platform::kMaxXmlDepth - kCategoryLevelsAboveDepth);
                continue;
            }
            const QString id = depth == 0 ? QString::number(counter)
                                          : parentId + QLatin1String(Format::kCategoryIdSeparator) + QString::number(counter);
            ++counter;
            const QString type = categoryType.trimmed().isEmpty() ? categoryTypeOf(name) : categoryType;
            const QString displayName = MainWindow::translate(name);
            QDomElement category = categoryDocument.createElement(QLatin1String(Format::kCategoryElement));
            category.setAttribute(QLatin1String(Format::kIdAttribute), id);
            category.setAttribute(QLatin1String(Format::kIsDeleteAttribute), QLatin1String(Format::kIsDeleteValue));
            category.setAttribute(QLatin1String(Format::kDescriptionAttribute), displayName);
            category.setAttribute(QLatin1String(Format::kNameAttribute), displayName);
            category.setAttribute(QLatin1String(Format::kTypeAttribute), type);
            qCDebug(lcIndexGen).noquote() << "Resource Type:" << type;
            parentCategory.appendChild(category);
            findFiles(entry.filePath(), categoryDocument, resourceDocument, category, resources, id, type, depth + 1);
            continue;
        }
        // Files directly in the resource folder have no category: they end its scan, after its
        // folders (listed first).
        if (categoryType.trimmed().isEmpty())
            return false;
        resources.appendChild(fileResource(resourceNodes, entry, parentId, categoryType));
        ++s_generation.report.resources;
    }
    return !entries.isEmpty();
}

const GenerationReport& lastGeneration()
{
    return s_generation.report;
}

std::optional<IndexWriteFailure> writeIndexFiles(const QString& categoryPath, const QString& resourcePath)
{
    s_generation = Generation();
    using File = IndexWriteFailure::File;
    QSaveFile categoryFile(categoryPath);
    if (!categoryFile.open(QIODevice::WriteOnly))
        return IndexWriteFailure{File::CategoryIndex, categoryFile.errorString()};
    QSaveFile resourceFile(resourcePath);
    if (!resourceFile.open(QIODevice::WriteOnly))
        return IndexWriteFailure{File::ResourceIndex, resourceFile.errorString()};

    QDomDocument categories;
    declareXml(categories);
    QDomElement root = categories.createElement(QLatin1String(Format::kCategoryRootElement));
    root.setAttribute(QLatin1String(Format::kIdAttribute), QLatin1String(Format::kRootId));
    root.setAttribute(QLatin1String(Format::kNameAttribute), QLatin1String(Format::kRootName));
    root.setAttribute(QLatin1String(Format::kIsDeleteAttribute), QLatin1String(Format::kIsDeleteValue));
    categories.appendChild(root);

    QDomDocument resourceDocument;
    declareXml(resourceDocument);
    QDomElement list = resourceDocument.createElement(QLatin1String(Format::kResourcesRootElement));
    list.setAttribute(QLatin1String(Format::kNameAttribute), QLatin1String(Format::kResourcesRootName));
    list.setAttribute(QLatin1String(Format::kXsiNamespaceAttribute), QLatin1String(Format::kXsiNamespace));
    resourceDocument.appendChild(list);

    findFiles(s_resourceFolder, categories, resourceDocument, root, list, QLatin1String(Format::kRootId), QString(), 0);

    if (const QString why = saveDocument(categories, categoryFile); !why.isEmpty())
        return IndexWriteFailure{File::CategoryIndex, why};
    if (const QString why = saveDocument(resourceDocument, resourceFile); !why.isEmpty())
        return IndexWriteFailure{File::ResourceIndex, why};
    // Both are complete: only now does either replace its old file.
    if (!categoryFile.commit())
        return IndexWriteFailure{File::CategoryIndex, categoryFile.errorString()};
    if (!resourceFile.commit())
        return IndexWriteFailure{File::ResourceIndex, resourceFile.errorString()};
    return std::nullopt;
}

} // namespace IndexGen
