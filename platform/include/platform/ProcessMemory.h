#pragma once
// Giving memory back to the system, and keeping it where a process would only take it again. Linux
// has no call that trims another process's working set from outside; a process can only return its
// own freed heap.

#include "platform/Result.h"

#include <QtGlobal>

#include <cstddef>

namespace Platform {

// Returns the freed heap of this process to the system when processId is this process. For any
// other process it fails with the reason: the process does not exist, or its memory cannot be
// trimmed from here.
Status trimProcessMemory(qint64 processId);

// Blocks of up to `bytes` are taken from this process's heap from now on, and its freed heap is kept
// up to twice that, so that a large buffer made anew again and again (a picture scaled at each step
// of a drag) reuses the pages of the one before. Otherwise each such block is mapped afresh and
// every one of its pages is faulted in and zeroed again, which costs more than the work on it.
// Only ever raises the sizes; a smaller call keeps them, and sizes the allocator keeps in its heap
// by itself change nothing. False when the allocator refuses them.
bool keepLargeBlocksInHeap(std::size_t bytes);

} // namespace Platform
