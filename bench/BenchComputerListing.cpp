// The Computer tab listing a folder, timed from the click on its tree entry:
// - first screenful: until the list is filled and every item in view shows its thumbnail, as the
//   teacher meets a folder of a camera's photos;
// - listing: until the click's handling has ended (the list filled);
// - all thumbnails: until every picture's thumbnail has been decoded, and until the videos' first
//   frames have come as well;
// for a folder of 1,000 small pictures (320 x 240 JPEG) and 20 videos (2 s, made by ffmpeg when it
// is installed), whose first screenful is films, for a folder of the same pictures alone, as a
// camera leaves them, and a folder of as many text files, which have no thumbnails of their own.
// A listing that lists nothing, or whose thumbnails do not all come within two minutes, stops the
// benchmark. first_screenful_ms is the slower of the two folders with pictures; the last line is
// it over the tenth of a second in which a list seems to fill at once.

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

#include <algorithm>
#include <functional>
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
    double screenfulMs;
    double listingMs;
    double picturesMs;
    double framesMs;
};

// Whether every item in the list's view shows a thumbnail.
bool viewShowsThumbnails(const KtSourcesListWidget* list)
{
    const QRect view = list->viewport()->rect();
    for (int row = 0; row < list->count(); ++row) {
        const QListWidgetItem* item = list->item(row);
        const QRect place = list->visualItemRect(item);
        if (place.top() > view.bottom())
            break;
        if (place.intersects(view) && item->icon().isNull())
            return false;
    }
    return true;
}

// The medians of clicking the folder's tree entry; a folder without pictures has no thumbnails to
// wait for.
Times clickTimes(KtMyComputer& tab, const QString& folder, bool withPictures)
{
    QTreeWidgetItem* entry = KtResourceHistory::findItem(tab.folderTree(), folder, 1);
    if (!entry)
        Bench::stop(QStringLiteral("%1 is not in the tab's tree").arg(folder));
    std::vector<double> screenful;
    std::vector<double> listing;
    std::vector<double> pictures;
    std::vector<double> frames;
    QElapsedTimer clock;
    const auto waitFor = [&](const std::function<bool()>& done, const QString& what) {
        Bench::waitOrStop(done, 120000, QStringLiteral("%1 in %2").arg(what, folder));
        return clock.nsecsElapsed() / 1e6;
    };
    for (int run = 0; run < kRuns; ++run) {
        clock.start();
        tab.onTreeWidgetItemClicked(entry, 0);
        listing.push_back(clock.nsecsElapsed() / 1e6);
        if (tab.resourceList()->count() == 0)
            Bench::stop(QStringLiteral("nothing listed in %1").arg(folder));
        screenful.push_back(withPictures ? waitFor([&] { return viewShowsThumbnails(tab.resourceList()); },
                                                   QStringLiteral("the first screenful's thumbnails"))
                                         : listing.back());
        pictures.push_back(waitFor([&] { return tab.pendingPictures() == 0; }, QStringLiteral("the pictures' thumbnails")));
        frames.push_back(waitFor([&] { return tab.pendingThumbnails() == 0; }, QStringLiteral("the videos' first frames")));
    }
    return {Bench::percentile(screenful, 0.5), Bench::percentile(listing, 0.5), Bench::percentile(pictures, 0.5),
            Bench::percentile(frames, 0.5)};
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
    const QString photos = root.filePath(QStringLiteral("photos"));
    QDir().mkpath(pictures);
    QDir().mkpath(photos);
    QDir().mkpath(texts);
    writePictures(pictures);
    for (const QString& name : QDir(pictures).entryList(QDir::Files))
        QFile::copy(pictures + QLatin1Char('/') + name, photos + QLatin1Char('/') + name);
    const bool realVideos = writeVideos(pictures);
    writeTexts(texts, kPictures + kVideos);

    Platform::FakeDrives drives;
    drives.roots = QStringList{pictures, photos, texts};
    Platform::FakeDeviceWatcher watcher;
    KtMyComputer tab(nullptr);
    tab.resize(340, 900);
    tab.show();
    QApplication::processEvents();

    const Times withPictures = clickTimes(tab, pictures, true);
    const Times photosAlone = clickTimes(tab, photos, true);
    const Times withTexts = clickTimes(tab, texts, false);
    const double firstScreenful = std::max(withPictures.screenfulMs, photosAlone.screenfulMs);
    Bench::print(QStringLiteral("files_per_folder"), kPictures + kVideos, 0);
    Bench::print(QStringLiteral("real_videos"), realVideos ? 1 : 0, 0);
    Bench::print(QStringLiteral("pictures_and_videos_listing_ms"), withPictures.listingMs, 1);
    Bench::print(QStringLiteral("pictures_and_videos_all_thumbnails_ms"), withPictures.picturesMs, 1);
    Bench::print(QStringLiteral("pictures_and_videos_with_first_frames_ms"), withPictures.framesMs, 1);
    Bench::print(QStringLiteral("pictures_and_videos_first_screenful_ms"), withPictures.screenfulMs, 1);
    Bench::print(QStringLiteral("photos_listing_ms"), photosAlone.listingMs, 1);
    Bench::print(QStringLiteral("photos_all_thumbnails_ms"), photosAlone.picturesMs, 1);
    Bench::print(QStringLiteral("photos_first_screenful_ms"), photosAlone.screenfulMs, 1);
    Bench::print(QStringLiteral("text_files_listing_ms"), withTexts.listingMs, 1);
    Bench::print(QStringLiteral("first_screenful_ms"), firstScreenful, 1);
    Bench::print(QStringLiteral("ratio"), firstScreenful / Bench::kInstantMs, 3);
    return 0;
}
