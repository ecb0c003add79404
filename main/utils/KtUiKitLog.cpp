/*
 * Defines the UI kit's logging category, whose debug messages stay off unless logging rules enable
 * them.
 */
#include "utils/KtUiKitLog.h"

Q_LOGGING_CATEGORY(lcUiKit, "kt.uikit", QtInfoMsg)
