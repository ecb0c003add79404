// Writes a large lesson through the file service, packs it to ".KTF" and unpacks it again, and
// runs zip and unzip on the same folder for comparison. The last line is our packing throughput
// over zip -6's.

#include "BenchFileService.h"
#include "BenchLesson.h"

#include "document/KtZipFile.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <vector>

using Bench::out;
using Bench::print;

namespace {

// A step's time is the fastest of this many runs, so a higher count steadies the figures and
// lengthens the benchmark in proportion.
constexpr int kRuns = 5;

// Adds up the files' own lengths, not the disk blocks they take. Hidden files count as well,
// because zip -r on "." packs them too. An empty folder gives 0.
qint64 folderBytes(const QString& folder)
{
    qint64 total = 0;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        total += it.fileInfo().size();
    }
    return total;
}

struct Step
{
    // Puts the disk back to the same starting state before every round, since the round before has
    // left its output there.
    std::function<void()> prepare;   // not timed
    // False means the run failed and ends the whole comparison.
    std::function<bool()> run;
};

// The best time of each step over kRuns rounds in which the steps take turns, so that a busy
// moment of the machine does not favour one of them; -1 when a run failed.
std::vector<double> bestSeconds(const QList<Step>& steps)
{
    // The start value is far above any real time, so the first round always replaces it.
    std::vector<double> best(size_t(steps.size()), 1e30);
    for (int round = 0; round < kRuns; ++round) {
        for (int i = 0; i < steps.size(); ++i) {
            steps.at(i).prepare();
            QElapsedTimer timer;
            timer.start();
            // One failure gives up the remaining rounds and sets every step to -1, even those that
            // had succeeded, so no time is left without its counterpart.
            if (!steps.at(i).run())
                return std::vector<double>(size_t(steps.size()), -1);
            best[size_t(i)] = std::min(best[size_t(i)], timer.nsecsElapsed() / 1e9);
        }
    }
    return best;
}

// Waits for the tool without a time limit. The working folder matters to zip: it is given ".", so
// the names in its archive are relative to that folder.
bool runTool(const QString& program, const QStringList& arguments, const QString& folder)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(program, arguments);
    // The wait also returns false when the program could not be started. The exit status comes
    // before the exit code, which means nothing after a crash.
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        out() << "# " << program << " failed: " << process.errorString() << Qt::endl;
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("kt.document.debug=false"));
    // The fixed seed gives the same sequence of numbers on each run, so the figures of two runs
    // can be compared.
    QRandomGenerator random(20240501);
    Bench::FileServiceWorld world;
    const QTemporaryDir& root = world.root;
    FileService& service = world.service;
    const QString working = service.getWorkingPath();

    const Bench::LessonWrite lesson = Bench::writeLesson(service, random);
    if (lesson.pages == 0)
        return 1;

    const qint64 bytes = folderBytes(working);
    // Megabytes here are 1,000,000 bytes, while picture_kb below divides by 1024.
    const double megabytes = bytes / 1e6;
    print("pages", lesson.pages, 0);
    print("ink_records", lesson.inkRecords, 0);
    print("pictures", lesson.pictures, 0);
    print("picture_kb", lesson.pictureBytes / 1024.0 / lesson.pictures, 0);
    print("folder_mb", megabytes);
    print("gui_thread_ms_to_queue_batches", lesson.queuedNs / 1e6);
    print("write_batch_records_per_s", lesson.batchRecords / lesson.batchSeconds, 0);
    print("write_single_records_per_s", lesson.singleRecords / lesson.singleSeconds, 0);

    // Packing: our package and zip -6 of the same folder.
    const QString staging = root.path() + "/Saved/lesson";
    const QString package = staging + ".KTF";
    const QString zipped = root.path() + "/zip-6.zip";
    // Our step packs a fresh copy, and deleting Saved also removes the last round's package. The
    // old zip has to go because zip would update an existing archive instead of writing a new one.
    // Nothing is cleared after the last round, so both packages are still there for their sizes
    // and for the unpacking.
    const std::vector<double> packing = bestSeconds({
        {[&] { FileService::deleteDirectory(root.path() + "/Saved", true); FileService::copyDirectory(working, staging); },
         [&] { return bool(KtZipFile::persistantDocument(staging)); }},
        {[&] { QFile::remove(zipped); }, [&] { return runTool("zip", {"-6", "-r", "-q", zipped, "."}, working); }},
    });
    const double packSeconds = packing.at(0);
    const double zipSeconds = packing.at(1);
    print("pack_s", packSeconds, 3);
    print("pack_mb_per_s", megabytes / packSeconds);
    print("package_mb", QFileInfo(package).size() / 1e6);
    print("zip6_s", zipSeconds, 3);
    print("zip6_mb_per_s", megabytes / zipSeconds);
    print("zip6_package_mb", QFileInfo(zipped).size() / 1e6);

    const QString opened = root.path() + "/Opened";
    const QString unzipped = root.path() + "/Unzipped";
    // Both steps unpack the same package, ours, so they differ only in the unpacking code. The
    // target folders are deleted untimed, and each round writes all files anew.
    const std::vector<double> unpacking = bestSeconds({
        {[&] { FileService::deleteDirectory(opened, true); },
         [&] { return bool(KtZipFile::expandZipToDir(QFile(package), QDir(opened))); }},
        {[&] { FileService::deleteDirectory(unzipped, true); },
         [&] { return runTool("unzip", {"-q", "-o", package, "-d", unzipped}, root.path()); }},
    });
    const double unpackSeconds = unpacking.at(0);
    const double unzipSeconds = unpacking.at(1);
    print("unpack_s", unpackSeconds, 3);
    print("unpack_mb_per_s", megabytes / unpackSeconds);
    print("unzip_s", unzipSeconds, 3);
    print("unzip_mb_per_s", megabytes / unzipSeconds);
    print("unpack_ratio", unzipSeconds / unpackSeconds);
    // The folder's size cancels out of the two throughputs, which leaves the times turned round:
    // zip at 3 s and ours at 2 s give 1.5, and above 1 ours is faster. Failed packing has times of
    // -1 and prints 0.
    print("ratio", (packSeconds > 0 && zipSeconds > 0) ? zipSeconds / packSeconds : 0);
    return 0;
}
