// The Search tab's keystroke over a personal store of 5,000 files in 200 folders (20 topics of 10
// units, each unit holding 15 small pictures, 5 videos and 5 shortcuts to sounds), timed from the
// keyword's change until the result list shows its first screenful of results, thumbnails
// included, laid out and painted on the shown tab; the rest of a long list is added from the event
// loop, and the time until the whole list is there (laid out and painted) is given beside it.
// ffmpeg is played back (no process runs), so the videos' first frames cost nothing but their
// requests. The tab is shown and its walk of the store has ended before the first keystroke.
// - keystroke_all_ms: a keyword every file name holds (5,000 results): the first letter of a word
//   found in every name; keystroke_all_filled_ms: until the 5,000 are in the list;
// - keystroke_one_ms: a keyword that one file holds;
// - keystroke_none_ms: a keyword no file holds (the look at the store's folders alone);
// - first_keystroke_all_ms: the first search of all, the shortcuts' targets read;
// - keystroke_changed_folder_ms: a keystroke after a file was added to one folder.
// The last line is keystroke_all_ms over a frame (16.7 ms).

#include "BenchSupport.h"

#include "testsupport/CoreFixtures.h"
#include "ktpageresourcewidget/KtAdvancedSearch.h"
#include "ktpageresourcewidget/KtMySources.h"
#include "ktpageresourcewidget/KtSourceCombox.h"
#include "ktpageresourcewidget/KtSourcesListWidget.h"
#include "utils/tests/DesignScreen.h"

#include "KtGuiWidget/KtLineEdit.h"
#include "KtGuiWidget/KtListWidget.h"

#include "platform/FakeProgramRunner.h"
#include "platform/Folders.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <vector>

namespace {

constexpr int kTopics = 20;
constexpr int kUnits = 10;
constexpr int kPictures = 15;
constexpr int kVideos = 5;
constexpr int kShortcuts = 5;
constexpr int kRuns = 7;

void writeStore(const QString& outside)
{
    QImage picture(24, 18, QImage::Format_RGB32);
    picture.fill(QColor(70, 130, 180));
    QDir().mkpath(outside);
    int number = 0;
    for (int topic = 1; topic <= kTopics; ++topic) {
        for (int unit = 1; unit <= kUnits; ++unit) {
            const QString folder = KtMySources::rootFolder() + QStringLiteral("Topic %1/Unit %2/").arg(topic).arg(unit);
            QDir().mkpath(folder);
            for (int i = 0; i < kPictures; ++i)
                picture.save(folder + QStringLiteral("lesson photo %1.png").arg(++number), "PNG");
            for (int i = 0; i < kVideos; ++i) {
                QFile video(folder + QStringLiteral("lesson film %1.mp4").arg(++number));
                video.open(QIODevice::WriteOnly);
                video.write("not a film");
            }
            for (int i = 0; i < kShortcuts; ++i) {
                const QString sound = outside + QStringLiteral("/lesson song %1.mp3").arg(++number);
                QFile(sound).open(QIODevice::WriteOnly);
                QFile::link(sound, folder + QStringLiteral("lesson song %1.mp3.lnk").arg(number));
            }
        }
    }
}

void showList(KtAdvancedSearch& search)
{
    search.resultList()->doItemsLayout();
    search.resultList()->viewport()->repaint();
}

struct Keystroke
{
    double shownMs = 0;   // the first screenful laid out and painted
    double filledMs = 0;  // every result in the list, laid out and painted
    int results = 0;
};

// From the keyword's change (the list full of the last keystroke's results) on.
Keystroke keystroke(KtAdvancedSearch& search, const QString& keyword)
{
    search.keywordEdit()->blockSignals(true);
    search.keywordEdit()->clear();
    search.keywordEdit()->blockSignals(false);
    Keystroke times;
    QElapsedTimer clock;
    clock.start();
    search.keywordEdit()->setText(keyword);
    showList(search);
    times.shownMs = clock.nsecsElapsed() / 1e6;
    while (search.isFilling())
        QApplication::processEvents();
    showList(search);
    times.filledMs = clock.nsecsElapsed() / 1e6;
    // The pictures of the items painted, outside the time.
    QApplication::processEvents();
    times.results = search.resultList()->count();
    return times;
}

Keystroke median(KtAdvancedSearch& search, const QString& keyword)
{
    std::vector<double> shown;
    std::vector<double> filled;
    Keystroke last;
    for (int run = 0; run < kRuns; ++run) {
        last = keystroke(search, keyword);
        shown.push_back(last.shownMs);
        filled.push_back(last.filledMs);
    }
    last.shownMs = Bench::percentile(shown, 0.5);
    last.filledMs = Bench::percentile(filled, 0.5);
    return last;
}

} // namespace

int main(int argc, char** argv)
{
    Bench::quietOffscreen();
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false"));
    QTemporaryDir root;
    Platform::FoldersOverride folders(root.path());
    const DesignScreen screen(QRect(0, 0, 1920, 1080));
    Platform::FakeProgramRunner ffmpeg;
    writeStore(root.filePath(QStringLiteral("sounds")));

    FakeApplication application;
    KtAdvancedSearch search(&application);
    search.resize(400, 800);
    search.show();
    while (search.isWalking())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // The personal store alone: the bench has no installed library.
    KtSourceCombox* source = search.sourceBox();
    source->popupList()->setCurrentRow(KtAdvancedSearch::PersonalSource);
    emit source->popupList()->itemClicked(source->popupList()->item(KtAdvancedSearch::PersonalSource));

    Bench::print(QStringLiteral("first_keystroke_all_ms"), keystroke(search, QStringLiteral("l")).shownMs);
    const Keystroke all = median(search, QStringLiteral("l"));
    Bench::print(QStringLiteral("keystroke_all_ms"), all.shownMs);
    Bench::print(QStringLiteral("keystroke_all_filled_ms"), all.filledMs);
    Bench::print(QStringLiteral("keystroke_all_results"), all.results, 0);
    const Keystroke one = median(search, QStringLiteral("photo 1."));
    Bench::print(QStringLiteral("keystroke_one_ms"), one.shownMs);
    Bench::print(QStringLiteral("keystroke_one_results"), one.results, 0);
    Bench::print(QStringLiteral("keystroke_none_ms"), median(search, QStringLiteral("zebra")).shownMs);
    // A folder changed since the last search is listed again.
    std::vector<double> changed;
    for (int run = 0; run < kRuns; ++run) {
        QFile(KtMySources::rootFolder() + QStringLiteral("Topic 7/Unit 3/lesson extra %1.png").arg(run))
            .open(QIODevice::WriteOnly);
        changed.push_back(keystroke(search, QStringLiteral("l")).shownMs);
    }
    Bench::print(QStringLiteral("keystroke_changed_folder_ms"), Bench::percentile(changed, 0.5));
    Bench::print(QStringLiteral("ratio"), all.shownMs / Bench::kFrameMs, 3);
    return 0;
}
