// The document camera's live view while it records: 1920 x 1080 frames from a camera source at
// 15 frames a second for 6 s, each shown by the live view and handed to the recorder, which feeds
// ffmpeg on its worker. Timed: the GUI thread's work per frame (showing it, handing it on), and
// how much of the recording's length the video holds (1 when the encoder kept up). The last line
// is the 99th percentile of the work per frame over the 1/15 s between two frames.

#include "BenchSupport.h"

#include "Camera/CameraDeviceLists.h"
#include "Camera/KtViewWidget.h"

#include "platform/FakeAudioInputDevices.h"
#include "platform/FakeCameraFrames.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <vector>

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int kFrames = 90;
constexpr double kFrameIntervalMs = 1000.0 / 15;

QImage frame(int number)
{
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(QColor::fromHsv(number * 4 % 360, 120, 200));
    QPainter painter(&image);
    QFont font = painter.font();
    font.setPixelSize(160);
    painter.setFont(font);
    painter.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("page %1").arg(number));
    return image;
}

double videoSeconds(const QString& path)
{
    QProcess probe;
    probe.start(QStringLiteral("ffprobe"), {"-v", "error", "-show_entries", "format=duration", "-of",
                                            "default=noprint_wrappers=1:nokey=1", path});
    probe.waitForFinished(60000);
    return probe.readAllStandardOutput().trimmed().toDouble();
}

} // namespace

int main(int argc, char** argv)
{
    Bench::quietOffscreen();
    QApplication app(argc, argv);
    if (QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).isEmpty()) {
        Bench::out() << "ffmpeg is not installed" << Qt::endl;
        return 1;
    }
    cameraDeviceNodes = QStringList{QStringLiteral("/dev/video0")};
    Platform::FakeCameraFrameSources sources;
    Platform::FakeAudioInputDevices noMicrophone;
    QTemporaryDir dir;

    std::vector<QImage> frames;
    for (int i = 0; i < 15; ++i)
        frames.push_back(frame(i));

    KtViewWidget view(QStringLiteral("%1x%2").arg(kWidth).arg(kHeight));
    view.resize(kWidth, kHeight);
    view.show();
    view.openCamera(0, QString());
    Bench::waitOrStop([&view] { return view.grabberState() == 0; }, 10000, QStringLiteral("the camera's opening"));
    Platform::FakeCameraFrameSource* source = sources.last();

    const QString video = dir.filePath(QStringLiteral("recording.avi"));
    view.startRecord(video, dir.filePath(QStringLiteral("recording.png")));
    std::vector<double> workMs;
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < kFrames; ++i) {
        // The camera's pace: each frame when its time has come.
        Bench::waitOrStop([&clock, i] { return clock.elapsed() >= i * kFrameIntervalMs; }, 10000,
                          QStringLiteral("the next frame's time"));
        QElapsedTimer work;
        work.start();
        source->deliver(frames[size_t(i) % frames.size()]);
        QCoreApplication::processEvents();
        workMs.push_back(work.nsecsElapsed() / 1e6);
    }
    const double recordedSeconds = clock.elapsed() / 1000.0;
    view.stopRecord();
    QSignalSpy converted(&view, &KtViewWidget::recordConverted);
    view.convertRecord();
    converted.wait(300000);
    const double seconds = videoSeconds(video);

    double sum = 0;
    for (double ms : workMs)
        sum += ms;
    const double p99 = Bench::percentile(workMs, 0.99);
    Bench::print(QStringLiteral("frames"), kFrames, 0);
    Bench::print(QStringLiteral("frame_work_mean_ms"), sum / workMs.size());
    Bench::print(QStringLiteral("frame_work_p99_ms"), p99);
    Bench::print(QStringLiteral("recorded_s"), recordedSeconds);
    Bench::print(QStringLiteral("video_s"), seconds);
    Bench::print(QStringLiteral("video_share_of_recording"), recordedSeconds > 0 ? seconds / recordedSeconds : 0);
    Bench::print(QStringLiteral("converted"), converted.isEmpty() || converted.first().at(0).toString().isEmpty() ? 0 : 1, 0);
    Bench::print(QStringLiteral("ratio"), p99 / kFrameIntervalMs);
    return 0;
}
