/*
 * Defines the kt.tools logging category; its debug messages are off by default.
 */
#include "tools/KtToolsLog.h"

Q_LOGGING_CATEGORY(lcTools, "kt.tools", QtInfoMsg)
