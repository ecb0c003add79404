#pragma once
// The library's diagnostics, the lines a debugger would show.

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcQuillmark)
