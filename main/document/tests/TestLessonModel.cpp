// The lesson model on its own: each edit gives the order, groups and notes it should, refuses what
// would make two pages of one id or a page of no group, and tells an item-model view every row it
// changes (Qt's model tester watches every signal and index along the way).
#include "document/KtLessonModel.h"

#include "KtTestRegistry.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

#include <functional>

using LessonEdit = std::function<void(KtLessonModel&)>;
Q_DECLARE_METATYPE(LessonEdit)

class TestLessonModel : public QObject
{
    Q_OBJECT

private slots:
    void edits_data();
    void edits();
    void refusals();
};

namespace {

// Three pages in two groups: A[a b] B[c], notes on a and c.
void twoGroups(KtLessonModel& m)
{
    m.insertGroup(0, "A", "first");
    m.insertGroup(1, "B", "second");
    m.insertPage("A", 0, "a", "note a");
    m.insertPage("A", 1, "b");
    m.insertPage("B", 0, "c", "note c");
}

} // namespace

void TestLessonModel::edits_data()
{
    QTest::addColumn<LessonEdit>("edit");
    QTest::addColumn<QString>("lesson");      // describe() after the edit
    QTest::addColumn<QString>("notes");       // "id=note" of every page, in order

    QTest::newRow("flat pages in order") << LessonEdit([](KtLessonModel& m) {
        m.insertPage(QString(), 0, "b");
        m.insertPage(QString(), 0, "a");
        m.insertPage(QString(), 99, "c");
    }) << "a b c" << "a= b= c=";
    QTest::newRow("flat page moved to the end") << LessonEdit([](KtLessonModel& m) {
        for (const char* id : {"a", "b", "c"})
            m.insertPage(QString(), 9, id);
        m.movePage("a", QString(), 2);
    }) << "b c a" << "b= c= a=";
    QTest::newRow("two groups") << LessonEdit(twoGroups) << "first[A]: a b | second[B]: c" << "a=note a b= c=note c";
    QTest::newRow("page moved to the other group keeps its note") << LessonEdit([](KtLessonModel& m) {
        twoGroups(m);
        m.movePage("a", "B", 1);
    }) << "first[A]: b | second[B]: c a" << "b= c=note c a=note a";
    QTest::newRow("group moved with its pages") << LessonEdit([](KtLessonModel& m) {
        twoGroups(m);
        m.moveGroup("A", 1);
    }) << "second[B]: c | first[A]: a b" << "c=note c a=note a b=";
    QTest::newRow("group removed with its pages") << LessonEdit([](KtLessonModel& m) {
        twoGroups(m);
        m.removeGroup("A");
    }) << "second[B]: c" << "c=note c";
    QTest::newRow("last group removed leaves an ungrouped lesson") << LessonEdit([](KtLessonModel& m) {
        twoGroups(m);
        m.removeGroup("A");
        m.removeGroup("B");
        m.insertPage(QString(), 0, "d");
    }) << "d" << "d=";
    QTest::newRow("first grouping and back") << LessonEdit([](KtLessonModel& m) {
        m.insertPage(QString(), 0, "a", "x");
        m.insertPage(QString(), 1, "b");
        m.groupAll("A", "first", "B", "second");
        m.insertPage("B", 0, "c");
        m.renameGroup("B", "renamed");
    }) << "first[A]: a b | renamed[B]: c" << "a=x b= c=";
    QTest::newRow("ungrouped keeps the order") << LessonEdit([](KtLessonModel& m) {
        twoGroups(m);
        m.ungroup();
    }) << "a b c" << "a=note a b= c=note c";
    QTest::newRow("note changed and page removed") << LessonEdit([](KtLessonModel& m) {
        twoGroups(m);
        m.setNote("b", "note b");
        m.removePage("a");
    }) << "first[A]: b | second[B]: c" << "b=note b c=note c";
}

void TestLessonModel::edits()
{
    QFETCH(LessonEdit, edit);
    QFETCH(QString, lesson);
    QFETCH(QString, notes);
    KtLessonModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy changed(&model, &KtLessonModel::lessonChanged);
    edit(model);
    QCOMPARE(model.describe(), lesson);
    QStringList pageNotes;
    for (const QString& id : model.pageIds())
        pageNotes << id + '=' + model.note(id);
    QCOMPARE(pageNotes.join(' '), notes);
    QVERIFY(!changed.isEmpty());

    // The joined list, the positions and the rows a view reads agree with the order.
    const QStringList ids = model.pageIds();
    QCOMPARE(model.pageCount(), ids.size());
    QCOMPARE(model.joinedPageIds(), ids.isEmpty() ? QString() : ids.join(';') + ';');
    QStringList rows;
    for (int top = 0; top < model.rowCount(); ++top) {
        const QModelIndex row = model.index(top, 0);
        if (!model.isGrouped()) {
            rows << row.data(KtLessonModel::IdRole).toString();
            continue;
        }
        for (int child = 0; child < model.rowCount(row); ++child) {
            const QModelIndex page = model.index(child, 0, row);
            QCOMPARE(page.parent(), row);
            QCOMPARE(model.positionInGroup(page.data(KtLessonModel::IdRole).toString()), child);
            QCOMPARE(model.groupOf(page.data(KtLessonModel::IdRole).toString()), row.data(KtLessonModel::IdRole).toString());
            rows << page.data(KtLessonModel::IdRole).toString();
        }
    }
    QCOMPARE(rows, ids);
    for (int i = 0; i < ids.size(); ++i)
        QCOMPARE(model.pageId(i), ids[i]);
    QCOMPARE(model.pageId(ids.size()), QString());
}

void TestLessonModel::refusals()
{
    KtLessonModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    twoGroups(model);
    const QString before = model.describe();
    QSignalSpy changed(&model, &KtLessonModel::lessonChanged);
    QVERIFY(!model.insertPage("A", 0, "c"));          // an id the lesson has
    QVERIFY(!model.insertPage("Z", 0, "d"));          // no such group
    QVERIFY(!model.insertPage("A", 0, QString()));    // no id
    QVERIFY(!model.movePage("d", "A", 0));
    QVERIFY(!model.movePage("a", "Z", 0));
    QVERIFY(!model.insertGroup(0, "B", "again"));
    QVERIFY(!model.removeGroup("Z"));
    QVERIFY(!model.groupAll("X", "x", "Y", "y"));     // grouped already
    QCOMPARE(model.describe(), before);
    QCOMPARE(changed.count(), 0);
    // A grouped lesson with pages keeps its shape when asked to be flat.
    model.setGrouped(false);
    QVERIFY(model.isGrouped());
    model.clear();
    QVERIFY(!model.isGrouped());
    QCOMPARE(model.pageCount(), 0);
}

KT_TEST(TestLessonModel)
#include "TestLessonModel.moc"
