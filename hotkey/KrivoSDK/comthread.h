#pragma once
// The receive thread: every 10 ms, while reading is on, it reads the current host device, cuts the
// bytes into frames (models 5 and 6) or 3-byte packets (models 7 and 8) and turns each into the
// answers and events of the question protocol. Events are posted to the event receiver, or in test
// mode to the test receiver; the thread never touches a widget. Owned by the facade; ends in its
// destructor.

#include "hotkey/KrivoSDK/HostFrame.h"
#include "hotkey/KrivoSDK/PassGate.h"

#include <QThread>

#include <atomic>

class DeviceWrapper;
class QObject;

class ComThread : public QThread
{
public:
    explicit ComThread(QObject* parent = nullptr);
    ~ComThread() override;

    void SetDevice(DeviceWrapper* devices, int index);
    // Off takes effect at once for the passes to come and returns when the running pass ends.
    void SetReadEnable(bool enabled);
    bool readEnabled();
    // Once it returns no pass posts to the old receiver: it waits for the running pass, if any.
    void SetTestReceiver(QObject* receiver);

    // One frame pass (models 5 and 6) and its splitter, one packet pass (models 7 and 8).
    void ReadComDataNorvC();
    bool ProcessRecvComData(int available);
    void ReadComDataA();

    // One received frame.
    void ProcessOneComData(const DATARECEIVESTRUCT& record);
    void SendQuestionSettings();
    void AnswerSettingsRequest();
    void SendQuestionFrame(unsigned char code);
    void NotifySettings();
    void SendKeypadAck(ushort keypadId, uchar code);
    void SendRushAck(ushort keypadId);
    // The current 3-byte packet of models 7 and 8.
    void DispatchKeyA();
    void HandleAnswerA(int keypadNumber, char answer);

    // Written by the facade.
    std::atomic<QObject*> eventReceiver{nullptr};
    std::atomic<QObject*> testReceiver{nullptr};
    std::atomic<bool> testMode{false};
    std::atomic<int> model{0};
    // The question type the facade's extended start hands over; the other answer fields of models
    // 7 and 8 have no writer and stay cleared.
    std::atomic<int> questionType{0};

protected:
    void run() override;

private:
    DeviceWrapper* devices() const { return m_devices.load(); }
    int write(const QByteArray& bytes);
    void post(bool toTest, QEvent* event);
    // Reads the payload and checksum of the header in m_record; hands it on when it checks.
    void completeFrame();

    std::atomic<DeviceWrapper*> m_devices{nullptr};
    std::atomic<int> m_index{-1};
    DATARECEIVESTRUCT m_packet;    // the current 3-byte packet (data 0 to 2)
    DATARECEIVESTRUCT m_record;    // a header waiting for its payload between passes
    bool m_headerHeld = false;

    // The answer fields of models 7 and 8.
    int m_subType = 0;
    bool m_rushArmed = false;
    bool m_answerTaken = false;
    int m_winnerId = 0;
    int m_lastRushKeypad = 0;
    bool m_settingsSwitch = false;

    PassGate m_reading;            // the reading switch; off at first
};

// Holds a receive thread still for one command that reads the host's reply itself: reading off
// from construction, on again at the end of the scope. A null thread is left alone.
class ComThreadReadPause
{
public:
    explicit ComThreadReadPause(ComThread* thread) : m_thread(thread)
    {
        if (m_thread)
            m_thread->SetReadEnable(false);
    }
    ~ComThreadReadPause()
    {
        if (m_thread)
            m_thread->SetReadEnable(true);
    }
    ComThreadReadPause(const ComThreadReadPause&) = delete;
    ComThreadReadPause& operator=(const ComThreadReadPause&) = delete;

private:
    ComThread* m_thread;
};
