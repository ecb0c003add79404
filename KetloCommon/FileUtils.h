#pragma once
// File-name helpers; static functions only.

#include "KetloCommonExport.h"

#include <QString>

namespace Vorin {
namespace Common {

class KETLOCOMMON_EXPORT FileUtils
{
public:
    // The text after the last "." in lower case, without one trailing "/" or "\"; "" when the
    // name has no dot or only a leading one (".hidden").
    static QString extension(const QString& fileName);
};

} // namespace Common
} // namespace Vorin
