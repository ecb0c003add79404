#pragma once
// Giving memory back to the system. Linux has no call that trims another process's working set
// from outside; a process can only return its own freed heap.

#include "platform/Result.h"

#include <QtGlobal>

namespace Platform {

// Returns the freed heap of this process to the system when processId is this process. For any
// other process it fails with the reason: the process does not exist, or its memory cannot be
// trimmed from here.
Status trimProcessMemory(qint64 processId);

} // namespace Platform
