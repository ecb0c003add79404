// Editing a text in place through the page's scene frame, and the frame's handle items.

#include "KtTestRegistry.h"
#include "KtTestViewInput.h"
#include "ShownBoard.h"

#include "canvas/Board.h"
#include "canvas/PictureElemnt.h"
#include "canvas/Q_CANVAS_ENUM.h"
#include "canvas/SceneElementFrame.h"
#include "canvas/SceneFrameButton.h"
#include "canvas/Slide.h"
#include "canvas/TextElement.h"
#include "canvas/UndoManager.h"

#include <QSignalSpy>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QtTest>

namespace {

// A shown board with one page and its scene frame, in select mode. Tests that need a board make
// their own, so selection and undo history start fresh.
struct TextBoard
{
    TextBoard()
        : board(Q_CANVAS_ENUM::SceneDisplay_Main)
        , slide(new Slide)
        , frame(new SceneElementFrame(false))
    {
        // The page is laid out on the board before it gets its frame, and the window is shown
        // last, once mode and frame are in place.
        layOutPlainBoard(board, slide);
        slide->setSceneElementFrame(frame);
        board.setMode(Q_CANVAS_ENUM::Mode_Select);
        board.show();
        // Simulated mouse and key input needs a window that is really on screen, so the
        // constructor waits for it, up to kWaitMs.
        QVERIFY(QTest::qWaitForWindowExposed(&board, KtTests::kWaitMs));
    }

    // Gives back a text that the page owns, so callers must not delete it. Adding it this way
    // leaves no undo step: sceneFrameDrags() relies on that when it expects an empty history after
    // undoing its one drag.
    TextElement* text(const QString& content, const QPointF& at = QPointF(100, 100))
    {
        auto* e = new TextElement;
        e->setPlainText(content);
        e->setPos(at);
        slide->add(e, false);
        return e;
    }
    // Turns the middle of the item into viewport pixels, which is what the QTest mouse functions
    // take. The result is out of date as soon as the item moves.
    QPoint onViewport(const QGraphicsItem* item) const
    {
        return board.mapFromScene(item->sceneBoundingRect().center());
    }
    void doubleClick(const QPoint& at)
    {
        // Sent to the viewport and not to the board, because a graphics view receives its mouse
        // events there.
        QTest::mouseDClick(board.viewport(), Qt::LeftButton, {}, at);
    }

    Board board;
    // Plain pointers for the tests to reach through. This struct deletes neither the page nor the
    // frame.
    Slide* slide;
    SceneElementFrame* frame;
};

} // namespace

class TestTextEditing : public QObject
{
    Q_OBJECT

private slots:
    void aDoubleClickStartsEditing();
    void caretMovesReportTheFormat();
    void aClickOutsideEndsEditingUnlessKept();
    void selectedTextFormatting();
    void backgroundAndAlignment();
    void buttonsForTextAndOtherItems();
    void buttonPictures();
    void sceneFrameDrags_data();
    void sceneFrameDrags();
    void lockedSceneFrameUnlocksByItsButton();
};

// The text is not selected beforehand, so the double click alone has to hand it to the frame, show
// the frame and switch on editing.
void TestTextEditing::aDoubleClickStartsEditing()
{
    TextBoard world;
    TextElement* text = world.text(QStringLiteral("hello"));
    QSignalSpy enter(world.frame, &SceneElementFrame::enterTextEditor);
    world.doubleClick(world.onViewport(text));
    QCOMPARE(enter.count(), 1);
    QVERIFY(world.frame->isTextItemEditing());
    QCOMPARE(world.frame->delegatedItem(), text);
    QVERIFY(text->textInteractionFlags() & Qt::TextEditable);
    QVERIFY(world.frame->isFrameVisible());
    // Typing goes into the text.
    QTest::keyClick(world.board.viewport(), Qt::Key_End);
    // End has just put the caret behind the last letter and dropped any selection made by the
    // double click. Without it the "!" could land inside the word or replace it.
    QTest::keyClicks(world.board.viewport(), QStringLiteral("!"));
    QCOMPARE(text->toPlainText(), QStringLiteral("hello!"));
}

// Editing is started through the frame's own calls here, so the test does not depend on where a
// click would put the caret.
void TestTextEditing::caretMovesReportTheFormat()
{
    TextBoard world;
    TextElement* text = world.text(QStringLiteral("ab"));
    QTextCursor cursor(text->document());
    // A new cursor stands at 0, and keeping the anchor there while moving to 1 selects just the
    // "a". Red and bold are then merged into that letter, and "b" stays plain.
    cursor.setPosition(1, QTextCursor::KeepAnchor);
    QTextCharFormat red;
    red.setForeground(Qt::red);
    red.setFontWeight(QFont::Bold);
    cursor.mergeCharFormat(red);
    world.board.setSelected(text, true);
    world.frame->setDelegated(text);
    world.frame->textItemBeginEdit();
    // The spies start after textItemBeginEdit(), so reports sent while editing begins are not
    // counted.
    QSignalSpy font(world.frame, &SceneElementFrame::fontChanged);
    QSignalSpy background(world.frame, &SceneElementFrame::backgroundChanged);
    QSignalSpy foreground(world.frame, &SceneElementFrame::foregoundChanged);
    QSignalSpy alignment(world.frame, &SceneElementFrame::alignmentChanged);
    QTest::keyClick(world.board.viewport(), Qt::Key_Home);
    QTest::keyClick(world.board.viewport(), Qt::Key_Right);
    // At least one, not exactly two: Home may find the caret already at the start and move
    // nothing.
    QVERIFY(font.count() >= 1);
    // The four reports travel together, one of each per caret change. Equal counts also make the
    // last() calls below valid, since none of the lists can then be empty.
    QCOMPARE(font.count(), background.count());
    QCOMPARE(font.count(), foreground.count());
    QCOMPARE(font.count(), alignment.count());
    // After the first letter the caret carries its format: red and bold.
    QCOMPARE(foreground.last().at(0).value<QColor>(), QColor(Qt::red));
    QVERIFY(font.last().at(0).value<QFont>().bold());
    // Text without a background is reported as fully transparent, not as an invalid colour.
    QCOMPARE(background.last().at(0).value<QColor>(), QColor(0, 0, 0, 0));
}

void TestTextEditing::aClickOutsideEndsEditingUnlessKept()
{
    TextBoard world;
    TextElement* text = world.text(QStringLiteral("hello"));
    world.doubleClick(world.onViewport(text));
    QVERIFY(world.frame->isTextItemEditing());
    QSignalSpy leave(world.frame, &SceneElementFrame::leaveTextEditor);

    // With focus-out switched off, a click on an empty part of the page must leave the editor open
    // and send no report. The same click is repeated below with it switched on, so the flag is the
    // only difference.
    text->setCanFocusOut(false);
    QTest::mouseClick(world.board.viewport(), Qt::LeftButton, {}, QPoint(600, 500));
    QVERIFY(world.frame->isTextItemEditing());
    QCOMPARE(leave.count(), 0);

    text->setCanFocusOut(true);
    QTest::mouseClick(world.board.viewport(), Qt::LeftButton, {}, QPoint(600, 500));
    QVERIFY(!world.frame->isTextItemEditing());
    QCOMPARE(leave.count(), 1);
    // Ending the edit also has to take back the editable flag, or the text would go on accepting
    // keys.
    QVERIFY(!(text->textInteractionFlags() & Qt::TextEditable));
}

// The setters work on the text's own selection, so that selection has to survive from one call to
// the next, including the unset calls further down.
void TestTextEditing::selectedTextFormatting()
{
    TextBoard world;
    TextElement* text = world.text(QStringLiteral("abcd"));
    QTextCursor cursor(text->document());
    cursor.setPosition(0);
    cursor.setPosition(2, QTextCursor::KeepAnchor);
    // A QTextCursor made from the document is separate from the text's own one. Until it is handed
    // over, the selection of "ab" means nothing to the setters.
    text->setTextCursor(cursor);
    text->setSelectedTextBold();
    text->setSelectedTextItalic();
    text->setSelectedTextUnderline();
    text->setSelectedTextFontSize(20);
    text->setSelectedTextFontFamily(QStringLiteral("Liberation Serif"));
    text->setSelectedTextColor(Qt::blue);
    // Reads through a fresh cursor, so the text's selection is left alone. charFormat() describes
    // the character before the position, so 2 asks about "b" and 4 about "d".
    auto formatAt = [text](int position) {
        QTextCursor c(text->document());
        c.setPosition(position);
        return c.charFormat();
    };
    const QTextCharFormat inside = formatAt(2);  // the format left of position 2: "b"
    QVERIFY(inside.font().bold() && inside.fontItalic() && inside.fontUnderline());
    QCOMPARE(inside.fontPointSize(), 20.0);
    QCOMPARE(inside.fontFamily(), QStringLiteral("Liberation Serif"));
    QCOMPARE(inside.foreground().color(), QColor(Qt::blue));
    // The "d" lies outside the selection and must have picked up none of the three styles.
    const QTextCharFormat outside = formatAt(4);
    QVERIFY(!outside.font().bold() && !outside.fontItalic() && !outside.fontUnderline());
    text->unsetSelectedTextBold();
    text->unsetSelectedTextItalic();
    text->unsetSelectedTextUnderline();
    QVERIFY(!formatAt(2).font().bold() && !formatAt(2).fontItalic() && !formatAt(2).fontUnderline());
    // Nonsense changes nothing.
    text->setSelectedTextFontSize(-3);
    // A default QColor is invalid, which is not the same as transparent, and the setter has to
    // ignore it. The size of -3 is ignored likewise, so 20 points and blue remain.
    text->setSelectedTextColor(QColor());
    QCOMPARE(formatAt(2).fontPointSize(), 20.0);
    QCOMPARE(formatAt(2).foreground().color(), QColor(Qt::blue));
}

void TestTextEditing::backgroundAndAlignment()
{
    TextBoard world;
    TextElement* text = world.text(QStringLiteral("one\ntwo"));
    QCOMPARE(text->backgroundColor(), QColor(0, 0, 0, 0));
    text->setBackgroundColor(Qt::yellow);
    QCOMPARE(text->backgroundColor(), QColor(Qt::yellow));
    // The clone never joins a page, so it belongs to the test and is deleted by hand.
    auto* copy = dynamic_cast<TextElement*>(text->clone());
    QCOMPARE(copy->backgroundColor(), QColor(Qt::yellow));
    delete copy;
    // The caret's block only.
    QTextCursor cursor(text->document());
    // The line break makes two blocks, "one" and "two". Moving to the end puts the caret into
    // "two", the block that alignText() should change.
    cursor.movePosition(QTextCursor::End);
    text->setTextCursor(cursor);
    text->alignText(Qt::AlignRight);
    // The mask keeps the horizontal part only, so vertical bits cannot upset the comparison.
    QCOMPARE(text->document()->lastBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    QCOMPARE(text->document()->firstBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    text->alignText(Qt::AlignCenter);
    // Qt::AlignCenter is horizontal and vertical centring together. After masking, AlignHCenter is
    // what remains of it.
    QCOMPARE(text->document()->lastBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    text->alignText(Qt::AlignJustify);
    // Justify is not taken up: the block stays centred from the call before.
    QCOMPARE(text->document()->lastBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
}

void TestTextEditing::buttonsForTextAndOtherItems()
{
    TextBoard world;
    TextElement* text = world.text(QStringLiteral("hello"));
    world.board.setSelected(text, true);
    // Selecting on the board is enough to make the text the frame's item; no call to
    // setDelegated() is needed.
    QCOMPARE(world.frame->delegatedItem(), text);
    QVERIFY(world.frame->isFrameVisible());
    for (int i = 0; i < 10; ++i)
        QVERIFY(world.frame->frameButton(i));
    // Valid numbers run from 0 to 9. One step outside on either side must give null and not a wild
    // pointer.
    QVERIFY(!world.frame->frameButton(10) && !world.frame->frameButton(-1));
    // A text is resized by its width: the sixth and seventh items, and turned by the first.
    QVERIFY(world.frame->frameButton(5)->isVisible() && world.frame->frameButton(6)->isVisible());
    QVERIFY(world.frame->frameButton(0)->isVisible());
    // Together with 0, 5 and 6 this list covers all ten items, so an item that shows up by mistake
    // is caught and named by its number.
    for (int i : {1, 2, 3, 4, 7, 8, 9})
        QVERIFY2(!world.frame->frameButton(i)->isVisible(), qPrintable(QString::number(i)));
    // Item 5 sits halfway down the right edge. Comparing its scene position with rect() works only
    // while the frame's own coordinates match those of the scene.
    QCOMPARE(world.frame->frameButton(5)->scenePos(),
             QPointF(world.frame->rect().right(), world.frame->rect().center().y()));
    // Locked: only the unlock item.
    world.frame->lock(false);
    // The lock has to reach the text as well as the frame, because the text carries it on its own.
    QVERIFY(world.frame->isLocked() && text->isLocked());
    QVERIFY(world.frame->frameButton(1)->isVisible());
    QVERIFY(!world.frame->frameButton(5)->isVisible() && !world.frame->frameButton(0)->isVisible());
    world.frame->unlock(false);
    QVERIFY(!text->isLocked() && world.frame->frameButton(5)->isVisible());
    // Deselection hides the frame.
    world.board.setSelected(text, false);
    QVERIFY(!world.frame->isFrameVisible());
}

void TestTextEditing::buttonPictures()
{
    SceneFrameButton button;
    // Before a picture is set, the button is a 24 by 24 square centred on its own origin.
    QCOMPARE(button.boundingRect(), QRectF(-12, -12, 24, 24));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("b.svg"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<svg xmlns='http://www.w3.org/2000/svg' width='20' height='10'><rect width='20' height='10'/></svg>");
    // Closed before it is used, so that the picture is fully written to disk when the button reads
    // it.
    file.close();
    button.setFileName(path, 2);
    // The picture is 20 by 10, and at scale 2 it becomes 40 by 20. Centred on the origin, it
    // starts at (-20, -10).
    QCOMPARE(button.boundingRect(), QRectF(-20, -10, 40, 20));
    // A missing picture keeps the engine's square at that scale.
    button.setFileName(dir.filePath(QStringLiteral("none.svg")), 1.5);
    // The square of 24 times 1.5 gives 36, so it starts at -18. The earlier picture must be
    // forgotten, or the result would be 30 by 15.
    QCOMPARE(button.boundingRect(), QRectF(-18, -18, 36, 36));
}

void TestTextEditing::sceneFrameDrags_data()
{
    QTest::addColumn<int>("button");   // the handle item pressed; -1: the text's body
    QTest::addColumn<QPointF>("by");
    QTest::newRow("body moves") << -1 << QPointF(60, 40);
    QTest::newRow("right side widens") << 5 << QPointF(80, 0);
    // The left handle moves by a negative x, and the text grows by those 50 to the left.
    QTest::newRow("left side widens") << 6 << QPointF(-50, 0);
    QTest::newRow("top item turns") << 0 << QPointF(120, 60);
}

// A selected text is dragged through its scene frame: one undo step and one report per drag, and
// the drag flags tell the bar what is going on.
void TestTextEditing::sceneFrameDrags()
{
    QFETCH(int, button);
    QFETCH(QPointF, by);
    TextBoard world;
    TextElement* text = world.text(QStringLiteral("hello world"));
    world.board.setSelected(text, true);
    QVERIFY(world.frame->isFrameVisible());
    // Taken before the drag, since the undo at the end must bring back exactly this transform and
    // these bounds.
    const QTransform before = text->sceneTransform();
    const QRectF boundsBefore = text->sceneBoundingRect();
    const QPointF from = button < 0 ? boundsBefore.center() : world.frame->frameButton(button)->scenePos();

    QSignalSpy started(world.frame, &SceneElementFrame::transformBeforeChanged);
    QSignalSpy finished(world.frame, &SceneElementFrame::transformAfterChanged);
    // Collects the drag flags as bits: 1 for moving, 2 for scaling and 4 for turning. They are
    // joined over the whole drag, so a result of exactly 2 means that scaling was seen and the
    // other two never were. It stays 0 if no change is reported.
    int duringDrag = 0;
    QObject::connect(world.frame, &SceneElementFrame::transformChanging, world.frame, [&] {
        duringDrag |= (world.frame->isMoving() ? 1 : 0) | (world.frame->isScaling() ? 2 : 0) | (world.frame->isRotating() ? 4 : 0);
    });
    dragOnView(&world.board, from, from + by);

    QCOMPARE(started.count(), 1);
    QCOMPARE(finished.count(), 1);
    // The report carries the set of changed items, which must hold this one text and nothing else.
    QCOMPARE(finished.first().first().value<QSet<QGraphicsItem*>>(), QSet<QGraphicsItem*>{text});
    // Once the button is released, none of the flags may stay on.
    QVERIFY(!world.frame->isMoving() && !world.frame->isScaling() && !world.frame->isRotating());
    const QRectF bounds = text->sceneBoundingRect();
    switch (button) {
    case -1:
        QCOMPARE(duringDrag, 1);
        QCOMPARE(bounds.topLeft(), boundsBefore.topLeft() + by);
        break;
    case 5:
        QCOMPARE(duringDrag, 2);
        QCOMPARE(bounds.left(), boundsBefore.left());
        // The drag of 80 must show up as 80 more width, with up to one unit of slack. The left
        // edge and the height are compared without such slack.
        QVERIFY(qAbs(bounds.width() - boundsBefore.width() - by.x()) < 1.0);
        QCOMPARE(bounds.height(), boundsBefore.height());
        break;
    case 6:
        QCOMPARE(duringDrag, 2);
        QVERIFY(qAbs(bounds.right() - boundsBefore.right()) < 1e-6);
        // by.x() is -50 here, so adding it takes the expected growth of 50 away again and leaves
        // about 0.
        QVERIFY(qAbs(bounds.width() - boundsBefore.width() + by.x()) < 1.0);
        break;
    default:
        QCOMPARE(duringDrag, 4);
        // For a plain turn, m12 is the sine of the angle, so more than 0.1 means roughly six
        // degrees or more. The check after it shows that the text turns about its middle, whose x
        // must stay put.
        QVERIFY(qAbs(text->sceneTransform().m12()) > 0.1);
        QVERIFY(qAbs(bounds.center().x() - boundsBefore.center().x()) < 1.0);
        break;
    }
    // The frame follows its text.
    QCOMPARE(world.frame->rect(), text->sceneBoundingRect());

    QVERIFY(world.board.undoManager()->canUndo());
    // One undo has to take back the whole drag, however many mouse moves it had. The frame must
    // follow the text back, and the history must then be empty.
    world.board.undoManager()->undo(1);
    QCOMPARE(text->sceneTransform(), before);
    QCOMPARE(world.frame->rect(), boundsBefore);
    QVERIFY(!world.board.undoManager()->canUndo());
    world.board.undoManager()->redo(1);
    QCOMPARE(text->sceneBoundingRect(), bounds);
}

void TestTextEditing::lockedSceneFrameUnlocksByItsButton()
{
    TextBoard world;
    TextElement* text = world.text(QStringLiteral("hello"));
    world.board.setSelected(text, true);
    // Locking this way records no undo step, which the canUndo() check after the two drags depends
    // on.
    world.frame->lock(false);
    const QTransform before = text->sceneTransform();
    // Neither the body nor where the side item stood (inside the text) moves it.
    const QPointF rightSide(world.frame->rect().right() - 2, world.frame->rect().center().y());
    dragOnView(&world.board, text->sceneBoundingRect().center(), text->sceneBoundingRect().center() + QPointF(50, 50));
    // Starts two units inside the right edge, so the press lands on the text where the hidden
    // width handle would be.
    dragOnView(&world.board, rightSide, rightSide + QPointF(50, 0));
    QCOMPARE(text->sceneTransform(), before);
    QVERIFY(!world.board.undoManager()->canUndo());
    // A press that leaves the unlock item before its release does nothing; a click unlocks.
    const QPointF unlock = world.frame->getUnlockAread().center();
    dragOnView(&world.board, unlock, unlock + QPointF(200, 0));
    QVERIFY(world.frame->isLocked());
    // Start and end are the same point, which makes this a click. The position found earlier still
    // holds because the locked text has not moved.
    dragOnView(&world.board, unlock, unlock, 1);
    QVERIFY(!world.frame->isLocked() && !text->isLocked());
}

// The .moc include has to come after the class, since the generated code uses its full definition.
KT_TEST(TestTextEditing)
#include "TestTextEditing.moc"
