// The capture popup with its three kinds, the lasso overlay and the capture save dialog.
#include "mainwindow/MainWindow.h"
#include "core/ProgramFlags.h"
#include "service/FileService.h"
#include "service/ModeService.h"
#include "service/SlideService.h"
#include "toolbar/KtCaptureFormWidget.h"
#include "widget/KtCaptureSaveDialog.h"
#include "widget/KtIrregularCapture.h"
#include "widget/KtScreenCapture.h"
#include "widget/KtSvgTextButtonWidget.h"
#include "widget/KtSvgToolButton.h"
#include "widget/KtTimeMsgBox.h"

#include "utils/tests/DesignScreen.h"
#include "testsupport/CoreFixtures.h"
#include "KitTestHelpers.h"
#include "KtTestRegistry.h"

#include "canvas/Board.h"
#include "canvas/PictureElemnt.h"
#include "canvas/Slide.h"
#include "canvas/UndoManager.h"
#include "platform/FakeScreenGrab.h"
#include "platform/Folders.h"

#include <QDir>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace KitTest;

namespace {

// The board program as far as a capture reaches: a main window with its board and one page, the
// mode service that inserts, and the file service whose temporary folder receives the files.
struct CaptureWorld
{
    // Members are built in this order and destroyed in reverse: dir must exist before its path
    // goes to the folder override, and the popup goes before the window it was made with, both
    // before the services.
    DesignScreen design;
    Platform::FakeScreenGrab desktop;
    QTemporaryDir dir;
    Platform::FoldersOverride folders{dir.path()};
    FakeApplication app;
    FileService files;
    ModeService modes;
    SlideService slides;
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<KtCaptureFormWidget> popup;

    explicit CaptureWorld(const QRect& screen = QRect(0, 0, 1920, 1080))
        : design(screen)
    {
        // QFAIL returns from the lambda only: an error text marks the test as failed, but the code
        // that reported it runs on.
        files.setErrorPresenter([](const QString&, const QString& text) { QFAIL(qPrintable(text)); });
        files.initialize();
        // The window makes the board's tool link.
        useFreeToolLinkPort();
        window = std::make_unique<MainWindow>(&app);
        app.mainWindow = window.get();
        app.fileService = &files;
        app.modeService = &modes;
        slides.setApplication(&app);
        app.slideService = &slides;
        window->getPageNavigationWidget()->addDefaultPage();
        modes.setApplication(&app);
        modes.initialize();
        popup = std::make_unique<KtCaptureFormWidget>(&app, 1, window.get());
    }

    Board* board() const { return window->getBoard(); }
    QList<PictureElemnt*> pictures(Slide* slide) const
    {
        QList<PictureElemnt*> found;
        for (IElement* element : slide->elements())
            if (auto* picture = dynamic_cast<PictureElemnt*>(element))
                found.append(picture);
        return found;
    }
    QStringList tempFiles() const { return QDir(files.getTempPath()).entryList(QDir::Files); }
};

// Runs a start slot and waits for the delayed grab.
void runCapture(KtCaptureFormWidget& popup, void (KtCaptureFormWidget::*start)(), Platform::FakeScreenGrab& desktop)
{
    // Counts from the requests made so far, so a test can capture more than once. If no grab comes
    // in time, QTRY_COMPARE returns from this helper alone and the calling test runs on, already
    // marked as failed.
    const int before = desktop.requests.size();
    (popup.*start)();
    QTRY_COMPARE(desktop.requests.size(), before + 1);
}

// Cuts nothing away: only the pixel format changes, to 32 bits with an alpha channel.
QImage opaquePart(const QImage& image)
{
    return image.convertToFormat(QImage::Format_ARGB32);
}

} // namespace

// The capture tests take their pixels from a fake desktop, not from the real screen. A slot ending
// in _data fills the table for the slot it is named after, which Qt Test then runs once per row.
class TestCapture : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void wholeScreenGoesOnTheCurrentPage_data();
    void wholeScreenGoesOnTheCurrentPage();
    void rectangleOntoANewPage();
    void freeHandWithoutMovingGivesTheWholeScreen();
    void unsavedCaptureInsertsNothing_data();
    void unsavedCaptureInsertsNothing();
    void popupsHiddenBeforeTheGrab();

    void lassoCutsTheClosedOutline();
    void lassoEndsWithoutAPicture_data();
    void lassoEndsWithoutAPicture();
    void lassoScalesPenAndSign();

    void saveDialogReportsAndCloses_data();
    void saveDialogReportsAndCloses();
};

void TestCapture::initTestCase()
{
    // QSignalSpy can record an argument only if the meta-type system knows its type, under the
    // name used in the signal's signature.
    qRegisterMetaType<MenuClickedType>("MenuClickedType");
}

void TestCapture::cleanup()
{
    // The flag and the single message bubble outlive a test. cleanup runs after every data row,
    // also after a failed one, so neither carries over into the next.
    modalDialogOpen = false;
    KtTimeMsgBox::instance()->hide();
}

void TestCapture::wholeScreenGoesOnTheCurrentPage_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QSize>("size");
    // The picture keeps the screen's shape within a limit 200 pixels smaller each way. Height is
    // the tighter side here: 1920 * 880 / 1080 = 1564.4, so the width is 1564.
    QTest::newRow("1920 x 1080: fits 1720 x 880") << QRect(0, 0, 1920, 1080) << QSize(1564, 880);
    // The limit here is 1080 x 824, and 1280 * 824 / 1024 = 1030. The left edge at 1920 shows that
    // the grab is requested in desktop coordinates.
    QTest::newRow("the second of two screens only") << QRect(1920, 0, 1280, 1024) << QSize(1030, 824);
}

void TestCapture::wholeScreenGoesOnTheCurrentPage()
{
    QFETCH(QRect, screen);
    QFETCH(QSize, size);
    CaptureWorld world(screen);
    Platform::FakeScreenGrab& desktop = world.desktop;
    KtCaptureFormWidget& popup = *world.popup;
    Slide* page = world.board()->currentSlide();

    runCapture(popup, &KtCaptureFormWidget::on_fullDesktopCapture_slot, desktop);
    QCOMPARE(desktop.requests.last(), screen);
    const QList<PictureElemnt*> pictures = world.pictures(page);
    QCOMPARE(pictures.size(), 1);
    QCOMPARE(pictures[0]->pos(), QPointF(100, 30));
    QCOMPARE(pictures[0]->displaySize().toSize(), size);
    QVERIFY(pictures[0]->isSelected());
    QVERIFY(world.board()->undoManager()->canUndo());
    // The file lies in the temporary folder under a new id.
    QCOMPARE(world.tempFiles().size(), 1);
    QCOMPARE(QFileInfo(pictures[0]->imageSource()).absolutePath(), QFileInfo(world.files.getTempPath()).absoluteFilePath());
    // The file itself holds the reduced picture, not a full-size grab that is only displayed
    // smaller.
    QCOMPARE(QImage(pictures[0]->imageSource()).size(), size);
}

void TestCapture::rectangleOntoANewPage()
{
    const QRect screen(0, 0, 1920, 1080);
    CaptureWorld world(screen);
    Platform::FakeScreenGrab& desktop = world.desktop;
    KtCaptureFormWidget& popup = *world.popup;
    Slide* first = world.board()->currentSlide();

    runCapture(popup, &KtCaptureFormWidget::on_CaptureRule_slot, desktop);
    KtScreenCapture* overlay = popup.rectangleOverlay();
    QVERIFY(overlay->isVisible());
    QCOMPARE(overlay->geometry(), screen);
    QVERIFY(modalDialogOpen);

    // Both corners belong to the rectangle: x 100 to 299 and y 100 to 199 give the 200 x 100
    // picture checked below.
    press(overlay, QPoint(100, 100));
    moveHeld(overlay, QPoint(299, 199));
    release(overlay, QPoint(299, 199));
    overlay->grab();
    overlay->onCaptureMenuClicked(CaptureSaveToBoard);
    QVERIFY(!overlay->isVisible());
    QVERIFY(!modalDialogOpen);

    // A page after the first, current, holding the picture at (550, 300).
    QCOMPARE(world.board()->slides().size(), 2);
    Slide* added = world.board()->currentSlide();
    QVERIFY(added != first);
    QCOMPARE(world.board()->slides().indexOf(added), 1);
    QVERIFY(world.pictures(first).isEmpty());
    const QList<PictureElemnt*> pictures = world.pictures(added);
    QCOMPARE(pictures.size(), 1);
    QCOMPARE(pictures[0]->pos(), QPointF(550, 300));
    QCOMPARE(pictures[0]->displaySize().toSize(), QSize(200, 100));
    QCOMPARE(world.window->getPageNavigationWidget()->getAllPageIds(), first->getID() + ";" + added->getID() + ";");

    // "Cancel" and "Save Image to File" put nothing on a page.
    popup.on_finishCapture_slot(overlay->selectedPixmap(), CaptureCancel);
    popup.on_finishCapture_slot(overlay->selectedPixmap(), CaptureSaveToFile);
    QCOMPARE(world.pictures(added).size(), 1);
    QCOMPARE(world.board()->slides().size(), 2);
}

// The press point is not part of the outline, so a release without a move leaves the outline
// empty. The result is a fully transparent picture of the whole screen, which is still inserted on
// the current page.
void TestCapture::freeHandWithoutMovingGivesTheWholeScreen()
{
    const QRect screen(0, 0, 1920, 1080);
    CaptureWorld world(screen);
    Platform::FakeScreenGrab& desktop = world.desktop;
    KtCaptureFormWidget& popup = *world.popup;

    runCapture(popup, &KtCaptureFormWidget::on_CaptureUnRule_slot, desktop);
    KtIrregularCapture* lasso = popup.lassoOverlay();
    QVERIFY(lasso->isVisible());
    QVERIFY(modalDialogOpen);
    press(lasso, QPoint(300, 300));
    release(lasso, QPoint(300, 300));
    QVERIFY(!lasso->isVisible());
    QVERIFY(!modalDialogOpen);

    const QList<PictureElemnt*> pictures = world.pictures(world.board()->currentSlide());
    QCOMPARE(pictures.size(), 1);
    QCOMPARE(pictures[0]->pos(), QPointF(550, 300));
    const QImage saved(pictures[0]->imageSource());
    // Stored at the full 1920 x 1080, unlike the whole-screen capture, which is reduced to 1564 x
    // 880 before it is written.
    QCOMPARE(saved.size(), screen.size());
    QVERIFY(isTransparent(opaquePart(saved)));
}

void TestCapture::unsavedCaptureInsertsNothing_data()
{
    QTest::addColumn<QString>("fault");
    QTest::newRow("the temporary folder cannot be made") << "folder";
    QTest::newRow("the picture cannot be written") << "picture";
    QTest::newRow("no file service") << "service";
}

void TestCapture::unsavedCaptureInsertsNothing()
{
    QFETCH(QString, fault);
    CaptureWorld world;
    Platform::FakeScreenGrab& desktop = world.desktop;
    KtCaptureFormWidget& popup = *world.popup;
    if (fault == "folder") {
        // A file where the folder should be.
        QDir(world.files.getTempPath()).removeRecursively();
        // The folder had to go first, since a file cannot take the name of an existing folder.
        // QTemporaryDir::filePath accepts relative names only, hence the conversion.
        writeFile(world.dir, QDir(world.dir.path()).relativeFilePath(world.files.getTempPath()), "not a folder");
    } else if (fault == "picture") {
        desktop.available = false;   // nothing to write
    } else {
        // The popup already exists, so this row passes only if the file service is looked up at
        // capture time and null is handled.
        world.app.fileService = nullptr;
    }

    runCapture(popup, &KtCaptureFormWidget::on_fullDesktopCapture_slot, desktop);
    QVERIFY(world.pictures(world.board()->currentSlide()).isEmpty());
    QVERIFY(!world.board()->undoManager()->canUndo());
    QVERIFY(KtTimeMsgBox::instance()->isVisible());
    QVERIFY(KtTimeMsgBox::instance()->findChild<QLabel*>()->text().contains("Nothing was inserted"));
    if (fault == "picture")
        QVERIFY(world.tempFiles().isEmpty());
}

void TestCapture::popupsHiddenBeforeTheGrab()
{
    CaptureWorld world;
    Platform::FakeScreenGrab& desktop = world.desktop;
    // The main window's own capture popup: the one its popup switch closes.
    KtCaptureFormWidget& popup = *world.window->getCaptureFormWidget();
    world.window->show();
    popup.show();
    popup.on_fullDesktopCapture_slot();
    // Hidden at once; the screen is taken 20 ms later, with the popup gone.
    QVERIFY(!popup.isVisible());
    // No request yet when the slot returns: a grab made inside it could catch the popup before the
    // window system has taken it off the screen.
    QCOMPARE(desktop.requests.size(), 0);
    QTRY_COMPARE(desktop.requests.size(), 1);

    // Desktop mode's popup asks desktop mode to hide its popups instead.
    KtCaptureFormWidget desktopPopup(&world.app, 0, world.window.get());
    QSignalSpy hide(&desktopPopup, &KtCaptureFormWidget::on_hideSecondwidget_signal);
    desktopPopup.on_CaptureUnRule_slot();
    QCOMPARE(hide.count(), 1);
    QTRY_COMPARE(desktop.requests.size(), 2);
    desktopPopup.lassoOverlay()->close();
}

void TestCapture::lassoCutsTheClosedOutline()
{
    const QRect screen(0, 0, 400, 300);
    DesignScreen guard(screen);
    Platform::FakeScreenGrab desktop;
    KtIrregularCapture lasso;
    QSignalSpy finished(&lasso, &KtIrregularCapture::on_finishCapture_signal);
    lasso.startCapture(desktop.grab(screen));
    QCOMPARE(lasso.geometry(), screen);

    // Drawing starts with a press; the press point itself is not part of the outline.
    press(&lasso, QPoint(5, 5));
    for (const QPoint& p : {QPoint(100, 50), QPoint(300, 50), QPoint(200, 250)})
        moveHeld(&lasso, p);
    QCOMPARE(lasso.outline().size(), 3);
    // On screen the outline stays open: no segment from the last point back to the first.
    const QImage shown = render(&lasso);
    // (250, 150) is the middle of the drawn side from (300, 50) to (200, 250); (150, 150) is the
    // middle of the open side from (200, 250) to (100, 50). The tolerance of 60 lets antialiased
    // pixels pass.
    QVERIFY(near(shown.pixelColor(250, 150), Qt::blue, 60));
    QVERIFY(!near(shown.pixelColor(150, 150), Qt::blue, 60));

    release(&lasso, QPoint(200, 250));
    QCOMPARE(finished.count(), 1);
    const QImage cut = finished.at(0).at(0).value<QPixmap>().toImage();
    // The cut is the outline's bounding box with both ends counted: x 100 to 300 and y 50 to 250,
    // each 201 pixels. Its corner is desktop point (100, 50), so (100, 20) in the cut is (200, 70)
    // on the desktop.
    QCOMPARE(cut.size(), QSize(201, 201));
    // Inside the closed triangle the desktop, outside it transparent.
    QCOMPARE(cut.pixelColor(100, 20), desktop.colourAt(QPoint(200, 70)));
    // This is desktop point (105, 240); at that height the triangle spans only x 195 to 205.
    QCOMPARE(qAlpha(cut.pixel(5, 190)), 0);
    QVERIFY(lasso.outline().isEmpty());

    // An outline of one point gives a transparent 1 x 1 picture.
    lasso.startCapture(desktop.grab(screen));
    // The same lasso is used again: the release emptied its outline, so this result is made from
    // one point, not four, and arrives as entry 1 of the spy.
    press(&lasso, QPoint(5, 5));
    moveHeld(&lasso, QPoint(50, 60));
    release(&lasso, QPoint(50, 60));
    const QImage dot = finished.at(1).at(0).value<QPixmap>().toImage();
    QCOMPARE(dot.size(), QSize(1, 1));
    QCOMPARE(qAlpha(dot.pixel(0, 0)), 0);
}

void TestCapture::lassoEndsWithoutAPicture_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("a press on the exit sign") << "exit";
    QTest::newRow("closed by the window manager") << "close";
}

// Both ways out must leave the same state: overlay hidden, modal flag cleared and no finished
// signal, so no picture reaches a page.
void TestCapture::lassoEndsWithoutAPicture()
{
    QFETCH(QString, way);
    const QRect screen(0, 0, 1920, 1080);
    DesignScreen guard(screen);
    Platform::FakeScreenGrab desktop;
    KtIrregularCapture lasso;
    QSignalSpy finished(&lasso, &KtIrregularCapture::on_finishCapture_signal);
    lasso.startCapture(desktop.grab(screen));
    QVERIFY(modalDialogOpen);
    // A right press is ignored: it neither starts an outline nor hits the sign.
    press(&lasso, lasso.exitSignRect().center(), Qt::RightButton);
    moveHeld(&lasso, QPoint(10, 10), Qt::RightButton);
    QVERIFY(lasso.outline().isEmpty());
    QVERIFY(lasso.isVisible());

    if (way == "exit")
        press(&lasso, lasso.exitSignRect().center());
    else
        lasso.close();
    QVERIFY(!lasso.isVisible());
    QCOMPARE(finished.count(), 0);
    QVERIFY(!modalDialogOpen);
}

void TestCapture::lassoScalesPenAndSign()
{
    // Twice 1920 x 1080, so 64 becomes 128, and centring gives (3840 - 128) / 2 = 1856 and (2160 -
    // 128) / 2 = 1016.
    const QRect screen(0, 0, 3840, 2160);
    DesignScreen guard(screen);
    Platform::FakeScreenGrab desktop;
    KtIrregularCapture lasso;
    lasso.startCapture(desktop.grab(screen));
    // The sign at twice its stored 64 x 64, in the middle of the picture.
    QCOMPARE(lasso.exitSignRect(), QRect(1856, 1016, 128, 128));
    press(&lasso, QPoint(5, 5));
    moveHeld(&lasso, QPoint(100, 500));
    moveHeld(&lasso, QPoint(300, 500));
    const QImage shown = render(&lasso);
    // A horizontal stroke 4 pixels wide: rows 498 to 501.
    int rows = 0;
    // Column 200 is halfway along the stroke from x 100 to 300, away from its ends. Of the 20 rows
    // read, exactly four around y = 500 have to be blue.
    for (int y = 490; y < 510; ++y)
        rows += near(shown.pixelColor(200, y), Qt::blue, 60) ? 1 : 0;
    QCOMPARE(rows, 4);
    lasso.close();
}

void TestCapture::saveDialogReportsAndCloses_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("closedBeforeTheSignal");
    QTest::newRow("Add to Current Page: 0") << 0 << false;
    QTest::newRow("Add to New Page: 1, after closing") << 1 << true;
    QTest::newRow("Save Image to File: 2") << 2 << false;
}

// The number reported equals the button's place from the left, and each choice accepts the dialog.
// Only for the new page must the dialog be hidden already when the signal arrives, so visibility
// is recorded inside the handler.
void TestCapture::saveDialogReportsAndCloses()
{
    QFETCH(int, button);
    QFETCH(bool, closedBeforeTheSignal);
    DesignScreen guard(QRect(0, 0, 1920, 1080));
    KtCaptureSaveDialog dialog(QStringLiteral("Sprel Pro V2.0"));
    QCOMPARE(dialog.size(), QSize(500, 180));
    QCOMPARE(dialog.titleHeight(), 32);
    // The mask keeps the window type bits. With both hints added, the comparison proves that
    // stay-on-top is off and ignores other flags.
    QCOMPARE(dialog.windowFlags() & (Qt::WindowType_Mask | Qt::WindowStaysOnTopHint | Qt::FramelessWindowHint),
             Qt::Tool | Qt::FramelessWindowHint);

    QList<KtSvgTextButtonWidget*> buttons = dialog.findChildren<KtSvgTextButtonWidget*>();
    QCOMPARE(buttons.size(), 3);
    // findChildren follows the object tree, not the screen, so sorting by x makes index 0 the
    // leftmost button.
    std::sort(buttons.begin(), buttons.end(), [](QWidget* a, QWidget* b) { return a->x() < b->x(); });
    dialog.show();
    QList<int> modes;
    bool visibleAtSignal = false;
    connect(&dialog, &KtCaptureSaveDialog::signal_savePixmapMode, &dialog, [&](int mode) {
        modes.append(mode);
        visibleAtSignal = dialog.isVisible();
    });
    buttons[button]->getToolButton()->click();
    QCOMPARE(modes, QList<int>{button});
    QCOMPARE(visibleAtSignal, !closedBeforeTheSignal);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));

    // The title band's close button rejects without a choice.
    dialog.show();
    dialog.getCloseButton()->click();
    // Still the one entry from the click above: the close button sent no choice.
    QCOMPARE(modes.size(), 1);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

KT_TEST(TestCapture)
#include "TestCapture.moc"
