#pragma once
// The board of the frame tests: no frame and no scroll bars, the page's top-left at the view's
// top-left, one page of the given size, current.

#include "canvas/Board.h"
#include "canvas/Slide.h"

inline void layOutFrameTestBoard(Board& board, Slide* slide, const QSize& size)
{
    board.resize(size);
    board.setFrameShape(QFrame::NoFrame);
    board.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    board.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    board.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    slide->setSceneRect(QRectF(QPointF(0, 0), QSizeF(size)));
    board.insert(slide, true);
}
