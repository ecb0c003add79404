#pragma once
// Undo step of swapping the stacking order of two elements. undo gives a the z zA and b the z zB;
// redo swaps them again.

#include "canvas/CanvasGlobal.h"
#include "canvas/IAction.h"

#include <QObject>

#include <memory>

class IElement;
class IElementFrame;

class CANVAS_EXPORT ExchangeElementZValueAction : public QObject, public IAction
{
    Q_OBJECT

public:
    ExchangeElementZValueAction(IElement* a, IElement* b, double zA, double zB, IElementFrame* frame);
    ~ExchangeElementZValueAction() override;

    void redo() override;
    void undo() override;

signals:
    void propertyChanged(IElement* a, IElement* b);

private:
    struct Private;
    std::unique_ptr<Private> d;
};
