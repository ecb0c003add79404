#include "frames/TextEditorToolbar.h"

#include "core/NotBuiltYet.h"

#include "canvas/Board.h"
#include "canvas/SceneElementFrame.h"

TextEditorToolbar::TextEditorToolbar(QGraphicsItem* textItem, SceneElementFrame* frame, Board* board, QWidget* parent)
    : QWidget(parent)
    , m_textItem(textItem)
    , m_frame(frame)
    , m_board(board)
{
    logNotBuiltYet("TextEditorToolbar");
}

TextEditorToolbar::~TextEditorToolbar() = default;

void TextEditorToolbar::setTextItem(QGraphicsItem* item)
{
    m_textItem = item;
}

void TextEditorToolbar::resetToCursorMode()
{
    logNotBuiltYet(Q_FUNC_INFO);
}

void TextEditorToolbar::placeForegroundPanel() {}
void TextEditorToolbar::placeBackgroundPanel() {}
void TextEditorToolbar::hideColorPanel() {}
