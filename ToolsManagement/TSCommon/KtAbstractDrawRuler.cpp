/*
 * Hands singleFactor() to the shared base, once at construction and afresh on each rotateCursor()
 * call.
 */
#include "KtAbstractDrawRuler.h"

#include "TSCommonResources.h"
#include "ToolScale.h"

KtAbstractDrawRuler::KtAbstractDrawRuler()
    : DrawInstrumentBase(singleFactor())
{
}

QCursor KtAbstractDrawRuler::rotateCursor()
{
    return DrawInstrumentBase::rotateCursor(QLatin1String(TSCommonResources::kRotateCursorPng), singleFactor());
}
