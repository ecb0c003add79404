// The exports of the library, with C linkage (quillmark/QuillmarkExports.h and
// platform/com/ServerExports.h give their types to callers).

#include "CQuillmarkApp.h"
#include "InkAttachment.h"
#include "MyWritingBrushRender.h"

#include "platform/com/ServerExports.h"

#include <type_traits>

// C linkage keeps the names undecorated, so that a client can look a function up by its plain name
// at run time. It also rules out overloads among the exports.
#define QUILLMARK_EXPORT extern "C" Q_DECL_EXPORT

using Platform::Com::HRESULT;

// The attachment is the library's own single object, so a client gets no handle back and passes
// none to the other functions.
QUILLMARK_EXPORT void initWithHwnd(Platform::WindowHandle window)
{
    InkAttachment::instance().initWithHwnd(window);
}

QUILLMARK_EXPORT void uninit()
{
    InkAttachment::instance().uninit();
}

// Only stores the pointer, so it may come before initWithHwnd. Null turns the point reports off,
// since the plug-in tests it before each call.
QUILLMARK_EXPORT void setPointCallbackFunc(QuillmarkPointCallback callback)
{
    InkAttachment::instance().pointCallback = callback;
}

// Read when a stroke has been released, so a change counts from the next one; null means no
// refresh call.
QUILLMARK_EXPORT void setRefreshCallbackFunc(QuillmarkRefreshCallback callback)
{
    InkAttachment::instance().refreshCallback = callback;
}

QUILLMARK_EXPORT void draw(QPainter* device)
{
    InkAttachment::instance().draw(device);
}

QUILLMARK_EXPORT void renderRefresh()
{
    InkAttachment::instance().renderRefresh();
}

// Changes the stored default alone and leaves the current ink as it is; setDrawingColor is the
// call for that.
QUILLMARK_EXPORT void setDefaultDrawingColor(quint32 colorBgr)
{
    InkAttachment::instance().setDefaultDrawingColor(colorBgr);
}

QUILLMARK_EXPORT void setDrawingColor(quint32 colorBgr)
{
    InkAttachment::instance().setDrawingColor(colorBgr);
}

QUILLMARK_EXPORT void setDefaultDrawingWidth(int pixels)
{
    InkAttachment::instance().setDefaultDrawingWidth(pixels);
}

QUILLMARK_EXPORT void setDrawingWidth(int pixels)
{
    InkAttachment::instance().setDrawingWidth(pixels);
}

QUILLMARK_EXPORT void setDefaultTransparency(int transparency)
{
    InkAttachment::instance().setDefaultTransparency(transparency);
}

QUILLMARK_EXPORT void setTransparency(int transparency)
{
    InkAttachment::instance().setTransparency(transparency);
}

// Takes an int, as a plain C interface does; every value but 0 enables, so 2 and -1 do too.
QUILLMARK_EXPORT void setEnableRTS(int enable)
{
    InkAttachment::instance().setEnableRTS(enable != 0);
}

QUILLMARK_EXPORT void setToolType(int type)
{
    InkAttachment::instance().setToolType(type);
}

// Clears the writing-brush renderer made last, while it lives; nothing when none is.
QUILLMARK_EXPORT void debugFunc()
{
    MyWritingBrushRender::clearNewest();
}

// COM finds this function and the three below by their fixed names, so they can't be renamed.
QUILLMARK_EXPORT HRESULT DllGetClassObject(const QUuid& classId, const QUuid& iid, void** object)
{
    return CQuillmarkApp::instance().getClassObject(classId, iid, object);
}

// By COM's convention S_OK lets the caller unload the library and S_FALSE keeps it loaded.
QUILLMARK_EXPORT HRESULT DllCanUnloadNow()
{
    return CQuillmarkApp::instance().canUnloadNow();
}

QUILLMARK_EXPORT HRESULT DllRegisterServer()
{
    return CQuillmarkApp::instance().registerServer();
}

QUILLMARK_EXPORT HRESULT DllUnregisterServer()
{
    return CQuillmarkApp::instance().unregisterServer();
}

// The callers' function types must fit the definitions.
static_assert(std::is_same_v<decltype(&initWithHwnd), QuillmarkInitWithHwnd>);
// A caller that looks a function up by name casts the address to its type, which no linker can
// check; a changed signature stops the build here instead.
static_assert(std::is_same_v<decltype(&uninit), QuillmarkVoidFunction>);
static_assert(std::is_same_v<decltype(&setPointCallbackFunc), QuillmarkSetPointCallbackFunc>);
static_assert(std::is_same_v<decltype(&setRefreshCallbackFunc), QuillmarkSetRefreshCallbackFunc>);
static_assert(std::is_same_v<decltype(&draw), QuillmarkDraw>);
static_assert(std::is_same_v<decltype(&setDrawingColor), QuillmarkSetColor>);
static_assert(std::is_same_v<decltype(&setDrawingWidth), QuillmarkSetInt>);
// Holds because the export takes an int; the bool of the class's method would not fit this type.
static_assert(std::is_same_v<decltype(&setEnableRTS), QuillmarkSetInt>);
static_assert(std::is_same_v<decltype(&DllGetClassObject), DllGetClassObjectFunction>);
static_assert(std::is_same_v<decltype(&DllCanUnloadNow), DllCanUnloadNowFunction>);
static_assert(std::is_same_v<decltype(&DllRegisterServer), DllRegisterServerFunction>);
