#pragma once
// The device server's debug output: one category, "kt.server". Lines a technician needs after the
// fact go to the log file through MyLog as well.

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcServer)
