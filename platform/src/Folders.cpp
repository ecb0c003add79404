#include "platform/Folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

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
