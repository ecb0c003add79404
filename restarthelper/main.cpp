// SprelServerHelper: waits, starts the program named after "-restart" again and ends about 200 ms
// later. It shows nothing and reports nothing: whatever fails, it ends the same way.

#include "RestartRequest.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QMainWindow>
#include <QTimer>

// Quiet unless asked for: the helper writes no log.
Q_LOGGING_CATEGORY(lcRestart, "kt.restart", QtWarningMsg)

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;   // the helper's form, never shown
    window.hide();

    const Status restarted = restartProgram(RestartRequest::fromArguments(QCoreApplication::arguments()));
    if (!restarted)
        qCDebug(lcRestart) << restarted.error();

    QTimer::singleShot(200, &app, &QCoreApplication::quit);
    return app.exec();
}
