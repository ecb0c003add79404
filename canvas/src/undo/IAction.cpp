/*
 * Defines the destructor of the action base class out of line.
 */
#include "canvas/IAction.h"

IAction::~IAction() = default;
