/*
 * Attaches ink capture to one window and draws the live strokes there. initWithHwnd creates the
 * stylus object, hooks the renderer and the point plug-in into it and then switches capture on;
 * uninit releases them again. The default colour, width and transparency are applied during
 * initWithHwnd, while the drawing setters change the running renderer through attributes. A call
 * whose stylus or renderer is missing does nothing.
 */
#include "InkAttachment.h"

#include "InkUnits.h"
#include "QuillmarkClasses.h"
#include "QuillmarkLog.h"

#include "platform/com/ComRuntime.h"
#include "platform/stylus/StylusObjects.h"

#include <algorithm>

using namespace Platform::Com;
using namespace Platform::Stylus;

// Debug messages are off unless a logging rule enables them, so setDrawingWidth normally logs
// nothing.
Q_LOGGING_CATEGORY(lcQuillmark, "kt.quillmark", QtInfoMsg)

InkAttachment& InkAttachment::instance()
{
    // Never destroyed: at exit the objects it holds may point into libraries already gone.
    static InkAttachment* s_attachment = new InkAttachment;
    return *s_attachment;
}

void InkAttachment::initWithHwnd(Platform::WindowHandle window)
{
    // A second attachment replaces the first; releasing the old objects ends its capture.
    m_plugin.reset();
    m_renderer.reset();
    m_stylus.reset();
    initializeApartment();
    // Set before anything can fail, so that uninit still ends the apartment when no stylus object
    // was created.
    m_attached = true;

    if (failed(createRealTimeStylus(m_stylus.put()))) {
        qCWarning(lcQuillmark) << "Could not create the stylus object; no ink on window" << window;
        return;
    }
    m_stylus->put_HWND(window);
    // Packets are asked to carry position alone; the 2 in the next call must match this array's
    // length.
    const QUuid properties[] = {GUID_PACKETPROPERTY_GUID_X, GUID_PACKETPROPERTY_GUID_Y};
    m_stylus->SetDesiredPacketDescription(2, properties);
    if (const auto multiTouch = m_stylus.as<IRealTimeStylus3>(IID_IRealTimeStylus3))
        multiTouch->put_MultiTouchEnable(true);

    if (succeeded(createDynamicRenderer(m_renderer.put()))) {
        m_renderer->put_HWND(window);
        quint32 count = 0;
        const auto sync = m_renderer.as<IStylusSyncPlugin>(IID_IStylusSyncPlugin);
        // The count of plug-ins already present serves as the index, which appends the renderer
        // after them.
        if (sync && succeeded(m_stylus->GetStylusSyncPluginCount(&count)))
            m_stylus->AddStylusSyncPlugin(count, sync.get());
    } else {
        qCWarning(lcQuillmark) << "Could not create the live ink renderer; no live ink on window" << window;
    }

    // Through the class registry: without the registration there is live ink but no point.
    if (succeeded(createInstance(CLSID_MyStylusAsyncPlugin, IID_IStylusAsyncPlugin, m_plugin.putVoid()))) {
        quint32 count = 0;
        if (succeeded(m_stylus->GetStylusAsyncPluginCount(&count)))
            m_stylus->AddStylusAsyncPlugin(count, m_plugin.get());
    }

    // Capture starts once the plug-ins are in place, and even without a renderer, so points can
    // still be reported.
    m_stylus->put_Enabled(true);
    if (!m_renderer)
        return;
    m_renderer->put_Enabled(true);
    if (const auto look = attributes()) {
        look->put_FitToCurve(true);
        look->put_Transparency(m_defaultTransparency);
        look->put_Color(m_defaultColor);
        look->put_Width(float(himetricWidth(m_defaultWidth)));
        look->put_IgnorePressure(true);
    }
    // Each finished stroke is kept until the plug-in lets it go, so that draw can repaint it.
    m_renderer->put_DataCacheEnabled(true);
}

void InkAttachment::uninit()
{
    if (!m_attached)
        return;
    m_stylus.reset();
    m_renderer.reset();
    m_plugin.reset();
    m_attached = false;
    // Comes last, because the objects released above must not outlive the apartment.
    uninitializeApartment();
}

void InkAttachment::setDefaultTransparency(int transparency)
{
    // 300 becomes 255 and -5 becomes 0; the value reaches the renderer at the next initWithHwnd.
    m_defaultTransparency = std::clamp(transparency, 0, 255);
}

// Null while nothing is attached or no renderer exists, so callers test the result before using
// it.
ComPtr<IInkDrawingAttributes> InkAttachment::attributes() const
{
    ComPtr<IInkDrawingAttributes> look;
    if (m_attached && m_renderer)
        m_renderer->get_DrawingAttributes(look.put());
    return look;
}

void InkAttachment::setDrawingColor(quint32 colorBgr)
{
    if (const auto look = attributes())
        look->put_Color(colorBgr);
}

void InkAttachment::setDrawingWidth(int pixels)
{
    const auto look = attributes();
    if (!look)
        return;
    const int width = himetricWidth(pixels);
    qCDebug(lcQuillmark, "setDrawingWidth:%d,%d", pixels, width);
    look->put_Width(float(width));
    // With 10 pixels the rectangle is 5 wide and 10 high; integer division makes 5 pixels 2 wide.
    // The other tip gets equal width and height.
    if (m_tipType == 1) {
        // A rectangle half as wide as high.
        look->put_Width(float(himetricWidth(pixels / 2)));
        look->put_Height(float(width));
    } else {
        look->put_Height(float(width));
    }
}

void InkAttachment::setTransparency(int transparency)
{
    if (const auto look = attributes())
        look->put_Transparency(transparency);
}

void InkAttachment::setEnableRTS(bool enable)
{
    if (m_attached && m_stylus)
        m_stylus->put_Enabled(enable);
}

void InkAttachment::setToolType(int type)
{
    // The new tip's width rule applies from the next setDrawingWidth.
    m_tipType = type == 1 ? 1 : 0;
    // Another number, such as 2, selects the equal-sided width rule above but leaves the
    // renderer's tip as it was.
    if (type != 0 && type != 1)
        return;
    if (const auto look = attributes())
        look->put_PenTip(type == 1 ? IPT_Rectangle : IPT_Ball);
    if (type == 0 && m_attached && m_renderer)
        m_renderer->put_Enabled(true);
}

void InkAttachment::draw(QPainter* device)
{
    if (m_attached && m_renderer && device)
        m_renderer->Draw(device);
}

void InkAttachment::renderRefresh()
{
    if (m_attached && m_renderer)
        m_renderer->Refresh();
}
