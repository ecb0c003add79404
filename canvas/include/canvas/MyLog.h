#pragma once
// The engine's log: its lines are debug output of the logging category "kt.canvas", off unless
// switched on (QT_LOGGING_RULES="kt.canvas.debug=true").
// The device server has a class of the same name; the two are never linked into one program.

#include "canvas/CanvasGlobal.h"

class QString;

class CANVAS_EXPORT MyLog
{
public:
    static MyLog* instance();
    void outputMessage(const QString& message);

private:
    MyLog() = default;
};
