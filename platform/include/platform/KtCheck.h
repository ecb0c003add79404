#pragma once
// Soft assertion for a broken invariant (our bug, not bad input): logs the condition with file and
// line, then runs the recovery, usually `return`. Release builds never abort on one.

namespace Platform {
void reportCheckFailure(const char* condition, const char* file, int line);
}

#define KT_CHECK(cond, recovery)                                          \
    do {                                                                  \
        if (!(cond)) {                                                    \
            ::Platform::reportCheckFailure(#cond, __FILE__, __LINE__);    \
            recovery;                                                     \
        }                                                                 \
    } while (0)
