/*
 * Defines the pen input category, with debug lines off by default.
 */
#include "pen/InkLog.h"

Q_LOGGING_CATEGORY(lcInk, "kt.ink", QtInfoMsg)
