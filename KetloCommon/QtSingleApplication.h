#pragma once
// The application object of a program that runs once per user. The first instance holds a lock
// file and listens for text messages; a later start finds it running and can hand it a message
// before it ends. Lock and socket lie in the user's private runtime folder, so no other user can
// reach them or block them, and the lock of an instance that crashed does not block the next start.
// A later start that stalls or sends too much is cut off, and all of them together hold at most a
// few MB of unfinished messages. SIGTERM, SIGINT and SIGHUP end the program's event loop as a quit
// does (Platform::endOnTerminationSignals), and lock and socket are gone after any end but a crash.

#include "KetloCommonExport.h"

#include <QApplication>

#include <memory>

class KETLOCOMMON_EXPORT QtSingleApplication : public QApplication
{
    Q_OBJECT

public:
    // The id is the program's file path. `GUIenabled` is accepted for the callers that pass it; the
    // object is always a widget application.
    QtSingleApplication(int& argc, char** argv, bool GUIenabled = true);
    // Instances with the same id are one program.
    QtSingleApplication(const QString& id, int& argc, char** argv);
    ~QtSingleApplication() override;

    // True when another instance with this id was running when this one was built.
    bool isRunning();
    // Hands `message` to the running instance and waits at most `timeout` ms for it to take it.
    // False when no other instance runs or it did not take the message in time.
    bool sendMessage(const QString& message, int timeout = 5000);
    QString id() const;
    // How long a later start's message may take from its first byte to its last, and how long its
    // connection may stay open without one begun; 10 s each unless set. The running instance
    // closes a connection that is late.
    void setHandOverTimeouts(int messageMs, int idleMs);

signals:
    // In the instance that runs first, on the GUI thread, for each message of a later start.
    void messageReceived(const QString& message);

private:
    class Private;
    std::unique_ptr<Private> d;
};
