#pragma once
// Where a receiver window listens: a local socket in the user's private runtime folder
// (Platform::userSocketPath), named after the window's handle.

#include "platform/Result.h"
#include "platform/messages/WindowHandle.h"

namespace Platform {

Result<QString> windowSocketName(WindowHandle window);

} // namespace Platform
