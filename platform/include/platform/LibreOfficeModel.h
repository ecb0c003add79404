#pragma once
// The few walks through the running LibreOffice's object model that the slide-show control and the
// Office annotation share, over the office's objects called by name (OfficeObject.h): its desktop,
// its open documents and windows, a running slide show, and its commands. Each walk answers none
// when an object on its way is missing. The caller's thread, as the objects.

#include "platform/OfficeObject.h"

#include <QString>

#include <memory>
#include <vector>

namespace Platform::LibreOffice {

using Object = std::unique_ptr<IOfficeObject>;

// The service names of the documents of Impress, Writer and Calc.
inline constexpr char kPresentationDocument[] = "com.sun.star.presentation.PresentationDocument";
inline constexpr char kTextDocument[] = "com.sun.star.text.TextDocument";
inline constexpr char kSpreadsheetDocument[] = "com.sun.star.sheet.SpreadsheetDocument";

// The office's desktop (its windows and documents), made from its root object.
Object desktop(IOfficeObject& root);
// The documents open now, as the desktop lists them.
std::vector<Object> documents(IOfficeObject& desktop);
// Whether the object is one of that service (a document kind above).
bool supports(IOfficeObject& object, const char* service);
// The document last active in the office, when it is of that kind; null otherwise.
Object currentDocument(IOfficeObject& desktop, const char* service);
// The controller of the slide show running now of an open presentation; null when none runs.
Object runningSlideShow(IOfficeObject& desktop);
// The office's window (frame) whose title is `title`, as the window's own title reads; null when none.
Object frameTitled(IOfficeObject& desktop, const QString& title);
// Sends the office's command (".uno:DiaMode") to the frame's document; false when it could not be sent.
bool dispatch(IOfficeObject& root, IOfficeObject& frame, const QString& command);

} // namespace Platform::LibreOffice
