/*
 * Drives one host unit from the caller's thread through a list of devices and an index to the
 * current one. InitHost builds the list, opens the last host found and talks to it before it
 * creates the two threads. The commands that need an answer go through exchange, which turns a
 * failed write or a silent host into an empty array, so a caller has only the reply's size and
 * bytes to judge. Arrival and removal change the list with both threads switched off, hand them
 * the new model and index with followCurrent, and only then switch them on again.
 */
#include "hotkey/KrivoSDK/krivosdk.h"

#include "hotkey/KrivoSDK/DeviceWrapper.h"
#include "hotkey/KrivoSDK/HostFrame.h"
#include "hotkey/KrivoSDK/IDevice.h"
#include "hotkey/KrivoSDK/KrivoConstants.h"
#include "hotkey/KrivoSDK/NorvikA.h"
#include "hotkey/KrivoSDK/comthread.h"
#include "hotkey/MyLog.h"
#include "hotkey/ServerLog.h"

#include "platform/Sleeper.h"

#include <QRandomGenerator>

namespace {

constexpr int kReplyBuffer = 64;
constexpr int kMaxChannel = 39;
// 400 is 0x190 and needs nine bits, which is why the keypad commands spread a number over two
// bytes.
constexpr int kMaxKeypadNumber = 400;

// Takes ints so that computed values and constants above 0x7F can stand in one list; the cast
// keeps the low eight bits of each.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(char(v));
    return out;
}

// The upper bound is exclusive, so the result covers 0 to 65535 and the cast loses nothing. The
// keypad commands send this word and look for it in the reply, which tells the answer to this
// request from a late one.
quint16 randomWord()
{
    return quint16(QRandomGenerator::global()->bounded(0x10000));
}

// Both variants share the 3-byte requests; StopTest is where they are told apart.
bool isModelA(int model)
{
    return model == Krivo::kModelA || model == Krivo::kModelAVariant;
}

} // namespace

KrivoSDK::KrivoSDK() = default;

KrivoSDK::~KrivoSDK()
{
    CloseHost();
}

// Kept here as well, because InitHost makes a new receive thread each time and hands it this
// pointer. For a running thread this is a plain atomic store that does not wait for the pass in
// progress, unlike setTestReceiver.
void KrivoSDK::setEventReceiver(QObject* receiver)
{
    m_eventReceiver = receiver;
    if (m_receiveThread)
        m_receiveThread->eventReceiver = receiver;
}

// Can be called again: the old threads and devices go first. The result is true even when no host
// was found or opened, so a caller has to ask hostOpen() or hostReady().
bool KrivoSDK::InitHost()
{
    CloseHost();
    m_hostReady = false;
    m_answering = false;
    m_devices = std::make_unique<DeviceWrapper>(Krivo::kQueueSize, Krivo::kQueueSize);
    m_lastError = -1;
    const int found = m_devices->FindHosts(&m_lastError);
    // The last host found becomes the current one: three hosts give index 2, none gives -1.
    m_currentIndex = found - 1;
    qCDebug(lcServer) << "Port Count:" << m_currentIndex << "Code:" << m_lastError;
    if (m_currentIndex < 0) {
        m_hostOpen = false;
        qCDebug(lcServer) << "-----Cann't Open Device----";
    } else {
        m_model = m_devices->GetDeviceType(m_currentIndex);
        m_hostOpen = m_devices->OpenDevice(m_currentIndex, 0, &m_lastError);
        qCDebug(lcServer) << "-----Find Device :" << m_model << "Open flag: " << (m_hostOpen ? "true" : "false");
    }
    // These exchanges read their replies directly, so they come before the receive thread exists
    // and could take the bytes. Their results are not checked here; an opened host counts as
    // ready.
    if (m_hostOpen) {
        SetHostName();
        ReadHostInfo();
        Platform::sleeper().sleep(15);
        ReadVersion();
        QueryHostState();
        m_hostReady = true;
    }
    // The threads are made without a host too, so that a later DeviceArrival only has to redirect
    // them. Device, model and receiver are set before start(), so the first pass already finds
    // them.
    m_receiveThread = std::make_unique<ComThread>();
    m_receiveThread->SetDevice(m_devices.get(), m_currentIndex);
    m_receiveThread->model = m_model;
    m_receiveThread->SetReadEnable(true);
    m_receiveThread->eventReceiver = m_eventReceiver;
    m_receiveThread->start();
    m_writeThread = std::make_unique<QComWriteThread>();
    m_writeThread->SetDevice(m_devices.get(), m_currentIndex);
    m_writeThread->model = m_model;
    m_writeThread->start();
    m_writeThread->SetWriteEnable(m_hostOpen);
    return true;
}

// Does nothing harmful when repeated or called before InitHost, as each step tests for what it
// releases.
void KrivoSDK::CloseHost()
{
    // Both threads hold a bare pointer to the device list, so they must be gone before it is
    // closed and freed.
    m_receiveThread.reset();
    m_writeThread.reset();
    if (m_devices) {
        if (m_currentIndex >= 0)
            m_devices->CloseDevice(m_currentIndex);
        m_devices->Clear();
        m_devices.reset();
    }
    m_currentIndex = -1;
    m_hostOpen = false;
    m_hostReady = false;
    m_answering = false;
}

void KrivoSDK::setThreadsRunning(bool running)
{
    if (m_receiveThread)
        m_receiveThread->SetReadEnable(running);
    if (m_writeThread)
        m_writeThread->SetWriteEnable(running);
}

// Each caller has both switches off at this point; otherwise a pass could pair the new model with
// the old index.
void KrivoSDK::followCurrent()
{
    if (m_receiveThread) {
        m_receiveThread->model = m_model;
        m_receiveThread->SetDevice(m_devices.get(), m_currentIndex);
    }
    if (m_writeThread) {
        m_writeThread->model = m_model;
        m_writeThread->SetDevice(m_devices.get(), m_currentIndex);
    }
}

// Makes the arriving device the current one, even if another host is already open. It needs the
// list InitHost built and returns -1 without it.
int KrivoSDK::DeviceArrival(int port)
{
    m_lastError = -1;
    if (!m_devices)
        return -1;
    // Off before AddDevice, which changes the list the threads read from.
    setThreadsRunning(false);
    qCDebug(lcServer) << "DeviceArrial port:" << port;
    MyLog::instance()->write(QLatin1String(Krivo::kLogArrival));
    // Probing builds a device, which closes the current one's port: the current host is opened
    // again below, or the new one takes its place.
    const int index = m_devices->AddDevice(port, 0, &m_lastError);
    if (index < 0)
        return m_lastError;
    if (m_currentIndex >= 0)
        m_devices->CloseDevice(m_currentIndex);
    m_hostOpen = false;
    m_currentIndex = index;
    m_hostOpen = m_devices->OpenDevice(index, 0, &m_lastError);
    if (!m_hostOpen) {
        qCDebug(lcServer) << "device arrival open failed! \n";
        MyLog::instance()->write(QLatin1String(Krivo::kLogArrivalOpenFailed));
        return m_lastError;
    }
    m_model = m_devices->GetDeviceType(index);
    SetHostName();
    // Only these two models take this handshake, and the old channel and version are cleared first
    // so that they cannot pass for the new host's.
    if (m_model == Krivo::kModelB || m_model == Krivo::kModelC) {
        m_channel = 0;
        m_hostVersion.clear();
        if (!ReadHostInfo())
            return m_lastError = 4;
        Platform::sleeper().sleep(15);
        if (!ReadVersion())
            return m_lastError = 5;
        QueryHostState();
        m_hostReady = true;
    }
    qCDebug(lcServer) << "device arrival opened! \n";
    MyLog::instance()->write(QLatin1String(Krivo::kLogArrivalOpened));
    followCurrent();
    setThreadsRunning(true);
    return 0;
}

// Three cases: a port that is not in the list, a device other than the current one, and the
// current host itself, which is replaced by the last device left, if there is one.
int KrivoSDK::DeviceRemoved(int port)
{
    m_lastError = -1;
    if (!m_devices)
        return -1;
    qCDebug(lcServer).noquote() << "Device Removed:" << m_channel << QStringLiteral("\"%1\"").arg(m_hostVersion);
    MyLog::instance()->write(QLatin1String(Krivo::kLogRemoved));
    setThreadsRunning(false);
    const int index = m_devices->FindDevice(port);
    if (index < 0)
        return -1;
    if (index != m_currentIndex) {
        // Another device: the current one keeps its port and goes on reading at its new place.
        m_devices->RemoveDevice(index);
        qCDebug(lcServer) << "device remove!\n";
        // Removing an earlier entry moves the current one down: with index 2 current, removing 0
        // makes it 1, while removing 3 changes nothing.
        if (index < m_currentIndex)
            --m_currentIndex;
        // The switches went off above whichever device left, so they go on again only if an open
        // host remains.
        if (m_currentIndex >= 0 && m_hostOpen) {
            followCurrent();
            setThreadsRunning(true);
        }
        return -1;
    }
    m_channel = 0;
    m_hostId.clear();
    m_hostVersion.clear();
    m_hostReady = false;
    m_answering = false;
    drain();
    m_devices->CloseDevice(index);
    m_hostOpen = false;
    m_devices->RemoveDevice(index);
    // Counted after the removal: two devices left give index 1, none gives -1.
    const int next = m_devices->DeviceCount() - 1;
    m_currentIndex = next;
    // The threads get index -1 and stay switched off until another device arrives.
    if (next < 0) {
        followCurrent();
        return -1;
    }
    if (!m_devices->OpenDevice(next, 0, &m_lastError))
        return m_lastError;
    m_hostOpen = true;
    m_model = m_devices->GetDeviceType(next);
    SetHostName();
    if (m_model == Krivo::kModelC) {
        if (!ReadHostInfo())
            return m_lastError = 4;
        if (!ReadVersion())
            return m_lastError = 5;
        QueryHostState();
    }
    followCurrent();
    setThreadsRunning(true);
    return m_lastError;
}

// Reads m_model, so the model has to be set first. Every model but B and C gets the last text.
void KrivoSDK::SetHostName()
{
    m_hostName = m_model == Krivo::kModelB ? QStringLiteral("NorvB")
                 : m_model == Krivo::kModelC ? QStringLiteral("NorvikC")
                                             : QStringLiteral("No Host");
}

// Pads the minor number to two digits: major 2 with minor 5 gives 2.05, with minor 12 gives 2.12.
// A minor above 99 leaves the previous version text in place.
void KrivoSDK::SetHostVersionInfo(unsigned char minor, unsigned char major)
{
    if (minor > 99)
        return;
    const QString number = minor < 10 ? QStringLiteral("%1.0%2").arg(major).arg(minor)
                                      : QStringLiteral("%1.%2").arg(major).arg(minor);
    if (m_model == Krivo::kModelB)
        m_hostVersion = QStringLiteral("NorvikB Host V%1").arg(number);
    else if (m_model == Krivo::kModelC)
        m_hostVersion = QStringLiteral("NorvikC Host V%1").arg(number);
    else
        m_hostVersion = QStringLiteral("No Host");
    qCDebug(lcServer).noquote() << "Host Version: " << QStringLiteral("\"%1\"").arg(m_hostVersion);
}

void KrivoSDK::drain()
{
    if (IDevice* device = m_devices ? m_devices->GetDevice(m_currentIndex) : nullptr)
        device->flushInput();
}

// Returns the count of bytes written, 0 without a device list; exchange compares it with the
// request's size.
int KrivoSDK::send(const QByteArray& request)
{
    return m_devices ? m_devices->WriteData(m_currentIndex, request.constData(), request.size()) : 0;
}

// The callers test the size before they index the reply, and that check must stay, since every
// failure here comes back as an empty array.
QByteArray KrivoSDK::exchange(const QByteArray& request, int waitMs, bool drainFirst)
{
    if (!m_devices || !m_devices->GetDevice(m_currentIndex))
        return QByteArray();
    // Bytes left from before would otherwise stand at the front of the reply and be read as its
    // header.
    if (drainFirst)
        drain();
    if (send(request) != request.size())
        return QByteArray();
    // One fixed wait, not a poll: a reply that has not begun by then counts as none, and one still
    // arriving is cut short.
    Platform::sleeper().sleep(waitMs);
    const int available = m_devices->BytesAvailable(m_currentIndex);
    if (available <= 0)
        return QByteArray();
    // A reply is judged by the bytes that came, in a buffer of its own.
    char reply[kReplyBuffer] = {};
    const int read = m_devices->ReadData(m_currentIndex, reply, qMin(available, kReplyBuffer));
    return QByteArray(reply, read);
}

// Fills m_channel, and for model C also m_hostId. Other models return false without sending
// anything.
bool KrivoSDK::ReadHostInfo()
{
    if (m_model == Krivo::kModelB) {
        const QByteArray reply = exchange(bytes({0xF2, 0x00, 0x00, 0x80, 0x80, 0xF2}), 50);
        if (reply.size() < 5 || quint8(reply[0]) != 0xF3)
            return false;
        m_channel = quint8(reply[3]);
        return true;
    }
    if (m_model == Krivo::kModelC) {
        const QByteArray reply = exchange(HostFrame::withChecksum(bytes({0xF2, 0x00, 0x00, 0x5E})), 50);
        if (reply.size() < 7 || quint8(reply[0]) != 0xF2 || quint8(reply[1]) != 0x5E)
            return false;
        const auto u = [&](int i) { return int(quint8(reply[i])); };
        m_channel = u(2);
        // The ID comes low byte first, with its right half ahead of the left: bytes 3 to 6 of 78
        // 56 34 12 give "12345678". SetHostChannel sends the ID back in the same order.
        m_hostId = QString::asprintf("%.4X%.4X", u(5) + 256 * u(6), u(3) + 256 * u(4));
        return true;
    }
    return false;
}

bool KrivoSDK::ReadVersion()
{
    const int modelByte = m_model == Krivo::kModelC ? 0x5E : 0x00;
    const QByteArray reply = exchange(HostFrame::withChecksum(bytes({0xF1, 0x00, 0x00, modelByte})), 50);
    if (reply.size() < 5 || quint8(reply[0]) != 0xF1)
        return false;
    // The reply holds the major number in byte 2 and the minor in byte 3, while the function takes
    // the minor first.
    SetHostVersionInfo(quint8(reply[3]), quint8(reply[2]));
    return true;
}

bool KrivoSDK::QueryHostState()
{
    // Its last byte is what the host expects, not the checksum of the others.
    const QByteArray reply = exchange(bytes({0xF4, 0x00, 0xC0, 0x02, 0xC2}), 50);
    return reply.size() >= 6 && quint8(reply[0]) == 0xF5 && quint8(reply[4]) == 0xE1;
}

// Returns 0 when set, 1 for a bad argument, 2 for another model or a missing or wrong reply, and 3
// when the state query afterwards succeeds. m_channel changes only on 0.
int KrivoSDK::SetHostChannel(int channel, const QString& hostId)
{
    // Drained here, so the exchange below is told not to do it again.
    drain();
    if (channel > kMaxChannel)
        return 1;
    QByteArray request;
    if (m_model == Krivo::kModelB) {
        request = HostFrame::withChecksum(bytes({0xF2, 0x00, 2 * channel + 1, 0x81}));
    } else if (m_model == Krivo::kModelC) {
        // The ID must be eight hex digits, as ReadHostInfo formats it, because it is cut into two
        // halves of four. The channel travels as 2 * channel + 1, so 39 is sent as 79.
        if (hostId.size() != 8)
            return 1;
        bool rightOk = false;
        bool leftOk = false;
        const int right = hostId.right(4).toInt(&rightOk, 16);
        const int left = hostId.left(4).toInt(&leftOk, 16);
        if (!rightOk || !leftOk)
            return 1;
        request = HostFrame::withChecksum(
            bytes({0xF2, 0x5E, 2 * channel + 1, right & 0xFF, right >> 8, left & 0xFF, left >> 8}));
    } else {
        return 2;
    }
    const QByteArray reply = exchange(request, 200, false);
    if (reply.size() < 5 || quint8(reply[0]) != 0xF2)
        return 2;
    // Model B repeats the plain channel in this byte, not the doubled value that was sent; model C
    // puts 0x5E there.
    if (quint8(reply[3]) != (m_model == Krivo::kModelB ? channel : 0x5E))
        return 2;
    if (QueryHostState())
        return 3;
    m_channel = channel;
    return 0;
}

// Returns 0 only when the reply repeats the ID and the random word, otherwise 1. Models other than
// B and C are sent a short request without the ID and always give 1.
int KrivoSDK::SetKeypadID(int channel, int counter, const QString& keypadId)
{
    const quint16 r = randomWord();
    QByteArray request;
    QByteArray expected;   // the reply's fixed bytes; 0x100 stands for any
    if (m_model == Krivo::kModelB) {
        const int id = keypadId.toInt();
        request = bytes({0xFE, 0x01, 0x00, 0x07, 0x00, 0xF5, id & 0xFF, (id >> 8) & 0xFF, r & 0xFF, r >> 8, 0xE0});
        expected = bytes({0xFC, id & 0xFF, (id >> 8) & 0xFF, 0, 0xF5, 0, r & 0xFF, r >> 8});
    } else if (m_model == Krivo::kModelC) {
        // The ID is read as decimal in two parts, the last four characters and whatever precedes
        // them: "00120345" gives 345, sent as 59 01 in hex, and 12. A text of four characters or
        // fewer gives a left part of 0.
        const int right = keypadId.right(4).toInt();
        const int left = keypadId.left(qMax(0, keypadId.size() - 4)).toInt();
        request = bytes({0xFE, 0x01, 0x00, 0x0B, 0xF5, 0x36, channel, counter & 0xFF, right & 0xFF, right >> 8,
                         left & 0xFF, left >> 8, r & 0xFF, r >> 8, 0xE0});
        expected = bytes({0xFC, right & 0xFF, right >> 8, 0, 0xF5, 0x36, r & 0xFF, r >> 8});
    } else {
        request = bytes({0xFE, 0x01, 0x00, 0x03, r & 0xFF, r >> 8, 0xE0});
    }
    const QByteArray reply = exchange(HostFrame::withChecksum(request), 50);
    if (expected.isEmpty() || reply.size() != 9)
        return 1;
    // Byte 3 is left out of the comparison for both models and byte 5 for model B; the ninth byte
    // counts only towards the size.
    const bool modelB = m_model == Krivo::kModelB;
    for (int i = 0; i < expected.size(); ++i) {
        const bool any = i == 3 || (i == 5 && modelB);
        if (!any && reply[i] != expected[i])
            return 1;
    }
    return 0;
}

// Refused with 3 while a question is being answered. Otherwise the model picks the request: 1
// means a number above the limit, 2 no fitting reply or a model without this command.
int KrivoSDK::SetKeypadNumber(int number)
{
    if (m_answering)
        return 3;
    if (m_model == Krivo::kModelB)
        return SetKeypadNumberB(number);
    if (isModelA(m_model))
        return SetKeypadNumberA(number);
    return 2;
}

int KrivoSDK::SetKeypadNumberB(int number)
{
    if (number > kMaxKeypadNumber)
        return 1;
    const quint16 r = randomWord();
    const QByteArray reply = exchange(
        HostFrame::withChecksum(bytes({0xFE, 0x01, 0x00, 0x07, 0x00, 0xF5, number & 0xFF, number >> 8, r & 0xFF, r >> 8, 0xE0})),
        50);
    const QByteArray expected = bytes({0xFC, number & 0xFF, number >> 8, 0, 0xF5, 0, r & 0xFF, r >> 8});
    if (reply.size() != 9)
        return 2;
    // Bytes 3, 5 and 8 are not compared. Number 300 is 0x12C, so bytes 1 and 2 must be 2C and 01.
    for (int i : {0, 1, 2, 4, 6, 7})
        if (reply[i] != expected[i])
            return 2;
    return 0;
}

int KrivoSDK::SetKeypadNumberA(int number)
{
    if (number > kMaxKeypadNumber)
        return 1;
    // The low four bits go into the first byte and the next five into the second: 400, or 0x190,
    // gives 0x60 and 0x99. Only the reply's size is checked.
    const QByteArray reply =
        exchange(HostFrame::withChecksum(bytes({0x60 | (number & 0x0F), 0x80 | ((number >> 4) & 0x1F)})), 200);
    return reply.size() == 3 ? 0 : 2;
}

bool KrivoSDK::ReadChannelA()
{
    const QByteArray reply = exchange(bytes({0x59, 0x00, 0x59}), 50);
    if (reply.size() != 3 || quint8(reply[0]) != 0x59)
        return false;
    // The channel sits above the lowest bit: 0x2F, or 47, gives channel 23.
    m_channel = quint8(reply[1]) >> 1;
    return true;
}

int KrivoSDK::SetChannelA(int channel)
{
    if (!m_devices || !m_devices->GetDevice(m_currentIndex))
        return 2;
    // Without this code no request can be built, so the reason is logged and nothing is sent.
    const QByteArray code = NorvikA::optionCode(Krivo::kChannelCodeKey, 6);
    if (code.isEmpty()) {
        MyLog::instance()->write(QLatin1String(Krivo::kLogNoChannelCode));
        return 2;
    }
    // The channel follows the code as two decimal digits, each added to 0xB0: 23 ends the request
    // with B2 B3.
    const QByteArray request = bytes({0x5E, 0x80, 0xDE}) + code + bytes({0xB0 + channel / 10, 0xB0 + channel % 10});
    const QByteArray reply = exchange(request, 50, false);
    if (reply.size() != 3 || quint8(reply[0]) != 0x7A || quint8(reply[1]) != 0x87)
        return 2;
    m_channel = channel;
    return 0;
}

bool KrivoSDK::ReadVersionA()
{
    const QByteArray reply = exchange(bytes({0x57, 0x00, 0x57}), 50);
    if (reply.size() != 3 || quint8(reply[0]) != 0x57)
        return false;
    SetHostVersionInfo(quint8(reply[2]), quint8(reply[1]));
    return true;
}

// Sent without waiting for a reply. The third byte is the XOR of the first two: 0x5A ^ 0x80 =
// 0xDA.
void KrivoSDK::EnterTestModeA()
{
    send(bytes({0x5A, 0x80, 0xDA}));
}

void KrivoSDK::EnterAnswerModeA()
{
    send(bytes({0x5B, 0x80, 0xDB}));
}

// InitHost does not hand this pointer to a new receive thread; it is kept here and StartTest
// passes it on.
void KrivoSDK::setTestReceiver(QObject* receiver)
{
    m_testReceiver = receiver;
    if (m_receiveThread)
        m_receiveThread->SetTestReceiver(receiver);
}

// Returns 1 until a host is ready. Old input is dropped first, so that earlier key presses do not
// show up in the test.
int KrivoSDK::StartTest()
{
    if (!m_hostReady)
        return 1;
    drain();
    if (m_receiveThread) {
        // The receiver goes in before the mode is switched, so the first test event already has
        // its target.
        m_receiveThread->SetTestReceiver(m_testReceiver);
        m_receiveThread->testMode = true;
    }
    if (isModelA(m_model))
        EnterTestModeA();
    return 0;
}

// Events go back to the normal receiver before the host is told to leave test mode. The variant
// model takes one more packet ahead of the answer-mode one.
int KrivoSDK::StopTest()
{
    if (m_receiveThread)
        m_receiveThread->testMode = false;
    if (m_model == Krivo::kModelA) {
        EnterAnswerModeA();
    } else if (m_model == Krivo::kModelAVariant) {
        send(bytes({0x5A, 0x81, 0xDB}));
        EnterAnswerModeA();
    }
    return 0;
}

void KrivoSDK::SetContent(KEYPADECHOCONTENT content)
{
    // The length stops at 20 because a field filled to its end need not have a terminating zero.
    const auto text = [](const char* field) { return QString::fromLocal8Bit(field, int(qstrnlen(field, 20))); };
    qCDebug(lcServer).noquote() << "Set Content:" << content.keypadId << ", UpContent: " << text(content.upContent)
                                << ", MiddleContent: " << text(content.middleContent)
                                << ", BottoomContent: " << text(content.bottomContent)
                                << ", FlashTimes: " << content.flashTimes;
    // Without a write thread, before InitHost or after CloseHost, the text is logged and dropped.
    if (m_writeThread)
        m_writeThread->AddEchoContent(content);
}
