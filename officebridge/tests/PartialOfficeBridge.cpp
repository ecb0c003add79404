/*
 * Exports only GetShapeNodePoints, with a recognisable -1 for x.
 */
#include "OfficeBridge.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT void GetShapeNodePoints(IDispatch*, void* x, void*)
{
    *static_cast<float*>(x) = -1;
}
