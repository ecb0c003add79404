#pragma once
// The logging category of the resource index generator ("kt.indexgen").

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcIndexGen)
