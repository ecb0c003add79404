// Pick-a-student on a roster of 100,000 students whose photos are six JPEGs of 20000 x 20000
// pixels (run headless: QT_QPA_PLATFORM=offscreen bench_pick_student). The roster's import
// (import_ms), a draw of six cards with the cards painted (draw_ms: median of 20), a spinning
// card's step to the next student, painted (step_ms: median of 200), the six photos read at the
// cards' size (photos_s), and the largest memory the process took (peak_rss_mb).

#include "BenchSupport.h"

#include "KtPhopo.h"
#include "KtPhotoManage.h"
#include "PhotoFixtures.h"
#include "RosterPhotos.h"
#include "StudentRoster.h"
#include "ToolPickoutProgram.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <vector>

namespace {

constexpr int kStudents = 100'000;
constexpr int kPhotos = 6;

double msSince(const QElapsedTimer& clock)
{
    return clock.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false\n*.warning=false"));
    QTemporaryDir root;
    QStringList photos;
    for (int i = 0; i < kPhotos; ++i) {
        photos << root.filePath(QStringLiteral("student%1.jpg").arg(i));
        if (!writeUniformJpeg(photos.last(), QSize(20000, 20000)))
            return 1;
    }
    QList<QList<QVariant>> rows{{"Name", "StudentNo", "GroupNo", "Picture"}};
    for (int i = 1; i <= kStudents; ++i)
        rows.append({QStringLiteral("Student %1").arg(i), i, i % 7, photos.at(i % kPhotos)});
    QElapsedTimer clock;
    clock.start();
    if (!studentRoster().import(rows))
        return 1;
    const double importMs = msSince(clock);

    // The tool program's sizes, as the program sets them.
    installToolPickout();
    KtPhotoManage view;
    view.setCardCount(kPhotos);
    S_ChoseSetting setting;
    setting.rangeStart = 1;
    setting.rangeEnd = kStudents;
    setting.number = kPhotos;
    setting.isAuto = false;
    setting.isExcel = true;
    setting.isRepeat = true;
    std::vector<double> draws;
    for (int i = 0; i < 20; ++i) {
        clock.restart();
        view.startSelect(setting);
        view.stopAll();
        for (KtPhopo* card : view.cards().mid(0, kPhotos))
            card->grab();
        draws.push_back(msSince(clock));
    }
    // The photos the draws asked for, read one after the other on the worker.
    clock.restart();
    RosterPhotos* read = view.photos();
    Bench::waitOrStop(
        [&] {
            return std::all_of(photos.cbegin(), photos.cend(), [read](const QString& path) { return !read->photo(path).isNull(); });
        },
        600000, QStringLiteral("the reading of every photo"));
    const double photosSeconds = clock.nsecsElapsed() / 1e9;

    // A spinning card steps through the roster 20 times a second, painting the student it shows.
    KtPhopo* card = view.cards().first();
    card->startSelect(kStudents / 2, setting, read);
    std::vector<double> steps;
    for (int i = 0; i < 200; ++i) {
        clock.restart();
        card->on_timeout_slot();
        card->grab();
        steps.push_back(msSince(clock));
    }
    card->on_stopSelect_slot();

    Bench::print("students", kStudents, 0);
    Bench::print("import_ms", importMs);
    Bench::print("draw_ms", Bench::percentile(draws, 0.5));
    Bench::print("step_ms", Bench::percentile(steps, 0.5));
    Bench::print("photos_read", read->filesRead(), 0);
    Bench::print("photos_s", photosSeconds, 3);
    Bench::print("peak_rss_mb", Bench::peakMegabytes(), 0);
    return 0;
}
