// The online library's answers as any server may send them. For any bytes: the catalogue and the
// file list are read without running the stack out; every file-list row has its five fields and
// an id and a format that name a file inside the cache, never beside or above it; and a path the
// server hands out is an address on that server or none.
//
// Input: the reply's body, read both as a catalogue and as a file list, and as a path on the
// server up to its first line end.

#include "FuzzFiles.h"

#include "ktjsonanalysis/KtLibraryProtocol.h"

#include <QDir>

namespace Library = KtLibraryProtocol;

namespace {

const QString kOrigin = QStringLiteral("http://library.example:8080");

bool insideFolder(const QString& path, const QString& folder)
{
    return QDir::cleanPath(path).startsWith(QDir::cleanPath(folder) + QLatin1Char('/'));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzFiles::sandbox();
    const QByteArray body(reinterpret_cast<const char*>(data), int(size));

    const Library::Catalogue catalogue = Library::readCatalogue(body);
    for (const auto& [key, entries] : catalogue.children)
        for (const S_jsonInfo& entry : entries)
            if (entry.hasChildren != 0 && entry.hasChildren != 1)
                std::abort();

    for (const QStringList& row : Library::readResourceRows(body)) {
        if (row.size() != Library::RowFields || !Library::isSafeName(row.at(Library::ResId))
            || !Library::isSafeName(row.at(Library::Format)))
            std::abort();
        if (!insideFolder(Library::cachedDownload(row), Library::downloadFolder())
            || !insideFolder(Library::cachedThumbnail(row), Library::thumbnailFolder()))
            std::abort();
    }

    const QUrl address = Library::serverAddress(kOrigin, QString::fromUtf8(body.left(body.indexOf('\n'))));
    if (address.isValid()
        && (address.scheme() != QLatin1String("http") || address.host() != QLatin1String("library.example")
            || address.port() != 8080 || !address.userInfo().isEmpty()))
        std::abort();
    return 0;
}
