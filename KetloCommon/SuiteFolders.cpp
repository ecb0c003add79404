/*
 * Maps the suite's per-user files from their old folder to the desktop's folders, and picks the
 * interface language and its translation. olderVersionFiles builds the list of paths from the
 * given roots alone; moveOlderVersionFiles fills the roots from the user's real folders and hands
 * that list to Platform::moveOlderFiles. boardLanguage reads Advance.ini only at its new place, so
 * a choice kept by an older version counts only after the move.
 */
#include "SuiteFolders.h"

#include "platform/Folders.h"
#include "platform/messages/ToolLinkConstants.h"

#include "platform/SettingsFile.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTranslator>

namespace Vorin::Common::SuiteFolders {
namespace {

// The device server's folder and its hotkey zones' folder, as an older version named them.
constexpr char kServerFolder[] = "/Sprel Pro";
// Both folder names also end the new paths, so changing one changes the destination too.
constexpr char kZoneFolder[] = "/Traxa";

} // namespace

QString boardLanguage()
{
    const QString key = QStringLiteral("Language/SelectLanguage");
    const auto installed = Platform::openSettingsFile(Platform::installedDataFolder() + QStringLiteral("/Language.ini"), "UTF-8");
    // Read first because it is the default of the second lookup: "1036" here and no key in
    // Advance.ini gives "1036".
    const QString installedId = installed->value(key, QStringLiteral("1033")).toString();
    const auto chosen = Platform::openSettingsFile(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                                                   + QLatin1Char('/') + QLatin1String(Platform::ToolLink::kBoardApplicationName)
                                                   + QStringLiteral("/Advance.ini"));
    return chosen->value(key, installedId).toString();
}

bool installProgramTranslation(QTranslator& translator, const QString& name, const QString& language)
{
    // Set before the load, so the direction follows the language even when no .qm file is found
    // and the result is false.
    QGuiApplication::setLayoutDirection(language == QLatin1String("1025") ? Qt::RightToLeft : Qt::LeftToRight);
    if (!translator.load(Platform::installedDataFolder() + QStringLiteral("/Lang/") + name + language + QStringLiteral(".qm")))
        return false;
    // Qt takes no ownership: the caller keeps `translator` alive for as long as its texts are
    // needed.
    QCoreApplication::installTranslator(&translator);
    return true;
}

QList<Platform::OlderFile> olderVersionFiles(const Roots& roots)
{
    const QString board = QLatin1Char('/') + QLatin1String(Platform::ToolLink::kBoardApplicationName);
    const QString oldBoard = roots.oldData + board;
    const QString oldServer = roots.oldData + QLatin1String(kServerFolder);
    // The part after the root stays the same, so oldData + "/Sprel Pro/logtxt.txt" becomes state +
    // "/Sprel Pro/logtxt.txt". The last entry names the whole zone folder.
    return {
        {oldBoard + QStringLiteral("/Advance.ini"), roots.config + board + QStringLiteral("/Advance.ini")},
        {oldBoard + QStringLiteral("/ToolConfig.ini"), roots.config + board + QStringLiteral("/ToolConfig.ini")},
        {oldBoard + QStringLiteral("/Cache"), roots.cache + board + QStringLiteral("/Cache")},
        {oldBoard + QStringLiteral("/NetworkRources"), roots.cache + board + QStringLiteral("/NetworkRources")},
        {oldServer + QStringLiteral("/Option.ini"), roots.config + QLatin1String(kServerFolder) + QStringLiteral("/Option.ini")},
        {oldServer + QStringLiteral("/logtxt.txt"), roots.state + QLatin1String(kServerFolder) + QStringLiteral("/logtxt.txt")},
        {roots.oldData + QLatin1String(kZoneFolder), roots.config + QLatin1String(kZoneFolder)},
    };
}

QStringList moveOlderVersionFiles()
{
    Roots roots;
    roots.oldData = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    roots.config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    roots.cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    roots.state = Platform::genericStateLocation();
    return Platform::moveOlderFiles(olderVersionFiles(roots));
}

} // namespace Vorin::Common::SuiteFolders
