#include "OfficeBridge.h"

#include "platform/TouchKeyboard.h"

#include <QtGlobal>

#include <type_traits>

extern "C" {

Q_DECL_EXPORT void GetShapeNodePoints(IDispatch* node, void* x, void* y)
{
    // No Office automation object can be read on this desktop: the caller's values stay, as for
    // a node without a point array.
    Q_UNUSED(node);
    Q_UNUSED(x);
    Q_UNUSED(y);
}

Q_DECL_EXPORT bool IsScreenKeyboardActive()
{
    return Platform::touchKeyboard().isShown();
}

} // extern "C"

// The types callers resolve must match the functions.
static_assert(std::is_same_v<decltype(&GetShapeNodePoints), GetShapeNodePointsFunction>);
static_assert(std::is_same_v<decltype(&IsScreenKeyboardActive), IsScreenKeyboardActiveFunction>);
