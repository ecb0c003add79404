// Video information: the duration read from ffmpeg's report, the display size of the first frame,
// the probe of a real clip by the real ffmpeg on a worker thread (its name no option and no
// protocol), a picture file per answer, and the GUI thread's asynchronous form, during which the
// event loop runs on.

#include "KtTestRegistry.h"

#include "service/KtVideoInfo.h"

#include "platform/FakeProgramRunner.h"
#include "platform/Folders.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <atomic>
#include <memory>

using Platform::FakeProgramRunner;
using Platform::ProgramRun;

namespace {

// Runs work on a worker thread and waits for it.
template <typename Work>
void onWorker(Work work)
{
    QThread* worker = QThread::create(work);
    worker->start();
    QVERIFY(worker->wait(60000));
    delete worker;
}

// Raises its flag when the last copy goes.
class Released
{
public:
    explicit Released(std::atomic_bool& flag) : m_flag(flag) {}
    ~Released() { m_flag = true; }
    Released(const Released&) = delete;
    Released& operator=(const Released&) = delete;

private:
    std::atomic_bool& m_flag;
};

} // namespace

class TestVideoInfo : public QObject
{
    Q_OBJECT

private slots:
    void duration_data();
    void duration();
    void displaySize_data();
    void displaySize();
    void realClip();
    void everyAnswerItsOwnPicture();
    void guiThreadIsAnsweredLater();
    void thumbnailKeptInTheDocument();
};

void TestVideoInfo::duration_data()
{
    QTest::addColumn<QByteArray>("report");
    QTest::addColumn<int>("seconds");
    QTest::newRow("whole seconds") << QByteArray("  Duration: 00:01:05.00, start: 0.000000, bitrate: 1 kb/s") << 65;
    QTest::newRow("a begun second") << QByteArray("  Duration: 00:01:05.01, start: 0.0") << 66;
    QTest::newRow("an hour") << QByteArray("Input #0\n  Duration: 01:00:00.50, start") << 3601;
    QTest::newRow("no time") << QByteArray("  Duration: N/A, bitrate: N/A") << 0;
    QTest::newRow("no report") << QByteArray("file: Invalid data found when processing input") << 0;
}

void TestVideoInfo::duration()
{
    QFETCH(QByteArray, report);
    QFETCH(int, seconds);
    QCOMPARE(KtVideoInfo::parseDuration(report), seconds);
}

void TestVideoInfo::displaySize_data()
{
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QSizeF>("shown");
    QTest::newRow("full HD halves") << QSize(1920, 1080) << QSizeF(960, 540);
    QTest::newRow("small stays") << QSize(640, 480) << QSizeF(640, 480);
    QTest::newRow("tall: half the height") << QSize(400, 1000) << QSizeF(216, 540);
    QTest::newRow("no picture") << QSize() << QSizeF(0, 0);
}

void TestVideoInfo::displaySize()
{
    QFETCH(QSize, frame);
    QFETCH(QSizeF, shown);
    QCOMPARE(KtVideoInfo::displaySizeFor(frame, QSize(1920, 1080)), shown);
}

void TestVideoInfo::realClip()
{
    if (QStandardPaths::findExecutable("ffmpeg").isEmpty())
        QSKIP("ffmpeg is not installed");
    QTemporaryDir dir;
    Platform::FoldersOverride folders(dir.path());
    // A name that would read as an option and as a protocol.
    const QString clip = dir.filePath("-y concat: \"two\".mp4");
    QProcess maker;
    maker.start("ffmpeg", {"-nostdin", "-loglevel", "error", "-f", "lavfi", "-i", "testsrc=duration=2:size=320x240:rate=10",
                           "-pix_fmt", "yuv420p", "file:" + clip});
    QVERIFY(maker.waitForFinished(60000));
    QCOMPARE(maker.exitCode(), 0);
    MediaDetail detail;
    onWorker([&] { detail = KtVideoInfo::instance()->getVideoInfo(clip); });
    QCOMPARE(detail.strFilePath, clip);
    QCOMPARE(detail.nDuration, 2);
    QCOMPARE(detail.displaySize, QSizeF(320, 240));
    QVERIFY(detail.strThumbnail.startsWith(KtVideoInfo::thumbnailFolder() + "/"));
    QCOMPARE(QImage(detail.strThumbnail).size(), QSize(320, 240));
    QString icon;
    onWorker([&] { icon = KtVideoInfo::instance()->getVideoIcon(clip); });
    QCOMPARE(QImage(icon).size(), QSize(100, 100));
}

void TestVideoInfo::everyAnswerItsOwnPicture()
{
    QTemporaryDir dir;
    Platform::FoldersOverride folders(dir.path());
    FakeProgramRunner runner;
    QStringList icons;
    MediaDetail a;
    MediaDetail b;
    onWorker([&] {
        icons << KtVideoInfo::instance()->getVideoIcon("one.mp4") << KtVideoInfo::instance()->getVideoIcon("two.mp4");
        a = KtVideoInfo::instance()->getVideoInfo("one.mp4");
        b = KtVideoInfo::instance()->getVideoInfo("one.mp4");
    });
    QVERIFY(icons.at(0) != icons.at(1));
    QVERIFY(a.strThumbnail != b.strThumbnail);
    QCOMPARE(runner.calls().size(), 4);
    // The video is named by its absolute path behind "file:"; the time limit is 30 s.
    const FakeProgramRunner::Call call = runner.calls().first();
    QCOMPARE(call.program, QStringLiteral("ffmpeg"));
    QVERIFY(call.arguments.contains("file:" + QDir::current().absoluteFilePath("one.mp4")));
    QCOMPARE(call.timeLimitMs, 30000);
}

void TestVideoInfo::guiThreadIsAnsweredLater()
{
    QTemporaryDir dir;
    Platform::FoldersOverride folders(dir.path());
    FakeProgramRunner runner;
    // The stand-in ffmpeg works until the board has ticked ten times: it ends only if the board
    // goes on while it works.
    std::atomic_int ticks{0};
    runner.setBehaviour([&ticks](const FakeProgramRunner::Call& call, const std::atomic_bool*) {
        const QDeadlineTimer deadline(10000);
        while (ticks.load() < 10 && !deadline.hasExpired())
            QThread::msleep(5);
        QImage frame(QSize(640, 360), QImage::Format_RGB32);
        frame.fill(Qt::darkCyan);
        frame.save(call.arguments.last());
        ProgramRun run = FakeProgramRunner::ended(ProgramRun::Outcome::Finished, {}, 0);
        run.errorOutput = "  Duration: 00:00:07.20, start: 0.0";
        return run;
    });
    // Asked on the GUI thread in the blocking form: it does not wait and runs nothing.
    const MediaDetail direct = KtVideoInfo::instance()->getVideoInfo("lesson.mp4");
    QCOMPARE(direct.strFilePath, QStringLiteral("lesson.mp4"));
    QVERIFY(runner.calls().isEmpty());

    QTimer ticker;
    connect(&ticker, &QTimer::timeout, this, [&ticks] { ++ticks; });
    ticker.start(20);
    bool answered = false;
    MediaDetail detail;
    QObject context;
    KtVideoInfo::instance()->requestVideoInfo("lesson.mp4", &context, [&](const MediaDetail& d) {
        answered = true;
        detail = d;
    });
    QVERIFY(!answered);
    QTRY_VERIFY_WITH_TIMEOUT(answered, 10000);
    // The board went on while ffmpeg worked.
    QVERIFY2(ticks.load() >= 10, qPrintable(QString::number(ticks.load())));
    QCOMPARE(detail.nDuration, 8);
    QCOMPARE(detail.displaySize.width() > 0, true);
    QVERIFY(QFileInfo::exists(detail.strThumbnail));

    // A context gone before the answer gets none. The answer's last copy of the callback goes once
    // the answer has been handed over on this thread (or dropped): by then it would have come.
    bool late = false;
    std::atomic_bool released{false};
    {
        QObject gone;
        const auto sentinel = std::make_shared<Released>(released);
        KtVideoInfo::instance()->requestVideoInfo("lesson.mp4", &gone,
                                                  [&late, sentinel](const MediaDetail&) { late = true; });
    }
    QTRY_VERIFY_WITH_TIMEOUT(released.load(), 10000);
    QVERIFY(!late);
}

void TestVideoInfo::thumbnailKeptInTheDocument()
{
    QTemporaryDir dir;
    const QString first = dir.filePath("frame.png");
    QImage(QSize(8, 8), QImage::Format_RGB32).save(first);
    MediaDetail detail;
    detail.strThumbnail = first;
    const MediaDetail kept = KtVideoInfo::keepThumbnail(detail, dir.filePath("work/Resources"));
    QCOMPARE(kept.strThumbnail, dir.filePath("work/Resources/frame.png"));
    QVERIFY(QFileInfo::exists(kept.strThumbnail));
    // Without a picture there is nothing to keep.
    detail.strThumbnail = dir.filePath("none.png");
    QCOMPARE(KtVideoInfo::keepThumbnail(detail, dir.filePath("work/Resources")).strThumbnail, detail.strThumbnail);
}

KT_TEST(TestVideoInfo)
#include "TestVideoInfo.moc"
