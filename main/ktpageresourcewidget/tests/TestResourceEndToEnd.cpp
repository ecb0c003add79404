// The resource panel in the running main window on a real X server: items of every kind dragged
// from the Local's list onto the board with the real pointer, a list refusing its own items during
// a real drag, a film double-clicked into the program folder's media player (a stand-in that
// writes down its arguments), a personal picture dragged onto the board, and screenshots of the
// Local's, Personal and Search tabs for a person to look at.

#include "ktpageresourcewidget/tests/LibraryFixture.h"

#include "KtTestRegistry.h"
#include "KtTestScreen.h"
#include "core/Startup.h"
#include "ktpageresourcewidget/KtButtonGroup.h"
#include "ktpageresourcewidget/KtAdvancedSearch.h"
#include "ktpageresourcewidget/KtLocalResources.h"
#include "ktpageresourcewidget/KtMySources.h"
#include "ktpageresourcewidget/KtMySourcesItem.h"
#include "ktpageresourcewidget/KtPageResourceWidget.h"
#include "ktpageresourcewidget/KtResourceDrag.h"
#include "ktpageresourcewidget/KtResourceHistory.h"
#include "ktpageresourcewidget/KtSourceCombox.h"
#include "ktpageresourcewidget/KtSourcesListWidget.h"
#include "ktpageresourcewidget/KtSourcesMsgBox.h"
#include "testsupport/MainWindowFixtures.h"
#include "testsupport/ScreenShots.h"
#include "tools/tests/XTestScreen.h"
#include "widget/KtSvgTextButtonWidget.h"
#include "widget/KtSvgToolButton.h"
#include "widget/KtTimeMsgBox.h"

#include "KtGuiWidget/KtLineEdit.h"
#include "KtGuiWidget/KtListWidget.h"
#include "KtGuiWidget/KtToolButton.h"
#include "KtGuiWidget/KtTreeWidget.h"

#include "platform/FakeProgramStarter.h"
#include "platform/Folders.h"
#include "platform/StandInProgram.h"

#include "canvas/AudioElement.h"
#include "canvas/Board.h"
#include "canvas/DynamicImageElement.h"
#include "canvas/PictureElemnt.h"
#include "canvas/Slide.h"
#include "canvas/WebWidgetElement.h"

#include <QDragMoveEvent>
#include <QLabel>
#include <QMenu>
#include <QScopeGuard>
#include <QtTest>

namespace {

// Counts the page's elements that are a T or derive from it, since dynamic_cast gives null for any
// other class. Each match adds 1 as a bool: two pictures and one sound give countOf<PictureElemnt>
// 2. Tests that cannot rely on an empty page take the count before a drag and compare with it
// afterwards.
template <typename T>
int countOf(const Slide* page)
{
    int count = 0;
    for (IElement* element : page->elements())
        count += dynamic_cast<T*>(element) != nullptr;
    return count;
}

// The running window with the library installed and the pinned panel open on the Local's tab.
struct PanelWorld
{
    PanelWorld()
    {
        // The library files must be on disk before the window starts, because the panel reads them
        // from there.
        writeStandardLibrary();
        world.start();
        world.showAt(QRect(0, 0, 1920, 1080));
        world.window->showSecondWidget(MainWindow::PopupResourcePanel, false);
        panel = world.window->getPageResourceWidget();
        panel->nailButton()->click();
        panel->buttonGroup()->button(KtPageResourceWidget::LocalTab)->getToolButton()->click();
        local = panel->localResources();
    }
    // The panel shows the tab (the Local's one when none is given) and the windows have settled.
    bool settled(const QWidget* tab = nullptr) const
    {
        // Checked left to right, so the wait for the windows begins only once the panel and the
        // tab are visible. Any widget may be passed as the tab, as the name dialog is further
        // down.
        return panel->isVisible() && (tab ? tab : local)->isVisible() && KtTests::windowsSettled();
    }
    void show(const QString& categoryId)
    {
        // Calls the click handler directly, without the pointer, so the list is filled by the time
        // this returns. The id must exist in the tree, as the found item is passed on unchecked.
        local->onTreeWidgetItemClicked(KtResourceHistory::findItem(local->categoryTree(), categoryId, 1), 0);
    }
    QPoint itemPoint(const QString& name) const
    {
        KtSourcesListWidget* list = local->resourceList();
        const QList<QListWidgetItem*> found = list->findItems(name, Qt::MatchExactly);
        // A missing name gives a null point, which callers test with isNull(). Unchecked, it would
        // send the pointer to the screen's top left corner.
        if (found.isEmpty())
            return {};
        // visualItemRect() is in viewport coordinates, so the viewport does the mapping, not the
        // list with its frame.
        return list->viewport()->mapToGlobal(list->visualItemRect(found.first()).center());
    }
    Slide* page() const { return world.window->getBoard()->currentSlide(); }
    void showTab(int index)
    {
        panel->buttonGroup()->button(index)->getToolButton()->click();
    }
    // The Personal tab with its "My Resource" folder listed.
    KtMySources* personalFolder()
    {
        showTab(KtPageResourceWidget::PersonalTab);
        KtMySources* personal = panel->mySources();
        QTreeWidgetItem* folder = personal->folderTree()->topLevelItem(0);
        personal->folderTree()->setCurrentItem(folder);
        // setCurrentItem() emits no itemClicked, so the handler that lists the files is called by
        // hand. Files meant to be listed must be written before this.
        personal->onTreeWidgetItemClicked(folder, 0);
        return personal;
    }

    MainWindowWorld world;
    KtPageResourceWidget* panel = nullptr;
    KtLocalResources* local = nullptr;
    XTestScreen screen;
};

// A resource list that notes whether it took each drag that moved over it.
class WatchedList : public KtSourcesListWidget
{
public:
    QList<bool> moves;
    int drops = 0;

protected:
    void dragMoveEvent(QDragMoveEvent* event) override
    {
        // The base class decides first; read before this call, isAccepted() would not show the
        // list's own answer.
        KtSourcesListWidget::dragMoveEvent(event);
        moves << event->isAccepted();
    }
    void dropEvent(QDropEvent* event) override
    {
        ++drops;
        KtSourcesListWidget::dropEvent(event);
    }
};

} // namespace

// QtTest runs the private slots in the order they are declared. All but ownItemsAreRefused() build
// a PanelWorld of their own, so nothing dropped on one page is counted in the next test.
class TestResourceEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void everyKindDraggedOntoTheBoard();
    void ownItemsAreRefused();
    void filmStartsTheMediaPlayer();
    void personalPictureDraggedOntoTheBoard();
    void screenshots();
    void personalAndSearchScreenshots();
};

void TestResourceEndToEnd::everyKindDraggedOntoTheBoard()
{
    // Declared before the window so that it outlives it. It records program starts in calls, which
    // the film's check reads.
    Platform::FakeProgramStarter starter;
    PanelWorld w;
    QVERIFY(w.screen.available());
    QVERIFY(w.settled());
    Board* board = w.world.window->getBoard();
    // Three quarters across and halfway down: on a board of 1600 by 900 that is (1200, 450).
    const QPoint target = board->mapToGlobal(QPoint(board->width() * 3 / 4, board->height() / 2));
    // The pinned panel lies over the window, and a drop on it would never reach the board. Its
    // geometry is in its parent's coordinates, hence the mapping back from the screen.
    QVERIFY(!w.panel->geometry().contains(w.panel->parentWidget()->mapFromGlobal(target)));

    struct Drag
    {
        const char* category;
        const char* name;
        // Polled until true, so it must only look and change nothing.
        std::function<bool()> arrived;
    };
    const int pictures = countOf<PictureElemnt>(w.page());
    // A message box still showing from the start would satisfy the Clock check before anything was
    // dropped.
    KtTimeMsgBox::instance()->hide();
    const QList<Drag> drags{
        {"2_1", "Cat", [&] { return countOf<PictureElemnt>(w.page()) == pictures + 1; }},
        {"2", "Dance", [&] { return countOf<DynamicImageElement>(w.page()) == 1; }},
        {"3", "Song", [&] { return countOf<AudioElement>(w.page()) == 1; }},
        {"1", "Mapping", [&] { return countOf<WebWidgetElement>(w.page()) == 1; }},
        {"4", "Film", [&] { return starter.calls.size() == 1; }},
        // The board has no Flash player: it says so.
        {"5", "Clock", [&] { return KtTimeMsgBox::instance()->isVisible(); }},
    };
    for (const Drag& drag : drags) {
        w.show(drag.category);
        // Looked up afresh on each round, because show() has just replaced the list's contents.
        const QPoint from = w.itemPoint(drag.name);
        QVERIFY2(!from.isNull(), drag.name);
        QVERIFY(w.screen.dragWithinOwnLoop(from, target, 12));
        QTRY_VERIFY2(drag.arrived(), drag.name);
    }
    // The loop has already waited for exactly one call, so index 0 exists.
    QCOMPARE(starter.calls[0].program, QString("VrMediaplayer"));
    // A film dropped on the page plays over the place it was dropped.
    QCOMPARE(starter.calls[0].arguments.mid(0, 4),
             (QStringList{"-mediapath", libraryFolder() + "Movie/film.mp4", "-autostart", "-place"}));
    // The fifth argument is the value after -place. It is counted but not compared.
    QCOMPARE(starter.calls[0].arguments.size(), 5);
    // Nothing left the library.
    QCOMPARE(w.local->resourceList()->count(), 1);
}

void TestResourceEndToEnd::ownItemsAreRefused()
{
    QTemporaryDir dir;
    // The folder and the override are declared before the window, so they outlast both lists.
    Platform::FoldersOverride folders(dir.path());
    QWidget window;
    window.setGeometry(100, 100, 800, 400);
    auto* own = new WatchedList;
    auto* other = new WatchedList;
    own->setParent(&window);
    other->setParent(&window);
    own->setGeometry(0, 0, 400, 400);
    other->setGeometry(400, 0, 400, 400);
    auto* item = new QListWidgetItem("cat", own);
    // The fields are kind, name, path and the tab's tag. With three or more fields a drag can
    // start; this one carries the path and "png" as an image.
    item->setData(Qt::WhatsThisRole, "png;cat;/p/cat.png;KtMyComputer");
    window.show();
    QVERIFY(KtTests::windowsSettled());
    XTestScreen screen;
    QVERIFY(screen.available());
    const QPoint from = own->viewport()->mapToGlobal(own->visualItemRect(item).center());
    // Over its own list and released there: refused, nothing dropped.
    QVERIFY(screen.dragWithinOwnLoop(from, from + QPoint(150, 150), 8));
    // Without this check the next one would pass on an empty list, that is, if no drag had moved
    // over the list at all.
    QVERIFY(!own->moves.isEmpty());
    QVERIFY(!own->moves.contains(true));
    QCOMPARE(own->drops, 0);
    // Over another resource list: taken as a move, and the drop adds nothing there.
    own->moves.clear();
    QVERIFY(screen.dragWithinOwnLoop(from, other->viewport()->mapToGlobal(QPoint(200, 200)), 8));
    QTRY_COMPARE(other->drops, 1);
    QVERIFY(other->moves.contains(true));
    QCOMPARE(other->count(), 0);
    // Qt's item views can remove the dragged rows after an accepted move. This list has to keep
    // its item although the other one took the drag as a move.
    QCOMPARE(own->count(), 1);
}

void TestResourceEndToEnd::filmStartsTheMediaPlayer()
{
    PanelWorld w;
    const QString player = Platform::programFile("VrMediaplayer");
    // Writes one argument per line to a .part file and then renames it. The .args file therefore
    // appears only when complete, and its existence is enough for the test to read it.
    QVERIFY(Platform::writeStandInProgram(player, "printf '%s\\n' \"$@\" > \"$0.args.part\"\nmv \"$0.args.part\" \"$0.args\"\n"));
    QVERIFY(w.settled());
    w.show("4");
    const QPoint film = w.itemPoint("Film");
    QVERIFY(!film.isNull());
    w.screen.doubleClick(film);
    // The player runs as a process of its own, so its file turns up some time after the double
    // click.
    QTRY_VERIFY(QFileInfo::exists(player + ".args"));
    QFile args(player + ".args");
    QVERIFY(args.open(QIODevice::ReadOnly));
    // The last line break leaves an empty piece, which SkipEmptyParts drops. Opened from the list
    // rather than dropped on a page, the film gets no -place.
    QCOMPARE(QString::fromUtf8(args.readAll()).split('\n', Qt::SkipEmptyParts),
             (QStringList{"-mediapath", libraryFolder() + "Movie/film.mp4", "-autostart"}));
}

void TestResourceEndToEnd::screenshots()
{
    Startup::applyStyleSheet();
    // The style sheet belongs to the whole application and would carry over into later tests. The
    // guard also runs when a QVERIFY returns early, and after w is destroyed, as it is declared
    // first.
    const auto plain = qScopeGuard([] { qApp->setStyleSheet(QString()); });
    PanelWorld w;
    w.show("2");
    w.local->categoryTree()->expandAll();
    QVERIFY(w.settled());
    const QRect area(w.panel->mapToGlobal(QPoint(0, 0)), w.panel->size());
    shootScreenArea(area, "resource_panel_local.png");
    w.local->keywordBox()->setText("at");
    QVERIFY(w.settled());
    shootScreenArea(area, "resource_panel_local_search.png");
}

void TestResourceEndToEnd::personalPictureDraggedOntoTheBoard()
{
    PanelWorld w;
    // Has to be written before personalFolder(), which lists the folder.
    writePicture(KtMySources::rootFolder() + "My Resource/leaf.png", 60, 40, "green");
    KtMySources* personal = w.personalFolder();
    QVERIFY(w.settled(personal));
    KtSourcesListWidget* list = personal->fileList();
    // Also makes sure that item(0) below exists.
    QCOMPARE(list->count(), 1);
    const QPoint from = list->viewport()->mapToGlobal(list->visualItemRect(list->item(0)).center());
    Board* board = w.world.window->getBoard();
    const QPoint target = board->mapToGlobal(QPoint(board->width() * 3 / 4, board->height() / 2));
    const int pictures = countOf<PictureElemnt>(w.page());
    QVERIFY(w.screen.dragWithinOwnLoop(from, target, 12));
    QTRY_COMPARE(countOf<PictureElemnt>(w.page()), pictures + 1);
    // Pressed through its widget: the release also selected it, and the item is still there.
    QCOMPARE(list->count(), 1);
}

void TestResourceEndToEnd::personalAndSearchScreenshots()
{
    Startup::applyStyleSheet();
    const auto plain = qScopeGuard([] { qApp->setStyleSheet(QString()); });
    PanelWorld w;
    const QString mine = KtMySources::rootFolder() + "My Resource/";
    const char* colours[] = {"orange", "steelblue", "seagreen", "crimson", "goldenrod", "slateblue"};
    const char* names[] = {"Sunflower", "Harbour", "Forest", "Volcano", "Desert", "Glacier"};
    // Six pictures and the sound below make seven files, so rows 0, 2 and 3 exist when they are
    // selected.
    for (int index = 0; index < 6; ++index)
        writePicture(mine + QString(names[index]) + ".png", 160, 120, colours[index]);
    writeFile(mine + "birdsong.mp3");
    KtMySources* personal = w.personalFolder();
    // Made as the teacher makes them: the tree was read when the panel was built.
    for (const char* folder : {"Fractions", "Weather", "Animals"})
        personal->onCreateFolder(folder);
    KtSourcesListWidget* list = personal->fileList();
    for (int row : {0, 2, 3})
        qobject_cast<KtMySourcesItem*>(list->itemWidget(list->item(row)))->setSelected(true);
    // The same lookup as in show(), but this tree's ids are full folder paths.
    QTreeWidgetItem* fractions = KtResourceHistory::findItem(personal->folderTree(), KtMySources::rootFolder() + "Fractions", 1);
    QVERIFY(fractions);
    QVERIFY(w.settled(personal));
    const QRect row = personal->folderTree()->visualItemRect(fractions);
    // popup() returns at once, where exec() would block the test until the menu closed. The menu
    // opens 40 pixels in from the row's left edge, at half its height.
    personal->folderMenu()->popup(personal->folderTree()->viewport()->mapToGlobal(QPoint(row.left() + 40, row.center().y())));
    QTRY_VERIFY(personal->folderMenu()->isVisible());
    QVERIFY(w.settled(personal));
    const QRect area(w.panel->mapToGlobal(QPoint(0, 0)), w.panel->size());
    // The menu may reach beyond the panel, so the shot covers both: a panel ending at x 400 and a
    // menu ending at 520 give a picture up to 520.
    shootScreenArea(area.united(personal->folderMenu()->geometry()), "resource_panel_personal.png");
    personal->folderMenu()->hide();

    KtSourcesMsgBox* box = personal->newFolderBox();
    box->nameEdit()->setText("Geometry");
    // Centres the box on the panel: with the centre at (500, 400), a box of 300 by 200 goes to
    // (350, 300).
    box->move(area.center() - QPoint(box->width() / 2, box->height() / 2));
    box->show();
    QVERIFY(QTest::qWaitForWindowExposed(box));
    QVERIFY(w.settled(box));
    shootScreenArea(box->frameGeometry(), "resource_panel_name_dialog.png");
    // Hidden again so that it does not cover the panel in the search picture.
    box->hide();

    w.showTab(KtPageResourceWidget::SearchTab);
    KtAdvancedSearch* search = w.panel->advancedSearch();
    search->keywordEdit()->setText("a");
    search->sourceBox()->dropButton()->click();
    QTRY_VERIFY(search->sourceBox()->popupList()->isVisible());
    QVERIFY(w.settled(search));
    shootScreenArea(area.united(search->sourceBox()->popupList()->geometry()), "resource_panel_search.png");
    search->sourceBox()->dropButton()->click();
}

KT_TEST(TestResourceEndToEnd)
#include "TestResourceEndToEnd.moc"
