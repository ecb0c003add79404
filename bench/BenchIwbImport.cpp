// The IWB import of a package of 200,000 pages, of which the lesson can take 98 (run headless:
// QT_QPA_PLATFORM=offscreen bench_iwb_import). The content reader alone with the import's page
// limit (reader_s) and without one, reading every page (reader_all_s); the whole import on the
// main window, the teacher answering OK to taking the first 98 pages (import_s); and the largest
// memory each step took (reader_peak_mb, reader_all_peak_mb, import_peak_mb; the process's setup,
// the content made and packed, apart: setup_peak_mb, of which setup_end_mb stays resident into the
// reading), and the memory resident as the import starts (import_start_mb). A
// reading or an import that brings other than the 98 pages stops the benchmark. The last line is
// the limited reading's peak over 200 MB, what a school's older computer can give a lesson that
// takes 98 pages.

#include "BenchSupport.h"

#include "document/KtReadIWBFile.h"
#include "testsupport/MainWindowFixtures.h"
#include "testsupport/ZipFixtures.h"

#include "ktpagenavigationwidget/KtPageNavigationWidget.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QTemporaryDir>

namespace {

constexpr int kPages = 200'000;
constexpr int kLessonPages = 98;
constexpr double kPeakLimitMb = 200;

QByteArray content(int pages)
{
    QByteArray set;
    set.reserve(pages * 120);
    for (int i = 1; i <= pages; ++i) {
        set += "<svg:page id=\"p" + QByteArray::number(i) + "\"><svg:rect id=\"r" + QByteArray::number(i)
               + "\" x=\"10\" y=\"10\" width=\"200\" height=\"100\" fill=\"rgb(200,0,0)\"/></svg:page>";
    }
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><iwb xmlns=\"http://www.imsglobal.org/xsd/iwb_v1p0\" "
           "xmlns:svg=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
           "xmlns:iwb=\"http://www.imsglobal.org/xsd/iwb_v1p0\"><svg:svg viewbox=\"0 0 1920 1080\"><svg:pageset>"
           + set + "</svg:pageset></svg:svg></iwb>";
}

// Seconds to read the content file at folder with that page limit (0: none); pages read in `read`.
double readSeconds(const QString& folder, int limit, int& read)
{
    KtReadIWBFile reader(folder, folder + QStringLiteral("/content.xml"));
    KtIwbReadContext context;
    context.screen = QRect(0, 0, 1920, 1080);
    reader.setContext(context);
    if (limit > 0)
        reader.setPageLimit(limit);
    QElapsedTimer clock;
    clock.start();
    const Status parsed = reader.parse();
    const double seconds = clock.nsecsElapsed() / 1e9;
    read = parsed ? reader.getPageIds().size() : -1;
    return seconds;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false\n*.warning=false"));
    QTemporaryDir root;
    const QByteArray xml = content(kPages);
    QDir().mkpath(root.filePath("unpacked"));
    QFile file(root.filePath("unpacked/content.xml"));
    if (!file.open(QIODevice::WriteOnly) || file.write(xml) != xml.size())
        return 1;
    file.close();
    const QString package = root.filePath("lesson.iwb");
    Fixtures::writeZip(package, {{"content.xml", xml}});

    // What making the content took is no part of its reading.
    const double setupPeak = Bench::peakMegabytes();
    Bench::resetPeakMemory();
    const double setupEnd = Bench::peakMegabytes();
    int readLimited = 0;
    int readAll = 0;
    const double limited = readSeconds(root.filePath("unpacked"), kLessonPages, readLimited);
    const double limitedPeak = Bench::peakMegabytes();
    Bench::resetPeakMemory();
    const double all = readSeconds(root.filePath("unpacked"), 0, readAll);
    const double allPeak = Bench::peakMegabytes();
    Bench::resetPeakMemory();

    double importSeconds = 0;
    int imported = 0;
    const double importStart = Bench::peakMegabytes();
    {
        RecordingTools tools;
        MainWindowWorld world;
        world.start();
        MessageBoxAnswers boxes({QMessageBox::Ok, QMessageBox::Ok});
        world.window->iwbPath = package;
        QElapsedTimer clock;
        clock.start();
        world.window->onImportIWB();
        importSeconds = clock.nsecsElapsed() / 1e9;
        imported = world.window->getPageNavigationWidget()->pageCount() - 1;
        for (const QString& text : boxes.texts)
            Bench::out() << "# asked: " << text << Qt::endl;
        world.files.flush();
    }
    const double importPeak = Bench::peakMegabytes();
    Bench::print("pages_in_file", kPages, 0);
    Bench::print("content_mb", xml.size() / (1024.0 * 1024.0), 1);
    Bench::print("setup_peak_mb", setupPeak, 0);
    Bench::print("setup_end_mb", setupEnd, 0);
    Bench::print("pages_read_with_limit", readLimited, 0);
    Bench::print("reader_s", limited, 3);
    Bench::print("reader_peak_mb", limitedPeak, 0);
    Bench::print("pages_read_without_limit", readAll, 0);
    Bench::print("reader_all_s", all, 3);
    Bench::print("reader_all_peak_mb", allPeak, 0);
    Bench::print("pages_imported", imported, 0);
    Bench::print("import_s", importSeconds, 3);
    Bench::print("import_start_mb", importStart, 0);
    Bench::print("import_peak_mb", importPeak, 0);
    if (readLimited != kLessonPages || readAll != kPages || imported != kLessonPages)
        Bench::stop(QStringLiteral("%1, %2 and %3 pages read, read and imported").arg(readLimited).arg(readAll).arg(imported));
    Bench::print("ratio", limitedPeak / kPeakLimitMb, 3);
    return 0;
}
