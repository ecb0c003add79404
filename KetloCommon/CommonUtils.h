#pragma once
// The touch keyboard, the desktop's on-screen keyboard and the MIME types of file names.
// Static functions only; nothing keeps state between calls. The keyboard functions are quiet:
// without a keyboard program they do nothing.

#include "KetloCommonExport.h"

#include <QString>

namespace Vorin {
namespace Common {

class KETLOCOMMON_EXPORT CommonUtils
{
public:
    // Shows the touch keyboard when it is hidden and hides it when it is shown.
    static void showTabTip();
    // Asks a shown touch keyboard to close; false when there was none to ask.
    static bool closeTabTip();
    // Shows the desktop's classic on-screen keyboard.
    static void showWindowSysKeyboard();

    // The content kind of a MIME type, compared case-sensitively: 0 JPEG, PNG, TIFF or BMP
    // picture, 1 SVG, 2 GIF, 3 and 4 widgets, 5 video, 6 audio, 7 Flash, 8 PDF, 9 slate tool,
    // 11 bookmark, 12 link, 13 HTML, 14 anything else. 10 is never answered.
    static int mimeTypeFromString(const QString& mimeType);
    // The MIME type of a file by its extension (FileUtils::extension); "" for an extension
    // that is not known.
    static QString mimeTypeFromFileName(const QString& fileName);
};

} // namespace Common
} // namespace Vorin
