#pragma once
// The common library's single-instance application class. It adds nothing to its base; programs
// that use the library's own name for it derive from or cast to this class.

#include "KetloCommonExport.h"
#include "QtSingleApplication.h"

namespace Vorin {
namespace Common {

class KETLOCOMMON_EXPORT SingleApplication : public QtSingleApplication
{
    Q_OBJECT

public:
    SingleApplication(int& argc, char** argv, bool guiEnabled = true);
    SingleApplication(const QString& id, int& argc, char** argv);
};

} // namespace Common
} // namespace Vorin
