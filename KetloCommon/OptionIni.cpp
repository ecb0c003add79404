#include "OptionIni.h"

#include "platform/Folders.h"
#include "platform/SettingsFile.h"

#include <QSettings>

namespace Vorin::Common::OptionIni {

QString folder()
{
    return Platform::genericDataLocation() + QLatin1String("/Sprel Pro");
}

QString path()
{
    return folder() + QLatin1String("/Option.ini");
}

std::unique_ptr<QSettings> open()
{
    return Platform::openSettingsFile(path());
}

} // namespace Vorin::Common::OptionIni
