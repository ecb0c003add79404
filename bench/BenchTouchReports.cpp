// The road of a touch from the four-point frame to the board program (run under Xvfb: xvfb-run -a
// -s "-screen 0 1920x1080x24" bench_touch_reports). The real device server runs with a HID tree
// of the benchmark's own, whose frame node the benchmark serves; the benchmark is also the board
// program's end of the link (its KtVavadavServerManager). Once the frame is ready, each of 1000
// touch reports (a contact moving one unit a report) is written to the node and timed until its
// kind-13 record arrives at the board's end. The last line is the 99th percentile over the 5 ms
// between two reports of a frame at 200 reports a second: a report that takes longer holds up the
// next, and the ink falls further behind the finger.

#include "BenchSupport.h"
#include "FrameNodeServer.h"

#include "pen/KtVavadavServerManager.h"

#include "KtTestPaths.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <vector>

namespace {

constexpr int kReports = 1000;
constexpr int kStartLimitMs = 60000;
constexpr int kRecordLimitMs = 10000;
constexpr double kReportIntervalMs = 5;

// Runs the event loop until `done` holds or `limitMs` pass; whether it holds.
bool waitFor(const std::function<bool()>& done, int limitMs)
{
    QElapsedTimer clock;
    clock.start();
    // Wakes the waiting loop now and then, so that the limit is looked at without events too.
    QTimer wake;
    wake.start(50);
    while (!done()) {
        if (clock.elapsed() > limitMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// Contact 1, touching (07) or lifted (00), at (x, 8192).
QByteArray touchReport(bool touching, int x)
{
    QByteArray report = HidTestPaths::frameReport(touching ? "fd0701" : "fd0001");
    report[3] = char(x & 0xFF);
    report[4] = char((x >> 8) & 0xFF);
    report[5] = char(0x00);
    report[6] = char(0x20);
    return report;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        Bench::out() << "# needs an X display: xvfb-run -a -s \"-screen 0 1920x1080x24\" bench_touch_reports" << Qt::endl;
        return 2;
    }
    // Both ends meet in folders of the run's own, the server's single instance among them.
    QTemporaryDir folders;
    for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"}) {
        const QString folder = folders.filePath(QLatin1String(name));
        QDir().mkpath(folder);
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv(name, QFile::encodeName(folder));
    }
    qputenv("DBUS_SESSION_BUS_ADDRESS", QFile::encodeName("unix:path=" + folders.filePath("no-session-bus")));
    qputenv("QT_QPA_PLATFORM", "xcb");
    Bench::quietOffscreen();
    QApplication app(argc, argv);

    KtVavadavServerManager* link = KtVavadavServerManager::instance();
    link->initPentray();
    bool frameConnected = false;
    int frameReports = 0;
    QObject::connect(link, &KtVavadavServerManager::IWB4PtConnectionChanged, link, [&](bool connected) {
        frameConnected = connected;
        ++frameReports;
    });
    QElapsedTimer clock;
    clock.start();
    std::vector<qint64> arrivals;
    QObject::connect(link, &KtVavadavServerManager::IWB4PtPointReceived, link,
                     [&](IWBPoint&) { arrivals.push_back(clock.nsecsElapsed()); });

    const QString root = folders.filePath(QStringLiteral("hid"));
    QDir().mkpath(root + QStringLiteral("/sys/class/hidraw"));
    FrameNodeServer frame(root);
    frame.on("fda5", {HidTestPaths::frameReport("fda58000000002010601")});

    QProcess server;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("KT_HID_ROOT"), root);
    server.setProcessEnvironment(environment);
    server.setStandardOutputFile(qEnvironmentVariable("KT_BENCH_SERVER_LOG", QProcess::nullDevice()));
    server.setStandardErrorFile(qEnvironmentVariable("KT_BENCH_SERVER_LOG", QProcess::nullDevice()), QIODevice::Append);
    server.start(KtTests::programDir() + QStringLiteral("/Sprel Pro Server"), QStringList());
    const auto stop = [&] {
        server.kill();
        server.waitForFinished(10000);
    };
    // Started once the four-point and FCT frames are reported absent: the frame plugged then
    // arrives, as a teacher's would.
    if (!server.waitForStarted(10000) || !waitFor([&] { return frameReports >= 2; }, kStartLimitMs)) {
        Bench::out() << "# the device server did not start" << Qt::endl;
        stop();
        return 1;
    }
    // Plugged, found, probed and ready: the probe's lamp query and the ready handling's.
    frame.plug();
    if (!waitFor([&] { return frameConnected && frame.receivedCount("fda5") >= 2; }, kStartLimitMs)) {
        Bench::out() << "# the frame did not become ready: " << (frameConnected ? "connected, " : "not connected, ")
                     << frame.receivedCount("fda5") << " lamp queries" << Qt::endl;
        stop();
        return 1;
    }
    frame.stopServing();

    frame.send(touchReport(true, 1000));
    if (!waitFor([&] { return arrivals.size() == 1; }, kRecordLimitMs)) {
        Bench::out() << "# the contact's down did not arrive" << Qt::endl;
        stop();
        return 1;
    }
    std::vector<double> latencies;
    for (int i = 0; i < kReports; ++i) {
        const size_t before = arrivals.size();
        const qint64 written = clock.nsecsElapsed();
        frame.send(touchReport(true, 1001 + i));
        if (!waitFor([&] { return arrivals.size() > before; }, kRecordLimitMs)) {
            Bench::out() << "# report " << i << " did not arrive" << Qt::endl;
            stop();
            return 1;
        }
        latencies.push_back((arrivals[before] - written) / 1e6);
    }
    frame.send(touchReport(false, 1001 + kReports));
    waitFor([&] { return arrivals.size() == size_t(kReports) + 2; }, kRecordLimitMs);
    stop();

    const double median = Bench::percentile(latencies, 0.5);
    Bench::print(QStringLiteral("reports"), kReports, 0);
    Bench::print(QStringLiteral("report_to_record_median_ms"), median, 3);
    Bench::print(QStringLiteral("report_to_record_p90_ms"), Bench::percentile(latencies, 0.9), 3);
    Bench::print(QStringLiteral("report_to_record_p99_ms"), Bench::percentile(latencies, 0.99), 3);
    Bench::print(QStringLiteral("ratio"), Bench::percentile(latencies, 0.99) / kReportIntervalMs, 3);
    return 0;
}
