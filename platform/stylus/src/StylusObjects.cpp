/*
 * Creates the stylus and renderer objects behind their interfaces, so callers need not know the
 * concrete classes; a null out-pointer gives E_POINTER and creates nothing.
 */
#include "platform/stylus/StylusObjects.h"

#include "DynamicRenderer.h"
#include "RealTimeStylus.h"

namespace Platform::Stylus {

HRESULT createRealTimeStylus(IRealTimeStylus** stylus)
{
    if (!stylus)
        return Com::E_POINTER;
    *stylus = new RealTimeStylus;
    return Com::S_OK;
}

HRESULT createDynamicRenderer(IDynamicRenderer** renderer)
{
    if (!renderer)
        return Com::E_POINTER;
    *renderer = new DynamicRenderer;
    return Com::S_OK;
}

} // namespace Platform::Stylus
