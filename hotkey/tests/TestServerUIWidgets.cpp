// The painted widgets of the server's pages: the navigation tree's rows, expansion and highlight,
// the on/off switch, the colour swatch, the waiting overlay and the pen picture.

#include "WidgetEvents.h"

#include "hotkey/UIBase/MyTreeWidget.h"
#include "hotkey/UIBase/QWidgetwithDelete.h"
#include "hotkey/UIBase/SwitchControl.h"
#include "hotkey/UIBase/WaitingWidget.h"
#include "hotkey/gui/PenImageWidget.h"

#include "KtTestRegistry.h"
#include "ToolScreen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMovie>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

namespace {

constexpr char kPenPicture[] = ":/res/Settings/TavroA__8Lines.svg";
// The tests search the label's style sheet for this exact text, so a different spelling of the
// same colour, say with spaces after the commas, would read as no highlight.
constexpr char kHighlight[] = "rgb(72,183,232)";

// A tree of two groups, the first with an icon, each with two pages.
struct TreeFixture
{
    // The tree owns the groups and each group owns its pages, so the pointer arrays below are only
    // borrowed. After a test deletes an item or calls clear(), the matching entries dangle and
    // must not be used again.
    MyTreeWidget tree;
    QTreeWidgetItem* groups[2];
    QTreeWidgetItem* pages[2][2];

    TreeFixture()
    {
        tree.setColumnCount(1);
        tree.resize(300, 400);
        for (int g = 0; g < 2; ++g) {
            groups[g] = new QTreeWidgetItem(QStringList{QStringLiteral("Group %1").arg(g)});
            // The group joins the tree before it is styled, because a QTreeWidget can hold a row
            // widget only for an item it already contains.
            tree.addTopLevelItem(groups[g]);
            // Set before the row is built: treeRows() finds this height of 40 again as the side of
            // the group's icon.
            groups[g]->setSizeHint(0, QSize(245, 40));
            tree.setItemWidgetStyle(groups[g], 0, g == 0 ? QStringLiteral(":/res/Settings/TavroConfig.svg") : QString(), true);
            for (int p = 0; p < 2; ++p) {
                // Passing the group as parent puts the page into the tree at once, so it needs no
                // add call before being styled.
                pages[g][p] = new QTreeWidgetItem(groups[g], QStringList{QStringLiteral("Page %1.%2").arg(g).arg(p)});
                tree.setItemWidgetStyle(pages[g][p], 0, QString(), false);
            }
            // Both groups start open. treeExpansion() counts on that for its first click, and
            // pointAt() needs it because a page in a closed group has no visible rectangle to aim
            // at.
            groups[g]->setExpanded(true);
        }
        tree.show();
    }

    QWidget* row(QTreeWidgetItem* item) { return tree.itemWidget(item, 0); }
    // Neither the row nor the label is checked for null, so pass only items that went through
    // setItemWidgetStyle().
    QLabel* text(QTreeWidgetItem* item) { return row(item)->findChild<QLabel*>(QStringLiteral("lblText")); }
    bool highlighted(QTreeWidgetItem* item) { return text(item)->styleSheet().contains(QLatin1String(kHighlight)); }
    void pointAt(QTreeWidgetItem* item)
    {
        // visualItemRect() answers in viewport coordinates, and an item view gets its mouse events
        // through the viewport, so the move goes there and not to the tree itself. With no button
        // held it is plain hovering.
        sendMouse(tree.viewport(), QEvent::MouseMove, tree.visualItemRect(item).center(), Qt::NoButton);
    }
};

} // namespace

// Each slot builds its own widgets, so no state passes from one test to the next; a slot ending in
// _data fills the table for the slot it is named after. Behaviour is judged in two ways: through
// accessors and signal spies, and by rendering the widget with picture() and reading single
// pixels. Where sizes depend on the screen, a ToolScreen::Override is created before the widget
// and lives longer than it.
class TestServerUIWidgets : public QObject
{
    Q_OBJECT

private slots:
    void treeRows();
    void treeExpansion();
    void treeHighlight();
    void switchAtRest();
    void switchRelease_data();
    void switchRelease();
    void switchSignalsBeforeStoring();
    void switchDrag();
    void swatchHits_data();
    void swatchHits();
    void swatchOnALargeScreen();
    void overlayFollowsItsParent();
    void overlayMovies();
    void penPicture_data();
    void penPicture();
};

void TestServerUIWidgets::treeRows()
{
    // Fixes the screen factor for the row measurements: at 3840 x 2160 the spacing of 20 x k
    // checked below comes to 40, so k is 2. It stands before the fixture because the rows are
    // built in the fixture's constructor.
    const ToolScreen::Override fixed(QRect(0, 0, 3840, 2160));
    TreeFixture f;
    // A top-level row with an icon: indicator, icon at the row's height, bold 12-point text.
    QWidget* group = f.row(f.groups[0]);
    auto* layout = qobject_cast<QHBoxLayout*>(group->layout());
    QVERIFY(layout);
    QCOMPARE(layout->itemAt(0)->widget()->objectName(), QStringLiteral("btnIndicator"));
    QCOMPARE(layout->itemAt(1)->widget()->objectName(), QStringLiteral("lblIcon"));
    // The icon takes the 40 of the size hint unchanged; unlike the child row's spacing it is not
    // doubled for the large screen.
    QCOMPARE(qobject_cast<QLabel*>(layout->itemAt(1)->widget())->pixmap(Qt::ReturnByValue).size(), QSize(40, 40));
    QCOMPARE(layout->itemAt(2)->widget(), f.text(f.groups[0]));
    QCOMPARE(f.text(f.groups[0])->font().pointSize(), 12);
    // 75 is QFont::Bold on the weight scale of Qt 5; Qt 6 counts bold as 700.
    QCOMPARE(f.text(f.groups[0])->font().weight(), 75);
    QCOMPARE(f.text(f.groups[0])->text(), QStringLiteral("Group 0"));
    QCOMPARE(f.text(f.groups[0])->minimumHeight(), 48);
    QCOMPARE(group->findChild<QToolButton*>()->iconSize(), QSize(18, 18));

    // A child row without icon: a spacing of 20 x k, then the 10-point text, no indicator.
    QWidget* page = f.row(f.pages[0][1]);
    QVERIFY(!page->findChild<QToolButton*>());
    QVERIFY(!page->findChild<QLabel*>(QStringLiteral("lblIcon")));
    QCOMPARE(page->layout()->itemAt(0)->spacerItem()->sizeHint().width(), 40);
    QCOMPARE(page->layout()->itemAt(1)->widget(), f.text(f.pages[0][1]));
    QCOMPARE(f.text(f.pages[0][1])->font().pointSize(), 10);

    // The flag decides, not the item's level: a top-level item built as a child row.
    auto* flat = new QTreeWidgetItem(QStringList{QStringLiteral("Flat")});
    // Added at the top level on purpose, so that only the last argument of the next call can turn
    // it into a child row.
    f.tree.addTopLevelItem(flat);
    f.tree.setItemWidgetStyle(flat, 0, QString(), false);
    QVERIFY(!f.row(flat)->findChild<QToolButton*>());
    QCOMPARE(f.text(flat)->font().pointSize(), 10);
}

void TestServerUIWidgets::treeExpansion()
{
    TreeFixture f;
    // The clicks below aim at half the row's width and height, which mean something only once the
    // shown tree has laid out its rows.
    QVERIFY(QTest::qWaitForWindowExposed(&f.tree, 10000));
    QTreeWidgetItem* group = f.groups[1];
    QWidget* row = f.row(group);
    QVERIFY(group->isExpanded());

    // A left click on the row, off the indicator, flips it; a right click does not.
    QTest::mouseClick(row, Qt::LeftButton, Qt::NoModifier, QPoint(row->width() / 2, row->height() / 2));
    QVERIFY(!group->isExpanded());
    // The group is closed at this point, so a right click that flipped it would show as an open
    // group.
    QTest::mouseClick(row, Qt::RightButton, Qt::NoModifier, QPoint(row->width() / 2, row->height() / 2));
    QVERIFY(!group->isExpanded());
    QTest::mouseClick(row, Qt::LeftButton, Qt::NoModifier, QPoint(row->width() / 2, row->height() / 2));
    QVERIFY(group->isExpanded());

    // The indicator flips it once; the other group stays as it is.
    auto* indicator = row->findChild<QToolButton*>(QStringLiteral("btnIndicator"));
    QVERIFY(indicator);
    // The cache key changes when the button is given another icon, which lets the test see the
    // indicator change without comparing pictures. It has to be read before the click.
    const qint64 before = indicator->icon().cacheKey();
    QTest::mouseClick(indicator, Qt::LeftButton);
    // Also guards against a double flip: if the click were handled by the button and then again by
    // the row beneath it, the group would end up open as before.
    QVERIFY(!group->isExpanded());
    QVERIFY(f.groups[0]->isExpanded());
    QVERIFY(indicator->icon().cacheKey() != before);

    // A child row's widget matches no top-level item.
    QWidget* page = f.row(f.pages[0][0]);
    QTest::mouseClick(page, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QVERIFY(f.groups[0]->isExpanded());
}

void TestServerUIWidgets::treeHighlight()
{
    TreeFixture f;
    QVERIFY(QTest::qWaitForWindowExposed(&f.tree, 10000));
    QTreeWidgetItem* first = f.pages[0][0];
    QTreeWidgetItem* second = f.pages[1][1];

    f.pointAt(first);
    QVERIFY(f.highlighted(first));
    QCOMPARE(f.tree.highlightedItem(), first);
    // The second move is sent without any leave event in between, so the tree itself has to take
    // the highlight off the previous row.
    f.pointAt(second);
    QVERIFY(!f.highlighted(first));
    QVERIFY(f.highlighted(second));
    QCOMPARE(f.tree.highlightedItem(), second);

    // Onto a top-level row: the last child row loses its highlight, the group takes none.
    f.pointAt(f.groups[0]);
    QVERIFY(!f.highlighted(second));
    QVERIFY(!f.highlighted(f.groups[0]));

    // A press on a child row highlights it as well; so does the pointer entering its row widget.
    QTest::mousePress(f.tree.viewport(), Qt::LeftButton, Qt::NoModifier, f.tree.visualItemRect(first).center());
    QVERIFY(f.highlighted(first));
    // Sent straight to the row widget, past the viewport, to exercise the second way in: a row
    // widget lies over the viewport and can receive the pointer in its place.
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(f.row(second), &enter);
    QVERIFY(f.highlighted(second));
    QVERIFY(!f.highlighted(first));

    // Removing the highlighted item forgets it, as clear() does.
    delete second;
    // The item was deleted directly, with no call on MyTreeWidget, so the tree must notice the
    // removal by itself or it would hand out a dangling pointer here.
    QCOMPARE(f.tree.highlightedItem(), nullptr);
    f.pointAt(first);
    // Here the highlighted page is not deleted itself but goes with its parent group, so the tree
    // has to forget an item whose ancestor is removed, too.
    delete f.groups[0];
    QCOMPARE(f.tree.highlightedItem(), nullptr);
    // Highlighting still works after the deletions. It also gives clear() a highlighted item to
    // forget; without this the last check would pass on the null left from before.
    f.pointAt(f.pages[1][0]);
    QCOMPARE(f.tree.highlightedItem(), f.pages[1][0]);
    f.tree.clear();
    QCOMPARE(f.tree.highlightedItem(), nullptr);
}

void TestServerUIWidgets::switchAtRest()
{
    SwitchControl control;
    control.resize(45, 20);
    QVERIFY(control.isChecked());
    // The knob keeps 2 pixels from the edges: its side is 20 - 2 x 2 = 16, and on the right it
    // starts at 45 - 2 - 16 = 27. Switched off, it starts at 2.
    QCOMPARE(control.knobRect(), QRect(27, 2, 16, 16));
    // On: a blue track under a light knob on the right.
    QImage on = picture(&control);
    QVERIFY(on.pixelColor(10, 10).blue() > on.pixelColor(10, 10).red() + 60);
    // The knob covers x from 27 to 42, so x = 35 hits it while x = 10 above hits bare track. Both
    // checks use thresholds and leave room for shading.
    QVERIFY(on.pixelColor(35, 10).red() > 220);

    QSignalSpy changed(&control, &SwitchControl::stateChanged);
    control.setChecked(false);
    QCOMPARE(control.knobRect(), QRect(2, 2, 16, 16));
    const QImage off = picture(&control);
    // The same point that showed the knob before: with the knob now at 2 to 17, x = 35 is track
    // and must be the plain grey.
    QCOMPARE(off.pixelColor(35, 10), QColor(227, 227, 227));
    // The setter announces even a state that does not change.
    control.setChecked(false);
    QCOMPARE(changed.count(), 2);
    // Two calls gave two signals, on to off and then off to off. Listeners therefore cannot take a
    // signal as proof of a change when the setter is used.
    QCOMPARE(changed.at(1).at(0).toBool(), false);
}

void TestServerUIWidgets::switchRelease_data()
{
    // Positions are x values along the switch; y stays at 10. "state" is what isChecked() must
    // return after the release, and "emitted" is how many signals the press and release together
    // may send.
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("start");
    QTest::addColumn<int>("button");
    QTest::addColumn<qreal>("press");
    QTest::addColumn<qreal>("release");
    QTest::addColumn<bool>("state");
    QTest::addColumn<int>("emitted");
    QTest::newRow("click on the left of an on switch") << 45 << true << int(Qt::LeftButton) << 10.0 << 10.0 << false << 1;
    // A release that leaves the state as it was is silent, unlike setChecked(), which signals
    // regardless.
    QTest::newRow("the same on an off switch") << 45 << false << int(Qt::LeftButton) << 10.0 << 10.0 << false << 0;
    QTest::newRow("click on the right of an off switch") << 45 << false << int(Qt::LeftButton) << 40.0 << 40.0 << true << 1;
    // Only the release point counts: the press at 5 lies in the off half, the release at 30 in the
    // on half, and the switch goes on.
    QTest::newRow("pressed left, released right") << 45 << false << int(Qt::LeftButton) << 5.0 << 30.0 << true << 1;
    // A width of 44 puts the middle at exactly 22, and the middle itself belongs to the on half.
    QTest::newRow("released at the middle: on") << 44 << false << int(Qt::LeftButton) << 5.0 << 22.0 << true << 1;
    QTest::newRow("released just left of it") << 44 << true << int(Qt::LeftButton) << 40.0 << 21.4 << false << 1;
    // Positions are rounded to whole pixels before the comparison: 21.5 becomes 22 and reaches the
    // middle, while 21.4 in the row above becomes 21 and stays left of it.
    QTest::newRow("21.5 rounds up to the middle") << 44 << false << int(Qt::LeftButton) << 5.0 << 21.5 << true << 1;
    QTest::newRow("released left of the widget") << 45 << true << int(Qt::LeftButton) << 40.0 << -7.0 << false << 1;
    // The release at 10 would turn the switch off if the right press had counted.
    QTest::newRow("a right press arms nothing") << 45 << true << int(Qt::RightButton) << 10.0 << 10.0 << true << 0;
}

void TestServerUIWidgets::switchRelease()
{
    QFETCH(int, width);
    QFETCH(bool, start);
    QFETCH(int, button);
    QFETCH(qreal, press);
    QFETCH(qreal, release);
    QFETCH(bool, state);
    QFETCH(int, emitted);
    SwitchControl control;
    control.resize(width, 20);
    // Before the spy is attached, because setChecked() signals every time and would add one to the
    // count.
    control.setChecked(start);
    QSignalSpy changed(&control, &SwitchControl::stateChanged);
    sendMouse(&control, QEvent::MouseButtonPress, QPointF(press, 10), Qt::MouseButton(button));
    sendMouse(&control, QEvent::MouseButtonRelease, QPointF(release, 10), Qt::MouseButton(button));
    QCOMPARE(control.isChecked(), state);
    QCOMPARE(changed.count(), emitted);
    // Without a signal there is no first entry to read.
    if (emitted)
        QCOMPARE(changed.at(0).at(0).toBool(), state);
    // A release with no press pending does nothing.
    sendMouse(&control, QEvent::MouseButtonRelease, QPointF(width - release, 10));
    // The second release is mirrored to the other side. In the first row that is 45 - 10 = 35, in
    // the on half of a switch now off, so a release that still acted would be seen.
    QCOMPARE(control.isChecked(), state);
}

void TestServerUIWidgets::switchSignalsBeforeStoring()
{
    SwitchControl control;
    control.resize(45, 20);
    QList<bool> seen;
    // The slot runs inside the emit, since both objects live in one thread. It therefore records
    // the announced state followed by what isChecked() says at that very moment.
    connect(&control, &SwitchControl::stateChanged, this, [&](bool on) { seen << on << control.isChecked(); });
    sendMouse(&control, QEvent::MouseButtonPress, QPointF(10, 10));
    sendMouse(&control, QEvent::MouseButtonRelease, QPointF(10, 10));
    // New value false, stored value still true: a listener must use the signal's argument, because
    // isChecked() lags behind until the emit returns. The brackets keep the comma in the list from
    // splitting the macro's arguments.
    QCOMPARE(seen, (QList<bool>{false, true}));
    QVERIFY(!control.isChecked());
}

void TestServerUIWidgets::switchDrag()
{
    SwitchControl control;
    control.resize(45, 20);
    control.setChecked(false);
    sendMouse(&control, QEvent::MouseButtonPress, QPointF(10, 10));
    // Moves before the press do nothing; the knob of an off switch drags from x = 0.
    sendMouse(&control, QEvent::MouseMove, QPointF(11, 10));
    // The pointer has moved by 1, which puts the knob at 0 + 1 = 1; it is held at the left limit
    // of 2.
    QCOMPARE(control.knobRect().x(), 2);
    sendMouse(&control, QEvent::MouseMove, QPointF(15, 10));
    // The distance is measured from the press and not from the last move: 15 - 10 = 5, so x is 5.
    QCOMPARE(control.knobRect(), QRect(5, 2, 16, 16));
    sendMouse(&control, QEvent::MouseMove, QPointF(90, 10));
    // 90 - 10 = 80 lies far past the end, so the knob stops at 27, its resting place when on.
    QCOMPARE(control.knobRect().x(), 27);
    sendMouse(&control, QEvent::MouseButtonRelease, QPointF(90, 10));
    QVERIFY(control.isChecked());
    QCOMPARE(control.knobRect(), QRect(27, 2, 16, 16));

    // A move without a press changes nothing, though the switch tracks the mouse.
    sendMouse(&control, QEvent::MouseMove, QPointF(3, 10), Qt::NoButton);
    // Had the release left the drag active, this move to x = 3 would have pulled the knob to the
    // left.
    QCOMPARE(control.knobRect().x(), 27);
}

void TestServerUIWidgets::swatchHits_data()
{
    // "signal" names the one signal a left press must send; an empty text means that none of the
    // three may come.
    QTest::addColumn<bool>("add");
    QTest::addColumn<bool>("deletable");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QString>("signal");
    // The point exceeds 8 on both axes and lies on the mark. With showDelete off, as in the next
    // row, the same point counts as part of the swatch.
    QTest::newRow("on the delete mark") << false << true << QPoint(10, 12) << "delete";
    QTest::newRow("the same without the mark") << false << false << QPoint(10, 12) << "click";
    QTest::newRow("x must exceed 8") << false << true << QPoint(8, 20) << "";
    QTest::newRow("y must exceed 8") << false << false << QPoint(20, 8) << "";
    QTest::newRow("on the swatch") << false << true << QPoint(30, 18) << "click";
    // The add button has limits of its own: x must exceed 4 and y must exceed 8. showDelete is set
    // in these rows as well, yet the add button sends only its own signal.
    QTest::newRow("add button") << true << true << QPoint(5, 9) << "add";
    QTest::newRow("add button's left margin") << true << true << QPoint(4, 15) << "";
    QTest::newRow("add button's top strip") << true << true << QPoint(20, 8) << "";
}

void TestServerUIWidgets::swatchHits()
{
    QFETCH(bool, add);
    QFETCH(bool, deletable);
    QFETCH(QPoint, at);
    QFETCH(QString, signal);
    // The pixel limits in the table hold for this screen size. At 3840 x 2160 they are doubled, as
    // swatchOnALargeScreen() shows.
    const ToolScreen::Override fixed(QRect(0, 0, 1920, 1080));
    // The parent is part of the test, because the add and delete signals carry it. It also owns
    // the swatch.
    QWidget list;
    auto* swatch = new QWidgetwithDelete(&list);
    swatch->resize(45, 24);
    swatch->isAddButton = add;
    swatch->showDelete = deletable;
    QSignalSpy added(swatch, &QWidgetwithDelete::addSignal);
    QSignalSpy deleted(swatch, &QWidgetwithDelete::deleteSignal);
    QSignalSpy clicked(swatch, &QWidgetwithDelete::clickSignal);
    // A right press at the same spot comes first and must stay silent; if it signalled, the counts
    // below would be one too high.
    sendMouse(swatch, QEvent::MouseButtonPress, at, Qt::RightButton);
    sendMouse(swatch, QEvent::MouseButtonPress, at);
    QCOMPARE(added.count(), int(signal == "add"));
    QCOMPARE(deleted.count(), int(signal == "delete"));
    QCOMPARE(clicked.count(), int(signal == "click"));
    // The add and delete signals pass the parent widget, not the swatch itself, so a receiver
    // learns which list is meant.
    for (const QSignalSpy* spy : {&added, &deleted})
        if (!spy->isEmpty())
            QCOMPARE(spy->at(0).at(0).value<QWidget*>(), &list);
}

void TestServerUIWidgets::swatchOnALargeScreen()
{
    const ToolScreen::Override fixed(QRect(0, 0, 3840, 2160));
    QWidget list;
    auto* swatch = new QWidgetwithDelete(&list);
    QCOMPARE(swatch->minimumSize(), QSize(90, 20));
    swatch->resize(120, 60);
    // Never coloured: the outline alone, the inside left clear.
    QImage bare = picture(swatch);
    // A point at the right edge, above the swatch's top at 16, serves as the reference for
    // unpainted ground in the checks that follow.
    const QColor background = bare.pixelColor(119, 2);
    QCOMPARE(bare.pixelColor(60, 40), background);
    // x = 16 is the swatch's left edge, so this pixel belongs to the outline.
    QVERIFY(bare.pixelColor(16, 40) != background);

    // Assigning a valid colour is all it takes for the fill and the mark to appear. showDelete is
    // not touched here, so its default is on.
    swatch->color = QColor(0, 0, 255);
    QImage painted = picture(swatch);
    // The mark is 32 pixels across; the swatch starts at (16, 16).
    QCOMPARE(painted.pixelColor(10, 10), QColor(255, 0, 0));
    // The centre of the 32-pixel mark falls on the swatch's corner at (16, 16). White there shows
    // that the mark's sign is painted over the swatch.
    QCOMPARE(painted.pixelColor(16, 16), QColor(255, 255, 255));
    QCOMPARE(painted.pixelColor(60, 40), QColor(0, 0, 255));
    // The strip above the swatch, right of the mark, stays unpainted; the next line checks the
    // same for the strip on its left.
    QCOMPARE(painted.pixelColor(40, 8), background);
    QCOMPARE(painted.pixelColor(8, 40), background);

    QSignalSpy deleted(swatch, &QWidgetwithDelete::deleteSignal);
    QSignalSpy clicked(swatch, &QWidgetwithDelete::clickSignal);
    // The clickable area of the mark grows with the picture: 31 is still inside the 32 pixels and
    // deletes, 33 is past them and clicks the swatch.
    sendMouse(swatch, QEvent::MouseButtonPress, QPoint(31, 31));
    sendMouse(swatch, QEvent::MouseButtonPress, QPoint(33, 33));
    QCOMPARE(deleted.count(), 1);
    QCOMPARE(clicked.count(), 1);
}

void TestServerUIWidgets::overlayFollowsItsParent()
{
    QWidget window;
    window.resize(400, 300);
    auto* covered = new QWidget(&window);
    covered->setGeometry(10, 20, 200, 100);
    auto* overlay = new WaitingWidget(covered, &window);
    // The hint carries no window type, so the overlay remains a child inside the window, which
    // isWindow() confirms further down.
    overlay->setWindowFlags(Qt::FramelessWindowHint);
    // The overlay learns of its parent's resize through this filter, and here it is the test that
    // installs it.
    window.installEventFilter(overlay);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, 10000));
    overlay->setGeometry(covered->geometry());
    overlay->show();

    // The covered widget alone moving does not carry the overlay along.
    covered->setGeometry(30, 40, 250, 150);
    QCOMPARE(overlay->geometry(), QRect(10, 20, 200, 100));
    // Other events of the parent pass untouched.
    window.setWindowTitle(QStringLiteral("waiting"));
    QCOMPARE(overlay->geometry(), QRect(10, 20, 200, 100));
    // The parent's resize is the trigger, but the new place comes from the covered widget: the
    // overlay must land on (30, 40, 250, 150), the geometry it ignored above, and not on the
    // window's 500 x 350.
    window.resize(500, 350);
    QTRY_COMPARE_WITH_TIMEOUT(overlay->geometry(), QRect(30, 40, 250, 150), 10000);
    QVERIFY(!overlay->isWindow());

    // The animation sits in the middle, its label at the animation's size; a smaller overlay cuts it.
    QCOMPARE(overlay->label()->size(), QSize(128, 128));
    // Worked out: (250 - 128) / 2 = 61 and (150 - 128) / 2 = 11.
    QCOMPARE(overlay->label()->pos(), QPoint((250 - 128) / 2, (150 - 128) / 2));
    overlay->resize(100, 90);
    // (100 - 128) / 2 = -14 and (90 - 128) / 2 = -19. The position may turn negative, so the
    // animation stays centred and loses the same amount on opposite sides.
    QCOMPARE(overlay->label()->pos(), QPoint(-14, -19));
}

void TestServerUIWidgets::overlayMovies()
{
    QWidget window;
    window.resize(300, 300);
    auto* overlay = new WaitingWidget(&window, &window);
    overlay->resize(300, 300);
    QMovie* first = overlay->movie();
    QVERIFY(first && first->isValid());
    QCOMPARE(first->state(), QMovie::Running);
    QCOMPARE(overlay->label()->movie(), first);

    // The old animation is gone, and out of the label, before the new one is made.
    QPointer<QMovie> old(first);
    bool labelEmptyWhenFreed = false;
    // destroyed() is emitted while the movie is being deleted, so the lambda sees what the label
    // holds at that moment. A label still pointing to the movie would be using a dying object.
    connect(first, &QObject::destroyed, this, [&] { labelEmptyWhenFreed = !overlay->label()->movie(); });
    overlay->startMovie(QStringLiteral(":/res/no-such-animation.gif"));
    // No event loop has run since startMovie(), so the old movie must be deleted outright; a
    // deleteLater() would fail here.
    QVERIFY(!old);
    QVERIFY(labelEmptyWhenFreed);

    // A missing file: no picture, the panel still white.
    QVERIFY(overlay->movie());
    // A movie object exists even when its file does not, so a non-null movie() does not mean that
    // something can be played; isValid() tells.
    QVERIFY(!overlay->movie()->isValid());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, 10000));
    // Two opposite corners and the centre, where an animation would have been drawn.
    const QImage panel = picture(overlay);
    for (const QPoint& at : {QPoint(0, 0), QPoint(150, 150), QPoint(299, 299)})
        QCOMPARE(panel.pixelColor(at), QColor(255, 255, 255));

    overlay->stopMovie();
    QVERIFY(!overlay->movie());
    QVERIFY(!overlay->label()->movie());
}

void TestServerUIWidgets::penPicture_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<bool>("uniform");
    QTest::addColumn<QSize>("painted");
    // 326 x 329 is the size at 1920 x 1080, and the other rows scale from it. At 3840 x 2160 both
    // axes double, so the two modes agree.
    QTest::newRow("1920 x 1080, uniform") << QSize(1920, 1080) << true << QSize(326, 329);
    QTest::newRow("1920 x 1080, per axis") << QSize(1920, 1080) << false << QSize(326, 329);
    QTest::newRow("3840 x 2160, uniform") << QSize(3840, 2160) << true << QSize(652, 658);
    QTest::newRow("3840 x 2160, per axis") << QSize(3840, 2160) << false << QSize(652, 658);
    // Per axis the factors are 2560 / 1920 = 1.33 and 1080 / 1080 = 1. The picture keeps its
    // proportions inside that area, so the smaller factor wins and the size stays at 326 x 329.
    QTest::newRow("2560 x 1080, per axis: proportions kept") << QSize(2560, 1080) << false << QSize(326, 329);
    // Uniform scaling follows the width alone: 326 x 4 / 3 = 434.67 and 329 x 4 / 3 = 438.67, both
    // cut down to whole pixels.
    QTest::newRow("2560 x 1080, uniform") << QSize(2560, 1080) << true << QSize(434, 438);
}

void TestServerUIWidgets::penPicture()
{
    QFETCH(QSize, screen);
    QFETCH(bool, uniform);
    QFETCH(QSize, painted);
    const ToolScreen::Override fixed(QRect(QPoint(0, 0), screen));
    PenImageWidget pen;
    QVERIFY(pen.uniformScaling);
    pen.uniformScaling = uniform;
    // Larger than the largest picture in the table, 652 x 658, so the pixel at (699, 699) is
    // background in every row.
    pen.resize(700, 700);
    pen.setImage(QLatin1String(kPenPicture));
    QCOMPARE(pen.image().size(), painted);
    // Drawn at the top-left corner and nowhere past the picture.
    const QImage drawn = picture(&pen);
    // Grows into the bounding box of all pixels that differ from the background; uniting with an
    // empty rectangle simply yields the other one.
    QRect box;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            if (drawn.pixelColor(x, y) != drawn.pixelColor(699, 699))
                box |= QRect(x, y, 1, 1);
    QVERIFY(QRect(QPoint(0, 0), painted).contains(box));
    // Staying inside the limits is not enough, since a tiny drawing would do so too. The pen must
    // fill more than half of the expected width.
    QVERIFY(box.width() > painted.width() / 2);

    // A picture that cannot be read paints nothing.
    pen.setImage(QStringLiteral(":/res/Settings/no-such-pen.svg"));
    // The failed load also drops the pen loaded before it, so no outdated picture remains on show.
    QVERIFY(pen.image().isNull());
    const QImage empty = picture(&pen);
    QCOMPARE(empty.pixelColor(100, 100), empty.pixelColor(699, 699));
}

KT_TEST(TestServerUIWidgets)
#include "TestServerUIWidgets.moc"
