/*
 * Defines the browser's logging category, with debug messages off by default.
 */
#include "BrowserLog.h"

Q_LOGGING_CATEGORY(lcBrowser, "kt.tools.browser", QtInfoMsg)
