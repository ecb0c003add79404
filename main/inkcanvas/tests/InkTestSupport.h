#pragma once
// What the pen-input tests share: the real ink capture library behind the binding, and a board
// whose view and scene coordinates are easy to follow.

#include "pen/DrawingStateMgr.h"

#include "canvas/Q_CANVAS_ENUM.h"

#include "platform/stylus/FakeStylusSource.h"
#include "platform/stylus/ScreenMetrics.h"

#include <QList>
#include <QPoint>
#include <QWidget>

class Board;
class MultiInkCanvas;
class QGraphicsPathItem;
class Slide;

// Points the binding at the library in the build's program folder (before the binding's first
// use) and registers the library's classes, so that it reports points. Fails the test otherwise.
bool useRealQuillmark();

// A window with a board of the display mode showing one page, (0, 0) to (800, 600): no frame, no
// scroll bars, the page's top-left at the view's, so that a view point at zoom z is the scene point
// times z.
class BoardHost
{
public:
    explicit BoardHost(Q_CANVAS_ENUM::SceneDisplayMode mode);

    void setZoom(double zoom);

    QWidget window;
    Board* board;
    Slide* slide;
};

// A canvas laid over the board of a host, as the owners lay it, with the library bound to it.
struct CanvasOnBoard
{
    explicit CanvasOnBoard(Q_CANVAS_ENUM::SceneDisplayMode mode, QPoint offset = QPoint());
    ~CanvasOnBoard();

    // The desktop board's preview paths on the page.
    QList<QGraphicsPathItem*> previews() const;

    BoardHost host;
    MultiInkCanvas* canvas;
};

// What one pen-input test runs with: the screen at 96 pixels per inch, the fake stylus source in
// place of the toolkit's input, and the two pen records, given back as they were at the end.
class PenTestScope
{
public:
    PenTestScope();
    ~PenTestScope();
    PenTestScope(const PenTestScope&) = delete;
    PenTestScope& operator=(const PenTestScope&) = delete;

private:
    Platform::Stylus::PixelsPerInchOverride m_screen{QSize(96, 96)};
    DrawingState m_savedNormal;
    DrawingState m_savedDesktop;

public:
    // Declared after the screen: it reads the screen's resolution.
    Platform::Stylus::FakeStylusSource source;
};
