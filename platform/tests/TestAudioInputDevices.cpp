// The audio input layer: the reading of a DirectShow listing on canned text, and the Linux sources
// of devices and recorders, which must answer without a sound device.

#include "KtTestRegistry.h"

#include "platform/AudioInputDevices.h"
#include "platform/FakeAudioInputDevices.h"
#include "platform/FakeSoundRecorder.h"
#include "platform/SoundRecorder.h"

#include <QtTest>

#include <memory>

using Devices = QList<Platform::AudioInputDevice>;
// QTest::addColumn and QFETCH pass the expected lists through Qt's meta-type system, and this
// declares the type to it.
Q_DECLARE_METATYPE(Devices)

class TestAudioInputDevices : public QObject
{
    Q_OBJECT

private slots:
    void listing_data();
    void listing();
    void linuxSourcesWithoutASoundDevice();
};

void TestAudioInputDevices::listing_data()
{
    QTest::addColumn<QString>("listing");
    QTest::addColumn<Devices>("devices");
    // The head ends with the audio header, so whatever a row appends stands in the audio section.
    // The camera and its alternative name before that header must not come out as devices.
    const QString head = QStringLiteral(
        "ffmpeg version 4.2 Copyright (c) 2000-2019 the FFmpeg developers\r\n"
        "[dshow @ 000001] DirectShow video devices (some may be both video and audio devices)\r\n"
        "[dshow @ 000001]  \"Integrated Camera\"\r\n"
        "[dshow @ 000001]     Alternative name \"@device_pnp_\\\\?\\usb#vid\"\r\n"
        "[dshow @ 000001] DirectShow audio devices\r\n");
    QTest::newRow("two microphones, alternative names skipped")
        << head + QStringLiteral("[dshow @ 000001]  \"Microphone (Realtek High Definition Audio)\"\r\n"
                                 "[dshow @ 000001]     Alternative name \"@device_cm_{33D9A762}\\wave_{A1}\"\r\n"
                                 "[dshow @ 000001]  \"Line In (USB Audio Device)\"\r\n"
                                 "dummy: Immediate exit requested\r\n")
        << Devices{{"Microphone (Realtek High Definition Audio)", "Realtek High Definition Audio"},
                   {"Line In (USB Audio Device)", "USB Audio Device"}};
    // The entry text is taken from the brackets. "Stereo Mix" has none, so the device is dropped
    // rather than listed with an empty text.
    QTest::newRow("a name without brackets gives no entry")
        << head + QStringLiteral("[dshow @ 000001]  \"Stereo Mix\"\r\n") << Devices{};
    // The last opening bracket is the one before "R) Audio)", and only the final closing bracket
    // goes, which leaves "R) Audio". The full name stays whole. This row also ends its line with a
    // plain newline.
    QTest::newRow("nested brackets: the text inside the last opening one")
        << head + QStringLiteral("[dshow @ 0]  \"Mic (Realtek (R) Audio)\"\n") << Devices{{"Mic (Realtek (R) Audio)", "R) Audio"}};
    // This camera has brackets in its name, so only the missing audio header can keep it out. The
    // camera in the head has none and would not show that.
    QTest::newRow("video devices alone are no audio devices")
        << QStringLiteral("[dshow @ 1] DirectShow video devices\n[dshow @ 1]  \"Cam (USB)\"\n") << Devices{};
    QTest::newRow("no listing at all (the program is missing)") << QString() << Devices{};
}

void TestAudioInputDevices::listing()
{
    QFETCH(QString, listing);
    QFETCH(Devices, devices);
    QCOMPARE(Platform::parseDirectShowAudioDevices(listing), devices);
}

void TestAudioInputDevices::linuxSourcesWithoutASoundDevice()
{
    // The machine may have devices or none, so the count is not checked, only that a listed device
    // has both texts.
    const Devices devices = Platform::audioInputDevices().list();
    for (const Platform::AudioInputDevice& device : devices)
        QVERIFY(!device.fullName.isEmpty() && !device.entryText.isEmpty());
    // The recorder gets no parent, so the unique_ptr is its sole owner.
    std::unique_ptr<Platform::ISoundRecorder> recorder(Platform::soundRecorders().create(nullptr));
    QVERIFY(!qobject_cast<Platform::FakeSoundRecorder*>(recorder.get()));
    QCOMPARE(recorder->state(), QMediaRecorder::StoppedState);
    recorder->stop();  // stopping an idle recorder is harmless
    {
        // Constructing the fake is enough to make audioInputDevices() answer its one device.
        Platform::FakeAudioInputDevices fake(Devices{{"Full (Short)", "Short"}});
        QCOMPARE(Platform::audioInputDevices().list().size(), 1);
    }
}

KT_TEST(TestAudioInputDevices)
#include "TestAudioInputDevices.moc"
