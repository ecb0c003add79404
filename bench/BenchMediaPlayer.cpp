// One frame capture of the media player at 1920 x 1080: present of an RGB32 frame on the capture
// surface (the copy of its pixels, upright) and the hand-over of the picture to the board (the PNG
// written whole into the board's "Cache/Temp", the packet queued). The player hands over in the
// background: what holds up its GUI thread, and so the video, is present and the start of the
// hand-over ("player"); the PNG is whole and its packet queued some time later ("file_ready").
// Two frames: the colour bars, flat, and the bars under a gradient and noise, as a camera or a
// film gives them, which is the harder one for PNG. The last line is the noisy frame's median
// player time over one frame time at 25 fps (40 ms).

#include "BenchSupport.h"
#include "KtTcpSocket.h"
#include "MyVideoSurface.h"
#include "ToolPictureHandOver.h"
#include "ToolProcess.h"

#include "platform/Folders.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QLoggingCategory>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QVideoFrame>

#include <vector>

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int kRuns = 30;
constexpr int kWarmUp = 3;
constexpr double kFrameMs25 = 40.0;

QImage barsPicture(bool natural)
{
    QImage picture(kWidth, kHeight, QImage::Format_RGB32);
    QPainter painter(&picture);
    const QColor bars[] = {QColor(191, 191, 191), QColor(191, 191, 0), QColor(0, 191, 191), QColor(0, 191, 0),
                           QColor(191, 0, 191),   QColor(191, 0, 0),   QColor(0, 0, 191)};
    for (int i = 0; i < 7; ++i)
        painter.fillRect(QRect(i * kWidth / 7, 0, kWidth / 7 + 1, kHeight), bars[i]);
    painter.end();
    if (!natural)
        return picture;
    QRandomGenerator random(59);
    for (int y = 0; y < kHeight; ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        const int shade = y * 48 / kHeight;
        for (int x = 0; x < kWidth; ++x) {
            const int noise = int(random.bounded(17)) - 8 - shade;
            const QRgb p = line[x];
            line[x] = qRgb(qBound(0, qRed(p) + noise, 255), qBound(0, qGreen(p) + noise, 255),
                           qBound(0, qBlue(p) + noise, 255));
        }
    }
    return picture;
}

QVideoFrame frameOf(const QImage& picture)
{
    QVideoFrame frame(picture.sizeInBytes(), picture.size(), picture.bytesPerLine(), QVideoFrame::Format_RGB32);
    frame.map(QAbstractVideoBuffer::WriteOnly);
    memcpy(frame.bits(), picture.constBits(), size_t(picture.sizeInBytes()));
    frame.unmap();
    return frame;
}

double measure(const QString& name, const QImage& picture, KtTcpSocket& link, const QString& pictures)
{
    const QVideoFrame frame = frameOf(picture);
    MyVideoSurface surface;
    QImage taken;
    QObject::connect(&surface, &MyVideoSurface::frameAvailable, &surface, [&taken](QImage image) { taken = image; });
    std::vector<double> presents;
    std::vector<double> players;
    std::vector<double> ready;
    qint64 bytes = 0;
    for (int run = 0; run < kRuns + kWarmUp; ++run) {
        surface.setCapturePending(true);
        bool done = false;
        Result<QString> sent = Result<QString>::fail(QString());
        QElapsedTimer timer;
        timer.start();
        surface.present(frame);
        const double presented = timer.nsecsElapsed() / 1e6;
        ToolPictureHandOver::sendPictureInBackground(taken, link, ToolPictureHandOver::Page::Current,
                                                     [&](const Result<QString>& result) {
                                                         sent = result;
                                                         done = true;
                                                     });
        const double player = timer.nsecsElapsed() / 1e6;
        while (!done)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        const double whole = timer.nsecsElapsed() / 1e6;
        if (!sent) {
            Bench::out() << "hand-over failed: " << sent.error() << "\n";
            return 0;
        }
        bytes = QFileInfo(pictures + QLatin1Char('/') + sent.value()).size();
        QFile::remove(pictures + QLatin1Char('/') + sent.value());
        if (run < kWarmUp)
            continue;
        presents.push_back(presented);
        players.push_back(player);
        ready.push_back(whole);
    }
    Bench::print(name + QStringLiteral("_present_p50_ms"), Bench::percentile(presents, 0.5), 3);
    Bench::print(name + QStringLiteral("_png_kib"), bytes / 1024.0, 0);
    Bench::print(name + QStringLiteral("_file_ready_p50_ms"), Bench::percentile(ready, 0.5));
    const double p50 = Bench::percentile(players, 0.5);
    Bench::print(name + QStringLiteral("_player_p50_ms"), p50, 3);
    Bench::print(name + QStringLiteral("_player_p95_ms"), Bench::percentile(players, 0.95), 3);
    return p50;
}

} // namespace

int main(int argc, char** argv)
{
    Bench::quietOffscreen();
    QApplication app(argc, argv);
    QTemporaryDir root;
    Platform::FoldersOverride folders(root.path());
    // No board: the packets stay queued on a link that is never started.
    KtTcpSocket link(1);
    const QString pictures = ToolProcess::boardCacheFolder() + QLatin1String(ToolPictureHandOver::kTempFolder);
    Bench::print(QStringLiteral("frame_width"), kWidth, 0);
    Bench::print(QStringLiteral("frame_height"), kHeight, 0);
    measure(QStringLiteral("bars"), barsPicture(false), link, pictures);
    const double natural = measure(QStringLiteral("natural"), barsPicture(true), link, pictures);
    Bench::print(QStringLiteral("ratio"), natural / kFrameMs25);
    return 0;
}
