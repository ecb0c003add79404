// A package as anyone may send it. For any bytes: the unpacker writes nothing outside its target
// folder, beside it or above it; a package it refuses leaves the target as it was (here: not
// there), leaves no folder of its own behind, and says why; one it takes leaves a folder.
//
// Input: the package. The caps are small, so that no input can fill the disk.

#include "FuzzFiles.h"

#include "document/KtZipFile.h"

#include <QDirIterator>
#include <QSet>

namespace {

// Every path below root, the folders included, relative to root.
QSet<QString> tree(const QString& root)
{
    QSet<QString> paths;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        paths.insert(it.next().mid(root.size() + 1));
    return paths;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // sandbox/package.KTF, sandbox/place/keep.txt beside the target sandbox/place/open, and the
    // target's parent must hold nothing but keep.txt and, when the package was taken, "open".
    const QString root = FuzzFiles::sandbox();
    const QString package = root + QStringLiteral("/package.KTF");
    const QString target = root + QStringLiteral("/place/open");
    FuzzFiles::write(package, data, size);
    FuzzFiles::write(root + QStringLiteral("/place/keep.txt"), reinterpret_cast<const uint8_t*>("kept"), 4);
    const QSet<QString> before = tree(root);

    KtPackageLimits limits;
    limits.maxEntrySize = 1 << 20;
    limits.maxTotalSize = 4 << 20;
    const Status opened = KtZipFile::expandZipToDir(QFile(package), QDir(target), limits);

    QSet<QString> after = tree(root);
    for (auto it = after.begin(); it != after.end();) {
        if (*it == QLatin1String("place/open") || it->startsWith(QLatin1String("place/open/")))
            it = after.erase(it);
        else
            ++it;
    }
    if (after != before)
        std::abort();
    if (opened.isOk() != QFileInfo(target).isDir())
        std::abort();
    if (!opened && opened.error().isEmpty())
        std::abort();
    QDir(target).removeRecursively();
    return 0;
}
