#pragma once
// The Office annotation's way into LibreOffice, the Office partner on Linux: which of its windows
// shows which kind of document (by the windows' classes), whether the document shown could take
// ink now, and the ink's picture put into it at the place it was drawn, through the office's own
// interface: in Writer anchored at the text position under the ink's corner, in Calc anchored to
// the cell under it, in Impress on the current slide (the editing view's or the running show's).
// The places on the screen come from the office's accessibility objects of the document view.
// GUI thread, as the annotation.

#include "platform/OfficeObject.h"
#include "platform/ProgramWindows.h"

#include <QRect>
#include <QString>

#include <memory>

class LibreOfficeInk
{
public:
    // The annotation's application code of a LibreOffice window's class (1 Writer, 2 Calc,
    // 3 Impress), 0 for any other window.
    static int applicationOf(const QString& windowClass);

    // Whether the window's document is open in the office: its window (frame) and document found.
    static bool showsDocument(Platform::IOfficeObject& root, const Platform::WindowEntry& window, int application);
    // Whether a slide show of the office runs now.
    static bool slideShowRuns(Platform::IOfficeObject& root);

    // The picture (pictureFile) of the ink drawn at ink (global screen pixels) put into the
    // document of the window; true when the office has it in the document, at the place drawn.
    // slideShow: onto the running show's current slide.
    static bool insert(Platform::IOfficeObject& root, const Platform::WindowEntry& window, int application,
                       const QRect& ink, const QString& pictureFile, bool slideShow);
};
