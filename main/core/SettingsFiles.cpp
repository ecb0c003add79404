#include "core/SettingsFiles.h"

#include "core/CoreConstants.h"

#include "OptionIni.h"
#include "platform/Folders.h"
#include "platform/SettingsFile.h"

#include <QSettings>

namespace {

// The teacher's settings files.
QString configFile(const char* name)
{
    return Platform::configLocation() + QLatin1String(name);
}

// The files installed with the program.
QString installedFile(const char* name)
{
    return Platform::installedDataFolder() + QLatin1String(name);
}

int langConfigNumber(const char* key, int fallback)
{
    const auto config = Platform::openSettingsFile(installedFile(Core::kLangConfigFile));
    return config->value(QLatin1String(key), fallback).toInt();
}

} // namespace

QString SettingsFiles::optionSettingsPath()
{
    return Vorin::Common::OptionIni::path();
}

std::unique_ptr<QSettings> SettingsFiles::readOptionSettings()
{
    return Vorin::Common::OptionIni::open();
}

SettingsFiles::SettingsFiles() = default;
SettingsFiles::~SettingsFiles() = default;

QMap<int, QSettings*>& SettingsFiles::settings()
{
    m_map.clear();
    m_map.insert(Core::kToolConfigSettings, fileSettings(configFile(Core::kToolConfigFile)));
    m_map.insert(Core::kAdvanceSettings, fileSettings(configFile(Core::kAdvanceFile)));
    m_map.insert(Core::kLanguageSettings, fileSettings(installedFile(Core::kLanguageFile)));
    return m_map;
}

QSettings* SettingsFiles::fileSettings(const QString& path)
{
    // A folder that moved (only tests move them) gets a new object; the old one stays valid for the
    // callers that hold it.
    std::unique_ptr<QSettings>& entry = m_files[path];
    // Checked before each sync too: a sync reads the file again when it has changed.
    const bool readable = Platform::checkSettingsFile(path).isOk();
    if (entry && readable != Platform::isRefusedSettings(*entry)) {
        entry->sync();
        return entry.get();
    }
    if (entry)
        m_replaced.push_back(std::move(entry));
    // No INI codec: non-ASCII text is written as INI escape sequences.
    entry = Platform::openSettingsFile(path);
    return entry.get();
}

QString SettingsFiles::languageId()
{
    const auto installed = Platform::openSettingsFile(installedFile(Core::kLanguageFile), "UTF-8");
    const QString installedId =
        installed->value(QLatin1String(Core::kSelectLanguageKey), QLatin1String(Core::kDefaultLanguageId)).toString();

    const auto chosen = Platform::openSettingsFile(configFile(Core::kAdvanceFile));
    return chosen->value(QLatin1String(Core::kSelectLanguageKey), installedId).toString();
}

int SettingsFiles::softVersion()
{
    return langConfigNumber(Core::kSoftVersionKey, Core::kDefaultSoftVersion);
}

int SettingsFiles::startLogo()
{
    return langConfigNumber(Core::kStartLogoKey, Core::kDefaultStartLogo);
}

QString SettingsFiles::langConfigVersion()
{
    const auto config = Platform::openSettingsFile(installedFile(Core::kLangConfigFile));
    return config->value(QLatin1String(Core::kLangVersionKey)).toString();
}
