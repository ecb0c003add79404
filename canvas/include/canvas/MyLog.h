#pragma once
// The engine's log. Lines go to the logging category "canvas.log" at info level.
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
