#pragma once
// For the helper programs that tests start (see PeerProgram.h): one line to the test, which reads
// this program's output line by line. Flushed at once, since the test waits for it.

#include <QByteArray>

#include <cstdio>

namespace Platform {

inline void tellTest(const QByteArray& line)
{
    std::fputs(line.constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

} // namespace Platform
