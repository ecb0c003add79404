#pragma once
// The logging category of the window-message channel.

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcMessages)
