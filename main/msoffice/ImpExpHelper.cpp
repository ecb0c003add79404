/*
 * Names and copies an import's short-lived files, and reads pictures out of an unpacked
 * presentation package. The two package lookups, for media and for animated pictures, differ only
 * in two small functions; both pass them to one shared walk, which goes from slide part to picture
 * to relationship id to target file and fills the caller's table. The HTML helpers edit the
 * caller's string in place.
 */
#include "msoffice/ImpExpHelper.h"

#include "document/KtDocumentConstants.h"
#include "msoffice/OfficeLog.h"
#include "msoffice/PptPartRelations.h"
#include "msoffice/PptxPackage.h"

#include "platform/Folders.h"

#include <QDir>
#include <QDomElement>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUuid>

#include <functional>
#include <optional>

namespace {

constexpr char kTmpSuffix[] = ".tmp";

// The short-lived files of the imports (the unpacked presentations among them) and of the
// board's screen pictures: in the program's temporary folder, which only the user can open, never
// in the temporary folder every user shares.
QString tempFolder()
{
    const QString folder = getCacheTempDir();
    // A folder that cannot be made is only logged and its path is returned all the same, so a
    // caller learns of the failure when it tries to create its file there.
    const Status made = Platform::makePrivateFolder(folder);
    if (!made)
        qCWarning(lcMsOffice).noquote() << made.error();
    return folder;
}

// What one lookup takes of a picture (p:pic): the relationship id of its file, if it has one,
// and whether a resolved target is recorded.
struct PictureLookup
{
    const char* name;  // the function's name, as the context of its warnings
    // No value skips the picture before any relationship is looked up.
    std::function<std::optional<QString>(const QDomElement& picture)> relationshipId;
    // Asked before the target's usability is checked, so a target the lookup does not want is
    // passed over without a warning.
    std::function<bool(const QString& target)> takes;
};

// The walk that both lookups share: the slides in order, the direct p:pic children of each shape
// tree, each reference resolved in the slide's relationship part (read once, when first needed).
bool lookUpSlides(const QString& folder, SlideFileTable& out, const PictureLookup& lookup)
{
    // Emptied before the first check, so even an early false leaves nothing of an earlier lookup
    // in the table.
    out.clear();
    const QString slidesDir = QDir(folder).filePath(QStringLiteral("ppt/slides"));
    if (!QFileInfo(slidesDir).isDir())
        return false;
    // Past the slides a lesson takes, none is imported.
    const int count = qMin(int(QDir(slidesDir).entryList(QDir::Files | QDir::NoSymLinks).size()),
                           KtDocument::kMaxLessonPages);
    if (count == 0)
        return false;
    // The names are built from the count, not taken from the listing, which puts slide10 after
    // slide9. It also means the numbers must have no gap: with only slide1.xml and slide3.xml the
    // count is 2, and the missing slide2.xml ends the walk with false.
    for (int i = 1; i <= count; ++i) {
        const QString slideFile = slidesDir + QStringLiteral("/slide%1.xml").arg(i);
        const Result<KtXmlElementCap::Dom> slide = PptxPackage::readPart(slideFile);
        if (!slide) {
            qCWarning(lcMsOffice).noquote() << lookup.name << ":" << slide.error();
            return false;
        }
        // Where p:cSld or p:spTree is missing, this is a null element without children: the loop
        // below does not run and the slide gets an empty map.
        const QDomElement tree = slide.value()
                                     .document.documentElement()
                                     .firstChildElement(QStringLiteral("p:cSld"))
                                     .firstChildElement(QStringLiteral("p:spTree"));
        std::optional<PptPartRelations> relations;
        QMap<int, QString> files;
        for (QDomElement picture = tree.firstChildElement(QStringLiteral("p:pic")); !picture.isNull();
             picture = picture.nextSiblingElement(QStringLiteral("p:pic"))) {
            const std::optional<QString> rid = lookup.relationshipId(picture);
            if (!rid)
                continue;
            // Reached only for a picture that has an id, so a slide without such pictures does not
            // fail for want of a relationship part.
            if (!relations) {
                Result<PptPartRelations> read = PptPartRelations::read(folder, slideFile);
                if (!read) {
                    qCWarning(lcMsOffice).noquote() << lookup.name << ":" << read.error();
                    return false;
                }
                relations = std::move(read).value();
            }
            const PptPartRelations::Target target = relations->target(*rid);
            // Unknown ids and external targets are passed over silently; the warning below is kept
            // for wanted targets that cannot be used.
            if (!target.known || target.external)
                continue;
            if (!lookup.takes(target.path))
                continue;
            if (!target.usable) {
                qCWarning(lcMsOffice).noquote() << lookup.name << ":" << target.path;
                qCWarning(lcMsOffice).noquote() << lookup.name << ":" << " not exists.";
                continue;
            }
            const QDomElement properties =
                picture.firstChildElement(QStringLiteral("p:nvPicPr")).firstChildElement(QStringLiteral("p:cNvPr"));
            // A missing or non-numeric id reads as 0, and a repeated id replaces the earlier
            // entry, so the last such picture on the slide stays.
            files.insert(properties.attribute(QStringLiteral("id")).toInt(), target.path);
        }
        // Appended even when empty, because the position in the list is the slide's number less
        // one: with no pictures on slide 2, slide 3 must still be at index 2.
        out.append(files);
    }
    return true;
}

} // namespace

QString getUuidName()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

QString getCacheTempDir()
{
    return Platform::cacheLocation() + QStringLiteral("/Cache/Temp");
}

QString getTempFilePath(const QString& suffix)
{
    return QDir(tempFolder()).filePath(getUuidName() + suffix);
}

QString getTempPngPath(QString& folderOut)
{
    const QString name = QDir(tempFolder()).filePath(QUuid::createUuid().toString(QUuid::WithBraces));
    folderOut = name + QLatin1Char('/');
    return name + QStringLiteral(".png");
}

QStringList getSlidePictures(const QString& folder)
{
    // The prefix is matched lazily so that the number gets all its digits: "Slide10.png" gives
    // "Slide" and 10, where a greedy prefix would give "Slide1" and 0. Digits further forward stay
    // in the prefix: "Slide2v10.png" gives "Slide2v" and 10.
    static const QRegularExpression numbered(QStringLiteral("^(.*?)(\\d+)\\.png$"), QRegularExpression::CaseInsensitiveOption);
    // Prefix to the pictures of each number; a number written twice ("Slide1", "Slide01") keeps
    // the first name listed.
    QMap<QString, QMap<qint64, QString>> byPrefix;
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files | QDir::NoSymLinks, QDir::Name)) {
        const QRegularExpressionMatch match = numbered.match(name);
        bool isNumber = false;
        const qint64 number = match.captured(2).toLongLong(&isNumber);
        // The second test also drops a number too long for 64 bits, for which toLongLong() reports
        // failure.
        if (!match.hasMatch() || !isNumber)
            continue;
        QMap<qint64, QString>& pictures = byPrefix[match.captured(1)];
        if (!pictures.contains(number))
            pictures.insert(number, dir.filePath(name));
    }
    QStringList slides;
    // Prefixes are tried in sorted order until one yields a picture. One without a number 1 yields
    // none, and where two have it, the first in order wins.
    for (auto it = byPrefix.constBegin(); it != byPrefix.constEnd() && slides.isEmpty(); ++it) {
        for (qint64 number = 1; it->contains(number); ++number)
            slides.append(it->value(number));
    }
    return slides;
}

QString getTmpBaseName(const QString& path)
{
    const int at = path.indexOf(QLatin1String(kTmpSuffix));
    return at < 0 ? path : path.left(at);
}

QString copyToCacheTemp(const QString& path)
{
    // suffix() is what follows the last dot: "clip.tar.gz" is copied to a name ending in ".gz",
    // and a file without a suffix to one ending in a bare dot.
    const QString target = getCacheTempDir() + QLatin1Char('/') + getUuidName() + QLatin1Char('.') + QFileInfo(path).suffix();
    QFile source(path);
    if (!source.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray bytes = source.readAll();
    source.close();
    if (bytes.isEmpty())
        return QString();
    QFile copy(target);
    if (!copy.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    // write() may only fill the file object's buffer; flush() hands the bytes on, so that a full
    // disk shows here and not unnoticed at close().
    const bool written = copy.write(bytes) == bytes.size() && copy.flush();
    copy.close();
    if (!written) {
        // A copy cut short by a full disk is no copy.
        copy.remove();
        return QString();
    }
    return target;
}

QRgb officeColorToRgb(int colour)
{
    // Unsigned, so that the shifts bring in zeros even when the top bit is set.
    const uint value = uint(colour);
    // Red is the lowest byte on Office's side: 0x00C08040 gives red 0x40, green 0x80 and blue
    // 0xC0, which is 0xFF4080C0.
    return qRgb(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

bool getExtractPptMedia(const QString& folder, SlideFileTable& out)
{
    PictureLookup lookup;
    lookup.name = "getExtractPptMedia";
    lookup.relationshipId = [](const QDomElement& picture) -> std::optional<QString> {
        const QDomElement properties =
            picture.firstChildElement(QStringLiteral("p:nvPicPr")).firstChildElement(QStringLiteral("p:nvPr"));
        QDomElement media = properties.firstChildElement(QStringLiteral("a:videoFile"));
        // The sound counts only when there is no video element.
        if (media.isNull())
            media = properties.firstChildElement(QStringLiteral("a:audioFile"));
        if (media.isNull() || !media.hasAttribute(QStringLiteral("r:link")))
            return std::nullopt;
        return media.attribute(QStringLiteral("r:link"));
    };
    lookup.takes = [](const QString&) { return true; };
    return lookUpSlides(folder, out, lookup);
}

bool getExtractPptGif(const QString& folder, SlideFileTable& out)
{
    PictureLookup lookup;
    lookup.name = "getExtractPptGif";
    lookup.relationshipId = [](const QDomElement& picture) -> std::optional<QString> {
        const QDomElement blip =
            picture.firstChildElement(QStringLiteral("p:blipFill")).firstChildElement(QStringLiteral("a:blip"));
        // Only a missing a:blip skips the picture here. One without r:embed yields an empty id,
        // which still goes through the relationship lookup.
        if (blip.isNull())
            return std::nullopt;
        return blip.attribute(QStringLiteral("r:embed"));
    };
    lookup.takes = [](const QString& target) { return target.endsWith(QLatin1String(".gif")); };
    return lookUpSlides(folder, out, lookup);
}

void removeHtmlTagAttribute(QString& html, const QString& tag, const QString& attribute)
{
    // Only unquoted digits match: "<table border=1 width=600>" loses "width=600", while
    // width="600" stays. Tag and attribute enter the pattern unescaped, so they must hold no
    // special characters.
    const QRegularExpression pattern(QStringLiteral("<%1.+?(%2=\\d+).*?(?=>)").arg(tag, attribute),
                                     QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    // Each round shortens html, which makes the old match's offsets stale and also guarantees an
    // end; hence the new search from the front.
    for (QRegularExpressionMatch match = pattern.match(html); match.hasMatch(); match = pattern.match(html)) {
        const int at = html.indexOf(match.captured(1), match.capturedStart(), Qt::CaseSensitive);
        if (at < 0)
            break;
        html.remove(at, match.capturedLength(1));
    }
}

void removeHtmlTableWidth(QString& html)
{
    removeHtmlTagAttribute(html, QStringLiteral("table"), QStringLiteral("width"));
}

bool adjustHtmlImages(QString& html, const QString& folder)
{
    // The lookahead consumes nothing: it checks the opening tag's style for an absolute position,
    // and the rest then matches only if a single img fills the span. A span that also holds text
    // stays.
    static const QRegularExpression placedPicture(QStringLiteral(
        "(?=<span[^\\>]*?style=['\"][^\\>]*?position:[.\\s]*?absolute;[^>]*?['\"])[^>]*?><img[^>]*?></span>"));
    for (int from = 0;;) {
        const QRegularExpressionMatch match = placedPicture.match(html, from);
        if (!match.hasMatch())
            break;
        html.remove(match.capturedStart(), match.capturedLength());
        // What followed the removed span now begins at its start, so the search goes on there
        // without skipping anything.
        from = match.capturedStart();
    }
    // Each alternative ends just behind the opening quote of src, so the end of a match is where
    // folder belongs.
    static const QRegularExpression source(
        QStringLiteral("<img[.\\s]*?src=\"|<img[.\\s]*?width=.*?height=.*?[.\\s]*?src=\"|"
                       "<img[.\\s]*?width=.*?height=.*?id=\"[. \\w\\s]*?\"[.\\s]*?src=\""),
        QRegularExpression::CaseInsensitiveOption);
    // The matches' offsets refer to html as it stands, so the result is built apart. Nothing is
    // put between folder and the source: "a.png" with "/m/" becomes "/m/a.png", so folder must
    // bring its own separator.
    QString rebuilt;
    int copied = 0;
    bool found = false;
    for (auto it = source.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        found = true;
        rebuilt += html.midRef(copied, match.capturedEnd() - copied);
        rebuilt += folder;
        copied = match.capturedEnd();
    }
    if (!found)
        return false;
    rebuilt += html.midRef(copied);
    html = rebuilt;
    return true;
}

QString getMediaFolderUrl(const QString& folder)
{
    QString path = folder + QStringLiteral("/Media/");
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Encoding leaves only ASCII, so Latin-1 loses nothing: "C:\a b" ends as
    // "C%3A%2Fa%20b%2FMedia%2F".
    return QString::fromLatin1(path.toUtf8().toPercentEncoding());
}
