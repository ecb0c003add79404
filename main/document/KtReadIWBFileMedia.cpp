// Media of an IWB page: pictures, sounds and videos. A record names its file inside the unpacked
// package ("source-path") and the name the file gets in the document ("source"); nothing is
// copied here. Only files inside the package folder are taken: an href that is absolute, climbs
// with "..", or reaches outside through a link is noted apart from a file the package lacks.

#include "document/KtReadIWBFile.h"

#include "core/UuidString.h"
#include "document/KtDocumentLog.h"
#include "document/KtReadIWBFileNames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

using namespace KtIwbNames;

namespace {

constexpr int kVideoType = 65541;
constexpr int kAudioType = 65542;
constexpr int kImageType = 65543;

bool climbsOrIsAbsolute(const QString& href)
{
    if (QDir::isAbsolutePath(href) || href.startsWith(QLatin1Char('/')) || href.startsWith(QLatin1Char('\\'))
        || (href.size() > 1 && href[1] == QLatin1Char(':')))
        return true;
    const QStringList parts = href.split(QRegularExpression(QStringLiteral("[/\\\\]")));
    return parts.contains(QStringLiteral(".."));
}

} // namespace

KtReadIWBFile::PackageFile KtReadIWBFile::packageFile(const QString& href, QString& path) const
{
    path.clear();
    if (climbsOrIsAbsolute(href))
        return PackageFile::Outside;
    const QString candidate = folder + QLatin1Char('/') + href;
    const QFileInfo file(candidate);
    const QString root = QFileInfo(folder).canonicalFilePath() + QLatin1Char('/');
    // Links are followed before the file is judged: one that leads out of the package leaves it,
    // also when nothing is at its end.
    const QString reached = file.exists() ? file.canonicalFilePath()
                            : file.isSymLink() ? QFileInfo(file.symLinkTarget()).absoluteFilePath()
                                               : QString();
    if (!reached.isEmpty() && !reached.startsWith(root))
        return PackageFile::Outside;
    if (!file.exists())
        return PackageFile::Missing;
    if (!file.isFile() || !file.isReadable())
        return PackageFile::Unreadable;
    path = candidate;
    return PackageFile::Found;
}

QString KtReadIWBFile::withoutBraces(const QString& path) const
{
    const QFileInfo file(path);
    QString cleaned = file.fileName();
    if (!cleaned.contains(QLatin1Char('{')) && !cleaned.contains(QLatin1Char('}')))
        return path;
    cleaned.remove(QLatin1Char('{')).remove(QLatin1Char('}'));
    const QString renamed = QStringLiteral("%1/%2").arg(file.path(), cleaned);
    // A name already taken leaves the file as it is; the record names the cleaned path all the same.
    if (!QFile::rename(path, renamed))
        qCInfo(lcDocument).noquote() << "Could not rename" << path << "to" << renamed;
    return renamed;
}

bool KtReadIWBFile::parseMedia(const QDomElement& element, int type)
{
    QJsonObject record = beginRecord(element, type);
    for (const char* key : {"x", "y", "width", "height"})
        record.insert(QLatin1String(key), attribute(element, key));
    const QString href = attribute(element, "href");
    QString path;
    if (!href.isEmpty()) {
        const PackageFile found = packageFile(href, path);
        if (found != PackageFile::Found) {
            const char* why = found == PackageFile::Outside ? "it lies outside the package"
                              : found == PackageFile::Missing ? "it is missing from the package"
                                                              : "it cannot be read";
            qCInfo(lcDocument).noquote() << "can't load file" << QStringLiteral("\"%1/%2\"").arg(folder, href) << why;
            (found == PackageFile::Outside ? outsideFiles : missingFiles) << href;
            return false;
        }
    }
    const QString suffix = QFileInfo(path).suffix();
    if (type == kVideoType) {
        // No player for Flash: the element is passed over.
        if (!path.isEmpty() && suffix.compare(QLatin1String("swf"), Qt::CaseInsensitive) == 0)
            return true;
        const KtIwbVideoFacts facts = m_context.videoProbe ? m_context.videoProbe(path) : KtIwbVideoFacts();
        record.insert(QStringLiteral("thumbnail"), facts.thumbnailPath);
        record.insert(QStringLiteral("videoInfo"), QStringLiteral("%1,%2,%3")
                                                       .arg(attribute(element, "width"), attribute(element, "height"))
                                                       .arg(facts.durationSeconds));
    }
    record.insert(QStringLiteral("source-path"), type == kImageType ? path : withoutBraces(path));
    record.insert(QStringLiteral("source"), QStringLiteral("%1.%2").arg(createUuidString(), suffix));
    finishRecord(record);
    return true;
}

bool KtReadIWBFile::parseSvgImage(const QDomElement& element)
{
    return parseMedia(element, kImageType);
}

bool KtReadIWBFile::parseSvgAudio(const QDomElement& element)
{
    return parseMedia(element, kAudioType);
}

bool KtReadIWBFile::parseSvgVideo(const QDomElement& element)
{
    return parseMedia(element, kVideoType);
}
