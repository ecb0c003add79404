// The raw sound recorder and player over the fake capture and playback: what is captured lands in
// the file as it came, a pause writes nothing, and a file is played to its end and released.

#include "KtTestRegistry.h"

#include "service/SoundService.h"

#include "platform/FakeSoundPlayer.h"
#include "platform/FakeSoundRecorder.h"

#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

// In each test the fakes are created before the service, so they are in place when it opens a
// device and are destroyed after it.
class TestSoundService : public QObject
{
    Q_OBJECT

private slots:
    void recordPauseResumeStop();
    void playToTheEnd();
    void filesThatCannotBeUsed();
};

void TestSoundService::recordPauseResumeStop()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("capture.raw");
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    // These 16 bytes are longer than the 6 recorded later, so a file that was not truncated would
    // show leftovers in the final comparison.
    old.write("an older capture");
    old.close();
    Platform::FakeSoundRecorders recorders;
    SoundService sound;
    sound.startRecording(path);
    QVERIFY(sound.isRecording());
    Platform::FakePcmInput* input = recorders.inputs.last();
    QCOMPARE(input->format.codec(), QStringLiteral("audio/pcm"));
    QCOMPARE(input->format.sampleType(), QAudioFormat::UnSignedInt);
    QVERIFY(input->feed("abc"));
    // One call serves both ways: the first pauses, the next resumes. feed() tells whether the data
    // was taken.
    sound.toggleRecordingPause();
    QVERIFY(!input->feed("lost while paused"));
    sound.toggleRecordingPause();
    QVERIFY(input->feed("def"));
    sound.stopRecording();
    QVERIFY(!sound.isRecording());
    // Stopping deletes the input, so the plain pointer above must not be used any more; the list's
    // guarded entry turns null instead.
    QVERIFY(recorders.inputs.last().isNull());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("abcdef"));  // no header, the older capture gone

    // A device that offers another format records in that one.
    QAudioFormat offered;
    offered.setCodec("audio/pcm");
    offered.setSampleRate(48000);
    offered.setChannelCount(2);
    offered.setSampleSize(16);
    offered.setSampleType(QAudioFormat::SignedInt);
    recorders.inputFormat = offered;
    // The same service records again after a stop, now with the offered 48000 Hz in place of its
    // own choice.
    sound.startRecording(path);
    QCOMPARE(recorders.inputs.last()->format.sampleRate(), 48000);
}

void TestSoundService::playToTheEnd()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("tone.raw");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // In unsigned 8-bit samples 0x80 is the middle value, hence silence. At 8000 Hz mono, 800
    // bytes last 0.1 s.
    file.write(QByteArray(800, char(0x80)));
    file.close();
    Platform::FakeSoundPlayers players;
    SoundService sound;
    sound.play(path);
    QVERIFY(sound.isPlaying());
    // A guarded pointer, because the service gives up the output after the end. That happens
    // through the event loop, which is why the last check waits.
    QPointer<Platform::FakePcmOutput> output = players.outputs.last();
    QCOMPARE(output->format.sampleRate(), 8000);
    QCOMPARE(output->format.channelCount(), 1);
    QCOMPARE(output->format.sampleSize(), 8);
    sound.releasePlayback();  // still playing: kept
    QVERIFY(sound.isPlaying());
    output->playToEnd();
    QCOMPARE(output->played.size(), 800);
    QVERIFY(!sound.isPlaying());
    QTRY_VERIFY(output.isNull());
}

void TestSoundService::filesThatCannotBeUsed()
{
    QTemporaryDir dir;
    Platform::FakeSoundRecorders recorders;
    Platform::FakeSoundPlayers players;
    SoundService sound;
    // Opening a file for writing does not create missing folders, so the recording cannot start.
    sound.startRecording(dir.filePath("no/such/folder/capture.raw"));
    QVERIFY(!sound.isRecording());
    sound.play(dir.filePath("missing.raw"));
    QVERIFY(!sound.isPlaying());
    QFile file(dir.filePath("tone.raw"));
    // The file has to exist, so that the refused format is the one reason left for the failure.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QAudioFormat refused;
    // Formats are equal only if all their fields are, so this one must match what the service asks
    // for: 8000 Hz, one channel, 8 bits, as in playToTheEnd().
    refused.setCodec("audio/pcm");
    refused.setByteOrder(QAudioFormat::LittleEndian);
    refused.setSampleType(QAudioFormat::UnSignedInt);
    refused.setSampleRate(8000);
    refused.setChannelCount(1);
    refused.setSampleSize(8);
    players.refusedFormats << refused;
    sound.play(file.fileName());
    QVERIFY(!sound.isPlaying());
    QVERIFY(players.outputs.isEmpty());
}

KT_TEST(TestSoundService)
#include "TestSoundService.moc"
