/*
 * Arranges for LibreOffice to listen on a named pipe, and tells whether it does.
 * ensureListeningSetting() puts the connection string into the profile's settings file, and
 * listening() looks for the socket that LibreOffice then creates. Both build on pipeName(), so
 * setPipeName() has to come before either of them, or the setting and the socket looked for would
 * differ.
 */
#include "platform/LibreOfficeLink.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>

#include <sys/stat.h>
#include <unistd.h>

namespace Platform::LibreOffice {
namespace {

constexpr char kModifications[] = "registrymodifications.xcu";
constexpr char kSettingPath[] = "/org.openoffice.Setup/Office";
constexpr char kSettingName[] = "ooSetupConnectionURL";
// A profile's settings file is a few hundred kilobytes; anything far larger is not one.
constexpr qint64 kMaxModificationsBytes = 64 * 1024 * 1024;

// The attributes stand in the order and spacing that the search in ensureListeningSetting()
// expects; change both together, or an item written here is no longer recognised and gets added
// again.
QByteArray settingItem()
{
    return QByteArray("<item oor:path=\"") + kSettingPath + "\"><prop oor:name=\"" + kSettingName
           + "\" oor:op=\"fuse\"><value>" + acceptString().toUtf8() + "</value></prop></item>\n";
}

// Where the system's pipes of this user live: the first of its two folders that holds one.
QString pipeSocket(const char* folder)
{
    // User 1000 with the default name gives /tmp/OSL_PIPE_1000_SprelPro.Office.
    return QStringLiteral("%1/OSL_PIPE_%2_%3").arg(QLatin1String(folder)).arg(::getuid()).arg(pipeName());
}

// lstat does not follow a link, so a link to a socket does not count, nor does a socket of another
// user.
bool isOwnSocket(const QString& path)
{
    struct stat info = {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISSOCK(info.st_mode) && info.st_uid == ::getuid();
}

QString& pipeOverride()
{
    static QString s_name;
    return s_name;
}

} // namespace

QString pipeName()
{
    return pipeOverride().isEmpty() ? QStringLiteral("SprelPro.Office") : pipeOverride();
}

void setPipeName(const QString& name)
{
    pipeOverride() = name;
}

QString acceptString()
{
    return QStringLiteral("pipe,name=%1;urp;StarOffice.ComponentContext").arg(pipeName());
}

QString userProfile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/libreoffice/4/user");
}

bool profileInUse(const QString& profile)
{
    // LibreOffice locks the folder above its profile while it runs.
    return QFileInfo::exists(QDir(profile).absoluteFilePath(QStringLiteral("../.lock")));
}

// Adds the setting to an existing file, or makes a new file holding only it. Each failure before
// the commit leaves an existing file as it was. Whether LibreOffice is running is not looked at
// here; profileInUse() answers that.
Result<SettingWritten> ensureListeningSetting(const QString& profile)
{
    const QString path = QDir(profile).filePath(QLatin1String(kModifications));
    QByteArray content;
    QFile existing(path);
    if (existing.exists()) {
        // The size is checked before reading because the whole file is held in memory.
        if (existing.size() > kMaxModificationsBytes || !existing.open(QIODevice::ReadOnly))
            return Result<SettingWritten>::fail(QStringLiteral("LibreOffice's settings '%1' could not be read; its listening setting was not written.").arg(path));
        content = existing.readAll();
        existing.close();
        // Allows more attributes after the name and white space before the value, and captures the
        // value's text up to the next tag.
        static const QRegularExpression kSetting(
            QStringLiteral("<item oor:path=\"%1\"><prop oor:name=\"%2\"[^>]*>\\s*<value>([^<]*)</value>")
                .arg(QLatin1String(kSettingPath), QLatin1String(kSettingName)));
        const QRegularExpressionMatch found = kSetting.match(QString::fromUtf8(content));
        if (found.hasMatch()) {
            // Only an exactly equal string counts as present. Any other value belongs to someone
            // else's setup and is reported, not replaced.
            if (found.captured(1) == acceptString())
                return Result<SettingWritten>::ok(SettingWritten::AlreadyThere);
            return Result<SettingWritten>::fail(
                QStringLiteral("LibreOffice's settings '%1' already name the connection '%2'; it is kept, and the suite cannot reach LibreOffice.")
                    .arg(path, found.captured(1)));
        }
        // The new item must stand inside the root element, so it goes just before the last closing
        // tag. A file without that tag, even an empty one, is refused.
        const int end = content.lastIndexOf("</oor:items>");
        if (end < 0)
            return Result<SettingWritten>::fail(QStringLiteral("LibreOffice's settings '%1' are damaged; its listening setting was not written.").arg(path));
        content.insert(end, settingItem());
    } else {
        if (!QDir().mkpath(profile))
            return Result<SettingWritten>::fail(QStringLiteral("LibreOffice's profile folder '%1' could not be made; its listening setting was not written.").arg(profile));
        content = QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                             "<oor:items xmlns:oor=\"http://openoffice.org/2001/registry\" "
                             "xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" "
                             "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">\n")
                  + settingItem() + "</oor:items>\n";
    }
    // QSaveFile writes to a temporary file and replaces the real one only in commit(), so a full
    // disk cannot leave half a settings file.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit())
        return Result<SettingWritten>::fail(QStringLiteral("LibreOffice's settings '%1' could not be written; its listening setting is missing.").arg(path));
    return Result<SettingWritten>::ok(SettingWritten::Written);
}

// Looks only for the socket file, in both folders, and does not connect to it.
bool listening()
{
    return isOwnSocket(pipeSocket("/tmp")) || isOwnSocket(pipeSocket("/var/tmp"));
}

} // namespace Platform::LibreOffice
