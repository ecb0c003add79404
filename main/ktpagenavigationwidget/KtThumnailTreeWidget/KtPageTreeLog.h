#pragma once
// The logging category of the page tree and its rows (main/widget/KtThumnailTreeWidget).

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcPageTree)
