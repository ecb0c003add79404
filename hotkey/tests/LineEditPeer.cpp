// A program of the key-simulation window's test: a window with one line edit holding the text of
// its argument, which takes the keyboard focus. Prints "focused" once the line edit has it, and
// "text <hex>" ("text -" when empty) after every change of its text; runs until the test ends it.
//   lineedit_peer <text>

#include "platform/PeerOutput.h"

#include <QApplication>
#include <QLineEdit>
#include <QTimer>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QLineEdit edit(app.arguments().value(1));
    edit.setWindowTitle(QStringLiteral("lineedit_peer"));
    edit.resize(400, 40);
    QObject::connect(&edit, &QLineEdit::textChanged, [](const QString& text) {
        const QByteArray bytes = text.toUtf8();
        Platform::tellTest("text " + (bytes.isEmpty() ? QByteArray("-") : bytes.toHex()));
    });
    edit.show();
    edit.activateWindow();
    edit.setFocus();
    // Without a window manager the focus comes with the window's mapping; asked again until it is there.
    QTimer focus;
    QObject::connect(&focus, &QTimer::timeout, [&] {
        if (edit.hasFocus() && edit.isActiveWindow()) {
            focus.stop();
            Platform::tellTest("focused");
            return;
        }
        edit.activateWindow();
    });
    focus.start(50);
    return app.exec();
}
