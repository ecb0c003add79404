/*
 * Info messages and above are on by default; debug lines need a logging rule.
 */
#include "KtGuiWidgetLog.h"

Q_LOGGING_CATEGORY(lcKtGuiWidget, "kt.guiwidget", QtInfoMsg)
