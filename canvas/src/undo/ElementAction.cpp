/*
 * Passes the parent to QObject, which deletes the action with it.
 */
#include "canvas/ElementAction.h"

ElementAction::ElementAction(QObject* parent)
    : QObject(parent)
{
}

ElementAction::~ElementAction() = default;
