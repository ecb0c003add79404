#pragma once
// The logging category of the board program's UI kit (main/widget and main/utils).

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcUiKit)
