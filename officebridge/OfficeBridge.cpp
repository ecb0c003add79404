#include "OfficeBridge.h"

#include "platform/OfficeObject.h"
#include "platform/TouchKeyboard.h"

#include <QtGlobal>

#include <type_traits>

extern "C" {

Q_DECL_EXPORT void GetShapeNodePoints(IDispatch* node, void* x, void* y)
{
    // The automation objects of this desktop are those of our office layer: the node is one.
    auto* object = reinterpret_cast<Platform::IOfficeObject*>(node);
    if (!object || !x || !y)
        return;
    // Points: a two-dimensional array, one row of x and y (the automation's (1, 1) and (1, 2)).
    const QVariantList rows = object->property("Points").toList();
    const QVariantList row = rows.value(0).toList();
    if (row.size() < 2)
        return;
    *static_cast<float*>(x) = row.at(0).toFloat();
    *static_cast<float*>(y) = row.at(1).toFloat();
}

Q_DECL_EXPORT bool IsScreenKeyboardActive()
{
    return Platform::touchKeyboard().isShown();
}

} // extern "C"

// The types callers resolve must match the functions.
static_assert(std::is_same_v<decltype(&GetShapeNodePoints), GetShapeNodePointsFunction>);
static_assert(std::is_same_v<decltype(&IsScreenKeyboardActive), IsScreenKeyboardActiveFunction>);
