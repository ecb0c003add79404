// Pages of 1.5 million elements against the readers' element limits (run headless:
// QT_QPA_PLATFORM=offscreen bench_element_limits). The slide reader on one such page
// (slide_reader_s, slide_reader_peak_mb), and the open of a lesson whose second page is it on the
// main window (open_s, open_peak_mb); each step's largest memory is its own, with what the process
// holds from before. The limit is the time a teacher waits for an open.

#include "BenchSupport.h"

#include "document/KtDocumentConstants.h"
#include "document/KtReadSlideFile.h"
#include "testsupport/MainWindowFixtures.h"
#include "testsupport/ZipFixtures.h"

#include "ktpagenavigationwidget/KtPageNavigationWidget.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>

namespace {

constexpr int kElements = 1'500'000;
// What a teacher waits for an open.
constexpr double kOpenLimitS = 3.0;

QByteArray stroke(int n)
{
    return "<Ink id=\"s" + QByteArray::number(n) + "\" type=\"65538\" inkType=\"0\" stroke=\"#FF0000FF\" "
           "stroke-width=\"3\" matrix=\"1,0,0,1,0,0\" points=\"" + QByteArray::number(n % 1900) + ",20,"
           + QByteArray::number(n % 1900 + 9) + ",40,0,1,3,#FF0000FF;\"/>\n";
}

QByteArray crowdedPage()
{
    QByteArray page = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Slide><Data><ID>b</ID><FillType>Color</FillType>"
                      "<FillValue>#FFFFFF</FillValue><BackgroundRect>0,0,1920,1080</BackgroundRect></Data>\n";
    page.reserve(kElements * 130);
    for (int i = 0; i < kElements; ++i)
        page += stroke(i);
    return page + "</Slide>\n";
}

QByteArray emptyPage(const char* id)
{
    return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Slide><Data><ID>") + id
           + "</ID><FillType>Color</FillType><FillValue>#FFFFFF</FillValue>"
             "<BackgroundRect>0,0,1920,1080</BackgroundRect></Data></Slide>\n";
}

} // namespace

int main(int argc, char** argv)
{
    Bench::quietOffscreen();
    QApplication app(argc, argv);
    QTemporaryDir root;
    // The page and its package are written first and their bytes let go: the steps' peaks are
    // the readers' own.
    QByteArray page = crowdedPage();
    const double pageMegabytes = page.size() / (1024.0 * 1024.0);
    QDir().mkpath(root.filePath("Slides"));
    QFile file(root.filePath("Slides/b"));
    if (!file.open(QIODevice::WriteOnly) || file.write(page) != page.size())
        return 1;
    file.close();
    const QString package = root.filePath("Crowded.KTF");
    Fixtures::writeZip(package, {{"Board.xml", "<Board><Data><SlideCount>2</SlideCount><Slides>a;b;</Slides></Data></Board>"},
                                 {"Slides/a", emptyPage("a")},
                                 {"Slides/b", page}});
    const qint64 packageBytes = QFileInfo(package).size();
    page = QByteArray();

    Bench::resetPeakMemory();
    KtReadSlideFile reader(root.filePath("Slides"));
    QElapsedTimer clock;
    clock.start();
    const bool read = bool(reader.onReadFileCount(QStringLiteral("b"), QString()));
    const double readerSeconds = clock.nsecsElapsed() / 1e9;
    const double readerPeak = Bench::peakMegabytes();
    const int elementsRead = read ? reader.content().elementCount : -1;

    double openSeconds = 0;
    int pages = 0;
    Bench::resetPeakMemory();
    {
        RecordingTools tools;
        MainWindowWorld world;
        world.start(false);
        MessageBoxAnswers boxes({QMessageBox::Ok, QMessageBox::Ok});
        clock.restart();
        world.window->setOpenRunFilePath(package, false);
        openSeconds = clock.nsecsElapsed() / 1e9;
        pages = world.window->getPageNavigationWidget()->pageCount();
        for (const QString& text : boxes.texts)
            Bench::out() << "# told: " << text << Qt::endl;
        world.files.flush();
    }
    const double openPeak = Bench::peakMegabytes();

    Bench::print("elements_on_the_page", kElements, 0);
    Bench::print("page_mb", pageMegabytes, 1);
    Bench::print("package_kb", packageBytes / 1024.0, 0);
    Bench::print("elements_read", elementsRead, 0);
    Bench::print("slide_reader_s", readerSeconds, 3);
    Bench::print("slide_reader_peak_mb", readerPeak, 0);
    Bench::print("pages_opened", pages, 0);
    Bench::print("open_s", openSeconds, 3);
    Bench::print("open_peak_mb", openPeak, 0);
    Bench::print("ratio", openSeconds / kOpenLimitS, 3);
    return 0;
}
