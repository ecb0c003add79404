#pragma once
// The suite's own files in the desktop's folders, and the one-time move of what an older version
// kept under ~/.local/share: the board's settings and cache, the device server's Option.ini, log
// and hotkey zones. Every program of the suite calls moveOlderVersionFiles() at start, before it
// reads a setting; whichever starts first moves the files of all (Platform::moveOlderFiles).

#include "KetloCommonExport.h"

#include "platform/OlderFiles.h"

#include <QList>
#include <QString>
#include <QStringList>

class QTranslator;

namespace Vorin::Common::SuiteFolders {

// The per-user roots of the desktop's folders.
struct Roots
{
    QString oldData;   // where an older version kept everything (~/.local/share)
    QString config;    // $XDG_CONFIG_HOME
    QString cache;     // $XDG_CACHE_HOME
    QString state;     // $XDG_STATE_HOME
};

// The interface language the teacher chose in the board program (its Advance.ini's
// "Language/SelectLanguage", a Windows language id such as "1033"), else the one the suite was
// installed with (Language.ini), else "1033": for the suite's programs that keep no language of
// their own.
KETLOCOMMON_EXPORT QString boardLanguage();
// Loads "<installed data>/Lang/<name><language>.qm" into `translator` and installs it on the
// application when it loads, and lays the application out right to left for "1025". False when
// there is no such file: the program shows its source texts.
KETLOCOMMON_EXPORT bool installProgramTranslation(QTranslator& translator, const QString& name, const QString& language);

// What moves from the old folder to which new place, for the roots given.
KETLOCOMMON_EXPORT QList<Platform::OlderFile> olderVersionFiles(const Roots& roots);
// The move for this user's folders; the lines say what moved (also logged), empty when nothing did.
KETLOCOMMON_EXPORT QStringList moveOlderVersionFiles();

} // namespace Vorin::Common::SuiteFolders
