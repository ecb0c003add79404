/*
 * Defines the logging category lcPageProperty, silent below info level by default.
 */
#include "ktpagepropertywidget/KtPagePropertyLog.h"

Q_LOGGING_CATEGORY(lcPageProperty, "kt.pageproperty", QtInfoMsg)
