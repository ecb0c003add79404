#pragma once
// The floating format bar of a text element being edited on a page. The page's scene frame makes
// one, places it under the text and shows it while the text is edited.
//
// Least form: it keeps the edited element and answers the frame's calls; its controls come with
// the text editing tools.

#include "canvas/Q_CANVAS_ENUM.h"

#include <QPointer>
#include <QWidget>

class Board;
class QGraphicsItem;
class SceneElementFrame;

class TextEditorToolbar : public QWidget
{
    Q_OBJECT

public:
    TextEditorToolbar(QGraphicsItem* textItem, SceneElementFrame* frame, Board* board, QWidget* parent);
    ~TextEditorToolbar() override;

    // The element being edited (need not be a text element: every operation checks).
    void setTextItem(QGraphicsItem* item);
    QGraphicsItem* textItem() const { return m_textItem; }
    // Back to typing: every toggle off, the cursor mode on.
    void resetToCursorMode();
    // An open colour panel follows the toolbar.
    void placeForegroundPanel();
    void placeBackgroundPanel();

public slots:
    void hideColorPanel();

signals:
    void modeChanged(Q_CANVAS_ENUM::ModeType mode);

private:
    QGraphicsItem* m_textItem = nullptr;
    SceneElementFrame* m_frame = nullptr;
    QPointer<Board> m_board;
};
