/*
 * Defines the category with info as its lowest level, so debug lines need a logging rule.
 */
#include "ktoptionswidget/OptionsLog.h"

Q_LOGGING_CATEGORY(lcOptions, "kt.options", QtInfoMsg)
