#pragma once
// The logging category of the main window: its layout, popups, wiring and document commands.

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcMainWindow)
