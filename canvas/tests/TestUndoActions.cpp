/*
 * Checks what undo steps for adding and removing items do to a slide, to the objects they point at
 * and to the signals listeners hear. A test makes the change on the slide first and only then
 * builds the action, because pushing an action does not run it. Steps are then replayed through a
 * bare UndoManager, through a Board's own manager, or by calling the action directly. Lifetimes
 * are observed with guarded pointers for elements and a destruction counter for plain scene items.
 */
#include "KtTestRegistry.h"

#include "TestFiles.h"

#include "canvas/AddAction.h"
#include "canvas/Board.h"
#include "canvas/IElement.h"
#include "canvas/PictureElemnt.h"
#include "canvas/RemoveAction.h"
#include "canvas/Slide.h"
#include "canvas/TextElement.h"
#include "canvas/UndoManager.h"

#include <QGraphicsRectItem>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A plain scene item (not an element) that counts its destruction.
class CountedItem : public QGraphicsRectItem
{
public:
    explicit CountedItem(int* deleted) : QGraphicsRectItem(0, 0, 10, 10), m_deleted(deleted) {}
    // Writes through the pointer, so the counter must outlive the item.
    ~CountedItem() override { ++*m_deleted; }

private:
    int* m_deleted;
};

QList<IElement*> announced(const QSignalSpy& spy, int index)
{
    // Picks one emission by index and reads its second argument. A variant of another type would
    // give an empty list, so the caller's comparison fails.
    return spy.at(index).at(1).value<QList<IElement*>>();
}

} // namespace

// The engine's add and remove steps, run under the address sanitiser: every pointer they hold
// must stay valid, whatever the order of undo, redo, clear and destruction.
class TestUndoActions : public QObject
{
    Q_OBJECT

private slots:
    void addActionUndoAndRedoAnnounce();
    void removeActionRestoresTheSameElement();
    void removeActionSurvivesTheSlide();
    void clearCurrentSlideIsOneStep();
    void clearWithoutUndo();
    void removingTheSlideClearsTheStack();
    void otherItemsAreOwnedWhileRemoved();
};

void TestUndoActions::addActionUndoAndRedoAnnounce()
{
    Slide slide;
    auto* text = new TextElement;
    slide.add(text, false);
    // Kept from before the undo, to show that redo puts the text back at its old stacking height.
    const double z = text->getZValue();
    UndoManager undo;
    undo.push(new AddAction(&slide, text));

    // The spies start after the setup add, so their counts cover only the replay.
    QSignalSpy added(&slide, &Slide::elementsAddedEvent);
    QSignalSpy removed(&slide, &Slide::elementsRemovedEvent);
    undo.undo(1);
    QCOMPARE(removed.count(), 1);
    QCOMPARE(announced(removed, 0), QList<IElement*>{text});
    QVERIFY(slide.elements().isEmpty());

    undo.redo(1);
    QCOMPARE(added.count(), 1);
    QCOMPARE(announced(added, 0), QList<IElement*>{text});
    QCOMPARE(slide.elements(), QList<IElement*>{text});
    QCOMPARE(text->getZValue(), z);
}

void TestUndoActions::removeActionRestoresTheSameElement()
{
    Slide slide;
    auto* first = new TextElement;
    auto* second = new TextElement;
    slide.add({first, second}, false);
    slide.remove({first, second}, false);
    UndoManager undo;
    // A QSet has no order, so the order checked after the undo cannot come from this argument.
    undo.push(new RemoveAction(&slide, QSet<QGraphicsItem*>{first, second}));

    QSignalSpy added(&slide, &Slide::elementsAddedEvent);
    undo.undo(1);
    QCOMPARE(added.count(), 1);
    QCOMPARE(announced(added, 0), (QList<IElement*>{first, second}));  // bottom first
    QCOMPARE(slide.elements(), (QList<IElement*>{first, second}));
    first->setPlainText(QStringLiteral("still the same object"));

    QSignalSpy removed(&slide, &Slide::elementsRemovedEvent);
    undo.redo(1);
    QCOMPARE(removed.count(), 1);
    QVERIFY(slide.elements().isEmpty());
    // Going off the slide and back once more shows that the step keeps the object itself: the text
    // set above is still there.
    undo.undo(1);
    QCOMPARE(first->toPlainText(), QStringLiteral("still the same object"));
}

void TestUndoActions::removeActionSurvivesTheSlide()
{
    // Declared outside the block so that it outlives the slide and is left holding a step for a
    // destroyed scene.
    UndoManager undo;
    {
        Slide slide;
        auto* text = new TextElement;
        slide.add(text, false);
        slide.remove(text, false);
        undo.push(new RemoveAction(&slide, text));
    }
    // The slide took its elements with it; the step must not touch them.
    undo.undo(1);
    undo.redo(1);
    // Deletes the step, so its destructor also runs with the slide gone.
    undo.clear();
}

void TestUndoActions::clearCurrentSlideIsOneStep()
{
    Board board(Q_CANVAS_ENUM::SceneDisplay_Main);
    auto* slide = new Slide;
    board.insert(slide, true);
    // A QPointer turns null when its object is destroyed, which lets the check after the undo
    // prove that both elements survived their removal.
    QPointer<TextElement> first = new TextElement;
    QPointer<TextElement> second = new TextElement;
    slide->add({first.data(), second.data()}, false);

    QSignalSpy removed(slide, &Slide::elementsRemovedEvent);
    board.clearCurrentSlide(true);
    QCOMPARE(removed.count(), 1);
    QCOMPARE(announced(removed, 0).size(), 2);
    QVERIFY(slide->elements().isEmpty());
    QVERIFY(board.undoManager()->canUndo());

    board.undoManager()->undo(1);
    QCOMPARE(slide->elements().size(), 2);
    QVERIFY(first && second);
    // One undo empties the stack: the clear of two elements was one step, and the add above
    // recorded none.
    QVERIFY(!board.undoManager()->canUndo());

    board.undoManager()->redo(1);
    QVERIFY(slide->elements().isEmpty());
}

void TestUndoActions::clearWithoutUndo()
{
    Board board(Q_CANVAS_ENUM::SceneDisplay_Desktop);
    auto* slide = new Slide;
    board.insert(slide, true);
    slide->add(new TextElement, false);
    board.clearCurrentSlide(false);
    QVERIFY(slide->elements().isEmpty());
    QVERIFY(!board.undoManager()->canUndo());

    board.clearCurrentSlide(true);  // nothing left: no empty step
    QVERIFY(!board.undoManager()->canUndo());
}

void TestUndoActions::removingTheSlideClearsTheStack()
{
    QTemporaryDir dir;
    const QString path = writePng(QDir(dir.path()), QStringLiteral("a.png"), QSize(8, 8));
    Board board(Q_CANVAS_ENUM::SceneDisplay_Main);
    QPointer<Slide> slide = new Slide;
    board.insert(slide.data(), true);
    QGraphicsItem* picture = board.insertImage(path, QPointF(0, 0));
    board.undoManager()->push(new AddAction(slide, picture));
    board.clearCurrentSlide(true);
    QVERIFY(board.undoManager()->canUndo());

    // Attached after the pushes, so the single change counted below comes from removing the slide,
    // however many steps were dropped.
    QSignalSpy changes(board.undoManager(), &UndoManager::undoRedoEnableChange);
    board.remove(slide);
    QVERIFY(!board.undoManager()->canUndo());
    QVERIFY(!board.undoManager()->canRedo());
    QCOMPARE(changes.count(), 1);
    QVERIFY(board.currentSlide() == nullptr);
    QVERIFY(board.slides().isEmpty());
    // Runs the event loop until the guarded pointer turns null; a plain check here could come too
    // early.
    QTRY_VERIFY(!slide);  // destroyed later
}

void TestUndoActions::otherItemsAreOwnedWhileRemoved()
{
    // Must be declared before the slide. The item undone in the second block stays in the scene,
    // so the slide's destructor deletes it and raises the count from 2 to 3 after the last check.
    int deleted = 0;
    Slide slide;
    {
        // Removed before the step is made: the step owns the item from then on.
        auto* item = new CountedItem(&deleted);
        slide.addItem(item);
        slide.removeItem(item);
        RemoveAction step(&slide, item);
    }
    QCOMPARE(deleted, 1);
    {
        // Undone, the item is back in the scene, which owns it again.
        auto* item = new CountedItem(&deleted);
        slide.addItem(item);
        slide.removeItem(item);
        RemoveAction step(&slide, item);
        step.undo();
        QVERIFY(item->scene() == &slide);
    }
    // Still 1: the step has been destroyed, but after its undo it no longer owned the item.
    QCOMPARE(deleted, 1);
    {
        auto* item = new CountedItem(&deleted);
        slide.addItem(item);
        AddAction step(&slide, item);
        // Undoing an add takes the item off the scene and hands it to the step, whose destruction
        // at the end of the block raises the count from 1 to 2.
        step.undo();
    }
    QCOMPARE(deleted, 2);
}

KT_TEST(TestUndoActions)
#include "TestUndoActions.moc"
