/*
 * Gives the interface's virtual destructor its one out-of-line definition.
 */
#include "canvas/IHandwritingRecognizer.h"

IHandwritingRecognizer::~IHandwritingRecognizer() = default;
