// The tool results a tool program, or any program of the teacher's, sends to the board over the
// tool link, applied to a real page. For any bytes: the board splits them into payloads and applies
// each command to the page without undefined arithmetic or a crash, adds at most two elements
// (an arc and its label) per command, and answers every command it takes at once but the arcs,
// whose answer waits on a timer.
//
// Input: what the peer writes, as frames.

#include "tools/KtToolResults.h"

#include "platform/messages/ToolLinkFrame.h"
#include "platform/messages/ToolLinkPayload.h"

#include "canvas/Board.h"
#include "canvas/Slide.h"

#include <QApplication>
#include <QLoggingCategory>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

Board* g_board = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The application and the board stay until the process ends. libFuzzer leaves through exit(),
    // which would destroy them as static objects after Qt's own thread data, and the board's
    // drawing context with them: a crash after the run that is none of the commands'.
    new QApplication(*argc, *argv);
    // Every payload it does not place is logged; the fuzzer sends millions.
    QLoggingCategory::setFilterRules(QStringLiteral("*=false"));
    g_board = new Board(Q_CANVAS_ENUM::SceneDisplay_Main);
    g_board->resize(1280, 800);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    namespace Link = Platform::ToolLink;
    auto* page = new Slide;
    g_board->insert(page, true);
    int answers = 0;
    int shapes = 0;
    {
        KtToolResults results(nullptr, [&answers](int, const QByteArray& payload) {
            if (payload != "5;")
                std::abort();
            ++answers;
        }, [] { return g_board; });
        QByteArray remainder;
        const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
        for (const QByteArray& payload : Link::unpackPackets(remainder, bytes)) {
            const Link::ToolLinkPayload read(payload);
            const QStringList fields = read.fields();
            const int command = read.command();
            const int before = page->elements().size();
            results.handle(7, fields);
            const int added = page->elements().size() - before;
            if (added < 0 || added > 2 || (added > 0 && command != 3 && command != 4 && command != 5))
                std::abort();
            if (command >= 3 && command <= 5)
                ++shapes;
        }
    }
    if (answers > shapes)
        std::abort();
    g_board->remove(page);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
