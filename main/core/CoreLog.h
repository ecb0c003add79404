#pragma once
// The logging category of the board program core: start-up, the application object, the mode and
// undo services and the page undo actions.

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcCore)
