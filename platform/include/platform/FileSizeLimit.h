#pragma once
// Caps the size of any file this process writes, for as long as the object lives: a disk that
// runs full in the middle of a write, for tests of what a failed save leaves behind. Writes past
// the cap fail with an error instead of stopping the process.

#include <QtGlobal>

namespace Platform {

class ScopedFileSizeLimit
{
public:
    explicit ScopedFileSizeLimit(qint64 bytes);
    ~ScopedFileSizeLimit();
    ScopedFileSizeLimit(const ScopedFileSizeLimit&) = delete;
    ScopedFileSizeLimit& operator=(const ScopedFileSizeLimit&) = delete;

    // False when the system refused the cap; nothing is capped then.
    bool isActive() const { return m_active; }

private:
    bool m_active = false;
    quint64 m_oldCurrent = 0;
    quint64 m_oldMaximum = 0;
    void (*m_oldHandler)(int) = nullptr;
};

} // namespace Platform
