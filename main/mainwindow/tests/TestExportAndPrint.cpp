// The exports of the pages (numbered pictures in a folder named after the chosen file, one PDF
// file rendered back with pdftoppm), printing through the system dialog and its preview, and the
// three places the desktop picture can go when desktop mode ends.
#include "testsupport/LessonFixtures.h"
#include "testsupport/MainWindowFixtures.h"
#include "testsupport/RenderedPdf.h"

#include "KtTestDialogs.h"

#include "KtTestRegistry.h"
#include "core/ProgramFlags.h"
#include "deskmode_two/KtDesktopMode_Two.h"
#include "ktpagenavigationwidget/KtPageNavigationWidget.h"
#include "ktpagepropertywidget/KtPagePropertyWidget.h"
#include "mainwindow/PageExportSizes.h"
#include "widget/KtCaptureSaveDialog.h"
#include "widget/KtProgressWidget.h"

#include "KtGuiWidget/KtDialogFolder.h"
#include "KtGuiWidget/KtPrintPreviewDialog.h"
#include "platform/FakeScreenGrab.h"
#include "platform/FakeWindowStacking.h"

#include "canvas/Board.h"
#include "canvas/InkElement.h"
#include "canvas/PictureElemnt.h"
#include "canvas/PolygonInkElement.h"
#include "canvas/Slide.h"

#include <QApplication>
#include <QDesktopWidget>
#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QMessageBox>
#include <QPrinter>
#include <QSizeGrip>
#include <QToolBar>
#include <QTimer>
#include <QFileDialog>
#include <QStandardPaths>
#include <QtTest>

#include <tuple>

namespace {

// The window with its export, save-image and print dialogs answered by the test.
class ExportWindow : public FixtureMainWindow
{
public:
    using FixtureMainWindow::FixtureMainWindow;
    using MainWindow::ExportDialog;

    // The answer to any of the window's path dialogs. Left empty, it stands for a cancelled
    // dialog, so a test sets it before it starts an export.
    QString exportPath;
    // Keeps the kinds of dialog in the order they were asked for, so a test can tell that the
    // right one opened and that it opened once.
    QList<ExportDialog> dialogs;
    // An empty name plays a computer without a default printer: onPrint() then tells the teacher
    // so and never reaches runPrintDialog().
    QString printerName = QStringLiteral("Classroom");
    bool printAccepted = true;
    int printDialogs = 0;
    // First and last page as the teacher would type them, counted from 1 and both included. 0 to 0
    // is QPrinter's way of saying that no range was chosen, so the whole lesson prints.
    int fromPage = 0;
    int toPage = 0;
    // The PDF file that takes the place of paper. It has to be set before onPrint() in a test that
    // looks at the sheets.
    QString printTo;

    // The program's own dialog, not the test's answer.
    QString programsExportDialog(ExportDialog which) { return MainWindow::chooseExportPath(which); }

protected:
    QString chooseExportPath(ExportDialog which) override
    {
        // Noted before the answer goes back, so a cancelled dialog is on record as well.
        dialogs.append(which);
        return exportPath;
    }
    QString defaultPrinterName() const override { return printerName; }
    // The teacher's choice of pages, printed into a PDF file in place of paper.
    bool runPrintDialog(QPrinter& printer) override
    {
        // Counted whether or not the dialog is accepted: the cancelled row of printing() expects
        // 1, the row without a printer 0.
        ++printDialogs;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printTo);
        printer.setFromTo(fromPage, toPage);
        // The printer is fully set up even when the answer is false. A cancelled print therefore
        // leaves no file because onPrint() heeds this answer, not because the printer had nowhere
        // to write.
        return printAccepted;
    }
};

// A started program whose main window is an ExportWindow, with short ways to its pages and to
// files in its temporary folder.
struct ExportWorld
{
    explicit ExportWorld(const QRect& screen = QRect(0, 0, 1920, 1080))
        : world(screen)
    {
        // Has to be set before start(), which builds the window with it. The static_cast below
        // relies on that: with another window type it would be undefined behaviour.
        world.makeWindow = [](IApplication* app) { return std::make_unique<ExportWindow>(app); };
        world.start();
        window = static_cast<ExportWindow*>(world.window.get());
        pages = window->getPageNavigationWidget();
    }
    // The index is the page's place in the navigation panel, counted from 0. It goes through the
    // page's id because the board looks its slides up by id, not by place.
    Slide* page(int index) const { return window->getBoard()->getSlideById(pages->getPageId(index)); }
    // Only puts the name together: folders in it, such as the "x" of "x/lesson.png", are not
    // created here.
    QString path(const QString& name) const { return world.dir.filePath(name); }
    // A red picture on the current page.
    void putRedPicture()
    {
        // The picture goes through a file because insertImage() takes a path. A failed QVERIFY in
        // here leaves this helper only; the failure is recorded, but the calling test runs on.
        QImage red(300, 200, QImage::Format_RGB32);
        red.fill(Qt::red);
        QVERIFY(red.save(path("red.png")));
        QVERIFY(window->getBoard()->insertImage(path("red.png"), QPointF(200, 200)));
    }

    // Owns the window. The two pointers below merely refer into it and are valid as long as this
    // world lives.
    MainWindowWorld world;
    ExportWindow* window = nullptr;
    KtPageNavigationWidget* pages = nullptr;
};

// Looks at one pixel in four each way, so a red area at least 4 pixels wide and high cannot slip
// through. The limits leave room for colours softened by scaling, while white fails on its green
// and blue. A null image has no rows and gives false.
bool hasRed(const QImage& image)
{
    for (int y = 0; y < image.height(); y += 4)
        for (int x = 0; x < image.width(); x += 4) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 200 && c.green() < 60 && c.blue() < 60)
                return true;
        }
    return false;
}

// Tells black from a page's lighter colours by a grey value below 60 of 255. The point is rounded
// to a whole pixel and must lie inside the image.
bool darkAt(const QImage& image, const QPointF& point)
{
    return qGray(image.pixel(point.toPoint())) < 60;
}

bool darkAtCentre(const QImage& image)
{
    return darkAt(image, QPointF(image.width() / 2, image.height() / 2));
}

// Makes the missing folders on the way and replaces a file that is already there.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A file that cannot be opened reads as empty, so a comparison with the expected bytes fails
// instead of stopping the test.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Desktop mode with one page on its board, on which the test draws.
class DrawnDesktopMode : public KtDesktopMode_Two
{
public:
    // The base class is built first, so its board exists when the body puts the new page on it.
    // The page stays reachable through the member for handOver() to draw on.
    explicit DrawnDesktopMode(IApplication* app)
        : KtDesktopMode_Two(app)
        , page(new Slide)
    {
        board()->insert(page, true);
    }
    Slide* page;
};

// Hands over from desktop mode with the picture and one annotation (a picture element unless one
// is given), and answers the capture-save dialog with the choice (0, 1, 2) or closes it without one
// (-1).
void handOver(MainWindow* window, DrawnDesktopMode& desktop, const QPixmap& picture, int choice,
              IElement* element = nullptr)
{
    // The placeholder has no picture file, but it has a place on the page and counts as an
    // element, which is enough for tests that count what was carried over.
    if (!element) {
        auto* placeholder = new PictureElemnt(QString());
        placeholder->setPos(QPointF(40, 30));
        element = placeholder;
    }
    // The element lies on the desktop's page before the handover, as an annotation that the
    // teacher drew there would.
    desktop.page->add(element, false);
    // Set up before on_board_slot() is called, because the dialog appears while that call is
    // running and the answer has to come from the event loop meanwhile.
    auto* timer = new QTimer(window);
    QObject::connect(timer, &QTimer::timeout, window, [window, timer, choice] {
        KtCaptureSaveDialog* dialog = window->getCaptureSaveDialog();
        // The dialog has not come up yet: the timer tries again 10 ms later.
        if (!dialog->isVisible())
            return;
        // Stopped before the answer is given. The chosen slot may show a message box with its own
        // event loop, and a timer still running would then answer a second time. Deletion is put
        // off because this code runs inside the timer's own signal.
        timer->stop();
        timer->deleteLater();
        // Calls the dialog's slots directly in place of clicks on its buttons. Any value other
        // than 0, 1 and 2 closes it without a choice.
        switch (choice) {
        case 0: dialog->on_addcurrentpage_slot(); break;
        case 1: dialog->on_addnewpage_slot(); break;
        case 2: dialog->on_saveimage_slot(); break;
        default: dialog->onCloseSlot(); break;
        }
    });
    timer->start(10);
    // Nothing of the annotation is in the picture: the screen with and without them look alike.
    window->on_board_slot(picture, picture, {element});
}

// A desktop that is black all over, as a server without a window manager shows it.
class BlackDesktop : public Platform::IScreenGrab
{
public:
    // Puts itself in as the program's screen grabber for its own lifetime and takes itself out at
    // the end, so no pointer to a dead object remains. Declared before the window, it is still in
    // place while the window is destroyed.
    BlackDesktop() { Platform::setScreenGrab(this); }
    ~BlackDesktop() override { Platform::setScreenGrab(nullptr); }
    QPixmap grab(const QRect& rect) override
    {
        // As large as the area asked for, so the caller gets a picture of the size it expects
        // whatever the screen is.
        QPixmap black(rect.size());
        black.fill(Qt::black);
        return black;
    }
};

} // namespace

// Each test but sizes() starts a world of its own, so pages, files and recorded dialogs do not
// pass from one row to the next. A function ending in _data fills the table for the test of the
// same name, and its column names must match that test's QFETCH lines.
class TestExportAndPrint : public QObject
{
    Q_OBJECT

private slots:
    void sizes_data();
    void sizes();
    void exportPictures_data();
    void exportPictures();
    void exportPdf_data();
    void exportPdf();
    void printing_data();
    void printing();
    void previewStaysOnTopWithASizeGrip();
    void previewOpensAtAUsableSize();
    void pagesFillLandscapeSheets_data();
    void pagesFillLandscapeSheets();
    void desktopPicture_data();
    void desktopPicture();
    void reopenedLessonExportsTheSamePages();
    void newPageKeepsTheDesktopStrokes();
    void dialogsOpenInTheTeachersFoldersWithPng();
};

void TestExportAndPrint::sizes_data()
{
    QTest::addColumn<QRectF>("scene");
    QTest::addColumn<int>("available");
    QTest::addColumn<QSize>("picture");
    // The height is taken whole and the width follows: 1920 * 1040 / 1080 = 1848.9, cut to 1848.
    // Rounding up would give 1849.
    QTest::newRow("1920 x 1080 page, 1040 available") << QRectF(0, 0, 1920, 1080) << 1040 << QSize(1848, 1040);
    // 1919.6 x 1080.4 first becomes 1920 x 1080, which then needs no scaling. Scaling the
    // fractions would give 1919.6 * 1080 / 1080.4 = 1918.9, a picture narrower than the page.
    QTest::newRow("sides taken to whole pixels first") << QRectF(0, 0, 1919.6, 1080.4) << 1080 << QSize(1920, 1080);
    // The width is found by dividing by the page's height, so a height of 0 has to be caught. The
    // answer is the invalid QSize(), not an empty picture.
    QTest::newRow("a page without height: no picture") << QRectF(0, 0, 1920, 0) << 1040 << QSize();
}

void TestExportAndPrint::sizes()
{
    QFETCH(QRectF, scene);
    QFETCH(int, available);
    QFETCH(QSize, picture);
    QCOMPARE(PageExportSizes::pictureSize(scene, available), picture);
    // A page's PDF paper is the page as large as the desktop shows it.
    QCOMPARE(PageExportSizes::pdfPaperPoints(QSizeF(1920, 1080), 96, 96), QSizeF(1440, 810));
    // Unequal densities must not distort the page. 120 and 72 give the same sheet as 96 both ways,
    // which is their mean, and 16:9 is kept; scaling each side by its own density would give 1152
    // x 1080.
    QCOMPARE(PageExportSizes::pdfPaperPoints(QSizeF(1920, 1080), 120, 72), QSizeF(1440, 810));
    // A screen that reports no density is treated like one of 96 dots per inch: 1920 * 72 / 96 =
    // 1440 and 1080 * 72 / 96 = 810.
    QCOMPARE(PageExportSizes::pdfPaperPoints(QSizeF(1920, 1080), 0, 0), QSizeF(1440, 810));
}

void TestExportAndPrint::exportPictures_data()
{
    QTest::addColumn<QString>("chosen");       // "" for a cancelled dialog
    QTest::addColumn<QString>("inTheWay");     // in the target folder before: a file, or a folder with "/"
    // The buttons pressed in the message boxes, in the order the boxes appear.
    QTest::addColumn<QList<int>>("answers");
    // A part of each expected message, in order. The test also compares the number of messages, so
    // an extra box fails the row.
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<QStringList>("written");  // the pictures the export wrote
    const QList<int> ok{QMessageBox::Ok};
    QTest::newRow("three pages as PNG") << "x/lesson.png" << "" << ok << QStringList{"Export Successful."}
                                        << QStringList{"1.png", "2.png", "3.png"};
    QTest::newRow("JPEG by the suffix") << "x/lesson.jpg" << "" << ok << QStringList{"Export Successful."}
                                        << QStringList{"1.jpg", "2.jpg", "3.jpg"};
    // The answer No ends the export without a further message, which is why one answer and one
    // text are enough here.
    QTest::newRow("the folder holds 2.png, No: nothing written")
        << "x/lesson.png" << "2.png" << QList<int>{QMessageBox::No} << QStringList{"already holds pictures"}
        << QStringList{};
    // A folder called 2.png occupies the name, so that picture cannot be written even after Yes.
    // The export still goes on to page 3 and names the page that failed at the end.
    QTest::newRow("a page that cannot be written: the others are")
        << "x/lesson.png" << "2.png/" << QList<int>{QMessageBox::Yes, QMessageBox::Ok}
        << QStringList{"already holds pictures", "Export Failed.\nPage 2: "} << QStringList{"1.png", "3.png"};
    // The format comes from the suffix alone. Without one the first page already fails, and no
    // file is left in the folder.
    QTest::newRow("a name without suffix names no format") << "x/lesson" << "" << ok
                                                           << QStringList{"Export Failed.\nPage 1: "} << QStringList{};
    QTest::newRow("cancelled") << "" << "" << QList<int>{} << QStringList{} << QStringList{};
}

void TestExportAndPrint::exportPictures()
{
    QFETCH(QString, chosen);
    QFETCH(QString, inTheWay);
    QFETCH(QList<int>, answers);
    QFETCH(QStringList, asked);
    QFETCH(QStringList, written);
    RecordingTools tools;
    // The screen is 1040 high, which is the height the pictures are scaled to: a page of 1920 x
    // 1080 becomes 1848 x 1040.
    ExportWorld w(QRect(0, 0, 1920, 1040));
    w.pages->addPage(TYPE_PAGE::BLACK_PAGE);
    w.pages->addPage(TYPE_PAGE::WHITE_PAGE);
    // Fixed page areas, so that the expected picture size does not depend on how the window laid
    // out its pages.
    for (int i = 0; i < 3; ++i)
        w.page(i)->setSceneRect(0, 0, 1920, 1080);
    // The pictures do not go to the chosen file itself but into a folder named after it without
    // the suffix: x/lesson.png gives x/lesson/1.png and so on.
    const QString folder = w.path("x/lesson");
    if (inTheWay.endsWith('/'))
        QVERIFY(QDir().mkpath(folder + '/' + inTheWay));
    else if (!inTheWay.isEmpty())
        writeFile(folder + '/' + inTheWay, "the teacher's");
    w.window->exportPath = chosen.isEmpty() ? QString() : w.path(chosen);

    MessageBoxAnswers boxes(answers);
    // Starting the window may have sent calls to the tool programs as well; only those of the
    // export are to be compared below.
    tools.calls.clear();
    w.window->onExportPicture();

    QCOMPARE(w.window->dialogs, QList<ExportWindow::ExportDialog>{ExportWindow::ExportDialog::Pictures});
    QCOMPARE(boxes.texts.size(), asked.size());
    for (int i = 0; i < asked.size(); ++i)
        QVERIFY2(boxes.texts[i].contains(asked[i]), qPrintable(boxes.texts[i]));
    QStringList found = QDir(folder).entryList(QDir::Files);
    // A file that was there before is not something the export wrote. A folder in the way needs no
    // removing, since QDir::Files does not list it. The list is sorted by name, as the expected
    // one is.
    found.removeAll(inTheWay);
    QCOMPARE(found, written);
    // The second page is the black one: the middle of its background, in the picture's pixels.
    const QPointF blackMiddle = w.page(1)->backgroundItem()->sceneBoundingRect().center() * (1040.0 / 1080.0);
    for (const QString& name : written) {
        const QImage picture(folder + '/' + name);
        QCOMPARE(picture.size(), QSize(1848, 1040));
        // Both ways: page 2 must be dark at this point and the others must not, so pictures saved
        // under each other's numbers are noticed. The factor 1040 / 1080 turns scene units into
        // picture pixels, for example 540 into 520.
        QCOMPARE(darkAt(picture, blackMiddle), name.startsWith("2."));
    }
    if (inTheWay == "2.png" && written.isEmpty())
        QCOMPARE(readFile(folder + "/2.png"), QByteArray("the teacher's"));
    // The tool programs are out of the way from the dialog to the last message.
    QCOMPARE(tools.calls, (QStringList{"visible 0", "visible 1"}));
    // Checked in each row, so the progress display and the modal flag must also be cleared after a
    // refusal, a failure or a cancelled dialog.
    QVERIFY(!w.window->getProgressWidget()->isVisible());
    QVERIFY(!modalDialogOpen);
}

void TestExportAndPrint::exportPdf_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<bool>("pageMissing");  // the second page's slide is gone from the board
    QTest::addColumn<QString>("message");
    QTest::newRow("three pages, one left for the cache: the old file replaced")
        << "lesson.pdf" << false << "Export Successful.";
    // Unlike the picture export, one bad page fails the whole PDF, and the file that was there
    // before must survive it.
    QTest::newRow("a page without its slide, so without background: the old file kept") << "lesson.pdf" << true << "Export failed.";
    QTest::newRow("a folder that is not there") << "missing/lesson.pdf" << false << "Export failed.";
}

void TestExportAndPrint::exportPdf()
{
    QFETCH(QString, chosen);
    QFETCH(bool, pageMissing);
    QFETCH(QString, message);
    ExportWorld w;
    // Drawn while the first page is the current one. The pages added next take its place on the
    // board, so it can be sent to the cache.
    w.putRedPicture();
    w.pages->addPage(TYPE_PAGE::BLACK_PAGE);
    w.pages->addPage(TYPE_PAGE::WHITE_PAGE);
    // The first page is not shown: its pictures wait in the cache.
    w.page(0)->cacheAllPixmp();
    // The navigation panel still lists the page, but the board no longer has a slide for it, so
    // the export meets a page that it cannot draw.
    if (pageMissing)
        w.window->getBoard()->remove(w.page(1));
    // The old export lies at lesson.pdf in all rows, also where another path is chosen, so that
    // its replacement or survival can be checked by its content.
    writeFile(w.path("lesson.pdf"), "the old export");
    w.window->exportPath = w.path(chosen);

    MessageBoxAnswers boxes({QMessageBox::Ok});
    w.window->onExportPDF();

    QCOMPARE(boxes.texts.size(), 1);
    QVERIFY2(boxes.texts[0].contains(message), qPrintable(boxes.texts[0]));
    QVERIFY(!w.window->getProgressWidget()->isVisible());
    QVERIFY(!modalDialogOpen);
    // No half-written file is left beside the old one.
    QCOMPARE(QDir(w.world.dir.path()).entryList({"lesson*"}, QDir::Files), QStringList{"lesson.pdf"});
    // A failed export must leave the old bytes untouched. There are no sheets to look at then, so
    // the row ends here.
    if (message != "Export Successful.") {
        QCOMPARE(readFile(w.path("lesson.pdf")), QByteArray("the old export"));
        return;
    }
    const QList<QImage> sheets = renderPdfPages(w.path("lesson.pdf"), w.path("rendered"));
    QCOMPARE(sheets.size(), 3);
    for (int i = 0; i < 3; ++i) {
        // Each PDF page is its page, as large as the desktop shows it.
        const QRectF area = w.page(i)->backgroundItem()->sceneBoundingRect();
        // Worked out from the screen the test runs on, as the export does, so the test holds on
        // screens of any density. A rendered pixel stands for one point here, and 1 is allowed for
        // rounding.
        const QSizeF paper = PageExportSizes::pdfPaperPoints(area.size(), QApplication::desktop()->physicalDpiX(),
                                                             QApplication::desktop()->physicalDpiY());
        QVERIFY2(qAbs(sheets[i].width() - paper.width()) <= 1 && qAbs(sheets[i].height() - paper.height()) <= 1,
                 qPrintable(QStringLiteral("page %1: %2 x %3").arg(i + 1).arg(sheets[i].width()).arg(sheets[i].height())));
    }
    // The picture was in the cache when the export began, so red on the first sheet shows that it
    // was brought back for drawing.
    QVERIFY(hasRed(sheets[0]));
    // The black page fills its sheet: no white strip at its right or bottom edge.
    const QImage& black = sheets[1];
    // The middle, the right edge, the bottom edge and their corner. The points lie 2 pixels
    // inside, so a blended outermost row or column does not count as a strip.
    for (const QPointF& at : {QPointF(black.width() / 2, black.height() / 2), QPointF(black.width() - 2, black.height() / 2),
                              QPointF(black.width() / 2, black.height() - 2), QPointF(black.width() - 2, black.height() - 2)})
        QVERIFY2(darkAt(black, at), qPrintable(QStringLiteral("%1, %2").arg(at.x()).arg(at.y())));
    // The last sheet is plain: nothing of the red picture or the black background before it may
    // have been drawn on it too.
    QVERIFY(!hasRed(sheets[2]) && !darkAtCentre(sheets[2]));
}

void TestExportAndPrint::printing_data()
{
    QTest::addColumn<QString>("printer");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("sheets");  // -1: nothing printed
    QTest::addColumn<QString>("told");
    // Both ends of the range count, so 2 to 3 gives two sheets.
    QTest::newRow("pages 2 to 3 of 5") << "Classroom" << true << 2 << 3 << 2 << "";
    QTest::newRow("range 0 to 0: every page") << "Classroom" << true << 0 << 0 << 5 << "";
    QTest::newRow("dialog cancelled") << "Classroom" << false << 0 << 0 << -1 << "";
    QTest::newRow("no default printer") << "" << true << 0 << 0 << -1 << "Nothing Printer";
}

void TestExportAndPrint::printing()
{
    QFETCH(QString, printer);
    QFETCH(bool, accepted);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, sheets);
    QFETCH(QString, told);
    ExportWorld w;
    while (w.pages->pageCount() < 5)
        w.pages->addPage(TYPE_PAGE::WHITE_PAGE);
    w.window->printerName = printer;
    w.window->printAccepted = accepted;
    w.window->fromPage = from;
    w.window->toPage = to;
    w.window->printTo = w.path("printed.pdf");

    MessageBoxAnswers boxes({QMessageBox::Ok});
    w.window->onPrint();

    // Without a default printer the dialog must not open at all; a cancelled dialog still counts
    // as opened.
    QCOMPARE(w.window->printDialogs, printer.isEmpty() ? 0 : 1);
    // A recorded text is the box's title and its message with a bar between them. The whole list
    // is compared, so a successful or cancelled print must show no box.
    QCOMPARE(boxes.texts, told.isEmpty() ? QStringList() : QStringList{"Sprel Pro V2.0|" + told});
    QVERIFY(!modalDialogOpen);
    if (sheets < 0) {
        QVERIFY(!QFileInfo::exists(w.path("printed.pdf")));
        return;
    }
    QCOMPARE(renderPdfPages(w.path("printed.pdf"), w.path("sheets"), 4).size(), sheets);
}

void TestExportAndPrint::previewStaysOnTopWithASizeGrip()
{
    ExportWorld w;
    bool onTop = false;
    bool grip = false;
    QTimer answer;
    // onPrintView() returns only once the preview is closed, so the preview has to be examined and
    // closed from a timer that fires meanwhile. The dialog is found by its type among the
    // top-level widgets.
    connect(&answer, &QTimer::timeout, this, [&] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* preview = qobject_cast<KtPrintPreviewDialog*>(top); preview && preview->isVisible()) {
                onTop = preview->windowFlags() & Qt::WindowStaysOnTopHint;
                grip = preview->findChild<QSizeGrip*>() != nullptr;
                // Without this the call to onPrintView() would not return. If no preview ever came
                // up, both flags stay false and the test fails.
                preview->reject();
            }
    });
    answer.start(20);
    w.window->onPrintView();
    QVERIFY(onTop);
    QVERIFY(grip);
    QVERIFY(!modalDialogOpen);
}

// The preview opens at a size that shows its whole tool bar and a readable sheet, and lays the
// board's wide pages on landscape sheets.
void TestExportAndPrint::previewOpensAtAUsableSize()
{
    ExportWorld w;
    QSize opened;
    bool toolBarWhole = false;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QTimer answer;
    connect(&answer, &QTimer::timeout, this, [&] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* preview = qobject_cast<KtPrintPreviewDialog*>(top); preview && preview->isVisible()) {
                // All values are copied out before reject(), because the preview need not exist
                // any more once onPrintView() has returned.
                opened = preview->size();
                const QToolBar* bar = preview->findChild<QToolBar*>();
                // A tool bar narrower than its size hint hides its last buttons behind an
                // extension arrow. A missing tool bar counts as not whole.
                toolBarWhole = bar && bar->width() >= bar->sizeHint().width();
                orientation = preview->printer()->pageLayout().orientation();
                preview->reject();
            }
    });
    answer.start(20);
    w.window->onPrintView();
    // At least three quarters of the 1920 x 1080 screen each way, which is 1440 x 810.
    QVERIFY2(opened.width() >= 1920 * 3 / 4 && opened.height() >= 1080 * 3 / 4,
             qPrintable(QStringLiteral("%1 x %2").arg(opened.width()).arg(opened.height())));
    QVERIFY(toolBarWhole);
    QCOMPARE(orientation, QPageLayout::Landscape);
}

void TestExportAndPrint::pagesFillLandscapeSheets_data()
{
    QTest::addColumn<QString>("road");
    QTest::newRow("printing") << "print";
    QTest::newRow("the preview's sheets") << "preview";
}

// A wide page goes onto a landscape sheet, as large as the sheet allows and in its middle.
void TestExportAndPrint::pagesFillLandscapeSheets()
{
    QFETCH(QString, road);
    ExportWorld w;
    // A plain strong colour marks where the page lies on the sheet: the white paper around it is
    // its margin.
    w.page(0)->setBackgroundColor(Qt::blue);
    const QString printed = w.path("printed.pdf");
    if (road == "print") {
        w.window->printTo = printed;
        w.window->onPrint();
    } else {
        // What the preview's printer gets, drawn into a PDF file of the same sheets.
        QPrinter printer(QPrinter::ScreenResolution);
        // Set before painting starts, since the sheet's direction has to be known when the first
        // page begins. It comes from the window, which also decides it for the real preview.
        printer.setPageOrientation(w.window->printOrientation());
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printed);
        w.window->onPaintRequested(&printer);
    }
    const QList<QImage> sheets = renderPdfPages(printed, w.path("sheets"), 4);
    QCOMPARE(sheets.size(), 1);
    const QImage& sheet = sheets.first();
    QVERIFY2(sheet.width() > sheet.height(), "an upright sheet");
    // Grows into the smallest rectangle around the blue pixels. Joining an empty QRect with a
    // pixel gives just that pixel, so no first value has to be chosen.
    QRect blue;
    for (int y = 0; y < sheet.height(); ++y)
        for (int x = 0; x < sheet.width(); ++x) {
            const QColor c = sheet.pixelColor(x, y);
            if (c.blue() > 200 && c.red() < 60 && c.green() < 60)
                blue |= QRect(x, y, 1, 1);
        }
    // Without a blue pixel the margins below would be numbers without meaning.
    QVERIFY(!blue.isEmpty());
    const int left = blue.left();
    // QRect::right() is the last column inside, hence the 1. On a sheet 100 wide with blue from
    // column 10 to 89 the margins are 10 and 100 - 1 - 89 = 10.
    const int right = sheet.width() - 1 - blue.right();
    const int top = blue.top();
    const int bottom = sheet.height() - 1 - blue.bottom();
    const QString margins = QStringLiteral("margins %1 %2 %3 %4 on %5 x %6")
                                .arg(left).arg(top).arg(right).arg(bottom).arg(sheet.width()).arg(sheet.height());
    // Across the sheet's printable width, and as far from its top as from its bottom.
    QVERIFY2(blue.width() > sheet.width() * 8 / 10, qPrintable(margins));
    // Opposite margins may differ by 3 pixels, which leaves room for rounding when the page is
    // scaled and the PDF is rendered.
    QVERIFY2(qAbs(left - right) <= 3 && qAbs(top - bottom) <= 3, qPrintable(margins));
}

void TestExportAndPrint::desktopPicture_data()
{
    QTest::addColumn<int>("choice");
    QTest::addColumn<bool>("picture");     // a desktop picture, or none to save
    QTest::addColumn<int>("pages");        // pages before
    QTest::addColumn<QString>("saveAs");   // the save-image dialog's answer
    QTest::addColumn<QString>("told");
    QTest::addColumn<QString>("outcome");
    QTest::newRow("the current page") << 0 << true << 1 << "" << "" << "background";
    // Without a picture there is nothing to set as the background, so the annotation must not be
    // put on the page either: the teacher is told and the page stays whole.
    QTest::newRow("the current page, picture not saved: page unchanged")
        << 0 << false << 1 << "" << "The page stays as it was." << "unchanged";
    QTest::newRow("a new page") << 1 << true << 1 << "" << "" << "new page";
    // 99 pages is the most a lesson may have. The handover must stop before it adds anything, so
    // page count and current page stay the same.
    QTest::newRow("a new page at 99 pages") << 1 << true << 99 << ""
                                            << "Sprel Pro V2.0|Page has reached its limit, please add page after deletion."
                                            << "unchanged";
    QTest::newRow("a file") << 2 << true << 1 << "desk.png" << "Sprel Pro|Save Image Suceess!" << "file";
    // The path is fine but the suffix names no picture format, so the saving itself fails and no
    // file is expected.
    QTest::newRow("a file of no picture format") << 2 << true << 1 << "desk.xyz" << "Sprel Pro|Save Image Failed!"
                                                 << "unchanged";
    QTest::newRow("the file dialog cancelled") << 2 << true << 1 << "" << "" << "unchanged";
    // The dialog offers no such choice, so the test closes it and passes the 7 to the window's
    // slot directly.
    QTest::newRow("another choice") << 7 << true << 1 << "" << "" << "unchanged";
}

void TestExportAndPrint::desktopPicture()
{
    QFETCH(int, choice);
    QFETCH(bool, picture);
    QFETCH(int, pages);
    QFETCH(QString, saveAs);
    QFETCH(QString, told);
    QFETCH(QString, outcome);
    Platform::FakeWindowStacking stacking;
    Platform::FakeScreenGrab desktopScreen;
    ExportWorld w;
    DrawnDesktopMode desktop(&w.world.app);
    w.world.app.desktopMode = &desktop;
    while (w.pages->pageCount() < pages)
        w.pages->addPage(TYPE_PAGE::WHITE_PAGE);
    // Taken after the pages are added: this is the page that was current when the desktop picture
    // arrived.
    Slide* before = w.window->getBoard()->currentSlide();
    const int elementsBefore = before->elements().size();
    w.window->exportPath = saveAs.isEmpty() ? QString() : w.path(saveAs);
    // Stays a null pixmap in the row without a picture.
    QPixmap shot;
    if (picture) {
        shot = QPixmap(320, 180);
        shot.fill(Qt::darkGreen);
    }

    MessageBoxAnswers boxes({QMessageBox::Ok});
    handOver(w.window, desktop, shot, choice < 3 ? choice : -1);
    if (choice >= 3)
        w.window->on_savePixmapMode_slot(choice);

    QCOMPARE(boxes.texts.size(), told.isEmpty() ? 0 : 1);
    // The end is compared because some rows give only the last sentence of a longer message, while
    // others give title and message in full.
    if (!told.isEmpty())
        QVERIFY2(boxes.texts[0].endsWith(told), qPrintable(boxes.texts[0]));
    QVERIFY(!modalDialogOpen);
    Slide* current = w.window->getBoard()->currentSlide();
    if (outcome == "background") {
        QCOMPARE(current, before);
        const QString path = current->backgroundImagePath();
        // The property panel keeps its own copy of the path and has to agree with the page, or it
        // would show a background that the page no longer has.
        QCOMPARE(w.window->getPagePropertyWidget()->m_strBackgroundImagePath, path);
        // The picture is stored as a file in the program's temporary folder, because a page refers
        // to its background by path.
        QVERIFY2(path.startsWith(w.world.files.getTempPath()), qPrintable(path));
        QCOMPARE(QImage(path).size(), QSize(320, 180));
        // What was on the page stays, and the one annotation from desktop mode joins it.
        QCOMPARE(current->elements().size(), elementsBefore + 1);
    } else if (outcome == "new page") {
        QCOMPARE(w.pages->pageCount(), pages + 1);
        QVERIFY(current != before);
        // The new page holds the annotation alone; the picture is its background, not an element.
        QCOMPARE(current->elements().size(), 1);
        // The picture handed over is its background at once: the screen is not taken again.
        QCOMPARE(QImage(current->backgroundImagePath()).size(), QSize(320, 180));
        QVERIFY(desktopScreen.requests.isEmpty());
    } else {
        QCOMPARE(w.pages->pageCount(), pages);
        QCOMPARE(current, before);
        // Also when the dialog is cancelled or the saving fails, no annotation may be left on the
        // page.
        QCOMPARE(current->elements().size(), elementsBefore);
        QVERIFY(current->backgroundImagePath().isEmpty());
    }
    // The file choice asks for one path with the dialog for a single image, and does so in the
    // failing and cancelled rows too.
    if (choice == 2)
        QCOMPARE(w.window->dialogs, QList<ExportWindow::ExportDialog>{ExportWindow::ExportDialog::Image});
    QCOMPARE(QFileInfo::exists(w.path("desk.png")), outcome == "file");
    if (outcome == "file")
        QCOMPARE(QImage(w.path("desk.png")).size(), QSize(320, 180));
}

void TestExportAndPrint::reopenedLessonExportsTheSamePages()
{
    // The pictures, the PDF and the print of every page, as the teacher gets them.
    struct Exported
    {
        QList<QImage> pictures, pdf, printed;
    };
    // Exports in the three ways into a folder of the given name, so the two rounds stay apart. The
    // pictures go first: their export creates that folder, and the PDF export fails where the
    // folder is missing.
    const auto exportAll = [](ExportWorld& w, const QString& name) {
        Exported out;
        MessageBoxAnswers boxes({QMessageBox::Ok, QMessageBox::Ok});
        w.window->exportPath = w.path(name + "/pages.png");
        w.window->onExportPicture();
        // The files are numbered from 1. One that is missing loads as a null image and is caught
        // by the comparison at the end.
        for (int i = 1; i <= w.pages->pageCount(); ++i)
            out.pictures << QImage(w.path(QStringLiteral("%1/pages/%2.png").arg(name).arg(i)));
        w.window->exportPath = w.path(name + "/pages.pdf");
        w.window->onExportPDF();
        out.pdf = renderPdfPages(w.path(name + "/pages.pdf"), w.path(name + "/pdf"));
        w.window->printTo = w.path(name + "/printed.pdf");
        w.window->onPrint();
        out.printed = renderPdfPages(w.path(name + "/printed.pdf"), w.path(name + "/print"));
        // Two messages, since printing shows none. A difference is only reported here as a hint;
        // the comparison of the images decides.
        if (boxes.texts != QStringList({"Sprel Pro V2.0|Export Successful.", "Sprel Pro V2.0|Export Successful."}))
            qWarning() << "the exports said" << boxes.texts;
        return out;
    };
    // Outside the block below, because the first world's temporary folder goes away with it while
    // the saved lesson has to last until the second world opens it.
    QTemporaryDir keep;
    const QString package = keep.filePath("Backgrounds.KTF");
    Exported before;
    {
        // The first world ends with this block, so the second one knows the lesson from its file
        // alone.
        ExportWorld w;
        w.world.slides.setBackgroundColor(QColor(0x95, 0xc5, 0x58), true);
        w.putRedPicture();
        w.pages->addPage(TYPE_PAGE::WHITE_PAGE);
        w.world.slides.setBackgroundColor(QColor(0x95, 0xc5, 0x58), true);
        BackgroundGridData grid;
        grid.dHorSpacing = grid.dVerSpacing = 60;
        w.world.slides.setBackgroundGrid(grid);
        // Strokes on the pages after the first: reopened, they are records until a page is drawn.
        w.window->getBoard()->currentSlide()->add(fixtureStroke(300, Qt::darkBlue), false);
        w.pages->addPage(TYPE_PAGE::BLACK_PAGE);
        w.window->getBoard()->currentSlide()->add(fixtureStroke(300, Qt::yellow), false);
        before = exportAll(w, "before");
        // The lesson is saved after its export, so the first set shows the pages as they were
        // drawn, before any of them went through a file.
        w.window->savePath = package;
        QVERIFY(w.window->saveDocument(false));
    }
    // Guards the comparison below: two empty lists would be equal and prove nothing.
    QCOMPARE(before.pictures.size(), 3);
    QCOMPARE(before.pdf.size(), 3);
    QCOMPARE(before.printed.size(), 3);

    ExportWorld w;
    w.window->setOpenRunFilePath(package, false);
    QCOMPARE(w.pages->pageCount(), 3);
    // The second page must still have its strokes as mere records at this moment. If they were
    // built already, the test would not show that an export builds them itself.
    QVERIFY(w.window->getBoard()->getSlideById(w.pages->getPageId(1))->hasUnbuiltStrokes());
    const Exported after = exportAll(w, "after");
    for (const auto& [kind, a, b] : {std::make_tuple("picture", before.pictures, after.pictures),
                                     std::make_tuple("PDF page", before.pdf, after.pdf),
                                     std::make_tuple("printed page", before.printed, after.printed)}) {
        QCOMPARE(b.size(), a.size());
        for (int i = 0; i < a.size(); ++i) {
            // Null and size are checked first, since two null images are equal. After that the
            // images must match pixel for pixel, with no tolerance.
            QVERIFY2(!a[i].isNull() && b[i].size() == a[i].size(),
                     qPrintable(QStringLiteral("%1 %2: %3 x %4 / %5 x %6").arg(kind).arg(i + 1).arg(a[i].width())
                                    .arg(a[i].height()).arg(b[i].width()).arg(b[i].height())));
            QVERIFY2(b[i] == a[i], qPrintable(QStringLiteral("%1 %2 differs").arg(kind).arg(i + 1)));
        }
    }
}

void TestExportAndPrint::newPageKeepsTheDesktopStrokes()
{
    // A red stroke drawn over a black desktop goes onto a new page: the page shows it over the
    // desktop's picture, inside the page, where a teacher looks for it.
    Platform::FakeWindowStacking stacking;
    BlackDesktop desktopScreen;
    ExportWorld w;
    // Over the whole screen, as the program shows it: a window larger than the screen would be
    // made smaller by the window system later, and the page laid out again meanwhile.
    w.world.showAt(QGuiApplication::primaryScreen()->geometry());
    DrawnDesktopMode desktop(&w.world.app);
    w.world.app.desktopMode = &desktop;
    // Built as a drawn stroke is: a group of ten short pieces, each 20 long and 8 thick, from x
    // 200 to 220 for the first and from 380 to 400 for the last, all at y 150.
    auto* stroke = new InkElement;
    stroke->setInkColor(Qt::red);
    stroke->setInkThickness(8);
    for (int i = 0; i < 10; ++i) {
        auto* segment = new PolygonInkElement(QLineF(200 + 20 * i, 150, 220 + 20 * i, 150), 8, false, false);
        segment->setColor(Qt::red);
        // The link is made both ways: the piece knows its stroke, and the stroke holds the piece.
        segment->setInkElement(stroke);
        stroke->addToGroup(segment);
    }
    // As large as the screen, so the picture and the stroke share the same coordinates.
    QPixmap black(QGuiApplication::primaryScreen()->size());
    black.fill(Qt::black);
    handOver(w.window, desktop, black, 1, stroke);
    QCOMPARE(w.pages->pageCount(), 2);
    Slide* page = w.window->getBoard()->currentSlide();
    // The background may arrive only after handOver() has returned, so the test lets the event
    // loop run for up to 10 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(!page->backgroundImagePath().isEmpty(), 10000);
    QCOMPARE(page->elements().size(), 1);
    // The page as its picture in the page panel, the exports and the print show it.
    const QRectF area = page->backgroundItem()->sceneBoundingRect();
    // One pixel for each scene unit, so the stroke keeps its 8 pixels and hasRed() cannot step
    // over it. The white fill does not count as red.
    QImage shown(area.size().toSize(), QImage::Format_RGB32);
    shown.fill(Qt::white);
    {
        // The block ends the painter before the image is read.
        QPainter painter(&shown);
        page->render(&painter, QRectF(shown.rect()), area);
    }
    QVERIFY(hasRed(shown));
    // And on the board: the stroke lies on the page area that the board shows.
    Board* board = w.window->getBoard();
    const QRectF strokeOnPage = page->elements().first()->graphicsItem()->sceneBoundingRect();
    // A stroke outside the page area would be missing from exports and prints although the scene
    // still holds it, so it has to lie wholly inside.
    QVERIFY2(area.contains(strokeOnPage), qPrintable(QStringLiteral("stroke %1,%2 %3 x %4 outside the page")
                                                           .arg(strokeOnPage.x()).arg(strokeOnPage.y())
                                                           .arg(strokeOnPage.width()).arg(strokeOnPage.height())));
    // mapFromScene() gives viewport coordinates. That is why the viewport is grabbed below and not
    // the board, whose frame would shift the point.
    const QPoint middle = board->mapFromScene(strokeOnPage.center());
    const QColor seen = board->viewport()->grab().toImage().pixelColor(middle);
    QVERIFY2(seen.red() > 200 && seen.green() < 60, qPrintable(seen.name()));
}

void TestExportAndPrint::dialogsOpenInTheTeachersFoldersWithPng()
{
    // The last chosen folder is remembered beyond one window. It is cleared here so that an
    // earlier test does not decide where the first dialog opens, and again on leaving, even after
    // a failed check.
    KtDialogFolder::forget();
    const auto forgotten = qScopeGuard([] { KtDialogFolder::forget(); });
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The folder may not exist for the account that runs the tests, and a dialog can open only in
    // a folder that does.
    QVERIFY(QDir().mkpath(documents));
    ExportWorld w;
    QVERIFY(QDir().mkpath(w.path("lessons")));
    struct Seen
    {
        QString folder;
        QString filter;
    };
    // Notes where the dialog opened and what it chose, then picks `file` (none: cancelled).
    const auto answer = [](Seen& seen, const QString& file) {
        KtTests::whenShown(KtTests::isA<QFileDialog>(), [&seen, file](QWidget& widget) {
            auto& dialog = static_cast<QFileDialog&>(widget);
            // Read before anything is selected, since selecting a file can change the dialog's
            // folder. The path is made absolute so that it compares equal however it was written.
            seen = {QDir(dialog.directory()).absolutePath(), dialog.selectedNameFilter()};
            if (file.isEmpty()) {
                dialog.reject();
                return;
            }
            dialog.selectFile(file);
            // accept() is protected in QFileDialog, so it is called by name through the
            // meta-object.
            QMetaObject::invokeMethod(&dialog, "accept");
        });
    };
    // The first dialog opens in the teacher's documents, not in the program's folder, with PNG.
    Seen desktopPicture;
    answer(desktopPicture, w.path("lessons/desk.png"));
    // Calls the real dialog; chooseExportPath() of this window would return exportPath without
    // opening one. The file need not exist, as it is a dialog for saving.
    QCOMPARE(w.window->programsExportDialog(ExportWindow::ExportDialog::Image), w.path("lessons/desk.png"));
    QCOMPARE(desktopPicture.folder, QDir(documents).absolutePath());
    QCOMPARE(desktopPicture.filter, QStringLiteral("PNG (*.png)"));
    // The next one where the teacher chose last.
    Seen pagePictures;
    answer(pagePictures, QString());
    // A cancelled dialog gives an empty path, the same answer that an empty exportPath gives in
    // the other tests.
    QCOMPARE(w.window->programsExportDialog(ExportWindow::ExportDialog::Pictures), QString());
    // The folder was chosen in the dialog for a single image and is offered in the one for page
    // pictures: the kinds share one remembered folder.
    QCOMPARE(pagePictures.folder, QDir(w.path("lessons")).absolutePath());
    QCOMPARE(pagePictures.filter, QStringLiteral("PNG (*.png)"));
}

KT_TEST(TestExportAndPrint)
#include "TestExportAndPrint.moc"
