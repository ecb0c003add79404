#include "platform/AutorunValues.h"


#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>

namespace Platform {
namespace {

QString& autorunRoot()
{
    static QString s_root;
    return s_root;
}

// Quoted as the Exec key of a desktop entry takes an argument: in double quotes, with the four
// characters that keep a meaning there escaped, and then every backslash doubled for the string.
QString quotedForExec(const QString& program)
{
    QString quoted;
    for (const QChar c : program) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    quoted.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

} // namespace

QString machineAutostartFolder()
{
    const QString root = autorunRoot().isEmpty() ? QStringLiteral("/") : autorunRoot();
    return QDir::cleanPath(root + QStringLiteral("/etc/xdg/autostart"));
}

void setAutorunRoot(const QString& root)
{
    autorunRoot() = root;
}

bool setMachineAutorun(const QString& name, const QString& program)
{
    const QString folder = machineAutostartFolder();
    const QFileInfo info(folder);
    if (!info.isDir() || !info.isWritable())
        return false;
    // A line break would start a key of its own in the entry.
    if (program.contains(QLatin1Char('\n')) || program.contains(QLatin1Char('\r')) || name.contains(QLatin1Char('/')))
        return false;
    QSaveFile file(folder + QLatin1Char('/') + name + QStringLiteral(".desktop"));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QString entry = QStringLiteral("[Desktop Entry]\nType=Application\nName=%1\nExec=%2\n"
                                         "X-GNOME-Autostart-enabled=true\n")
                              .arg(name, quotedForExec(program));
    file.write(entry.toUtf8());
    return file.commit();
}

QString userAutorunFile(const QString& name)
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/') + name
           + QStringLiteral(".conf");
}

bool setUserAutorunValue(const QString& name, const QString& key, int value)
{
    const QString path = userAutorunFile(name);
    if (!QFileInfo(path).isFile())
        return false;
    QSettings settings(path, QSettings::IniFormat);
    settings.setValue(key, value);
    settings.sync();
    return settings.status() == QSettings::NoError;
}

} // namespace Platform
