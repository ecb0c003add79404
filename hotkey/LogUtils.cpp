#include "hotkey/LogUtils.h"

#include "hotkey/ServerLog.h"

#include "platform/Folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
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
    if (m_file && fileName == m_fileName)
        return m_file->isOpen();
    closeFile();
    m_fileName = fileName;
    m_file = std::make_unique<QFile>(fileName);
    // The folder is the shared settings folder, which does not exist before either program wrote
    // a setting.
    Platform::makePrivateFolder(QFileInfo(fileName).absolutePath());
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
    QTextStream stream(m_file.get());
    stream.setCodec("UTF-8");
    stream << QTime::currentTime().toString(QStringLiteral("hh:mm:ss.zzz ")) << message << '\n';
    stream.flush();
}

void LogUtils::closeFile()
{
    m_file.reset();
    m_fileName.clear();
}
