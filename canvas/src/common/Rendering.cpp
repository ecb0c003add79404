/*
 * Recognises a board's viewport by its parent, then excludes the board's other children.
 */
#include "common/Rendering.h"

#include "canvas/Board.h"

#include <QWidget>

bool isBoardViewport(const QWidget* widget)
{
    const auto* board = widget ? qobject_cast<const Board*>(widget->parentWidget()) : nullptr;
    return board && board->viewport() == widget;
}
