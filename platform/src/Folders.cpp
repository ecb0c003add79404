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

namespace Platform {
namespace {

struct Overrides
{
    QString program;
    QString data;
    QString generic;
};

Overrides& overrides()
{
    static Overrides s_overrides;
    return s_overrides;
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

QString dataLocation()
{
    const QString& forced = overrides().data;
    return forced.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DataLocation) : forced;
}

QString siblingDataLocation(const QString& ownDataLocation, const QString& applicationName)
{
    const int cut = ownDataLocation.lastIndexOf(QLatin1Char('/'));
    return ownDataLocation.left(cut + 1) + applicationName;
}

QString genericDataLocation()
{
    const QString& forced = overrides().generic;
    return forced.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) : forced;
}

Status makePrivateFolder(const QString& folder)
{
    const QString path = QDir::cleanPath(QDir(folder).absolutePath());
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
        if (::mkdir(QFile::encodeName(step).constData(), 0700) != 0 && errno != EEXIST) {
            return Status::fail(QStringLiteral("The folder '%1' could not be made: %2.")
                                    .arg(step, QString::fromLocal8Bit(std::strerror(errno))));
        }
    }
    const QFileInfo made(path);
    if (!made.isDir())
        return Status::fail(QStringLiteral("'%1' is not a folder.").arg(path));
    constexpr QFile::Permissions kOwnerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
        | QFile::ReadUser | QFile::WriteUser | QFile::ExeUser;
    if (made.ownerId() == ::getuid() && (made.permissions() & ~kOwnerOnly) != 0
        && !QFile::setPermissions(path, kOwnerOnly))
        return Status::fail(QStringLiteral("The folder '%1' could not be made private.").arg(path));
    return Status::ok();
}

void setProgramFolder(const QString& folder) { overrides().program = folder; }
void setDataLocation(const QString& folder) { overrides().data = folder; }
void setGenericDataLocation(const QString& folder) { overrides().generic = folder; }

FoldersOverride::FoldersOverride(const QString& root)
    : m_root(root)
    , m_oldProgram(overrides().program)
    , m_oldData(overrides().data)
    , m_oldGeneric(overrides().generic)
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
    setProgramFolder(m_oldProgram);
    setDataLocation(m_oldData);
    setGenericDataLocation(m_oldGeneric);
}

} // namespace Platform
