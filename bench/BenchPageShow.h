#pragma once
// The time from choosing a page in the page panel to the end of the board's first paint of it,
// shared by the benchmarks that switch pages.

#include "ktpagenavigationwidget/KtPageNavigationWidget.h"

#include "canvas/Board.h"

#include <QElapsedTimer>

namespace Bench {

inline double pageShowMs(KtPageNavigationWidget* navigator, Board* board, int index)
{
    QElapsedTimer clock;
    clock.start();
    navigator->setCurrentPage(index);
    board->viewport()->repaint();
    return clock.nsecsElapsed() / 1e6;
}

} // namespace Bench
