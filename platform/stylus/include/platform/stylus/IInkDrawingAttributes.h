#pragma once
// The look of live ink: colour, tip size, transparency, smoothing and tip shape. A renderer reads
// them when a stroke begins, so a change shows from the next stroke on.

#include "platform/com/IUnknown.h"
#include "platform/stylus/StylusTypes.h"

namespace Platform::Stylus {

class IInkDrawingAttributes : public Com::IUnknown
{
public:
    virtual HRESULT put_Color(quint32 colorBgr) = 0;      // 0x00BBGGRR
    virtual HRESULT get_Color(quint32* colorBgr) = 0;
    virtual HRESULT put_Width(float himetric) = 0;
    virtual HRESULT get_Width(float* himetric) = 0;
    virtual HRESULT put_Height(float himetric) = 0;
    virtual HRESULT get_Height(float* himetric) = 0;
    virtual HRESULT put_Transparency(qint32 transparency) = 0;   // 0 opaque ... 255 invisible
    virtual HRESULT get_Transparency(qint32* transparency) = 0;
    virtual HRESULT put_FitToCurve(bool fit) = 0;
    virtual HRESULT get_FitToCurve(bool* fit) = 0;
    virtual HRESULT put_IgnorePressure(bool ignore) = 0;
    virtual HRESULT get_IgnorePressure(bool* ignore) = 0;
    virtual HRESULT put_PenTip(PenTip tip) = 0;
    virtual HRESULT get_PenTip(PenTip* tip) = 0;

protected:
    ~IInkDrawingAttributes() override = default;
};

inline const QUuid IID_IInkDrawingAttributes{0xE646FC4B, 0xA640, 0x4476, 0x84, 0xB4, 0xA2, 0x94, 0xAE, 0xD7, 0x53, 0x12};

} // namespace Platform::Stylus
