/*
 * The category starts at info level, so the debug lines of logOfficeException() appear only where
 * logging rules switch on debug output for "kt.msoffice".
 */
#include "msoffice/OfficeLog.h"

Q_LOGGING_CATEGORY(lcMsOffice, "kt.msoffice", QtInfoMsg)

void logOfficeException(int code, const QString& source, const QString& desc, const QString& help)
{
    qCDebug(lcMsOffice) << "code:" << QString::number(code, 16);
    qCDebug(lcMsOffice) << "source:" << source;
    qCDebug(lcMsOffice) << "desc:" << desc;
    qCDebug(lcMsOffice) << "help:" << help;
}
