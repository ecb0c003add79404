// ResIndexGen: writes the resource library's two index files from a resource folder, into the
// folder it is started in.
#include "MainWindow.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    IndexGen::MainWindow window;
    window.show();
    return app.exec();
}
