// The records anyone of this user may send the board's window, hand-overs of documents among
// them, in any number. For any bytes: the board's link takes every record or drops it without
// reading past it, hands over exactly the paths of the hand-over records, and however many come
// while an open runs, one at most waits for its end, the last of those that name a lesson file.
//
// Input: records, each a kind byte (0 a hand-over, others the link's other kinds), a length byte
// and that many bytes. Paths that end in ".KTF" name a lesson file made in the sandbox.

#include "FuzzFiles.h"

#include "mainwindow/DocumentOperations.h"
#include "pen/KtVavadavServerManager.h"

#include "platform/messages/BoardLinkConstants.h"
#include "platform/messages/BoardLinkMessages.h"

#include <QApplication>

namespace Link = Platform::BoardLink;

namespace {

constexpr quint64 kKinds[] = {Link::kKindHandOver,     Link::kKindPenStatusRequested, Link::kKindPenStatus,
                              Link::kKindUsbConnection, Link::kKindHotkeyFunc,        Link::kKindConfigChanged,
                              Link::kKindIWBPoint,      Link::kKindIWBConnected,      Link::kKindIWB4PtConnected,
                              Link::kKindIWB4PtPoint,   Link::kKindTavroFunc,         Link::kKindCameraCapture,
                              Link::kKindKeypadKey,     99};

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: at the exit the widgets' platform data would go before it.
    new QApplication(*argc, *argv);
    // A lesson file that hand-overs may name ("<sandbox>/Lesson.KTF").
    FuzzFiles::write(FuzzFiles::sandbox() + QStringLiteral("/Lesson.KTF"), reinterpret_cast<const uint8_t*>("PK"), 2);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString sandbox = FuzzFiles::sandbox();
    KtVavadavServerManager* link = KtVavadavServerManager::instance();
    QObject context;
    QStringList ran;
    DocumentOperations operations(&context, [&ran](const QString& path) { ran << path; });
    QStringList handed;
    QString lastLesson;
    const QMetaObject::Connection connection =
        QObject::connect(link, &KtVavadavServerManager::openKTFDocument, &context, [&](const QString& path) {
            handed << path;
            // As the board's window takes a hand-over while an open runs.
            const QString absolute = QDir(sandbox).absoluteFilePath(path);
            if (!DocumentOperations::isLessonFile(absolute))
                return;
            operations.deferHandOver(absolute);
            lastLesson = absolute;
        });
    QStringList sent;
    {
        const DocumentOperations::Scope open(operations);
        for (size_t at = 0; at + 2 <= size;) {
            const quint64 kind = kKinds[data[at] % (sizeof kKinds / sizeof kKinds[0])];
            const size_t length = qMin<size_t>(data[at + 1], size - at - 2);
            const QByteArray record(reinterpret_cast<const char*>(data + at + 2), int(length));
            at += 2 + length;
            if (kind == Link::kKindHandOver)
                sent << Link::handOverPath(record);
            link->handleMessage({kind, Link::kHandOverTag, record});
        }
        if (handed != sent || !ran.isEmpty())
            std::abort();
    }
    // The one that waited runs from the event loop, and only it.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    if (ran != (lastLesson.isEmpty() ? QStringList() : QStringList{lastLesson}))
        std::abort();
    QObject::disconnect(connection);
    return 0;
}
