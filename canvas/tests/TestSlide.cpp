#include "KtTestRegistry.h"

#include "canvas/Board.h"
#include "canvas/BoardState.h"
#include "canvas/IElement.h"
#include "canvas/InkElement.h"
#include "canvas/PolygonInkElement.h"
#include "canvas/Slide.h"
#include "canvas/TextElement.h"

#include <QGraphicsRectItem>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

#include <map>

// Announcements, ownership and stacking of a slide's elements.
class TestSlide : public QObject
{
    Q_OBJECT

private slots:
    void announcements_data();
    void announcements();
    void newSlideHasAnIdAndNoElements();
    void removeKeepsTheElementOwnedByTheSlide();
    void elementMovesToAnotherSlide();
    void elementDeletedWhileRemovedIsForgotten();
    void removingTheHandwritingTargetClearsIt();
    void zValues();
    void strokesKeptAsRecordsAreBuiltOnFirstUse();
    void strokesReleasedOnlyWhenUntouched();
};

// Steps on two elements 1 and 2: A<n> add, a<n> silent add, R<n> remove, r<n> silent remove,
// S<n> sendAddElementSignal; with two digits (A12, R12) the list forms. The expected columns list
// each announcement's elements, announcements separated by "|".
void TestSlide::announcements_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("added");
    QTest::addColumn<QString>("removed");

    QTest::newRow("add announces at once") << "A1" << "1" << "";
    QTest::newRow("silent add announces nothing") << "a1" << "" << "";
    QTest::newRow("list add announces the list once") << "A12" << "12" << "";
    QTest::newRow("remove announces") << "A1 R1" << "1" << "1";
    QTest::newRow("silent remove announces nothing") << "A1 r1" << "1" << "";
    QTest::newRow("list remove announces the list once") << "A12 R12" << "12" << "12";
    QTest::newRow("removing what is not on the slide") << "R1" << "" << "";
    QTest::newRow("removing twice announces once") << "A1 R1 R1" << "1" << "1";
    QTest::newRow("announce after a silent add") << "a1 S1" << "1" << "";
    QTest::newRow("announce off the slide is refused") << "S1" << "" << "";
    QTest::newRow("finishing a silent add announces") << "a1 A1" << "1" << "";
    QTest::newRow("adding twice announces twice") << "A1 A1" << "1|1" << "";
    QTest::newRow("list remove skips what is off the slide") << "A1 R12" << "1" << "1";
    QTest::newRow("adding back after a remove") << "A1 R1 A1" << "1|1" << "1";
    QTest::newRow("a list naming one element twice") << "A11 R11" << "1" << "1";
}

void TestSlide::announcements()
{
    QFETCH(QString, steps);
    QFETCH(QString, added);
    QFETCH(QString, removed);

    Slide slide;
    auto* one = new TextElement;
    auto* two = new TextElement;
    const std::map<QChar, IElement*> elements{{QLatin1Char('1'), one}, {QLatin1Char('2'), two}};
    auto label = [&](IElement* e) { return e == one ? QStringLiteral("1") : QStringLiteral("2"); };

    QStringList addedLog;
    QStringList removedLog;
    auto record = [&](QStringList* log) {
        return [&, log](const QString& slideId, const QList<IElement*>& list) {
            QCOMPARE(slideId, slide.getID());
            QString text;
            for (IElement* e : list)
                text += label(e);
            *log << text;
        };
    };
    connect(&slide, &Slide::elementsAddedEvent, this, record(&addedLog));
    connect(&slide, &Slide::elementsRemovedEvent, this, record(&removedLog));

    for (const QString& step : steps.split(QLatin1Char(' '))) {
        QList<IElement*> list;
        for (QChar c : step.mid(1))
            list << elements.at(c);
        switch (step.at(0).toLatin1()) {
        case 'A': list.size() == 1 ? slide.add(list.first(), false) : slide.add(list, false); break;
        case 'a': slide.add(list, true); break;
        case 'R': list.size() == 1 ? slide.remove(list.first(), false) : slide.remove(list, false); break;
        case 'r': slide.remove(list, true); break;
        case 'S': slide.sendAddElementSignal(list.first()); break;
        default: QFAIL("unknown step");
        }
    }
    QCOMPARE(addedLog.join(QLatin1Char('|')), added);
    QCOMPARE(removedLog.join(QLatin1Char('|')), removed);

    // Hand both to the slide, so that it deletes them whatever the steps did.
    slide.add({one, two}, true);
}

void TestSlide::newSlideHasAnIdAndNoElements()
{
    Slide first;
    Slide second;
    QVERIFY(!first.getID().isEmpty());
    QVERIFY(!first.getID().contains(QLatin1Char('{')));
    QVERIFY(first.getID() != second.getID());
    QCOMPARE(first.m_strID, first.getID());
    QVERIFY(!first.m_bChanged);
    QCOMPARE(first.getZoomValue(), 1.0);
    QVERIFY(first.elements().isEmpty());
    QVERIFY(first.board() == nullptr);

    first.setID(QStringLiteral("page-7"));
    QCOMPARE(first.getID(), QStringLiteral("page-7"));
}

void TestSlide::removeKeepsTheElementOwnedByTheSlide()
{
    QPointer<TextElement> text = new TextElement;
    {
        Slide slide;
        slide.add(text.data(), false);
        slide.remove(text.data(), false);
        QVERIFY(text);  // never deleted by remove
        QVERIFY(text->scene() == nullptr);
        QVERIFY(slide.elements().isEmpty());
    }
    QVERIFY(!text);  // the slide owned it until its end
}

void TestSlide::elementMovesToAnotherSlide()
{
    auto second = std::make_unique<Slide>();
    QPointer<TextElement> removedThenMoved = new TextElement;
    QPointer<TextElement> movedFromPage = new TextElement;
    {
        Slide first;
        first.add({removedThenMoved.data(), movedFromPage.data()}, false);
        first.remove(removedThenMoved.data(), false);
        QSignalSpy removedFromFirst(&first, &Slide::elementsRemovedEvent);

        second->add({removedThenMoved.data(), movedFromPage.data()}, false);
        QCOMPARE(removedFromFirst.count(), 1);  // the one still on the first page leaves it visibly
        QVERIFY(first.elements().isEmpty());
    }
    QVERIFY(removedThenMoved);
    QVERIFY(movedFromPage);
    QCOMPARE(second->elements().size(), 2);
    second.reset();
    QVERIFY(!removedThenMoved);
    QVERIFY(!movedFromPage);
}

void TestSlide::elementDeletedWhileRemovedIsForgotten()
{
    // Against the rules, but it must not end in a double delete when the slide goes.
    Slide slide;
    auto* text = new TextElement;
    slide.add(text, false);
    slide.remove(text, false);
    delete text;
}

void TestSlide::removingTheHandwritingTargetClearsIt()
{
    Board board(Q_CANVAS_ENUM::SceneDisplay_Main);
    auto* slide = new Slide;
    board.insert(slide, true);
    auto* text = new TextElement;
    slide->add(text, false);
    board.boardState()->setTextElement(text);
    slide->remove(text, false);
    QVERIFY(board.boardState()->textElement() == nullptr);
}

void TestSlide::zValues()
{
    Slide slide;
    auto* bottom = new TextElement;
    auto* placed = new TextElement;
    auto* top = new TextElement;
    slide.add(bottom, false);
    placed->setZValue(-5);  // a z read from a file is kept
    slide.add(placed, false);
    slide.add(top, false);

    QVERIFY(top->getZValue() > bottom->getZValue());
    QCOMPARE(placed->getZValue(), -5.0);
    QCOMPARE(placed->zValue(), -5.0);
    QCOMPARE(slide.elements(), (QList<IElement*>{placed, bottom, top}));

    slide.remove(bottom, false);
    slide.add(bottom, false);  // back in with the z it had
    QCOMPARE(slide.elements(), (QList<IElement*>{placed, bottom, top}));

    // Raised on the page, or put on it with a high z: a new element still goes above it.
    placed->setZValue(50);
    auto* newer = new TextElement;
    slide.add(newer, false);
    QVERIFY(newer->getZValue() > 50);
    auto* read = new TextElement;
    read->setZValue(80);
    slide.add(read, false);
    auto* newest = new TextElement;
    slide.add(newest, false);
    QCOMPARE(slide.elements().last(), newest);
}

namespace {

// The record of a two-segment stroke at height y with that z.
QString inkRecord(const Board& board, double y, double z)
{
    InkElement ink;
    ink.setInkThickness(4);
    for (const QLineF& line : {QLineF(10, y, 40, y + 5), QLineF(40, y + 5, 70, y)}) {
        auto* segment = new PolygonInkElement(line, 4, false, false);
        segment->setInkElement(&ink);
        ink.addToGroup(segment);
    }
    ink.setZValue(z);
    return board.toJson(&ink, Q_CANVAS_ENUM::ElementType_Ink);
}

int inkItems(const Slide& slide)
{
    int count = 0;
    for (QGraphicsItem* item : slide.items())
        count += dynamic_cast<InkElement*>(item) ? 1 : 0;
    return count;
}

} // namespace

void TestSlide::strokesKeptAsRecordsAreBuiltOnFirstUse()
{
    Board board(Q_CANVAS_ENUM::SceneDisplay_Main);
    auto* listed = new Slide;
    auto* shown = new Slide;
    board.insert(listed, false);
    board.insert(shown, false);
    const QStringList below{inkRecord(board, 20, 1), inkRecord(board, 60, 3)};
    const QStringList above{inkRecord(board, 90, 3)};

    // Built ahead of the strokes, between them in z.
    auto* text = new TextElement;
    text->setZValue(2);
    listed->add(text, true);
    listed->keepStrokesUnbuilt(below);
    listed->keepStrokesUnbuilt(above);
    QSignalSpy added(listed, &Slide::elementsAddedEvent);
    QVERIFY(listed->hasUnbuiltStrokes());
    QCOMPARE(inkItems(*listed), 0);

    // Listed: every stroke is there, stacked by z and, for equal z, in the order kept, each
    // written back exactly as it was read; nothing is announced as a change.
    const QList<IElement*> elements = listed->elements();
    QVERIFY(!listed->hasUnbuiltStrokes());
    QCOMPARE(elements.size(), 4);
    QCOMPARE(elements.at(1), text);
    const QStringList records = below + above;
    const QList<IElement*> strokes{elements.at(0), elements.at(2), elements.at(3)};
    for (int i = 0; i < strokes.size(); ++i)
        QCOMPARE(board.toJson(strokes.at(i), Q_CANVAS_ENUM::ElementType_Ink), records.at(i));
    QCOMPARE(added.count(), 0);
    QCOMPARE(listed->elements(), elements);

    // Shown by the board: built before it is on screen.
    shown->keepStrokesUnbuilt(above);
    board.setSlide(shown);
    QVERIFY(!shown->hasUnbuiltStrokes());
    QCOMPARE(inkItems(*shown), 1);

    // A slide without a board keeps its records until it has one.
    Slide alone;
    alone.keepStrokesUnbuilt(above);
    QVERIFY(alone.elements().isEmpty());
    QVERIFY(alone.hasUnbuiltStrokes());
}

void TestSlide::strokesReleasedOnlyWhenUntouched()
{
    Board board(Q_CANVAS_ENUM::SceneDisplay_Main);
    auto* shown = new Slide;
    auto* listed = new Slide;
    board.insert(shown, false);
    board.insert(listed, false);
    board.setSlide(shown);
    const QStringList records{inkRecord(board, 20, 1), inkRecord(board, 60, 3), inkRecord(board, 90, 5)};
    auto* text = new TextElement;
    text->setZValue(2);
    listed->add(text, true);
    listed->keepStrokesUnbuilt(records);
    QVERIFY(!listed->releaseStrokes());   // nothing built yet

    // Built and released: the page holds its records again and nothing else of them; built once
    // more it is the page it was, and nothing was announced.
    QSignalSpy added(listed, &Slide::elementsAddedEvent);
    QSignalSpy removed(listed, &Slide::elementsRemovedEvent);
    listed->buildStrokes();
    QCOMPARE(inkItems(*listed), 3);
    QVERIFY(listed->releaseStrokes());
    QVERIFY(listed->hasUnbuiltStrokes());
    QCOMPARE(inkItems(*listed), 0);
    const QList<IElement*> again = listed->elements();
    QCOMPARE(again.size(), 4);
    QCOMPARE(again.at(1), text);
    const QList<IElement*> strokes{again.at(0), again.at(2), again.at(3)};
    for (int i = 0; i < strokes.size(); ++i)
        QCOMPARE(board.toJson(strokes.at(i), Q_CANVAS_ENUM::ElementType_Ink), records.at(i));
    QCOMPARE(added.count(), 0);
    QCOMPARE(removed.count(), 0);

    // Refused while someone may hold a stroke: grouped (a selection of several), taken off the
    // page, or the page shown.
    QGraphicsItemGroup* selection = listed->createItemGroup({strokes.at(1)->graphicsItem()});
    QVERIFY(!listed->releaseStrokes());
    listed->destroyItemGroup(selection);
    board.setSlide(listed);
    QVERIFY(!listed->releaseStrokes());
    board.setSlide(shown);
    listed->remove(strokes.at(0), true);
    QVERIFY(!listed->releaseStrokes());
    QCOMPARE(inkItems(*listed), 2);
    // A stroke deleted since: its pointer is never followed (the sanitiser build would tell).
    listed->add(strokes.at(0), true);
    delete strokes.at(2);
    QVERIFY(!listed->releaseStrokes());
    QCOMPARE(inkItems(*listed), 2);
}

KT_TEST(TestSlide)
#include "TestSlide.moc"
