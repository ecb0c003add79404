#pragma once
// What the link, sound and resource commands of both selection frames share: following an
// element's link, placing a link or sound dialog beside a frame's bar, reporting how attaching a
// sound went, and writing an element's file into the personal resource library. Each frame keeps
// its own slots and signals and hands in what only it knows. No state; GUI thread only.

#include "canvas/IElement.h"

#include "platform/Result.h"

#include <QString>

#include <functional>

class Board;
class QGraphicsItem;
class QWidget;

namespace ElementLinkCommands {

// The address a web link opens: "http://" in front unless it starts with "http://" or "https://"
// (compared case-sensitively, so "HTTP://x" gets one too).
QString webAddress(const QString& typed);

// Why a linked file must not be opened with the desktop's handler: it is a program, a desktop
// entry or a script. "" for a document, picture, sound or video.
QString whyNotOpenable(const QString& path);

// Follows the element's link. besidePackage gives the file of the same name beside the open
// document's package (the frame's sgLinkFileInKTFPath); gotoPage shows a page counted from 1.
// A link that cannot be followed (file missing in both places or not openable, an invalid
// address, a page the document does not have) is told to the teacher.
void executeLink(const IElement* element, const Board* board,
                 const std::function<QString(const QString&)>& besidePackage,
                 const std::function<void(int)>& gotoPage);

// executeLink for a frame's current item, through the frame's sgLinkFileInKTFPath and gotoPage.
template <typename Frame>
void followLinkOf(Frame* frame, const Board* board)
{
    executeLink(
        dynamic_cast<const IElement*>(frame->currentItem()), board,
        [frame](const QString& path) {
            QString beside;
            emit frame->sgLinkFileInKTFPath(path, beside);
            return beside;
        },
        [frame](int page) { emit frame->gotoPage(page); });
}

// Moves the dialog, a child of the board, to the bar's top-right corner and keeps it on the
// screen; without a bar it keeps its last position.
void placeBesideBar(QWidget* dialog, const QWidget* bar, const QWidget* board);

// Logs the attach result and tells the teacher when the sound could not be copied.
void reportSoundAttached(bool ok, const QString& path);

// Has the frame's sgAttachSoundFile receiver copy path in as the element's sound and reports how
// that went.
template <typename Frame>
void attachSound(Frame* frame, IElement* element, const QString& path)
{
    bool ok = false;
    emit frame->sgAttachSoundFile(element, path, &ok);
    reportSoundAttached(ok, path);
}

// The file that adding an item to the resource library saves: a picture's image file or a video's
// or sound's media file; "" for any other item.
QString resourceFileOf(const QGraphicsItem* item);

// Writes the resource file (or, when it is gone, the picture item's pixmap) to target, making the
// target's folder when missing; never replaces a file. Fails with the sentence for the teacher.
Status saveToResources(const QString& resourceFile, const QGraphicsItem* picture, const QString& target);

} // namespace ElementLinkCommands
