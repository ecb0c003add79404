#pragma once
// The logging category of the settings dialog and its palettes (main/ktoptionswidget).

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcOptions)
