// The pick-a-student demo: the window alone, whatever the command line; no translation, no
// settings file, no placement and no link.

#include "KtChosePeople.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    KtChosePeople window(PickVariant::Demo);
    window.show();
    return application.exec();
}
