// The PDF and presentation imports of the main window: pages made from a PDF by the real pdftoppm
// (each picture centred on a new page, stored with the lesson, shrunk when larger than the
// screen), the page allowance, every way a conversion ends (converter missing, cancelled, past its
// time limit: nothing imported and the teacher told why), and the presentation import's side with
// a fake presentation program and fake importers: the free-space rule, the connections, the
// partial import and the end codes with their clean-up.

#include "testsupport/ImportFixtures.h"
#include "testsupport/MainWindowFixtures.h"
#include "testsupport/PdfFixtures.h"
#include "testsupport/ScreenShots.h"

#include "KtTestDialogs.h"
#include "KtTestRegistry.h"
#include "core/Startup.h"
#include "ktpagenavigationwidget/KtPageNavigationWidget.h"
#include "msoffice/ImportButton.h"
#include "msoffice/ImportPPTOptionDlg.h"
#include "msoffice/VrImpExpPptAsPicController.h"
#include "msoffice/VrImpExpPptAsPicHelper.h"
#include "msoffice/VrImpExpPptHelper.h"
#include "utils/PrimaryScreen.h"
#include "widget/KtProgressWidget.h"
#include "widget/KtSvgToolButton.h"

#include "canvas/Board.h"
#include "canvas/IElement.h"
#include "canvas/PictureElemnt.h"
#include "canvas/Slide.h"

#include "platform/FakeOfficeAutomation.h"
#include "platform/FakeProgramRunner.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QScreen>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QtTest>

using Platform::FakeProgramRunner;
using Platform::ProgramRun;

namespace {

// Both programs are looked for because an import needs them both: pdfinfo tells the number of
// pages and pdftoppm draws them. The tests that run a real conversion skip themselves when either
// is absent; the others use FakeProgramRunner and need neither.
bool hasPdftoppm()
{
    return !QStandardPaths::findExecutable("pdftoppm").isEmpty() && !QStandardPaths::findExecutable("pdfinfo").isEmpty();
}

// A fake run of the PDF programs on a file of that many A4 pages: pdfinfo tells them, pdftoppm
// writes the page's picture where it is asked to.
ProgramRun pdfInfo(const FakeProgramRunner::Call& call, int pages)
{
    // Starts as a run that went well. The last argument tells success from failure:
    // pdfConversionEnds passes 1 with the outcome Finished to get a program that ran to its end
    // but failed.
    ProgramRun run = FakeProgramRunner::ended(ProgramRun::Outcome::Finished, QString(), 0);
    if (call.program == QLatin1String("pdfinfo")) {
        // The text imitates what pdfinfo prints for a range of pages: the total first, then a size
        // line for each page. For pages = 3 that is "Pages: 3" and three lines of 842 x 595 pts,
        // A4 on its side.
        run.output = "Pages: " + QByteArray::number(pages) + "\n";
        for (int page = 1; page <= pages; ++page)
            run.output += "Page " + QByteArray::number(page) + " size: 842 x 595 pts\n";
    } else {
        // The last argument is the picture's path without its ending, so the ending is added here
        // as pdftoppm does it. A small blank picture is enough, since the tests with a fake run
        // count pictures and do not look at their size.
        QImage(QSize(40, 30), QImage::Format_RGB32).save(call.arguments.last() + QStringLiteral(".ppm"), "PPM");
    }
    return run;
}

// An importer that plays a script on the controller's thread: pages new white pages (asking
// first when there are more than allowed), then the end code.
template <typename Helper>
class ScriptedImporter : public Helper
{
public:
    // The importer stands in for the Helper's instance from here until it is destroyed, so a test
    // must create it before starting the import and keep it until the import has ended. Importers
    // of two different Helper classes can stand side by side, as presentationOptionChoice has
    // them.
    ScriptedImporter() { Helper::setInstanceForTests(this); }
    ~ScriptedImporter() override { Helper::setInstanceForTests(nullptr); }

    // Plays the import from start to end: notes the path, settles how many pages may come, has the
    // window make them one by one and reports an end code. With the defaults (pages 0, endCode 0)
    // it adds nothing and reports success.
    void importFile(IImportBoard*, const QString& filePath) override
    {
        imported = filePath;
        // Runs on both ways out, the refusal and the normal end, and after the last signal has
        // been emitted. A test that sees ended set therefore knows that imported holds its value
        // and that no more signals come from the script.
        const auto done = qScopeGuard([this] { ended = true; });
        int count = pages;
        // With pages = 5 and an allowance of 2 the question is asked: a yes goes on with count 2,
        // a no ends with code 4. With pages = 2 and an allowance of 98 nothing is asked.
        if (count > this->allowImportCount()) {
            // The answer comes back through the pointer and is read straight after the emit, so
            // the receiver must have answered before the emit returns. It starts as false: without
            // an answer nothing is imported.
            bool ok = false;
            emit this->askForPartialImport(&ok, this->allowImportCount());
            if (!ok) {
                emit this->errorOccured(4);
                return;
            }
            count = this->allowImportCount();
        }
        for (int i = 0; i < count; ++i) {
            // The page is made on the window's thread, and the script waits until it is there
            // before reporting the step. The test must keep its event loop running meanwhile,
            // which the QTRY macros do; called on the window's own thread, this would wait for
            // itself for ever.
            QMetaObject::invokeMethod(window, "onNewWhiteSlideOnImport", Qt::BlockingQueuedConnection);
            emit this->stepChanged(i + 1, count);
        }
        emit this->errorOccured(endCode);
    }

    // The test sets these fields before it starts the import, as importFile reads them on another
    // thread. window is needed as soon as pages is above 0.
    MainWindow* window = nullptr;
    int pages = 0;
    int endCode = 0;
    // Stays empty as long as importFile has not been called, which is how the tests show that an
    // importer was left alone.
    QString imported;
    // Set on the controller's thread once the script has played.
    std::atomic_bool ended{false};
};

} // namespace

class TestImports : public QObject
{
    Q_OBJECT

private slots:
    void pdfPagesBecomePages();
    void pdfPicturesLargerThanTheScreenShrink_data();
    void pdfPicturesLargerThanTheScreenShrink();
    void pdfPageAllowance_data();
    void pdfPageAllowance();
    void pdfConversionEnds_data();
    void pdfConversionEnds();
    void pdfPageLeftOut();
    void pdfCancelButton();
    void pageLimitRefusesEveryImport();
    void presentationWithoutConverter();
    void presentationOptionChoice_data();
    void presentationOptionChoice();
    void presentationDiskRule_data();
    void presentationDiskRule();
    void presentationEndCodes_data();
    void presentationEndCodes();
    void presentationPartialImport_data();
    void presentationPartialImport();
};

// Runs the whole way with the real converter, twice: the first import checks place, size and
// storage of the pictures, the second that it leaves the first one's pictures in the lesson.
void TestImports::pdfPagesBecomePages()
{
    if (!hasPdftoppm())
        QSKIP("pdftoppm (poppler-utils) is not installed");
    ImportWorld world(2);
    // The view goes to the first of the two pages, so the new pages must come between them: they
    // take the indexes 1 to 3, and the old second page moves from 1 to 4.
    world.navigator()->setCurrentPage(0);
    // The blanks and quotation marks are there on purpose: the path must reach the programs as one
    // argument, unchanged.
    const QString pdf = world.world.dir.filePath("Unit 3 \"fractions\".pdf");
    QVERIFY(writeTestPdf(pdf, 3));
    QVERIFY(world.importPdf(pdf));
    QCOMPARE(world.window()->importFilters, QStringList{"*.PDF"});
    // Three white pages after the first, the view on the first of them.
    QCOMPARE(world.navigator()->pageCount(), 5);
    QCOMPARE(world.navigator()->currentPageIndex(), 1);
    QVERIFY(!world.window()->getProgressWidget()->isVisible());
    const QString resources = world.world.files.getWorkingPath() + "/Resources/";
    QStringList stored;
    for (int index = 1; index <= 3; ++index) {
        const QList<PictureElemnt*> pictures = world.pictures(index);
        QCOMPARE(pictures.size(), 1);
        PictureElemnt* picture = pictures.first();
        QVERIFY(picture->isPagePicture());
        // A4 at 96 dpi fits the screen: its own size, centred in the view.
        QCOMPARE(picture->displaySize().toSize(), QSize(1123, 794));
        // The middle pixel of the viewport, counted from 0, turned into a point of the page. It is
        // asked anew for each picture because the mapping belongs to the view as it is now.
        const QPointF centre = world.world.window->getBoard()->mapToScene(
            QPoint((world.world.window->getBoard()->viewport()->width() - 1) / 2,
                   (world.world.window->getBoard()->viewport()->height() - 1) / 2));
        // Two units of play on each axis, since the picture's size and the view's middle are
        // rounded to whole pixels.
        QVERIFY(qAbs(picture->graphicsItem()->sceneBoundingRect().center().x() - centre.x()) <= 2);
        QVERIFY(qAbs(picture->graphicsItem()->sceneBoundingRect().center().y() - centre.y()) <= 2);
        // The picture must lie in the lesson's own folder, not in the converter's temporary one,
        // or it would be lost with the next import.
        QVERIFY2(picture->imageSource().startsWith(resources), qPrintable(picture->imageSource()));
        QVERIFY(picture->imageSource().endsWith(".png"));
        stored << picture->imageSource();
    }
    // Index 4 is the page that was second before the import; it must have been moved without
    // getting a picture.
    QCOMPARE(world.pictures(4).size(), 0);
    // The mark reaches the page's file.
    world.world.files.flush();
    // A page's file carries the page's id as its name. Index 1 is the first imported page, and the
    // flush above makes sure that its file has been written.
    const QString slideFile = world.world.files.getSlidesPath() + "/" + world.navigator()->getPageId(1);
    QFile file(slideFile);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().contains("pagePicture=\"1\""));
    // The next import empties the converter's folder; the lesson's pictures stay.
    QVERIFY(world.importPdf(pdf));
    // The five pages there were and three more from the second import.
    QCOMPARE(world.navigator()->pageCount(), 8);
    for (const QString& path : stored)
        QVERIFY2(QFileInfo::exists(path), qPrintable(path));
}

void TestImports::pdfPicturesLargerThanTheScreenShrink_data()
{
    // The expected sizes go with a test screen 1080 pixels high and at least 1440 wide. The
    // poster's 2667 x 2000 pixels shrink by 1080 / 2000 = 0.54 to 1440 x 1080; the square page is
    // held by the height as well and becomes 1080 x 1080.
    QTest::addColumn<QSize>("points");
    QTest::addColumn<QSize>("stored");
    // 2000 x 1500 points are 2667 x 2000 pixels at 96 dpi.
    QTest::newRow("a poster") << QSize(2000, 1500) << QSize(1440, 1080);
    // The largest page a PDF may have: 19,200 pixels a side, were it rendered at 96 dpi.
    QTest::newRow("200 inches square") << QSize(14400, 14400) << QSize(1080, 1080);
}

void TestImports::pdfPicturesLargerThanTheScreenShrink()
{
    if (!hasPdftoppm())
        QSKIP("pdftoppm (poppler-utils) is not installed");
    QFETCH(QSize, points);
    QFETCH(QSize, stored);
    ImportWorld world;
    const QString pdf = world.world.dir.filePath("poster.pdf");
    QVERIFY(writeTestPdf(pdf, 1, points));
    // The answer stands ready in case a box appears, so that the test fails on the comparison
    // below instead of hanging in an open box. None may come: shrinking a picture is nothing the
    // teacher has to be told.
    MessageBoxAnswers boxes({QMessageBox::Ok});
    QVERIFY(world.importPdf(pdf));
    QCOMPARE(boxes.texts, QStringList());
    QCOMPARE(world.navigator()->pageCount(), 2);
    const QList<PictureElemnt*> pictures = world.pictures(1);
    QCOMPARE(pictures.size(), 1);
    // The size is read from the stored file itself, so a large picture that is merely displayed
    // smaller would not pass.
    QCOMPARE(QImage(pictures.first()->imageSource()).size(), stored);
    // The converter's folder must be empty again after the import, with no picture left over.
    QCOMPARE(QDir(world.world.files.getTempPath() + "/tempPdf").entryList(QDir::Files), QStringList());
}

void TestImports::pdfPageAllowance_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("added");
    QTest::newRow("OK imports the two pages left") << int(QMessageBox::Ok) << 2;
    QTest::newRow("Cancel imports none") << int(QMessageBox::Cancel) << 0;
}

// A lesson holds at most 99 pages, so with 97 there is room for 2 of the PDF's 5. OK gives 97 + 2
// = 99 pages; Cancel leaves the 97.
void TestImports::pdfPageAllowance()
{
    if (!hasPdftoppm())
        QSKIP("pdftoppm (poppler-utils) is not installed");
    QFETCH(int, answer);
    QFETCH(int, added);
    ImportWorld world(97);
    // Index 96 is the last page. After OK the view stands on the first new page, 97; after Cancel
    // it must not have moved.
    world.navigator()->setCurrentPage(96);
    const QString pdf = world.world.dir.filePath("five.pdf");
    QVERIFY(writeTestPdf(pdf, 5));
    MessageBoxAnswers boxes({answer});
    QVERIFY(world.importPdf(pdf));
    // One box, the question itself: an import that went through adds no message of its own.
    QCOMPARE(boxes.texts.size(), 1);
    QVERIFY2(boxes.texts.first().contains("This document can only import 2 pages."), qPrintable(boxes.texts.first()));
    QCOMPARE(world.navigator()->pageCount(), 97 + added);
    QCOMPARE(world.navigator()->currentPageIndex(), added ? 97 : 96);
    QVERIFY(!world.window()->getProgressWidget()->isVisible());
    // The pictures stored while the converter ran stay only where they became pages.
    const QDir resources(world.world.files.getWorkingPath() + "/Resources");
    QCOMPARE(resources.entryList({"*.png"}, QDir::Files).size(), added);
}

void TestImports::pdfConversionEnds_data()
{
    // Each row lets one of the two programs end badly and gives a part of the message expected for
    // it. The outcome travels as an int and is cast back in the behaviour below.
    QTest::addColumn<QString>("program");  // the one that ends as outcome says; the other does well
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("told");
    using O = ProgramRun::Outcome;
    QTest::newRow("reader missing") << "pdfinfo" << int(O::NotInstalled) << "pdfinfo is not installed";
    QTest::newRow("converter missing") << "pdftoppm" << int(O::NotInstalled) << "pdftoppm is not installed";
    QTest::newRow("reader past its limit") << "pdfinfo" << int(O::TimedOut) << "was stopped. Nothing was imported.";
    QTest::newRow("converter crashed")
        << "pdftoppm" << int(O::Crashed)
        << "cannot be converted to images. These pages of 'lesson.pdf' could not be imported and stay empty: 1 "
           "(the converter crashed on it).";
    // In this row and the next the program runs to its end and reports failure through the code 1
    // that the behaviour passes, so no outcome such as Crashed or TimedOut gives it away.
    QTest::newRow("not a PDF") << "pdfinfo" << int(O::Finished) << "The file PDF cannot be converted to images.";
    QTest::newRow("no picture") << "pdftoppm" << int(O::Finished) << "The file PDF cannot be converted to images.";
}

void TestImports::pdfConversionEnds()
{
    QFETCH(QString, program);
    QFETCH(int, outcome);
    QFETCH(QString, told);
    ImportWorld world;
    FakeProgramRunner runner;
    // The named program gets the row's outcome, the other a good run on a one-page file. With the
    // converter failing, its single page is lost, so no page at all may be added, not even an
    // empty one.
    runner.setBehaviour([=](const FakeProgramRunner::Call& call, const std::atomic_bool*) {
        if (call.program == program)
            return FakeProgramRunner::ended(ProgramRun::Outcome(outcome), "fake", 1);
        return pdfInfo(call, 1);
    });
    MessageBoxAnswers boxes({QMessageBox::Ok});
    QVERIFY(world.importPdf(world.world.dir.filePath("lesson.pdf")));
    // 98 pages may still come: the reader is asked of those, 30 s at most.
    QCOMPARE(runner.calls().first().program, QStringLiteral("pdfinfo"));
    QCOMPARE(runner.calls().first().arguments.mid(0, 4), (QStringList{"-f", "1", "-l", "98"}));
    QCOMPARE(runner.calls().first().timeLimitMs, 30000);
    // Waits for the box, as it may come a little after importPdf has returned.
    QTRY_COMPARE(boxes.texts.size(), 1);
    QVERIFY2(boxes.texts.first().contains(told), qPrintable(boxes.texts.first()));
    QCOMPARE(world.navigator()->pageCount(), 1);
    QVERIFY(!world.window()->getProgressWidget()->isVisible());
}

void TestImports::pdfPageLeftOut()
{
    // The converter takes too long on page 2 of 3: pages 1 and 3 are imported, page 2 stays empty
    // and the teacher is told which page and why.
    ImportWorld world;
    FakeProgramRunner runner;
    runner.setBehaviour([](const FakeProgramRunner::Call& call, const std::atomic_bool*) {
        // The converter is run once for each page, with the page's number as its second argument.
        // The program has to be checked too, since pdfinfo has a page number in the same place.
        if (call.program == QLatin1String("pdftoppm") && call.arguments.at(1) == QLatin1String("2"))
            return FakeProgramRunner::ended(ProgramRun::Outcome::TimedOut, "fake");
        return pdfInfo(call, 3);
    });
    MessageBoxAnswers boxes({QMessageBox::Ok});
    QVERIFY(world.importPdf(world.world.dir.filePath("lesson.pdf")));
    QTRY_COMPARE(boxes.texts.size(), 1);
    // The box shows its title and then the message.
    QCOMPARE(boxes.texts.first().section(QLatin1Char('|'), -1),
             QStringLiteral("These pages of 'lesson.pdf' could not be imported and stay empty: 2 "
                            "(the converter took longer than 30 seconds)."));
    // One page before and three new ones: the failed page keeps its place as an empty one, so page
    // 3 of the PDF still lands at index 3.
    QCOMPARE(world.navigator()->pageCount(), 4);
    QCOMPARE(world.pictures(1).size(), 1);
    QCOMPARE(world.pictures(2).size(), 0);
    QCOMPARE(world.pictures(3).size(), 1);
    QCOMPARE(QDir(world.world.files.getTempPath() + "/tempPdf").entryList(QDir::Files), QStringList());
}

void TestImports::pdfCancelButton()
{
    ImportWorld world;
    FakeProgramRunner runner;
    // pdfinfo and page 1 end at once; from page 2 on, the run lasts until the cancel flag is set.
    // This keeps the import at a known point until the button is pressed.
    runner.setBehaviour([](const FakeProgramRunner::Call& call, const std::atomic_bool* cancel) {
        if (call.program == QLatin1String("pdfinfo") || call.arguments.at(1) == QLatin1String("1"))
            return pdfInfo(call, 3);
        // The first page is there when the teacher cancels: it is not imported.
        while (!cancel->load())
            QThread::msleep(5);
        return FakeProgramRunner::ended(ProgramRun::Outcome::Cancelled, "stopped");
    });
    MessageBoxAnswers boxes({QMessageBox::Ok});
    world.window()->importPath = world.world.dir.filePath("lesson.pdf");
    // Started directly and not through importPdf, because the test has to look at the progress
    // window and press its button while the import is still running.
    world.window()->onImportPDF();
    KtProgressWidget* progress = world.window()->getProgressWidget();
    QVERIFY(progress->isVisible());
    QVERIFY(progress->isCancelVisible());
    // The three calls are pdfinfo, page 1 and page 2. Waiting for the third makes sure that page 1
    // has been converted before the cancel, which the checks for leftover pictures rely on.
    QTRY_COMPARE(runner.calls().size(), 3);
    progress->cancelButton()->click();
    QVERIFY(QTest::qWaitFor([&] { return !world.window()->isPdfImportRunning(); }, 10000));
    QTRY_COMPARE(boxes.texts.size(), 1);
    QVERIFY2(boxes.texts.first().contains("was cancelled"), qPrintable(boxes.texts.first()));
    QCOMPARE(world.navigator()->pageCount(), 1);
    QVERIFY(!progress->isVisible());
    QVERIFY(!progress->isCancelVisible());
    // Page 1 had its picture by the time of the cancel. Neither the converter's folder nor the
    // lesson's Resources may keep it.
    QCOMPARE(QDir(world.world.files.getTempPath() + "/tempPdf").entryList(QDir::Files), QStringList());
    QCOMPARE(QDir(world.world.files.getWorkingPath() + "/Resources").entryList({"*.png"}, QDir::Files), QStringList());
}

void TestImports::pageLimitRefusesEveryImport()
{
    // With 99 pages the lesson is full, so both imports must refuse before they do anything else.
    ImportWorld world(99);
    // Drops what was recorded while the window was set up, so that the comparison below sees the
    // two imports alone.
    world.tools.calls.clear();
    world.window()->importPath = world.world.dir.filePath("lesson.pdf");
    MessageBoxAnswers boxes({QMessageBox::Ok, QMessageBox::Ok});
    world.window()->onImportPDF();
    world.window()->onImportPPT();
    QTRY_COMPARE(boxes.texts.size(), 2);
    for (const QString& text : boxes.texts)
        QVERIFY2(text.contains("Page number has reached the upper limit."), qPrintable(text));
    // No filter noted means that no file was asked for, and no tool call that the tool programs
    // were never hidden for it.
    QVERIFY(world.window()->importFilters.isEmpty());
    QCOMPARE(world.tools.calls, QStringList());
    QCOMPARE(world.navigator()->pageCount(), 99);
}

void TestImports::presentationWithoutConverter()
{
    // The pictures import is chosen as always; without LibreOffice it says so.
    ImportWorld world;
    Platform::FakeOfficeAutomation office;
    office.presentationProgram = false;
    world.window()->importPath = world.world.dir.filePath("lesson.pptx");
    // Creates the file, empty, so that the path exists; its content does not matter here.
    QFile(world.window()->importPath).open(QIODevice::WriteOnly);
    // Has to be arranged before onImportPPT, which brings up the dialog: the press is made once
    // the dialog is shown.
    KtTests::whenShown(KtTests::isA<ImportPPTOptionDlg>(),
                       [](QWidget& dialog) { static_cast<ImportPPTOptionDlg&>(dialog).picturesButton()->click(); });
    MessageBoxAnswers boxes({QMessageBox::Ok});
    world.window()->onImportPPT();
    QTRY_COMPARE(boxes.texts.size(), 1);
    QVERIFY2(boxes.texts.first().contains("No presentation converter is installed."), qPrintable(boxes.texts.first()));
    // The message may come before the import has wound up, so the end is waited for separately,
    // before the progress window is checked.
    QTRY_VERIFY_WITH_TIMEOUT(!world.window()->isImportInProgress(), 10000);
    QVERIFY(!world.window()->getProgressWidget()->isVisible());
    QCOMPARE(world.navigator()->pageCount(), 1);
}

void TestImports::presentationOptionChoice_data()
{
    QTest::addColumn<QString>("choice");   // the button pressed, "" for the close button
    QTest::newRow("whole pictures") << "pictures";
    QTest::newRow("shapes one by one") << "objects";
    QTest::newRow("closed") << "";
}

void TestImports::presentationOptionChoice()
{
    QFETCH(QString, choice);
    // Three pages are there, so 99 - 3 = 96 may still come; the chosen importer must be given that
    // number.
    ImportWorld world(3);
    Platform::FakeOfficeAutomation office;
    // Both importers are in place, so the test can tell that the chosen one was started and the
    // other was not. Their pages stay at 0: the choice is tested, not the pages.
    ScriptedImporter<VrImpExpPptAsPicHelper> pictures;
    ScriptedImporter<VrImpExpPptHelper> shapes;
    pictures.window = shapes.window = world.window();
    world.window()->importPath = world.world.dir.filePath("lesson.pptx");
    QFile(world.window()->importPath).open(QIODevice::WriteOnly);
    KtTests::whenShown(KtTests::isA<ImportPPTOptionDlg>(), [choice](QWidget& shown) {
        auto& dialog = static_cast<ImportPPTOptionDlg&>(shown);
        if (choice == QLatin1String("pictures"))
            dialog.picturesButton()->click();
        else if (choice == QLatin1String("objects"))
            dialog.objectsButton()->click();
        else
            dialog.getCloseButton()->click();
    });
    MessageBoxAnswers boxes({QMessageBox::Ok});
    world.window()->onImportPPT();
    if (choice.isEmpty()) {
        // Nothing is asked and nothing starts.
        QCOMPARE(world.window()->importFilters, QStringList());
        QVERIFY(!world.window()->isImportInProgress());
        return;
    }
    auto& chosen = choice == QLatin1String("pictures") ? static_cast<VrImpExpHelperBase&>(pictures) : shapes;
    // imported is written on the controller's thread, so it is read after ended has been seen, and
    // not before.
    QTRY_VERIFY(choice == QLatin1String("pictures") ? pictures.ended.load() : shapes.ended.load());
    QCOMPARE(chosen.allowImportCount(), 96);
    QCOMPARE((choice == QLatin1String("pictures") ? pictures.imported : shapes.imported), world.window()->importPath);
    QVERIFY((choice == QLatin1String("pictures") ? shapes.imported : pictures.imported).isEmpty());
    QTRY_COMPARE(boxes.texts.size(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(!world.window()->isImportInProgress(), 10000);
}

void TestImports::presentationDiskRule_data()
{
    // The file has 1000 bytes, so 3000 must be free. With 0 missing, 3000 are free and the import
    // starts; with 1 missing, 2999 are free and it is refused.
    QTest::addColumn<qint64>("missing");   // bytes less free than three times the file
    QTest::addColumn<bool>("started");
    QTest::newRow("exactly three times") << qint64(0) << true;
    QTest::newRow("one byte short") << qint64(1) << false;
}

void TestImports::presentationDiskRule()
{
    QFETCH(qint64, missing);
    QFETCH(bool, started);
    ImportWorld world;
    Platform::FakeOfficeAutomation office;
    ScriptedImporter<VrImpExpPptAsPicHelper> importer;
    importer.window = world.window();
    const QString file = world.world.dir.filePath("Unit 3/lesson.pptx");
    // The folder has to exist first, as opening a file for writing does not create it.
    QDir().mkpath(QFileInfo(file).path());
    QFile presentation(file);
    QVERIFY(presentation.open(QIODevice::WriteOnly));
    presentation.write(QByteArray(1000, 'p'));
    // Closing writes the 1000 bytes out. Still buffered, they might not count in the size that the
    // rule works with.
    presentation.close();
    world.window()->importPath = file;
    world.window()->freeSpace = 3000 - quint64(missing);
    world.tools.calls.clear();
    MessageBoxAnswers boxes({QMessageBox::Ok});
    world.window()->onImportPPTAsPic(98);
    QTRY_COMPARE(boxes.texts.size(), 1);
    QCOMPARE(world.window()->importFilters, QStringList{"*.ppt;*.pptx;(*.ppt *.pptx)"});
    // The tool programs come back once the file is chosen.
    QCOMPARE(world.tools.calls, (QStringList{"visible 0", "visible 1"}));
    if (started) {
        QVERIFY2(boxes.texts.first().contains("Import Successful."), qPrintable(boxes.texts.first()));
        QCOMPARE(importer.imported, file);
    } else {
        QVERIFY2(boxes.texts.first().contains("Insuffient Disk Space for Importing"), qPrintable(boxes.texts.first()));
        QVERIFY(importer.imported.isEmpty());
    }
}

void TestImports::presentationEndCodes_data()
{
    // The rows take turns between the two importers, so the codes are checked through both; code
    // 0, the success, is checked for each.
    QTest::addColumn<bool>("objects");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("told");   // "" for no box
    QTest::newRow("0 pictures") << false << 0 << "Import Successful.";
    QTest::newRow("0 objects") << true << 0 << "Import Successful.";
    QTest::newRow("1") << false << 1 << "No presentation converter is installed.";
    QTest::newRow("2") << true << 2 << "Microsoft Word is not installed.";
    QTest::newRow("3") << false << 3 << "Unable to open the file.";
    QTest::newRow("4") << true << 4 << "";
    QTest::newRow("5") << false << 5 << "The presentation could not be converted to pictures.";
}

void TestImports::presentationEndCodes()
{
    QFETCH(bool, objects);
    QFETCH(int, code);
    QFETCH(QString, told);
    ImportWorld world;
    Platform::FakeOfficeAutomation office;
    ScriptedImporter<VrImpExpPptAsPicHelper> pictures;
    ScriptedImporter<VrImpExpPptHelper> shapes;
    VrImpExpHelperBase* importer = objects ? static_cast<VrImpExpHelperBase*>(&shapes) : &pictures;
    // A generic lambda, because the two importers are different classes and the fields it sets are
    // not in their shared base. Success comes with two pages, each of the other codes with none.
    auto script = [&](auto& scripted) {
        scripted.window = world.window();
        scripted.pages = code == 0 ? 2 : 0;
        scripted.endCode = code;
    };
    script(pictures);
    script(shapes);
    world.window()->importPath = world.world.dir.filePath("lesson.pptx");
    QFile(world.window()->importPath).open(QIODevice::WriteOnly);
    MessageBoxAnswers boxes({QMessageBox::Ok});
    if (objects)
        world.window()->onImportPPTAsObjects(98);
    else
        world.window()->onImportPPTAsPic(98);
    QCOMPARE(importer->allowImportCount(), 98);
    QTRY_VERIFY(objects ? shapes.ended.load() : pictures.ended.load());
    // For code 4 this compares 0 with 0 and passes at once, before a box could have come. That is
    // why the number is compared again below, after the import has ended and the posted events are
    // through.
    QTRY_COMPARE(boxes.texts.size(), told.isEmpty() ? 0 : 1);
    QTRY_VERIFY_WITH_TIMEOUT(!world.window()->isImportInProgress(), 10000);
    // A box still to come would come of what the import posted before it ended.
    QCoreApplication::sendPostedEvents();
    QCOMPARE(boxes.texts.size(), told.isEmpty() ? 0 : 1);
    if (!told.isEmpty())
        QVERIFY2(boxes.texts.first().contains(told), qPrintable(boxes.texts.first()));
    // The pages of a whole import, and the view on the first of them.
    QCOMPARE(world.navigator()->pageCount(), code == 0 ? 3 : 1);
    // After a success the view is on index 1, the first of the two new pages; after a failure it
    // stays on the one page there is.
    QCOMPARE(world.navigator()->currentPageIndex(), code == 0 ? 1 : 0);
    KtProgressWidget* progress = world.window()->getProgressWidget();
    QVERIFY(!progress->isVisible());
    // A null pointer means that no override cursor is left, so the busy cursor has been taken back
    // on this way out too.
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    // The window no longer listens to the importer.
    emit importer->stepChanged(1, 2);
    // Step 1 of 2 would show as "50%" if the progress window were still connected, so no label in
    // it may have that text.
    bool shown = false;
    for (QLabel* label : progress->findChildren<QLabel*>())
        shown = shown || label->text() == "50%";
    QVERIFY(!shown);
}

void TestImports::presentationPartialImport_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("pages");
    QTest::newRow("OK imports the pages left") << int(QMessageBox::Ok) << 99;
    QTest::newRow("Cancel ends with code 4 and no box") << int(QMessageBox::Cancel) << 97;
}

void TestImports::presentationPartialImport()
{
    QFETCH(int, answer);
    QFETCH(int, pages);
    ImportWorld world(97);
    Platform::FakeOfficeAutomation office;
    ScriptedImporter<VrImpExpPptAsPicHelper> importer;
    importer.window = world.window();
    // Five pages against the allowance of 2 passed below, which makes the importer ask.
    importer.pages = 5;
    world.window()->importPath = world.world.dir.filePath("lesson.pptx");
    QFile(world.window()->importPath).open(QIODevice::WriteOnly);
    // The first answer goes to the question, the second to the box that reports success. After
    // Cancel the second stays unused, as code 4 shows no box.
    MessageBoxAnswers boxes({answer, QMessageBox::Ok});
    world.window()->onImportPPTAsPic(2);
    QTRY_VERIFY(importer.ended.load());
    QTRY_COMPARE(boxes.texts.size(), answer == QMessageBox::Ok ? 2 : 1);
    QTRY_VERIFY_WITH_TIMEOUT(!world.window()->isImportInProgress(), 10000);
    QCoreApplication::sendPostedEvents();
    QVERIFY2(boxes.texts.first().contains("This document can only import 2 pages."), qPrintable(boxes.texts.first()));
    QCOMPARE(boxes.texts.size(), answer == QMessageBox::Ok ? 2 : 1);
    // After OK there are 97 + 2 = 99 pages, the limit; after Cancel still 97.
    QCOMPARE(world.navigator()->pageCount(), pages);
    QCOMPARE(QApplication::overrideCursor(), nullptr);
}

// The PDF import as a person sees it, on a real X server: the busy window with its Cancel button,
// and an imported page.
class TestImportScreenshots : public QObject
{
    Q_OBJECT

private slots:
    void progressAndImportedPage();
};

void TestImportScreenshots::progressAndImportedPage()
{
    // On another platform, such as offscreen, there is no real screen to take a picture of.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Needs a real X server: the test_mainwindow_import_screens entry takes these pictures.");
    if (!hasPdftoppm())
        QSKIP("pdftoppm (poppler-utils) is not installed");
    Startup::applyStyleSheet();
    // The style sheet belongs to the application, which the tests share, so it is taken off again
    // however this test ends.
    const auto plain = qScopeGuard([] { qApp->setStyleSheet(QString()); });
    ImportWorld world;
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    {
        // The fake runner lives in this block alone: the import after it is meant to use the real
        // programs, and the box must have been answered before the block is left.
        FakeProgramRunner runner;
        // Whatever program is started waits for the cancel, so the progress window stays up for as
        // long as the picture takes.
        runner.setBehaviour([](const FakeProgramRunner::Call&, const std::atomic_bool* cancel) {
            while (!cancel->load())
                QThread::msleep(5);
            return FakeProgramRunner::ended(ProgramRun::Outcome::Cancelled, "stopped");
        });
        world.window()->importPath = world.world.dir.filePath("lesson.pdf");
        world.window()->onImportPDF();
        QVERIFY(world.window()->getProgressWidget()->isVisible());
        shootScreenArea(screen, "pdf_import_progress_with_cancel.png");
        // Has to stand ready before the click, since cancelling brings up a box that would
        // otherwise wait for a person.
        MessageBoxAnswers boxes({QMessageBox::Ok});
        world.window()->getProgressWidget()->cancelButton()->click();
        QVERIFY(QTest::qWaitFor([&] { return !world.window()->isPdfImportRunning(); }, 10000));
        QTRY_COMPARE(boxes.texts.size(), 1);
    }
    const QString pdf = world.world.dir.filePath("Fractions.pdf");
    QVERIFY(writeTestPdf(pdf, 2));
    QVERIFY(world.importPdf(pdf));
    // The new lesson's own page has index 0, so 1 is the first imported page, the one in the
    // picture.
    QCOMPARE(world.navigator()->currentPageIndex(), 1);
    shootScreenArea(screen, "pdf_imported_page.png");
}

// Both classes are declared in a .cpp file with Q_OBJECT, so their moc output has to be included
// here, after the declarations, for the program to link.
KT_TEST(TestImports)
KT_TEST(TestImportScreenshots)
#include "TestImports.moc"
