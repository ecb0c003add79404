#include "frames/CustomizedSceneElementFrame.h"

#include "canvas/Board.h"
#include "canvas/IElement.h"
#include "canvas/RemoveAction.h"
#include "canvas/Slide.h"
#include "canvas/UndoManager.h"

#include <QSet>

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

void CustomizedSceneElementFrame::onDelete()
{
    auto* slide = qobject_cast<Slide*>(scene());
    if (!slide || !m_board)
        return;
    QList<IElement*> elements;
    QSet<QGraphicsItem*> items;
    for (QGraphicsItem* item : slide->selectedItems()) {
        if (IElement* element = toElement(item); element && item != this) {
            elements.append(element);
            items.insert(item);
        }
    }
    if (elements.isEmpty())
        return;
    slide->remove(elements, false);
    m_board->undoManager()->push(new RemoveAction(slide, items));
}
