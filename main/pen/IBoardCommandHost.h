#pragma once
// What the board's pen-button, hotkey, pen-tray and shortcut commands need of the window that shows
// the main board, beyond what the application hands out (pages, popups, page play, the board
// window's modes): the drawing popups that apply a changed tool, the centre toolbar that marks it,
// and the window's own operations. The main window implements it and outlives the commands. GUI
// thread only.

#include "platform/messages/STPENSTATUSC.h"

class QString;
class QWidget;

class IBoardCommandHost
{
public:
    virtual ~IBoardCommandHost() = default;

    // The window: whether it is shown or minimised, the parent of the keyboard shortcuts.
    virtual QWidget* commandWindow() = 0;
    // Page play, the page overview and the pen command block hold back tray and hotkey commands.
    virtual bool areBoardCommandsHeld() const = 0;
    // True while the board is touched, split-screen drawing runs or a presentation import runs.
    virtual bool isBlockTavroSignal() const = 0;
    // Either capture overlay of the capture popup is up.
    virtual bool isCaptureOverlayShown() const = 0;

    // The pens, eraser and shapes popups apply the board set's tool as it is now.
    virtual void applyPens() = 0;
    virtual void applyEraser() = 0;
    virtual void applyShapes() = 0;
    // The centre toolbar: marks a tool (QUIControls) without applying it, or runs its button.
    virtual void markModeTool(int tool) = 0;
    virtual void dispatchCentreTool(int tool) = 0;
    // A toolbar button was pressed: the selection frame closes.
    virtual void notifyToolbarButton() = 0;
    // The capture popup's picture of the whole desktop.
    virtual void captureFullDesktop() = 0;
    // A short message in the middle of the board.
    virtual void showBoardTip(const QString& text) = 0;
    // The page before or after the current one, in page play too.
    virtual void changePage(bool next) = 0;
    virtual void startPagePlay() = 0;

    // A white page with the desktop's picture as its background; desktop mode on or off; the
    // session locked; the split-screen shortcut; the document saved unless a document operation
    // runs (what names the command for the log).
    virtual void startDesktopPicturePage() = 0;
    virtual void toggleDesktopMode() = 0;
    virtual void lockSession() = 0;
    virtual void splitScreenShortcut() = 0;
    virtual void saveDocumentFor(const char* what) = 0;

    // A hotkey or a pen-tray state as if the device server had sent it (the window's slots, which
    // a test's window may replace).
    virtual void hotkeyReceived(int hotkey) = 0;
    virtual void penStatusReceived(const STPENSTATUSC& status) = 0;
};
