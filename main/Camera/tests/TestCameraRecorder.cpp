// Recording the camera with the real ffmpeg: fake camera frames and a sound recorder that writes
// a tone (made with ffmpeg) become an H.264 video of the frame size and the recording's length,
// and the conversion joins them into an ".avi" file with MP3 sound, also in folders whose names
// hold spaces and quotation marks. ffmpeg missing or failing is reported, with no file.

#include "Camera/CameraRecorder.h"
#include "Camera/KtViewWidget.h"
#include "Camera/tests/CameraParts.h"
#include "Camera/tests/RealRecording.h"

#include "KtTestRegistry.h"

#include "platform/FakeAudioInputDevices.h"
#include "platform/FakeSoundRecorder.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

// Runs whole recordings through a KtViewWidget: open the camera, keep frames coming, start, stop,
// convert, then wait for recordConverted. That signal carries the joined video's path, the
// picture's path and a problem text; success leaves the text empty, and failure leaves both paths
// empty. One test lets the real ffmpeg work and examines the files with ffprobe. The other puts a
// small script, or nothing, in ffmpeg's place through the PATH.
struct Stream
{
    QString type;
    QString codec;
    QSize size;
};

// What ffprobe tells of a file; no streams and 0 seconds if it could read nothing.
struct Probe
{
    QList<Stream> streams;
    double seconds = 0;
};

// Asks ffprobe for JSON and picks out the streams and the length. If ffprobe fails, the JSON is
// empty and so is the result, which the caller's comparisons then reject.
Probe probe(const QString& path)
{
    QProcess ffprobe;
    ffprobe.start(QStringLiteral("ffprobe"), {"-v", "error", "-print_format", "json", "-show_streams", "-show_format", path});
    ffprobe.waitForFinished(30000);
    const QJsonObject top = QJsonDocument::fromJson(ffprobe.readAllStandardOutput()).object();
    Probe result;
    for (const QJsonValue& value : top.value("streams").toArray()) {
        const QJsonObject stream = value.toObject();
        // A sound stream has no width or height, and the missing values read as 0.
        result.streams.append({stream.value("codec_type").toString(), stream.value("codec_name").toString(),
                               QSize(stream.value("width").toInt(), stream.value("height").toInt())});
    }
    // ffprobe writes the duration as text, so it is read as a string first; taken directly as a
    // number it would come out as 0.
    result.seconds = top.value("format").toObject().value("duration").toString().toDouble();
    return result;
}

bool haveFfmpeg()
{
    return !QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).isEmpty()
           && !QStandardPaths::findExecutable(QStringLiteral("ffprobe")).isEmpty();
}

} // namespace

class TestCameraRecorder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void recordAndConvert();
    void ffmpegFails_data();
    void ffmpegFails();
};

// A skip here leaves out every test function of the class.
void TestCameraRecorder::initTestCase()
{
    if (!haveFfmpeg())
        QSKIP("ffmpeg and ffprobe are needed (scripts/packages-run.txt installs them).");
}

void TestCameraRecorder::recordAndConvert()
{
    LiveCameraWorld world;
    Platform::FakeAudioInputDevices microphone({{QStringLiteral("Microphone"), QStringLiteral("Mic")}});
    // Has to exist before the recording starts, so that the recorder made for it is a
    // ToneRecorder.
    ToneRecorders sound;
    QTemporaryDir dir;
    // The quotation marks, the spaces and an ending that looks like an ffmpeg option would break a
    // command put together as one text instead of a list of arguments.
    const QString folder = dir.filePath(QStringLiteral("Lesson 3 \"camera\" -y"));
    QVERIFY(QDir().mkpath(folder));
    const QString video = folder + QStringLiteral("/record one.avi");
    const QString picture = folder + QStringLiteral("/record one.png");

    KtViewWidget view(QStringLiteral("320x240"));
    view.openCamera(0, QString());
    QTRY_COMPARE(view.grabberState(), 0);
    RunningCamera camera(world.sources.last(), QSize(320, 240));
    // Makes sure that frames are flowing before the recording starts.
    QTRY_VERIFY(camera.frames > 0);
    // Set up before the recording, so the signal cannot be missed however early it comes.
    QSignalSpy converted(&view, &KtViewWidget::recordConverted);
    view.startRecord(video, picture);
    QElapsedTimer clock;
    clock.start();
    // The recording's length is what is checked: three seconds of it.
    QVERIFY(QTest::qWaitFor([&clock] { return clock.elapsed() >= 3000; }, 10000));
    view.stopRecord();
    view.convertRecord();
    // wait() only notices a signal that arrives while it runs; the count covers one that came
    // before.
    QVERIFY(converted.wait(120000) || converted.count() == 1);
    const QString joined = converted.at(0).at(0).toString();
    QCOMPARE(converted.at(0).at(2).toString(), QString());
    QCOMPARE(converted.at(0).at(1).toString(), picture);
    // The joined file lies beside the recording under another name, so the conversion does not
    // write over the file it reads.
    QCOMPARE(QFileInfo(joined).absolutePath(), QFileInfo(video).absolutePath());
    QCOMPARE(QFileInfo(joined).suffix(), QStringLiteral("avi"));
    QVERIFY(QFileInfo(joined).fileName() != QFileInfo(video).fileName());
    QCOMPARE(QImage(picture).size(), QSize(320, 240));

    const Probe recorded = probe(video);
    // The recording itself holds the picture alone; the sound waits in a file of its own until the
    // conversion.
    QCOMPARE(recorded.streams.size(), 1);
    QCOMPARE(recorded.streams.at(0).codec, QStringLiteral("h264"));
    QCOMPARE(recorded.streams.at(0).size, QSize(320, 240));
    // Half a second either way is allowed for starting and stopping, so 2.5 to 3.5 seconds pass.
    QVERIFY2(qAbs(recorded.seconds - 3.0) <= 0.5, qPrintable(QString::number(recorded.seconds)));
    QVERIFY(QFileInfo::exists(CameraRecorder::soundPath(video)));

    const Probe result = probe(joined);
    QStringList codecs;
    for (const Stream& stream : result.streams)
        codecs << stream.type + QLatin1Char(' ') + stream.codec;
    // Sorted, so that the order of the streams within the file does not matter.
    codecs.sort();
    QCOMPARE(codecs, QStringList({"audio mp3", "video h264"}));
}

// The problem is a piece of the message, naming the stage that failed, the exit code and what the
// program wrote to its error output.
void TestCameraRecorder::ffmpegFails_data()
{
    QTest::addColumn<QString>("script");   // the ffmpeg on the PATH; empty: none
    QTest::addColumn<QString>("problem");
    QTest::newRow("missing") << QString() << "could not be made: The program 'ffmpeg' is not installed (Debian package ffmpeg).";
    // The script reads its whole input before failing, so the failure comes from its exit code and
    // not from a pipe closed early.
    QTest::newRow("recording fails")
        << "#!/bin/sh\ncat >/dev/null\necho 'Unknown encoder' >&2\nexit 1\n" << "could not be made: The program 'ffmpeg' failed with code 1: Unknown encoder";
    // The recording works (the input read), the conversion fails.
    QTest::newRow("conversion fails")
        << "#!/bin/sh\nfor a; do last=$a; done\ncase \"$*\" in *rawvideo*) cat > \"$last\"; exit 0;; esac\n"
           "echo 'Invalid data' >&2\nexit 1\n"
        << "could not be converted: The program 'ffmpeg' failed with code 1: Invalid data";
}

void TestCameraRecorder::ffmpegFails()
{
    QFETCH(QString, script);
    QFETCH(QString, problem);
    LiveCameraWorld world;
    Platform::FakeAudioInputDevices noMicrophone;
    QTemporaryDir dir;
    const QString bin = dir.filePath(QStringLiteral("bin"));
    QVERIFY(QDir().mkpath(bin));
    // With no script the folder stays empty, and as it is then the whole PATH, ffmpeg cannot be
    // found.
    if (!script.isEmpty()) {
        QFile program(bin + QStringLiteral("/ffmpeg"));
        QVERIFY(program.open(QIODevice::WriteOnly));
        program.write(script.toUtf8());
        program.close();
        // Without the execute permission the script would not be taken for a program.
        program.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    const QByteArray path = qgetenv("PATH");
    // The script's own tools stay reachable; without one, no ffmpeg is.
    qputenv("PATH", script.isEmpty() ? bin.toLocal8Bit() : bin.toLocal8Bit() + ":/usr/bin:/bin");
    // The PATH belongs to the whole process, so it is put back even when a check returns early.
    // The guard is declared before the view and so runs after the view is gone.
    const auto restore = qScopeGuard([path] { qputenv("PATH", path); });

    KtViewWidget view(QStringLiteral("160x120"));
    view.openCamera(0, QString());
    QTRY_COMPARE(view.grabberState(), 0);
    RunningCamera camera(world.sources.last(), QSize(160, 120));
    QSignalSpy converted(&view, &KtViewWidget::recordConverted);
    view.startRecord(dir.filePath(QStringLiteral("video.avi")), dir.filePath(QStringLiteral("video.png")));
    QTRY_VERIFY(camera.frames > 3);
    view.stopRecord();
    // Called even where the recording has already failed: that failure, too, is reported through
    // recordConverted, and only once.
    view.convertRecord();
    QTRY_COMPARE_WITH_TIMEOUT(converted.count(), 1, 60000);
    QCOMPARE(converted.at(0).at(0).toString(), QString());
    QCOMPARE(converted.at(0).at(1).toString(), QString());
    QVERIFY2(converted.at(0).at(2).toString().contains(problem), qPrintable(converted.at(0).at(2).toString()));
    // No half-made video is left for the window to insert.
    const QStringList avis = QDir(dir.path()).entryList({QStringLiteral("*.avi")});
    // The recording may remain, but under its own name; any other ".avi" file would be a left-over
    // of the conversion.
    QVERIFY(avis.size() <= 1);
    if (!avis.isEmpty())
        QCOMPARE(avis.first(), QStringLiteral("video.avi"));
}

KT_TEST(TestCameraRecorder)
#include "TestCameraRecorder.moc"
