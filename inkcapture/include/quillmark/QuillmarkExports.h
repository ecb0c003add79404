#pragma once
// The exports of the ink capture library Quillmark (libQuillmark.so), by these names with C
// linkage. Programs never link the library: they load it by name from their own folder and resolve
// each function when they call it. The library attaches pen and touch capture to one window, draws
// the live stroke on it and reports every press, move and release through the point callback;
// when a finished stroke's live drawing is let go and no contact is down it calls the refresh
// callback. Both callbacks run on the thread that attached the window, inside its event handling,
// and must return quickly. Colours are 0x00BBGGRR, widths screen pixels. No export reports an
// error; the library writes its few diagnostics to the log category "kt.quillmark".

#include "platform/messages/WindowHandle.h"

#include <QtGlobal>

class QPainter;

// Phases of a reported point.
inline constexpr int kQuillmarkPress = 1;
inline constexpr int kQuillmarkMove = 2;
inline constexpr int kQuillmarkRelease = 3;

extern "C" {
// cursorId: the contact's stylus id, the same from press to release; x and y: window pixels (whole
// numbers); width and height: the contact's size in pixels, 0 when the input carries none.
typedef void (*QuillmarkPointCallback)(int cursorId, int phase, float x, float y, int width, int height);
typedef void (*QuillmarkRefreshCallback)();

typedef void (*QuillmarkInitWithHwnd)(Platform::WindowHandle window);
typedef void (*QuillmarkVoidFunction)();   // uninit, renderRefresh, debugFunc
typedef void (*QuillmarkSetPointCallbackFunc)(QuillmarkPointCallback callback);
typedef void (*QuillmarkSetRefreshCallbackFunc)(QuillmarkRefreshCallback callback);
typedef void (*QuillmarkDraw)(QPainter* device);   // the painter of the window's paint in progress
typedef void (*QuillmarkSetColor)(quint32 colorBgr);   // setDefaultDrawingColor, setDrawingColor
typedef void (*QuillmarkSetInt)(int value);   // the widths, transparencies, setEnableRTS, setToolType
}

inline constexpr char kQuillmarkLibrary[] = "Quillmark";

inline constexpr char kInitWithHwnd[] = "initWithHwnd";
inline constexpr char kUninit[] = "uninit";
inline constexpr char kSetPointCallbackFunc[] = "setPointCallbackFunc";
inline constexpr char kSetRefreshCallbackFunc[] = "setRefreshCallbackFunc";
inline constexpr char kDraw[] = "draw";
inline constexpr char kRenderRefresh[] = "renderRefresh";
inline constexpr char kSetDefaultDrawingColor[] = "setDefaultDrawingColor";
inline constexpr char kSetDrawingColor[] = "setDrawingColor";
inline constexpr char kSetDefaultDrawingWidth[] = "setDefaultDrawingWidth";
inline constexpr char kSetDrawingWidth[] = "setDrawingWidth";
inline constexpr char kSetDefaultTransparency[] = "setDefaultTransparency";
inline constexpr char kSetTransparency[] = "setTransparency";
inline constexpr char kSetEnableRTS[] = "setEnableRTS";
inline constexpr char kSetToolType[] = "setToolType";
inline constexpr char kDebugFunc[] = "debugFunc";
