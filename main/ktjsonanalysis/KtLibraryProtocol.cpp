/*
 * Turns the server setting, picture paths and JSON replies into values the client can use, with
 * free functions that keep no state. serverOrigin reduces the setting to an origin, and
 * serverAddress accepts only paths that stay on it. Both readers pass the body through
 * libraryReplyArray, which limits nesting before parsing, and then build either the catalogue maps
 * or the file rows. The id and format of a row later form its cache file name, which is why
 * readResourceRows filters them.
 */
#include "ktjsonanalysis/KtLibraryProtocol.h"

#include "core/CoreConstants.h"
#include "ktjsonanalysis/ResourcesLog.h"

#include "platform/Folders.h"
#include "platform/SettingsFile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QSettings>
#include <QVariant>

namespace KtLibraryProtocol {

namespace {

// Without recursion: the parser is never handed a body nested deeper than the limit.
bool jsonNestedWithin(const QByteArray& json, int limit)
{
    // Only depth is counted; whether brackets match is left to the parser. With a limit of 2,
    // [[1],[2]] passes and [[[1]]] stops at the third bracket.
    int depth = 0;
    // Brackets inside strings do not nest, and an escaped quote does not end a string, so both
    // states have to be followed.
    bool inString = false;
    bool escaped = false;
    for (const char c : json) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit)
                return false;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}

QJsonArray libraryReplyArray(const QByteArray& body)
{
    // Anything from the first zero byte on is ignored. The trip through QString replaces invalid
    // UTF-8, which would otherwise make the parser reject the whole body.
    const int end = body.indexOf('\0');
    const QByteArray json = QString::fromUtf8(end < 0 ? body : body.left(end)).toUtf8();
    if (!jsonNestedWithin(json, kMaxJsonNesting)) {
        qCWarning(lcResources) << "A reply of the resource server nested deeper than" << kMaxJsonNesting
                               << "levels was read as an empty list.";
        return {};
    }
    // A syntax error or a body that is not an array also gives an empty array, so callers cannot
    // tell these from an empty list.
    return QJsonDocument::fromJson(json).array();
}

// A string unchanged, true and false as words, a number as its decimal text, anything else empty.
QString libraryField(const QJsonObject& node, const char* name)
{
    // A leaf given as true or as "true" therefore reads the same, and a missing key reads as
    // empty.
    return node.value(QLatin1String(name)).toVariant().toString();
}

} // namespace

QString serverOrigin(QString* why)
{
    const std::unique_ptr<QSettings> config =
        Platform::openSettingsFile(Platform::installedDataFolder() + QLatin1String(Core::kLangConfigFile));
    const QString text = config->value(QLatin1String(kServerKey)).toString().trimmed();
    // An empty result is the sign of refusal. The reason is written only if the caller passed a
    // place for it, and is left untouched on success.
    const auto refuse = [why](const QString& reason) {
        if (why)
            *why = reason;
        return QString();
    };
    if (text.isEmpty())
        return refuse(QStringLiteral("no server is set"));
    const QUrl url(text, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) || url.host().isEmpty())
        return refuse(QStringLiteral("'%1' is not an http or https address with a host").arg(text));
    // Scheme, host, port and any user info stay; a path such as /lib and a query are cut off,
    // since serverAddress adds paths from the root.
    return url.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment).toString();
}

QUrl serverAddress(const QString& origin, const QString& path)
{
    // A path starting with two slashes would name a host of its own, so exactly one is required.
    if (origin.isEmpty() || !path.startsWith(QLatin1Char('/')) || path.startsWith(QLatin1String("//")))
        return {};
    const QUrl base(origin);
    const QUrl relative(path, QUrl::TolerantMode);
    if (!relative.isValid() || !relative.isRelative() || !relative.host().isEmpty())
        return {};
    const QUrl address = base.resolved(relative);
    // Compared again after resolving, so that the final address, not just the text of the path,
    // has the origin's scheme, host, port and user info.
    if (!address.isValid() || address.scheme() != base.scheme() || address.host() != base.host()
        || address.port() != base.port() || address.userInfo() != base.userInfo())
        return {};
    return address;
}

// Accepts ASCII only and no dot: "ab-1" passes, "a.b" and an empty text do not. The dot between id
// and format is then the only one in a cache file name.
bool isSafeName(const QString& text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        const ushort u = c.unicode();
        const bool letter = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z');
        const bool digit = u >= '0' && u <= '9';
        if (!letter && !digit && u != '_' && u != '-')
            return false;
    }
    return true;
}

QString thumbnailFolder()
{
    // File names are appended straight to this result, so kThumbnailFolder has to end with a
    // separator; the same holds for kDownloadFolder.
    return Platform::cacheLocation() + QLatin1String(kCacheFolder) + QLatin1String(kThumbnailFolder);
}

QString downloadFolder()
{
    return Platform::cacheLocation() + QLatin1String(kCacheFolder) + QLatin1String(kDownloadFolder);
}

QString cacheFileName(const QStringList& row)
{
    // Id "12" and format "png" give "12.png". value() returns an empty string for a row that is
    // too short instead of failing.
    return row.value(ResId) + QLatin1Char('.') + row.value(Format);
}

QString cachedDownload(const QStringList& row)
{
    return downloadFolder() + cacheFileName(row);
}

QString cachedThumbnail(const QStringList& row)
{
    return thumbnailFolder() + cacheFileName(row);
}

// Fills children under two forms of key: names for the upper levels ("Math>Grade 1"), ids for the
// deeper ones. Nodes are handled in reply order, and a parent must come before its children where
// its own node resets the list.
Catalogue readCatalogue(const QByteArray& body)
{
    Catalogue catalogue;
    SubjectMap& subjects = catalogue.subjects;
    ChildMap& children = catalogue.children;
    const QJsonArray nodes = libraryReplyArray(body);
    for (const QJsonValue& value : nodes) {
        const QJsonObject node = value.toObject();
        const QString id = libraryField(node, "id");
        const QString text = libraryField(node, "text");
        // The split gives at least one part even for an empty text, so parts.last() below always
        // exists.
        const QStringList parts = libraryField(node, "fullText").split(QLatin1Char('>'), Qt::KeepEmptyParts);
        const bool hasChildren = libraryField(node, "leaf") != QLatin1String("true");
        const int n = parts.size();
        if (hasChildren && n == 1) {
            // A subject that comes again starts without grades.
            subjects[text] = QStringList();
        } else if (hasChildren && n == 2) {
            // "Math>Grade 1" with children adds its text to the subject "Math", creating the
            // subject if needed.
            subjects[parts[0]].append(text);
        } else if (n == 2) {
            // A leaf directly below a subject gets the key "Math>", as if its grade were empty.
            children[parts[0] + QLatin1Char('>')].append({id, parts[1], 0});
        } else if (n == 3) {
            // "Math>Grade 1>Unit 1" is listed under "Math>Grade 1"; the last value is 1 when the
            // entry can be opened further.
            children[parts[0] + QLatin1Char('>') + parts[1]].append({id, parts[2], hasChildren ? 1 : 0});
        } else {
            // Deeper down (and a leaf of one part) an entry's parent is its id less two characters.
            const QString parent = id.left(qMax(0, id.size() - 2));
            // Id "010203" is listed under "0102". An entry with children gets an empty list of its
            // own, so it has a key even if no child follows.
            if (hasChildren)
                children[id] = QList<S_jsonInfo>();
            children[parent].append({id, parts.last(), hasChildren ? 1 : 0});
        }
    }
    return catalogue;
}

QList<QStringList> readResourceRows(const QByteArray& body)
{
    QList<QStringList> rows;
    const QJsonArray files = libraryReplyArray(body);
    for (const QJsonValue& value : files) {
        const QJsonObject file = value.toObject();
        // The order must match the column constants, as the code reads rows by ResId, Name and
        // Format.
        const QStringList row{libraryField(file, "res_id"), libraryField(file, "name"),
                              libraryField(file, "res_format"), libraryField(file, "size"), libraryField(file, "url")};
        // Only these two go into a file name, so the display name is not checked. A bad or missing
        // value drops this row alone.
        if (!isSafeName(row[ResId]) || !isSafeName(row[Format])) {
            qCWarning(lcResources).noquote()
                << QStringLiteral("The file '%1' of the resource server was left out: its id '%2' or format '%3' "
                                  "may only hold letters, digits, '_' and '-'.")
                       .arg(row[Name], row[ResId], row[Format]);
            continue;
        }
        rows.append(row);
    }
    return rows;
}

} // namespace KtLibraryProtocol
