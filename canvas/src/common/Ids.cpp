/*
 * Makes random ids; only the last suffix is kept, so "a.tar.gz" ends in ".gz".
 */
#include "common/Ids.h"

#include <QFileInfo>
#include <QUuid>

QString newUuidText()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

QString newResourceId(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix();
    return suffix.isEmpty() ? newUuidText() : newUuidText() + QLatin1Char('.') + suffix;
}
