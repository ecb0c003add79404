#pragma once
// The logging category of the table classes.

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcTable)
