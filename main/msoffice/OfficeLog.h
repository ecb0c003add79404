#pragma once
// The Office integration's log category: the presentation imports, their helpers and the Office
// window lookup.

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcMsOffice)
