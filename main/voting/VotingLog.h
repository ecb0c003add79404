#pragma once
// The logging category of the classroom-response panels (main/voting).

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcVoting)
