// The back and forward history the browsing tabs share (positions, appending after the last, the
// rule of the folder tabs that skips a repeat of the last entry, the buttons and their pictures,
// items found by key) and the one-shot restore of a tree's sideways scroll.

#include "KtTestRegistry.h"
#include "ktpageresourcewidget/KtResourceHistory.h"
#include "ktpageresourcewidget/KtTreeScrollRestore.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

namespace {

QString keys(const KtResourceHistory& history)
{
    QStringList all;
    for (int position = 1; position <= history.count(); ++position)
        all << history.at(position).key + (position == history.position() ? "*" : "");
    return all.join(' ');
}

// The button's state and picture: "on preIcon", "off nextIconEnable".
QString look(const QToolButton& button, const char* on, const char* off)
{
    const bool enabled = button.isEnabled();
    const QImage shown = button.icon().pixmap(16, 16).toImage();
    const QImage expected = QIcon(QString(":/svg/images/svg/resource/%1.svg").arg(enabled ? on : off)).pixmap(16, 16).toImage();
    return QString(enabled ? "on " : "off ") + (shown == expected ? (enabled ? on : off) : "another picture");
}

} // namespace

class TestResourceHistory : public QObject
{
    Q_OBJECT

private slots:
    void steps();
    void folderRule();
    void itemsByKey();
    void scrollRestoredOnce();
};

void TestResourceHistory::steps()
{
    QToolButton back, forward;
    KtResourceHistory history;
    history.setButtons(&back, &forward);
    history.reset({"1", "app"});
    QCOMPARE(keys(history), QString("1*"));
    QCOMPARE(look(back, "preIcon", "preIconEnable"), QString("off preIconEnable"));
    QCOMPARE(look(forward, "nextIcon", "nextIconEnable"), QString("off nextIconEnable"));
    history.append({"2", "2"});
    history.append({"3", "3"});
    QVERIFY(history.back());
    QCOMPARE(keys(history), QString("1 2* 3"));
    QCOMPARE(look(back, "preIcon", "preIconEnable"), QString("on preIcon"));
    QCOMPARE(look(forward, "nextIcon", "nextIconEnable"), QString("on nextIcon"));
    // After a step back a new entry goes after the last one: nothing is cut.
    history.append({"4", "4"});
    QCOMPARE(keys(history), QString("1 2 3 4*"));
    QVERIFY(!history.forward());
    QVERIFY(history.back() && history.back() && history.back());
    QVERIFY(!history.back());
    QCOMPARE(history.current().itemKey, QString("app"));
    QCOMPARE(look(back, "preIcon", "preIconEnable"), QString("off preIconEnable"));
    history.reset({"/home", ""});
    QCOMPARE(keys(history), QString("/home*"));
    QVERIFY(!forward.isEnabled());
}

void TestResourceHistory::folderRule()
{
    KtResourceHistory history;
    history.reset({"", ""});
    QVERIFY(history.appendUnlessLast({"A", "A"}));
    QVERIFY(history.appendUnlessLast({"B", "B"}));
    QVERIFY(!history.appendUnlessLast({"B", "B"}));
    history.back();
    // Opening C after going back: empty, A, B, C, and C is current.
    QVERIFY(history.appendUnlessLast({"C", "C"}));
    QCOMPARE(keys(history), QString(" A B C*"));
    history.back();
    history.back();
    // The last entry again, seen from an earlier position: the position goes to the end only.
    QVERIFY(!history.appendUnlessLast({"C", "C"}));
    QCOMPARE(keys(history), QString(" A B C*"));
}

void TestResourceHistory::itemsByKey()
{
    QTreeWidget tree;
    auto* top = new QTreeWidgetItem(&tree, QStringList{"Image", "2"});
    auto* child = new QTreeWidgetItem(QStringList{"Animals", "2_1"});
    top->addChild(child);
    QCOMPARE(KtResourceHistory::findItem(&tree, "2_1", 1), child);
    QCOMPARE(KtResourceHistory::findItem(&tree, "2", 1), top);
    QCOMPARE(KtResourceHistory::findItem(&tree, "", 1), nullptr);
    // A deleted item is simply not found again.
    delete child;
    QCOMPARE(KtResourceHistory::findItem(&tree, "2_1", 1), nullptr);
}

void TestResourceHistory::scrollRestoredOnce()
{
    QTreeWidget tree;
    tree.resize(100, 200);
    tree.header()->setMinimumSectionSize(600);
    new QTreeWidgetItem(&tree, QStringList{"A long category name"});
    tree.show();
    QScrollBar* bar = tree.horizontalScrollBar();
    QTRY_VERIFY(bar->maximum() > 100);
    KtTreeScrollRestore restore;
    QObject::connect(bar, &QScrollBar::valueChanged, &tree, [&] { restore.scrolled(&tree); });
    bar->setValue(40);
    QCOMPARE(bar->value(), 40);
    restore.remember(&tree);
    bar->setValue(90);
    QCOMPARE(bar->value(), 40);
    QVERIFY(!restore.isPending());
    bar->setValue(90);
    QCOMPARE(bar->value(), 90);
}

KT_TEST(TestResourceHistory)
#include "TestResourceHistory.moc"
