#pragma once
// The logging category of the resource library: the side panel, its tabs, their index files and
// the icon list's drags (main/ktpageresourcewidget).

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcResources)
