#pragma once
// Six hooks of a scene frame that the board program's frame answers. A utility state of 2 means
// that the frame belongs to a subclass of the board program; the engine then never deletes it.

#include "canvas/CanvasGlobal.h"

#include <QVariant>

class CANVAS_EXPORT IUtilityElement
{
public:
    virtual ~IUtilityElement();

    virtual void hook1() = 0;
    virtual void hook2() = 0;
    virtual void hook3(QVariant value) = 0;
    virtual void hook4() = 0;
    virtual void setUtilityState(int state) = 0;
    virtual int utilityState() const = 0;
};
