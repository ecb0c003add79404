/*
 * Holds the ink settings that a caller changes through the interface and that a renderer copies
 * through values() at the start of a stroke. Setters store at once and, apart from the pen tip,
 * accept whatever they are given; limits on size and transparency are applied when the values
 * become an InkLook.
 */
#include "InkDrawingAttributes.h"

namespace Platform::Stylus {

using namespace Platform::Com;

namespace {

// Shared by the getters: a null target gives E_POINTER and leaves the settings alone.
template <typename T>
HRESULT read(const T& value, T* out)
{
    if (!out)
        return E_POINTER;
    *out = value;
    return S_OK;
}

} // namespace

HRESULT InkDrawingAttributes::QueryInterface(const QUuid& iid, void** object)
{
    return answer(iid, object, {{IID_IUnknown, this}, {IID_IInkDrawingAttributes, this}});
}

// The top byte is dropped, so 0xFF0000FF is stored and read back as 0x000000FF, red. Opacity comes
// from the transparency alone.
HRESULT InkDrawingAttributes::put_Color(quint32 colorBgr) { m_values.colorBgr = colorBgr & 0x00FFFFFFu; return S_OK; }
HRESULT InkDrawingAttributes::get_Color(quint32* colorBgr) { return read(m_values.colorBgr, colorBgr); }
HRESULT InkDrawingAttributes::put_Width(float himetric) { m_values.width = himetric; return S_OK; }
HRESULT InkDrawingAttributes::get_Width(float* himetric) { return read(m_values.width, himetric); }
HRESULT InkDrawingAttributes::put_Height(float himetric) { m_values.height = himetric; return S_OK; }
HRESULT InkDrawingAttributes::get_Height(float* himetric) { return read(m_values.height, himetric); }
// Stored unclamped: 300 reads back as 300, although it paints like 255, fully transparent.
HRESULT InkDrawingAttributes::put_Transparency(qint32 transparency) { m_values.transparency = transparency; return S_OK; }
HRESULT InkDrawingAttributes::get_Transparency(qint32* transparency) { return read(m_values.transparency, transparency); }
HRESULT InkDrawingAttributes::put_FitToCurve(bool fit) { m_values.fitToCurve = fit; return S_OK; }
HRESULT InkDrawingAttributes::get_FitToCurve(bool* fit) { return read(m_values.fitToCurve, fit); }
HRESULT InkDrawingAttributes::put_IgnorePressure(bool ignore) { m_values.ignorePressure = ignore; return S_OK; }
HRESULT InkDrawingAttributes::get_IgnorePressure(bool* ignore) { return read(m_values.ignorePressure, ignore); }
HRESULT InkDrawingAttributes::put_PenTip(PenTip tip)
{
    // An unknown tip is refused and the previous one stays.
    if (tip != IPT_Ball && tip != IPT_Rectangle)
        return E_INVALIDARG;
    m_values.penTip = tip;
    return S_OK;
}
HRESULT InkDrawingAttributes::get_PenTip(PenTip* tip) { return read(m_values.penTip, tip); }

} // namespace Platform::Stylus
