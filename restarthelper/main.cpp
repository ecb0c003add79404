// SprelServerHelper: waits, starts the program named after "-restart" again and ends about 200 ms
// later. It shows nothing and writes no log; what it could not start it says on its error output
// and ends with a non-zero code, so that a technician or a script can tell.

#include "RestartRequest.h"

#include <QApplication>
#include <QMainWindow>
#include <QTimer>

#include <cstdio>

namespace {

constexpr int kNotRestarted = 1;

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;   // the helper's form, never shown
    window.hide();

    const Status restarted = restartProgram(RestartRequest::fromArguments(QCoreApplication::arguments()));
    if (!restarted) {
        std::fprintf(stderr, "SprelServerHelper: %s\n", restarted.error().toLocal8Bit().constData());
        return kNotRestarted;
    }

    QTimer::singleShot(200, &app, &QCoreApplication::quit);
    return app.exec();
}
