// The facade's question commands: setting a question, starting, resuming and stopping the
// answering, and the commands they send.

#include "hotkey/KrivoSDK/krivosdk.h"

#include "hotkey/KrivoSDK/AnswerContext.h"
#include "hotkey/KrivoSDK/DeviceWrapper.h"
#include "hotkey/KrivoSDK/IDevice.h"
#include "hotkey/KrivoSDK/KrivoConstants.h"
#include "hotkey/KrivoSDK/QuestionFrames.h"
#include "hotkey/KrivoSDK/comthread.h"

#include "platform/Sleeper.h"

#include <QMutexLocker>
#include <QRandomGenerator>

namespace {

constexpr int kCommandPauseMs = 700;
constexpr int kCommandStop = 1;
constexpr int kCommandStart = 2;

// The third byte is the exclusive-or of the first two: 5B ^ 80 = DB.
const QByteArray kEnterAnswerModeA("\x5B\x80\xDB", 3);

} // namespace

void KrivoSDK::newQuestionId()
{
    QMutexLocker lock(&AnswerContext::mutex());
    // The bound is exclusive: ids run from 0 to 65535 and fit the 16 bits that are sent.
    AnswerContext::shared().questionId = int(QRandomGenerator::global()->bounded(0x10000));
}

// Returns 1 without a ready host, 4 when the notice could not be sent, else 0. The fields change
// together under one lock, which is dropped before the notice goes out.
int KrivoSDK::SetQuestion(int optionCount, short optionStyle, short optionFlag, const QString& text, short subType,
                          short answerIndex, short rushLimit)
{
    if (!m_hostReady)
        return 1;
    {
        QMutexLocker lock(&AnswerContext::mutex());
        AnswerContext& context = AnswerContext::shared();
        context.optionCount = optionCount;
        context.optionStyle = optionStyle;
        context.optionFlag = optionFlag;
        context.text = text;
        context.subType = subType;
        // An index of 0 is stored as 1, and -1 as 0.
        context.answerMark = answerIndex + 1;
        context.rushLimit = rushLimit;
        context.rushList.clear();
        context.questionState = 3;
    }
    const int sent = NotifySettings();
    {
        // Counted after the notice, whether or not it was sent.
        QMutexLocker lock(&AnswerContext::mutex());
        ++AnswerContext::shared().settingsCounter;
    }
    return sent == 0 ? 4 : 0;
}

int KrivoSDK::StartAnswer(int questionType)
{
    if (!m_hostReady)
        return 1;
    m_answering = true;
    drain();
    {
        QMutexLocker lock(&AnswerContext::mutex());
        AnswerContext::shared().questionType = questionType;
    }
    // This call takes the same non-recursive mutex, so it must stay outside the locked block
    // above. It also has to come before the start command, which reads the id from the context.
    newQuestionId();
    if (m_model == Krivo::kModelB) {
        // The result depends on this command alone: 0 sent gives 4, while a failed settings notice
        // afterwards goes unreported.
        const int sent = SendQuestionCommand(kCommandStart);
        {
            QMutexLocker lock(&AnswerContext::mutex());
            AnswerContext::shared().questionState = 0;
        }
        NotifySettings();
        Platform::sleeper().sleep(kCommandPauseMs);
        return sent == 0 ? 4 : 0;
    }
    if (m_model == Krivo::kModelA || m_model == Krivo::kModelAVariant) {
        send(kEnterAnswerModeA);
        return 0;
    }
    return 3;
}

// Repeats the start command under the question id already in the context: nothing is drained, no
// new id is drawn, and a failed send still returns 0.
int KrivoSDK::ResumeAnswer()
{
    if (!m_hostReady)
        return 1;
    if (m_model == Krivo::kModelB)
        SendQuestionCommand(kCommandStart);
    else if (m_model == Krivo::kModelA || m_model == Krivo::kModelAVariant)
        send(kEnterAnswerModeA);
    return 0;
}

int KrivoSDK::StopAnswer()
{
    if (!m_hostReady)
        return 1;
    m_answering = false;
    // Only model 5 is sent anything on a stop: the stop command, the notice with the state already
    // at -1, then, after the pause, the clear command. For other models just m_answering changes.
    if (m_model == Krivo::kModelB) {
        SendQuestionCommand(kCommandStop);
        {
            QMutexLocker lock(&AnswerContext::mutex());
            AnswerContext::shared().questionState = -1;
        }
        NotifySettings();
        Platform::sleeper().sleep(kCommandPauseMs);
        SendClearCommand();
    }
    return 0;
}

int KrivoSDK::StartAnswerEx(const QByteArray& text1, const QByteArray& text2, int value, int questionType, char value2,
                            char value3)
{
    // A running question is reported (2) before a missing host (1); StopAnswer() has to clear
    // m_answering before this call can start another.
    if (m_answering)
        return 2;
    if (!m_hostReady)
        return 1;
    m_answering = true;
    drain();
    // The one receive thread reads on; it is handed the question type a second thread would have
    // started with.
    if (m_receiveThread) {
        int previous = 0;
        {
            QMutexLocker lock(&AnswerContext::mutex());
            // Must be read before the new type is stored further down: with 1 in the context and 7
            // passed in, the thread gets 1 and the context ends with 7.
            previous = AnswerContext::shared().questionType;
        }
        m_receiveThread->questionType = previous;
    }
    m_text1 = text1;
    m_text2 = text2;
    m_value = value;
    m_value2 = value2;
    m_value3 = value3;
    {
        QMutexLocker lock(&AnswerContext::mutex());
        AnswerContext::shared().questionType = questionType;
    }
    newQuestionId();
    if (m_model == Krivo::kModelA || m_model == Krivo::kModelAVariant)
        send(kEnterAnswerModeA);
    return 0;
}

int KrivoSDK::SendQuestionCommand(unsigned char code)
{
    int questionId = 0;
    {
        // Only the id is copied under the lock, so the mutex is free again while the frame is
        // built and sent.
        QMutexLocker lock(&AnswerContext::mutex());
        questionId = AnswerContext::shared().questionId;
    }
    const QByteArray frame = QuestionFrames::questionCommand(questionId, code);
    // An empty frame counts as nothing sent, which StartAnswer() turns into 4.
    return frame.isEmpty() ? 0 : send(frame);
}

int KrivoSDK::NotifySettings()
{
    return send(QuestionFrames::settingsNotice());
}

void KrivoSDK::SendClearCommand()
{
    send(QuestionFrames::clearCommand());
}
