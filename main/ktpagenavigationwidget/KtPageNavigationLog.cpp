/*
 * Defines the navigator's logging category, with messages below info level off by default.
 */
#include "ktpagenavigationwidget/KtPageNavigationLog.h"

Q_LOGGING_CATEGORY(lcPageNavigator, "kt.pagenavigator", QtInfoMsg)
