/*
 * Passes keyboard requests on to the platform's touch keyboard object and answers two lookups on
 * MIME types. One lookup goes from a file name's extension to a type string, the other from a type
 * string to a content kind. Neither calls the other, so a caller who wants the kind of a file
 * chains them. Both search constant tables from the top and stop at the first match.
 */
#include "CommonUtils.h"

#include "FileUtils.h"

#include "platform/TouchKeyboard.h"

namespace Vorin {
namespace Common {
namespace {

// Both members point to string literals, so the table owns nothing and needs no set-up at start.
// The texts are compared and converted as Latin-1.
struct MimeEntry
{
    // Written without a dot and in lower case; the lookup compares it whole, so a new entry must
    // keep that form.
    const char* extension;
    const char* type;
};

// Looked up in this order; the first extension that matches gives the type.
const MimeEntry kMimeTypes[] = {
    {"xls", "application/msexcel"}, {"xlsx", "application/msexcel"},
    {"ppt", "application/mspowerpoint"}, {"pptx", "application/mspowerpoint"},
    {"ief", "image/ief"},
    {"m3u", "audio/x-mpegurl"},
    {"key", "application/x-iwork-keynote-sffkeynote"},
    {"odf", "application/vnd.oasis.opendocument.formula"},
    {"aif", "audio/x-aiff"}, {"aiff", "audio/x-aiff"}, {"aifc", "audio/x-aiff"},
    {"odp", "application/vnd.oasis.opendocument.presentation"},
    {"xml", "application/xml"},
    {"rgb", "image/x-rgb"},
    {"ods", "application/vnd.oasis.opendocument.spreadsheet"},
    {"rtf", "text/rtf"},
    {"odt", "application/vnd.oasis.opendocument.text"},
    {"xbm", "image/x-xbitmap"},
    {"lsx", "video/x-la-asf"}, {"lsf", "video/x-la-asf"},
    {"jfif", "image/pipeg"},
    {"ppm", "image/x-portable-pixmap"},
    {"csv", "text/csv"},
    {"pgm", "image/x-portable-graymap"},
    {"odc", "application/vnd.oasis.opendocument.chart"},
    {"odb", "application/vnd.oasis.opendocument.database"},
    {"cmx", "image/x-cmx"},
    {"ico", "image/x-icon"},
    {"mp3", "audio/mpeg"},
    {"wav", "audio/x-wav"},
    {"wma", "audio/x-ms-wma"},
    {"pbm", "image/x-portable-bitmap"},
    {"ras", "image/x-cmu-raster"},
    {"txt", "text/plain"},
    {"xpm", "image/x-xpixmap"},
    {"ra", "audio/x-pn-realaudio"}, {"ram", "audio/x-pn-realaudio"},
    {"numbers", "application/x-iwork-numbers-sffnumbers"},
    {"snd", "audio/basic"}, {"au", "audio/basic"},
    {"zip", "application/zip"},
    {"pages", "application/x-iwork-pages-sffpages"},
    {"movie", "video/x-sgi-movie"},
    {"xwd", "image/x-xwindowdump"},
    {"pnm", "image/x-portable-anymap"},
    {"cod", "image/cis-cod"},
    {"doc", "application/msword"}, {"docx", "application/msword"},
    {"html", "text/html"},
    {"mid", "audio/mid"}, {"rmi", "audio/mid"},
    {"jpeg", "image/jpeg"}, {"jpg", "image/jpeg"}, {"jpe", "image/jpeg"},
    {"png", "image/png"},
    {"bmp", "image/bmp"},
    {"tiff", "image/tiff"}, {"tif", "image/tiff"},
    {"gif", "image/gif"},
    {"svg", "image/svg+xml"}, {"svgz", "image/svg+xml"},
    {"pdf", "application/pdf"},
    {"mov", "video/quicktime"}, {"qt", "video/quicktime"},
    {"mpg", "video/mpeg"}, {"mpeg", "video/mpeg"}, {"mp2", "video/mpeg"}, {"mpe", "video/mpeg"},
    {"mpa", "video/mpeg"}, {"mpv2", "video/mpeg"},
    {"mp4", "video/mp4"},
    {"asf", "video/x-ms-asf"}, {"asx", "video/x-ms-asf"}, {"asr", "video/x-ms-asf"},
    {"wmv", "video/x-ms-wmv"},
    {"wvx", "video/x-ms-wvx"},
    {"wm", "video/x-ms-wm"},
    {"wmx", "video/x-ms-wmx"},
    {"avi", "video/x-msvideo"},
    {"rmvb", "application/octet-stream"},
    {"ogv", "video/ogg"},
    {"flv", "video/x-flv"},
    {"m4v", "video/x-m4v"},
    {"wgt", "application/widget"},
    {"wgs", "application/search"},
    {"wdgt", "application/vnd.apple-widget"},
    {"swf", "application/x-shockwave-flash"},
    {"bkm", "internal/bookmark"},
    {"lnk", "internal/link"},
};

// The match is on the beginning of the type, so parameters after it do no harm: "text/html;
// charset=utf-8" still gives 13.
struct KindByPrefix
{
    const char* prefix;
    int kind;
};

// Tested after the exact types, in this order.
const KindByPrefix kKindsByPrefix[] = {
    {"audio/", 6},
    {"application/x-shockwave-flash", 7},
    {"application/pdf", 8},
    {"application/vnd.velmo-slate-tool", 9},
    {"internal/bookmark", 11},
    {"internal/link", 12},
    {"text/html", 13},
};

// Also the answer for an empty string and for types the file name table knows but no test here
// names, such as "text/plain" or "image/x-icon".
constexpr int kOtherKind = 14;

} // namespace

void CommonUtils::showTabTip()
{
    Platform::touchKeyboard().toggle();
}

bool CommonUtils::closeTabTip()
{
    return Platform::touchKeyboard().close();
}

void CommonUtils::showWindowSysKeyboard()
{
    Platform::touchKeyboard().showSystemKeyboard();
}

// Exact types are tested before prefixes, and the first hit returns. The picture tests compare the
// whole string, so a picture type with a parameter appended falls through to the last answer, 14.
int CommonUtils::mimeTypeFromString(const QString& mimeType)
{
    if (mimeType == QLatin1String("image/jpeg") || mimeType == QLatin1String("image/png")
        || mimeType == QLatin1String("image/tiff") || mimeType == QLatin1String("image/bmp"))
        return 0;
    if (mimeType == QLatin1String("image/gif"))
        return 2;
    if (mimeType == QLatin1String("image/svg+xml"))
        return 1;
    if (mimeType == QLatin1String("application/vnd.apple-widget"))
        return 3;
    if (mimeType == QLatin1String("application/widget"))
        return 4;
    // "application/octet-stream" is the type the file name table gives to "rmvb", which is how
    // those files come out as video. Other data announced under that general type gets 5 as well.
    if (mimeType.startsWith(QLatin1String("video/")) || mimeType == QLatin1String("application/octet-stream"))
        return 5;
    // No prefix in the table is the beginning of another, so their order does not affect the
    // result now. A new entry that is a longer form of an existing one has to stand before it, or
    // the shorter one answers first.
    for (const KindByPrefix& entry : kKindsByPrefix) {
        if (mimeType.startsWith(QLatin1String(entry.prefix)))
            return entry.kind;
    }
    return kOtherKind;
}

// Goes by the name alone and does not open the file. An extension "mp4" gives "video/mp4", which
// mimeTypeFromString turns into 5; "svgz" gives "image/svg+xml" and so 1.
QString CommonUtils::mimeTypeFromFileName(const QString& fileName)
{
    const QString extension = FileUtils::extension(fileName);
    if (extension.isEmpty())
        return {};
    for (const MimeEntry& entry : kMimeTypes) {
        // This comparison is case-sensitive: "PNG" would find nothing unless FileUtils::extension
        // has already lowered it.
        if (extension == QLatin1String(entry.extension))
            return QString::fromLatin1(entry.type);
    }
    return {};
}

} // namespace Common
} // namespace Vorin
