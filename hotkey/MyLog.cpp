#include "hotkey/MyLog.h"

#include <QCoreApplication>
#include <QMutexLocker>
#include <QThread>

MyLog* MyLog::instance()
{
    static MyLog s_log;
    return &s_log;
}

MyLog::MyLog() = default;

MyLog::~MyLog()
{
    // Only when no application object ever ended the thread; its lines were never delivered.
    if (m_thread) {
        m_thread->quit();
        m_thread->wait();
    }
}

void MyLog::startThread()
{
    const QMutexLocker lock(&m_mutex);
    if (m_thread || m_stopped)
        return;
    m_thread = new QThread(this);
    m_thread->setObjectName(QStringLiteral("log"));
    m_writer.moveToThread(m_thread);
    m_thread->start(QThread::InheritPriority);
    qAddPostRoutine(&MyLog::stopAtApplicationEnd);
}

void MyLog::stopAtApplicationEnd()
{
    instance()->stopThread();
}

void MyLog::stopThread()
{
    const QMutexLocker lock(&m_mutex);
    if (!m_thread)
        return;
    // Queued behind every line already posted, so that none of them is lost; the writer can only
    // be handed back from its own thread.
    QThread* owner = thread();
    QMetaObject::invokeMethod(
        &m_writer,
        [this, owner] {
            m_writer.moveToThread(owner);
            m_thread->quit();
        },
        Qt::QueuedConnection);
    m_thread->wait();
    delete m_thread;
    m_thread = nullptr;
    m_stopped = true;
}

void MyLog::setLogFileName(const QString& path)
{
    const QMutexLocker lock(&m_mutex);
    m_logFileName = path;
}

QString MyLog::logFileName() const
{
    const QMutexLocker lock(&m_mutex);
    return m_logFileName;
}

void MyLog::write(const QString& text)
{
    const QMutexLocker lock(&m_mutex);
    if (m_stopped)
        m_writer.writeLine(text, m_logFileName);
    else
        QCoreApplication::postEvent(&m_writer, new NewMsgComingEvent(text, m_logFileName), Qt::NormalEventPriority);
}
