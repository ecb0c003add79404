#pragma once
// The logging category of the board program's teaching tools (main/tools).

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcTools)
