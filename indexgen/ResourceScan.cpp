#include "ResourceScan.h"

#include "IndexGenConstants.h"
#include "IndexGenLog.h"
#include "MainWindow.h"

#include "platform/XmlNesting.h"

#include "ResourceIndexFormat.h"

#include <QDir>
#include <QDomDocument>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTextStream>

#include <algorithm>

namespace Format = Vorin::Common::ResourceIndexFormat;

namespace IndexGen {

namespace {

QString s_resourceFolder;

// Tested on an entry's path relative to the resource folder, written with "\", in any case and
// anywhere in it (also inside a longer folder name): a path that matches the first but not the
// second is an application folder ("Application\Clock"); one that matches the second lies inside
// one and is not scanned.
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

// The entry's path below the resource folder, with "\": the folder's own path cut off once, at
// the front.
QString relativePath(const QString& path)
{
    QString relative = path;
    QString prefix = s_resourceFolder;
    if (!prefix.isEmpty() && !prefix.endsWith(QLatin1Char('/')))
        prefix += QLatin1Char('/');
    if (!prefix.isEmpty() && relative.startsWith(prefix))
        relative = relative.mid(prefix.size());
    return relative.replace(QLatin1Char('/'), kSeparator);
}

// The name before its last "." (the whole name without one).
QString withoutSuffix(const QString& name)
{
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? name : name.left(dot);
}

// Folders first, then files, each in character-code order of their names; hidden entries too,
// symbolic links and Windows shortcuts not, as the library's own listing on Windows gives them.
// A name the index files can carry: no character that XML cannot hold, and no "\", which the
// index reads as the separator of its paths.
bool indexableName(const QString& name)
{
    for (const QChar c : name) {
        const ushort code = c.unicode();
        if (code == '\\' || (code < 0x20 && code != '\t') || code == 0xFFFE || code == 0xFFFF)
            return false;
    }
    return true;
}

QFileInfoList listing(const QString& folder)
{
    QFileInfoList entries = QDir(folder).entryInfoList(
        QDir::AllDirs | QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks,
        QDir::Name | QDir::DirsFirst);
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [](const QFileInfo& entry) {
                                     if (!indexableName(entry.fileName())) {
                                         qCWarning(lcIndexGen).noquote()
                                             << QStringLiteral("'%1' has a name the index cannot hold; it was "
                                                               "left out.").arg(entry.filePath());
                                         return true;
                                     }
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

QString resourceId(const QString& categoryId)
{
    return QString(categoryId).remove(QLatin1String(Format::kCategoryIdSeparator)) + QLatin1String(Format::kResourceIdNumber);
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

    const QString thumbnails = relativeFolder + QLatin1String(Format::kThumbnailFolder) + kSeparator;
    QString thumbnail;
    if (categoryType == typePrefix + QLatin1String(Format::kImageType)) {
        thumbnail = thumbnails + name;
    } else if (categoryType == typePrefix + QLatin1String(Format::kMovieType)
               || categoryType == typePrefix + QLatin1String(Format::kFlashType)) {
        thumbnail = thumbnails + withoutSuffix(name) + QLatin1String(Format::kThumbnailSuffix);
    } else if (categoryType == typePrefix + QLatin1String(Format::kMusicType)) {
        qCDebug(lcIndexGen) << "";
    }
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
        if (entry.isDir()) {
            const QString relative = relativePath(entry.filePath());
            qCDebug(lcIndexGen).noquote() << entry.filePath();
            if (name == QLatin1String(Format::kThumbnailFolder) || insideApplicationPattern().match(relative).hasMatch())
                continue;
            if (applicationFolderPattern().match(relative).hasMatch()) {
                resources.appendChild(applicationResource(resourceNodes, entry, parentId));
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
    }
    return !entries.isEmpty();
}

std::optional<IndexWriteFailure> writeIndexFiles(const QString& categoryPath, const QString& resourcePath)
{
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
