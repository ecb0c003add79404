#pragma once
// The device server's log: one object for the whole process, which any thread may call. A line
// is handed to the writer (LogUtils) on the log thread with the file name of the moment, so the
// caller never waits for the file. Lines written before startThread() are written by the thread
// that built the object, from its event loop. When the application object goes, the log thread
// ends after the lines on their way, and later lines are written at once by their caller.

#include "hotkey/LogUtils.h"

#include <QMutex>
#include <QObject>
#include <QString>

class QThread;

class MyLog : public QObject
{
    Q_OBJECT

public:
    // Built on the first call (main makes that call before anything logs), destroyed at exit.
    static MyLog* instance();
    ~MyLog() override;

    // Starts the log thread and moves the writer to it; does nothing the second time.
    void startThread();
    // The file for the lines written from now on; lines already written keep theirs.
    void setLogFileName(const QString& path);
    QString logFileName() const;
    // Hands one line to the writer and returns at once. Any thread.
    void write(const QString& text);

private:
    MyLog();
    // Ends the log thread after the lines on their way and takes the writer back to this object's
    // thread. Runs while the application object is still there: without it no event is delivered.
    void stopThread();
    static void stopAtApplicationEnd();

    mutable QRecursiveMutex m_mutex;   // the file name and the posting of a line
    LogUtils m_writer;
    QString m_logFileName;
    QThread* m_thread = nullptr;       // a child of this object; null before the start and after the end
    bool m_stopped = false;            // the thread has ended: lines are written by their caller
};
