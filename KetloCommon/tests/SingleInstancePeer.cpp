// The second program of the single-instance tests. Messages travel as hex of their UTF-8 bytes, so
// that the command line's encoding cannot change them.
//   singleinstance_peer hold <id> [<title>]    prints "running 0|1"; as the first instance it opens a
//                                              window titled title that it keeps to its end, as the
//                                              board keeps its link's ("window 0|1"), then prints
//                                              "message <hex>" for each message, ending on "quit"
//   singleinstance_peer send <id> <hex message> [timeout ms, 20000 unless given]
//                                              prints "running 0|1", and "sent 0|1" when another runs

#include "QtSingleApplication.h"

#include "platform/PeerOutput.h"
#include "platform/messages/ICopyDataChannel.h"
#include "platform/messages/ICopyDataReceiver.h"

int main(int argc, char** argv)
{
    if (argc < 3) {
        Platform::tellTest("usage: singleinstance_peer hold <id> | send <id> <hex message> [timeout ms]");
        return 2;
    }
    const QByteArray mode = argv[1];
    QtSingleApplication app(QString::fromUtf8(argv[2]), argc, argv);
    Platform::tellTest("running " + QByteArray::number(app.isRunning()));
    if (mode == "send") {
        if (app.isRunning()) {
            const QString message = QString::fromUtf8(QByteArray::fromHex(argc > 3 ? argv[3] : ""));
            // Long enough for a loaded machine unless the test asks for less.
            const int timeout = argc > 4 ? QByteArray(argv[4]).toInt() : 20000;
            Platform::tellTest("sent " + QByteArray::number(app.sendMessage(message, timeout)));
        }
        return 0;
    }
    if (app.isRunning())
        return 0;
    if (argc > 3) {
        // Never deleted, as a window kept to the program's end.
        auto* window = new QObject;
        auto opened = Platform::copyDataChannel().createReceiver(QString::fromUtf8(argv[3]), window);
        Platform::tellTest("window " + QByteArray::number(bool(opened)));
        if (opened)
            std::move(opened).value().release();
    }
    QObject::connect(&app, &QtSingleApplication::messageReceived, &app, [&app](const QString& message) {
        Platform::tellTest("message " + message.toUtf8().toHex());
        if (message == QLatin1String("quit"))
            app.quit();
    });
    return app.exec();
}
