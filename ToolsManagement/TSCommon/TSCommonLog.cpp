/*
 * Defines the category; its QtInfoMsg threshold keeps debug messages off unless logging rules
 * enable them.
 */
#include "TSCommonLog.h"

Q_LOGGING_CATEGORY(lcTSCommon, "kt.tools.common", QtInfoMsg)
