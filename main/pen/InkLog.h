#pragma once
// The logging category of pen input: the ink capture binding, the pen state and the ink canvases.

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcInk)
