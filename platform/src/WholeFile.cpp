#include "platform/WholeFile.h"

#include <QSaveFile>

namespace Platform {

bool commitWhole(QSaveFile& file)
{
    // A file that is not committed is removed when it closes: the target stays as it was.
    return file.flush() && file.commit();
}

} // namespace Platform
