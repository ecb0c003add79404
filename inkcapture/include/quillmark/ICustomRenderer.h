#pragma once
// The writing-brush renderer of the ink capture library, the class "Quillmark.MyWritingBrushRender":
// a client creates it by ProgID from the class registry, gives it a device and a pen through this
// interface and adds it to a stylus object as an asynchronous plug-in (IStylusAsyncPlugin of the
// same object). Each stroke is then drawn as a chain of round dots of the pen's colour whose
// diameter shrinks as the pen moves faster. The renderer takes no lock: the client calls it on the
// thread that delivers the stylus notifications.

#include "platform/com/IUnknown.h"
#include "platform/stylus/StylusTypes.h"

inline constexpr char kMyWritingBrushRenderProgId[] = "Quillmark.MyWritingBrushRender";

// Every method answers S_OK.
class ICustomRenderer : public Platform::Com::IUnknown
{
public:
    // Where the brush is drawn from now on: a painter on a paint device that the client keeps
    // active until the next SetHDC or Clear. The pen of the renderer is set on it.
    virtual Platform::Com::HRESULT SetHDC(Platform::Stylus::DeviceContext hDC) = 0;
    // Updates the widget that the painter paints on (nothing for an image) and lets go of the
    // painter.
    virtual Platform::Com::HRESULT Clear() = 0;
    // The pen width in pixels is also the widest the brush gets. With bUpdate non-zero the
    // painter's pen is set again.
    virtual Platform::Com::HRESULT SetPenWidth(int width, qint32 bUpdate) = 0;
    // 0x00BBGGRR. With bUpdate non-zero the painter's pen is set again.
    virtual Platform::Com::HRESULT SetPenColor(quint32 color, qint32 bUpdate) = 0;
    // Draws the last batch of brush points again.
    virtual Platform::Com::HRESULT drawPoints() = 0;

protected:
    ~ICustomRenderer() override = default;
};

inline const QUuid IID_ICustomRenderer{0xD0D7BB41, 0x9127, 0x4C96, 0x81, 0x2E, 0x95, 0x40, 0xB5, 0x2F, 0x4E, 0x01};
