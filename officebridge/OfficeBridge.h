#pragma once
// The functions of the Office bridge library, exported by these names with C linkage. Programs
// never link the library: they load it by name at run time (OfficeBridgeLoader) and carry on
// without it.

struct IDispatch;   // an Office automation object, opaque to us

extern "C" {
// Copies the point of one freeform-shape node into x and y, each room for one element of the
// node's point array (a 4-byte float for PowerPoint); leaves them as they are when the node
// cannot be read. On this desktop node is a Platform::IOfficeObject of the office layer.
typedef void (*GetShapeNodePointsFunction)(IDispatch* node, void* x, void* y);
// True while the touch keyboard occupies a part of the screen; false on every failure.
typedef bool (*IsScreenKeyboardActiveFunction)();
}

inline constexpr char kOfficeBridgeLibrary[] = "OfficeBridge";
inline constexpr char kGetShapeNodePoints[] = "GetShapeNodePoints";
inline constexpr char kIsScreenKeyboardActive[] = "IsScreenKeyboardActive";
