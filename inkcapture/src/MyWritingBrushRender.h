#pragma once
// The library's writing-brush renderer, its second class ("Quillmark.MyWritingBrushRender"): a
// client creates it by class id, gives it a device and a pen through ICustomRenderer and adds it to
// a stylus object as an asynchronous plug-in; the renderer feeds the pen points of each stroke to
// its stroke builder and draws every batch of brush points that the builder emits, as round dots.
// Nothing in the suite creates one. Lives from its creation to the release of its last reference
// and keeps the library loaded so long.

#include "WXBezierCurve.h"

#include "quillmark/ICustomRenderer.h"

#include "platform/com/ComInterfacePart.h"
#include "platform/com/ComObject.h"
#include "platform/stylus/IStylusPlugin.h"

#include <QPen>

#include <optional>

class MyWritingBrushRender final : public Platform::Com::ComObject<Platform::Com::IDispatch>
{
public:
    MyWritingBrushRender();

    Platform::Com::HRESULT QueryInterface(const QUuid& iid, void** object) override;

    // Clears the renderer made last, while it lives (debugFunc).
    static void clearNewest();

private:
    // Where and with which pen the brush is drawn.
    class XMyCustomRender final : public Platform::Com::ComInterfacePart<ICustomRenderer, MyWritingBrushRender>
    {
    public:
        using ComInterfacePart::ComInterfacePart;

        Platform::Com::HRESULT SetHDC(Platform::Stylus::DeviceContext hDC) override;
        Platform::Com::HRESULT Clear() override;
        Platform::Com::HRESULT SetPenWidth(int width, qint32 bUpdate) override;
        Platform::Com::HRESULT SetPenColor(quint32 color, qint32 bUpdate) override;
        Platform::Com::HRESULT drawPoints() override;

        // A batch that the stroke builder emitted: kept and drawn.
        void draw(Quillmark::BrushPoints points);

    private:
        // Sets a new pen of the pen width and colour on the device, first putting back the pen
        // that the last one replaced.
        void selectPen();
        bool deviceReady() const;

        Platform::Stylus::DeviceContext m_device = nullptr;
        quint32 m_penColor = 0;   // 0x00BBGGRR, black
        int m_penWidth = 1;       // pixels
        std::optional<QPen> m_pen;
        std::optional<QPen> m_replacedPen;
        Quillmark::BrushPoints m_brushPoints;
    };

    // The stylus plug-in: hands the pen points of each stroke, in window pixels, to the builder.
    class XMyStylusSyncPlugin final
        : public Platform::Com::ComInterfacePart<Platform::Stylus::IStylusAsyncPlugin, MyWritingBrushRender>
    {
    public:
        using ComInterfacePart::ComInterfacePart;

        Platform::Com::HRESULT StylusDown(Platform::Stylus::IRealTimeStylus* source,
                                          const Platform::Stylus::StylusInfo& stylus, quint32 propertyCount,
                                          const qint32* packet) override;
        Platform::Com::HRESULT StylusUp(Platform::Stylus::IRealTimeStylus* source,
                                        const Platform::Stylus::StylusInfo& stylus, quint32 propertyCount,
                                        const qint32* packet) override;
        Platform::Com::HRESULT Packets(Platform::Stylus::IRealTimeStylus* source,
                                       const Platform::Stylus::StylusInfo& stylus, quint32 packetCount,
                                       quint32 valueCount, const qint32* values) override;
        Platform::Com::HRESULT CustomStylusDataAdded(Platform::Stylus::IRealTimeStylus* source, const QUuid& guidId,
                                                     quint32 size, const void* data) override;
        Platform::Com::HRESULT Error(Platform::Stylus::IRealTimeStylus* source,
                                     Platform::Stylus::IStylusPlugin* plugin, quint32 dataInterest,
                                     Platform::Com::HRESULT errorCode) override;
        Platform::Com::HRESULT DataInterest(quint32* dataInterest) override;
    };

    ~MyWritingBrushRender() override;

    XMyCustomRender m_xMyCustomRender{*this};
    XMyStylusSyncPlugin m_xMyStylusSyncPlugin{*this};
    // Emits to this renderer's own drawing, whatever other renderers are alive.
    Quillmark::WXBezierCurve m_builder;
};
