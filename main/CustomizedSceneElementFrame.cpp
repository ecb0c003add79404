/*
 * Ties a scene element frame to its board and ends text editing on request, doing nothing while no
 * text is edited.
 */
#include "CustomizedSceneElementFrame.h"

#include "canvas/Board.h"

CustomizedSceneElementFrame::CustomizedSceneElementFrame(bool flag, Board* board, QGraphicsItem* parent)
    : SceneElementFrame(flag, parent)
    , m_board(board)
{
}

CustomizedSceneElementFrame::~CustomizedSceneElementFrame() = default;

void CustomizedSceneElementFrame::onEndTextEditState()
{
    if (isTextItemEditing())
        textItemEndEdit();
}
