#pragma once
// The base of most tool programs' main windows (ruler, triangle, protractor, calculator, spotlight):
// the shared tool window base as it is, its watch of a parent filtering nothing and its signals
// left to the windows.

#include "ToolWindowBase.h"

class KtToolBase : public Vorin::Common::ToolWindowBase
{
    Q_OBJECT

public:
    using ToolWindowBase::ToolWindowBase;
};
