#pragma once
// The logging category of the toolbars and tool panels (main/toolbar).

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcToolbar)
