#pragma once
// How many processor cores this process may run on: those its affinity allows (taskset, a
// container's or a service's CPU set), not every core of the machine. Work split into parallel
// parts sizes itself by it, so that a process confined to four cores does not start fifteen.

namespace Platform {

// At least 1.
int usableCores();

} // namespace Platform
