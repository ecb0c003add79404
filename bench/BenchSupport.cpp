/*
 * Gives the benchmark programs their shared output, statistics, waits, memory readings and sample
 * ink. Results and warnings go through one stream on standard output, which is flushed before a
 * failed wait ends the process. The memory figures come from the process's own entries under
 * /proc, so they cover the calling program alone. A peak for a single step needs resetPeakMemory()
 * before the step and peakMegabytes() after it.
 */
#include "BenchSupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QTest>
#include <QWidget>

#include <malloc.h>
#include <time.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>

namespace Bench {

QTextStream& out()
{
    static QTextStream stream(stdout);
    return stream;
}

// Has to run before the QApplication is built, since Qt picks its platform plugin there. A
// platform already set in the environment is kept.
void quietOffscreen()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QLoggingCategory::setFilterRules(QStringLiteral("kt.*.debug=false\nkt.*.info=false"));
}

void print(const QString& name, double value, int decimals)
{
    out() << name << ": " << QString::number(value, 'f', decimals) << Qt::endl;
}

// Events are processed during the wait, so the condition may depend on work done by the event
// loop. Returning means that it came true.
void waitOrStop(const std::function<bool()>& done, int timeoutMs, const QString& what)
{
    if (QTest::qWaitFor(done, timeoutMs))
        return;
    stop(QStringLiteral("%1 did not happen within %2 s").arg(what).arg(timeoutMs / 1000));
}

void stop(const QString& why)
{
    // _Exit runs no destructors, so text still buffered in the stream has to go out here.
    out().flush();
    std::fprintf(stderr, "The benchmark stopped: %s.\n", qPrintable(why));
    std::fflush(stderr);
    // No teardown: the step still running may hold anything.
    std::_Exit(1);
}

// The smallest result counts, as disturbances from the system only add time. With no runs the
// result stays 1e30.
double bestOf(int runs, const std::function<double()>& run)
{
    double best = 1e30;
    for (int i = 0; i < runs; ++i)
        best = std::min(best, run());
    return best;
}

double percentile(std::vector<double> values, double p)
{
    std::sort(values.begin(), values.end());
    // Nearest rank: for 120 values and p = 0.99, ceil(118.8) = 119 gives index 118, the second
    // largest. The lower bound of 1 keeps p = 0 from wrapping below index 0.
    const size_t at = std::min(values.size() - 1, size_t(std::max(1.0, std::ceil(p * values.size()))) - 1);
    return values[at];
}

namespace {

// A line of /proc/self/status in megabytes ("VmHWM:", "VmRSS:").
double statusMegabytes(const QByteArray& key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // The kernel gives these values in kB, so 92160 becomes 90. A missing key gives -1, like an
    // unreadable file.
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return -1;
}

} // namespace

double peakMegabytes()
{
    return statusMegabytes("VmHWM:");
}

double residentMegabytes()
{
    malloc_trim(0);
    return statusMegabytes("VmRSS:");
}

void waitUntilShown(QWidget* window)
{
    if (!QTest::qWaitForWindowExposed(window, 10000))
        stop(QStringLiteral("the window was not shown"));
}

double paintPosted(QObject* page, QObject* window)
{
    QElapsedTimer timer;
    timer.start();
    // The page's queued calls run first because they may request the repaint that the next line
    // delivers.
    QCoreApplication::sendPostedEvents(page, QEvent::MetaCall);
    QCoreApplication::sendPostedEvents(window, QEvent::UpdateRequest);
    return timer.nsecsElapsed() / 1e6;
}

void resetPeakMemory()
{
    // What the steps before freed goes back to the system first, so that it does not count as the
    // next step's. "5" then sets the peak back to the memory now resident.
    malloc_trim(0);
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

// Returns the clock's reading at the start of the first quiet second, not at its detection, or -1
// on timeout. The timeout counts from this call, not from the clock's start.
double secondsUntilIdle(const QElapsedTimer& clock, int timeoutMs)
{
    constexpr qint64 kQuietNs = 1000000000;
    constexpr double kIdleShare = 0.05;
    constexpr int kSampleMs = 50;
    const auto cpuNs = [] {
        timespec now{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
        return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
    };
    struct Sample
    {
        qint64 wallNs;
        qint64 cpuNs;
    };
    std::deque<Sample> samples;
    const qint64 endNs = clock.nsecsElapsed() + qint64(timeoutMs) * 1000000;
    while (clock.nsecsElapsed() < endNs) {
        samples.push_back({clock.nsecsElapsed(), cpuNs()});
        // Drops old samples while the second one still lies a full second back, so the window
        // stays just over a second long.
        while (samples.size() > 2 && samples.back().wallNs - samples[1].wallNs >= kQuietNs)
            samples.pop_front();
        const Sample& first = samples.front();
        const Sample& last = samples.back();
        const qint64 wall = last.wallNs - first.wallNs;
        // Over exactly one second the limit is 50 ms of processor time, summed over all threads.
        if (wall >= kQuietNs && double(last.cpuNs - first.cpuNs) < kIdleShare * double(wall))
            return first.wallNs / 1e9;
        QTest::qWait(kSampleMs);
    }
    return -1;
}

QString inkRecord(QRandomGenerator& random, const QString& id, int segments)
{
    QString points;
    double x = random.bounded(1800.0);
    double y = random.bounded(1000.0);
    for (int i = 0; i < segments; ++i) {
        // Each step lies between -3 and 5, so strokes drift about 1 unit right and down per
        // segment.
        const double nx = x + random.bounded(8.0) - 3.0;
        const double ny = y + random.bounded(8.0) - 3.0;
        points += QStringLiteral("%1,%2,%3,%4,0,1,3,#FF1E64C8;").arg(x, 0, 'f', 2).arg(y, 0, 'f', 2)
                      .arg(nx, 0, 'f', 2).arg(ny, 0, 'f', 2);
        x = nx;
        y = ny;
    }
    return QStringLiteral(R"({"type":65538,"id":"%1","inkType":"0","stroke":"#FF1E64C8","stroke-opacity":"1",)"
                          R"("stroke-width":"3","matrix":"1,0,0,1,0,0","zValue":"%2","points":"%3"})")
        .arg(id).arg(random.bounded(1000)).arg(points);
}

bool PaintCounter::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Paint)
        ++paints;
    return false;
}

} // namespace Bench
