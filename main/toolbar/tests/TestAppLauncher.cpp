// The application launcher on the design screen: its pages and dots as shortcuts are added, the
// Add button's shortcuts and their refusals, the cap, swipes, deleting in edit mode, opening,
// and the tool manager's launcher for tool type 25. Shortcuts live in a FakeShellLinks unless a
// case needs real links on the disk.

#include "testsupport/MainWindowFixtures.h"
#include "KtTestRegistry.h"
#include "tools/KtToolAPPButton.h"
#include "tools/KtToolAddAplication.h"
#include "tools/KtToolsManagement.h"
#include "utils/tests/DesignScreen.h"

#include "platform/FakeProgramStarter.h"
#include "platform/FakeShellLinks.h"
#include "platform/Folders.h"

#include "KtGuiWidget/KtLabel.h"
#include "KtGuiWidget/KtToolButton.h"

#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The launcher with the files its file dialog would give.
class Launcher : public KtToolAddAplication
{
public:
    // The answer for the next chooser run; a test fills it before it presses the Add button.
    QStringList files;
    int dialogRuns = 0;
    void press(QPoint global) { send(QEvent::MouseButtonPress, global); }
    void release(QPoint global) { send(QEvent::MouseButtonRelease, global); }
    // A move with the left button held.
    void drag(QPoint global) { send(QEvent::MouseMove, global); }

protected:
    // Replaces the real file chooser, which would block the test waiting for a user. The count
    // lets a test prove that the Add button asked exactly once.
    QStringList chooseFiles() override
    {
        ++dialogRuns;
        return files;
    }

private:
    // Calls the protected handlers directly instead of posting events, so gestures work on a
    // launcher that was never shown. The local position is worked out from the window's place at
    // that moment, so a drag that moves the window still gets consistent global points.
    void send(QEvent::Type type, QPoint global)
    {
        const bool move = type == QEvent::MouseMove;
        // Follows Qt's convention: a move names no button of its own but reports the left one as
        // held, while a release names the left button and reports none as still down.
        QMouseEvent event(type, mapFromGlobal(global), global, move ? Qt::NoButton : Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        if (type == QEvent::MouseButtonPress)
            mousePressEvent(&event);
        else if (move)
            mouseMoveEvent(&event);
        else
            mouseReleaseEvent(&event);
    }
};

// Everything a launcher needs around it. Declare it before the launcher in a test: the launcher
// lists the shortcut folder while it is being constructed, and being declared later it is also
// destroyed first, while the fakes still stand.
struct LauncherWorld
{
    // Worked out at each call, so it follows the folder override below. The trailing slash matters
    // because the tests append file names directly.
    QString folder() const { return Platform::dataLocation() + "/ApplicationLink/"; }
    // Shortcuts a.lnk, b.lnk ... to files in the temporary folder.
    void addLinks(int count)
    {
        // Two padded digits make name order equal number order, file09.txt before file10.txt, so a
        // button's index matches its file number. The entries go straight into the fake's map, and
        // no target file is created on the disk. A second call with a larger count writes the
        // earlier names again and adds the rest.
        for (int i = 0; i < count; ++i) {
            const QString name = QString("file%1.txt").arg(i, 2, 10, QChar('0'));
            links.links.insert(folder() + name + ".lnk", dir.filePath(name));
        }
    }
    // Names in button order. The Add button shows up as an empty name, so a list without one means
    // the Add button is gone, as in edit mode.
    QStringList names(const KtToolAddAplication& launcher) const
    {
        QStringList shown;
        for (int i = 0; i < launcher.buttonCount(); ++i)
            shown.append(launcher.button(i)->name());
        return shown;
    }
    QList<bool> dots(const KtToolAddAplication& launcher) const
    {
        QList<bool> visible;
        // Asks isHidden() and not isVisible(): most tests never show the launcher, and a child of
        // an unshown window is never visible, whatever its own state.
        for (int i = 0; i < KtToolAddAplication::kPages; ++i)
            visible.append(!launcher.pageDot(i)->isHidden());
        return visible;
    }

    DesignScreen design{QRect(0, 0, 1920, 1080)};
    QTemporaryDir dir;
    // Must stay after dir, whose path it takes; members are constructed in the order of
    // declaration.
    Platform::FoldersOverride folders{dir.path()};
    Platform::FakeShellLinks links;
    Platform::FakeProgramStarter starter;
};

} // namespace

class TestAppLauncher : public QObject
{
    Q_OBJECT

private slots:
    void emptyFolderShowsTheAddButtonOnly();
    void pagesAndDots_data();
    void pagesAndDots();
    void addingShortcuts();
    void aFailedLinkAddsNoButton();
    void theGridHoldsFiftyNineShortcuts();
    void swipes_data();
    void swipes();
    void titleBarDragMovesTheWindow();
    void deletingTheFirstOfThree();
    void aShortcutThatCannotBeDeletedStays();
    void openingAShortcut();
    void realLinksIncludingADanglingOne();
    void toolTypeTwentyFiveShowsOneLauncher();
};

void TestAppLauncher::emptyFolderShowsTheAddButtonOnly()
{
    LauncherWorld w;
    Launcher launcher;
    QCOMPARE(launcher.rowsPerPage(), 5);
    QCOMPARE(launcher.buttonCount(), 1);
    QCOMPARE(launcher.button(0)->whatsThis(), QStringLiteral("ADD"));
    QVERIFY(!launcher.button(0)->deleteBadge());
    QCOMPARE(w.dots(launcher), (QList<bool>{false, false, false}));
    QVERIFY(!launcher.editButton()->isEnabled());
    // Compares the whole call list, so it also proves that opening reads the folder once and
    // creates or removes nothing.
    QCOMPARE(w.links.calls, QStringList{"list " + w.folder()});
}

void TestAppLauncher::pagesAndDots_data()
{
    QTest::addColumn<int>("shortcuts");
    QTest::addColumn<int>("page");
    QTest::addColumn<QList<bool>>("dots");
    // The Add button takes a place too. A page holds 20 places, so 19 shortcuts and the Add button
    // just fill page 0, and the 20th shortcut pushes the button on to page 1. Dots appear only
    // from two pages up, one for each page in use.
    QTest::newRow("20th place on page 1") << 19 << 0 << QList<bool>{false, false, false};
    QTest::newRow("21st on page 2") << 20 << 1 << QList<bool>{true, true, false};
    QTest::newRow("40th on page 2") << 39 << 1 << QList<bool>{true, true, false};
    QTest::newRow("41st on page 3") << 40 << 2 << QList<bool>{true, true, true};
}

void TestAppLauncher::pagesAndDots()
{
    QFETCH(int, shortcuts);
    QFETCH(int, page);
    QFETCH(QList<bool>, dots);
    LauncherWorld w;
    w.addLinks(shortcuts);
    Launcher launcher;
    QCOMPARE(launcher.buttonCount(), shortcuts + 1);
    // The window opens on the Add button's page.
    QCOMPARE(launcher.currentPage(), page);
    QCOMPARE(launcher.lastUsedPage(), page);
    QCOMPARE(w.dots(launcher), dots);
    QVERIFY(!launcher.pageWidget(page)->isHidden());
    int row = 0, column = 0, at = 0;
    // Places count from 1, so shortcuts + 1 is the Add button's place; the page that comes back
    // counts from 0. With 20 shortcuts, place 21 is on page 1.
    launcher.buttonPosition(shortcuts + 1, row, column, at);
    QCOMPARE(at, page);
    QCOMPARE(launcher.editButton()->isEnabled(), shortcuts > 0);
}

void TestAppLauncher::addingShortcuts()
{
    LauncherWorld w;
    Launcher launcher;
    launcher.files = QStringList{w.dir.filePath("notes.pdf"), w.dir.filePath("Tool")};
    // In an empty launcher the Add button has index 0. New shortcuts go in before it, so after two
    // files it sits at index 2, which is the index the second round has to use.
    launcher.on_buttonIndex_slot(0);
    QCOMPARE(launcher.dialogRuns, 1);
    QCOMPARE(w.names(launcher), (QStringList{"notes.pdf", "Tool", ""}));
    QCOMPARE(w.links.links.value(w.folder() + "notes.pdf.lnk"), w.dir.filePath("notes.pdf"));
    QCOMPARE(launcher.button(0)->whatsThis(), w.folder() + "notes.pdf.lnk");
    QCOMPARE(launcher.button(2)->whatsThis(), QStringLiteral("ADD"));
    QVERIFY(launcher.editButton()->isEnabled());

    // The same file again: a message, no second button, the other file is still taken.
    launcher.files = QStringList{w.dir.filePath("notes.pdf"), w.dir.filePath("more.doc")};
    // Has to exist before the slot runs, since the message box opens inside that call.
    MessageBoxAnswers answers({QMessageBox::Ok});
    launcher.on_buttonIndex_slot(2);
    QCOMPARE(answers.texts.size(), 1);
    QVERIFY(answers.texts.first().contains(
        "notes.pdf Failed to add shortcut. Please check if shortcut exits already."));
    QVERIFY(answers.texts.first().contains("Tips"));
    QCOMPARE(w.names(launcher), (QStringList{"notes.pdf", "Tool", "more.doc", ""}));
}

void TestAppLauncher::aFailedLinkAddsNoButton()
{
    LauncherWorld w;
    Launcher launcher;
    // Makes the fake refuse to create links. The launcher must then leave both its buttons and the
    // link map as they were.
    w.links.failCreate = "Could not make the shortcut.";
    launcher.files = QStringList{w.dir.filePath("notes.pdf")};
    MessageBoxAnswers answers({QMessageBox::Ok});
    launcher.on_buttonIndex_slot(0);
    QCOMPARE(answers.texts.size(), 1);
    QVERIFY(answers.texts.first().contains("notes.pdf Failed to add shortcut"));
    QCOMPARE(w.names(launcher), QStringList{""});
    QVERIFY(w.links.links.isEmpty());
    QVERIFY(!launcher.editButton()->isEnabled());
}

void TestAppLauncher::theGridHoldsFiftyNineShortcuts()
{
    LauncherWorld w;
    w.addLinks(58);
    Launcher launcher;
    launcher.files = QStringList{w.dir.filePath("x1"), w.dir.filePath("x2"), w.dir.filePath("x3")};
    // With 58 shortcuts the Add button is at index 58. Only one place is left, so x1 becomes
    // shortcut 59, the Add button moves to index 59, and x2 and x3 get neither a button nor a
    // link.
    launcher.on_buttonIndex_slot(58);
    QCOMPARE(launcher.buttonCount(), 60);
    QCOMPARE(launcher.button(58)->name(), QStringLiteral("x1"));
    QCOMPARE(launcher.button(59)->whatsThis(), QStringLiteral("ADD"));
    QVERIFY(!w.links.links.contains(w.folder() + "x2.lnk"));
    int row = 0, column = 0, page = 0;
    launcher.buttonPosition(60, row, column, page);
    // Place 60 is the last of three pages of 5 rows by 4 columns: 59 places lie before it, 2 full
    // pages and 19 more, which gives row 4, column 3, page 2, all counted from 0.
    QCOMPARE(QList<int>({row, column, page}), QList<int>({4, 3, 2}));

    // Files beyond the cap in the folder are not shown.
    w.addLinks(70);
    // A new launcher is needed because the folder is read on construction. It now holds 71 links,
    // the 70 and x1, of which 59 are shown beside the Add button.
    Launcher full;
    QCOMPARE(full.buttonCount(), 60);
}

void TestAppLauncher::swipes_data()
{
    QTest::addColumn<int>("shortcuts");
    QTest::addColumn<int>("dx");
    QTest::addColumn<int>("page");
    // The launcher opens on the Add button's page, the last.
    QTest::newRow("9 px does nothing") << 20 << -9 << 1;
    // With two pages, left and right both end on page 0, so these rows cannot tell the directions
    // apart. The rows with 45 shortcuts can: from page 2 of 0 to 2, left wraps to 0 and right
    // steps back to 1.
    QTest::newRow("10 px left on page 2 of 2 wraps") << 20 << -10 << 0;
    QTest::newRow("10 px right on page 2 of 2") << 20 << 10 << 0;
    QTest::newRow("10 px left on page 3 of 3 wraps") << 45 << -10 << 0;
    QTest::newRow("10 px right on page 3 of 3") << 45 << 10 << 1;
    QTest::newRow("one page does not turn") << 3 << -40 << 0;
}

void TestAppLauncher::swipes()
{
    QFETCH(int, shortcuts);
    QFETCH(int, dx);
    QFETCH(int, page);
    LauncherWorld w;
    w.addLinks(shortcuts);
    Launcher launcher;
    launcher.move(100, 100);
    // Well below the title band, where a press would start a window drag instead. The release is
    // also 3 px lower, so a slightly slanted swipe still counts.
    const QPoint start = launcher.mapToGlobal(QPoint(150, 300));
    launcher.press(start);
    launcher.release(start + QPoint(dx, 3));
    QCOMPARE(launcher.currentPage(), page);
    QVERIFY(!launcher.pageWidget(page)->isHidden());
}

void TestAppLauncher::titleBarDragMovesTheWindow()
{
    LauncherWorld w;
    // 26 places make two pages and the launcher opens on page 1, so an unwanted page turn would
    // show as page 0.
    w.addLinks(25);
    Launcher launcher;
    launcher.move(100, 100);
    launcher.show();
    QVERIFY(QTest::qWaitForWindowExposed(&launcher, KtTests::kWaitMs));
    const QPoint origin = launcher.pos();
    const QPoint band = launcher.mapToGlobal(QPoint(150, 10));
    launcher.press(band);
    launcher.drag(band + QPoint(40, 20));
    QCOMPARE(launcher.pos(), origin + QPoint(40, 20));
    launcher.release(band + QPoint(40, 20));
    // The release lies 40 px to the right of the press, far enough for a swipe, yet a drag by the
    // title band must not turn the page.
    QCOMPARE(launcher.currentPage(), 1);

    // A press lower down moves nothing.
    const QPoint body = launcher.mapToGlobal(QPoint(150, 200));
    launcher.press(body);
    launcher.drag(body + QPoint(5, 5));
    QCOMPARE(launcher.pos(), origin + QPoint(40, 20));
}

void TestAppLauncher::deletingTheFirstOfThree()
{
    LauncherWorld w;
    w.addLinks(3);
    Launcher launcher;
    launcher.on_editButton_slot();
    QVERIFY(launcher.isEditMode());
    QCOMPARE(launcher.editButton()->text(), QString::fromUtf8("确定"));
    // Edit mode takes the Add button away, so every index now stands for a shortcut.
    QCOMPARE(w.names(launcher), (QStringList{"file00.txt", "file01.txt", "file02.txt"}));
    QVERIFY(!launcher.button(1)->deleteBadge()->isHidden());

    // The same slot that opens a shortcut deletes it in edit mode; the empty starter list further
    // down proves that nothing was opened as well.
    launcher.on_buttonIndex_slot(0);
    QCOMPARE(w.links.calls.last(), "remove " + w.folder() + "file00.txt.lnk");
    QCOMPARE(w.links.links.size(), 2);
    QCOMPARE(w.names(launcher), (QStringList{"file01.txt", "file02.txt"}));
    QCOMPARE(launcher.button(0)->whatsThis(), w.folder() + "file01.txt.lnk");
    QVERIFY2(!launcher.button(0)->deleteBadge()->isHidden(), "the moved buttons keep their badge");
    QVERIFY(w.starter.calls.isEmpty());

    // Deleting the last ones ends edit mode with the Add button back.
    launcher.on_buttonIndex_slot(0);
    // Index 0 again, because the remaining buttons move up after each deletion.
    launcher.on_buttonIndex_slot(0);
    QVERIFY(!launcher.isEditMode());
    QCOMPARE(launcher.editButton()->text(), QString::fromUtf8("编辑"));
    QCOMPARE(w.names(launcher), QStringList{""});
    QVERIFY(!launcher.editButton()->isEnabled());
}

void TestAppLauncher::aShortcutThatCannotBeDeletedStays()
{
    LauncherWorld w;
    w.addLinks(2);
    Launcher launcher;
    launcher.on_editButton_slot();
    // Set only now, so that the launcher is built normally and just the removal fails. The button
    // must stay as long as its link does.
    w.links.failRemove = "Could not delete the shortcut.";
    MessageBoxAnswers answers({QMessageBox::Ok});
    launcher.on_buttonIndex_slot(1);
    QCOMPARE(answers.texts.size(), 1);
    QVERIFY(answers.texts.first().contains("file01.txt could not be deleted"));
    QCOMPARE(w.names(launcher), (QStringList{"file00.txt", "file01.txt"}));
    QCOMPARE(w.links.links.size(), 2);
}

void TestAppLauncher::openingAShortcut()
{
    LauncherWorld w;
    QFile target(w.dir.filePath("notes.pdf"));
    // The target has to exist on the disk, because the launcher refuses to open a missing one;
    // lost.doc is deliberately never created.
    QVERIFY(target.open(QIODevice::WriteOnly));
    target.close();
    w.links.links.insert(w.folder() + "notes.pdf.lnk", target.fileName());
    w.links.links.insert(w.folder() + "lost.doc.lnk", w.dir.filePath("lost.doc"));
    Launcher launcher;
    // Buttons come in name order, not in the order of insertion, so lost.doc has index 0 and
    // notes.pdf index 1.
    QCOMPARE(w.names(launcher), (QStringList{"lost.doc", "notes.pdf", ""}));
    // A tap goes through the button group, once the tap has been handled.
    QTest::mouseClick(launcher.button(1), Qt::LeftButton);
    // Waits, because the program is started only after the click has returned.
    QTRY_COMPARE(w.starter.calls.size(), 1);
    QCOMPARE(w.starter.calls.first().kind, QStringLiteral("open"));
    QCOMPARE(w.starter.calls.first().program, QFileInfo(target.fileName()).absoluteFilePath());

    MessageBoxAnswers answers({QMessageBox::Ok});
    launcher.on_buttonIndex_slot(0);
    QCOMPARE(answers.texts.size(), 1);
    QVERIFY(answers.texts.first().contains("Failed to open this file. Please check  if this file exists."));
    // Still the one start from before: the missing file was not passed to the starter.
    QCOMPARE(w.starter.calls.size(), 1);
}

void TestAppLauncher::realLinksIncludingADanglingOne()
{
    // Sets up the screen and folders by hand instead of using LauncherWorld, whose fake would
    // stand in for the real links.
    DesignScreen design(QRect(0, 0, 1920, 1080));
    QTemporaryDir dir;
    Platform::FoldersOverride folders(dir.path());
    const QString folder = Platform::dataLocation() + "/ApplicationLink/";
    // The folder must be there first; QFile::link() does not create missing directories.
    QVERIFY(QDir().mkpath(folder));
    QFile kept(dir.filePath("kept.txt"));
    QVERIFY(kept.open(QIODevice::WriteOnly));
    kept.close();
    QVERIFY(QFile::link(kept.fileName(), folder + "kept.txt.lnk"));
    QVERIFY(QFile::link(dir.filePath("gone.txt"), folder + "gone.txt.lnk"));
    Launcher launcher;
    // Two links and the Add button: a link whose target is missing is still listed, so the user
    // can delete it.
    QCOMPARE(launcher.buttonCount(), 3);
    QCOMPARE(launcher.button(0)->name(), QStringLiteral("gone.txt"));
    QCOMPARE(launcher.button(1)->name(), QStringLiteral("kept.txt"));
    launcher.on_editButton_slot();
    launcher.on_buttonIndex_slot(1);
    // isSymLink() looks at the link itself, whereas exists() follows it to the target and would
    // say nothing about the link.
    QVERIFY(!QFileInfo(folder + "kept.txt.lnk").isSymLink());
    QVERIFY2(QFileInfo::exists(kept.fileName()), "deleting a shortcut leaves its target");
}

void TestAppLauncher::toolTypeTwentyFiveShowsOneLauncher()
{
    // Declared before the window's world so that it is in place when the manager builds the
    // launcher, and outlives it.
    Platform::FakeShellLinks links;
    MainWindowWorld world;
    world.start();
    KtToolsManagement* manager = KtToolsManagement::instance();
    QVERIFY(manager->selectTooltoShow(Platform::ToolsType::ShortCut));
    // A QPointer turns null when its object is deleted, which the last check relies on.
    QPointer<KtToolAddAplication> launcher = manager->applicationLauncher();
    QVERIFY(launcher);
    QCOMPARE(launcher->parentWidget(), world.window.get());
    QVERIFY(launcher->isVisible());
    launcher->close();
    QVERIFY(manager->selectTooltoShow(Platform::ToolsType::ShortCut));
    // Closing only hides the launcher; selecting the tool again must show the same object and not
    // build a second one.
    QCOMPARE(manager->applicationLauncher(), launcher.data());
    QVERIFY(launcher->isVisible());
    // The launcher is a child of the main window, so it must be deleted along with it.
    world.window.reset();
    QVERIFY(!launcher);
}

KT_TEST(TestAppLauncher)
#include "TestAppLauncher.moc"
