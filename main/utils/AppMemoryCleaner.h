#pragma once
// Gives a process's unused memory back to the system. Only the program's own process can be
// trimmed on this system; for another one the reason is written to the debug output.

class AppMemoryCleaner
{
public:
    AppMemoryCleaner() = delete;

    static void ClearProcessMemory(int processId);
    static void ClearCurrentProcessMemory();
};
