/*
 * Keeps a mode's link to its board and supplies do-nothing defaults for the hooks.
 */
#include "canvas/IBoardMode.h"

#include "canvas/Board.h"

#include <QPointer>

struct IBoardMode::Private
{
    // Becomes null once the board is destroyed.
    QPointer<Board> board;
};

IBoardMode::IBoardMode(Board* board)
    : d(std::make_unique<Private>())
{
    d->board = board;
}

IBoardMode::~IBoardMode() = default;

Board* IBoardMode::board() const
{
    return d->board;
}

void IBoardMode::activate()
{
}

void IBoardMode::deactivate()
{
}

bool IBoardMode::handleEvent(QEvent*)
{
    return false;
}
