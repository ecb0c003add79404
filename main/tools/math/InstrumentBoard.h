#pragma once
// What an instrument window of the board program knows of the surface it draws on: the board
// (the main window's, or the first desktop mode's), the popups it closes when pressed, the pen
// whose colour and width its strokes take, and the way from a window point to the page. Every
// member may be missing (no main window, no first desktop mode): the window then draws nothing,
// and says so once when it is built. GUI thread only.

#include <QPen>
#include <QPointF>
#include <QPointer>

class Board;
class IApplication;
class IElement;
class IPopups;
class KtPensFormWidget;
class LineFigureElement;
class QWidget;
class Slide;

class InstrumentBoard
{
public:
    // Board mode: the main window of `app` and its board.
    static InstrumentBoard ofMainWindow(IApplication* app);
    // `board` as given, the first desktop mode of `app` (null when the application's desktop mode
    // is another class) for its popups; with inDesktopMode the strokes take the desktop pen.
    static InstrumentBoard ofDesktopMode(IApplication* app, Board* board, bool inDesktopMode = true);
    // The first desktop mode of `app` and its own board, in the desktop pen; no board when the
    // application's desktop mode is another class.
    static InstrumentBoard ofFirstDesktopMode(IApplication* app);

    IApplication* application() const { return m_app; }
    Board* board() const;
    bool inDesktopMode() const { return m_inDesktopMode; }
    // The board's current page; null without a board or page.
    Slide* page() const;

    // Writes the one line that tells a window without a board that it will draw nothing.
    void reportMissing(const char* window) const;
    // Closes the popups of the surface drawn on; nothing without them.
    void closePopups() const;
    // The pen popup whose pen changes the window follows; null without one.
    KtPensFormWidget* pensPopup() const;

    // The pen the strokes take: the desktop pen in desktop mode, else the board pen.
    QPen strokePen() const;
    // The board pen, whose half width sets an edge's offset in both modes.
    static QPen boardPen();
    // Whether the board's pen state asks an instrument to move rather than draw.
    static bool inMoveMode();

    // A point of `window` on the page under it; the point itself without a board.
    QPointF toPage(const QWidget* window, const QPointF& at) const;
    // A line in the stroke pen's colour and width, put on the page without telling the document;
    // null without a page.
    LineFigureElement* startLine() const;
    // Ends an element put on the page when the pointer went down: recorded as one undo step when
    // it followed the pointer, else taken off the page. False when it was taken off.
    bool finish(IElement* element, bool followed) const;
    // Puts a finished element on the page, tells the document and records it as one undo step;
    // deletes it and answers false without a page.
    bool record(IElement* element) const;

private:
    // The popups of the surface drawn on: the main window's, or the first desktop mode's; null
    // without them.
    IPopups* popups() const;

    IApplication* m_app = nullptr;
    QPointer<QWidget> m_mainWindow;
    // The first desktop mode, the one whose popups an instrument closes.
    QPointer<QObject> m_desktopMode;
    QPointer<Board> m_board;
    bool m_inDesktopMode = false;
};
