/*
 * Defines the server's logging category, with debug messages off by default.
 */
#include "hotkey/ServerLog.h"

Q_LOGGING_CATEGORY(lcServer, "kt.server", QtInfoMsg)
