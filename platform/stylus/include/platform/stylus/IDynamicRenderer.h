#pragma once
// The live ink renderer: a synchronous plug-in of the stylus (it answers IID_IStylusSyncPlugin)
// that draws each stroke while its contact moves and paints into the window's own paint, through
// Draw. With its data cache on it keeps every finished stroke, announces it to the asynchronous
// plug-ins (GUID_DYNAMIC_RENDERER_CACHED_DATA) and paints it until told to release it; a released
// stroke, or a finished one with the cache off, is gone from the next paint. GUI thread only.

#include "platform/com/IUnknown.h"
#include "platform/messages/WindowHandle.h"
#include "platform/stylus/StylusTypes.h"

namespace Platform::Stylus {

class IInkDrawingAttributes;

class IDynamicRenderer : public Com::IUnknown
{
public:
    // The window it draws on; E_INVALIDARG when no window of this process has the handle.
    virtual HRESULT put_HWND(WindowHandle window) = 0;
    // While disabled, strokes that begin are not drawn.
    virtual HRESULT put_Enabled(bool enabled) = 0;
    virtual HRESULT get_Enabled(bool* enabled) = 0;
    // The attributes object of the strokes to come, with a new reference.
    virtual HRESULT get_DrawingAttributes(IInkDrawingAttributes** attributes) = 0;
    virtual HRESULT put_DataCacheEnabled(bool enabled) = 0;
    virtual HRESULT get_DataCacheEnabled(bool* enabled) = 0;
    // Forgets the kept stroke; an unknown id is ignored.
    virtual HRESULT ReleaseCachedData(quint32 strokeId) = 0;
    // Asks the window to repaint what the renderer keeps.
    virtual HRESULT Refresh() = 0;
    // Paints the kept and the live strokes into the paint in progress.
    virtual HRESULT Draw(DeviceContext device) = 0;

protected:
    ~IDynamicRenderer() override = default;
};

inline const QUuid IID_IDynamicRenderer{0x648BF759, 0x1AC1, 0x420F, 0xA6, 0xBE, 0xEB, 0xB9, 0xA8, 0x4E, 0xEB, 0x22};

} // namespace Platform::Stylus
