// The Computer tab listing a folder, timed from the click on its tree entry until the list is
// filled (the thumbnails of the pictures decoded, the first frames of the videos asked for):
// - a folder of 1,000 small pictures (320 x 240 JPEG) and 20 videos (2 s, made by ffmpeg when it
//   is installed), and the time until the videos' first frames have come as well;
// - a folder of as many text files, which have no thumbnails of their own.
// The last line is the pictures folder's listing over the text folder's.

#include "BenchSupport.h"

#include "ktpageresourcewidget/KtMyComputer.h"
#include "ktpageresourcewidget/KtResourceHistory.h"
#include "ktpageresourcewidget/KtSourcesListWidget.h"
#include "utils/tests/DesignScreen.h"

#include "KtGuiWidget/KtTreeWidget.h"

#include "platform/FakeDeviceWatcher.h"
#include "platform/FakeDrives.h"
#include "platform/Folders.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <vector>

namespace {

constexpr int kPictures = 1000;
constexpr int kVideos = 20;
constexpr int kRuns = 5;

void writePictures(const QString& folder)
{
    QImage picture(320, 240, QImage::Format_RGB32);
    for (int i = 0; i < kPictures; ++i) {
        picture.fill(QColor::fromHsv(i * 7 % 360, 160, 220));
        QPainter painter(&picture);
        painter.drawText(picture.rect(), Qt::AlignCenter, QString::number(i));
        painter.end();
        picture.save(QStringLiteral("%1/picture%2.jpg").arg(folder).arg(i, 4, 10, QLatin1Char('0')), "JPEG", 85);
    }
}

// Real videos when ffmpeg can make them; otherwise files that ffmpeg will not read.
bool writeVideos(const QString& folder)
{
    const bool haveFfmpeg = !QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).isEmpty();
    const QString first = folder + QStringLiteral("/clip00.mp4");
    if (haveFfmpeg) {
        QProcess::execute(QStringLiteral("ffmpeg"),
                          {"-nostdin", "-loglevel", "error", "-y", "-f", "lavfi", "-i",
                           "testsrc=duration=2:size=320x240:rate=15", "-pix_fmt", "yuv420p", first});
    }
    const bool real = QFileInfo(first).size() > 0;
    for (int i = 0; i < kVideos; ++i) {
        const QString name = QStringLiteral("%1/clip%2.mp4").arg(folder).arg(i, 2, 10, QLatin1Char('0'));
        if (real && i > 0) {
            QFile::copy(first, name);
        } else if (!real) {
            QFile file(name);
            file.open(QIODevice::WriteOnly);
            file.write("not a video");
        }
    }
    return real;
}

void writeTexts(const QString& folder, int count)
{
    for (int i = 0; i < count; ++i) {
        QFile file(QStringLiteral("%1/notes%2.txt").arg(folder).arg(i, 4, 10, QLatin1Char('0')));
        file.open(QIODevice::WriteOnly);
        file.write("A line of a lesson's notes.\n");
    }
}

struct Times
{
    double listingMs;
    double framesMs;
};

// The medians of clicking the folder's tree entry: until the list is filled, and until every
// first frame asked for has come.
Times clickTimes(KtMyComputer& tab, const QString& folder)
{
    QTreeWidgetItem* entry = KtResourceHistory::findItem(tab.folderTree(), folder, 1);
    std::vector<double> listing;
    std::vector<double> frames;
    QElapsedTimer clock;
    for (int run = 0; run < kRuns; ++run) {
        clock.start();
        tab.onTreeWidgetItemClicked(entry, 0);
        listing.push_back(clock.nsecsElapsed() / 1e6);
        if (!QTest::qWaitFor([&] { return tab.pendingThumbnails() == 0; }, 120000))
            Bench::out() << "warning: first frames still missing in " << folder << Qt::endl;
        frames.push_back(clock.nsecsElapsed() / 1e6);
        if (tab.resourceList()->count() == 0)
            Bench::out() << "warning: nothing listed in " << folder << Qt::endl;
    }
    return {Bench::percentile(listing, 0.5), Bench::percentile(frames, 0.5)};
}

} // namespace

int main(int argc, char** argv)
{
    Bench::quietOffscreen();
    QApplication app(argc, argv);
    QTemporaryDir root;
    Platform::FoldersOverride folders(root.path());
    const DesignScreen screen(QRect(0, 0, 1920, 1080));
    const QString pictures = root.filePath(QStringLiteral("pictures"));
    const QString texts = root.filePath(QStringLiteral("texts"));
    QDir().mkpath(pictures);
    QDir().mkpath(texts);
    writePictures(pictures);
    const bool realVideos = writeVideos(pictures);
    writeTexts(texts, kPictures + kVideos);

    Platform::FakeDrives drives;
    drives.roots = QStringList{pictures, texts};
    Platform::FakeDeviceWatcher watcher;
    KtMyComputer tab(nullptr);
    tab.resize(340, 900);
    tab.show();
    QApplication::processEvents();

    const Times withPictures = clickTimes(tab, pictures);
    const Times withTexts = clickTimes(tab, texts);
    Bench::print(QStringLiteral("files_per_folder"), kPictures + kVideos, 0);
    Bench::print(QStringLiteral("real_videos"), realVideos ? 1 : 0, 0);
    Bench::print(QStringLiteral("pictures_and_videos_listing_ms"), withPictures.listingMs, 1);
    Bench::print(QStringLiteral("pictures_and_videos_with_first_frames_ms"), withPictures.framesMs, 1);
    Bench::print(QStringLiteral("text_files_listing_ms"), withTexts.listingMs, 1);
    Bench::print(QStringLiteral("ratio"), withTexts.listingMs > 0 ? withPictures.listingMs / withTexts.listingMs : 0, 2);
    return 0;
}
