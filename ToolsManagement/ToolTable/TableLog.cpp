/*
 * Defines the table classes' logging category; debug messages are off by default.
 */
#include "TableLog.h"

Q_LOGGING_CATEGORY(lcTable, "kt.tooltable", QtInfoMsg)
