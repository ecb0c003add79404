/*
 * Polls the host on its own thread, rebuilds messages from the byte stream and turns them into
 * posted events and reply writes. The model number picks the reader: framed records with a
 * checksum, or three-byte packets. A frame whose body is still on its way keeps its header in
 * m_record, with m_headerHeld set, until a later pass completes it. Test mode sends events to a
 * separate receiver. The rush list and settings counter are changed under the context's mutex,
 * which is released before replies are written.
 */
#include "hotkey/KrivoSDK/comthread.h"

#include "hotkey/KrivoSDK/AnswerContext.h"
#include "hotkey/KrivoSDK/CustomEvent.h"
#include "hotkey/KrivoSDK/DeviceWrapper.h"
#include "hotkey/KrivoSDK/KrivoConstants.h"
#include "hotkey/KrivoSDK/QuestionFrames.h"
#include "hotkey/ServerLog.h"

#include "platform/Sleeper.h"

#include <QCoreApplication>
#include <QMutexLocker>

#include <cstring>

namespace {

constexpr int kPollMs = 10;
constexpr int kDropLimit = 1024;
constexpr quint8 kHeadAnswer = 0xF7;
constexpr quint8 kHeadRush = 0xFB;
constexpr quint8 kHeadQuestion = 0xF5;
constexpr quint8 kSettingsRequest = 0xE3;
constexpr quint8 kRushPress = 0x40;
constexpr quint8 kAnswerAck = 0xE0;

const char kWaitingLine[] = "可读大小：%1，小于包体长度：%2 + 1，继续等待下次接收\r\n";

int keyValueC(quint8 answer)
{
    // '3' gives 3, but '5' and '6' give 0, the same value as a byte outside '1' to '9'.
    static const int values[] = {1, 2, 3, 4, 0, 0, 7, 8, 9};
    return answer >= '1' && answer <= '9' ? values[answer - '1'] : 0;
}

int functionKeyA(quint8 code)
{
    // Indexed by code - 0x80: 0x80 gives 4, 0x82 gives 11 and 0x89 gives 2. Any code outside the
    // table gives 0.
    static const int values[] = {4, 3, 11, 9, 8, 6, 7, 5, 1, 2};
    return code >= 0x80 && code <= 0x89 ? values[code - 0x80] : 0;
}

} // namespace

ComThread::ComThread(QObject* parent) : QThread(parent) {}

ComThread::~ComThread()
{
    requestInterruption();
    quit();
    // The wait must finish before the members go away, because run() uses them. The loop notices
    // the interruption only between passes, so this can last as long as a running pass and its
    // pause.
    wait();
}

void ComThread::SetDevice(DeviceWrapper* devices, int index)
{
    m_devices = devices;
    m_index = index;
}

void ComThread::SetReadEnable(bool enabled)
{
    m_reading.setOn(enabled);
}

void ComThread::SetTestReceiver(QObject* receiver)
{
    // The pointer is stored before the wait: a pass that begins later reads the new receiver, and
    // the wait covers one that may already have loaded the old one.
    testReceiver = receiver;
    m_reading.waitForRunningPass();
}

bool ComThread::readEnabled()
{
    return m_reading.isOn();
}

void ComThread::run()
{
    while (!isInterruptionRequested()) {
        if (m_reading.beginPass()) {
            // Copied once so that both tests below judge the same value.
            const int current = model;
            if (current == Krivo::kModelB || current == Krivo::kModelC)
                ReadComDataNorvC();
            else if (current == Krivo::kModelA || current == Krivo::kModelAVariant)
                ReadComDataA();
            m_reading.endPass();
        }
        // The pause paces the polling, not a protocol: a real one, taken with no lock held.
        QThread::msleep(kPollMs);
    }
}

int ComThread::write(const QByteArray& bytes)
{
    DeviceWrapper* list = devices();
    return list ? list->WriteData(m_index, bytes.constData(), bytes.size()) : 0;
}

void ComThread::post(bool toTest, QEvent* event)
{
    // With no receiver for the chosen mode the event is dropped; a test event never falls back to
    // the normal receiver. postEvent takes ownership of the event, so only the other branch
    // deletes it.
    QObject* receiver = toTest ? testReceiver.load() : eventReceiver.load();
    if (receiver)
        QCoreApplication::postEvent(receiver, event);
    else
        delete event;
}

void ComThread::ReadComDataNorvC()
{
    DeviceWrapper* list = devices();
    if (!list || !list->GetDevice(m_index))
        return;
    int available = list->BytesAvailable(m_index);
    if (available == 0)
        return;
    if (m_headerHeld) {
        const int length = m_record.length;
        // The body and one checksum byte must both be queued. With length 10, 10 bytes still wait
        // and 11 go on. Nothing is read while waiting, so the bytes stay in the port's queue.
        if (available <= length) {
            qCDebug(lcServer).noquote() << QString::fromUtf8(kWaitingLine).arg(available).arg(length);
            return;
        }
        completeFrame();
        // What the finished frame used is subtracted; the rest may hold further frames and goes to
        // the normal scan.
        available -= length + 1;
    }
    ProcessRecvComData(available);
}

void ComThread::completeFrame()
{
    DeviceWrapper* list = devices();
    const int length = m_record.length;
    // Both reads add to one total, so a short read of either part fails the test against length +
    // 1 below.
    int read = length == 0 ? 0 : list->ReadData(m_index, reinterpret_cast<char*>(m_record.data), length);
    char checksum = 0;
    read += list->ReadData(m_index, &checksum, 1);
    m_record.checksum = quint8(checksum);
    const DATARECEIVESTRUCT record = m_record;
    // The member is cleared before the copy is processed, so the next header starts from an empty
    // record.
    m_record = DATARECEIVESTRUCT();
    m_headerHeld = false;
    // A frame finished in a later pass is tested like any other: a mismatch drops it.
    if (read == length + 1 && HostFrame::checksumOf(record) == record.checksum)
        ProcessOneComData(record);
    else
        qCDebug(lcServer) << "frame completed with a wrong checksum dropped";
}

bool ComThread::ProcessRecvComData(int available)
{
    DeviceWrapper* list = devices();
    int remaining = available;
    // The shortest frame is five bytes, a four-byte header and a checksum. Fewer than that stay
    // queued for the next pass.
    while (remaining > 4) {
        // A frame starts at a head byte: after a damaged frame the stream is resynchronised here
        // instead of taking whatever follows as a header.
        char head = 0;
        if (list->ReadData(m_index, &head, 1) != 1)
            return false;
        --remaining;
        if (!HostFrame::isHead(quint8(head)))
            continue;
        m_record = DATARECEIVESTRUCT();
        m_record.head = quint8(head);
        char rest[3] = {};
        if (list->ReadData(m_index, rest, 3) != 3) {
            m_record = DATARECEIVESTRUCT();
            return false;
        }
        remaining -= 3;
        m_record.idLow = quint8(rest[0]);
        m_record.idHigh = quint8(rest[1]);
        m_record.length = quint8(rest[2]);
        QString header = QStringLiteral("包头： ");
        for (quint8 byte : {m_record.head, m_record.idLow, m_record.idHigh, m_record.length})
            header += QString::asprintf("%2X ", byte);
        qCDebug(lcServer).noquote() << header;
        const int length = m_record.length;
        // Only the header has been taken here; the bytes after it stay queued and the next pass
        // searches them for a head. completeFrame relies on this limit, as it reads the held
        // length without testing it again.
        if (length > HostFrame::kMaxPayload) {
            m_record = DATARECEIVESTRUCT();
            return false;
        }
        // Of 12 bytes available the header takes 4 and leaves 8. Length 7 needs exactly those 8
        // and is read now; length 8 needs 9, so the header is held.
        if (remaining <= length) {
            qCDebug(lcServer).noquote() << QString::fromUtf8(kWaitingLine).arg(remaining).arg(length);
            m_headerHeld = true;
            return true;
        }
        if (length > 0)
            list->ReadData(m_index, reinterpret_cast<char*>(m_record.data), length);
        char checksum = 0;
        list->ReadData(m_index, &checksum, 1);
        m_record.checksum = quint8(checksum);
        // The damaged frame is already consumed at this point. The scan ends, and the next pass
        // resumes with the bytes behind it.
        if (HostFrame::checksumOf(m_record) != m_record.checksum) {
            m_record = DATARECEIVESTRUCT();
            return false;
        }
        const DATARECEIVESTRUCT record = m_record;
        m_record = DATARECEIVESTRUCT();
        ProcessOneComData(record);
        remaining -= length + 1;
    }
    return true;
}

void ComThread::ReadComDataA()
{
    DeviceWrapper* list = devices();
    if (!list || !list->GetDevice(m_index) || list->BytesAvailable(m_index) <= 2)
        return;
    char bytes[3] = {};
    if (list->ReadData(m_index, bytes, 3) != 3)
        return;
    // The third byte must be the XOR of the first two: 21 and 8C need AD. These packets are not
    // searched for a head byte, so a mismatch discards what is queued, up to 1024 bytes, to start
    // again on fresh input.
    if (quint8(bytes[2]) != (quint8(bytes[0]) ^ quint8(bytes[1]))) {
        char drop[kDropLimit];
        list->ReadData(m_index, drop, qMin(kDropLimit, list->BytesAvailable(m_index)));
        return;
    }
    m_packet = DATARECEIVESTRUCT();
    std::memcpy(m_packet.data, bytes, 3);
    const int current = model;
    if (current == Krivo::kModelA || current == Krivo::kModelAVariant)
        DispatchKeyA();
}

void ComThread::ProcessOneComData(const DATARECEIVESTRUCT& record)
{
    // The low byte comes first: 34 12 is keypad 0x1234.
    const quint16 keypadId = quint16(record.idLow | (record.idHigh << 8));
    const int current = model;
    switch (record.head) {
    case kHeadAnswer:
        if (current == Krivo::kModelB) {
            if (record.data[5] != 0)
                return;
            QString text;
            // The text begins at data[6], so a length of 9 gives three characters and a length of
            // 6 or less gives an empty text.
            for (int i = 6; i < record.length && i < HostFrame::kMaxPayload; ++i)
                text.append(QChar(record.data[i]));
            // Test mode reports the text before the rush checks, so it needs no registration and
            // sends no acknowledgement.
            if (testMode) {
                post(true, new CustomEvent(Krivo::kEventKeypadText, keypadId, text));
                return;
            }
            const AnswerContext context = AnswerContext::snapshot();
            // During a rush question only keypads already in the rush list are heard. An empty
            // text from one of them is still posted, but not acknowledged.
            if (context.isRushQuestion()) {
                if (!context.rushList.contains(keypadId))
                    return;
                if (!text.isEmpty())
                    SendKeypadAck(keypadId, kAnswerAck);
            }
            post(false, new CustomEvent(Krivo::kEventKeypadText, keypadId, text));
        } else if (current == Krivo::kModelC) {
            const int key = keyValueC(record.data[0]);
            const quint16 sendTotal = quint16(record.data[1] | (record.data[2] << 8));
            const quint16 echoCount = quint16(record.data[3] | (record.data[4] << 8));
            qCDebug(lcServer).noquote() << QStringLiteral("Receive Key: %1, KeyValue: %2, SendTotalTimes: %3, EchoTimes:%4\n")
                                               .arg(keypadId).arg(key).arg(sendTotal).arg(echoCount);
            post(testMode, new CustomEvent(Krivo::kEventKeypadKey, keypadId, key, sendTotal, echoCount));
        }
        return;
    case kHeadRush: {
        if (record.data[0] != kRushPress)
            return;
        bool registered = false;
        bool known = false;
        {
            // The lookup, the limit test and the append share one lock, so the list cannot change
            // between them. The block ends before the acknowledgements, whose pauses would
            // otherwise keep other users of the context waiting.
            QMutexLocker lock(&AnswerContext::mutex());
            AnswerContext& context = AnswerContext::shared();
            if (!context.isRushQuestion())
                return;
            known = context.rushList.contains(keypadId);
            if (!known && context.rushList.size() < context.rushLimit) {
                qCDebug(lcServer) << "Rush Number:" << context.rushLimit << "add new device: " << keypadId;
                context.rushList.append(keypadId);
                registered = true;
            }
        }
        // With a limit of 2, a third keypad gets no reply. A keypad already listed is acknowledged
        // again when it repeats its press, but only its first press posts an event.
        if (!known && !registered)
            return;
        for (int i = 0; i < 3; ++i) {
            if (i > 0)
                Platform::sleeper().sleep(100);
            SendRushAck(keypadId);
        }
        if (registered)
            post(testMode, new CustomEvent(Krivo::kEventKeypadText, keypadId,
                                           testMode ? QStringLiteral("RUSH") : QString()));
        return;
    }
    case kHeadQuestion:
        // The snapshot comes last in the condition, so it is taken only for a settings request on
        // model B.
        if (record.data[0] == kSettingsRequest && current == Krivo::kModelB
            && AnswerContext::snapshot().questionState == 3)
            AnswerSettingsRequest();
        return;
    default:
        return;
    }
}

void ComThread::SendQuestionSettings()
{
    QByteArray frame;
    {
        // The lock covers the building because settingsBroadcast may store a capped option count
        // in the shared context. The write runs after it is released.
        QMutexLocker lock(&AnswerContext::mutex());
        frame = QuestionFrames::settingsBroadcast(AnswerContext::shared(), m_settingsSwitch);
    }
    write(frame);
}

void ComThread::AnswerSettingsRequest()
{
    // The whole reply runs inside the reading pass: this pause, then ten broadcasts with 10 ms
    // after each, so no other input is read for about 300 ms.
    Platform::sleeper().sleep(200);
    for (int i = 0; i < 10; ++i) {
        SendQuestionSettings();
        Platform::sleeper().sleep(10);
    }
    int counter = 0;
    {
        QMutexLocker lock(&AnswerContext::mutex());
        AnswerContext& context = AnswerContext::shared();
        // The local copy keeps the value from before the update and decides the reply after the
        // lock is released. Starting at 0, the first two requests send the notice; the third finds
        // 2, resets the counter and sends the full question frame. A value above 2 is left alone
        // and sends neither.
        counter = context.settingsCounter;
        if (counter == 2)
            context.settingsCounter = 0;
        else if (counter < 2)
            ++context.settingsCounter;
    }
    if (counter == 2)
        SendQuestionFrame(3);
    else if (counter < 2)
        NotifySettings();
}

void ComThread::SendQuestionFrame(unsigned char code)
{
    QByteArray frame;
    {
        QMutexLocker lock(&AnswerContext::mutex());
        AnswerContext& context = AnswerContext::shared();
        // Code 3 selects the full question frame. Other codes go to questionCommand, which returns
        // an empty frame for those it does not accept, and nothing is written then.
        frame = code == 3 ? QuestionFrames::questionFrame(context, model, m_settingsSwitch)
                          : QuestionFrames::questionCommand(context.questionId, code);
    }
    if (!frame.isEmpty())
        write(frame);
}

void ComThread::NotifySettings()
{
    write(QuestionFrames::settingsNotice());
}

void ComThread::SendKeypadAck(ushort keypadId, uchar code)
{
    write(QuestionFrames::keypadAck(keypadId, code));
}

void ComThread::SendRushAck(ushort keypadId)
{
    write(QuestionFrames::rushAck(AnswerContext::snapshot(), keypadId, model));
}

void ComThread::DispatchKeyA()
{
    const quint8 b0 = m_packet.data[0];
    const quint8 b1 = m_packet.data[1];
    // A zero first byte marks a function key, named by the second byte. A code outside the table
    // is still posted, with value 0.
    if (b0 == 0) {
        const int code = functionKeyA(b1);
        if (testMode) {
            auto* event = new CustomEvent(Krivo::kEventTestKey);
            event->text = QString::number(code);
            post(true, event);
        } else {
            auto* event = new CustomEvent(Krivo::kEventFunctionKey);
            event->value = code;
            post(false, event);
        }
        return;
    }
    if (b0 < 0x20 || b0 > 0x39)
        return;
    // b0 counts groups of 16 keypads and the low half of b1 picks one in the group; the high half
    // carries the answer. For 21 8C, keypad is 1 * 16 + 12 = 28 and the answer is 0x39 + 8, 'A'. A
    // high half of E gives 'G'. The accepted range of b0 yields keypads 0 to 415.
    const int keypad = (b0 - 0x20) * 16 + (b1 & 0x0F);
    const char answer = char(0x39 + (b1 >> 4));
    if (testMode) {
        auto* event = new CustomEvent(Krivo::kEventTestKey);
        event->value = keypad;
        event->text = QString(QChar::fromLatin1(answer));
        post(true, event);
        return;
    }
    HandleAnswerA(keypad, answer);
}

void ComThread::HandleAnswerA(int keypadNumber, char answer)
{
    const int type = questionType;
    // Type 1 is a rush question, and so is type 7 with sub-type 1. For the others each answer is
    // posted as it comes.
    const bool rush = type == 1 || (type == 7 && m_subType == 1);
    auto answerEvent = [this](int keypad, char character) {
        auto* event = new CustomEvent(Krivo::kEventAnswerA);
        event->value = keypad;
        event->text = QString(QChar::fromLatin1(character));
        post(false, event);
    };
    if (!rush) {
        answerEvent(keypadNumber, answer);
        return;
    }
    // While armed, 'G' counts as the rush press and not as an answer. The flag is not cleared
    // here, so as long as it stays set a later 'G' replaces the stored keypad and posts another
    // event.
    if (m_rushArmed && answer == 'G') {
        m_lastRushKeypad = keypadNumber;
        auto* event = new CustomEvent(Krivo::kEventRushPress);
        event->value = keypadNumber;
        post(false, event);
        return;
    }
    // Once the rush is taken, only the winner's answers pass, and 'G' is not one of them. Input
    // from other keypads is dropped without an event.
    if (m_answerTaken && keypadNumber == m_winnerId && answer != 'G')
        answerEvent(m_winnerId, answer);
}
