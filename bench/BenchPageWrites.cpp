// A fast writer on a full page: single-stroke requests through the file service at a steady 20
// a second, onto a page that already holds 200 strokes and onto one that holds 5,000 (a lesson
// written on one page). For each page:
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

// Watches the page's file and notes when each request's stroke first appears in it.
class DiskWatcher
{
public:
    DiskWatcher(const QString& path, const QElapsedTimer& clock)
        : m_path(path.toStdString())
        , m_clock(clock)
        , m_seenNs(kRequests, -1)
        , m_thread([this] { run(); })
    {
    }
    ~DiskWatcher()
    {
        m_stop = true;
        m_thread.join();
    }

    int onDisk() const { return m_onDisk; }   // requests whose stroke is in the file
    qint64 seenNs(int request) const { return m_seenNs[size_t(request)]; }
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
                const int newest = std::min(lastRequestOnDisk(m_path), kRequests - 1);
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
    std::vector<qint64> m_seenNs;
    std::atomic<int> m_onDisk{0};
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

// Fills a new page with strokes, then sends the single-stroke requests at the steady pace and
// prints the page's figures; returns its 99th percentile of request to disk in milliseconds.
double runPage(FileService& service, QRandomGenerator& random, const QString& name, int strokes)
{
    const QString slide = QStringLiteral("page-") + name;
    QStringList filling;
    for (int i = 0; i < strokes; ++i)
        filling.append(Bench::inkRecord(random, QStringLiteral("%1-ink-%2").arg(slide).arg(i), kSegmentsPerInk));
    QStringList requests;
    for (int i = 0; i < kRequests; ++i)
        requests.append(Bench::inkRecord(random, requestId(i), kSegmentsPerInk));
    service.createEmptySlideFiles(slide, QSizeF(1920, 1080));
    service.addMultipleElements(slide, filling);
    service.flush();
    const QString path = service.getSlidesPath() + QLatin1Char('/') + slide;

    QElapsedTimer clock;
    clock.start();
    DiskWatcher watcher(path, clock);
    std::vector<qint64> sentNs(kRequests);
    std::vector<double> depth;
    const qint64 intervalNs = 1000000000LL / kRequestsPerSecond;
    for (int i = 0; i < kRequests; ++i) {
        const qint64 due = i * intervalNs;
        const qint64 wait = due - clock.nsecsElapsed();
        if (wait > 0)
            QThread::usleep(static_cast<unsigned long>(wait / 1000));
        sentNs[size_t(i)] = clock.nsecsElapsed();
        depth.push_back(i - std::min(i, watcher.onDisk()));
        service.addMultipleElements(slide, {requests.at(i)});
    }
    while (watcher.onDisk() < kRequests && clock.elapsed() < kDrainTimeoutMs)
        QThread::msleep(1);
    const double drainedS = clock.nsecsElapsed() / 1e9;
    service.flush();

    std::vector<double> toDisk;
    for (int i = 0; i < kRequests; ++i) {
        if (watcher.seenNs(i) >= 0)
            toDisk.push_back((watcher.seenNs(i) - sentNs[size_t(i)]) / 1e6);
    }
    if (int(toDisk.size()) < kRequests)
        out() << "warning: " << kRequests - int(toDisk.size()) << " strokes of page " << name
              << " were not seen on disk" << Qt::endl;
    if (toDisk.empty())
        return 0;
    const double p99 = Bench::percentile(toDisk, 0.99);
    print(name + "_page_mb", QFileInfo(path).size() / 1e6);
    print(name + "_queue_depth_p50", Bench::percentile(depth, 0.5), 0);
    print(name + "_queue_depth_max", Bench::percentile(depth, 1.0), 0);
    print(name + "_file_replacements", watcher.replacements(), 0);
    print(name + "_all_on_disk_s", drainedS);
    print(name + "_request_to_disk_p50_ms", Bench::percentile(toDisk, 0.5));
    print(name + "_request_to_disk_p99_ms", p99);
    QFile page(path);
    print(name + "_file_replace_p50_ms",
          Bench::percentile(replaceMs(path + QStringLiteral(".replaced"), page.open(QIODevice::ReadOnly) ? page.readAll() : QByteArray()), 0.5));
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
    const double smallP99 = runPage(service, random, QStringLiteral("records_200"), 200);
    const double largeP99 = runPage(service, random, QStringLiteral("records_5000"), 5000);
    print("ratio", smallP99 > 0 ? largeP99 / smallP99 : 0);
    return 0;
}
