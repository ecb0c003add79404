#pragma once
// The logging category of the tool link's frames, payloads and port ("kt.platform.toollink").

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcToolLink)
