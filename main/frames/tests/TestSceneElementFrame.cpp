// The page's selection frame as the board program shows it: its bar for texts and other items,
// locking, a hidden bar while a text is edited, the text editor toolbar's place, the end of
// editing from the main window's toolbars and the handle items under zoom.

#include "KtTestRegistry.h"
#include "FrameTestBoard.h"
#include "frames/CustomizedSceneElementFrame.h"
#include "frames/TextEditorToolbar.h"
#include "utils/tests/DesignScreen.h"

#include "canvas/Board.h"
#include "canvas/IElement.h"
#include "canvas/PictureElemnt.h"
#include "canvas/Q_CANVAS_ENUM.h"
#include "canvas/SceneFrameButton.h"
#include "canvas/Slide.h"
#include "canvas/TextElement.h"
#include "canvas/UndoManager.h"

#include "KtGuiWidget/KtToolButton.h"

#include "platform/FakeSoundPlayer.h"

#include <QPainter>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Joins a board, one slide and the slide's selection frame, so a selection made through the board
// reaches the frame and the frame's steps land in the board's undo manager. Each test below builds
// its own world and shares no state with the others.
struct SceneFrameWorld
{
    explicit SceneFrameWorld(const QRect& screen = QRect(0, 0, 1920, 1080))
        : design(screen)
        , board(Q_CANVAS_ENUM::SceneDisplay_Main)
        , slide(new Slide)
    {
        // Tests rely on this size: the click at (600, 400) and the 1200 x 800 page picture in
        // textLeftEmptyLeavesThePage() are chosen to fit it.
        layOutFrameTestBoard(board, slide, QSize(1200, 800));
        frame = new CustomizedSceneElementFrame(false, &board, nullptr);
        slide->setSceneElementFrame(frame);
        board.setMode(Q_CANVAS_ENUM::Mode_Select);
        // A widget inside a hidden parent reports isVisible() as false, so the board has to be
        // shown before barShown() can be true.
        board.show();
    }

    // The text must not be empty: ending the editing of an empty text takes it off the page, as
    // textLeftEmptyLeavesThePage() shows.
    TextElement* text()
    {
        auto* e = new TextElement;
        e->setPlainText(QStringLiteral("hello"));
        e->setPos(200, 200);
        slide->add(e, false);
        return e;
    }
    // The picture comes back unselected. Callers hand it to the frame with setSelect() and then
    // emitSelectionChanged(true).
    PictureElemnt* picture()
    {
        auto* e = new PictureElemnt(QString());
        slide->add(e, false);
        return e;
    }
    void select(QGraphicsItem* item) { board.setSelected(item, true); }
    bool barShown() const { return frame->buttonBar() && frame->buttonBar()->isVisible(); }

    // Members are built in this order and destroyed in reverse, so the design screen exists before
    // the board and frame take their sizes and outlives the board.
    DesignScreen design;
    Board board;
    Slide* slide;
    CustomizedSceneElementFrame* frame;
};

} // namespace

// The class has Q_OBJECT but lives in a .cpp file, so the moc output has to be included at the end
// of the file.
class TestSceneElementFrame : public QObject
{
    Q_OBJECT

private slots:
    void barForTextAndOtherItems();
    void lockedFrameHidesTheBar();
    void customMenuInvisible();
    void editingHidesTheBarAndShowsTheToolbar();
    void endTextEditStateEmitsNoModeChange();
    void textLeftEmptyLeavesThePage_data();
    void textLeftEmptyLeavesThePage();
    void buttonsKeepTheirScreenSizeUnderZoom();
    void utilityHooks();
    void attachedSoundPlays();
};

// Leads one frame from a selected text to a picture and then to no selection, so buttons left over
// from the earlier item would show up as failures.
void TestSceneElementFrame::barForTextAndOtherItems()
{
    SceneFrameWorld world;
    TextElement* text = world.text();
    world.select(text);
    QVERIFY(world.barShown());
    // isVisibleTo() asks whether the button would show if the bar did. It tests the button's own
    // state, apart from that of the bar and the board.
    QVERIFY(world.frame->cloneButton()->isVisibleTo(world.frame->buttonBar()));
    QVERIFY(world.frame->menuButton()->isVisibleTo(world.frame->buttonBar()));
    QVERIFY(!world.frame->playButton()->isVisibleTo(world.frame->buttonBar()));
    QVERIFY(!world.frame->linkButton()->isVisibleTo(world.frame->buttonBar()));
    QVERIFY(world.frame->frameButton(5)->isVisible() && world.frame->frameButton(6)->isVisible());

    // Another item given to the frame: delete and lock only, and no width handles.
    PictureElemnt* picture = world.picture();
    // The path is set before the frame gets the picture. The test creates no such file: having a
    // path is enough for the play button to appear.
    picture->setSoundFilePath(QStringLiteral("/tmp/a.wav"));
    world.frame->setSelect({picture}, true);
    world.frame->emitSelectionChanged(true);
    QCOMPARE(world.frame->currentItem(), picture);
    QVERIFY(!world.frame->cloneButton()->isVisibleTo(world.frame->buttonBar()));
    QVERIFY(!world.frame->menuButton()->isVisibleTo(world.frame->buttonBar()));
    QVERIFY(world.frame->playButton()->isVisibleTo(world.frame->buttonBar()));
    QVERIFY(!world.frame->frameButton(5)->isVisible() && !world.frame->frameButton(6)->isVisible());

    // The frame's items are not changed here; the false alone has to hide the bar.
    world.frame->emitSelectionChanged(false);
    QVERIFY(!world.barShown());
}

void TestSceneElementFrame::lockedFrameHidesTheBar()
{
    SceneFrameWorld world;
    TextElement* text = world.text();
    world.select(text);
    // The spy starts after the selection, so the counts cover just the lock (1) and the unlock
    // (2).
    QSignalSpy changed(world.frame, &CustomizedSceneElementFrame::sgItemPropertyChanged);
    world.frame->onLock();
    QVERIFY(world.frame->isLocked() && text->isLocked());
    QVERIFY(!world.barShown());
    QCOMPARE(changed.count(), 1);
    QVERIFY(world.board.undoManager()->canUndo());
    // A selection reported again while the item is locked must not bring the bar back.
    world.frame->emitSelectionChanged(true);
    QVERIFY(!world.barShown());
    // The bar returns without a new selection. The unlock is now the newest undo step, so undo(1)
    // below reverts it and leaves the earlier lock in force.
    world.frame->unlock(true);
    QVERIFY(world.barShown());
    QCOMPARE(changed.count(), 2);
    // Undoing the unlock locks again.
    world.board.undoManager()->undo(1);
    QVERIFY(text->isLocked());
}

// Tries three ways the bar could appear while it is switched off: a selection, the end of a
// transform and a direct request to show it.
void TestSceneElementFrame::customMenuInvisible()
{
    SceneFrameWorld world;
    TextElement* text = world.text();
    world.frame->setCustomMenuVisible(false);
    world.select(text);
    QVERIFY(!world.barShown());
    world.frame->onTransformAfterChanged({text});
    QVERIFY(!world.barShown());
    world.frame->showCustomMenuWidget();
    QVERIFY(!world.barShown());
    world.frame->setCustomMenuVisible(true);
    world.frame->showCustomMenuWidget();
    QVERIFY(world.barShown());
}

void TestSceneElementFrame::editingHidesTheBarAndShowsTheToolbar()
{
    SceneFrameWorld world;
    TextElement* text = world.text();
    world.select(text);
    // One signal is expected when editing begins and a second when it ends, the latter carrying
    // Mode_Select.
    QSignalSpy mode(world.frame, &CustomizedSceneElementFrame::modeChanged);
    world.frame->textItemBeginEdit();
    QVERIFY(world.frame->isTextEditorShown());
    QVERIFY(!world.barShown());
    QVERIFY(world.frame->textEditorToolbar()->isVisible());
    QCOMPARE(world.frame->textEditorToolbar()->textItem(), text);
    QCOMPARE(mode.count(), 1);
    // 10 px under the bottom-left handle area, in the view's coordinates.
    const QRectF bottomLeft = world.frame->getBottomLeftArea();
    // The 10 px are added after the mapping to view coordinates, so the gap is measured on the
    // screen and does not grow with the zoom.
    QCOMPARE(world.frame->textEditorToolbar()->pos(),
             world.board.mapFromScene(QPointF(bottomLeft.x(), bottomLeft.bottom())) + QPoint(0, 10));
    // Whatever the selection says meanwhile, the bar stays hidden.
    world.frame->emitSelectionChanged(true);
    QVERIFY(!world.barShown());

    world.frame->textItemEndEdit();
    QVERIFY(!world.frame->isTextEditorShown());
    QVERIFY(!world.frame->textEditorToolbar()->isVisible());
    QCOMPARE(mode.count(), 2);
    QCOMPARE(mode.last().at(0).value<Q_CANVAS_ENUM::ModeType>(), Q_CANVAS_ENUM::Mode_Select);
}

// Unlike textItemEndEdit(), which announces Mode_Select, this way out ends the editing and hides
// the frame without telling listeners of a mode.
void TestSceneElementFrame::endTextEditStateEmitsNoModeChange()
{
    SceneFrameWorld world;
    TextElement* text = world.text();
    world.select(text);
    world.frame->textItemBeginEdit();
    // The spy is made after textItemBeginEdit(), which emits modeChanged itself and would make the
    // count 1.
    QSignalSpy mode(world.frame, &CustomizedSceneElementFrame::modeChanged);
    world.frame->onEndTextEditState();
    QVERIFY(!world.frame->isTextItemEditing());
    QVERIFY(!world.frame->isFrameVisible());
    QCOMPARE(mode.count(), 0);
}

// QtTest pairs this with the test by its _data suffix and runs that test once for each row.
// "stays" is the expected answer for both the element and its undo step.
void TestSceneElementFrame::textLeftEmptyLeavesThePage_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("stays");
    QTest::newRow("nothing typed") << QString() << false;
    QTest::newRow("a word") << QStringLiteral("word") << true;
}

void TestSceneElementFrame::textLeftEmptyLeavesThePage()
{
    QFETCH(QString, typed);
    QFETCH(bool, stays);
    SceneFrameWorld world;
    UndoManager* undo = world.board.undoManager();
    world.board.setMode(Q_CANVAS_ENUM::Mode_TextEditor);
    // The click goes to the viewport, since that is the widget through which a graphics view
    // receives its mouse events.
    QTest::mouseClick(world.board.viewport(), Qt::LeftButton, {}, QPoint(600, 400));
    TextElement* text = nullptr;
    for (IElement* e : world.slide->elements())
        text = text ? text : dynamic_cast<TextElement*>(e->graphicsItem());
    QVERIFY(text);
    QVERIFY(world.frame->isTextItemEditing());
    // Creating the box is already a step to undo before a key is pressed; the end of the test
    // checks what becomes of it.
    QVERIFY(undo->canUndo());
    // While it is edited the board shows the prompt, but a picture of the page never does.
    QImage page(1200, 800, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, and the scan below needs a known light background.
    page.fill(Qt::white);
    {
        // The inner block ends the painter before the image's pixels are read.
        QPainter painter(&page);
        // Source and target have the same size, so the page is drawn without scaling.
        world.slide->render(&painter, QRectF(page.rect()), QRectF(0, 0, 1200, 800));
    }
    // The prompt is light grey; the caret, which a picture may hold, is black.
    bool noPrompt = true;
    for (int y = 380; y < 480 && noPrompt; ++y)
        for (int x = 580; x < 1000 && noPrompt; ++x) {
            const int grey = qGray(page.pixel(x, y));
            // Near black and near white pass: the caret gives 0 and the page 255, while a light
            // grey of 200 fails and ends both loops.
            noPrompt = grey < 100 || grey > 235;
        }
    QVERIFY(noPrompt);

    if (!typed.isEmpty())
        QTest::keyClicks(world.board.viewport(), typed);
    // With nothing typed this also shows that the prompt is not part of the element's text.
    QCOMPARE(text->toPlainText(), typed);
    world.frame->textItemEndEdit();

    // The pointer is merely looked up in the list; an empty text has left the page by now, so its
    // contents are not read again.
    QCOMPARE(world.slide->elements().contains(text), stays);
    // An empty box goes with its creation: no step is left to undo or redo.
    QCOMPARE(undo->canUndo(), stays);
    QVERIFY(!undo->canRedo());
}

// At zoom 2 each handle must carry a scale of 0.5, since 2 x 0.5 = 1 keeps its size on the screen.
void TestSceneElementFrame::buttonsKeepTheirScreenSizeUnderZoom()
{
    SceneFrameWorld world;
    TextElement* text = world.text();
    world.board.zoomSlide(2, world.slide);
    world.select(text);
    for (int i = 0; i < 10; ++i) {
        const QTransform t = world.frame->frameButton(i)->transform();
        QCOMPARE(t.m11(), 0.5);
        QCOMPARE(t.m22(), 0.5);
    }
    // On a 4K screen the pictures are twice the size, and so is the handle area.
    SceneFrameWorld large(QRect(0, 0, 3840, 2160));
    QCOMPARE(large.frame->handleHitSize(), QSize(12, 12));
    QCOMPARE(large.frame->frameButton(5)->boundingRect().size(), QSizeF(48, 48));
    // The first frame still reports 24 after the larger screen was set up. boundingRect() is in
    // the item's own coordinates, so the 0.5 scale does not enter.
    QCOMPARE(world.frame->frameButton(5)->boundingRect().size(), QSizeF(24, 24));
}

// Neither value passed in is kept: state 7 reads back as 2, and proportional scaling stays on
// after a call with false.
void TestSceneElementFrame::utilityHooks()
{
    SceneFrameWorld world;
    world.frame->setUtilityState(7);
    QCOMPARE(world.frame->utilityState(), 2);
    QVERIFY(world.frame->isProportionalScale());
    world.frame->setProportionalScale(false, true);
    QVERIFY(world.frame->isProportionalScale());
    QCOMPARE(world.frame->frameWidget(), nullptr);
}

// The play button of the bar plays the element's sound, stops it, plays it again after its end,
// and hiding the frame stops it.
void TestSceneElementFrame::attachedSoundPlays()
{
    // Created before the world, so that the player the frame uses is a fake one the test can
    // inspect and finish by hand.
    Platform::FakeSoundPlayers players;
    QTemporaryDir dir;
    const QString sound = dir.filePath(QStringLiteral("bell.wav"));
    {
        // The file object's scope ends here so that the bytes are written out and the file closed
        // before the frame gets its path.
        QFile file(sound);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("RIFF");
    }
    SceneFrameWorld world;
    PictureElemnt* picture = world.picture();
    picture->setSoundFilePath(sound);
    world.frame->setSelect({picture}, true);
    world.frame->emitSelectionChanged(true);
    QVERIFY(world.frame->playButton()->isVisibleTo(world.frame->buttonBar()));
    world.frame->playButton()->click();
    // The player is fetched after the first click, and the check guards the lines below against a
    // null pointer.
    Platform::FakeSoundPlayer* player = players.last();
    QVERIFY(player);
    QCOMPARE(player->played, QStringList{sound});
    QVERIFY(world.frame->isPlaying());
    QCOMPARE(world.frame->playButtonPicture(), QStringLiteral(":/svg/images/svg/itemframe/stop.svg"));
    player->finish();
    QVERIFY(!world.frame->isPlaying());
    world.frame->playButton()->click();
    // The same player object has now played twice, so the second start reuses it.
    QCOMPARE(player->played.size(), 2);
    world.frame->playButton()->click();
    QVERIFY(!world.frame->isPlaying());
    QCOMPARE(world.frame->playButtonPicture(), QStringLiteral(":/svg/images/svg/itemframe/play.svg"));
    // Starts the sound once more, because hiding the frame has to stop one that is running, in the
    // frame's state and in the player.
    world.frame->playButton()->click();
    world.frame->showFrame(false);
    QVERIFY(!world.frame->isPlaying() && !player->playing);
}

KT_TEST(TestSceneElementFrame)
#include "TestSceneElementFrame.moc"
