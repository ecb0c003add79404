// KeypadLauncher: a floating keyboard button; each click toggles the touch keyboard. It has no
// command line and runs until it is ended from outside or its window is closed.

#include "KeyboardInvoker.h"
#include "KeypadLauncherConstants.h"
#include "VrControlButton.h"

#include "MissingHelperNotice.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Vorin::Common::showMissingHelpersToTheTeacher();
    KeyboardInvoker invoker;
    VrControlButton button;
    button.setPicture(QImage(QString::fromLatin1(kKeyboardPicture)));
    button.setWindowFlags(button.windowFlags() | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    button.setAttribute(Qt::WA_TranslucentBackground);
    QObject::connect(&button, &VrControlButton::clicked, &invoker, &KeyboardInvoker::showTabTip);
    button.move(300, 200);
    button.show();
    button.raise();
    return app.exec();
}
