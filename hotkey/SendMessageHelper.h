#pragma once
// The device server's reports to the board program ("Ketlo_IWB_RECEIVER") and the document-camera
// program ("Ketlo_IWB_RECEIVER2"): pen and hotkey functions, pen-tray status, touch points, frame
// connection states and settings changes. Each report looks its window up afresh and is sent once;
// nothing is queued or retried. Touch points, up to 200 a second, go to the window the last one
// reached without a look-up of their own (a look-up is a connection the receiver must take while
// the point waits); a point that does not arrive has the next one look the window up again. A window that is not open costs nothing; a receiver that does not
// answer within the channel's time-out costs that wait and one log line, and the report is dropped.
// One object, owned by the controller. GUI thread.
//
// Every operation returns the receiver's result, or 1 when the report did not arrive; no caller
// uses it.

#include "platform/messages/IWBPoint.h"
#include "platform/messages/KEYSTRUCT.h"
#include "platform/messages/STPENSTATUSC.h"
#include "platform/messages/WindowHandle.h"

#include <QObject>

class SendMessageHelper : public QObject
{
    Q_OBJECT

public:
    SendMessageHelper();
    ~SendMessageHelper() override;

    // The slot states after the "Pentray1" switches of Option.ini: a switched-off slot reads as
    // lying in its tray (1). While the board program does not run, a lifted slot that is switched
    // on starts it instead, and nothing is sent.
    qint64 sendResult_PenStatusChanged(const STPENSTATUSC& status);
    // Kind 2 with the slot states as they are.
    qint64 sendResult_PenStatusChanged_Helper(STPENSTATUSC status);
    // Kind 4; while the board program does not run it is started instead, and the number dropped.
    qint64 sendResult_HotkeyFunc(qint32 function);
    qint64 sendResult_HotkeyFunc_Helper(qint32 function);
    // Kind 17 to the board program, to the document-camera program, or to the window given.
    qint64 sendResult_TavroFunc(qint32 function);
    qint64 sendResult_TavroFuncForSPCamera(qint32 function);
    qint64 _sendResult_TavroFunc(qint32 function, Platform::WindowHandle window);
    // Kind 7, no record: the server's settings changed.
    qint64 sendConfigChanged();
    qint64 sendConfigChangedForSPCamera();
    // Kinds 11 (coordinate-receiver frame) and 12 (four-point and FCT frames, dwData 0).
    qint64 sendResult_IsIWBConnected(bool connected);
    qint64 sendResult_IsIWB4PtConnected(bool connected);
    // Kinds 8 (coordinate-receiver frame) and 13 (four-point frame): x and y from the frame's range
    // 0-32767 to pixels of the primary screen, relative to its top-left corner; reserved sent as 0.
    qint64 sendResult_Point(const IWBPoint& point);
    qint64 sendResult_4PtPoint(const IWBPoint& point);

    // Kinds 0x1259 (a response-system keypad's key) and 0x125B (its text), as the host sent them.
    qint64 sendKeypadKeyValue(const KEYSTRUCT& key);
    qint64 sendKeypadKeyValue(const KEYSTRUCTNorvB& text);

    // The window the last look-up found; 0 when it found none.
    Platform::WindowHandle lastWindow() const { return m_window; }

private:
    // The window titled `title`, remembered; 0 when it is not open.
    Platform::WindowHandle findWindow(const char* title);
    // `arrived`, when given, tells whether the receiver took the report.
    qint64 sendTo(Platform::WindowHandle window, quint64 kind, const QByteArray& record = {}, bool* arrived = nullptr);
    qint64 sendPoint(const IWBPoint& point, quint64 kind, const char* name);
    qint64 sendKeypadRecord(quint64 kind, const QByteArray& record);

    Platform::WindowHandle m_window = 0;
    // The window the last touch point reached; 0 after one that did not arrive.
    Platform::WindowHandle m_pointWindow = 0;
};
