#pragma once
// Base of the engine's undo actions that change elements: a QObject (for its signal) and an
// IAction. Every action is created after its change, holding the value from before it, and is
// pushed without being run.

#include "canvas/CanvasGlobal.h"
#include "canvas/IAction.h"

#include <QObject>

class IElement;

class CANVAS_EXPORT ElementAction : public QObject, public IAction
{
    Q_OBJECT

public:
    explicit ElementAction(QObject* parent = nullptr);
    ~ElementAction() override;

signals:
    // After undo and redo of a style change, so that the element is written again.
    void propertyChanged(IElement* element);
};
