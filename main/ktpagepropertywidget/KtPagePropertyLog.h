#pragma once
// The logging category of the page property panel (main/ktpagepropertywidget).

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcPageProperty)
