// A lesson comes back as it was saved, by every road it can come back: named at start-up, by the
// Open command, handed over to the running board, and recovered after a crash. Every page shows
// its elements and background where and as they were, and a press at a point of the screen lands
// on the page where it landed before.
#include "testsupport/LessonFixtures.h"
#include "testsupport/MainWindowFixtures.h"

#include "KtTestRegistry.h"
#include "document/KtZipFile.h"
#include "ktpagenavigationwidget/KtPageNavigationWidget.h"
#include "ktpagenavigationwidget/KtThumnailTreeWidget/KtThumnailTreeWidget.h"
#include "service/FileService.h"

#include "platform/ScreenshotFolder.h"

#include "canvas/AddAction.h"
#include "canvas/Board.h"
#include "canvas/ChangeElementLockAction.h"
#include "canvas/IElement.h"
#include "canvas/InkElement.h"
#include "canvas/Slide.h"
#include "canvas/UndoManager.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGraphicsItem>
#include <QGuiApplication>
#include <QImage>
#include <QLineF>
#include <QMessageBox>
#include <QScreen>
#include <QTransform>
#include <QtTest>

namespace {

// The whole screen the tests run on, so the window is placed alike on every road.
QRect screenArea()
{
    return QGuiApplication::primaryScreen()->geometry();
}

// What the teacher has of one page on the board.
struct PageView
{
    QTransform transform;   // the view's
    QPointF pressed;        // the page point under a press at (300, 300) of the board
    QRectF area;            // the page area on the page
    QImage picture;         // the board as shown
};

QString describe(const PageView& view)
{
    return QStringLiteral("scale %1, press at %2,%3, page area %4,%5 %6 x %7")
        .arg(view.transform.m11())
        .arg(view.pressed.x())
        .arg(view.pressed.y())
        .arg(view.area.x())
        .arg(view.area.y())
        .arg(view.area.width())
        .arg(view.area.height());
}

// Each page shown in turn, as the page panel shows it. Every page is shown and left once before:
// a sound's player mark is a state of the run, shown from its placing until its page is left,
// and not a part of the lesson.
QList<PageView> viewsOf(MainWindowWorld& world)
{
    QList<PageView> views;
    Board* board = world.window->getBoard();
    KtPageNavigationWidget* pages = world.window->getPageNavigationWidget();
    for (int i = pages->pageCount() - 1; i >= 0; --i) {
        pages->setCurrentPage(i);
        QCoreApplication::processEvents();
    }
    for (int i = 0; i < pages->pageCount(); ++i) {
        pages->setCurrentPage(i);
        QCoreApplication::processEvents();
        Slide* slide = board->currentSlide();
        PageView view;
        view.transform = board->transform();
        view.pressed = board->mapToScene(QPoint(300, 300));
        view.area = slide && slide->backgroundItem() ? slide->backgroundItem()->sceneBoundingRect() : QRectF();
        view.picture = board->viewport()->grab().toImage();
        views << view;
    }
    pages->setCurrentPage(0);
    return views;
}

// The smallest rectangle holding every pixel in which a and b differ (of the same size).
QRect differingPixels(const QImage& a, const QImage& b)
{
    QRect box;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                box |= QRect(x, y, 1, 1);
    return box;
}

// The pages on which after differs from before, "" when they agree.
QString viewDifference(const QList<PageView>& before, const QList<PageView>& after)
{
    if (before.size() != after.size())
        return QStringLiteral("%1 pages / %2").arg(before.size()).arg(after.size());
    QStringList differences;
    for (int i = 0; i < before.size(); ++i) {
        const PageView& a = before[i];
        const PageView& b = after[i];
        const bool placed = qFuzzyCompare(a.transform.m11(), b.transform.m11())
                            && qFuzzyCompare(a.transform.m22(), b.transform.m22())
                            && QLineF(a.pressed, b.pressed).length() < 0.01 && a.area == b.area;
        const bool looksAlike = !a.picture.isNull() && a.picture == b.picture;
        if (!placed)
            differences << QStringLiteral("page %1: %2 / %3").arg(i + 1).arg(describe(a), describe(b));
        else if (!looksAlike && a.picture.size() != b.picture.size())
            differences << QStringLiteral("page %1 looks different").arg(i + 1);
        else if (!looksAlike) {
            const QRect box = differingPixels(a.picture, b.picture);
            differences << QStringLiteral("page %1 differs at %2,%3 %4 x %5")
                               .arg(i + 1)
                               .arg(box.x())
                               .arg(box.y())
                               .arg(box.width())
                               .arg(box.height());
        }
        if (!placed || !looksAlike) {
            // Both pictures for a person to compare.
            Platform::saveScreenshot(a.picture, QStringLiteral("round_trip_page_%1_saved.png").arg(i + 1));
            Platform::saveScreenshot(b.picture, QStringLiteral("round_trip_page_%1_reopened.png").arg(i + 1));
        }
    }
    return differences.join(QLatin1Char('\n'));
}

} // namespace

class TestLessonRoundTrip : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void comesBackAsSaved_data();
    void comesBackAsSaved();
    void savedAgainBeforeItsPagesAreShown();
    void pagesLeftBehindGoBackToRecords();
    void firstPageGoesBackToRecordsToo();
    void missingPicturesAreDrawnAsTheirRowsComeIntoView();

private:
    QTemporaryDir m_dir;
    QString m_package;
    QString m_left;   // the working folder as a crash leaves it
    LessonSnapshot m_saved;
    QList<PageView> m_views;
};

void TestLessonRoundTrip::initTestCase()
{
    m_package = m_dir.filePath("Everything.KTF");
    m_left = m_dir.filePath("left");
    // As the program starts: the window shown, then the first page of a new lesson.
    MainWindowWorld world(screenArea());
    world.start(false);
    world.showAt(screenArea());
    world.window->checkRecoverDocuments();
    QCOMPARE(buildFullLesson(world), QString());
    m_saved = takeSnapshot(world);
    m_views = viewsOf(world);
    QCOMPARE(m_views.size(), 5);
    QCOMPARE(leaveAsAfterACrash(world, m_left), QString());
    world.window->savePath = m_package;
    QVERIFY(world.window->saveDocument(false));
}

void TestLessonRoundTrip::comesBackAsSaved_data()
{
    QTest::addColumn<QString>("road");
    QTest::newRow("named at start-up") << "start-up";
    QTest::newRow("the Open command") << "open";
    QTest::newRow("handed over to the running board") << "hand-over";
    QTest::newRow("recovered after a crash") << "recovery";
}

void TestLessonRoundTrip::comesBackAsSaved()
{
    QFETCH(QString, road);
    MainWindowWorld world(screenArea());
    world.start(road == "open" || road == "hand-over");
    world.showAt(screenArea());
    MessageBoxAnswers answers({QMessageBox::Yes});
    if (road == "start-up") {
        world.window->setOpenRunFilePath(m_package, false);
    } else if (road == "open") {
        world.window->openPath = m_package;
        world.window->onOpenFile();
    } else if (road == "hand-over") {
        world.window->onOPenKTFDocument(m_package);
        QCOMPARE(answers.texts.size(), 1);
    } else {
        const QString left = world.dir.filePath("left");
        QVERIFY(FileService::copyDirectory(m_left, left));
        world.window->onOuterRecoverDocument(left);
    }
    // The second page is not shown yet: its last strokes wait as records.
    KtPageNavigationWidget* pages = world.window->getPageNavigationWidget();
    Slide* second = pages->pageCount() > 1 ? world.window->getBoard()->getSlideById(pages->getPageId(1)) : nullptr;
    QVERIFY(second && second->hasUnbuiltStrokes());
    const QString records = m_saved.differenceTo(takeSnapshot(world));
    QVERIFY2(records.isEmpty(), qPrintable(records));
    const QString shown = viewDifference(m_views, viewsOf(world));
    QVERIFY2(shown.isEmpty(), qPrintable(shown));
}

void TestLessonRoundTrip::savedAgainBeforeItsPagesAreShown()
{
    // Opened and saved at once, with the strokes of its other pages still records, then opened
    // again: nothing of those pages may be lost or changed by the save.
    const QString again = m_dir.filePath("Again.KTF");
    {
        MainWindowWorld world(screenArea());
        world.start(true);
        world.showAt(screenArea());
        world.window->openPath = m_package;
        world.window->onOpenFile();
        KtPageNavigationWidget* pages = world.window->getPageNavigationWidget();
        QCOMPARE(pages->pageCount(), 5);
        QVERIFY(world.window->getBoard()->getSlideById(pages->getPageId(1))->hasUnbuiltStrokes());
        world.window->savePath = again;
        QVERIFY(world.window->saveDocument(true));
    }
    MainWindowWorld world(screenArea());
    world.start(true);
    world.showAt(screenArea());
    world.window->openPath = again;
    world.window->onOpenFile();
    const QString records = m_saved.differenceTo(takeSnapshot(world));
    QVERIFY2(records.isEmpty(), qPrintable(records));
    const QString shown = viewDifference(m_views, viewsOf(world));
    QVERIFY2(shown.isEmpty(), qPrintable(shown));
}

void TestLessonRoundTrip::pagesLeftBehindGoBackToRecords()
{
    MainWindowWorld world(screenArea());
    world.start(true);
    world.showAt(screenArea());
    world.window->openPath = m_package;
    world.window->onOpenFile();
    KtPageNavigationWidget* pages = world.window->getPageNavigationWidget();
    Board* board = world.window->getBoard();
    QCOMPARE(pages->pageCount(), 5);
    const auto page = [&](int i) { return board->getSlideById(pages->getPageId(i)); };
    const auto show = [&](int i) {
        pages->setCurrentPage(i);
        QCoreApplication::processEvents();
    };
    // Each page shown in turn: a page shown some pages ago holds its records again, and comes
    // back as it was when shown again (the round trips above compare every page shown so).
    for (int i = 0; i < 5; ++i)
        show(i);
    QVERIFY(page(1)->hasUnbuiltStrokes());
    QVERIFY(!page(4)->hasUnbuiltStrokes());
    // Shown again, every page looks as it did when the lesson was saved.
    const QString shown = viewDifference(m_views, viewsOf(world));
    QVERIFY2(shown.isEmpty(), qPrintable(shown));

    // A stroke written on a page is no edit of the strokes it was built from: they go back, the
    // new one stays, and its undo step still finds it.
    show(1);
    InkElement* written = fixtureStroke(400, Qt::blue);
    page(1)->add(written, false);
    board->undoManager()->push(new AddAction(page(1), written));
    for (int i : {2, 3, 4})
        show(i);
    QVERIFY(page(1)->hasUnbuiltStrokes());
    QCOMPARE(written->scene(), page(1));
    for (int step = 0; step < 10 && written->scene(); ++step)
        board->undoManager()->undo(1);
    QVERIFY(!written->scene());
    QCOMPARE(board->currentSlide(), page(1));

    // A page whose stroke an undo step holds stays built: the step, undone after the teacher went
    // through the other pages, finds its stroke (the sanitiser build would tell otherwise).
    show(1);
    QVERIFY(!page(1)->hasUnbuiltStrokes());
    InkElement* stroke = nullptr;
    for (IElement* e : page(1)->elements())
        if (!stroke)
            stroke = dynamic_cast<InkElement*>(e);
    QVERIFY(stroke);
    stroke->setLocked(true);
    board->undoManager()->push(new ChangeElementLockAction({stroke}, false, nullptr));
    for (int i : {2, 3, 4, 0})
        show(i);
    QVERIFY(!page(1)->hasUnbuiltStrokes());
    for (int step = 0; step < 10 && stroke->isLocked(); ++step)
        board->undoManager()->undo(1);
    QVERIFY(!stroke->isLocked());
    QCOMPARE(board->currentSlide(), page(1));
}

void TestLessonRoundTrip::firstPageGoesBackToRecordsToo()
{
    // A lesson whose first page ends in plain strokes, as a handwritten one does: that page is
    // built ahead on worker threads while the lesson opens, and goes back to its records like any
    // other once the teacher has gone on.
    const QString package = m_dir.filePath("Strokes.KTF");
    {
        MainWindowWorld world(screenArea());
        world.start(true);
        world.showAt(screenArea());
        KtPageNavigationWidget* pages = world.window->getPageNavigationWidget();
        for (int i = 1; i < 5; ++i)
            pages->addPage(TYPE_PAGE::WHITE_PAGE);
        QCOMPARE(pages->pageCount(), 5);
        for (int i = 0; i < 5; ++i)
            world.window->getBoard()->getSlideById(pages->getPageId(i))->add(fixtureStroke(20 + i, Qt::red), false);
        world.window->savePath = package;
        QVERIFY(world.window->saveDocument(false));
    }
    MainWindowWorld world(screenArea());
    world.start(true);
    world.showAt(screenArea());
    world.window->openPath = package;
    world.window->onOpenFile();
    KtPageNavigationWidget* pages = world.window->getPageNavigationWidget();
    QCOMPARE(pages->pageCount(), 5);
    Slide* first = world.window->getBoard()->getSlideById(pages->getPageId(0));
    QVERIFY(first && !first->hasUnbuiltStrokes());
    for (int i = 0; i < 5; ++i) {
        pages->setCurrentPage(i);
        QCoreApplication::processEvents();
    }
    QVERIFY(first->hasUnbuiltStrokes());
    pages->setCurrentPage(0);
    QCoreApplication::processEvents();
    QCOMPARE(world.window->getBoard()->currentSlide(), first);
    QVERIFY(!first->hasUnbuiltStrokes());
    QCOMPARE(first->elements().size(), 1);
}

void TestLessonRoundTrip::missingPicturesAreDrawnAsTheirRowsComeIntoView()
{
    // A lesson of many pages of a stroke each, packed without its pages' pictures.
    constexpr int kPages = 30;
    const QString staging = m_dir.filePath("NoPictures");
    {
        MainWindowWorld world(screenArea());
        world.start(true);
        world.showAt(screenArea());
        KtPageNavigationWidget* pages = world.window->getPageNavigationWidget();
        for (int i = 1; i < kPages; ++i)
            pages->addPage(TYPE_PAGE::WHITE_PAGE);
        QCOMPARE(pages->pageCount(), kPages);
        for (int i = 0; i < kPages; ++i)
            world.window->getBoard()->getSlideById(pages->getPageId(i))->add(fixtureStroke(20 + i, Qt::red), false);
        world.files.flush();
        QVERIFY(FileService::copyDirectory(world.files.getWorkingPath(), staging));
    }
    for (const QFileInfo& picture : QDir(staging + "/Slides").entryInfoList({"*.png"}, QDir::Files))
        QVERIFY(QFile::remove(picture.filePath()));
    QVERIFY(KtZipFile::persistantDocument(staging));

    MainWindowWorld world(screenArea());
    world.start(true);
    world.showAt(screenArea());
    world.window->openPath = staging + ".KTF";
    world.window->onOpenFile();
    KtPageNavigationWidget* pages = world.window->getPageNavigationWidget();
    QCOMPARE(pages->pageCount(), kPages);
    const QString last = pages->getPageId(kPages - 1);
    const QString lastPicture = world.files.getSlidesPath() + "/" + last + ".png";
    Slide* lastPage = world.window->getBoard()->getSlideById(last);
    // Nothing is drawn while the page panel is closed; opened, the rows in view get their pictures,
    // and the last row, out of view, waits, its page still records.
    QCOMPARE(pages->missingPictures(), kPages);
    pages->show();
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(world.files.getSlidesPath() + "/" + pages->getPageId(1) + ".png"), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(pages->missingPictures() < kPages - 1, 10000);
    QVERIFY(pages->missingPictures() > 0);
    QVERIFY(!QFileInfo::exists(lastPicture));
    QVERIFY(lastPage->hasUnbuiltStrokes());
    // Scrolled into view: drawn, and the page put back as its records.
    pages->tree()->scrollToItem(pages->findPageItem(last));
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(lastPicture), 10000);
    QVERIFY(lastPage->hasUnbuiltStrokes());
    QCOMPARE(QImage(lastPicture).isNull(), false);
}

KT_TEST(TestLessonRoundTrip)
#include "TestLessonRoundTrip.moc"
