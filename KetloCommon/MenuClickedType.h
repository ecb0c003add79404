#pragma once
// The choice made on a finished screen capture, shared by the capture menu, the screen capture and
// their owners in the board program and the tool programs. Passed by value; connection signatures
// spell the type "MenuClickedType".

#include <QMetaType>

enum MenuClickedType {
    CaptureOk = 0,            // "Add to Current Page"
    CaptureSaveToBoard = 1,   // "Add to New Page"
    CaptureSaveToFile = 2,    // "Save Image to File"
    CaptureCancel = 3,        // "Cancel"
};
Q_DECLARE_METATYPE(MenuClickedType)
