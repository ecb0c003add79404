// A fast writer on a full page: single-stroke requests through the file service at a steady 20
// a second, onto a page that already holds 200 strokes and onto one that holds 5,000 (a lesson
// written on one page), 600 on each, the pages taking turns of 200. For each page:
// - queue depth: at each request, how many of the earlier requests are not in the file yet;
// - request to disk: from the request to the first moment the page's file on disk holds its
//   stroke (the file is watched from a thread of its own, so the figures say nothing about how
//   the writer works inside).
// - file replace: the least any write of the page costs, that of its final bytes through a
//   temporary file that replaces it once on disk, timed alone.
// The last line is the 5,000-stroke page's 99th percentile over the 200-stroke page's.

#include "BenchFileService.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QThread>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

using Bench::out;
using Bench::print;

namespace {

constexpr int kRequests = 600;
constexpr int kRequestsPerSecond = 20;
constexpr int kSegmentsPerInk = 60;
constexpr int kTailBytes = 16 * 1024;   // holds the last record of the file whole
constexpr auto kPollInterval = std::chrono::microseconds(200);
constexpr qint64 kDrainTimeoutMs = 60LL * 60 * 1000;
constexpr int kReplaces = 15;
constexpr int kTurns = 3;   // of kRequests / kTurns requests on each page

const QString kRequestPrefix = QStringLiteral("w-");

QString requestId(int i)
{
    return kRequestPrefix + QString::number(i).rightJustified(5, QLatin1Char('0'));
}

// Which request's stroke the file ends with, from its last bytes: the writer appends each new
// record, so the last one on disk tells how far the requests have got. -1 before the first.
int lastRequestOnDisk(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return -1;
    file.seekg(0, std::ios::end);
    const std::streamoff size = file.tellg();
    file.seekg(std::max<std::streamoff>(0, size - kTailBytes));
    std::string tail(size_t(std::min<std::streamoff>(size, kTailBytes)), '\0');
    file.read(&tail[0], std::streamsize(tail.size()));
    const std::string marker = " id=\"" + kRequestPrefix.toStdString();
    const size_t at = tail.rfind(marker);
    if (at == std::string::npos)
        return -1;
    return std::atoi(tail.c_str() + at + marker.size());
}

// Watches the page's file during a turn and notes when each request's stroke first appears in it.
class DiskWatcher
{
public:
    DiskWatcher(const QString& path, const QElapsedTimer& clock, int onDisk, std::vector<qint64>& seenNs)
        : m_path(path.toStdString())
        , m_clock(clock)
        , m_seenNs(seenNs)
        , m_onDisk(onDisk)
        , m_thread([this] { run(); })
    {
    }
    ~DiskWatcher()
    {
        m_stop = true;
        m_thread.join();
    }

    int onDisk() const { return m_onDisk; }   // requests whose stroke is in the file
    int replacements() const { return m_replacements; }

private:
    void run()
    {
        std::error_code error;
        std::filesystem::file_time_type last = std::filesystem::last_write_time(m_path, error);
        while (!m_stop) {
            const auto written = std::filesystem::last_write_time(m_path, error);
            if (!error && written != last) {
                last = written;
                ++m_replacements;
                const int newest = std::min(lastRequestOnDisk(m_path), int(m_seenNs.size()) - 1);
                const qint64 now = m_clock.nsecsElapsed();
                for (int i = m_onDisk; i <= newest; ++i)
                    m_seenNs[size_t(i)] = now;
                if (newest + 1 > m_onDisk)
                    m_onDisk = newest + 1;
            }
            std::this_thread::sleep_for(kPollInterval);
        }
    }

    const std::string m_path;
    const QElapsedTimer& m_clock;
    std::vector<qint64>& m_seenNs;   // read by others once the watcher is gone
    std::atomic<int> m_onDisk;
    std::atomic<int> m_replacements{0};
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

// The time of replacing a file of these bytes whole, through a temporary file synced to disk.
std::vector<double> replaceMs(const QString& path, const QByteArray& bytes)
{
    std::vector<double> times;
    for (int i = 0; i < kReplaces; ++i) {
        QElapsedTimer timer;
        timer.start();
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush() || !file.commit())
            return {0};
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    QFile::remove(path);
    return times;
}

// One page of the benchmark and what was measured on it.
struct PageRun
{
    QString name;
    QString slide;
    QString path;
    QStringList requests;
    std::vector<qint64> sentNs = std::vector<qint64>(kRequests, -1);
    std::vector<qint64> seenNs = std::vector<qint64>(kRequests, -1);
    std::vector<double> depth;
    int replacements = 0;
    double busyS = 0;   // from the first request of each turn until its last was on disk
};

// A new page filled with strokes, and the single-stroke requests that will be sent to it.
PageRun preparePage(FileService& service, QRandomGenerator& random, const QString& name, int strokes)
{
    PageRun page;
    page.name = name;
    page.slide = QStringLiteral("page-") + name;
    page.path = service.getSlidesPath() + QLatin1Char('/') + page.slide;
    QStringList filling;
    for (int i = 0; i < strokes; ++i)
        filling.append(Bench::inkRecord(random, QStringLiteral("%1-ink-%2").arg(page.slide).arg(i), kSegmentsPerInk));
    for (int i = 0; i < kRequests; ++i)
        page.requests.append(Bench::inkRecord(random, requestId(i), kSegmentsPerInk));
    service.createEmptySlideFiles(page.slide, QSizeF(1920, 1080));
    service.addMultipleElements(page.slide, filling);
    service.flush();
    return page;
}

// Sends the requests from first on at the steady pace and waits until they are all on disk.
void runTurn(FileService& service, PageRun& page, int first, int count, const QElapsedTimer& clock)
{
    DiskWatcher watcher(page.path, clock, first, page.seenNs);
    const qint64 intervalNs = 1000000000LL / kRequestsPerSecond;
    const qint64 startNs = clock.nsecsElapsed();
    for (int i = first; i < first + count; ++i) {
        const qint64 wait = startNs + (i - first) * intervalNs - clock.nsecsElapsed();
        if (wait > 0)
            QThread::usleep(static_cast<unsigned long>(wait / 1000));
        page.sentNs[size_t(i)] = clock.nsecsElapsed();
        page.depth.push_back(i - std::min(i, watcher.onDisk()));
        service.addMultipleElements(page.slide, {page.requests.at(i)});
    }
    const qint64 deadlineMs = clock.elapsed() + kDrainTimeoutMs;
    while (watcher.onDisk() < first + count && clock.elapsed() < deadlineMs)
        QThread::msleep(1);
    page.busyS += (clock.nsecsElapsed() - startNs) / 1e9;
    service.flush();
    page.replacements += watcher.replacements();
}

// Prints the page's figures; returns its 99th percentile of request to disk in milliseconds.
double printPage(const PageRun& page)
{
    std::vector<double> toDisk;
    for (int i = 0; i < kRequests; ++i) {
        if (page.seenNs[size_t(i)] >= 0 && page.sentNs[size_t(i)] >= 0)
            toDisk.push_back((page.seenNs[size_t(i)] - page.sentNs[size_t(i)]) / 1e6);
    }
    if (int(toDisk.size()) < kRequests)
        out() << "warning: " << kRequests - int(toDisk.size()) << " strokes of page " << page.name
              << " were not seen on disk" << Qt::endl;
    if (toDisk.empty())
        return 0;
    const QString& name = page.name;
    const double p99 = Bench::percentile(toDisk, 0.99);
    print(name + "_page_mb", QFileInfo(page.path).size() / 1e6);
    print(name + "_queue_depth_p50", Bench::percentile(page.depth, 0.5), 0);
    print(name + "_queue_depth_max", Bench::percentile(page.depth, 1.0), 0);
    print(name + "_file_replacements", page.replacements, 0);
    print(name + "_all_on_disk_s", page.busyS);
    print(name + "_request_to_disk_p50_ms", Bench::percentile(toDisk, 0.5));
    print(name + "_request_to_disk_p99_ms", p99);
    QFile file(page.path);
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    print(name + "_file_replace_p50_ms", Bench::percentile(replaceMs(page.path + QStringLiteral(".replaced"), bytes), 0.5));
    return p99;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("kt.*.debug=false"));
    QRandomGenerator random(20240502);
    Bench::FileServiceWorld world;
    FileService& service = world.service;
    print("requests", kRequests, 0);
    print("requests_per_s", kRequestsPerSecond, 0);
    PageRun small = preparePage(service, random, QStringLiteral("records_200"), 200);
    PageRun large = preparePage(service, random, QStringLiteral("records_5000"), 5000);
    QElapsedTimer clock;
    clock.start();
    // The pages take turns, so that a busy spell of the machine's disk does not fall on one alone.
    const int perTurn = kRequests / kTurns;
    for (int turn = 0; turn < kTurns; ++turn) {
        runTurn(service, small, turn * perTurn, perTurn, clock);
        runTurn(service, large, turn * perTurn, perTurn, clock);
    }
    const double smallP99 = printPage(small);
    const double largeP99 = printPage(large);
    print("ratio", smallP99 > 0 ? largeP99 / smallP99 : 0);
    return 0;
}
