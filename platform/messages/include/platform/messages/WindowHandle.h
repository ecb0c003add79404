#pragma once
// The number by which a receiver window of the suite's programs is addressed, as a native window
// handle addresses a window on the desktop. It is derived from the window's title, so it stays the
// same for the life of the window (and across restarts of its program); 0 stands for no window.

#include <QString>
#include <QtGlobal>

namespace Platform {

using WindowHandle = quint64;

// Never 0.
WindowHandle windowHandleForTitle(const QString& title);

} // namespace Platform
