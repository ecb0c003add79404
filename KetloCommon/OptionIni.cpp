/*
 * Builds the settings and log folder paths from the platform's base locations and opens Option.ini
 * in the settings folder.
 */
#include "OptionIni.h"

#include "platform/Folders.h"
#include "platform/SettingsFile.h"

#include <QDebug>
#include <QSettings>

namespace Vorin::Common::OptionIni {

QString folder()
{
    return Platform::genericConfigLocation() + QLatin1String("/Sprel Pro");
}

QString logFolder()
{
    return Platform::genericStateLocation() + QLatin1String("/Sprel Pro");
}

bool makeFolder()
{
    const Status made = Platform::makePrivateFolder(folder());
    if (!made)
        qWarning().noquote() << "The settings folder:" << made.error();
    return made.isOk();
}

QString path()
{
    return folder() + QLatin1String("/Option.ini");
}

// Does not call makeFolder itself, so a caller that needs the folder to exist has to make it
// first.
std::unique_ptr<QSettings> open()
{
    return Platform::openSettingsFile(path());
}

} // namespace Vorin::Common::OptionIni
