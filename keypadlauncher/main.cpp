// KeypadLauncher: a floating keyboard button; each click toggles the touch keyboard. It takes no
// arguments and runs until it is ended from outside or its window is closed.

#include "KeyboardInvoker.h"
#include "KeypadLauncherConstants.h"
#include "VrControlButton.h"

#include "MissingHelperNotice.h"
#include "platform/CommandLine.h"

#include <QApplication>

namespace {

Platform::CommandLineSyntax commandLine()
{
    Platform::CommandLineSyntax syntax;
    syntax.title = QStringLiteral("KeypadLauncher");
    syntax.summary = QStringLiteral("A floating keyboard button beside the file dialogs of the classroom board; each click shows or hides the touch keyboard.");
    return syntax;
}

} // namespace

int main(int argc, char** argv)
{
    if (const std::optional<int> answered = Platform::answerHelpOrVersion(argc, argv, commandLine()))
        return *answered;
    QApplication app(argc, argv);
    if (const std::optional<int> wrong = Platform::rejectWrongArguments(QApplication::arguments(), commandLine()))
        return *wrong;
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
