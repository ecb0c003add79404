/*
 * Decides where the program finds its own files and keeps its data, settings and cache, and makes
 * folders that only their owner can enter. Each location function first looks at one shared set of
 * forced paths and asks Qt only where the forced one is empty. The setters change that set for the
 * whole process, without a lock, and FoldersOverride changes it for its own lifetime and then
 * restores it.
 */
#include "platform/Folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

#ifndef KT_DATA_FROM_PROGRAMS
#define KT_DATA_FROM_PROGRAMS "../../share/sprel-pro"
#endif

namespace Platform {
namespace {

struct Overrides
{
    QString program;
    QString data;
    QString config;
    QString cache;
    QString generic;
};

// Created at the first call, so it is ready even for code that runs during static initialisation.
Overrides& overrides()
{
    static Overrides s_overrides;
    return s_overrides;
}

// A file every installation has in its data folder and a build folder has beside its programs.
constexpr char kInstalledMarker[] = "Language.ini";

QString standardOrForced(const QString& forced, QStandardPaths::StandardLocation location)
{
    return forced.isEmpty() ? QStandardPaths::writableLocation(location) : forced;
}

} // namespace

QString programFolder()
{
    const QString& forced = overrides().program;
    return forced.isEmpty() ? QCoreApplication::applicationDirPath() : forced;
}

QString programFile(const QString& program)
{
    return programFolder() + QLatin1Char('/') + program;
}

// The marker file decides between the two layouts. With programs in /usr/lib/sprel-pro and
// relative data ../../share/sprel-pro, the candidate is /usr/share/sprel-pro; if the marker is not
// a file there, the program folder itself is returned.
QString installedDataFolderOf(const QString& programs, const QString& relativeData, const QString& marker)
{
    const QString installed = QDir::cleanPath(programs + QLatin1Char('/') + relativeData);
    return QFileInfo(installed + QLatin1Char('/') + marker).isFile() ? installed : programs;
}

// A forced program folder is also the data folder; no marker is looked for in it.
QString installedDataFolder()
{
    const QString& forced = overrides().program;
    if (!forced.isEmpty())
        return forced;
    return installedDataFolderOf(QCoreApplication::applicationDirPath(), QStringLiteral(KT_DATA_FROM_PROGRAMS),
                                 QLatin1String(kInstalledMarker));
}

QString dataLocation()
{
    return standardOrForced(overrides().data, QStandardPaths::AppLocalDataLocation);
}

// Three steps: the forced settings folder, else the forced data folder, else Qt's own. Forcing
// only the data folder therefore moves the settings too, and cacheLocation() works the same way.
QString configLocation()
{
    const Overrides& forced = overrides();
    return standardOrForced(forced.config.isEmpty() ? forced.data : forced.config, QStandardPaths::AppConfigLocation);
}

QString cacheLocation()
{
    const Overrides& forced = overrides();
    return standardOrForced(forced.cache.isEmpty() ? forced.data : forced.cache, QStandardPaths::CacheLocation);
}

// Replaces the last part of the path: /home/u/.local/share/A with the name B gives
// /home/u/.local/share/B. Without a slash the cut is -1, and the name alone is returned.
QString siblingDataLocation(const QString& ownLocation, const QString& applicationName)
{
    const int cut = ownLocation.lastIndexOf(QLatin1Char('/'));
    return ownLocation.left(cut + 1) + applicationName;
}

QString genericDataLocation()
{
    return standardOrForced(overrides().generic, QStandardPaths::GenericDataLocation);
}

QString genericConfigLocation()
{
    return standardOrForced(overrides().generic, QStandardPaths::GenericConfigLocation);
}

QString genericStateLocation()
{
    const QString& forced = overrides().generic;
    if (!forced.isEmpty())
        return forced;
    // Qt 5 knows no state location; the desktop's rule: an absolute $XDG_STATE_HOME, else ~/.local/state.
    const QString state = qEnvironmentVariable("XDG_STATE_HOME");
    return QDir::isAbsolutePath(state) ? QDir::cleanPath(state) : QDir::homePath() + QStringLiteral("/.local/state");
}

Status makePrivateFolder(const QString& folder)
{
    const QString path = QDir::cleanPath(QDir(folder).absolutePath());
    // Climbs to the nearest existing ancestor and collects what is missing, outermost first, as
    // mkdir makes one level at a time. For /a/b/c where only /a exists, the list is /a/b, /a/b/c.
    // The root is its own parent, which ends the climb.
    QStringList missing;
    QString existing = path;
    while (!QFileInfo(existing).exists()) {
        missing.prepend(existing);
        const QString up = QFileInfo(existing).path();
        if (up == existing)
            break;
        existing = up;
    }
    // Made with the mode at once: there is no moment when another user could open them.
    for (const QString& step : qAsConst(missing)) {
        // Another process may make the same folder after the check above, so an existing one is no
        // error here.
        if (::mkdir(QFile::encodeName(step).constData(), 0700) != 0 && errno != EEXIST) {
            return Status::fail(QStringLiteral("The folder '%1' could not be made: %2.")
                                    .arg(step, QString::fromLocal8Bit(std::strerror(errno))));
        }
    }
    // Something other than a folder can also stand at the path, such as a file or a dangling link,
    // and mkdir's EEXIST does not tell them apart.
    const QFileInfo made(path);
    if (!made.isDir())
        return Status::fail(QStringLiteral("'%1' is not a folder.").arg(path));
    // Qt reports the current user's rights beside the owner's, so both sets must be in the mask,
    // or a private folder would look open. A folder with mode 0755 keeps group and other bits
    // after masking and is set to 0700.
    constexpr QFile::Permissions kOwnerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
        | QFile::ReadUser | QFile::WriteUser | QFile::ExeUser;
    if (made.ownerId() == ::getuid() && (made.permissions() & ~kOwnerOnly) != 0
        && !QFile::setPermissions(path, kOwnerOnly))
        return Status::fail(QStringLiteral("The folder '%1' could not be made private.").arg(path));
    return Status::ok();
}

void setProgramFolder(const QString& folder) { overrides().program = folder; }
void setGenericDataLocation(const QString& folder) { overrides().generic = folder; }

void setDataLocation(const QString& folder)
{
    // Settings and cache are cleared so that they follow the new data folder; values left from
    // setFoldersOfApplication() would otherwise win over it.
    Overrides& forced = overrides();
    forced.data = folder;
    forced.config.clear();
    forced.cache.clear();
}

// Forces all three folders separately, so settings and cache do not fall back to the data folder.
void setFoldersOfApplication(const QString& applicationName)
{
    Overrides& forced = overrides();
    const QString name = QLatin1Char('/') + applicationName;
    forced.data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + name;
    forced.config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + name;
    forced.cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + name;
}

struct FoldersOverride::Saved
{
    Overrides overrides;
};

// The current paths are copied before the setters below change them. Overrides can be nested if
// they are destroyed in reverse order, since each one puts back the whole set it found.
FoldersOverride::FoldersOverride(const QString& root)
    : m_root(root)
    , m_saved(std::make_unique<Saved>(Saved{overrides()}))
{
    QDir dir(root);
    for (const char* sub : {"program", "data", "generic"})
        dir.mkpath(QLatin1String(sub));
    setProgramFolder(dir.filePath(QStringLiteral("program")));
    setDataLocation(dir.filePath(QStringLiteral("data")));
    setGenericDataLocation(dir.filePath(QStringLiteral("generic")));
}

FoldersOverride::~FoldersOverride()
{
    overrides() = m_saved->overrides;
}

} // namespace Platform
