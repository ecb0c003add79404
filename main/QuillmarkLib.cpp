#include "QuillmarkLib.h"

QuillmarkLib* QuillmarkLib::instance()
{
    static QuillmarkLib* s_instance = new QuillmarkLib;
    return s_instance;
}

// No window is bound yet, so nothing reaches a library.
void QuillmarkLib::setToolType(int) {}
void QuillmarkLib::setDrawingColor(int) {}
void QuillmarkLib::setDrawingWidth(int) {}
