#pragma once
// The ink that benchmarks fill their pages with: handwritten words.

#include "BenchSupport.h"

#include "canvas/Board.h"
#include "canvas/InkElement.h"
#include "canvas/Q_CANVAS_ENUM.h"
#include "canvas/Slide.h"

#include <QApplication>
#include <QColor>
#include <QLineF>
#include <QList>
#include <QRandomGenerator>
#include <QSize>

// A handwritten word: a short scribble of 12 segments somewhere on a page of that size. The caller
// owns it until it is added to a slide.
inline InkElement* benchHandwriting(QRandomGenerator& random, const QSize& page)
{
    constexpr int kSegments = 12;
    QPointF at(20 + random.bounded(page.width() - 80.0), 20 + random.bounded(page.height() - 80.0));
    QList<QLineF> lines;
    for (int i = 0; i < kSegments; ++i) {
        const QPointF next = at + QPointF(random.bounded(8.0) - 2, random.bounded(10.0) - 5);
        lines.append(QLineF(at, next));
        at = next;
    }
    auto* ink = new InkElement;
    ink->addStrokeSegments(lines, QColor::fromHsv(random.bounded(360), 200, 160), 3);
    return ink;
}

// The page as a teacher leaves it after writing on it: the board, shown, in the pen's mode while
// a stroke goes onto the page and is painted. (In that mode the board keeps a picture of the page
// and so watches its changes, and the page then reports them that way for the rest of the
// lesson.) The caller chooses its own mode after it.
inline void writtenWithThePen(Board* board, Slide* page, QRandomGenerator& random, const QSize& size)
{
    board->setMode(Q_CANVAS_ENUM::Mode_Pencil);
    board->window()->show();
    Bench::waitUntilShown(board->window());
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    page->add(benchHandwriting(random, size), false);
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}
