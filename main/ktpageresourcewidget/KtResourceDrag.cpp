/*
 * Chooses what a dragged item carries and packs it into, or unpacks it from, a MIME payload.
 * dragContentFor() branches on the descriptor's tag first and on its kind second, with
 * fileContent() as the shared ending for the tabs that show files. createMimeData() and
 * textsFromMimeData() are a pair: the order of the texts written is the order in which they are
 * read.
 */
#include "ktpageresourcewidget/KtResourceDrag.h"

#include "ktpageresourcewidget/KtResourceDescriptor.h"
#include "ktpageresourcewidget/KtResourceKinds.h"
#include "ktpageresourcewidget/KtResourceShortcut.h"

#include "ResourceIndexFormat.h"

#include <QDataStream>
#include <QMimeData>

namespace KtResourceDrag {

namespace {

namespace Format = Vorin::Common::ResourceIndexFormat;

// The text after the last "." (all of it without a ".").
QString afterLastDot(const QString& text)
{
    return text.section(QLatin1Char('.'), -1);
}

bool isOneOf(const QString& kind, std::initializer_list<const char*> kinds)
{
    for (const char* candidate : kinds)
        if (kind == QLatin1String(candidate))
            return true;
    return false;
}

// The rules the Computer, Personal and Search tabs share after their first one.
DragContent fileContent(const QString& kind, const QString& path)
{
    // The first match decides, so a kind found in both the video and the audio patterns is dragged
    // as a movie. A picture is the fallback and alone carries its kind as a second text.
    if (kind == QLatin1String(KtResourceKinds::kFlashKind))
        return {kFlashFormat, {path}};
    if (KtResourceKinds::isVideoKind(kind))
        return {kMovieFormat, {path}};
    if (KtResourceKinds::isAudioKind(kind))
        return {kMusicFormat, {path}};
    return {kImageFormat, {path, kind}};
}

} // namespace

DragContent dragContentFor(const KtResourceDescriptor& d, const std::function<QString(const QString&)>& linkTarget)
{
    if (d.tag == QLatin1String(kMyComputerTag)) {
        if (isOneOf(d.kind, {"app", "txt", "doc", "docx", "ppt", "pptx", "xls", "xlsx"}))
            return {kOtherFormat, {d.path}};
        return fileContent(d.kind, d.path);
    }
    if (d.tag == QLatin1String(kMySourcesTag) || d.tag == QLatin1String(kAdvancedSearchTag)) {
        QString path = d.path;
        // Only the path is replaced; the choice of format below still uses the descriptor's kind.
        // Without a linkTarget function the path becomes empty.
        if (KtResourceShortcut::isShortcut(path))
            path = linkTarget ? linkTarget(path) : QString();
        if (isOneOf(d.kind, {"app", "txt", "doc", "docx", "ppt", "pptx"}))
            return {};
        return fileContent(d.kind, path);
    }
    // Kinds here are types of the index rather than file suffixes, so fileContent() does not
    // apply. A picture's suffix is therefore cut from its path: "/r/map.png" gives "png".
    if (d.tag == QLatin1String(kLocalResourcesTag)) {
        if (d.kind == QLatin1String(Format::kApplicationType))
            return {kApplicationFormat, {d.name}};
        if (d.kind == QLatin1String(Format::kImageType))
            return {kImageFormat, {d.path, afterLastDot(d.path)}};
        if (d.kind == QLatin1String(Format::kFlashType))
            return {kFlashFormat, {d.path}};
        if (d.kind == QLatin1String(Format::kMovieType))
            return {kMovieFormat, {d.path}};
        if (d.kind == QLatin1String(Format::kMusicType))
            return {kMusicFormat, {d.path}};
        return {};
    }
    if (d.tag == QLatin1String(kSubjectResourcesTag))
        return {kSubjectResourcesFormat, {d.path}};
    return {};
}

QMimeData* createMimeData(const char* format, const QStringList& texts)
{
    QByteArray bytes;
    // Each string is written with its length, so a text may hold any character. Writer and reader
    // both keep the stream's default version; setting one on a single side could make the data
    // unreadable.
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    for (const QString& text : texts)
        stream << text;
    auto* data = new QMimeData;
    data->setData(QLatin1String(format), bytes);
    return data;
}

QStringList textsFromMimeData(const QMimeData* data, const char* format, int count)
{
    QStringList texts;
    if (!data || !data->hasFormat(QLatin1String(format)))
        return texts;
    const QByteArray bytes = data->data(QLatin1String(format));
    QDataStream stream(bytes);
    // count is an upper limit: a picture payload read with count 1 yields the path alone. A text
    // that fails to read is dropped, and those before it are kept.
    while (texts.size() < count && !stream.atEnd()) {
        QString text;
        stream >> text;
        if (stream.status() != QDataStream::Ok)
            break;
        texts.append(text);
    }
    return texts;
}

} // namespace KtResourceDrag
