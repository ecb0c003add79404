#pragma once
// A hidden top-level window that receives messages under its title. Every message reaches the owner
// named at its creation as a posted CopyDataEvent. The window closes when this object is destroyed,
// which must happen before its owner is destroyed: the owner holds it as a member.

#include "platform/messages/WindowHandle.h"

#include <QString>

namespace Platform {

class ICopyDataReceiver
{
public:
    virtual ~ICopyDataReceiver() = default;

    virtual QString title() const = 0;
    // What a command to another program carries as wParam, so that an answer can find this window.
    virtual WindowHandle handle() const = 0;
};

} // namespace Platform
