// The Search tab's keystroke over a personal store of 5,000 files in 200 folders (20 topics of 10
// units, each unit holding 15 small pictures, 5 videos and 5 shortcuts to sounds), timed from the
// keyword's change until the result list is laid out on the shown tab. ffmpeg is played back (no
// process runs), so the videos' first frames cost nothing but their requests; the first keystroke
// asks for them, later ones find them known.
// - keystroke_all_ms: a keyword every file name holds (5,000 results, each with its thumbnail):
//   the first letter of a word found in every name;
// - keystroke_one_ms: a keyword that one file holds;
// - keystroke_none_ms: a keyword no file holds (the folder walk alone);
// - first_keystroke_all_ms: the first search of all, with the videos' requests.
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

// Milliseconds from the keyword's change until the list is laid out.
double keystrokeMs(KtAdvancedSearch& search, const QString& keyword, int* results = nullptr)
{
    search.keywordEdit()->blockSignals(true);
    search.keywordEdit()->clear();
    search.keywordEdit()->blockSignals(false);
    QElapsedTimer clock;
    clock.start();
    search.keywordEdit()->setText(keyword);
    search.resultList()->doItemsLayout();
    QApplication::processEvents();
    const double ms = clock.nsecsElapsed() / 1e6;
    if (results)
        *results = search.resultList()->count();
    return ms;
}

double medianMs(KtAdvancedSearch& search, const QString& keyword, int* results)
{
    std::vector<double> times;
    for (int run = 0; run < kRuns; ++run)
        times.push_back(keystrokeMs(search, keyword, results));
    return Bench::percentile(times, 0.5);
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
    QApplication::processEvents();
    // The personal store alone: the bench has no installed library.
    KtSourceCombox* source = search.sourceBox();
    source->popupList()->setCurrentRow(KtAdvancedSearch::PersonalSource);
    emit source->popupList()->itemClicked(source->popupList()->item(KtAdvancedSearch::PersonalSource));

    int results = 0;
    const double first = keystrokeMs(search, QStringLiteral("l"), &results);
    Bench::print(QStringLiteral("first_keystroke_all_ms"), first);
    const double all = medianMs(search, QStringLiteral("l"), &results);
    Bench::print(QStringLiteral("keystroke_all_ms"), all);
    Bench::print(QStringLiteral("keystroke_all_results"), results, 0);
    Bench::print(QStringLiteral("keystroke_one_ms"), medianMs(search, QStringLiteral("photo 1."), &results));
    Bench::print(QStringLiteral("keystroke_one_results"), results, 0);
    Bench::print(QStringLiteral("keystroke_none_ms"), medianMs(search, QStringLiteral("zebra"), &results));
    Bench::print(QStringLiteral("ratio"), all / Bench::kFrameMs, 3);
    return 0;
}
