#pragma once
// The response-system facade: finds the host unit on the USB serial ports, opens it, reads its
// channel, ID and version, follows port arrival and removal, runs the receive and write threads,
// programs keypads and the channel, switches test mode, queues echo texts and issues the question
// commands. Owns the device list and both threads. Its commands run on the caller's thread and
// talk to the port themselves, with both threads switched off around the device changes. Nothing
// in the server constructs one.
//
// With several hosts the device that opened the port owns it: removing another device leaves the
// current one open and reading, the current index follows the list, and the write thread follows
// the current device with the receive thread.

#include "hotkey/KrivoSDK/QComWriteThread.h"

#include <QByteArray>
#include <QString>

#include <memory>

class ComThread;
class DeviceWrapper;
class QObject;

class KrivoSDK
{
public:
    KrivoSDK();
    ~KrivoSDK();
    KrivoSDK(const KrivoSDK&) = delete;
    KrivoSDK& operator=(const KrivoSDK&) = delete;

    bool InitHost();
    void CloseHost();
    // Error codes: -1 no host, 0 success, 1 open failed, 2 configuration failed, 3 no model
    // answered, 4 reading the channel failed, 5 reading the version failed.
    int DeviceArrival(int port);
    int DeviceRemoved(int port);

    void SetHostName();
    void SetHostVersionInfo(unsigned char minor, unsigned char major);
    bool ReadHostInfo();
    bool ReadVersion();
    bool QueryHostState();
    int SetHostChannel(int channel, const QString& hostId);
    int SetKeypadID(int channel, int counter, const QString& keypadId);
    int SetKeypadNumber(int number);
    int SetKeypadNumberB(int number);
    int SetKeypadNumberA(int number);
    bool ReadChannelA();
    int SetChannelA(int channel);
    bool ReadVersionA();
    void EnterTestModeA();
    void EnterAnswerModeA();
    int StartTest();
    int StopTest();
    void SetContent(KEYPADECHOCONTENT content);

    // The question commands.
    int SetQuestion(int optionCount, short optionStyle, short optionFlag, const QString& text, short subType,
                    short answerIndex, short rushLimit);
    int StartAnswer(int questionType);
    int ResumeAnswer();
    int StopAnswer();
    int StartAnswerEx(const QByteArray& text1, const QByteArray& text2, int value, int questionType, char value2,
                      char value3);
    int SendQuestionCommand(unsigned char code);
    int NotifySettings();
    void SendClearCommand();

    // Set by the owner; handed to the receive thread.
    void setEventReceiver(QObject* receiver);
    // Also the running receive thread's: once this returns, no event is posted to the old one.
    void setTestReceiver(QObject* receiver);

    bool hostOpen() const { return m_hostOpen; }
    bool hostReady() const { return m_hostReady; }
    bool answering() const { return m_answering; }
    QString hostName() const { return m_hostName; }
    int channel() const { return m_channel; }
    QString hostId() const { return m_hostId; }
    QString hostVersion() const { return m_hostVersion; }
    int currentIndex() const { return m_currentIndex; }
    int model() const { return m_model; }
    int lastError() const { return m_lastError; }
    DeviceWrapper* deviceList() const { return m_devices.get(); }
    ComThread* receiveThread() const { return m_receiveThread.get(); }
    QComWriteThread* writeThread() const { return m_writeThread.get(); }

private:
    // Drains (unless told not to), sends, waits `waitMs` and reads what is there, up to the reply
    // buffer; empty without a device or when the request was not written whole.
    QByteArray exchange(const QByteArray& request, int waitMs, bool drain = true);
    int send(const QByteArray& bytes);
    void drain();
    // Both threads' switches. Off returns once their running passes have ended: no pass uses the
    // device list or a device in it until they are on again.
    void setThreadsRunning(bool running);
    // Both threads to the current device.
    void followCurrent();
    void newQuestionId();

    bool m_hostOpen = false;
    QString m_hostName;
    int m_channel = -1;
    QString m_hostId;
    QString m_hostVersion;
    QObject* m_eventReceiver = nullptr;
    QObject* m_testReceiver = nullptr;
    // Declared after the list: the threads stop before the devices they read go.
    std::unique_ptr<DeviceWrapper> m_devices;
    std::unique_ptr<ComThread> m_receiveThread;
    std::unique_ptr<QComWriteThread> m_writeThread;
    int m_currentIndex = -1;
    int m_model = 0;
    bool m_hostReady = false;
    bool m_answering = false;
    QByteArray m_text1;
    QByteArray m_text2;
    int m_value = 0;
    char m_value2 = 0;
    char m_value3 = 0;
    int m_lastError = -1;
};
