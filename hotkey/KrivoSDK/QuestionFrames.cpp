/*
 * Turns the answer context into the bytes of outgoing protocol frames and leaves the sending to
 * the caller. The question frame and the settings broadcast first translate type, option count,
 * style and flag into wire codes, then append a text part where the frame carries one. The smaller
 * builders make acknowledgements and fixed commands. HostFrame completes each frame.
 */
#include "hotkey/KrivoSDK/QuestionFrames.h"

#include "hotkey/KrivoSDK/AnswerContext.h"
#include "hotkey/KrivoSDK/HostFrame.h"
#include "hotkey/KrivoSDK/KrivoConstants.h"

namespace QuestionFrames {
namespace {

constexpr quint8 kQuestionHead = 0xF5;
constexpr quint8 kAnswerHead = 0xF7;
constexpr quint8 kKeypadAckHead = 0xF3;
constexpr int kMaxOptions = 99;
constexpr int kFlagNoOptions = 0x1A;

int typeCode(const AnswerContext& context, bool questionFrame, int model)
{
    // Indexed by type - 1: type 4 gives 9, and types 5 and 6 both give 2.
    static const int codes[] = {3, 4, 1, 9, 2, 2};
    const int type = context.questionType;
    if (type >= 1 && type <= 6)
        return codes[type - 1];
    if (type == 7) {
        // Sub-type 1 gives 13 only in a question frame for a model other than B; the broadcast and
        // model B get 3.
        if (context.subType == 1)
            return questionFrame && model != Krivo::kModelB ? 13 : 3;
        return context.subType == 2 ? 4 : 1;
    }
    return 1;
}

int styleCode(int style, bool broadcast)
{
    // The tables differ only for style 2, which gives 2 in a question frame but 0 in a broadcast;
    // style 5 gives 2 in both.
    static const int codesA[] = {1, 2, 5, 4, 2};
    static const int codesB[] = {1, 0, 5, 4, 2};
    if (style < 1 || style > 5)
        return 0;
    return broadcast ? codesB[style - 1] : codesA[style - 1];
}

int cappedOptions(AnswerContext& context)
{
    if (context.optionCount > kMaxOptions)
        context.optionCount = kMaxOptions;
    return context.optionCount;
}

// The answer mark and then one 00, or the question text in at most `room` bytes.
QByteArray textPart(const AnswerContext& context, int options, int room)
{
    QByteArray bytes(1, char(context.answerMark));
    const bool noText = options == 0 || (context.questionType >= 3 && context.questionType <= 6)
                        || context.text.isEmpty();
    if (noText) {
        bytes.append('\0');
        return bytes;
    }
    // Each UTF-16 unit yields exactly one byte, so cutting the text to `room` units also bounds
    // the bytes. Units above FF become 00.
    for (QChar c : context.text.left(room))
        bytes.append(c.unicode() > 0xFF ? '\0' : char(c.unicode()));
    return bytes;
}

} // namespace

QByteArray questionCommand(int questionId, int code)
{
    // Code 3 is refused because that frame needs the full settings, which questionFrame builds.
    if (code != 1 && code != 2 && code != 4)
        return QByteArray();
    return HostFrame::frame(kQuestionHead, quint16(questionId), QByteArray(1, char(code)));
}

QByteArray questionFrame(AnswerContext& context, int model, bool settingsSwitch)
{
    const int type = typeCode(context, true, model);
    int options = context.optionCount;
    int flag = options != 0 ? (context.optionFlag & 0xFF) : 0;
    // This is only a first choice: the style branches below may replace the flag, as they do when
    // there are no options.
    if (type == 2 && !settingsSwitch)
        flag = 2;
    int style = 0;
    if (context.optionStyle >= 1 && context.optionStyle <= 5) {
        style = styleCode(context.optionStyle, false);
        if (options == 0) {
            style = 2;
            flag = kFlagNoOptions;
        } else if (style == 5) {
            // Code 5 comes only from style 3. Model B receives it with the flag chosen so far; the
            // other models receive style 0 and flag 2 instead.
            if (model != Krivo::kModelB) {
                style = 0;
                flag = 2;
            }
        } else if (style == 2) {
            flag = kFlagNoOptions;
        }
    } else if (options == 0) {
        style = 2;
        flag = kFlagNoOptions;
    }
    options = cappedOptions(context);
    QByteArray payload;
    payload.append(char(3)).append(char(options)).append(char(style)).append(char(flag)).append(char(type));
    // The extra 1 leaves room for the answer mark, which textPart puts before the text.
    if (model == Krivo::kModelB)
        payload += textPart(context, options, HostFrame::kMaxPayload - payload.size() - 1);
    return HostFrame::frame(kQuestionHead, quint16(context.questionId), payload);
}

QByteArray settingsBroadcast(AnswerContext& context, bool settingsSwitch)
{
    const int type = typeCode(context, false, Krivo::kModelB);
    int options = context.optionCount;
    int flag = context.optionFlag & 0xFF;
    if (type == 2 && !settingsSwitch)
        flag = 2;
    int style = 0;
    if (options == 0) {
        style = 2;
        flag = kFlagNoOptions;
    } else if (context.optionStyle >= 1 && context.optionStyle <= 5) {
        style = styleCode(context.optionStyle, true);
        if (style == 2)
            flag = kFlagNoOptions;
    }
    options = cappedOptions(context);
    QByteArray payload;
    // The question head and id travel inside the payload because the outer frame is sent under id
    // 0. With the five setting bytes that makes eight, so the text has three bytes less room than
    // in questionFrame.
    payload.append(char(kQuestionHead)).append(char(context.questionId & 0xFF)).append(char((context.questionId >> 8) & 0xFF));
    payload.append(char(3)).append(char(options)).append(char(style)).append(char(flag)).append(char(type));
    payload += textPart(context, options, HostFrame::kMaxPayload - payload.size() - 1);
    return HostFrame::frame(kAnswerHead, 0, payload);
}

QByteArray rushAck(const AnswerContext& context, quint16 keypadId, int model)
{
    QByteArray payload;
    payload.append(char(context.optionCount)).append(char(styleCode(context.optionStyle, false)))
        .append(char(context.optionFlag & 0xFF));
    if (model == Krivo::kModelB)
        payload.append(char(kQuestionHead));
    return HostFrame::frame(kAnswerHead, keypadId, payload);
}

QByteArray keypadAck(quint16 keypadId, quint8 code)
{
    QByteArray bytes;
    bytes.append(char(kKeypadAckHead)).append(char(keypadId & 0xFF)).append(char(keypadId >> 8)).append(char(code));
    return HostFrame::withChecksum(bytes);
}

QByteArray settingsNotice()
{
    // The length is given explicitly because the bytes contain 00, where a plain C string would
    // end.
    return HostFrame::withChecksum(QByteArray("\xF4\x00\xC0\x01", 4));
}

QByteArray clearCommand()
{
    return HostFrame::withChecksum(QByteArray("\xF6\x00\xC0\x03\x01\xFF\xFF", 7));
}

} // namespace QuestionFrames
