/*
 * Tells shortcuts from plain paths by the suffix alone and asks the platform layer for a target
 * only when one is wanted.
 */
#include "ktpageresourcewidget/KtResourceShortcut.h"

#include "platform/ShellLinks.h"

namespace KtResourceShortcut {

bool isShortcut(const QString& path)
{
    return path.section(QLatin1Char('.'), -1) == QLatin1String(kSuffix);
}

Names names(const QString& fileName)
{
    Names names;
    // Removed before the kind is read: "a.png.lnk" gives "a.png" and kind "png", not "lnk".
    names.name = QString(fileName).remove(QLatin1Char('.') + QLatin1String(kSuffix), Qt::CaseSensitive);
    names.kind = names.name.section(QLatin1Char('.'), -1);
    return names;
}

QString target(const QString& path)
{
    return Platform::shellLinks().target(path);
}

QString resolved(const QString& path)
{
    return isShortcut(path) ? target(path) : path;
}

} // namespace KtResourceShortcut
