#pragma once
// How a picture that a board window makes (a drawn name, a score board, a cut of a web page)
// reaches the page: it is saved whole as a PNG in the document's temporary folder under a fresh
// name, and only a saved file is put on the page, at the page point under the screen point the
// window asks for, so that a scrolled or zoomed page still shows it there. A picture that could not
// be saved is reported to the teacher, and the log names the file. GUI thread only.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QPointF>
#include <QString>

class FileService;
class IApplication;
class QGraphicsItem;
class QImage;

namespace PagePicture {

// The text the teacher reads when a picture could not be saved.
QString notSavedText();

// Writes picture as "<temporary folder>/<new uuid>.png", the folder made when missing, complete or
// not at all. The path; empty when there is no file service or the file could not be written, after
// a log line naming the path and the message bubble's notSavedText().
QString save(FileService* files, const QImage& picture);

// Where a picture of `picture` pixels made by a window at `window` (screen coordinates) goes on
// the screen, its top-left: 20 design pixels right of the window, level with its top; where that
// side of the screen has no room for it, left of the window, else below or above it; always on
// the window's screen, and over the window only when it fits nowhere beside it.
QPoint besideWindow(const QRect& window, const QSize& picture);

// How large a picture of `picture` pixels shows on the screen once it is on the main window's
// page, which the board's zoom scales; its own size without a board.
QSize shownSize(IApplication* app, const QSize& picture);

// The point of the main window's page under a screen point; the point itself without a board.
QPointF pageAt(IApplication* app, const QPoint& global);

// Puts the saved picture on the main window's current page with its top-left at pagePoint.
// Null when nothing was inserted (no application, no page, a file that cannot be read).
QGraphicsItem* insert(IApplication* app, const QString& path, const QImage& picture, const QPointF& pagePoint,
                      bool select);

// save, then, only for a saved file and with an application, insert at the page point under
// globalTopLeft. Null when nothing was inserted.
QGraphicsItem* putAt(IApplication* app, FileService* files, const QImage& picture, const QPoint& globalTopLeft,
                     bool select);

} // namespace PagePicture
