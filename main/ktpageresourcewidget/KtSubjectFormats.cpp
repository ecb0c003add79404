#include "ktpageresourcewidget/KtSubjectFormats.h"

#include <QStringList>

namespace KtSubjectFormats {

namespace {

const QStringList& pictureFormats()
{
    // Built on the first call and shared from then on. The words carry no dot, so "jpg" matches
    // and ".jpg" does not.
    static const QStringList s_formats{"jpg", "jpeg", "png", "bmp", "ico", "svg", "gif"};
    return s_formats;
}

const QStringList& audioFormats()
{
    static const QStringList s_formats{"mp3", "wav", "wma", "asf", "aac", "ape", "mid", "flac"};
    return s_formats;
}

const QStringList& videoFormats()
{
    static const QStringList s_formats{"mp4", "rmvb", "wmv", "rm", "avi", "mpg"};
    return s_formats;
}

// Gives the resource path for a bare name: "music" becomes
// ":/svg/images/svg/subjectresources/music.png".
QString subjectPicture(const char* name)
{
    return QStringLiteral(":/svg/images/svg/subjectresources/%1.png").arg(QLatin1String(name));
}

} // namespace

bool isPicture(const QString& format)
{
    return pictureFormats().contains(format, Qt::CaseInsensitive);
}

bool isAudio(const QString& format)
{
    return audioFormats().contains(format, Qt::CaseInsensitive);
}

bool isVideo(const QString& format)
{
    return videoFormats().contains(format, Qt::CaseInsensitive);
}

bool isAnimated(const QString& format)
{
    return format == QLatin1String("gif") || format == QLatin1String("GIF");
}

bool isFlash(const QString& format)
{
    return format == QLatin1String("swf") || format == QLatin1String("SWF");
}

QString typePicture(const QString& format)
{
    // First match wins: "contains" rules before the lists.
    const struct
    {
        const char* word;
        const char* picture;
    } contained[] = {{"xls", "xl"}, {"ppt", "ppt"}, {"doc", "word"}, {"swf", "swf"}, {"htm", "htm"}};
    // Looking for a part covers the longer spellings too: "XLSX" contains "xls" and gives xl.png,
    // "docx" gives word.png, "html" gives htm.png.
    for (const auto& rule : contained)
        if (format.contains(QLatin1String(rule.word), Qt::CaseInsensitive))
            return subjectPicture(rule.picture);
    if (isAudio(format))
        return subjectPicture("music");
    if (isVideo(format))
        return subjectPicture("video");
    return QString();
}

} // namespace KtSubjectFormats
