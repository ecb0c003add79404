#pragma once
// The library's own name as an exported class. It has no members and no behaviour; programs that
// look the library up by its exports expect the name to be there.

#include "KtGuiWidgetExport.h"

class KTGUIWIDGET_EXPORT KtGuiWidget
{
public:
    KtGuiWidget();
};
