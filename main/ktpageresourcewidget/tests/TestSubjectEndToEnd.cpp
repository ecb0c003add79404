// The Subject tab in the running main window on a real X server, against a resource server of
// the test's own: an online item dragged onto the board with the real pointer goes through the
// board's drop, is downloaded and lands at the drop position; and a screenshot of the tab with a
// catalogue, thumbnails and one item downloading, for a person to look at.

#include "ktjsonanalysis/tests/LibraryServer.h"

#include "KtTestRegistry.h"
#include "KtTestScreen.h"
#include "core/Startup.h"
#include "ktjsonanalysis/KtLibraryProtocol.h"
#include "ktpageresourcewidget/KtButtonGroup.h"
#include "ktpageresourcewidget/KtPageResourceWidget.h"
#include "ktpageresourcewidget/KtSourcesListWidget.h"
#include "ktpageresourcewidget/KtSubjectResources.h"
#include "ktpageresourcewidget/KtSubjectSourcesItem.h"
#include "testsupport/MainWindowFixtures.h"
#include "testsupport/ScreenShots.h"
#include "tools/tests/XTestScreen.h"
#include "widget/KtSvgTextButtonWidget.h"
#include "widget/KtSvgToolButton.h"

#include "KtGuiWidget/KtComboBox.h"
#include "KtGuiWidget/KtTreeWidget.h"

#include "canvas/Board.h"
#include "canvas/PictureElemnt.h"
#include "canvas/Slide.h"

#include <QProgressBar>
#include <QScopeGuard>
#include <QtTest>

namespace {

// Runs the complete main window against a scripted local server and reads the result from the
// current slide's elements. The world's constructor registers the answers, starts the window and
// opens the tab; showChapter() then waits for the catalogue, opens a chapter and waits for its
// rows and thumbnail requests. Each test adds the download answer it needs before it starts a
// download. Transfers finish after the call that started them, so the tests compare the number of
// pictures on the page before and after, waiting for one more.
const QByteArray kCatalogue = R"([
    {"id":"aa","text":"Geography","fullText":"Geography","leaf":false},
    {"id":"aabb","text":"Grade 7","fullText":"Geography>Grade 7","leaf":false},
    {"id":"aacc","text":"Grade 8","fullText":"Geography>Grade 8","leaf":false},
    {"id":"aabbcc","text":"Volcanoes","fullText":"Geography>Grade 7>Volcanoes","leaf":true},
    {"id":"aabbdd","text":"Rivers and lakes","fullText":"Geography>Grade 7>Rivers and lakes","leaf":true},
    {"id":"aabbee","text":"Maps","fullText":"Geography>Grade 7>Maps","leaf":false},
    {"id":"bb","text":"Science","fullText":"Science","leaf":false}
])";

// A cast that fails gives null, so an element of another kind adds 0 and a picture adds 1. The
// tests use only the difference between two counts, so pictures already on the page do no harm.
int pictureCount(const Slide* page)
{
    int count = 0;
    for (IElement* element : page->elements())
        count += dynamic_cast<PictureElemnt*>(element) != nullptr;
    return count;
}

// The running window with the test's resource server set, the pinned panel open on the Subject
// tab and the chapter "Volcanoes" shown.
struct SubjectPanelWorld
{
    // The order matters: the server and its answers are in place before world.start(), because the
    // tab asks for its catalogue as it is built.
    SubjectPanelWorld()
    {
        server.install();
        server.answerJson(LibraryServer::catalogueTarget(14), kCatalogue);
        // A call through a function pointer gets no default arguments, so each row below spells
        // out all five, the last one included.
        const auto row = &LibraryServer::fileRow;
        const QList<QByteArray> rows{row("v1", "Volcano", "png", "0.4MB", nullptr),
                                     row("v2", "Lava", "jpg", "0.2MB", nullptr),
                                     row("v3", "Ash cloud", "png", "0.5MB", nullptr),
                                     row("v4", "Eruption", "mp4", "48MB", nullptr),
                                     row("v5", "Worksheet", "docx", "0.1MB", nullptr),
                                     row("v6", "Quiz", "pptx", "2.2MB", nullptr),
                                     row("v7", "Rumble", "mp3", "1.1MB", nullptr)};
        // The key "aabbcc" is the catalogue id of "Volcanoes" and 14 the edition the tab starts
        // with; a list registered under another pair would not be found.
        server.answerJson(LibraryServer::fileListTarget(14, "aabbcc"), LibraryServer::jsonArray(rows));
        server.answer("/thumbs/v1.png", {200, LibraryServer::picture(160, 120, QColor("#c0392b"))});
        server.answer("/thumbs/v2.jpg", {200, LibraryServer::picture(120, 160, QColor("#e67e22"))});
        server.answer("/thumbs/v3.png", {200, LibraryServer::picture(150, 100, QColor("#7f8c8d"))});
        world.start();
        world.showAt(QRect(0, 0, 1920, 1080));
        world.window->showSecondWidget(MainWindow::PopupResourcePanel, false);
        panel = world.window->getPageResourceWidget();
        panel->nailButton()->click();
        panel->buttonGroup()->button(KtPageResourceWidget::SubjectTab)->getToolButton()->click();
        subject = panel->subjectResources();
    }
    bool settled() const { return panel->isVisible() && subject->isVisible() && KtTests::windowsSettled(); }
    // The catalogue in, the chapter clicked, its files listed with their thumbnails.
    bool showChapter()
    {
        // Two subjects, Geography and Science, mean that the catalogue has been read. Nothing is
        // chosen here: the chapter is found only because Geography and Grade 7 are current by
        // themselves.
        if (!QTest::qWaitFor([this] { return subject->subjectBox()->count() == 2; }, KtTests::kWaitMs))
            return false;
        KtTreeWidget* tree = subject->chapterTree();
        // Without the recursive flag only top-level entries are searched, which is where the
        // chapters of the current grade stand.
        const QList<QTreeWidgetItem*> found = tree->findItems("Volcanoes", Qt::MatchExactly);
        if (found.isEmpty())
            return false;
        subject->onTreeWidgetItemClicked(found.first(), 0);
        // Seven rows were registered, but only the png and jpg ones (v1, v2, v3) have thumbnails
        // to fetch, hence 3. The count is of requests received, not of pictures already drawn.
        return QTest::qWaitFor(
            [this] { return subject->fileList()->count() == 7 && server.countOf("/thumbs/") == 3; }, KtTests::kWaitMs);
    }
    QPoint itemPoint(int row) const
    {
        KtSourcesListWidget* list = subject->fileList();
        // visualItemRect() is in viewport coordinates, so the viewport and not the list does the
        // mapping; the real pointer needs a screen position.
        return list->viewport()->mapToGlobal(list->visualItemRect(list->item(row)).center());
    }
    Slide* page() const { return world.window->getBoard()->currentSlide(); }

    // Members are destroyed from the bottom up, so the server goes while the window still exists.
    // A test must therefore let its downloads end before it returns.
    MainWindowWorld world;
    LibraryServer server;
    // Borrowed from the window and filled in at the end of the constructor; neither is deleted
    // here.
    KtPageResourceWidget* panel = nullptr;
    KtSubjectResources* subject = nullptr;
    XTestScreen screen;
};

} // namespace

class TestSubjectEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void itemDraggedOntoTheBoard();
    void screenshot();
};

void TestSubjectEndToEnd::itemDraggedOntoTheBoard()
{
    SubjectPanelWorld w;
    w.server.answer(LibraryServer::downloadTarget("v1"), {200, LibraryServer::picture(400, 300, QColor("#2e86c1"))});
    QVERIFY(w.screen.available());
    QVERIFY(w.settled());
    QVERIFY(w.showChapter());
    // Checked again after the list was filled, because the screen positions taken below hold only
    // while the windows stay where they are.
    QVERIFY(w.settled());
    Board* board = w.world.window->getBoard();
    const QPoint target = board->mapToGlobal(QPoint(board->width() * 3 / 4, board->height() / 2));
    // The drop point is three quarters across the board and half way down. If the panel covered
    // it, the panel would receive the drop instead of the board.
    QVERIFY(!w.panel->geometry().contains(w.panel->parentWidget()->mapFromGlobal(target)));
    // The expected position is taken from the same whole screen pixel the pointer goes to, so
    // rounding in the mapping affects both sides alike.
    const QPointF dropped = board->mapToScene(board->mapFromGlobal(target));
    const int pictures = pictureCount(w.page());

    QVERIFY(w.screen.dragWithinOwnLoop(w.itemPoint(0), target, 12));
    QTRY_COMPARE(pictureCount(w.page()), pictures + 1);
    QCOMPARE(w.server.countOf(LibraryServer::downloadTarget("v1")), 1);
    // The last picture in the page's order is taken as the inserted one.
    PictureElemnt* inserted = nullptr;
    for (IElement* element : w.page()->elements())
        if (auto* picture = dynamic_cast<PictureElemnt*>(element))
            inserted = picture;
    QVERIFY(inserted);
    const QRectF area = inserted->sceneBoundingRect();
    QCOMPARE(area.size(), QSizeF(400, 300));
    // The picture is centred on the drop point, not hung from its corner; one scene unit either
    // way is allowed for rounding.
    QVERIFY2(qAbs(area.center().x() - dropped.x()) <= 1 && qAbs(area.center().y() - dropped.y()) <= 1,
             qPrintable(QStringLiteral("centre %1,%2, dropped at %3,%4")
                            .arg(area.center().x()).arg(area.center().y()).arg(dropped.x()).arg(dropped.y())));
    // The item stayed in the list; the file is in the cache.
    QCOMPARE(w.subject->fileList()->count(), 7);
    QVERIFY(QFileInfo(KtLibraryProtocol::cachedDownload({"v1", "", "png"})).isFile());
}

void TestSubjectEndToEnd::screenshot()
{
    Startup::applyStyleSheet();
    // Declared before the world, so the style sheet is cleared after the window has gone and later
    // tests start without it.
    const auto plain = qScopeGuard([] { qApp->setStyleSheet(QString()); });
    SubjectPanelWorld w;
    LibraryServer::Answer slow;
    slow.body = LibraryServer::noisyPicture(400, 300);
    slow.mode = LibraryServer::Answer::Hold;
    w.server.answer(LibraryServer::downloadTarget("v3"), slow);
    QVERIFY(w.showChapter());
    const int pictures = pictureCount(w.page());
    // Row 2 is v3, "Ash cloud", whose answer is held back so that the screenshot can catch it half
    // way.
    KtSubjectSourcesItem* downloading = w.subject->itemWidget(2);
    QTRY_VERIFY(!downloading->pixmap().isNull());
    // At the scale tested in TestSubjectSourcesItem.cpp, its "0.5MB" gives a bar maximum of 5242,
    // so the value of 1000 awaited below is about a fifth of the bar.
    downloading->startDownload(0, 0);
    // Some of the file in: the bar shows how far it has come.
    QTRY_VERIFY((w.server.sendMore("", 20000), downloading->progressBar()->value() > 1000));
    QVERIFY(w.settled());
    shootScreenArea(QRect(w.panel->mapToGlobal(QPoint(0, 0)), w.panel->size()), "resource_panel_subject.png");
    // The download ends before the world goes.
    w.server.release();
    // The inserted picture is the sign that the transfer is over and its result handled.
    QTRY_COMPARE(pictureCount(w.page()), pictures + 1);
}

KT_TEST(TestSubjectEndToEnd)
#include "TestSubjectEndToEnd.moc"
