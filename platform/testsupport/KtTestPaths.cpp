/*
 * Returns two folders fixed at compile time; both macros must expand to string literals.
 */
#include "KtTestPaths.h"

namespace KtTests {

QString programDir()
{
    return QStringLiteral(KT_TEST_PROGRAM_DIR);
}

QString sourceRoot()
{
    return QStringLiteral(KT_TEST_SOURCE_ROOT);
}

} // namespace KtTests
