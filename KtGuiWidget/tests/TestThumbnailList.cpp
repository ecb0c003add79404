// The page thumbnail list: rows and their tool state, the row commands and their signals, the
// frozen live view, drops of the "application/x-pageitemdata" format, and the board program's
// class of the same name as the library's row class living beside it.
#include "DialogTestSupport.h"
#include "KtTestRegistry.h"

#include "KtGuiWidget/KtGuiWidgetConstants.h"
#include "KtGuiWidget/KtMenu.h"
#include "KtGuiWidget/KtThumbnailList.h"
#include "KtGuiWidget/KtToolButton.h"

#include <QDataStream>
#include <QFrame>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLabel>
#include <QLayout>
#include <QMimeData>
#include <QtTest>

#include <memory>

// A class of the board program's page navigator shares its name with the library's row class. It
// is defined here, as the board program defines it, so that this program links both.
class KtThumbnailWidget : public QWidget
{
    Q_OBJECT

public:
    // The arguments are ignored; an instance only leaves its mark in the counters.
    KtThumbnailWidget(QPixmap, QListWidgetItem*, QWidget* parent = nullptr)
        : QWidget(parent)
    {
        ++s_constructed;
    }
    // Shared by the whole program and never reset. libraryRowsStayTheLibrarys() expects exactly 1
    // after building one object, so no other test here may construct this class before it.
    static inline int s_constructed = 0;

protected:
    // Draws nothing and only counts, so a library row painted through this class by mistake would
    // show up in s_painted.
    void paintEvent(QPaintEvent*) override { ++s_painted; }

public:
    static inline int s_painted = 0;
};

namespace {

// The default size is twice the 230 x 150 of a row's still picture in both directions, so scaling
// keeps the shape and the colour fills the whole still.
QPixmap picture(const QColor& colour, const QSize& size = QSize(460, 300))
{
    QPixmap pixmap(size);
    pixmap.fill(colour);
    return pixmap;
}

// The list with drags counted as its own, as during a drag that started on it.
class DraggedList : public KtThumbnailList
{
public:
    // Set to false to play a drag that comes from another list.
    bool ownDrag = true;

protected:
    // Events sent by hand have no running QDrag behind them, so the answer comes from the flag and
    // not from the event.
    bool isOwnDrag(const QDropEvent*) const override { return ownDrag; }
};

QWidget* rowAt(KtThumbnailList& list, int row)
{
    // Null for an item that has no row widget, such as one appended past the end.
    return list.itemWidget(list.item(row));
}

// A row's still picture leads its picture column; its page number stands in the middle of the
// number column.
QLabel* rowLabel(KtThumbnailList& list, int row, int column, int index)
{
    // The row's layout holds one inner layout per column: column picks the inner layout and index
    // the item in it. The callers use (0, 0) for the still picture and (1, 1) for the page number,
    // so a change to the row's layout has to be followed here.
    QLayout* columnLayout = rowAt(list, row)->layout()->itemAt(column)->layout();
    return qobject_cast<QLabel*>(columnLayout->itemAt(index)->widget());
}

QColor stillColour(KtThumbnailList& list, int row)
{
    const QImage still = rowLabel(list, row, 0, 0)->pixmap(Qt::ReturnByValue).toImage();
    // A still of the wrong size gives an invalid colour, which equals none of the expected ones.
    // Each colour check thereby checks the size as well.
    if (still.size() != QSize(230, 150))
        return QColor();
    // The centre of the 230 x 150 picture, away from any edge effects of scaling.
    return still.pixelColor(115, 75);
}

QString pageNumberOf(KtThumbnailList& list, int row)
{
    // The label shows the page number counted from 1, so row 0 reads "1".
    return rowLabel(list, row, 1, 1)->text();
}

// The row's delete button: the third of its four tool buttons.
KtToolButton* deleteButtonOf(QWidget* row)
{
    // findChildren() lists siblings in the order they were added to their parent, so this index
    // depends on the order in which the row creates its buttons.
    return row->findChildren<KtToolButton*>().at(2);
}

QMenu* rowMenu(QWidget* row)
{
    // The fourth tool button carries the menu with the row's commands.
    return row->findChildren<KtToolButton*>().at(3)->menu();
}

QMimeData* pageItem(qint32 row, const QPixmap& thumbnail)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // The order and the types are the format: a 32-bit row first, then the pixmap. QDataStream
    // writes no field names, so a reader has to take them in the same order.
    out << row << thumbnail;
    // Has no parent; the caller takes it over and hands it to drop(), which deletes it.
    auto* data = new QMimeData;
    data->setData(QString::fromLatin1(kPageItemDataFormat), bytes);
    return data;
}

// Enters, moves over and drops onto the list's viewport, as a drag does; true when the list
// accepted every step.
bool drop(KtThumbnailList& list, QMimeData* data, const QPoint& at)
{
    // Takes ownership, so the data outlives all three events, which only point to it, and is freed
    // on the early return too.
    std::unique_ptr<QMimeData> owned(data);
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
    QDragEnterEvent enter(at, actions, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(list.viewport(), &enter);
    // Qt sends neither moves nor a drop to a widget that refused the enter event, so the sequence
    // ends here.
    if (!enter.isAccepted())
        return false;
    QDragMoveEvent move(at, actions, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(list.viewport(), &move);
    // QLabel is a QFrame as well, so a recursive search could return a label inside a row. The
    // rows live in the viewport, which leaves the indicator as the direct child.
    QFrame* indicator = list.findChild<QFrame*>(QString(), Qt::FindDirectChildrenOnly);
    // isVisible() is true only if the list itself is shown, so callers have to show it before they
    // drop.
    const bool indicated = move.isAccepted() && indicator && indicator->isVisible();
    QDropEvent event(at, actions, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(list.viewport(), &event);
    // indicated is tested first, so a missing indicator is never dereferenced. The indicator must
    // also be gone again once the drop is done.
    return indicated && event.isAccepted() && !indicator->isVisible();
}

} // namespace

// The .moc file included at the end serves this class and the KtThumbnailWidget defined above, as
// both carry Q_OBJECT.
class TestThumbnailList : public QObject
{
    Q_OBJECT

private slots:
    void rowsShowPictureAndNumber();
    void singleRowCannotDeleteOrCut();
    void commands_data();
    void commands();
    void menuInsertAfterAndSnapshotAreAdd();
    void currentRowShowsLiveViewAndFreezesIt();
    void drops_data();
    void drops();
    void sceneImage();
    void libraryRowsStayTheLibrarys();
};

void TestThumbnailList::rowsShowPictureAndNumber()
{
    KtThumbnailList list;
    list.addThumnailItem(0, picture(Qt::red));
    QCOMPARE(list.count(), 1);
    QCOMPARE(list.item(0)->sizeHint(), QSize(200, 150));
    QCOMPARE(stillColour(list, 0), QColor(Qt::red));
    QCOMPARE(pageNumberOf(list, 0), QStringLiteral("1"));
    list.changeItemThumbnail(0, picture(Qt::blue));
    QCOMPARE(stillColour(list, 0), QColor(Qt::blue));
    // The list has one row here; an index outside it must neither fail nor add a row.
    list.changeItemThumbnail(5, picture(Qt::green));  // no such row: nothing happens

    // Past the end the list appends an item but gives it no row widget.
    list.addThumnailItem(7, picture(Qt::green));
    QCOMPARE(list.count(), 2);
    QCOMPARE(list.itemWidget(list.item(1)), nullptr);
}

void TestThumbnailList::singleRowCannotDeleteOrCut()
{
    KtThumbnailList list;
    list.addThumnailItem(0, picture(Qt::white));
    list.setCurrentRow(0);
    // The tool state is brought up to date by this call, so the test repeats it after the number
    // of rows has changed.
    list.changeToolState();
    QWidget* row = rowAt(list, 0);
    QVERIFY(!deleteButtonOf(row)->isEnabled());
    // actions() counts the separators too, which is why Delete is entry 7 and Properties entry 8.
    const QList<QAction*> entries = rowMenu(row)->actions();  // Cut, Copy, Paste, -, Insert, -, Duplicate, Delete, Properties
    QVERIFY(!entries.at(0)->isEnabled());
    QVERIFY(!entries.at(7)->isEnabled());
    QVERIFY(entries.at(1)->isEnabled());

    // With a second row the same button and menu entries must become enabled again; row and
    // entries still refer to the first row's widget.
    list.addThumnailItem(1, picture(Qt::white));
    list.changeToolState();
    QVERIFY(deleteButtonOf(row)->isEnabled());
    QVERIFY(entries.at(0)->isEnabled());
    QVERIFY(entries.at(7)->isEnabled());
}

void TestThumbnailList::commands_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<int>("current");  // -1: no current row
    QTest::addColumn<bool>("clipboardFilled");
    QTest::addColumn<QString>("signal");  // empty: nothing is emitted
    QTest::addColumn<int>("argument");
    QTest::addColumn<int>("rowsAfter");
    // Each case starts with three rows. Adding after current row 1 announces row 2 and leaves four
    // rows.
    QTest::newRow("add after the current row") << "onAddItem" << 1 << false << "addPage" << 2 << 4;
    // The new row is current + 1, so -1 leads to row 0 without a special case.
    QTest::newRow("add without current row: at the top") << "onAddItem" << -1 << false << "addPage" << 0 << 4;
    QTest::newRow("insert before") << "onInsertBeforeItem" << 1 << false << "insertBeforePage" << 1 << 4;
    // The signal carries -1 as it stands, yet a row is added: three become four.
    QTest::newRow("insert before without current row") << "onInsertBeforeItem" << -1 << false << "insertBeforePage" << -1 << 4;
    QTest::newRow("delete") << "onDeleteItem" << 1 << false << "deletePage" << 1 << 2;
    // The signal is sent although nothing is removed, so a receiver of deletePage has to expect
    // -1. Cut, copy and duplicate stay silent in the same situation.
    QTest::newRow("delete without current row still says -1") << "onDeleteItem" << -1 << false << "deletePage" << -1 << 3;
    QTest::newRow("cut") << "onCutItem" << 1 << false << "cutPage" << 1 << 2;
    // With an empty signal name the argument column is not looked at; 0 is only a filler.
    QTest::newRow("cut without current row: nothing") << "onCutItem" << -1 << false << "" << 0 << 3;
    QTest::newRow("copy") << "onCopyItem" << 1 << false << "copyPage" << 1 << 3;
    QTest::newRow("copy without current row: nothing") << "onCopyItem" << -1 << false << "" << 0 << 3;
    QTest::newRow("paste before anything was copied: nothing") << "onPasteItem" << 1 << false << "" << 0 << 3;
    // Copying row 1 and pasting with row 1 still current puts the copy at row 2.
    QTest::newRow("paste after a copy") << "onPasteItem" << 1 << true << "pastePage" << 2 << 4;
    QTest::newRow("duplicate") << "onDuplicateItem" << 0 << false << "duplicatePage" << 1 << 4;
    QTest::newRow("duplicate without current row: nothing") << "onDuplicateItem" << -1 << false << "" << 0 << 3;
}

void TestThumbnailList::commands()
{
    QFETCH(QString, slot);
    QFETCH(int, current);
    QFETCH(bool, clipboardFilled);
    QFETCH(QString, signal);
    QFETCH(int, argument);
    QFETCH(int, rowsAfter);

    KtThumbnailList list;
    const QList<QColor> colours{Qt::red, Qt::green, Qt::blue};
    for (int i = 0; i < colours.size(); ++i)
        list.addThumnailItem(i, picture(colours.at(i)));
    // A value of -1 leaves the list without a current row.
    list.setCurrentRow(current);
    // Runs before the spies exist, so the copyPage signal of this preparation is not counted with
    // those of the tested command.
    if (clipboardFilled)
        QVERIFY(QMetaObject::invokeMethod(&list, "onCopyItem"));

    QStringList emitted;
    QList<int> arguments;
    const QMetaObject* meta = list.metaObject();
    // QSignalSpy is a QObject and cannot be copied or moved, so the vector holds pointers.
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (const char* name : {"addPage(int)", "deletePage(int)", "cutPage(int)", "copyPage(int)", "pastePage(int)",
                             "duplicatePage(int)", "insertBeforePage(int)", "insertAfterPage(int)", "insertSnapPage(int)"}) {
        // All the page signals are watched, not just the expected one, so that an extra signal
        // from a command is noticed.
        const QMetaMethod method = meta->method(meta->indexOfSignal(name));
        spies.push_back(std::make_unique<QSignalSpy>(&list, method));
    }
    QVERIFY(QMetaObject::invokeMethod(&list, slot.toLatin1().constData()));
    // The result is grouped by spy and not by time. That does not matter here, because at most one
    // signal is expected.
    for (const auto& spy : spies) {
        for (const QList<QVariant>& call : *spy) {
            // Cuts the signature down to the name used in the data table: "addPage(int)" becomes
            // "addPage".
            emitted << QString::fromLatin1(spy->signal()).section('(', 0, 0);
            arguments << call.at(0).toInt();
        }
    }
    // The whole lists are compared, so a second emission of the right signal fails as well.
    QCOMPARE(emitted, signal.isEmpty() ? QStringList() : QStringList{signal});
    if (!signal.isEmpty())
        QCOMPARE(arguments.at(0), argument);
    QCOMPARE(list.count(), rowsAfter);
    // The source is the row before the new one: a paste announced as 2 must show colours.at(1),
    // green, and a duplicate announced as 1 colours.at(0), red.
    if (signal == QLatin1String("pastePage") || signal == QLatin1String("duplicatePage"))
        QCOMPARE(stillColour(list, argument), colours.at(argument - 1));  // a copy of the current row's picture
}

void TestThumbnailList::menuInsertAfterAndSnapshotAreAdd()
{
    KtThumbnailList list;
    list.addThumnailItem(0, picture(Qt::red));
    list.setCurrentRow(0);
    QSignalSpy added(&list, &KtThumbnailList::addPage);
    QSignalSpy after(&list, &KtThumbnailList::insertAfterPage);
    QSignalSpy snap(&list, &KtThumbnailList::insertSnapPage);
    QSignalSpy property(&list, &KtThumbnailList::changeToProperty);
    const QList<QAction*> entries = rowMenu(rowAt(list, 0))->actions();
    // Entry 4 is Insert, and its own menu holds the three kinds of insertion.
    const QList<QAction*> insertEntries = entries.at(4)->menu()->actions();  // before, after, snapshot
    insertEntries.at(1)->trigger();
    insertEntries.at(2)->trigger();
    entries.at(8)->trigger();
    // Both entries go through the add command: addPage is sent twice, while the signals named
    // after the two entries stay silent.
    QCOMPARE(added.count(), 2);
    QCOMPARE(after.count(), 0);
    QCOMPARE(snap.count(), 0);
    QCOMPARE(property.count(), 1);
    // The added page starts out white, unlike the red row it follows.
    QCOMPARE(stillColour(list, 1), QColor(Qt::white));
}

void TestThumbnailList::currentRowShowsLiveViewAndFreezesIt()
{
    KtThumbnailList list;
    list.resize(300, 600);
    list.addThumnailItem(0, picture(Qt::red));
    list.addThumnailItem(1, picture(Qt::green));
    // The owner shows the page in the view it is given: a blue page here.
    QGraphicsScene page;
    // The scene has the size of the still picture, so the view and the still match without a
    // change of shape.
    page.setSceneRect(0, 0, 230, 150);
    // Reaches at least 50 beyond the scene on every side, so no unpainted edge can get into the
    // frozen picture.
    page.addRect(-50, -50, 400, 300, QPen(Qt::NoPen), QBrush(Qt::blue));
    QList<QList<int>> changes;
    // The signal hands over the row's live view together with the previous and the new row. The
    // lambda keeps references to locals, so the list must not change rows after they are gone.
    connect(&list, &KtThumbnailList::changePage, &list, [&](QGraphicsView* view, int previous, int current) {
        view->setScene(&page);
        changes << QList<int>{previous, current};
    });
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list, KtTests::kWaitMs));

    list.setCurrentRow(0);
    // Nothing was current before, so the previous row is -1.
    QCOMPARE(changes, (QList<QList<int>>{{-1, 0}}));
    QWidget* first = rowAt(list, 0);
    QVERIFY(!first->findChild<QGraphicsView*>()->isHidden());
    // Lets pending layout and paint events run, so that the live view is up to date before the row
    // is left.
    QCoreApplication::processEvents();

    // Row 0 was given a red picture, so the blue still found below can only have come from its
    // live view.
    list.setCurrentRow(1);
    QCOMPARE(changes.last(), (QList<int>{0, 1}));
    QVERIFY(first->findChild<QGraphicsView*>()->isHidden());
    QCOMPARE(stillColour(list, 0), QColor(Qt::blue));  // what the live view showed
    // page is declared after list and is therefore destroyed first, so the views are detached from
    // it beforehand.
    for (QGraphicsView* view : list.findChildren<QGraphicsView*>())
        view->setScene(nullptr);
}

void TestThumbnailList::drops_data()
{
    QTest::addColumn<bool>("ownDrag");
    QTest::addColumn<QString>("payload");  // "row N", "other format", "garbage"
    QTest::addColumn<int>("onRow");        // -1: below the last row
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("insertion");
    // A drop on a row inserts after it: onto row 0 gives insertion 1, onto row 1 gives 2. Below
    // the last of three rows it gives 3, the end of the list.
    QTest::newRow("last row onto the first") << true << "row 2" << 0 << true << 1;
    QTest::newRow("onto itself: order kept, still announced") << true << "row 1" << 1 << true << 2;
    QTest::newRow("below the last row appends") << true << "row 0" << -1 << true << 3;
    // For refused drops the insertion column is not read.
    QTest::newRow("from another list: refused") << false << "row 0" << 0 << false << 0;
    QTest::newRow("another format: refused") << true << "other format" << 0 << false << 0;
    // The payload is well formed here, but its row does not exist among the three, so the row has
    // to be checked after reading.
    QTest::newRow("stale row past the end: refused") << true << "row 7" << 0 << false << 0;
    QTest::newRow("negative row: refused") << true << "row -1" << 0 << false << 0;
    QTest::newRow("unreadable payload: refused") << true << "garbage" << 0 << false << 0;
}

void TestThumbnailList::drops()
{
    QFETCH(bool, ownDrag);
    QFETCH(QString, payload);
    QFETCH(int, onRow);
    QFETCH(bool, accepted);
    QFETCH(int, insertion);

    DraggedList list;
    list.ownDrag = ownDrag;
    // Three rows with a height hint of 150 take about 450 of the 900, which leaves empty space
    // below them for the drop past the last row.
    list.resize(300, 900);
    for (const QColor& colour : {QColor(Qt::red), QColor(Qt::green), QColor(Qt::blue)})
        list.addThumnailItem(list.count(), picture(colour));
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list, KtTests::kWaitMs));
    QSignalSpy moved(&list, &KtThumbnailList::dragAndDropPage);

    QMimeData* data = nullptr;
    int draggedRow = 0;
    if (payload.startsWith(QLatin1String("row "))) {
        // Skips the four characters of "row " and reads the rest with its sign, so "row -1" gives
        // -1.
        draggedRow = payload.mid(4).toInt();
        // Yellow is used by none of the three rows, so the inserted row can be told from them.
        data = pageItem(draggedRow, picture(Qt::yellow));
    } else if (payload == QLatin1String("other format")) {
        data = new QMimeData;
        data->setText(QStringLiteral("row 1"));
    } else {
        data = new QMimeData;
        // Two bytes are fewer than the 32-bit row needs, so reading fails at the first field. The
        // length is given because the text would otherwise end at its first zero byte.
        data->setData(QString::fromLatin1(kPageItemDataFormat), QByteArray("\x00\x00", 2));
    }
    // visualItemRect() works in viewport coordinates, which is what drop() needs. The second point
    // lies 40 below the last row, where there is no item.
    const QPoint at = onRow >= 0 ? list.visualItemRect(list.item(onRow)).center()
                                 : QPoint(20, list.visualItemRect(list.item(2)).bottom() + 40);
    QCOMPARE(drop(list, data, at), accepted);
    // A refused drop must leave both the rows and the owner untouched.
    if (!accepted) {
        QCOMPARE(list.count(), 3);
        QCOMPARE(moved.count(), 0);
        return;
    }
    QCOMPARE(list.count(), 4);  // the dragging side removes the original once the drag is over
    QCOMPARE(moved.count(), 1);
    // The signal names the row the drag started from and then the insertion row: row 2 dropped
    // onto row 0 gives (2, 1).
    QCOMPARE(moved.at(0).at(0).toInt(), draggedRow);
    QCOMPARE(moved.at(0).at(1).toInt(), insertion);
    QCOMPARE(stillColour(list, insertion), QColor(Qt::yellow));
    QCOMPARE(pageNumberOf(list, insertion), QStringLiteral("1"));  // until the owner renumbers it
}

void TestThumbnailList::sceneImage()
{
    KtThumbnailList list;
    // Without a scene the result is still a full-sized white picture and not a null image.
    const QImage blank = list.generateImageFromScene(nullptr);
    QCOMPARE(blank.size(), QSize(230, 150));
    QCOMPARE(blank.format(), QImage::Format_RGB32);
    QCOMPARE(blank.pixelColor(0, 0), QColor(Qt::white));

    // A square scene keeps its shape, from the left edge; the rest of the picture stays white.
    QGraphicsScene scene(0, 0, 100, 100);
    scene.addRect(0, 0, 100, 100, QPen(Qt::NoPen), QBrush(Qt::red));
    const QImage image = list.generateImageFromScene(&scene);
    // The scene of 100 x 100 grows by 1.5 to fill the height of 150 and so is 150 wide. x = 75
    // lies inside it, while x = 220 would be red only if the scene were stretched to the full 230.
    QCOMPARE(image.pixelColor(75, 75), QColor(Qt::red));
    QCOMPARE(image.pixelColor(220, 75), QColor(Qt::white));
}

void TestThumbnailList::libraryRowsStayTheLibrarys()
{
    // Uses the class defined in this program, which makes sure that it is really linked in next to
    // the library's.
    KtThumbnailWidget programRow(QPixmap(), nullptr);
    QCOMPARE(KtThumbnailWidget::s_constructed, 1);

    KtThumbnailList list;
    list.resize(300, 400);
    list.addThumnailItem(0, picture(Qt::red));
    list.addThumnailItem(1, picture(Qt::green));
    QCOMPARE(KtThumbnailWidget::s_constructed, 1);  // the library built its own rows
    QWidget* row = rowAt(list, 0);
    // The names are the same, so only the address of the meta-object tells the two classes apart.
    QCOMPARE(row->metaObject()->className(), "KtThumbnailWidget");
    QVERIFY(row->metaObject() != &KtThumbnailWidget::staticMetaObject);
    QCOMPARE(row->findChildren<KtToolButton*>().size(), 4);

    // The library's own calls reach its rows: new pictures, tool state, painting.
    list.changeItemThumbnail(0, picture(Qt::blue));
    QCOMPARE(stillColour(list, 0), QColor(Qt::blue));
    list.setCurrentRow(0);
    list.changeToolState();
    QVERIFY(deleteButtonOf(row)->isEnabled());
    // The counter belongs to the whole program, so the test compares it before and after instead
    // of expecting 0.
    const int painted = KtThumbnailWidget::s_painted;
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list, KtTests::kWaitMs));
    // Renders a row directly, so that at least one row is painted whatever the window system does.
    // The count must stay as it was.
    renderWidget(rowAt(list, 1));
    QCOMPARE(KtThumbnailWidget::s_painted, painted);
}

KT_TEST(TestThumbnailList)
#include "TestThumbnailList.moc"
