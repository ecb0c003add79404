#pragma once
// The Office integration's log category: the presentation imports, their helpers and the Office
// window lookup.

#include <QLoggingCategory>
#include <QString>

Q_DECLARE_LOGGING_CATEGORY(lcMsOffice)

// An automation exception as the importers log it: four debug lines, the code in hexadecimal
// taken as a signed number (a code with its top bit set reads as a minus sign and the digits of
// its magnitude). Nothing else happens.
void logOfficeException(int code, const QString& source, const QString& desc, const QString& help);
