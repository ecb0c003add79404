#include "ktpagenavigationwidget/KtThumnailTreeWidget/KtPageTreeLog.h"

// Debug messages stay silent unless a logging rule enables them.
Q_LOGGING_CATEGORY(lcPageTree, "kt.pagetree", QtInfoMsg)
