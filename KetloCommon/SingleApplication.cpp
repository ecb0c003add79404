/*
 * Passes both constructors' arguments straight to QtSingleApplication; argc stays a reference
 * because Qt keeps using the caller's variable.
 */
#include "SingleApplication.h"

namespace Vorin {
namespace Common {

SingleApplication::SingleApplication(int& argc, char** argv, bool guiEnabled)
    : QtSingleApplication(argc, argv, guiEnabled)
{
}

SingleApplication::SingleApplication(const QString& id, int& argc, char** argv)
    : QtSingleApplication(id, argc, argv)
{
}

} // namespace Common
} // namespace Vorin
