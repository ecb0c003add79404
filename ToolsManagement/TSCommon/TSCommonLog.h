#pragma once
// The logging category of the tool program framework ("kt.tools.common").

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcTSCommon)
