// Split-screen drawing from the main window: the dialog that the split-board command and the
// pen-tray shortcut open and close, the start that hands the engine its areas, screen and a fresh
// background picture, the question on leaving and what Yes restores, and the predicate that
// blocks pen commands.
#include "testsupport/MainWindowFixtures.h"

#include "KtTestRegistry.h"
#include "core/ProgramFlags.h"
#include "msoffice/ImpExpHelper.h"
#include "toolbar/KtMultiScreenWidget.h"
#include "toolbar/KtToolWidgetCenter.h"
#include "toolbar/KtToolWidgetLeft.h"
#include "toolbar/KtToolWidgetRight.h"
#include "ktpagenavigationwidget/KtPageNavigationWidget.h"
#include "toolbar/KtToolsWidget.h"

#include "canvas/Board.h"
#include "canvas/BoardState.h"
#include "canvas/Slide.h"

#include <QDir>
#include <QFileInfo>
#include <QGraphicsItem>
#include <QImage>
#include <QLayout>
#include <QMessageBox>
#include <QPainter>
#include <QScopeGuard>
#include <QScreen>
#include <QtTest>

namespace {

// Matched letter for letter inside the box's recorded text, so the window's wording and this
// constant have to change together.
const QString kExitQuestion = QStringLiteral("Do you want to close mutil screen?");

// The areas the engine draws on the board's shown scene.
QList<QGraphicsItem*> splitAreas(Board* board)
{
    QList<QGraphicsItem*> areas;
    // items() lists the topmost item first, so first() on the result is the area stacked highest.
    // A board without a scene gives an empty list, the same answer as a scene without areas.
    if (board->scene())
        for (QGraphicsItem* item : board->scene()->items())
            if (item->type() == Q_CANVAS_ENUM::InternalItem_SplitScreenArea)
                areas.append(item);
    return areas;
}

// Bare file names in QDir's default order by name, without looking into subfolders. Tests take the
// list before and after a start and compare the two, so a picture shows up as one more name.
QStringList tempPictures()
{
    return QDir(QDir::tempPath()).entryList({QStringLiteral("*.png")}, QDir::Files);
}

// The colour the board's scene shows at a scene point.
QColor sceneColourAt(Board* board, const QPointF& point)
{
    // One scene unit square, with its top left corner at the point, is drawn onto a single pixel.
    // The black fill gives the pixel a defined, opaque value where the scene paints nothing. The
    // board must have a scene here.
    QImage image(1, 1, QImage::Format_ARGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    board->scene()->render(&painter, QRectF(0, 0, 1, 1), QRectF(point, QSizeF(1, 1)));
    painter.end();
    return image.pixelColor(0, 0);
}

// The names come in the fixed order left, centre, right, so the result can be compared with a
// literal list. isVisible() is also false for a child of a hidden window, so the list says
// something about the toolbars only while the window is shown.
QStringList toolbarsVisible(MainWindow* window)
{
    QStringList visible;
    if (window->getToolWidgetLeft()->isVisible())
        visible << "left";
    if (window->getToolWidgetCenter()->isVisible())
        visible << "centre";
    if (window->getToolWidgetRight()->isVisible())
        visible << "right";
    return visible;
}

// Points the system temporary folder at a folder of the test's own while it lives, so that the
// pictures written there are the test's alone.
class TempFolderOverride
{
public:
    // m_dir is declared first and so is created first, still inside the old temporary folder. Only
    // then does the body redirect TMPDIR, which QDir::tempPath() reads on Unix at each call.
    TempFolderOverride()
        : m_saved(qgetenv("TMPDIR"))
        , m_hadSaved(qEnvironmentVariableIsSet("TMPDIR"))
    {
        qputenv("TMPDIR", m_dir.path().toLocal8Bit());
    }
    ~TempFolderOverride()
    {
        // The variable is put back before the members go, so TMPDIR no longer names the folder by
        // the time m_dir deletes it.
        if (m_hadSaved)
            qputenv("TMPDIR", m_saved);
        else
            qunsetenv("TMPDIR");
    }

private:
    QTemporaryDir m_dir;
    QByteArray m_saved;
    // qgetenv() returns an empty array both for an unset variable and for an empty one. This flag
    // keeps the two apart, so that an unset TMPDIR is unset again rather than left empty.
    bool m_hadSaved;
};

// The window on its design screen, shown, with the tool manager's calls recorded and the
// program-wide modal flag cleared at the end.
struct SplitWorld
{
    explicit SplitWorld(const QRect& screen = QRect(0, 0, 1920, 1080))
        : world(screen)
    {
        // start() has to come first, as the window and board pointers are taken from what the
        // world then holds. Showing the window comes last; the visibility checks and screen() in
        // the tests depend on it.
        world.start();
        window = world.window.get();
        board = window->getBoard();
        world.showAt(screen);
    }
    // Runs before the members are destroyed, and also when a failed check leaves a test early, so
    // the flag does not carry over into the next test.
    ~SplitWorld() { modalDialogOpen = false; }

    // A one-colour picture as the dialog's background choice.
    QString backgroundPicture(const QColor& colour)
    {
        // Larger than the two fixed corners of 200 pixels each, so that its middle is drawn too.
        QImage picture(800, 600, QImage::Format_ARGB32);
        picture.fill(colour);
        const QString path = world.dir.filePath(QStringLiteral("background.png"));
        // PNG keeps colours exactly, so tests can compare pixels with the colour given here.
        // Another call in the same world overwrites the file.
        picture.save(path);
        return path;
    }

    // Calls the start slot directly, without opening the dialog, so the modal flag and the
    // dialog's choices stay out of the tests that need only a running split.
    void startSplit(int areas = 2) { window->on_startSplitScreen_slot(areas, backgroundPicture(Qt::green)); }

    // The order of these members matters. The temporary folder is redirected and the tool recorder
    // exists before the window's world is built, and both outlive it, since members are destroyed
    // in reverse order.
    TempFolderOverride temp;
    RecordingTools tools;
    MainWindowWorld world;
    // Borrowed from world, which owns the window; valid only after start().
    MainWindow* window;
    Board* board;
};

} // namespace

// Tests that need a window build a SplitWorld of their own, so the split state, modal flag and
// pictures of one do not reach the next. Functions ending in _data supply the rows for the test of
// the same name.
class TestSplitScreen : public QObject
{
    Q_OBJECT

private slots:
    void startHandsTheEngineItsAreas_data();
    void startHandsTheEngineItsAreas();
    void dialogBackgroundsFillTheScreen();
    void exitQuestion_data();
    void exitQuestion();
    void yesRestoresTheBoardAndItsPage_data();
    void yesRestoresTheBoardAndItsPage();
    void touchedBoardKeepsSplitScreen();
    void commandTogglesTheDialog();
    void shortcutConditions_data();
    void shortcutConditions();
    void penCommandsBlocked_data();
    void penCommandsBlocked();
    void tempFilePathNamesAFreshFile();
};

// screenNumber is what the slot is given, areas what the scene must then hold. Two, three and four
// are taken as they are; the rows for 0 and 5 check both sides of that range, so 5 given must
// produce 2 areas.
void TestSplitScreen::startHandsTheEngineItsAreas_data()
{
    QTest::addColumn<int>("screenNumber");
    QTest::addColumn<int>("areas");
    QTest::newRow("two") << 2 << 2;
    QTest::newRow("three") << 3 << 3;
    QTest::newRow("four") << 4 << 4;
    QTest::newRow("five falls back to two") << 5 << 2;
    QTest::newRow("zero falls back to two") << 0 << 2;
}

void TestSplitScreen::startHandsTheEngineItsAreas()
{
    QFETCH(int, screenNumber);
    QFETCH(int, areas);
    SplitWorld split;
    const QStringList picturesBefore = tempPictures();
    // The page navigator is opened first and checked to be visible, so that finding it hidden at
    // the end proves that the start closed it.
    split.window->showSecondWidget(MainWindow::PopupPageNavigator, false);
    QVERIFY(split.window->getPageNavigationWidget()->isVisible());
    split.window->on_startSplitScreen_slot(screenNumber, split.backgroundPicture(Qt::green));

    QVERIFY(split.window->isSplitScreenActive());
    QVERIFY(split.window->isBlockTavroSignal());
    // The engine divides the screen that shows the window.
    const QRect screen = split.window->screen()->geometry();
    const QList<QGraphicsItem*> shown = splitAreas(split.board);
    QCOMPARE(shown.size(), areas);
    // The scene starts at 0,0 whatever the screen's position on the desktop. With the scale of 1
    // checked next, one scene unit is one pixel.
    QCOMPARE(split.board->scene()->sceneRect(), QRectF(QPointF(0, 0), QSizeF(screen.size())));
    QCOMPARE(split.board->transform().m11(), 1.0);
    QCOMPARE(split.board->viewport()->cursor().shape(), Qt::ArrowCursor);

    // A new picture of the screen's size in the temporary folder, which the areas show.
    QStringList written = tempPictures();
    // Taking away the earlier names leaves only what the start wrote. The one-colour source
    // picture is saved after the first listing, so it would raise the count if it lay directly in
    // the temporary folder.
    for (const QString& name : picturesBefore)
        written.removeOne(name);
    QCOMPARE(written.size(), 1);
    const QImage picture(QDir(QDir::tempPath()).filePath(written.first()));
    QCOMPARE(picture.size(), screen.size());
    // On a 1920x1080 screen this is pixel 960,540, far from the 200 pixel corners, so it checks
    // that the stretched middle was painted.
    QCOMPARE(picture.pixelColor(screen.width() / 2, screen.height() / 2), QColor(Qt::green));
    // Below the area's strip of controls.
    const QRectF area = shown.first()->sceneBoundingRect();
    // Samples the middle of the topmost area, 20 units above its lower edge. This shows that the
    // scene really draws the picture, which the file check alone does not prove.
    QCOMPARE(sceneColourAt(split.board, QPointF(area.center().x(), area.bottom() - 20)), QColor(Qt::green));

    // The bare board: no toolbars, no popups, nothing else in the layout.
    QCOMPARE(toolbarsVisible(split.window), QStringList());
    QVERIFY(!split.window->getPageNavigationWidget()->isVisible());
    QLayout* layout = split.window->centralWidget()->layout();
    QCOMPARE(layout->count(), 1);
    // The cast gives both sides the same pointer type, which QCOMPARE requires.
    QCOMPARE(layout->itemAt(0)->widget(), static_cast<QWidget*>(split.board));
}

void TestSplitScreen::dialogBackgroundsFillTheScreen()
{
    SplitWorld split;
    KtMultiScreenWidget* dialog = split.window->getMultiScreenWidget();
    // Here the count and the background path come from the dialog itself, so its own choice is
    // tested instead of the green picture.
    dialog->resetChoice();
    const QStringList picturesBefore = tempPictures();
    split.window->on_startSplitScreen_slot(dialog->screenCount(), dialog->backgroundPath());
    QStringList written = tempPictures();
    for (const QString& name : picturesBefore)
        written.removeOne(name);
    QCOMPARE(written.size(), 1);
    const QImage picture(QDir(QDir::tempPath()).filePath(written.first()));
    const QRect screen = split.window->screen()->geometry();
    QCOMPARE(picture.size(), screen.size());
    // The picture's middle, two opposite corners and the top edge; on 1920x1080 these are 960,540,
    // 10,10, 960,10 and 1910,1070. A spot the painting missed would show as an alpha below 255.
    for (const QPoint& point : {QPoint(screen.width() / 2, screen.height() / 2), QPoint(10, 10),
                                QPoint(screen.width() / 2, 10), QPoint(screen.width() - 10, screen.height() - 10)})
        QVERIFY2(picture.pixelColor(point).alpha() == 255, qPrintable(QStringLiteral("at %1, %2").arg(point.x()).arg(point.y())));
}

// byEngine picks the way in: the board's exit signal when true, the split-board command when
// false. Both must ask the same question, and only Yes may end the split.
void TestSplitScreen::exitQuestion_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("byEngine");
    QTest::addColumn<bool>("stillSplit");
    QTest::newRow("command, No") << int(QMessageBox::No) << false << true;
    QTest::newRow("command, Cancel") << int(QMessageBox::Cancel) << false << true;
    QTest::newRow("command, Yes") << int(QMessageBox::Yes) << false << false;
    QTest::newRow("engine's close, No") << int(QMessageBox::No) << true << true;
    QTest::newRow("engine's close, Yes") << int(QMessageBox::Yes) << true << false;
}

void TestSplitScreen::exitQuestion()
{
    QFETCH(int, answer);
    QFETCH(bool, byEngine);
    QFETCH(bool, stillSplit);
    SplitWorld split;
    split.startSplit(4);
    bool modalWhileAsked = false;
    MessageBoxAnswers answers({answer});
    QTimer probe;
    // The box runs its own event loop inside the call, and the probe fires there every
    // millisecond, while the answers look for a box every 20 ms. The value is only ever switched
    // on, so one sighting of the flag is enough.
    connect(&probe, &QTimer::timeout, [&] { modalWhileAsked = modalWhileAsked || modalDialogOpen; });
    probe.start(1);
    if (byEngine)
        emit split.board->signal_ExitSplitScreen();
    else
        split.window->on_handleSplitBoardSignal_slot();

    QCOMPARE(answers.texts.size(), 1);
    QVERIFY2(answers.texts.first().contains(kExitQuestion), qPrintable(answers.texts.first()));
    QVERIFY(modalWhileAsked);
    QVERIFY(!modalDialogOpen);
    QCOMPARE(split.window->isSplitScreenActive(), stillSplit);
    // Staying keeps all four areas and no toolbars; leaving removes the areas and brings back the
    // three toolbars.
    QCOMPARE(splitAreas(split.board).size(), stillSplit ? 4 : 0);
    QCOMPARE(toolbarsVisible(split.window), stillSplit ? QStringList() : QStringList({"left", "centre", "right"}));
    // endsWith() is simply false on an empty list, where last() would not be allowed. Leaving must
    // end with the tools shown again, and staying must not.
    QCOMPARE(split.tools.calls.endsWith(QStringLiteral("visible 1")), !stillSplit);
}

void TestSplitScreen::yesRestoresTheBoardAndItsPage_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::newRow("1920x1080") << QRect(0, 0, 1920, 1080);
    QTest::newRow("2560x1440") << QRect(0, 0, 2560, 1440);
    QTest::newRow("1366x768") << QRect(0, 0, 1366, 768);
}

void TestSplitScreen::yesRestoresTheBoardAndItsPage()
{
    QFETCH(QRect, screen);
    SplitWorld split(screen);
    QLayout* layout = split.window->centralWidget()->layout();
    // Geometry, zoom, page and pictures are noted before the start, because the split replaces the
    // scene and the scale they are compared with afterwards.
    const QRect boardBefore = split.board->geometry();
    const qreal pageZoom = split.board->transform().m11();
    const QString pageId = split.board->currentSlide()->getID();
    const QStringList picturesBefore = tempPictures();
    split.startSplit(3);
    QCOMPARE(tempPictures().size(), picturesBefore.size() + 1);
    {
        MessageBoxAnswers answers({QMessageBox::Yes});
        split.window->on_handleSplitBoardSignal_slot();
    }
    QVERIFY(!split.window->isSplitScreenActive());
    QVERIFY(!split.window->isBlockTavroSignal());
    // The board alone fills the central area again, not a pixel taller than the window (a
    // holder spacing of -200 under it would push its bottom 200 pixels off the screen).
    QCOMPARE(layout->count(), 1);
    QCOMPARE(layout->itemAt(0)->widget(), static_cast<QWidget*>(split.board));
    // Applies any pending layout at once, so the geometry read next does not depend on the event
    // loop having run.
    layout->activate();
    QCOMPARE(split.board->geometry(), boardBefore);
    QCOMPARE(split.board->geometry(), split.window->centralWidget()->rect());
    QVERIFY(!split.window->getToolsWidget()->isVisible());
    // The page is back, fitted as before, and the picture made for the areas is gone.
    QCOMPARE(split.board->currentSlide()->getID(), pageId);
    QCOMPARE(split.board->scene(), static_cast<QGraphicsScene*>(split.board->currentSlide()));
    QCOMPARE(split.board->transform().m11(), pageZoom);
    // Equal lists mean the same names, not just the same number, so the start's picture was
    // removed and nothing else was touched.
    QCOMPARE(tempPictures(), picturesBefore);
}

void TestSplitScreen::touchedBoardKeepsSplitScreen()
{
    SplitWorld split;
    split.startSplit();
    split.board->boardState()->m_bTouchingBoard = true;
    // Yes is prepared on purpose: if a question did appear, it would be recorded and would end the
    // split, and the checks below would fail.
    MessageBoxAnswers answers({QMessageBox::Yes});
    split.window->on_handleSplitBoardSignal_slot();
    // A question would be asked modally, in the call, or by what it posted.
    QCoreApplication::sendPostedEvents();
    QVERIFY(answers.texts.isEmpty());
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(split.window->isSplitScreenActive());
    split.board->boardState()->m_bTouchingBoard = false;
}

void TestSplitScreen::commandTogglesTheDialog()
{
    SplitWorld split;
    KtMultiScreenWidget* dialog = split.window->getMultiScreenWidget();
    dialog->on_screennum_slot();
    // The same slot opens the dialog, closes it on the second call, and asks about leaving when a
    // split is running. Opening hides the tools and sets the modal flag; closing undoes both.
    split.window->on_handleSplitBoardSignal_slot();
    QVERIFY(dialog->isVisible());
    QVERIFY(modalDialogOpen);
    QCOMPARE(split.tools.calls.last(), QStringLiteral("visible 0"));
    QCOMPARE(dialog->screenCount(), 2);
    // Centred on the screen under the cursor, in whole halves.
    const QRect screen = KtScreenProbe::screenUnderCursor();
    // Integer division drops the half pixel: a dialog 801 wide on a 1920 wide screen sits (1920 -
    // 801) / 2 = 559 from the left edge.
    QCOMPARE(dialog->pos(), QPoint(screen.left() + (screen.width() - dialog->width()) / 2,
                                   screen.top() + (screen.height() - dialog->height()) / 2));

    split.window->on_handleSplitBoardSignal_slot();
    QVERIFY(!dialog->isVisible());
    QVERIFY(!modalDialogOpen);
    QCOMPARE(split.tools.calls.last(), QStringLiteral("visible 1"));
    QVERIFY(!split.window->isSplitScreenActive());

    // A hidden window ignores the command.
    split.window->hide();
    split.window->on_handleSplitBoardSignal_slot();
    QVERIFY(!dialog->isVisible());
    QVERIFY(!modalDialogOpen);
}

// The state texts are matched by the if chain in shortcutConditions(). "normal" has no branch
// there, and a misspelt state would silently run as normal too.
void TestSplitScreen::shortcutConditions_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<bool>("dialogAfter");
    QTest::newRow("normal: opens the dialog") << "normal" << true;
    QTest::newRow("dialog up: closes it") << "dialog" << false;
    QTest::newRow("another modal dialog") << "modal" << false;
    QTest::newRow("page play") << "page play" << false;
    QTest::newRow("split screen running") << "split" << false;
    QTest::newRow("minimized") << "minimized" << false;
    QTest::newRow("hidden") << "hidden" << false;
}

void TestSplitScreen::shortcutConditions()
{
    QFETCH(QString, state);
    QFETCH(bool, dialogAfter);
    SplitWorld split;
    KtMultiScreenWidget* dialog = split.window->getMultiScreenWidget();
    // Opens the dialog through the command first, so the shortcut meets it already up and has to
    // close it.
    if (state == "dialog")
        split.window->on_handleSplitBoardSignal_slot();
    else if (state == "modal")
        modalDialogOpen = true;
    else if (state == "page play")
        split.window->getToolWidgetCenter()->on_pageplay_slot();
    else if (state == "split")
        split.startSplit();
    else if (state == "minimized")
        split.window->showMinimized();
    else if (state == "hidden")
        split.window->hide();

    // What the pen tray's key combination "Ctrl+Shift+Alt+M" runs.
    MessageBoxAnswers answers({QMessageBox::No});
    // Unlike the split-board command, the shortcut must not ask about leaving while a split runs.
    // The prepared No is there to answer and record a box if one did come up.
    split.window->onShortcutABSplitScreen();

    QCOMPARE(dialog->isVisible(), dialogAfter);
    QVERIFY(answers.texts.isEmpty());
    // In these two states the flag must follow the dialog. In the "modal" state the test set it
    // for some other dialog, so the shortcut has to leave it set.
    if (state == "normal" || state == "dialog")
        QCOMPARE(modalDialogOpen, dialogAfter);
    if (state == "modal")
        QVERIFY(modalDialogOpen);
    if (state == "split")
        QVERIFY(split.window->isSplitScreenActive());
}

// No row sets more than one condition, so a blocked result can be traced to that condition alone.
void TestSplitScreen::penCommandsBlocked_data()
{
    QTest::addColumn<bool>("touching");
    QTest::addColumn<bool>("split");
    QTest::addColumn<bool>("import");
    QTest::addColumn<bool>("blocked");
    QTest::newRow("nothing") << false << false << false << false;
    QTest::newRow("touched") << true << false << false << true;
    QTest::newRow("split screen") << false << true << false << true;
    QTest::newRow("presentation import, nobody touching") << false << false << true << true;
}

void TestSplitScreen::penCommandsBlocked()
{
    QFETCH(bool, touching);
    QFETCH(bool, split);
    QFETCH(bool, import);
    QFETCH(bool, blocked);
    SplitWorld world;
    // Declared after world, so it runs while the board still exists, even when a failed check
    // returns early.
    const auto untouch = qScopeGuard([&] { world.board->boardState()->m_bTouchingBoard = false; });
    world.board->boardState()->m_bTouchingBoard = touching;
    if (split)
        world.startSplit();
    if (import)
        world.window->onBeginImportPPT();
    QCOMPARE(world.window->isBlockTavroSignal(), blocked);
    if (import) {
        // Ending the import must lift the block by itself; the import row has neither a touch nor
        // a split to keep it up.
        world.window->onEndImportPPT();
        QVERIFY(!world.window->isBlockTavroSignal());
    }
}

void TestSplitScreen::tempFilePathNamesAFreshFile()
{
    const QString first = getTempFilePath(QStringLiteral(".png"));
    const QString second = getTempFilePath(QStringLiteral(".png"));
    // Both sides are made absolute, so a temporary folder given as a relative path still compares
    // equal.
    QCOMPARE(QFileInfo(first).absolutePath(), QFileInfo(QDir::tempPath()).absoluteFilePath());
    QVERIFY(first.endsWith(QStringLiteral(".png")));
    // completeBaseName() is everything before the last dot, so the extension is not counted: 36
    // characters and ".png" make a file name of 40.
    QCOMPARE(QFileInfo(first).completeBaseName().size(), 36);
    QVERIFY(first != second);
    // Asking for a path creates no file. The two names therefore differ without a file on disk to
    // keep them apart, and the caller has to write the file itself.
    QVERIFY(!QFile::exists(first));
}

KT_TEST(TestSplitScreen)
#include "TestSplitScreen.moc"
