/*
 * Defines the category; debug messages stay off unless a logging rule enables them.
 */
#include "toolbar/ToolbarLog.h"

Q_LOGGING_CATEGORY(lcToolbar, "kt.toolbar", QtInfoMsg)
