#pragma once
// The logging category of the element frames, their menu and the fill and line dialog
// (main/frames).

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcFrames)
