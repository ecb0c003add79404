#include "document/KtDocumentPaths.h"

namespace KtDocumentPaths {

Result<QString> slideFile(const QString& folder, const QString& slideId, const QString& suffix)
{
    if (folder.isEmpty())
        return Result<QString>::fail(QStringLiteral("There is no slides folder to keep page '%1' in.").arg(slideId));
    const QString name = slideId + suffix;
    if (slideId.isEmpty() || slideId == QLatin1String(".") || slideId == QLatin1String("..")
        || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name.contains(QChar(0))) {
        return Result<QString>::fail(QStringLiteral("'%1' is not a valid page id.").arg(slideId));
    }
    return Result<QString>::ok(folder + QLatin1Char('/') + name);
}

} // namespace KtDocumentPaths
