#pragma once
// The one object of a platform layer that a process uses: the Linux implementation, built on first
// use, unless a test has put another (a fake, not owned) in its place.

namespace Platform {

template <typename Interface, typename Linux>
class ProcessWide
{
public:
    static Interface& get()
    {
        static Linux s_linux;
        return s_replacement ? *s_replacement : s_linux;
    }
    // Null restores the Linux implementation.
    static void replace(Interface* replacement) { s_replacement = replacement; }

private:
    static inline Interface* s_replacement = nullptr;
};

} // namespace Platform
