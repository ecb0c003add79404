/*
 * Defines the core's log category; debug messages are off by default.
 */
#include "core/CoreLog.h"

Q_LOGGING_CATEGORY(lcCore, "kt.core", QtInfoMsg)
