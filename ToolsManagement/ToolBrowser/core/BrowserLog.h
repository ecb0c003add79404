#pragma once
// The logging category of the browser ("kt.tools.browser"), in the tool program and the board's copy.

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcBrowser)
