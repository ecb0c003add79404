#pragma once
// Where a receiver window listens: a local socket in the user's private runtime folder
// (XDG_RUNTIME_DIR, or a folder of the user's own under the temporary folder, which Qt checks for
// owner and mode 0700), named after the window's handle.

#include "platform/Result.h"
#include "platform/messages/WindowHandle.h"

namespace Platform {

Result<QString> windowSocketName(WindowHandle window);

} // namespace Platform
