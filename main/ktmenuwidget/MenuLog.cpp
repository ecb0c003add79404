/*
 * Defines the category behind lcMenu, which drops debug messages by default.
 */
#include "ktmenuwidget/MenuLog.h"

Q_LOGGING_CATEGORY(lcMenu, "kt.menu", QtInfoMsg)
