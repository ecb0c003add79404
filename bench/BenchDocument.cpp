// Writes a large lesson through the file service, packs it to ".KTF" and unpacks it again, and
// runs zip and unzip on the same folder for comparison. The last line is our packing throughput
// over zip -6's.

#include "BenchFileService.h"

#include "document/KtZipFile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QImage>
#include <QLoggingCategory>
#include <QPainter>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <vector>

using Bench::out;
using Bench::print;

namespace {

constexpr int kPages = 99;
constexpr int kInksPerPage = 200;
constexpr int kSegmentsPerInk = 60;
constexpr int kPictures = 20;
constexpr int kSinglePages = 3;   // pages written one record per request, as strokes arrive
constexpr int kRuns = 5;

// A photograph-like picture of about 500 KB: JPEG data, which deflate barely shrinks.
QByteArray picture(QRandomGenerator& random)
{
    QImage image(1400, 1000, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = qRgb((x + int(random.bounded(90))) % 256, (y + int(random.bounded(90))) % 256,
                           int(random.bounded(256)));
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 60);
    if (bytes.isEmpty()) {   // no JPEG writer: random bytes compress no better
        bytes.resize(500 * 1024);
        for (char& c : bytes)
            c = char(random.bounded(256));
    }
    return bytes;
}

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
    std::function<void()> prepare;   // not timed
    std::function<bool()> run;
};

// The best time of each step over kRuns rounds in which the steps take turns, so that a busy
// moment of the machine does not favour one of them; -1 when a run failed.
std::vector<double> bestSeconds(const QList<Step>& steps)
{
    std::vector<double> best(size_t(steps.size()), 1e30);
    for (int round = 0; round < kRuns; ++round) {
        for (int i = 0; i < steps.size(); ++i) {
            steps.at(i).prepare();
            QElapsedTimer timer;
            timer.start();
            if (!steps.at(i).run())
                return std::vector<double>(size_t(steps.size()), -1);
            best[size_t(i)] = std::min(best[size_t(i)], timer.nsecsElapsed() / 1e9);
        }
    }
    return best;
}

bool runTool(const QString& program, const QStringList& arguments, const QString& folder)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(program, arguments);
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
    QRandomGenerator random(20240501);
    Bench::FileServiceWorld world;
    const QTemporaryDir& root = world.root;
    FileService& service = world.service;
    const QString working = service.getWorkingPath();

    // The document: pages with their files, then the strokes of every page in one batch each.
    QStringList pages;
    QList<QStringList> records;
    for (int p = 0; p < kPages; ++p) {
        pages.append(QStringLiteral("page-%1").arg(p, 2, 10, QLatin1Char('0')));
        QStringList page;
        for (int i = 0; i < kInksPerPage; ++i)
            page.append(Bench::inkRecord(random, QStringLiteral("%1-ink-%2").arg(pages.last()).arg(i), kSegmentsPerInk));
        records.append(page);
    }
    QDir(working).mkdir("Resources");
    qint64 pictureBytes = 0;
    for (int i = 0; i < kPictures; ++i) {
        QFile file(QStringLiteral("%1/Resources/picture-%2.jpg").arg(working).arg(i));
        const QByteArray bytes = picture(random);
        pictureBytes += bytes.size();
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return 1;
    }

    QElapsedTimer timer;
    timer.start();
    QString slideList;
    service.createFile(pages.first(), "Anonymous", QString());
    for (int p = 0; p < kPages; ++p) {
        slideList += pages.at(p) + ';';
        if (p > 0)
            service.addPage(slideList, "Anonymous", p, pages.at(p));
        service.createEmptySlideFiles(pages.at(p), QSizeF(1920, 1080));
        if (p < kPictures)
            service.addRelation(pages.at(p), QStringLiteral("Resources/picture-%1.jpg").arg(p), QStringLiteral("pic-%1").arg(p));
    }
    for (int p = kSinglePages; p < kPages; ++p)
        service.addMultipleElements(pages.at(p), records.at(p));
    const qint64 queuedNs = timer.nsecsElapsed();
    service.flush();
    const double batchSeconds = timer.nsecsElapsed() / 1e9;
    const int batchRecords = (kPages - kSinglePages) * kInksPerPage;

    timer.restart();
    for (int p = 0; p < kSinglePages; ++p) {
        for (const QString& record : records.at(p))
            service.addElement(pages.at(p), record);
    }
    service.flush();
    const double singleSeconds = timer.nsecsElapsed() / 1e9;
    const int singleRecords = kSinglePages * kInksPerPage;

    const qint64 bytes = folderBytes(working);
    const double megabytes = bytes / 1e6;
    print("pages", kPages, 0);
    print("ink_records", kPages * kInksPerPage, 0);
    print("pictures", kPictures, 0);
    print("picture_kb", pictureBytes / 1024.0 / kPictures, 0);
    print("folder_mb", megabytes);
    print("gui_thread_ms_to_queue_batches", queuedNs / 1e6);
    print("write_batch_records_per_s", batchRecords / batchSeconds, 0);
    print("write_single_records_per_s", singleRecords / singleSeconds, 0);

    // Packing: our package and zip -6 of the same folder.
    const QString staging = root.path() + "/Saved/lesson";
    const QString package = staging + ".KTF";
    const QString zipped = root.path() + "/zip-6.zip";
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
    print("ratio", (packSeconds > 0 && zipSeconds > 0) ? zipSeconds / packSeconds : 0);
    return 0;
}
