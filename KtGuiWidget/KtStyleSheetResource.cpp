#include "KtStyleSheetResource.h"

#include <QFile>

namespace KtStyleSheetResource {

QString read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray bytes = file.readAll();
    return QString::fromUtf8(bytes.constData());  // stops at the first zero byte
}

} // namespace KtStyleSheetResource
