#pragma once
// The online resource library's protocol, for its client (KtJsonAnalysis) and the download of a
// file (KtNetworkDownload): where the server is, the requests' paths, the two JSON replies and
// the cache files named after a file's row. Everything the server sends is outside input: a
// reply is read only within the limits below, a row whose id or format could name a file outside
// the cache is left out, and a path of the server is accepted only on the server itself.

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <map>

class QByteArray;

// One catalogue entry as the Subject tab lists it.
struct S_jsonInfo
{
    QString id;
    QString name;        // the last name of the entry's path
    int hasChildren = 0; // 1 unless the entry is a leaf
};
Q_DECLARE_METATYPE(S_jsonInfo)

namespace KtLibraryProtocol {

// Lang/Config.ini of the program folder: the server's origin ("http://host:port"). Empty (the
// shipped value) keeps the Subject tab empty; nothing is sent anywhere.
inline constexpr char kServerKey[] = "NetworkResourceServer";

inline constexpr char kCatalogueRequest[] = "/klasnet/News/get_tree_json.jsp?versionId=%1";
inline constexpr char kFileListRequest[] = "/klasnet/News/get_file_list.jsp?versionId=%1&resSubject=%2&start=&end=";
inline constexpr char kDownloadRequest[] = "/klasnet/News/reslib_download.jsp?resId=";
inline constexpr char kJsonContentType[] = "application/json";

// Below the data location. "Rources" kept: the caches of earlier installations use the name.
inline constexpr char kCacheFolder[] = "/NetworkRources/";
inline constexpr char kThumbnailFolder[] = "Thumbnail/";
inline constexpr char kDownloadFolder[] = "Download/";

// A catalogue or file-list reply larger than this is refused; a thumbnail or file larger than its
// limit is not kept.
inline constexpr qint64 kMaxReplyBytes = 16 * 1024 * 1024;
inline constexpr qint64 kMaxThumbnailBytes = 8 * 1024 * 1024;
inline constexpr qint64 kMaxDownloadBytes = qint64(4096) * 1024 * 1024;
// Deeper JSON is refused before it is parsed (both replies are two levels deep).
inline constexpr int kMaxJsonNesting = 64;

// A file's row: the fields of a file-list entry, in this order.
enum RowField { ResId = 0, Name = 1, Format = 2, Size = 3, Url = 4, RowFields = 5 };

using SubjectMap = std::map<QString, QStringList>;
using ChildMap = std::map<QString, QList<S_jsonInfo>>;

struct Catalogue
{
    SubjectMap subjects; // subject -> its grades (second-level entries with children)
    ChildMap children;   // "subject>", "subject>grade" or an entry's id -> the entries below
};

// The origin of the setting, "scheme://host[:port]" without a path; empty when it is not an http
// or https address with a host, with the reason in why.
QString serverOrigin(QString* why = nullptr);
// The address of a path on the server: a path that begins with exactly one "/", resolved against
// the origin and still of the origin's scheme, host and port. Anything else (another host, "//",
// "@host", a full address) gives an invalid QUrl.
QUrl serverAddress(const QString& origin, const QString& path);
// An id or format that may name a cached file: ASCII letters, digits, "_" and "-", not empty.
bool isSafeName(const QString& text);

// The cache folders, with the trailing "/".
QString thumbnailFolder();
QString downloadFolder();
// "<res_id>.<res_format>", the name of both cached files of a row.
QString cacheFileName(const QStringList& row);
QString cachedDownload(const QStringList& row);
QString cachedThumbnail(const QStringList& row);

// Both replies are read as UTF-8 up to the body's first NUL byte; a body that is no JSON, is nested
// deeper than kMaxJsonNesting or is not an array counts as an empty array.
Catalogue readCatalogue(const QByteArray& body);
// The rows of a file list, in reply order; rows whose id or format is not safe are left out (and
// logged).
QList<QStringList> readResourceRows(const QByteArray& body);

} // namespace KtLibraryProtocol
