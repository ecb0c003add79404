// The pick-a-student demo: the window alone, whatever the command line, in the language of the
// board's settings; no placement and no link.

#include "PickDemoStart.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QTranslator translator;
    PickDemo::installLanguage(translator);
    const std::unique_ptr<KtChosePeople> window = PickDemo::makeWindow();
    window->show();
    return application.exec();
}
