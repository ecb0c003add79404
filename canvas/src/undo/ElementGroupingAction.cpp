#include "canvas/ElementGroupingAction.h"

ElementGroupingAction::ElementGroupingAction(QObject* parent)
    : QObject(parent)
{
}

ElementGroupingAction::~ElementGroupingAction() = default;
