/*
 * Takes the text from Qt's UUID generator, leaving out the braces.
 */
#include "core/UuidString.h"

#include <QUuid>

QString createUuidString()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}
