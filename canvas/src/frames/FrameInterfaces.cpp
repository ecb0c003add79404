/*
 * Defines the destructors of three interface classes out of line, all defaulted.
 */
#include "canvas/IElementFrame.h"
#include "canvas/ISceneElementFrame.h"
#include "canvas/IUtilityElement.h"

IElementFrame::~IElementFrame() = default;
ISceneElementFrame::~ISceneElementFrame() = default;
IUtilityElement::~IUtilityElement() = default;
