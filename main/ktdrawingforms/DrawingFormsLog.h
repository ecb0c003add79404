#pragma once
// The logging category of the drawing popups (main/ktdrawingforms).

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcDrawingForms)
