#pragma once
// Undo step of a fill change: it keeps the whole previous fill, solid (fillType 1) or gradient
// (fillType 2).

#include "canvas/CanvasGlobal.h"
#include "canvas/ElementAction.h"

#include <QColor>

#include <memory>

class IElementFrame;

class CANVAS_EXPORT ChangeElementFillColorAction : public ElementAction
{
    Q_OBJECT

public:
    ChangeElementFillColorAction(IElement* element, int fillType, const QColor& previous, IElementFrame* frame);
    ChangeElementFillColorAction(IElement* element, int fillType, const QColor& c1, const QColor& c2,
                                 Qt::BrushStyle style, IElementFrame* frame);
    ~ChangeElementFillColorAction() override;

    void redo() override;
    void undo() override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
