// The undo steps of the element commands: style changes of figures, paths and ink, the swap of
// two stacking values, grouping and ungrouping, and the questions the frames ask about items.

#include "KtTestRegistry.h"
#include "ShownBoard.h"

#include "canvas/ChangeElementFillColorAction.h"
#include "canvas/ChangeElementGroupAction.h"
#include "canvas/ChangeElementLineStyleAction.h"
#include "canvas/ChangeElementTransparencyAction.h"
#include "canvas/ChangeElementUngroupAction.h"
#include "canvas/ChangeLineTransparencyAction.h"
#include "canvas/ElementFrame.h"
#include "canvas/ExchangeElementZValueAction.h"
#include "canvas/FrameInternalItemGroup.h"
#include "canvas/GroupElement.h"
#include "canvas/InkElement.h"
#include "canvas/ItemUtils.h"
#include "canvas/KrivoPictureElement.h"
#include "canvas/PathElement.h"
#include "canvas/Q_CANVAS_ENUM.h"
#include "canvas/RectangleFigureElement.h"
#include "canvas/UndoManager.h"

#include <QGraphicsRectItem>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// What one style change does to an element, read back as text so that one table holds them all.
using Change = std::function<IAction*(IElement*)>;
using Read = std::function<QString(QGraphicsItem*)>;

// HexArgb puts the alpha first and keeps it, where the plain name() would drop it: QColor(10, 20,
// 30, 128) reads "#800a141e". Without it the transparency rows could not tell before from after.
QString colorText(const QColor& c)
{
    return c.name(QColor::HexArgb);
}

// The values here are the "before" texts of the figure rows: line alpha 128 is hex 80, and fill
// alpha 100 is hex 64. A change here has to be made in the table too.
RectangleFigureElement* filledRectangle()
{
    auto* figure = new RectangleFigureElement;
    figure->setRect(QRectF(0, 0, 100, 60));
    figure->setForeground(QColor(10, 20, 30, 128));
    figure->setLineWidth(3);
    figure->setBackground(QColor(200, 0, 0, 100));
    return figure;
}

PathElement* filledPath()
{
    auto* path = new PathElement;
    QPainterPath p;
    p.addEllipse(0, 0, 80, 40);
    path->setPath(p);
    path->setPen(QPen(QColor(10, 20, 30), 3));
    // Both colours have alpha 90, hex 5a. The row on gradient transparency depends on the two
    // being equal.
    path->setGradientBackground(QColor(0, 0, 200, 90), QColor(0, 200, 0, 90), Qt::BrushStyle(9));
    return path;
}

InkElement* inkStroke()
{
    auto* ink = new InkElement;
    ink->addStrokeSegments({QLineF(0, 0, 50, 50), QLineF(50, 50, 90, 20)}, QColor(0, 0, 0), 3);
    ink->setRawInkThickness(3);
    return ink;
}

// Ink is asked first because it has its own colour and is no shape item. The cast after it is
// unchecked, so the item must be ink or a shape with a pen.
QString lineColorOf(QGraphicsItem* item)
{
    if (auto* ink = dynamic_cast<InkElement*>(item))
        return colorText(ink->inkColor());
    return colorText(static_cast<QAbstractGraphicsShapeItem*>(item)->pen().color());
}

// Follows the same order as lineColorOf(), for the same reason. The width is turned into text with
// no trailing zeros, so 3.0 reads "3".
QString lineWidthOf(QGraphicsItem* item)
{
    if (auto* ink = dynamic_cast<InkElement*>(item))
        return QString::number(ink->inkThickness());
    return QString::number(static_cast<QAbstractGraphicsShapeItem*>(item)->pen().widthF());
}

// Figures and paths offer the same getters but are asked through separate casts, so a lambda holds
// the one text format for both. Anything that is neither must not be passed in: the second cast
// would give null.
QString fillOf(QGraphicsItem* item)
{
    auto describe = [](int type, const QColor& solid, const QColor& c1, const QColor& c2, Qt::BrushStyle style) {
        // A fill without colour also comes through this branch: it is a solid with alpha 0 and
        // reads "solid #00ffffff".
        if (type == Q_CANVAS_ENUM::FillType_Solid)
            return "solid " + colorText(solid);
        return QString("gradient %1 %2 %3").arg(colorText(c1), colorText(c2)).arg(int(style));
    };
    if (auto* f = dynamic_cast<FigureElement*>(item))
        return describe(f->fillType(), f->backgroundColor(), f->gradientColor1(), f->gradientColor2(), f->gradientStyle());
    auto* p = dynamic_cast<PathElement*>(item);
    return describe(p->fillType(), p->backgroundColor(), p->gradientColor1(), p->gradientColor2(), p->gradientStyle());
}

} // namespace

// The table's columns store these types in a QVariant, which needs them declared, and the macro
// must stand at global scope, outside the unnamed namespace. The third type is written out because
// its short name, Make, exists only inside two methods.
Q_DECLARE_METATYPE(Change)
Q_DECLARE_METATYPE(Read)
Q_DECLARE_METATYPE(std::function<IElement*()>)

class TestElementActions : public QObject
{
    Q_OBJECT

private slots:
    void styleActionsUndoAndRedo_data();
    void styleActionsUndoAndRedo();
    void exchangeOfStackingValues();
    void groupAndUngroupRoundTrip();
    void canOrder_data();
    void canOrder();
    void realBoundingRectOfAGroup();
    void answerPictureClonesItsKind();
};

void TestElementActions::styleActionsUndoAndRedo_data()
{
    using Make = std::function<IElement*()>;
    QTest::addColumn<Make>("make");
    QTest::addColumn<Change>("change");
    QTest::addColumn<Read>("read");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");

    // The elements are made by functions and not kept in the table, so each row works on a fresh
    // one.
    const Make figure = [] { return static_cast<IElement*>(filledRectangle()); };
    const Make path = [] { return static_cast<IElement*>(filledPath()); };
    const Make ink = [] { return static_cast<IElement*>(inkStroke()); };
    // Each change is made the frames' way: the new value first, then the action with the old.
    const Change figureColor = [](IElement* e) {
        // The action is given only the element and the old value. The new one, which redo has to
        // restore, can come only from the element, so it must be set there before the action is
        // made.
        auto* f = dynamic_cast<FigureElement*>(e);
        const QColor old = f->pen().color();
        f->setForeground(QColor(0, 200, 0, 128));
        return new ChangeElementLineStyleAction(e, old, nullptr);
    };
    const Change pathWidth = [](IElement* e) {
        auto* p = dynamic_cast<PathElement*>(e);
        // The type of the old value says what the action restores: a QColor means the line's
        // colour, an int its width.
        const int old = p->pen().width();
        QPen pen = p->pen();
        pen.setWidth(12);
        p->setPen(pen);
        return new ChangeElementLineStyleAction(e, old, nullptr);
    };
    const Change inkColor = [](IElement* e) {
        auto* i = dynamic_cast<InkElement*>(e);
        const QColor old = i->inkColor();
        i->setInkColor(QColor(200, 0, 0));
        return new ChangeElementLineStyleAction(e, old, nullptr);
    };
    const Change inkWidth = [](IElement* e) {
        auto* i = dynamic_cast<InkElement*>(e);
        // Made an int so that the action takes it as a width, as in the path's change above.
        const int old = int(i->inkThickness());
        i->setInkThickness(9);
        return new ChangeElementLineStyleAction(e, old, nullptr);
    };
    const Change lineAlpha = [](IElement* e) {
        auto* f = dynamic_cast<FigureElement*>(e);
        // Only the alpha is handed over. Undo must put 128 back and leave the red, green and blue
        // of the line alone.
        const int old = f->pen().color().alpha();
        QColor c = f->pen().color();
        c.setAlpha(60);
        f->setForeground(c);
        return new ChangeLineTransparencyAction(e, old, nullptr);
    };
    const Change solidAlpha = [](IElement* e) {
        auto* f = dynamic_cast<FigureElement*>(e);
        const int old = f->backgroundColor().alpha();
        QColor c = f->backgroundColor();
        c.setAlpha(200);
        f->setBackground(c);
        return new ChangeElementTransparencyAction(e, old, nullptr);
    };
    const Change gradientAlpha = [](IElement* e) {
        auto* p = dynamic_cast<PathElement*>(e);
        // One alpha stands for both colours. Undo writes it to each, which restores this path
        // because both began at 90.
        const int old = p->gradientColor1().alpha();
        QColor c1 = p->gradientColor1();
        QColor c2 = p->gradientColor2();
        c1.setAlpha(255);
        c2.setAlpha(255);
        p->setGradientBackground(c1, c2, p->gradientStyle());
        return new ChangeElementTransparencyAction(e, old, nullptr);
    };
    const Change solidToGradient = [](IElement* e) {
        auto* f = dynamic_cast<FigureElement*>(e);
        const QColor old = f->backgroundColor();
        f->setGradientBackground(QColor(1, 2, 3), QColor(4, 5, 6), Qt::BrushStyle(12));
        // The old fill was solid, so one colour describes it fully. Undo has to bring back the
        // kind of fill as well as the colour.
        return new ChangeElementFillColorAction(e, Q_CANVAS_ENUM::FillType_Solid, old, nullptr);
    };
    // Going the other way, the old fill needs both colours and the style, or undo could not
    // rebuild the gradient.
    const Change gradientToSolid = [](IElement* e) {
        auto* p = dynamic_cast<PathElement*>(e);
        const QColor c1 = p->gradientColor1();
        const QColor c2 = p->gradientColor2();
        const Qt::BrushStyle style = p->gradientStyle();
        p->setBackground(QColor(255, 255, 255, 0));
        return new ChangeElementFillColorAction(e, Q_CANVAS_ENUM::FillType_Gradient, c1, c2, style, nullptr);
    };

    // The texts are worked out by hand from the fixtures and the changes: the line goes from (10,
    // 20, 30) to (0, 200, 0) while its alpha stays at 128, hex 80.
    QTest::newRow("figure line colour, alpha included")
        << figure << figureColor << Read(lineColorOf) << "#800a141e" << "#8000c800";
    QTest::newRow("path line width") << path << pathWidth << Read(lineWidthOf) << "3" << "12";
    QTest::newRow("ink colour") << ink << inkColor << Read(lineColorOf) << "#ff000000" << "#ffc80000";
    QTest::newRow("ink thickness") << ink << inkWidth << Read(lineWidthOf) << "3" << "9";
    QTest::newRow("figure line transparency") << figure << lineAlpha << Read(lineColorOf) << "#800a141e" << "#3c0a141e";
    // Alpha 100 becomes 200, so hex 64 turns to c8, and the colour digits behind it stay the same.
    QTest::newRow("solid fill transparency") << figure << solidAlpha << Read(fillOf) << "solid #64c80000" << "solid #c8c80000";
    QTest::newRow("gradient fill transparency: both colours")
        << path << gradientAlpha << Read(fillOf) << "gradient #5a0000c8 #5a00c800 9" << "gradient #ff0000c8 #ff00c800 9";
    QTest::newRow("solid fill back from a gradient")
        << figure << solidToGradient << Read(fillOf) << "solid #64c80000" << "gradient #ff010203 #ff040506 12";
    QTest::newRow("gradient fill back from no fill")
        << path << gradientToSolid << Read(fillOf) << "gradient #5a0000c8 #5a00c800 9" << "solid #00ffffff";
}

void TestElementActions::styleActionsUndoAndRedo()
{
    using Make = std::function<IElement*()>;
    QFETCH(Make, make);
    QFETCH(Change, change);
    QFETCH(Read, read);
    QFETCH(QString, before);
    QFETCH(QString, after);
    Slide slide;
    IElement* element = make();
    slide.add(element, false);
    QGraphicsItem* item = element->graphicsItem();
    // Checks the fixture before anything is changed, so a wrong "before" text is not mistaken for
    // a failed undo.
    QCOMPARE(read(item), before);
    // Declared after the slide and so destroyed before it, while the elements its actions point to
    // still exist.
    UndoManager undo;
    IAction* action = change(element);
    auto* object = dynamic_cast<ElementAction*>(action);
    QVERIFY(object);
    // The spy is set before the push, and the count after the first undo must be 1. So the push
    // itself may not announce a change; undo and redo announce one each.
    QSignalSpy changed(object, &ElementAction::propertyChanged);
    undo.push(action);
    QCOMPARE(read(item), after);

    undo.undo(1);
    QCOMPARE(read(item), before);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.at(0).at(0).value<IElement*>(), element);
    undo.redo(1);
    QCOMPARE(read(item), after);
    QCOMPARE(changed.size(), 2);
}

void TestElementActions::exchangeOfStackingValues()
{
    Slide slide;
    RectangleFigureElement* a = filledRectangle();
    RectangleFigureElement* b = filledRectangle();
    slide.add(a, false);
    slide.add(b, false);
    // Two different values, so a swap that did nothing would show.
    a->setZValue(4);
    b->setZValue(7);
    // The frame's swap, then its step.
    a->setZValue(7);
    b->setZValue(4);
    UndoManager undo;
    // The numbers are the values before the swap, first a's and then b's. Undo gives a its 4 and b
    // its 7 back, and redo crosses them again.
    auto* action = new ExchangeElementZValueAction(a, b, 4, 7, nullptr);
    QSignalSpy changed(action, &ExchangeElementZValueAction::propertyChanged);
    undo.push(action);

    undo.undo(1);
    // The value is read twice for each element, from Qt's stacking and from the element's own
    // getter. The two must move together.
    QCOMPARE(a->zValue(), 4.0);
    QCOMPARE(a->getZValue(), 4.0);
    QCOMPARE(b->zValue(), 7.0);
    QCOMPARE(b->getZValue(), 7.0);
    QCOMPARE(changed.size(), 1);
    // The signal names both elements in the order the action was given them.
    QCOMPARE(changed.at(0).at(0).value<IElement*>(), static_cast<IElement*>(a));
    QCOMPARE(changed.at(0).at(1).value<IElement*>(), static_cast<IElement*>(b));
    undo.redo(1);
    QCOMPARE(a->zValue(), 7.0);
    QCOMPARE(b->getZValue(), 4.0);
    QCOMPARE(changed.size(), 2);
}

void TestElementActions::groupAndUngroupRoundTrip()
{
    Board board(Q_CANVAS_ENUM::SceneDisplay_Main);
    auto* slide = new Slide;
    layOutPlainBoard(board, slide);
    auto* frame = new ElementFrame(&board);
    board.setElementFrame(frame);
    RectangleFigureElement* a = filledRectangle();
    RectangleFigureElement* b = filledRectangle();
    slide->add(a, false);
    slide->add(b, false);
    // Moved off the origin so that a mistake between parent and scene coordinates shows; at (0, 0)
    // both could give the same numbers.
    b->setPos(200, 100);
    const QPointF bScene = b->scenePos();

    // Grouped as the frame groups: a new group silently on the slide, the members into it.
    auto* group = new GroupElement;
    slide->add(group, true);
    group->addToGroup(a);
    group->addToGroup(b);
    UndoManager undo;
    // The action is made after the grouping is done, so the first thing it has to carry out is the
    // undo.
    auto* grouping = new ChangeElementGroupAction(group, frame->getItemGroup(), slide, frame);
    QSignalSpy grouped(grouping, &ElementGroupingAction::sgGroupItem);
    QSignalSpy ungrouped(grouping, &ElementGroupingAction::sgUnGroupItem);
    undo.push(grouping);

    undo.undo(1);
    // The former members end selected: in the frame's item group, at their place.
    QCOMPARE(a->parentItem(), frame->getItemGroup());
    QCOMPARE(b->parentItem(), frame->getItemGroup());
    QCOMPARE(b->scenePos(), bScene);
    QVERIFY(!slide->elements().contains(group));
    QCOMPARE(ungrouped.size(), 1);
    // The signal carries the slide's id, the group's id and the former members in the order they
    // were added to the group.
    QCOMPARE(ungrouped.at(0).at(0).toString(), slide->getID());
    QCOMPARE(ungrouped.at(0).at(1).toString(), group->id());
    QCOMPARE(ungrouped.at(0).at(2).value<QList<QGraphicsItem*>>(), (QList<QGraphicsItem*>{a, b}));
    QCOMPARE(frame->eventSource().size(), 2);

    undo.redo(1);
    // Redo must take the members out of the frame's item group and back into the same
    // GroupElement, not a new one, because the steps in the history go on pointing to it.
    QCOMPARE(a->parentItem(), group);
    QCOMPARE(b->parentItem(), group);
    QCOMPARE(b->scenePos(), bScene);
    QVERIFY(slide->elements().contains(group));
    QCOMPARE(grouped.size(), 1);
    QCOMPARE(grouped.at(0).at(1).value<GroupElement*>(), group);
    // After a redo the group alone is selected, in place of its two members.
    QCOMPARE(frame->eventSource(), QList<QGraphicsItem*>{group});

    // Ungrouped as the frame ungroups; its step brings the group back and dissolves it again.
    frame->setSelect({}, false);
    // The members leave before the group is taken off the slide: children go with their parent, so
    // otherwise both rectangles would vanish with it.
    group->removeFromGroup(a);
    group->removeFromGroup(b);
    slide->remove(group, true);
    // The group is off the slide but not deleted, and the action keeps it so that undo can put it
    // back. The members are passed as a list because the group no longer knows them.
    auto* ungrouping = new ChangeElementUngroupAction(group, {a, b}, nullptr, slide, frame);
    QSignalSpy regrouped(ungrouping, &ElementGroupingAction::sgGroupItem);
    QSignalSpy dissolved(ungrouping, &ElementGroupingAction::sgUnGroupItem);
    undo.push(ungrouping);
    // Undo and redo change roles here: undoing this step groups, so sgGroupItem comes first and
    // sgUnGroupItem follows on the redo.
    undo.undo(1);
    QCOMPARE(a->parentItem(), group);
    QVERIFY(slide->elements().contains(group));
    QCOMPARE(regrouped.size(), 1);
    undo.redo(1);
    // Asks only that the member has left the group, not where it went.
    QVERIFY(a->parentItem() != group);
    QVERIFY(!slide->elements().contains(group));
    QCOMPARE(dissolved.size(), 1);
    QCOMPARE(dissolved.at(0).at(1).toString(), group->id());
}

void TestElementActions::canOrder_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("orderable");
    // Of all the kinds here, only an element standing directly on the page can be moved up or down
    // in the stack.
    QTest::newRow("a page element") << "element" << true;
    QTest::newRow("a member of a group") << "member" << false;
    QTest::newRow("a plain scene item") << "plain" << false;
    QTest::newRow("the page background") << "background" << false;
    QTest::newRow("a measuring tool") << "tool" << false;
    QTest::newRow("the frame's item group") << "frame group" << false;
    QTest::newRow("nothing") << "null" << false;
}

void TestElementActions::canOrder()
{
    QFETCH(QString, kind);
    QFETCH(bool, orderable);
    // A bare rectangle that carries the reserved type number, so the answer for this row has to
    // come from the item's type.
    class Tool : public QGraphicsRectItem
    {
    public:
        int type() const override { return Q_CANVAS_ENUM::ElementType_MeasureTool; }
    };
    Board board(Q_CANVAS_ENUM::SceneDisplay_Main);
    auto* slide = new Slide;
    layOutPlainBoard(board, slide);
    RectangleFigureElement* element = filledRectangle();
    slide->add(element, false);
    // The "null" row matches no branch below and so passes this null on.
    QGraphicsItem* item = nullptr;
    if (kind == "element") {
        item = element;
    } else if (kind == "member") {
        // The same rectangle as in the first row. Only its place inside a group makes the answer
        // change to false.
        auto* group = new GroupElement;
        slide->add(group, true);
        group->addToGroup(element);
        item = element;
    } else if (kind == "plain") {
        item = slide->addRect(0, 0, 10, 10);
    } else if (kind == "background") {
        item = slide->backgroundItem();
    } else if (kind == "tool") {
        item = new Tool;
        slide->addItem(item);
    } else if (kind == "frame group") {
        item = new FrameInternalItemGroup;
        slide->addItem(item);
    }
    QCOMPARE(ItemUtils::canOrder(item), orderable);
}

void TestElementActions::realBoundingRectOfAGroup()
{
    Slide slide;
    RectangleFigureElement* a = filledRectangle();
    RectangleFigureElement* b = filledRectangle();
    slide.add(a, false);
    slide.add(b, false);
    b->setPos(300, 200);
    // Worked out while both are still free on the page, so the group's answer is compared with one
    // that does not depend on grouping.
    const QRectF expected = getRealBoundingRect(a) | getRealBoundingRect(b);
    // Guards the comparison: if both rectangles came back empty, their union would match an empty
    // answer for the group.
    QVERIFY(getRealBoundingRect(a).width() >= 100);
    auto* group = new GroupElement;
    slide.add(group, true);
    group->addToGroup(a);
    group->addToGroup(b);
    QCOMPARE(ItemUtils::getRealBoundingRect(group), expected);
    // A null item gives an empty rectangle, so callers need no check of their own.
    QCOMPARE(getRealBoundingRect(nullptr), QRectF());
}

void TestElementActions::answerPictureClonesItsKind()
{
    QTemporaryDir dir;
    const QString file = dir.filePath("answer.png");
    QImage(40, 30, QImage::Format_ARGB32).save(file);
    KrivoPictureElement picture(file);
    // Made larger than the 40 by 30 file, so a copy that just loaded the picture again at its
    // natural size would fail the size check.
    picture.resize(120, 90, false);
    picture.setPos(50, 60);
    picture.setInteractive(true);
    // clone() hands the copy to the caller. It is on no scene, so the pointer here must delete it.
    std::unique_ptr<IElement> copy(picture.clone());
    // The copy comes back as a plain IElement, and the cast shows that it is still the special
    // kind and not an ordinary picture.
    auto* copied = dynamic_cast<KrivoPictureElement*>(copy.get());
    QVERIFY(copied);
    QCOMPARE(copied->imageSource(), file);
    QCOMPARE(copied->displaySize(), QSizeF(120, 90));
    QCOMPARE(copied->pos(), QPointF(50, 60));
    // Everything else is copied, but the id must be new, or the two could not be told apart on a
    // page.
    QVERIFY(copied->id() != picture.id());
}

KT_TEST(TestElementActions)
#include "TestElementActions.moc"
