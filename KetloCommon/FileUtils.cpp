/*
 * Cuts the extension out of a file name by its last dot alone: "Archive.TAR.GZ" gives "gz" and
 * "folder.d/" gives "d".
 */
#include "FileUtils.h"

namespace Vorin {
namespace Common {

QString FileUtils::extension(const QString& fileName)
{
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    if (dot <= 0)
        return {};
    QString result = fileName.mid(dot + 1).toLower();
    if (result.endsWith(QLatin1Char('/')) || result.endsWith(QLatin1Char('\\')))
        result.chop(1);
    return result;
}

} // namespace Common
} // namespace Vorin
