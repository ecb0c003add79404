// ResIndexGen: writes the resource library's two index files from a resource folder, into the
// folder it is started in; its window, or "-generate <folder>" without one.
#include "IndexGenCommandLine.h"
#include "MainWindow.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QTextStream out(stdout);
    if (const std::optional<int> code = IndexGen::runCommandLine(app.arguments().mid(1), out))
        return *code;
    IndexGen::MainWindow window;
    window.show();
    return app.exec();
}
