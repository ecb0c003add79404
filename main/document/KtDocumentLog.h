#pragma once
// The logging category of the document model and its files (working folder, XML files, packages).

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcDocument)
