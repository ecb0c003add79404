#include "platform/SettingsFile.h"

#include "Megabytes.h"

#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMutex>
#include <QSet>
#include <QSettings>

namespace Platform {
namespace {

Q_LOGGING_CATEGORY(lcSettings, "kt.platform.settings", QtInfoMsg)

// Marks the settings that stand in for a refused file.
constexpr char kRefusedProperty[] = "ktRefusedSettingsFile";
constexpr qint64 kFileChunkBytes = 64 * 1024;

// The files refused and logged since they were last readable.
class RefusedFiles
{
public:
    // True the first time `path` is refused.
    bool refuse(const QString& path)
    {
        const QMutexLocker lock(&m_mutex);
        if (m_paths.contains(path))
            return false;
        m_paths.insert(path);
        return true;
    }
    void readable(const QString& path)
    {
        const QMutexLocker lock(&m_mutex);
        m_paths.remove(path);
    }

private:
    QMutex m_mutex;
    QSet<QString> m_paths;
};

RefusedFiles& refusedFiles()
{
    static RefusedFiles s_files;
    return s_files;
}

// The settings of a refused file: no file name, so nothing is read and a write fails in silence
// (QSettings keeps what was set for the object's life).
std::unique_ptr<QSettings> standIn()
{
    auto settings = std::make_unique<QSettings>(QString(), QSettings::IniFormat);
    settings->setProperty(kRefusedProperty, true);
    return settings;
}

} // namespace

Status checkSettingsFile(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return Status::ok();
    if (info.isDir())
        return Status::fail(QStringLiteral("a folder is in its place"));
    if (!info.isFile())
        return Status::fail(QStringLiteral("it is no ordinary file"));
    if (info.size() > kMaxSettingsFileBytes)
        return Status::fail(QStringLiteral("it is %1, more than the %2 a settings file may have")
                                .arg(megabytes(info.size()), megabytes(kMaxSettingsFileBytes)));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Status::fail(QStringLiteral("it cannot be opened (%1)").arg(file.errorString()));
    // Read to the end: the file may have grown since its size was taken.
    qint64 total = 0;
    while (!file.atEnd()) {
        const QByteArray chunk = file.read(kFileChunkBytes);
        if (chunk.isEmpty() && file.error() != QFileDevice::NoError)
            return Status::fail(QStringLiteral("it cannot be read (%1)").arg(file.errorString()));
        total += chunk.size();
        if (total > kMaxSettingsFileBytes)
            return Status::fail(QStringLiteral("it is more than the %1 a settings file may have")
                                    .arg(megabytes(kMaxSettingsFileBytes)));
        if (chunk.contains('\0'))
            return Status::fail(QStringLiteral("it holds NUL bytes, so it is no text"));
        if (chunk.isEmpty())
            break;
    }
    return Status::ok();
}

std::unique_ptr<QSettings> openSettingsFile(const QString& path, const char* iniCodec, const QString& instead)
{
    const Status usable = checkSettingsFile(path);
    if (!usable) {
        if (refusedFiles().refuse(path))
            qCWarning(lcSettings).noquote() << QStringLiteral("The settings file '%1' was not read: %2. %3")
                                                   .arg(path, usable.error(),
                                                        instead.isEmpty() ? QStringLiteral("The built-in defaults are used instead.")
                                                                          : instead);
        return standIn();
    }
    refusedFiles().readable(path);
    auto settings = std::make_unique<QSettings>(path, QSettings::IniFormat);
    if (iniCodec)
        settings->setIniCodec(iniCodec);
    return settings;
}

bool isRefusedSettings(const QSettings& settings)
{
    return settings.property(kRefusedProperty).toBool();
}

} // namespace Platform
