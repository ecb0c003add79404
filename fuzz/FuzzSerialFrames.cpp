// What the classroom response system's host may send over its serial port. For any bytes, in any
// pieces: the receive thread cuts them into frames (models 5 and 6) or 3-byte packets (models 7
// and 8) without reading past what came or holding more than one header between passes, answers
// the question protocol and posts its events; every frame it sends back carries its checksum.
//
// Input: byte 0 sets the piece the port delivers before each pass (1 + its value % 64), byte 1
// the model (5 + its value % 4), byte 2 the question type and byte 3 its sub-type the answers are
// read for; the rest is what the host sends.

#include "FuzzFiles.h"

#include "hotkey/KrivoSDK/AnswerContext.h"
#include "hotkey/KrivoSDK/DeviceWrapper.h"
#include "hotkey/KrivoSDK/HostFrame.h"
#include "hotkey/KrivoSDK/NorvikC.h"
#include "hotkey/KrivoSDK/comthread.h"

#include "platform/FakeSleeper.h"
#include "platform/serial/FakeSerialPort.h"

#include <QCoreApplication>
#include <QMutexLocker>

namespace {

// Takes the thread's events and drops them, as a receiver without a handler for them would.
class Events : public QObject
{
public:
    int count = 0;

protected:
    bool event(QEvent*) override
    {
        ++count;
        return true;
    }
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzFiles::sandbox();
    if (size < 4)
        return 0;
    const int piece = 1 + data[0] % 64;
    const int model = 5 + data[1] % 4;
    {
        QMutexLocker lock(&AnswerContext::mutex());
        AnswerContext::shared() = AnswerContext();
        AnswerContext::shared().questionType = data[2] % 16;
        AnswerContext::shared().subType = data[3] % 4;
    }
    const QByteArray stream(reinterpret_cast<const char*>(data + 4), int(size - 4));

    // The port's pauses are waited for by nobody.
    Platform::FakeSleeper sleeper;
    Platform::FakeSerialPort port;
    DeviceWrapper list(5520, 5520);
    list.AddToList(new NorvikC(5520, 5520));
    if (list.GetDevice(0)->openHost(3, 0) != 0)
        std::abort();
    Events events;
    ComThread thread;
    thread.SetDevice(&list, 0);
    thread.model = model;
    thread.eventReceiver = &events;
    thread.testReceiver = &events;

    // A pass after each piece, then passes until the port is drained or nothing more is taken.
    int delivered = 0;
    for (int passes = 0; passes < 4 * stream.size() + 8; ++passes) {
        int before = 0;
        {
            QMutexLocker lock(&port.mutex);
            if (delivered < stream.size()) {
                port.input += stream.mid(delivered, piece);
                delivered = qMin(delivered + piece, stream.size());
            }
            before = port.input.size();
        }
        if (model <= 6)
            thread.ReadComDataNorvC();
        else
            thread.ReadComDataA();
        QMutexLocker lock(&port.mutex);
        if (delivered == stream.size() && port.input.size() == before)
            break;
    }
    QCoreApplication::sendPostedEvents(&events);

    if (model <= 6) {
        QMutexLocker lock(&port.mutex);
        for (const QByteArray& frame : port.writes)
            if (frame.isEmpty() || HostFrame::checksum(frame.constData(), frame.size() - 1) != quint8(frame.back()))
                std::abort();
    }
    return 0;
}
