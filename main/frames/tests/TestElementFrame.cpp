// The board's selection frame as the board program shows it: the bar's buttons for each kind of
// element, the handle pictures and their sizes, locking with undo, the bar around a drag, the
// attached sound and the sizes on a 4K screen.

#include "KtTestRegistry.h"
#include "FrameTestBoard.h"
#include "frames/CustomizedElementFrame.h"
#include "testsupport/MainWindowFixtures.h"
#include "frames/FramePropertyMenu.h"
#include "frames/KtGeometryPropertyWidget.h"
#include "utils/tests/DesignScreen.h"
#include "widget/KtTimeMsgBox.h"

#include "canvas/Board.h"
#include "canvas/FrameInternalItemGroup.h"
#include "canvas/GroupElement.h"
#include "canvas/InkElement.h"
#include "canvas/PathElement.h"
#include "canvas/PictureElemnt.h"
#include "canvas/Q_CANVAS_ENUM.h"
#include "canvas/RectangleFigureElement.h"
#include "canvas/Slide.h"
#include "canvas/UndoManager.h"

#include "platform/FakeSoundPlayer.h"

#include "KtGuiWidget/KtToolButton.h"

#include <QAction>
#include <QLayout>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

namespace {

// A shown main board with the board program's frame, (0, 0) to (1200, 800) of the page in view.
struct FrameWorld
{
    // The screen is a parameter because the sizes of handles, buttons and dialogs follow from it;
    // design comes before the board so that it is in force when the widgets are built. Unlike the
    // world of the command tests, this one has no scene frame.
    explicit FrameWorld(const QRect& screen = QRect(0, 0, 1920, 1080))
        : design(screen)
        , board(Q_CANVAS_ENUM::SceneDisplay_Main)
        , slide(new Slide)
    {
        layOutFrameTestBoard(board, slide, QSize(1200, 800));
        frame = new CustomizedElementFrame(&board);
        frame->showFrame(false);
        board.setElementFrame(frame);
        board.setMode(Q_CANVAS_ENUM::Mode_Select);
        board.show();
    }

    // Sets no colours and no line width, so a test that depends on a fill has to set it itself, as
    // the rows of barButtonsByType do.
    RectangleFigureElement* rectangle(const QRectF& r)
    {
        auto* e = new RectangleFigureElement;
        e->setRect(QRectF(QPointF(0, 0), r.size()));
        e->setPos(r.topLeft());
        slide->add(e, false);
        return e;
    }
    void select(QGraphicsItem* item) { board.setSelected(item, true); }
    // The frame's handles as painted, on a transparent picture of the frame's size.
    QImage handles()
    {
        // The frame's size is read at the time of the call, so an element has to be selected
        // first. The new image holds undefined pixels; clearing it to transparent is what lets
        // painted() take any alpha above 0 as a drawn picture.
        QImage image(frame->size(), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        frame->drawHandles(&painter);
        return image;
    }

    DesignScreen design;
    Board board;
    Slide* slide;
    CustomizedElementFrame* frame = nullptr;
};

bool painted(const QImage& image, const QRectF& area)
{
    // Looks at one pixel, the middle of the area. An area whose middle lies outside the picture
    // counts as not painted, and so would a handle picture with a transparent middle.
    const QPoint centre = area.center().toPoint();
    return image.rect().contains(centre) && qAlpha(image.pixel(centre)) > 0;
}

bool shown(const QWidget* button)
{
    // A missing button counts as not shown. isHidden() asks about the button's own state, whereas
    // isVisible() would also be false for a button that is meant to be there but sits in a bar
    // whose window isn't up.
    return button && !button->isHidden();
}

class ToolItem : public QGraphicsRectItem
{
public:
    using QGraphicsRectItem::QGraphicsRectItem;
    // The frame goes by the item's type, so a plain rectangle that reports the measuring tool's
    // type is enough to stand for a tool.
    int type() const override { return Q_CANVAS_ENUM::ElementType_MeasureTool; }
};

// A rectangle that has no top-left handle.
class NoCornerRectangle : public RectangleFigureElement
{
public:
    // The handle rules at the minimum height depend on this answer; the last row of
    // handlePicturesAtTheMinimum_data shows the difference.
    bool hasTopLeftHandle() const override { return false; }
};

using MakeElement = std::function<QGraphicsItem*(FrameWorld&)>;

} // namespace

Q_DECLARE_METATYPE(MakeElement)

class TestElementFrame : public QObject
{
    Q_OBJECT

private slots:
    void barButtonsByType_data();
    void barButtonsByType();
    void soundAndLinkButtons();
    void aMeasuringToolGetsNoFrame();
    void handlePicturesAtTheMinimum_data();
    void handlePicturesAtTheMinimum();
    void lockedShowsOnlyTheUnlockPicture();
    void lockIsUndoable();
    void theBarStepsAsideDuringADrag();
    void barFollowsTheFrame();
    void attachedSound();
    void aSoundThatCannotPlay_data();
    void aSoundThatCannotPlay();
    void menuForAPicture();
    void sizesAtTwoScreens_data();
    void sizesAtTwoScreens();
    void aDragOnTheMainBoardReachesThePageFile();
    void aDragFromOutsideHidesTheFrame();
};

// Each row holds a function and not an element, because the rows are made before the test has a
// board to put anything on. The function runs later with that test's own FrameWorld. It returns
// the item to select, or null if it has done the selecting itself.
void TestElementFrame::barButtonsByType_data()
{
    QTest::addColumn<MakeElement>("make");
    QTest::addColumn<bool>("lineStyle");
    QTest::addColumn<bool>("fill");
    QTest::addColumn<bool>("transparency");
    const auto figure = [](int figureType, QColor fill) {
        // Captured by value: the inner function is called long after this one has returned, so
        // references to the parameters would dangle.
        return MakeElement([figureType, fill](FrameWorld& w) {
            auto* e = w.rectangle(QRectF(100, 100, 200, 100));
            e->setFigureType(figureType);
            e->setBackground(fill);
            return e;
        });
    };
    const auto ink = [](int inkType) {
        return MakeElement([inkType](FrameWorld& w) {
            auto* e = new InkElement;
            e->addStrokeSegments({QLineF(100, 100, 300, 200)}, Qt::black, 4);
            e->setInkType(inkType);
            w.slide->add(e, false);
            return e;
        });
    };
    const auto path = [](int pathType, QColor fill) {
        return MakeElement([pathType, fill](FrameWorld& w) {
            auto* e = new PathElement;
            QPainterPath p;
            p.addEllipse(100, 100, 200, 100);
            e->setPath(p);
            e->setPathType(pathType);
            e->setBackground(fill);
            w.slide->add(e, false);
            return e;
        });
    };
    // The two colours separate two conditions. Whether the fill button appears depends on the kind
    // of shape; the transparency button needs a fill that can be seen, so alpha 0 hides it while
    // the fill button stays.
    const QColor red(255, 0, 0);
    const QColor noFill(255, 255, 255, 0);
    QTest::newRow("picture") << MakeElement([](FrameWorld& w) {
        QImage image(120, 80, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        // Static so that the folder and the picture in it outlive this function. A local one would
        // delete the file on return, while the inserted picture is still in use by the test.
        static QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("p.png"));
        image.save(file);
        return w.board.insertImage(file, QPointF(100, 100));
    }) << false << false << false;
    QTest::newRow("rectangle filled") << figure(15, red) << true << true << true;
    QTest::newRow("rectangle without fill") << figure(15, noFill) << true << true << false;
    // Kinds that are drawn as lines, and the cube, lose the fill button but keep transparency,
    // since the red they are given has an alpha above 0.
    QTest::newRow("line (figure type 1)") << figure(1, red) << true << false << true;
    QTest::newRow("arc line (figure type 33)") << figure(33, red) << true << false << true;
    QTest::newRow("cube (3D)") << figure(24, red) << true << false << true;
    QTest::newRow("wave line") << figure(32, red) << true << false << true;
    QTest::newRow("path") << path(0, red) << true << true << true;
    QTest::newRow("path kind 3") << path(3, red) << true << false << true;
    QTest::newRow("path without fill") << path(0, noFill) << true << true << false;
    QTest::newRow("ink 0") << ink(0) << true << false << false;
    QTest::newRow("ink 1 (highlighter)") << ink(1) << true << false << false;
    // Ink of this kind has no line style either, so the bar is up with none of the three style
    // buttons. The other two ink kinds keep the line style.
    QTest::newRow("ink 2 (texture)") << ink(2) << false << false << false;
    QTest::newRow("group element") << MakeElement([](FrameWorld& w) {
        auto* a = w.rectangle(QRectF(100, 100, 50, 50));
        auto* b = w.rectangle(QRectF(200, 100, 50, 50));
        auto* group = new GroupElement;
        // The group goes onto the slide before its members join it, and updateRect() comes last,
        // when both are in, so that the group's rectangle covers the two of them.
        w.slide->add(group, true);
        group->addToGroup(a);
        group->addToGroup(b);
        group->updateRect();
        return group;
    }) << false << false << false;
    QTest::newRow("several items") << MakeElement([](FrameWorld& w) {
        auto* a = w.rectangle(QRectF(100, 100, 50, 50));
        auto* b = w.rectangle(QRectF(200, 100, 50, 50));
        // Two items can't be handed back as one, so the selection is made here, and null tells the
        // test not to select anything more.
        w.board.setSelected({a, b}, true);
        return nullptr;
    }) << false << false << false;
}

void TestElementFrame::barButtonsByType()
{
    QFETCH(MakeElement, make);
    QFETCH(bool, lineStyle);
    QFETCH(bool, fill);
    QFETCH(bool, transparency);
    FrameWorld world;
    // The item is null for the row with several items, which are already selected by then.
    if (QGraphicsItem* item = make(world))
        world.select(item);
    QVERIFY(world.frame->isVisible());
    QVERIFY(shown(world.frame->buttonBar()));
    QCOMPARE(shown(world.frame->lineStyleButton()), lineStyle);
    QCOMPARE(shown(world.frame->fillButton()), fill);
    QCOMPARE(shown(world.frame->transparencyButton()), transparency);
    // Never shown, whatever the kind.
    QVERIFY(!shown(world.frame->groupButton()));
    // None of the rows attaches a sound or a link, which is what brings up these two buttons;
    // soundAndLinkButtons covers that.
    QVERIFY(!shown(world.frame->playButton()));
    QVERIFY(!shown(world.frame->linkButton()));
}

void TestElementFrame::soundAndLinkButtons()
{
    FrameWorld world;
    auto* e = world.rectangle(QRectF(100, 100, 200, 100));
    // The test creates no such file: for the button to appear, a path on the element is enough.
    // Whether the file can be played comes up when the button is pressed.
    e->setSoundFilePath(QStringLiteral("/tmp/bell.wav"));
    e->setLinkAction(Q_CANVAS_ENUM::ActionType_LinkToPage, 2);
    world.select(e);
    QVERIFY(shown(world.frame->playButton()));
    QVERIFY(shown(world.frame->linkButton()));
    QCOMPARE(world.frame->linkButton()->cursor().shape(), Qt::PointingHandCursor);
}

void TestElementFrame::aMeasuringToolGetsNoFrame()
{
    FrameWorld world;
    auto* ruler = new ToolItem(0, 0, 300, 40);
    ruler->setPos(100, 100);
    // Put in with addItem because the ruler is a plain graphics item and not one of the page's
    // elements.
    world.slide->addItem(ruler);
    world.select(ruler);
    QVERIFY(!world.frame->isVisible());
    // The bar may not have been created at all, since no frame has been shown yet, and that is as
    // good as a hidden one.
    QVERIFY(!world.frame->buttonBar() || world.frame->buttonBar()->isHidden());
    // An item of a tool counts as the tool.
    auto* mark = new QGraphicsRectItem(0, 0, 10, 10, ruler);
    // The mark's own type is that of an ordinary rectangle. The frame has to look at its parent as
    // well, or clicking a part of the tool would put a frame around that part.
    world.select(mark);
    QVERIFY(!world.frame->isVisible());
}

// The minimum is 20 in each direction. At that width there is no room between the corners for the
// top and bottom middle handles, at that height none for the side ones. An element without a
// top-left handle keeps its side handles even at the minimum height.
void TestElementFrame::handlePicturesAtTheMinimum_data()
{
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<bool>("topLeftHandle");
    QTest::addColumn<bool>("topMid");   // top-mid and bottom-mid drawn
    QTest::addColumn<bool>("sideMid");  // left-mid and right-mid drawn
    QTest::newRow("roomy") << QSizeF(300, 200) << true << true << true;
    QTest::newRow("minimum width") << QSizeF(20, 200) << true << false << true;
    QTest::newRow("minimum height") << QSizeF(300, 20) << true << true << false;
    QTest::newRow("minimum height, no top-left handle") << QSizeF(300, 20) << false << true << true;
}

void TestElementFrame::handlePicturesAtTheMinimum()
{
    QFETCH(QSizeF, size);
    QFETCH(bool, topLeftHandle);
    QFETCH(bool, topMid);
    QFETCH(bool, sideMid);
    FrameWorld world;
    // Built by hand because the helper makes one class only, and here the class decides whether
    // there is a top-left handle.
    RectangleFigureElement* e = topLeftHandle ? new RectangleFigureElement : new NoCornerRectangle;
    e->setRect(QRectF(QPointF(0, 0), size));
    e->setPos(200, 200);
    world.slide->add(e, false);
    world.select(e);
    const QImage image = world.handles();
    QCOMPARE(painted(image, world.frame->getTopMidArea()), topMid);
    QCOMPARE(painted(image, world.frame->getBottomMidArea()), topMid);
    QCOMPARE(painted(image, world.frame->getLeftMidArea()), sideMid);
    QCOMPARE(painted(image, world.frame->getRightMidArea()), sideMid);
    QCOMPARE(painted(image, world.frame->getTopLeftArea()), topLeftHandle);
    // The bottom-right and rotation handles have to be there at all the sizes, so that even the
    // smallest element can be made larger and turned. The unlock picture belongs to locked
    // elements and mustn't appear.
    QVERIFY(painted(image, world.frame->getBottomRightArea()));
    QVERIFY(painted(image, world.frame->getRotationArea()));
    QVERIFY(!painted(image, world.frame->getUnlockAread()));
}

void TestElementFrame::lockedShowsOnlyTheUnlockPicture()
{
    FrameWorld world;
    auto* e = world.rectangle(QRectF(100, 100, 300, 200));
    // Locked before it is selected, so the frame has to read the state from the element itself; no
    // lock command has told it.
    e->setLocked(true);
    world.select(e);
    QVERIFY(world.frame->isLocked());
    QVERIFY(world.frame->buttonBar()->isHidden());
    const QRectF unlock = world.frame->getUnlockAread();
    QCOMPARE(unlock.size(), QSizeF(36, 36));
    const QImage image = world.handles();
    QVERIFY(painted(image, unlock));
    // The areas still have their places when locked, but nothing may be drawn in them. The four
    // checked stand for a corner, the opposite corner, the rotation handle and an edge.
    for (const QRectF& area : {world.frame->getTopLeftArea(), world.frame->getBottomRightArea(),
                               world.frame->getRotationArea(), world.frame->getTopMidArea()})
        QVERIFY(!painted(image, area));
}

void TestElementFrame::lockIsUndoable()
{
    FrameWorld world;
    auto* e = world.rectangle(QRectF(100, 100, 300, 200));
    world.select(e);
    QSignalSpy reported(world.frame, SIGNAL(sgItemPropertyChanged(IElement*)));
    // Locking through the command does four things at once: it changes the element, hides the bar,
    // reports the element and records a step. The checks that follow take them in turn.
    world.frame->onLock();
    QVERIFY(e->isLocked());
    QVERIFY(world.frame->buttonBar()->isHidden());
    QCOMPARE(reported.count(), 1);
    QVERIFY(world.board.undoManager()->canUndo());

    // Undo comes back through unlock(false): the bar returns, no further step is recorded.
    world.board.undoManager()->undo(1);
    QVERIFY(!e->isLocked());
    QVERIFY(!world.frame->isLocked());
    QVERIFY(!world.frame->buttonBar()->isHidden());
    QCOMPARE(reported.count(), 2);
    // If going back recorded a step of its own, canUndo() would be true here, the redo on the next
    // line would have nothing to redo, and the user could never get past this point with undo.
    QVERIFY(!world.board.undoManager()->canUndo());
    world.board.undoManager()->redo(1);
    QVERIFY(e->isLocked());
    QVERIFY(world.frame->buttonBar()->isHidden());

    // The unlock picture unlocks as one more step.
    world.frame->unlock(true);
    QVERIFY(!e->isLocked());
    QVERIFY(!world.frame->buttonBar()->isHidden());
    world.board.undoManager()->undo(1);
    QVERIFY(e->isLocked());
}

void TestElementFrame::theBarStepsAsideDuringADrag()
{
    FrameWorld world;
    auto* e = world.rectangle(QRectF(100, 100, 300, 200));
    world.select(e);
    QWidget* bar = world.frame->buttonBar();
    const QPoint before = bar->pos();
    // The rectangle covers (100, 100) to (400, 300), so this is its middle, away from the handles
    // on its edge: the press starts a move and not a resize.
    QTest::mousePress(world.board.viewport(), Qt::LeftButton, {}, QPoint(250, 200));
    // Made by hand so that it says the left button is held. For a move the button that changed is
    // none, while the set of pressed buttons holds the left one; without that the move wouldn't
    // count as part of a drag.
    QMouseEvent move(QEvent::MouseMove, QPointF(300, 260), world.board.viewport()->mapToGlobal(QPoint(300, 260)),
                     Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(world.board.viewport(), &move);
    QVERIFY(bar->isHidden());
    QTest::mouseRelease(world.board.viewport(), Qt::LeftButton, {}, QPoint(300, 260));
    QVERIFY(!bar->isHidden());
    // The mouse went from (250, 200) to (300, 260), which is 50 across and 60 down. The element
    // goes from (100, 100) to (150, 160), and the bar comes back shifted by the same amount.
    QCOMPARE(bar->pos(), before + QPoint(50, 60));
    QCOMPARE(e->pos(), QPointF(150, 160));
}

void TestElementFrame::barFollowsTheFrame()
{
    FrameWorld world;
    auto* e = world.rectangle(QRectF(100, 100, 300, 200));
    world.select(e);
    const QRectF topRight = world.frame->getTopRightArea();
    // Right edge of the top-right handle across, top inset plus 2 down, both from the frame's
    // corner. The sums are cut to int before the frame's position is added; rounding them in
    // another way could be off by one pixel.
    const QPoint expected(world.frame->x() + int(topRight.x() + topRight.width()),
                          world.frame->y() + int(world.frame->topInset() + 2));
    QCOMPARE(world.frame->buttonBar()->pos(), expected);
    QCOMPARE(world.frame->buttonBarPosition(), expected);
    // The bar stands right of the frame's top-right picture.
    QVERIFY(world.frame->buttonBar()->x() >= world.frame->x() + int(topRight.right()));
}

void TestElementFrame::attachedSound()
{
    // Declared before the world, so that the fake is in place when the frame wants a player, and
    // is destroyed after the frame that used it.
    Platform::FakeSoundPlayers players;
    QTemporaryDir dir;
    const QString sound = dir.filePath(QStringLiteral("bell.wav"));
    {
        // The inner block closes the file, so its content is on disk before the sound is played.
        // The file has to exist, since a missing one is refused, as aSoundThatCannotPlay shows.
        QFile file(sound);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("RIFF");
    }
    FrameWorld world;
    auto* e = world.rectangle(QRectF(100, 100, 300, 200));
    e->setSoundFilePath(sound);
    world.select(e);
    world.frame->onPlaySound();
    Platform::FakeSoundPlayer* player = players.last();
    QVERIFY(player);
    QCOMPARE(player->played, QStringList{sound});
    QVERIFY(world.frame->isPlaying());
    QCOMPARE(world.frame->playButtonPicture(), QStringLiteral(":/svg/images/svg/itemframe/stop.svg"));

    // Played to its end: the button keeps the stop picture, and pressing it plays it again.
    player->finish();
    QVERIFY(!world.frame->isPlaying());
    // The picture alone doesn't tell whether a sound is playing: after a natural end it still
    // shows stop, and isPlaying() is what decides that the next press plays again. The same player
    // is used for that, so its list grows to 2.
    QCOMPARE(world.frame->playButtonPicture(), QStringLiteral(":/svg/images/svg/itemframe/stop.svg"));
    world.frame->onPlaySound();
    QCOMPARE(player->played.size(), 2);
    // A second press stops it; hiding the frame stops it too.
    world.frame->onPlaySound();
    QVERIFY(!world.frame->isPlaying());
    QCOMPARE(world.frame->playButtonPicture(), QStringLiteral(":/svg/images/svg/itemframe/play.svg"));
    // Started once more, so that hiding the frame has something to stop. Both the frame and the
    // player are asked, because the sound itself has to end and not just the frame's idea of it.
    world.frame->onPlaySound();
    world.frame->showFrame(false);
    QVERIFY(!world.frame->isPlaying());
    QVERIFY(!player->playing);
}

void TestElementFrame::aSoundThatCannotPlay_data()
{
    QTest::addColumn<bool>("fileGone");  // else the file is there but no sound
    QTest::newRow("the file is gone") << true;
    QTest::newRow("the player gives up on it") << false;
}

void TestElementFrame::aSoundThatCannotPlay()
{
    QFETCH(bool, fileGone);
    Platform::FakeSoundPlayers players;
    QTemporaryDir dir;
    const QString sound = dir.filePath(QStringLiteral("bell.wav"));
    // With the file gone the path on the element points at nothing. In the other row the file
    // exists, so the frame goes on to the player, and the failure is reported from there.
    if (!fileGone) {
        QFile file(sound);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a sound");
    }
    FrameWorld world;
    auto* e = world.rectangle(QRectF(100, 100, 300, 200));
    e->setSoundFilePath(sound);
    world.select(e);
    // The message box is one instance shared by the whole program. Hidden first, its being visible
    // later can only come from this attempt; hidden again at the end, it doesn't leak into the
    // next test.
    KtTimeMsgBox::instance()->hide();
    world.frame->onPlaySound();
    // A player is touched in this row alone: with the file gone the frame may not have asked for
    // one.
    if (!fileGone)
        players.last()->fail(QStringLiteral("Could not play 'bell.wav': not a sound."));
    // Nothing plays, and the button says so: it offers to play, not to stop.
    QVERIFY(!world.frame->isPlaying());
    QCOMPARE(world.frame->playButtonPicture(), QStringLiteral(":/svg/images/svg/itemframe/play.svg"));
    QVERIFY(KtTimeMsgBox::instance()->isVisible());
    KtTimeMsgBox::instance()->hide();
}

void TestElementFrame::menuForAPicture()
{
    FrameWorld world;
    QImage image(120, 80, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("p.png"));
    image.save(file);
    QGraphicsItem* picture = world.board.insertImage(file, QPointF(100, 100));
    world.select(picture);
    // The menu is fetched after it has been opened, and it has to be tied to the selected picture,
    // since its entries act on that item.
    world.frame->onMenu();
    FramePropertyMenu* menu = world.frame->propertyMenu();
    QVERIFY(menu);
    QCOMPARE(menu->currentItem(), picture);
    for (const char* name : {"Delete", "Clone", "Lock", "Order", "Flip", "Mirror", "Link to Object", "Sound",
                             "Add to Resource", "Set Background"})
        QVERIFY2(menu->entry(QLatin1String(name))->isVisible(), name);
    // Alignment is about several items in relation to each other, and here a single picture is
    // selected.
    QVERIFY(!menu->entry(QStringLiteral("Alignment"))->isVisible());
    // The lock entry reaches the frame's lock.
    menu->entry(QStringLiteral("Lock"))->trigger();
    QVERIFY(world.frame->isLocked());
}

// The second screen is twice the first in both directions, and the pictures, buttons and dialog
// double with it: 24 to 48, 36 to 72, 580 x 500 to 1160 x 1000.
void TestElementFrame::sizesAtTwoScreens_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("handle");
    QTest::addColumn<int>("unlock");
    QTest::addColumn<QSize>("dialog");
    QTest::newRow("1920 x 1080") << QRect(0, 0, 1920, 1080) << 24 << 24 << 36 << QSize(580, 500);
    QTest::newRow("3840 x 2160") << QRect(0, 0, 3840, 2160) << 48 << 48 << 72 << QSize(1160, 1000);
}

void TestElementFrame::sizesAtTwoScreens()
{
    QFETCH(QRect, screen);
    QFETCH(int, button);
    QFETCH(int, handle);
    QFETCH(int, unlock);
    QFETCH(QSize, dialog);
    FrameWorld world(screen);
    auto* e = world.rectangle(QRectF(100, 100, 300, 200));
    world.select(e);
    QCOMPARE(world.frame->topLeftPixmap().size(), QSize(handle, handle));
    QCOMPARE(world.frame->unlockPixmap().size(), QSize(unlock, unlock));
    QCOMPARE(world.frame->getTopLeftArea().size(), QSizeF(handle, handle));
    QCOMPARE(world.frame->lineStyleButton()->size(), QSize(button, button));
    QCOMPARE(world.frame->lineStyleButton()->iconSize(), QSize(button, button));
    // The bar's margins and spacing don't follow the screen: they are 5 on both, which is why they
    // aren't columns of the table.
    QCOMPARE(world.frame->buttonBar()->layout()->contentsMargins(), QMargins(5, 5, 5, 5));
    QCOMPARE(world.frame->buttonBar()->layout()->spacing(), 5);
    // Creates the dialog without opening it, so that its size can be read.
    world.frame->ensureGeometryDialog();
    QCOMPARE(world.frame->geometryDialog()->size(), dialog);
}

void TestElementFrame::aDragOnTheMainBoardReachesThePageFile()
{
    MainWindowWorld world;
    world.start();
    world.showAt(QRect(0, 0, 1920, 1080));
    Board* board = world.window->getBoard();
    Slide* page = board->currentSlide();
    QVERIFY(page);
    // Reads the page's file as raw text after pushing out waiting writes. If the file can't be
    // opened the text is empty, and the contains() checks fail.
    const auto stored = [&world, page] {
        world.files.flush();
        QFile file(world.files.getSlidesPath() + '/' + page->getID());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    };
    QImage picture(120, 80, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    const QString path = world.dir.filePath(QStringLiteral("p.png"));
    QVERIFY(picture.save(path));
    QGraphicsItem* item = board->insertImage(path, QPointF(100, 100));
    QVERIFY(item);
    board->setMode(Q_CANVAS_ENUM::Mode_Select);
    board->setSelected(item, true);
    auto* frame = dynamic_cast<CustomizedElementFrame*>(board->elementFrame());
    QVERIFY(frame && frame->isVisible());
    QVERIFY(!frame->buttonBar()->isHidden());

    // Dragged by its middle on the screen: the page file holds the new place, and undo puts the
    // old one back into it.
    const QPoint from = board->mapFromScene(QPointF(160, 140));
    const QPoint to = board->mapFromScene(QPointF(310, 220));
    QTest::mousePress(board->viewport(), Qt::LeftButton, {}, from);
    QMouseEvent move(QEvent::MouseMove, to, board->viewport()->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(board->viewport(), &move);
    QTest::mouseRelease(board->viewport(), Qt::LeftButton, {}, to);
    QCOMPARE(item->pos(), QPointF(250, 180));
    // The last two numbers of the matrix are the element's place on the page, the first four say
    // that it is neither turned nor scaled. The undo below has to bring 100, 100 back into the
    // file as well, not just onto the screen.
    QVERIFY2(stored().contains(QStringLiteral("matrix(1, 0, 0, 1, 250, 180)")), qPrintable(stored()));
    world.window->getBoard()->undoManager()->undo(1);
    QCOMPARE(item->pos(), QPointF(100, 100));
    QVERIFY(stored().contains(QStringLiteral("matrix(1, 0, 0, 1, 100, 100)")));
}

void TestElementFrame::aDragFromOutsideHidesTheFrame()
{
    FrameWorld world;
    auto* e = world.rectangle(QRectF(100, 100, 300, 200));
    // With two items selected, the frame spans both, from (100, 100) to (600, 300). The point
    // (1100, 700) is outside it and (250, 200) inside. Several items also bring in the group
    // outline, which has to disappear together with the frame and the bar.
    world.board.setSelected({e, world.rectangle(QRectF(500, 100, 100, 100))}, true);
    QVERIFY(world.frame->isVisible());
    QMimeData data;
    data.setText(QStringLiteral("picture"));
    // Outside the frame nothing changes; over it the frame and the group's outline go.
    QDragEnterEvent far(QPoint(1100, 700), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(world.board.viewport(), &far);
    QVERIFY(world.frame->isVisible());
    QDragEnterEvent over(QPoint(250, 200), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(world.board.viewport(), &over);
    QVERIFY(!world.frame->isVisible());
    QVERIFY(world.frame->buttonBar()->isHidden());
    QVERIFY(!world.frame->getItemGroup()->isOutlineVisible());
    // The board still takes the drag.
    QVERIFY(over.isAccepted());
}

KT_TEST(TestElementFrame)
#include "TestElementFrame.moc"
