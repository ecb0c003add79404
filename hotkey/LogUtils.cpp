#include "hotkey/LogUtils.h"

#include "hotkey/ServerLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTime>

LogUtils::LogUtils() = default;

LogUtils::~LogUtils()
{
    closeFile();
}

bool LogUtils::event(QEvent* event)
{
    if (event->type() != NewMsgComingEvent::kType)
        return QObject::event(event);
    const auto* line = static_cast<NewMsgComingEvent*>(event);
    writeLine(line->message, line->fileName);
    return true;
}

bool LogUtils::openFile(const QString& fileName)
{
    // No log file named yet (before start-up names it, or in a test of another part): nothing to
    // write to, and nothing to warn about.
    if (fileName.isEmpty())
        return false;
    if (m_file && fileName == m_fileName)
        return m_file->isOpen();
    closeFile();
    m_fileName = fileName;
    m_file = std::make_unique<QFile>(fileName);
    // The folder is the shared settings folder, which does not exist before either program wrote
    // a setting.
    QDir().mkpath(QFileInfo(fileName).absolutePath());
    if (!m_file->open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
        qCWarning(lcServer).noquote() << "The log file" << fileName << "could not be opened:" << m_file->errorString()
                                      << "- its lines are dropped.";
        return false;
    }
    return true;
}

void LogUtils::writeLine(const QString& message, const QString& fileName)
{
    if (!openFile(fileName))
        return;
    const QByteArray line =
        (QTime::currentTime().toString(QStringLiteral("hh:mm:ss.zzz ")) + message + QLatin1Char('\n')).toUtf8();
    // A line longer than the cap is written whole into a file of its own.
    if (m_file->size() > 0 && m_file->size() + line.size() > m_maxFileSize && !startNewFile())
        return;
    m_file->write(line);
    m_file->flush();
}

QString LogUtils::olderFileName(const QString& fileName)
{
    return fileName + QStringLiteral(".1");
}

bool LogUtils::startNewFile()
{
    const QString name = m_fileName;
    const QString older = olderFileName(name);
    m_file->close();
    QFile::remove(older);
    // A file that cannot be moved aside (its folder not writable, say) starts anew in place, so
    // that the cap holds all the same.
    const bool moved = QFile::rename(name, older);
    const QIODevice::OpenMode mode =
        QIODevice::WriteOnly | QIODevice::Text | (moved ? QIODevice::Append : QIODevice::Truncate);
    if (!m_file->open(mode)) {
        qCWarning(lcServer).noquote() << "The log file" << name << "could not be opened again:" << m_file->errorString()
                                      << "- its lines are dropped.";
        return false;
    }
    return true;
}

void LogUtils::closeFile()
{
    m_file.reset();
    m_fileName.clear();
}
