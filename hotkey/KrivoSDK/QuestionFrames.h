#pragma once
// The frames of the question protocol, built from the answer context: the facade's commands and
// the receive thread's answers share them. Functions that take the context cap its option count to
// 99 and store the cap back; the caller holds the context's mutex.

#include <QByteArray>

struct AnswerContext;

namespace QuestionFrames {

// Question command 1 (stop), 2 (start) or 4: F5, question id, 01, code, checksum; empty for other codes.
QByteArray questionCommand(int questionId, int code);
// Question frame (code 3) for host model `model`.
QByteArray questionFrame(AnswerContext& context, int model, bool settingsSwitch);
QByteArray settingsBroadcast(AnswerContext& context, bool settingsSwitch);
// A registered rush keypad's acknowledgement.
QByteArray rushAck(const AnswerContext& context, quint16 keypadId, int model);
// F3, keypad id, code, checksum.
QByteArray keypadAck(quint16 keypadId, quint8 code);
// F4 00 C0 01 35: the host is to ask for the settings.
QByteArray settingsNotice();
// F6 00 C0 03 01 FF FF 34.
QByteArray clearCommand();

} // namespace QuestionFrames
