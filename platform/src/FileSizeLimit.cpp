#include "platform/FileSizeLimit.h"

#include <csignal>
#include <sys/resource.h>

namespace Platform {

ScopedFileSizeLimit::ScopedFileSizeLimit(qint64 bytes)
{
    rlimit old{};
    if (getrlimit(RLIMIT_FSIZE, &old) != 0)
        return;
    m_oldCurrent = old.rlim_cur;
    m_oldMaximum = old.rlim_max;
    // Without this the kernel stops the process at the first write past the cap.
    m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit capped = old;
    capped.rlim_cur = rlim_t(bytes);
    m_active = setrlimit(RLIMIT_FSIZE, &capped) == 0;
    if (!m_active)
        std::signal(SIGXFSZ, m_oldHandler);
}

ScopedFileSizeLimit::~ScopedFileSizeLimit()
{
    if (!m_active)
        return;
    rlimit old{};
    old.rlim_cur = rlim_t(m_oldCurrent);
    old.rlim_max = rlim_t(m_oldMaximum);
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, m_oldHandler);
}

} // namespace Platform
