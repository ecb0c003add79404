#pragma once
// The board program's INI files: ToolConfig.ini and Advance.ini in the configuration folder,
// Language.ini and Lang/Config.ini among the installed files (both through platform/Folders.h),
// and Option.ini of the
// device server. The application object owns one SettingsFiles and answers IApplication::getSettings
// with it; the static readers are the keys that start-up and the application object read before
// anything else exists. Every file is opened through Platform::openSettingsFile: a damaged one is
// not read, is named once in the log, and its keys answer their defaults.

#include <QMap>
#include <QString>

#include <map>
#include <memory>
#include <vector>

class QSettings;

class SettingsFiles
{
public:
    SettingsFiles();
    ~SettingsFiles();
    SettingsFiles(const SettingsFiles&) = delete;
    SettingsFiles& operator=(const SettingsFiles&) = delete;

    // Rebuilds and returns the map: Core::kToolConfigSettings, kAdvanceSettings, kLanguageSettings.
    // The QSettings of one file is made once and handed out again (synced first, so it shows what
    // other objects wrote); it lives as long as this object, which the application object keeps
    // until the process ends. A file damaged or mended since gets a new object, the old one staying
    // valid. Callers neither delete the entries nor keep the map's address.
    QMap<int, QSettings*>& settings();

    // The language the program runs in: "Language/SelectLanguage" of Advance.ini, defaulting to that
    // of Language.ini (read as UTF-8), defaulting to "1033". Nothing is written.
    static QString languageId();
    // "SoftVersion" (default 2) and "startlogo" (default 1) of Lang/Config.ini; text that is not a
    // number reads as 0.
    static int softVersion();
    static int startLogo();
    // "version" of Lang/Config.ini as text, empty when the file or the key is missing.
    static QString langConfigVersion();
    // "Option.ini", the settings file that the board program shares with the device server (pen
    // buttons, pen trays, shortcuts), where and as Vorin::Common::OptionIni opens it. Read afresh by
    // each caller, since the device server writes it while the board runs.
    static QString optionSettingsPath();
    static std::unique_ptr<QSettings> readOptionSettings();

private:
    QSettings* fileSettings(const QString& path);

    QMap<int, QSettings*> m_map;
    std::map<QString, std::unique_ptr<QSettings>> m_files;  // by file path; never shrinks
    std::vector<std::unique_ptr<QSettings>> m_replaced;     // kept for the callers that hold them
};
