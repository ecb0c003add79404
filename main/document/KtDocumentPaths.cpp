/*
 * Joins a folder and an id into a path, or returns a failure with a message. Nothing here touches
 * the disk, so a successful result does not mean that the file exists.
 */
#include "document/KtDocumentPaths.h"

namespace KtDocumentPaths {

namespace {

bool isPlainName(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QChar(0));
}

} // namespace

Result<QString> slideFile(const QString& folder, const QString& slideId, const QString& suffix)
{
    // An empty folder would turn page "p1" into "/p1", in the root directory.
    if (folder.isEmpty())
        return Result<QString>::fail(QStringLiteral("There is no slides folder to keep page '%1' in.").arg(slideId));
    const QString name = slideId + suffix;
    // Both checks are needed: with the suffix ".rels" the id ".." gives "...rels", which passes as
    // a name, while a separator in the suffix shows only in the joined name.
    if (!isPlainName(slideId) || !isPlainName(name))
        return Result<QString>::fail(QStringLiteral("'%1' is not a valid page id.").arg(slideId));
    return Result<QString>::ok(folder + QLatin1Char('/') + name);
}

Result<QString> resourceFile(const QString& folder, const QString& relationId)
{
    if (folder.isEmpty())
        return Result<QString>::fail(QStringLiteral("There is no folder to keep the resource '%1' in.").arg(relationId));
    if (!isPlainName(relationId))
        return Result<QString>::fail(QStringLiteral("'%1' is not a valid resource id.").arg(relationId));
    return Result<QString>::ok(folder + QLatin1Char('/') + relationId);
}

} // namespace KtDocumentPaths
