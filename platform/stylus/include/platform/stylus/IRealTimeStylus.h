#pragma once
// The stylus object: attached to one window, it turns the pen, touch and mouse input on that
// window into notifications of its plug-ins (IStylusPlugin.h), synchronous ones first. It starts
// disabled, with packets of X and Y and multi-touch off. GUI thread only.

#include "platform/com/IUnknown.h"
#include "platform/messages/WindowHandle.h"
#include "platform/stylus/StylusTypes.h"

namespace Platform::Stylus {

class IStylusAsyncPlugin;
class IStylusSyncPlugin;

class IRealTimeStylus : public Com::IUnknown
{
public:
    // Attaches to the window of this process with the handle; E_INVALIDARG when there is none.
    virtual HRESULT put_HWND(WindowHandle window) = 0;
    // The properties of every packet, in order; X and Y must come first.
    virtual HRESULT SetDesiredPacketDescription(quint32 count, const QUuid* properties) = 0;
    virtual HRESULT GetStylusSyncPluginCount(quint32* count) = 0;
    // Inserts the plug-in at index (0 to the count); the stylus holds a reference.
    virtual HRESULT AddStylusSyncPlugin(quint32 index, IStylusSyncPlugin* plugin) = 0;
    // The plug-in at index, with a new reference.
    virtual HRESULT GetStylusSyncPlugin(quint32 index, IStylusSyncPlugin** plugin) = 0;
    virtual HRESULT GetStylusAsyncPluginCount(quint32* count) = 0;
    virtual HRESULT AddStylusAsyncPlugin(quint32 index, IStylusAsyncPlugin* plugin) = 0;
    virtual HRESULT GetStylusAsyncPlugin(quint32 index, IStylusAsyncPlugin** plugin) = 0;
    // While disabled no notification is made.
    virtual HRESULT put_Enabled(bool enabled) = 0;
    virtual HRESULT get_Enabled(bool* enabled) = 0;
    // For synchronous plug-ins: data handed to the asynchronous plug-ins (CustomStylusDataAdded)
    // right after the notification in progress. The bytes are copied.
    virtual HRESULT AddCustomStylusDataToQueue(const QUuid& guidId, quint32 size, const void* data) = 0;

protected:
    ~IRealTimeStylus() override = default;
};

// The same object's multi-touch switch: with it on, several contacts can be down at once; with it
// off only the first contact is reported until it lifts.
class IRealTimeStylus3 : public Com::IUnknown
{
public:
    virtual HRESULT put_MultiTouchEnable(bool enable) = 0;
    virtual HRESULT get_MultiTouchEnable(bool* enable) = 0;

protected:
    ~IRealTimeStylus3() override = default;
};

inline const QUuid IID_IRealTimeStylus{0x418801A0, 0xE0DD, 0x44F4, 0xAF, 0x46, 0x33, 0x7F, 0x82, 0x63, 0xDF, 0x72};
inline const QUuid IID_IRealTimeStylus3{0x2DFFD577, 0x0383, 0x4DA3, 0xAB, 0xCB, 0x8F, 0x4B, 0x82, 0x65, 0x89, 0x90};

} // namespace Platform::Stylus
