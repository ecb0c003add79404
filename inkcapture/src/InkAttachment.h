#pragma once
// The library's one attachment to a window: the stylus object, its live ink renderer and the
// point-reporting plug-in, with the callbacks and the defaults that outlive it. Detached at load
// and after uninit; attached after initWithHwnd. While detached, what acts on the stylus or the
// renderer does nothing. One per process, on the thread that attaches (the caller's GUI thread).

#include "quillmark/QuillmarkExports.h"

#include "platform/com/ComPtr.h"
#include "platform/stylus/IDynamicRenderer.h"
#include "platform/stylus/IInkDrawingAttributes.h"
#include "platform/stylus/IRealTimeStylus.h"
#include "platform/stylus/IStylusPlugin.h"

class InkAttachment
{
public:
    static InkAttachment& instance();

    // Read by the plug-in anew for every call; plain variables, set on the attaching thread.
    QuillmarkPointCallback pointCallback = nullptr;
    QuillmarkRefreshCallback refreshCallback = nullptr;

    void initWithHwnd(Platform::WindowHandle window);
    void uninit();

    void setDefaultDrawingColor(quint32 colorBgr) { m_defaultColor = colorBgr; }
    void setDefaultDrawingWidth(int pixels) { m_defaultWidth = pixels; }
    // Kept within 0-255.
    void setDefaultTransparency(int transparency);

    void setDrawingColor(quint32 colorBgr);
    void setDrawingWidth(int pixels);
    // Unclamped; 255 and above is invisible.
    void setTransparency(int transparency);
    void setEnableRTS(bool enable);
    void setToolType(int type);
    void draw(QPainter* device);
    void renderRefresh();

private:
    InkAttachment() = default;
    Platform::Com::ComPtr<Platform::Stylus::IInkDrawingAttributes> attributes() const;

    bool m_attached = false;
    Platform::Com::ComPtr<Platform::Stylus::IRealTimeStylus> m_stylus;
    Platform::Com::ComPtr<Platform::Stylus::IDynamicRenderer> m_renderer;
    Platform::Com::ComPtr<Platform::Stylus::IStylusAsyncPlugin> m_plugin;
    quint32 m_defaultColor = 0;      // black
    int m_defaultWidth = 8;          // pixels
    int m_defaultTransparency = 0;   // opaque
    int m_tipType = 0;               // 0 ball, 1 rectangle
};
