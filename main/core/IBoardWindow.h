#pragma once
// What the panels, popups and services ask of the window that shows the main board: its window
// state, the hand-over to desktop mode and split screen, the screen picture of a page, the ink
// canvas and the animations over the board, the frames of new pages, and the end of the program. The main window is its
// one implementation; it lives until the program ends. GUI thread only.

class Board;
class QColor;
class QRect;
class QString;
class SceneElementFrame;

class IBoardWindow
{
public:
    virtual ~IBoardWindow() = default;

    // The window state of the last state change (Qt::WindowStates: 2 maximized, 4 full screen).
    virtual int getLastWindowState() const = 0;
    // Hands the screen over to desktop annotation mode.
    virtual void enterDesktopMode() = 0;
    // The split-screen chooser, centred on the screen under the cursor.
    virtual void openSplitScreenChooser() = 0;
    // A picture of the screen as the background of the page pageId, taken once the window has
    // left the screen; scaled or at its own size.
    virtual void startScreenPicture(const QString& pageId, const QRect& screen, bool scaled) = 0;
    // Stop or start the animated pictures of the current page.
    virtual void stopGifAnimations() = 0;
    virtual void startGifAnimations() = 0;
    // Shows the ink canvas over the board, or hides it.
    virtual void showMultiInkCanvas(bool flag) = 0;
    // Font size of text made by handwriting recognition, and the drawing colour, of the settings
    // dialog (the colour invalid before the dialog is made).
    virtual int getRecognitionFontSize() const = 0;
    virtual QColor settingsDrawingColor() const = 0;
    // The centre toolbar marks the tool (a QUIControls number) and applies it.
    virtual void chooseModeTool(int tool) = 0;
    // Ends the program once the window has closed with its document.
    virtual void quitProgram() = 0;
    // The selection frame of a new page of board, with its button bar and menu; the page takes it.
    virtual SceneElementFrame* createPageFrame(Board* board) = 0;
};
