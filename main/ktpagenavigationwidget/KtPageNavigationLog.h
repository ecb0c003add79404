#pragma once
// The logging category of the page navigator and its page overview (main/ktpagenavigationwidget).

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcPageNavigator)
