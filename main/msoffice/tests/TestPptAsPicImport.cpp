// The presentation import as pictures on the main window: with the fake presentation program every
// way an import ends (pages, the page limit's question, a stop, no slides, too few pictures, a
// file that does not open, no converter), the pictures fitted to the board and kept with the
// lesson, no file of the import's left behind; with the real converter, a presentation the test
// writes becomes pages that show its slides; and, on a real X server, the option dialog and an
// imported page for a person to look at.

#include "msoffice/ImportButton.h"
#include "msoffice/ImportPPTOptionDlg.h"
#include "msoffice/VrImpExpPptAsPicHelper.h"
#include "testsupport/ImportFixtures.h"
#include "testsupport/PptxWriter.h"
#include "testsupport/ScreenShots.h"

#include "KtTestDialogs.h"
#include "KtTestRegistry.h"
#include "core/Startup.h"
#include "ktpagenavigationwidget/KtPageNavigationWidget.h"
#include "service/FileService.h"
#include "widget/KtProgressWidget.h"

#include "canvas/Board.h"
#include "canvas/PictureElemnt.h"
#include "canvas/Slide.h"

#include "platform/FakeOfficeAutomation.h"
#include "platform/handwriting/TesseractTextRecognizer.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMutex>
#include <QScopeGuard>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

using Fixtures::PptxWriter;
using Platform::FakeOfficeAutomation;

namespace {

// One pictures import run through the main window's command to its end.
struct PictureImport
{
    explicit PictureImport(int pages = 1)
        : world(pages)
    {
        temp.use();
        VrImpExpPptAsPicHelper* importer = VrImpExpPptAsPicHelper::instance();
        QObject::connect(importer, &VrImpExpHelperBase::errorOccured, &receiver, [this](int code) { codes << code; });
        QObject::connect(importer, &VrImpExpHelperBase::stepChanged, &receiver,
                         [this](int step, int total) { steps << qMakePair(step, total); });
    }

    // A presentation file of the fake program.
    QString presentation(const FakeOfficeAutomation::Presentation& slides, const QString& name = "Unit 3.pptx")
    {
        const QString path = world.world.dir.filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write("PK presentation");
        file.close();
        office.addFile(path, slides);
        return path;
    }
    // Runs the import of path to its end; false when it did not end within the limit.
    bool run(const QString& path, int waitMs = KtTests::kWaitMs)
    {
        world.window()->importPath = path;
        world.window()->onImportPPTAsPic(99 - world.navigator()->pageCount());
        return QTest::qWaitFor([this] { return world.presentationImportEnded(codes); }, waitMs);
    }
    int pages() const { return world.navigator()->pageCount(); }

    OwnTempFolder temp;
    FakeOfficeAutomation office;
    ImportWorld world;
    QObject receiver;
    QList<int> codes;
    QList<QPair<int, int>> steps;
};

// A presentation of one slide a title, each with a blue circle below it.
bool writeTitleSlides(const QString& path, const QStringList& titles)
{
    PptxWriter writer;
    for (const QString& title : titles) {
        const int slide = writer.addSlide();
        writer.addShape(slide, PptxWriter::title(2, title, QRect(838200, 2286000, 10515600, 1600000)));
        writer.addShape(slide, PptxWriter::autoShape(3, "ellipse", QRect(9000000, 4800000, 1500000, 1500000), "4F81BD"));
    }
    return writer.write(path);
}

} // namespace

class TestPptAsPicImport : public QObject
{
    Q_OBJECT

private slots:
    void partialImport_data();
    void partialImport();
    void endings_data();
    void endings();
    void stopBetweenPages();
    void pictureFitsTheBoard();
    void fittedPicture();
    void picturesKeptWithTheLesson();
};

void TestPptAsPicImport::partialImport_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("OK imports the three pages left") << int(QMessageBox::Ok);
    QTest::newRow("Cancel imports nothing") << int(QMessageBox::Cancel);
}

void TestPptAsPicImport::partialImport()
{
    QFETCH(int, answer);
    PictureImport import(96);
    FakeOfficeAutomation::Presentation five;
    five.slides = 5;
    const QString file = import.presentation(five);
    MessageBoxAnswers boxes({answer, QMessageBox::Ok});
    QVERIFY(import.run(file));
    QCoreApplication::sendPostedEvents();
    QVERIFY2(boxes.texts.value(0).contains("This document can only import 3 pages."), qPrintable(boxes.texts.value(0)));
    if (answer == QMessageBox::Cancel) {
        QCOMPARE(import.codes, QList<int>{4});
        QCOMPARE(boxes.texts.size(), 1);
        QCOMPARE(import.pages(), 96);
        for (const QString& call : import.office.calls())
            QVERIFY2(!call.startsWith("saveCopyAs"), qPrintable(call));
    } else {
        QCOMPARE(import.codes, QList<int>{0});
        QCOMPARE(boxes.texts.size(), 2);
        QVERIFY2(boxes.texts.at(1).contains("Import Successful."), qPrintable(boxes.texts.at(1)));
        QCOMPARE(import.pages(), 99);
        for (int page = 96; page < 99; ++page) {
            const QList<PictureElemnt*> pictures = import.world.pictures(page);
            QCOMPARE(pictures.size(), 1);
            QVERIFY(pictures.first()->isPagePicture());
        }
        // 0, then 10 + 5 and 10 + 10 for the export, then a step a page: 23 of 25 at the end.
        QCOMPARE(import.steps.first(), qMakePair(0, 25));
        QCOMPARE(import.steps.last(), qMakePair(23, 25));
        // Only the slides that become pages are rendered.
        bool renderedThree = false;
        for (const QString& call : import.office.calls())
            renderedThree = renderedThree || (call.startsWith("saveAs ") && call.endsWith(" 3"));
        QVERIFY2(renderedThree, qPrintable(import.office.calls().join('\n')));
    }
    QCOMPARE(import.temp.left(), QStringList());
}

void TestPptAsPicImport::endings_data()
{
    QTest::addColumn<int>("slides");
    QTest::addColumn<int>("pictures");   // -1: one a slide
    QTest::addColumn<bool>("copyOpens");
    QTest::addColumn<QString>("file");   // "" for the presentation the fake knows
    QTest::addColumn<bool>("converter");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("told");
    QTest::addColumn<int>("added");
    QTest::newRow("two slides") << 2 << -1 << true << "" << true << 0 << "Import Successful." << 2;
    QTest::newRow("pdftoppm's picture names") << 3 << -1 << true << "Slide-0%1.png" << true << 0 << "Import Successful." << 3;
    QTest::newRow("no slides: no page") << 0 << -1 << true << "" << true << 0 << "Import Successful." << 0;
    QTest::newRow("fewer pictures than pages")
        << 3 << 2 << true << "" << true << 5 << "The presentation could not be converted to pictures." << 0;
    QTest::newRow("no pictures at all")
        << 3 << 0 << true << "" << true << 5 << "The presentation could not be converted to pictures." << 0;
    QTest::newRow("the copy does not open again")
        << 3 << -1 << false << "" << true << 5 << "The presentation could not be converted to pictures." << 0;
    QTest::newRow("a file that does not open") << 3 << -1 << true << "unknown" << true << 3 << "Unable to open the file." << 0;
    QTest::newRow("no converter") << 3 << -1 << true << "" << false << 1 << "No presentation converter is installed." << 0;
}

void TestPptAsPicImport::endings()
{
    QFETCH(int, slides);
    QFETCH(int, pictures);
    QFETCH(bool, copyOpens);
    QFETCH(QString, file);
    QFETCH(bool, converter);
    QFETCH(int, code);
    QFETCH(QString, told);
    QFETCH(int, added);
    PictureImport import;
    import.office.presentationProgram = converter;
    FakeOfficeAutomation::Presentation presentation;
    presentation.slides = slides;
    presentation.pictures = pictures;
    presentation.copyOpens = copyOpens;
    if (file.contains("%1"))
        presentation.pictureName = file;
    QString path = import.presentation(presentation);
    if (file == "unknown")
        path = import.world.world.dir.filePath("Other.pptx");
    MessageBoxAnswers boxes({QMessageBox::Ok});
    QVERIFY(import.run(path));
    QCOMPARE(import.codes, QList<int>{code});
    QTRY_COMPARE(boxes.texts.size(), 1);
    QVERIFY2(boxes.texts.first().contains(told), qPrintable(boxes.texts.first()));
    QCOMPARE(import.pages(), 1 + added);
    for (int page = 1; page <= added; ++page)
        QCOMPARE(import.world.pictures(page).size(), 1);
    QVERIFY(!import.world.window()->getProgressWidget()->isVisible());
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    QCOMPARE(import.temp.left(), QStringList());
    // The presentation program's working files go with it.
    if (converter)
        QVERIFY(import.office.calls().contains(QStringLiteral("end")));
}

void TestPptAsPicImport::stopBetweenPages()
{
    PictureImport import;
    FakeOfficeAutomation::Presentation four;
    four.slides = 4;
    const QString file = import.presentation(four);
    // Right after the first page is placed, on the import's own thread: the next checkpoint sees it.
    VrImpExpPptAsPicHelper* importer = VrImpExpPptAsPicHelper::instance();
    const QMetaObject::Connection stopAfterFirst = QObject::connect(
        importer, &VrImpExpHelperBase::stepChanged, importer,
        [importer](int step, int) {
            if (step == 10 + 2 * 4 + 1)
                importer->stop();
        },
        Qt::DirectConnection);
    const auto disconnect = qScopeGuard([stopAfterFirst] { QObject::disconnect(stopAfterFirst); });
    MessageBoxAnswers boxes({QMessageBox::Ok});
    QVERIFY(import.run(file));
    QCoreApplication::sendPostedEvents();
    QCOMPARE(import.codes, QList<int>{4});
    QCOMPARE(boxes.texts, QStringList());
    // The page made before the stop stays, with its picture.
    QCOMPARE(import.pages(), 2);
    QCOMPARE(import.world.pictures(1).size(), 1);
    QCOMPARE(import.temp.left(), QStringList());
    // The flag is down again: the next import runs whole.
    QObject::disconnect(stopAfterFirst);
    import.codes.clear();
    QVERIFY(import.run(file));
    QCOMPARE(import.codes, QList<int>{0});
    QCOMPARE(import.pages(), 6);
}

void TestPptAsPicImport::pictureFitsTheBoard()
{
    PictureImport import;
    FakeOfficeAutomation::Presentation one;
    one.slides = 1;
    one.pictureSize = QSize(1280, 720);
    const QString file = import.presentation(one);
    MessageBoxAnswers boxes({QMessageBox::Ok});
    QVERIFY(import.run(file));
    // The program was asked for pictures as large as the board shows them.
    Board* board = import.world.window()->getBoard();
    const QRectF valid = import.world.world.slides.getCurrentResolutionValidRect();
    const QRect area(0, 0, board->width(), int(valid.height()));
    QCOMPARE(import.office.options().pictureBox, area.size());
    const QList<PictureElemnt*> pictures = import.world.pictures(1);
    QCOMPARE(pictures.size(), 1);
    const QRectF fit = VrImpExpPptAsPicHelper::fittedPicture(area, QSize(1280, 720));
    QCOMPARE(QImage(pictures.first()->imageSource()).size(), QSize(qRound(fit.width()), qRound(fit.height())));
    QCOMPARE(pictures.first()->pos(), board->mapToScene(QPoint(qRound(fit.x()), qRound(fit.y()))));
    // Kept in the lesson's own folder, not in the temporary one.
    QVERIFY2(pictures.first()->imageSource().startsWith(import.world.world.files.getWorkingPath() + "/Resources/"),
             qPrintable(pictures.first()->imageSource()));
    QVERIFY(pictures.first()->imageSource().endsWith(".jpg"));
}

void TestPptAsPicImport::fittedPicture()
{
    // A 1280 x 720 slide on a board area of 1920 x 1000: 1778 x 1000 at (71, 0).
    const QRectF fit = VrImpExpPptAsPicHelper::fittedPicture(QRect(0, 0, 1920, 1000), QSize(1280, 720));
    QCOMPARE(QRect(qRound(fit.x()), qRound(fit.y()), qRound(fit.width()), qRound(fit.height())), QRect(71, 0, 1778, 1000));
}

void TestPptAsPicImport::picturesKeptWithTheLesson()
{
    const QTemporaryDir keep;
    const QString package = keep.filePath("Fractions.KTF");
    {
        PictureImport import;
        FakeOfficeAutomation::Presentation three;
        three.slides = 3;
        const QString file = import.presentation(three);
        MessageBoxAnswers boxes({QMessageBox::Ok});
        QVERIFY(import.run(file));
        QCOMPARE(import.pages(), 4);
        import.world.window()->savePath = package;
        QVERIFY(import.world.window()->saveDocument(false));
        QCOMPARE(import.temp.left(), QStringList());
    }
    ImportWorld world;
    MessageBoxAnswers answers({QMessageBox::Yes});
    world.window()->openPath = package;
    world.window()->onOpenFile();
    QCOMPARE(world.navigator()->pageCount(), 4);
    for (int page = 1; page <= 3; ++page) {
        const QList<PictureElemnt*> pictures = world.pictures(page);
        QCOMPARE(pictures.size(), 1);
        QVERIFY(pictures.first()->isPagePicture());
        QVERIFY2(!QImage(pictures.first()->imageSource()).isNull(), qPrintable(pictures.first()->imageSource()));
    }
}

// The real converter: LibreOffice and Poppler turn a presentation the test writes into pages.
class TestPresentationConverter : public QObject
{
    Q_OBJECT

private slots:
    void slidesBecomePages();
};

void TestPresentationConverter::slidesBecomePages()
{
    if (!hasPresentationConverter())
        QSKIP("LibreOffice (libreoffice-impress) or Poppler (poppler-utils) is not installed");
    OwnTempFolder temp;
    ImportWorld world;
    temp.use();
    const QStringList titles{"Fractions", "Decimals", "Percent"};
    const QString file = world.world.dir.filePath("Numbers lesson.pptx");
    QVERIFY(writeTitleSlides(file, titles));
    QList<int> codes;
    QObject receiver;
    QObject::connect(VrImpExpPptAsPicHelper::instance(), &VrImpExpHelperBase::errorOccured, &receiver,
                     [&codes](int code) { codes << code; });
    MessageBoxAnswers boxes({QMessageBox::Ok});
    world.window()->importPath = file;
    world.window()->onImportPPTAsPic(98);
    // A first start of LibreOffice in a fresh profile takes a while on a busy machine.
    QVERIFY(QTest::qWaitFor([&] { return world.presentationImportEnded(codes); }, 300000));
    QCOMPARE(codes, QList<int>{0});
    QCOMPARE(world.navigator()->pageCount(), 4);
    Platform::TesseractTextRecognizer reader;
    for (int page = 1; page <= 3; ++page) {
        const QList<PictureElemnt*> pictures = world.pictures(page);
        QCOMPARE(pictures.size(), 1);
        const QImage picture(pictures.first()->imageSource());
        QVERIFY(!picture.isNull());
        const Result<QString> text = reader.recognize(picture, QStringLiteral("1033"));
        QVERIFY2(text, qPrintable(text.error()));
        QVERIFY2(text.value().contains(titles.at(page - 1), Qt::CaseInsensitive), qPrintable(text.value()));
    }
    // LibreOffice's profile, its PDF, the copy and the rendered slides are gone.
    QCOMPARE(temp.left(), QStringList());
}

// The option dialog and an imported page as a person sees them, on a real X server.
class TestPresentationScreenshots : public QObject
{
    Q_OBJECT

private slots:
    void dialogAndImportedPage();
};

void TestPresentationScreenshots::dialogAndImportedPage()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Needs a real X server: the test_msoffice_screens entry takes these pictures.");
    Startup::applyStyleSheet();
    const auto plain = qScopeGuard([] { qApp->setStyleSheet(QString()); });
    OwnTempFolder temp;
    ImportWorld world;
    temp.use();
    // The real converter's page where there is one, else the fake program's.
    std::unique_ptr<FakeOfficeAutomation> office;
    const QString file = world.world.dir.filePath("Numbers lesson.pptx");
    if (hasPresentationConverter()) {
        QVERIFY(writeTitleSlides(file, {"Fractions", "Decimals"}));
    } else {
        office = std::make_unique<FakeOfficeAutomation>();
        FakeOfficeAutomation::Presentation two;
        two.slides = 2;
        QFile(file).open(QIODevice::WriteOnly);
        office->addFile(file, two);
    }
    QList<int> codes;
    QObject receiver;
    QObject::connect(VrImpExpPptAsPicHelper::instance(), &VrImpExpHelperBase::errorOccured, &receiver,
                     [&codes](int code) { codes << code; });
    world.window()->importPath = file;
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    bool shot = false;
    KtTests::whenShown(KtTests::isA<ImportPPTOptionDlg>(), [&shot, screen](QWidget& shown) {
        auto& dialog = static_cast<ImportPPTOptionDlg&>(shown);
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        shootScreenArea(dialog.frameGeometry().adjusted(-40, -40, 40, 40).intersected(screen), "presentation_import_dialog.png");
        shot = true;
        dialog.picturesButton()->click();
    });
    MessageBoxAnswers boxes({QMessageBox::Ok});
    world.window()->onImportPPT();
    QVERIFY(shot);
    QVERIFY(QTest::qWaitFor([&] { return world.presentationImportEnded(codes); }, 300000));
    QCOMPARE(codes, QList<int>{0});
    QTRY_COMPARE(boxes.texts.size(), 1);
    QCOMPARE(world.navigator()->currentPageIndex(), 1);
    shootScreenArea(screen, "presentation_imported_page.png");
}

KT_TEST(TestPptAsPicImport)
KT_TEST(TestPresentationConverter)
KT_TEST(TestPresentationScreenshots)
#include "TestPptAsPicImport.moc"
