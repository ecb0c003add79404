#pragma once
// The attributes object of a dynamic renderer.

#include "platform/com/ComObject.h"
#include "platform/stylus/IInkDrawingAttributes.h"

namespace Platform::Stylus {

// The values of the attributes, as a renderer copies them when a stroke begins.
struct InkDrawingValues
{
    quint32 colorBgr = 0;          // black
    float width = 53.0f;           // HIMETRIC, about 2 pixels at 96 pixels per inch
    float height = 53.0f;
    qint32 transparency = 0;
    bool fitToCurve = false;
    bool ignorePressure = false;
    PenTip penTip = IPT_Ball;
};

class InkDrawingAttributes final : public Com::ComObject<IInkDrawingAttributes>
{
public:
    HRESULT QueryInterface(const QUuid& iid, void** object) override;

    HRESULT put_Color(quint32 colorBgr) override;
    HRESULT get_Color(quint32* colorBgr) override;
    HRESULT put_Width(float himetric) override;
    HRESULT get_Width(float* himetric) override;
    HRESULT put_Height(float himetric) override;
    HRESULT get_Height(float* himetric) override;
    HRESULT put_Transparency(qint32 transparency) override;
    HRESULT get_Transparency(qint32* transparency) override;
    HRESULT put_FitToCurve(bool fit) override;
    HRESULT get_FitToCurve(bool* fit) override;
    HRESULT put_IgnorePressure(bool ignore) override;
    HRESULT get_IgnorePressure(bool* ignore) override;
    HRESULT put_PenTip(PenTip tip) override;
    HRESULT get_PenTip(PenTip* tip) override;

    const InkDrawingValues& values() const { return m_values; }

private:
    ~InkDrawingAttributes() override = default;

    InkDrawingValues m_values;
};

} // namespace Platform::Stylus
