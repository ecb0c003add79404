#pragma once
// The logging category of the main menu and its About box (main/ktmenuwidget).

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcMenu)
