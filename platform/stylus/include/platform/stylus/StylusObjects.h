#pragma once
// The platform's stylus classes: the real-time stylus and the dynamic renderer. Each creation
// gives the caller one reference.

#include "platform/stylus/IDynamicRenderer.h"
#include "platform/stylus/IRealTimeStylus.h"

namespace Platform::Stylus {

HRESULT createRealTimeStylus(IRealTimeStylus** stylus);
HRESULT createDynamicRenderer(IDynamicRenderer** renderer);

} // namespace Platform::Stylus
