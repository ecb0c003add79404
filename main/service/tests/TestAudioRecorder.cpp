// The sound recorder over a fake platform recorder: which codec and container a recording gets,
// and when the output file and the recorder's state may change.

#include "KtTestRegistry.h"

#include "service/AudioRecorder.h"

#include "platform/FakeSoundRecorder.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// Each test creates the fake recorders before the AudioRecorder, so that the fake is in place when
// the recorder is constructed and last() returns the one it uses. Being declared first, the fakes
// also outlive the recorder.
class TestAudioRecorder : public QObject
{
    Q_OBJECT

private slots:
    void codecOfARecording_data();
    void codecOfARecording();
    void outputFile();
    void stopAndPause();
    void errorsAreReported();
};

void TestAudioRecorder::codecOfARecording_data()
{
    // Qt Test runs codecOfARecording once for each row, pairing the two functions by the _data
    // suffix.
    QTest::addColumn<QStringList>("offered");
    QTest::addColumn<QString>("codec");
    QTest::newRow("only PCM") << QStringList{"audio/pcm"} << "audio/pcm";
    QTest::newRow("AMR offered") << QStringList{"audio/pcm", "audio/amr"} << "audio/amr";
    QTest::newRow("nothing listed keeps AMR") << QStringList{} << "audio/amr";
    QTest::newRow("neither offered keeps AMR") << QStringList{"audio/x-vorbis"} << "audio/amr";
}

void TestAudioRecorder::codecOfARecording()
{
    QFETCH(QStringList, offered);
    QFETCH(QString, codec);
    Platform::FakeSoundRecorders recorders(offered);
    AudioRecorder recorder;
    Platform::FakeSoundRecorder* fake = recorders.last();
    // The codec is settled only when recording starts. In the "only PCM" row the settings still
    // say audio/amr here and audio/pcm after record().
    QCOMPARE(fake->settings.codec(), QStringLiteral("audio/amr"));
    QCOMPARE(fake->settings.quality(), QMultimedia::HighQuality);
    recorder.record();
    QCOMPARE(fake->settings.codec(), codec);
    QCOMPARE(fake->container, QStringLiteral("wav"));
    QCOMPARE(fake->settings.sampleRate(), 44100);
    QVERIFY(recorder.isRecording());
    recorder.record();  // a second start changes nothing
    QCOMPARE(fake->calls, QStringList{"record"});
}

void TestAudioRecorder::outputFile()
{
    Platform::FakeSoundRecorders recorders;
    QTemporaryDir dir;
    const QString path = dir.filePath("temp_record_sound.wav");
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    // Content for an earlier recording, so that its removal by setOutputFile alone can be seen
    // before record() is called.
    old.write("RIFF");
    old.close();
    AudioRecorder recorder;
    recorder.setOutputFile(path);
    QVERIFY2(!QFile::exists(path), "the old recording goes before any new one starts");
    QCOMPARE(recorders.last()->output, QUrl::fromLocalFile(path));
    recorder.record();
    // While a recording runs, a new path is ignored: the recorder's own answer and the platform's
    // output both keep the first path.
    recorder.setOutputFile(dir.filePath("other.wav"));
    QCOMPARE(recorder.outputFile(), path);
    QCOMPARE(recorders.last()->output, QUrl::fromLocalFile(path));
}

void TestAudioRecorder::stopAndPause()
{
    Platform::FakeSoundRecorders recorders;
    {
        // The inner scope destroys the recorder while the fakes are still there to be asked about
        // it.
        AudioRecorder recorder;
        recorder.stop();
        // A stop with nothing started must not reach the platform recorder.
        QVERIFY(recorders.last()->calls.isEmpty());
        recorder.record();
        recorder.pause();
        // A paused recording does not count as recording, yet the next stop() must still get
        // through, so isRecording() alone cannot decide whether there is something to stop.
        QVERIFY(!recorder.isRecording());
        recorder.stop();  // the paused recording ends
        QCOMPARE(recorders.last()->calls, (QStringList{"record", "pause", "stop"}));
        // Left running on purpose, so that the end of the scope destroys a recorder in
        // mid-recording.
        recorder.record();
    }
    // The platform recorder goes with its owner, a running recording included.
    QVERIFY(recorders.recorders.last().isNull());
}

void TestAudioRecorder::errorsAreReported()
{
    Platform::FakeSoundRecorders recorders;
    AudioRecorder recorder;
    QSignalSpy failed(&recorder, &AudioRecorder::failed);
    recorder.record();
    // A recording that breaks off ends, with the backend's reason; one that cannot say gets ours.
    recorders.last()->fail(QMediaRecorder::ResourceError, QStringLiteral("No audio input"));
    QCOMPARE(failed.count(), 1);
    // takeFirst() also empties the spy, which is why the second failure below is again counted as
    // 1.
    QCOMPARE(failed.takeFirst().first().toString(), QStringLiteral("No audio input"));
    QVERIFY(!recorder.isRecording());
    // A failure must not block the recorder: the next start has to work as usual.
    recorder.record();
    QVERIFY(recorder.isRecording());
    recorders.last()->fail(QMediaRecorder::FormatError, QString());
    QCOMPARE(failed.count(), 1);
    // QMediaRecorder::FormatError has the value 2. With an empty backend reason, the message must
    // at least carry that number.
    QVERIFY(failed.first().first().toString().contains("error 2"));
}

KT_TEST(TestAudioRecorder)
#include "TestAudioRecorder.moc"
