#pragma once
// What the board does with a tool program's results: commands 1 to 5 of the tool link. Lines,
// angles and arcs land under the screen points where the tool drew them, on the current page of
// the window mode's board, in that mode's pen; each is answered with "5;" (an arc's answer after a
// short delay, on a timer, never in an event loop of its own). A picture goes beside the tool's
// window, as the board's own windows place theirs, so that it is not hidden under it; in the
// middle when that window is not found. GUI thread only.

#include <QByteArray>
#include <QObject>
#include <QRect>
#include <QStringList>

#include <functional>

class Board;
class IApplication;

// The board of the window mode current now: the main window's in board mode, the desktop mode's
// in desktop mode; null when that board does not exist.
Board* currentModeBoard(IApplication* app);

class KtToolResults
{
public:
    using Reply = std::function<void(int clientId, const QByteArray& payload)>;
    // How long the answer to an arc waits, so that the page shows the arc before the tool takes
    // its preview away.
    static constexpr int kArcAnswerDelayMs = 100;
    // Screen coordinates and sizes a tool may report, in pixels either way of the origin: far
    // beyond any desktop. A shape with a value outside is not placed.
    static constexpr int kMaxCoordinate = 1 << 20;

    // The board a shape goes to; currentModeBoard(app) when none is given.
    using BoardOf = std::function<Board*()>;
    // Where a tool's window lies on the screen; an empty rectangle when it is not known.
    using WindowOf = std::function<QRect(int clientId)>;

    // app may be null: pictures and pages are then not taken, shapes not written to the document.
    KtToolResults(IApplication* app, Reply reply, BoardOf boardOf = BoardOf(), WindowOf windowOf = WindowOf());

    // fields: the payload's text split at ";" keeping empty fields; field 0 is the command (1 to 5).
    void handle(int clientId, const QStringList& fields);

private:
    IApplication* m_app;
    Reply m_reply;
    BoardOf m_boardOf;
    WindowOf m_windowOf;
    QObject m_context;   // the arcs' delayed answers go with it
};
