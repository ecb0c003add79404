/*
 * Runs one generation without the window: the checked folder is set as shared state, the index
 * pair is written, and the outcome goes to the caller's stream and exit code.
 */
#include "IndexGenCommandLine.h"

#include "ResourceScan.h"

#include <QDir>
#include <QFileInfo>

namespace IndexGen {

std::optional<int> runCommandLine(const QStringList& arguments, QTextStream& out)
{
    // The list must come without the program name; the option alone, or with a third argument,
    // also gives none.
    if (arguments.size() != 2 || arguments.first() != QLatin1String(kGenerateOption))
        return std::nullopt;
    // A relative folder is resolved against the working folder: "lib/../res" under /work becomes
    // /work/res.
    const QString folder = QDir::cleanPath(QFileInfo(arguments.at(1)).absoluteFilePath());
    if (!QFileInfo(folder).isDir()) {
        out << QStringLiteral("The resource folder '%1' does not exist. Nothing was written.").arg(folder) << '\n';
        return 1;
    }
    // Must precede the write, which is passed only the two output paths.
    setResourceFolder(folder);
    const std::optional<IndexWriteFailure> failed = writeIndexFiles(categoryIndexPath(), resourceIndexPath());
    if (failed) {
        const bool categories = failed->file == IndexWriteFailure::File::CategoryIndex;
        const QString path = categories ? categoryIndexPath() : resourceIndexPath();
        // Both texts go in with one arg call, so a "%2" inside the path stays as it is.
        out << QStringLiteral("Could not write '%1': %2. The index files were left as they were.")
                   .arg(path, failed->reason)
            << '\n';
        return 1;
    }
    const GenerationReport& report = lastGeneration();
    out << QStringLiteral("Wrote %1 and %2 from '%3': %4 resources.")
               .arg(categoryIndexPath(), resourceIndexPath(), folder)
               .arg(report.resources)
        << '\n';
    for (const QString& line : report.lines)
        out << line << '\n';
    return 0;
}

} // namespace IndexGen
