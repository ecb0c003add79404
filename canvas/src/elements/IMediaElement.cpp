/*
 * Defines the media interface's destructor out of line, with default behaviour.
 */
#include "canvas/IMediaElement.h"

IMediaElement::~IMediaElement() = default;
