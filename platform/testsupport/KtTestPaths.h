#pragma once
// Where a test finds the program folder and its own sources. The absolute folders are compiled
// into the test support library alone, so that every other compile unit of the tests is the same
// in any clone and a fresh checkout reuses the compiler cache.

#include <QString>

namespace KtTests {

// The program folder of this build (<build>/bin), where every program and library lands.
QString programDir();
// The source root of this build.
QString sourceRoot();

#ifdef KT_TEST_SOURCE_SUBDIR
// The source folder of the module whose CMakeLists.txt added this test program.
inline QString sourceDir()
{
    return sourceRoot() + QStringLiteral("/" KT_TEST_SOURCE_SUBDIR);
}
#endif

} // namespace KtTests
