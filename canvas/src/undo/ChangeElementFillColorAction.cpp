#include "canvas/ChangeElementFillColorAction.h"

#include "common/CanvasNotBuiltYet.h"

struct ChangeElementFillColorAction::Private
{
    IElement* element = nullptr;
    int fillType = 0;
    QColor color1;
    QColor color2;
    Qt::BrushStyle style = Qt::NoBrush;
    IElementFrame* frame = nullptr;
};

ChangeElementFillColorAction::ChangeElementFillColorAction(IElement* element, int fillType, const QColor& previous,
                                                           IElementFrame* frame)
    : d(std::make_unique<Private>(Private{element, fillType, previous, QColor(), Qt::SolidPattern, frame}))
{
}

ChangeElementFillColorAction::ChangeElementFillColorAction(IElement* element, int fillType, const QColor& c1,
                                                           const QColor& c2, Qt::BrushStyle style,
                                                           IElementFrame* frame)
    : d(std::make_unique<Private>(Private{element, fillType, c1, c2, style, frame}))
{
}

ChangeElementFillColorAction::~ChangeElementFillColorAction() = default;

void ChangeElementFillColorAction::redo() { notBuiltYet(Q_FUNC_INFO); }
void ChangeElementFillColorAction::undo() { notBuiltYet(Q_FUNC_INFO); }
