#pragma once
// A board laid out as the tests of its input want it: no frame and no scroll bars, the page's
// top-left at the view's top-left, one page of the view's size, current.

#include "canvas/Board.h"
#include "canvas/Slide.h"

#include <QSize>

inline void layOutPlainBoard(Board& board, Slide* slide, const QSize& size = QSize(800, 600))
{
    board.resize(size);
    board.setFrameShape(QFrame::NoFrame);
    board.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    board.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    board.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    slide->setSceneRect(QRectF(QPointF(0, 0), QSizeF(size)));
    board.insert(slide, true);
}
