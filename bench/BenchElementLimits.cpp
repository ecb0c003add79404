// Pages of 1.5 million elements against the readers' element limits (run headless:
// QT_QPA_PLATFORM=offscreen bench_element_limits). The slide reader on one such page
// (slide_reader_s, slide_reader_peak_mb), and the open of a lesson whose second page is it on the
// main window (open_s, open_peak_mb); the IWB reader on a content file whose page holds 1.5
// million rectangles (iwb_reader_*); the presentation reader on a slide of 400,000 shapes
// (pptx_shapes_*) and on a presentation of 10,000 slides (pptx_slides_*). Each step's largest
// memory is its own, with what the process holds from before. The limit is the time a teacher
// waits for an open; the ratio is the slowest step's.

#include "BenchSupport.h"

#include "document/KtDocumentConstants.h"
#include "document/KtReadIWBFile.h"
#include "document/KtReadSlideFile.h"
#include "msoffice/PptxPackage.h"
#include "testsupport/MainWindowFixtures.h"
#include "testsupport/PptxWriter.h"
#include "testsupport/ZipFixtures.h"

#include "ktpagenavigationwidget/KtPageNavigationWidget.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>

#include <algorithm>

namespace {

constexpr int kElements = 1'500'000;
constexpr int kShapes = 400'000;
constexpr int kSlides = 10'000;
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

// An IWB content file of one page of kElements rectangles.
QByteArray crowdedIwb()
{
    QByteArray content = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><iwb xmlns=\"http://www.imsglobal.org/xsd/iwb_v1p0\" "
                         "xmlns:svg=\"http://www.w3.org/2000/svg\"><svg:svg viewbox=\"0 0 1920 1080\"><svg:pageset>"
                         "<svg:page id=\"p1\">";
    content.reserve(kElements * 50);
    for (int i = 0; i < kElements; ++i)
        content += "<svg:rect x=\"" + QByteArray::number(i % 1900) + "\" width=\"30\" height=\"20\"/>";
    return content + "</svg:page></svg:pageset></svg:svg></iwb>";
}

QString shape(int id)
{
    const int emu = Fixtures::PptxWriter::kEmuPerPoint;
    return Fixtures::PptxWriter::autoShape(id, QStringLiteral("rect"), QRect((id % 700) * emu, 10 * emu, 20 * emu, 20 * emu),
                                           QStringLiteral("FF0000"));
}

struct Step
{
    double seconds = 0;
    double peak = 0;
    int read = -1;
};

// Opens the presentation package with the reader: its time, its peak and the shapes of slide 1.
Step openPresentation(const QString& file, int* slides)
{
    Step step;
    Bench::resetPeakMemory();
    QElapsedTimer clock;
    clock.start();
    {
        const Result<std::shared_ptr<PptxPackage>> opened = PptxPackage::open(file);
        step.seconds = clock.nsecsElapsed() / 1e9;
        if (opened) {
            step.read = opened.value()->slide(1) ? opened.value()->slide(1)->shapes.size() : 0;
            *slides = opened.value()->slideCount();
        }
    }
    step.peak = Bench::peakMegabytes();
    return step;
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

    // The IWB reader on a content file of one page of 1.5 million rectangles.
    QDir().mkpath(root.filePath("iwb"));
    {
        QFile content(root.filePath("iwb/content.xml"));
        const QByteArray bytes = crowdedIwb();
        if (!content.open(QIODevice::WriteOnly) || content.write(bytes) != bytes.size())
            return 1;
    }
    const double iwbMegabytes = QFileInfo(root.filePath("iwb/content.xml")).size() / (1024.0 * 1024.0);
    Step iwb;
    Bench::resetPeakMemory();
    {
        KtReadIWBFile iwbReader(root.filePath("iwb"), root.filePath("iwb/content.xml"));
        KtIwbReadContext context;
        context.screen = QRect(0, 0, 1920, 1080);
        iwbReader.setContext(context);
        clock.restart();
        const bool parsed = bool(iwbReader.parse());
        iwb.seconds = clock.nsecsElapsed() / 1e9;
        iwb.read = parsed && !iwbReader.getPageIds().isEmpty()
                       ? iwbReader.getPageRecords().value(iwbReader.getPageIds().first()).size()
                       : -1;
    }
    iwb.peak = Bench::peakMegabytes();

    // The presentation reader on a slide of 400,000 shapes, then on 10,000 slides of one shape.
    const QString crowdedDeck = root.filePath("Crowded.pptx");
    const QString longDeck = root.filePath("Long.pptx");
    {
        Fixtures::PptxWriter crowded;
        crowded.addSlide();
        QString shapes;
        for (int id = 2; id < kShapes + 2; ++id)
            shapes += shape(id);
        crowded.addShape(1, shapes);
        Fixtures::PptxWriter slides;
        for (int slide = 1; slide <= kSlides; ++slide) {
            slides.addSlide();
            slides.addShape(slide, shape(2));
        }
        if (!crowded.write(crowdedDeck) || !slides.write(longDeck))
            return 1;
    }
    int crowdedSlides = 0;
    int longSlides = 0;
    const Step pptxShapes = openPresentation(crowdedDeck, &crowdedSlides);
    const Step pptxSlides = openPresentation(longDeck, &longSlides);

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
    Bench::print("iwb_content_mb", iwbMegabytes, 1);
    Bench::print("iwb_records_read", iwb.read, 0);
    Bench::print("iwb_reader_s", iwb.seconds, 3);
    Bench::print("iwb_reader_peak_mb", iwb.peak, 0);
    Bench::print("pptx_shapes_on_the_slide", kShapes, 0);
    Bench::print("pptx_shapes_package_kb", QFileInfo(crowdedDeck).size() / 1024.0, 0);
    Bench::print("pptx_shapes_read", pptxShapes.read, 0);
    Bench::print("pptx_shapes_open_s", pptxShapes.seconds, 3);
    Bench::print("pptx_shapes_open_peak_mb", pptxShapes.peak, 0);
    Bench::print("pptx_slides_in_the_file", longSlides, 0);
    Bench::print("pptx_slides_open_s", pptxSlides.seconds, 3);
    Bench::print("pptx_slides_open_peak_mb", pptxSlides.peak, 0);
    const double slowest = std::max({openSeconds, iwb.seconds, pptxShapes.seconds, pptxSlides.seconds});
    Bench::print("ratio", slowest / kOpenLimitS, 3);
    return 0;
}
