#pragma once
// How every program of the suite shows the teacher that a feature's helper program or decoder is
// missing (Platform::tellMissingHelper): a message box that does not block, over the window in
// front. Installed once at a program's start, after its application object is made.

#include "KetloCommonExport.h"

namespace Vorin::Common {

KETLOCOMMON_EXPORT void showMissingHelpersToTheTeacher();

} // namespace Vorin::Common
