#pragma once
// Undo step of a line colour (alpha included) or line width change of a figure, path or ink.

#include "canvas/CanvasGlobal.h"
#include "canvas/ElementAction.h"

#include <QColor>

#include <memory>

class IElementFrame;

class CANVAS_EXPORT ChangeElementLineStyleAction : public ElementAction
{
    Q_OBJECT

public:
    ChangeElementLineStyleAction(IElement* element, const QColor& previousColor, IElementFrame* frame);
    ChangeElementLineStyleAction(IElement* element, int previousWidth, IElementFrame* frame);
    ~ChangeElementLineStyleAction() override;

    void redo() override;
    void undo() override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
