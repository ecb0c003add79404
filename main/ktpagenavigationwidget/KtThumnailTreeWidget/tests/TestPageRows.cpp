// The page row and the group row of the page tree, and the two other widgets of their family.
#include "ktpagenavigationwidget/KtThumnailTreeWidget/KtGroupEditWidget.h"
#include "ktpagenavigationwidget/KtThumnailTreeWidget/KtGroupToolBox.h"
#include "ktpagenavigationwidget/KtThumnailTreeWidget/KtPageFlagWidget.h"
#include "ktpagenavigationwidget/KtThumnailTreeWidget/KtThumbnailWidget.h"

#include "core/ProgramFlags.h"
#include "utils/ScreenScale.h"
#include "utils/tests/DesignScreen.h"
#include "widget/KtSvgToolButton.h"

#include "KtGuiWidget/KtCheckBox.h"
#include "KtGuiWidget/KtLabel.h"
#include "KtGuiWidget/KtLineEdit.h"
#include "KtGuiWidget/KtToolButton.h"
#include "KtTestDialogs.h"
#include "KtTestRegistry.h"

#include "platform/FakeTouchKeyboard.h"

#include <QApplication>
#include <QGraphicsView>
#include <QMenu>
#include <QSignalSpy>
#include <QtTest>

namespace {

// A parent that counts the mouse presses its children let through.
class PressCounter : public QWidget
{
public:
    // QWidget's own mousePressEvent ignores the press and Qt then offers it to the parent, so this
    // rises by one for a press the child left unaccepted and stays as it is for a press the child
    // kept.
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent*) override { ++presses; }
};

QPixmap picture(const QSize& size, const QColor& color)
{
    // A pixmap made from a size alone starts with undefined pixels; the fill makes its colour
    // certain.
    QPixmap pixmap(size);
    pixmap.fill(color);
    return pixmap;
}

// Sets the program's right-to-left flag for the guard's lifetime.
class RightToLeft
{
public:
    // The old value is saved in the initialiser list, before the body overwrites the flag.
    explicit RightToLeft(bool on) : m_saved(rightToLeftFlag) { rightToLeftFlag = on; }
    // Restoring in the destructor also covers a failed QCOMPARE, which returns from the test at
    // once; without it the flag would stay set for the tests that run afterwards.
    ~RightToLeft() { rightToLeftFlag = m_saved; }

private:
    bool m_saved;
};

// The index counts the KtToolButton children in the order findChildren gives them. If the edit and
// delete buttons change places among the row's children, the tests that use this press the wrong
// one.
KtToolButton* groupButton(KtGroupEditWidget& row, int index)
{
    return row.findChildren<KtToolButton*>().at(index);   // 0 edit, 1 delete
}

} // namespace

// The tests build their widgets on the stack or under a PressCounter, drive them by direct calls
// or synthetic mouse and key events, and read the result from signal spies, from child widgets
// looked up by type or name, or from grabbed pixels. The slots are independent of each other.
class TestPageRows : public QObject
{
    Q_OBJECT

private slots:
    void pageRowConstruction();
    void pageRowClicksInAndOutOfCheckMode();
    void pageRowRescalesOnResize();
    // Qt Test pairs the two slots by name: it calls the one with the _data suffix first and then
    // runs the other once for each row of the table.
    void pageRowPlacesByDirection_data();
    void pageRowPlacesByDirection();
    void pageRowHighlightFollowsToolBox();
    void pageRowAddMenu();
    void groupRowNameEditing();
    void groupRowEditButtonToggles();
    void groupRowCheckMode();
    void groupRowClick();
    void groupRowIndicatorSize();
    void groupToolBoxAndFlag();

private:
    // A member, so the screen is in place before the first test and stays until the object goes.
    // The pixel sizes expected below belong to it, except in groupRowIndicatorSize, which puts a
    // larger screen over it.
    DesignScreen m_screen{QRect(0, 0, 1920, 1080)};
};

// The constructor's second argument decides whether the picture is fitted. With true, 1600 x 900
// becomes 300 x 172, although keeping its proportions would give a height of about 169; with
// false, 64 x 48 stays as it is.
void TestPageRows::pageRowConstruction()
{
    KtThumbnailWidget scaled(picture(QSize(1600, 900), Qt::red), true);
    QCOMPARE(scaled.getThumbnail().size(), QSize(300, 172));
    KtThumbnailWidget unscaled(picture(QSize(64, 48), Qt::red), false);
    QCOMPARE(unscaled.getThumbnail().size(), QSize(64, 48));
    // A null picture stays null even when fitting is asked for.
    KtThumbnailWidget empty(QPixmap(), true);
    QVERIFY(empty.getThumbnail().isNull());
    empty.setThumbnail(QPixmap());   // a null picture changes nothing
    QVERIFY(empty.getThumbnail().isNull());

    // The page tree's tests find the check box by this name too, so renaming it breaks their
    // lookup.
    QCOMPARE(scaled.findChild<KtCheckBox*>()->objectName(), QStringLiteral("KtThumbnailWidget_Check"));
    // The row has not been shown, so isVisible would be false for any child; isHidden tells that
    // the check box itself was hidden.
    QVERIFY(scaled.findChild<KtCheckBox*>()->isHidden());
    QVERIFY(!scaled.isToolBoxVisible());
    QVERIFY(scaled.getGraphicsView()->isHidden());
    scaled.changePageNumber(12);
    QCOMPARE(scaled.getPageNumber(), 12);
    QVERIFY(scaled.findChildren<KtLabel*>().size() >= 3);
    bool numberShown = false;
    // The labels are not told apart by name, so one of them showing the number is enough, whatever
    // their order.
    for (KtLabel* label : scaled.findChildren<KtLabel*>())
        numberShown = numberShown || label->text() == QLatin1String("12");
    QVERIFY(numberShown);
}

void TestPageRows::pageRowClicksInAndOutOfCheckMode()
{
    PressCounter parent;
    // The parent owns the row and deletes it, so the test has no delete of its own.
    auto* row = new KtThumbnailWidget(picture(QSize(300, 172), Qt::white), false, &parent);
    row->setFixedSize(321, 200);
    parent.show();
    QSignalSpy checked(row, &KtThumbnailWidget::changeCheckedState);

    QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(100, 100));
    QCOMPARE(parent.presses, 1);   // outside check mode the click goes on to the tree
    QVERIFY(!row->isChecked());
    QCOMPARE(checked.count(), 0);

    // The second argument is the state the check box starts with. Entering the mode reports
    // nothing: the spy has counted one signal after the click below, and that one is the click's.
    row->setCheckMode(true, false);
    QVERIFY(row->findChild<KtCheckBox*>()->isVisible());
    QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(100, 100));
    QCOMPARE(parent.presses, 1);
    QVERIFY(row->isChecked());
    QCOMPARE(checked.count(), 1);
    QCOMPARE(checked.last().at(0).toBool(), true);
    // On a fast second click Qt delivers a double click in place of the second press, so the row
    // has to toggle on it as well. Sent alone it is one toggle; QTest::mouseDClick would add
    // presses that toggle too.
    QMouseEvent doubleClick(QEvent::MouseButtonDblClick, QPointF(100, 100), Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(row, &doubleClick);
    QVERIFY(!row->isChecked());
    QCOMPARE(checked.count(), 2);
    QCOMPARE(parent.presses, 1);
}

void TestPageRows::pageRowRescalesOnResize()
{
    KtThumbnailWidget row(picture(QSize(1600, 900), Qt::blue), true);
    // Qt holds back the resize event of a hidden widget until it is shown. With the row visible,
    // setFixedSize delivers the event at once and the size can be compared on the next line.
    row.show();
    row.setFixedSize(321, 200);   // as the tree fixes its rows
    QCOMPARE(row.getThumbnail().size(), QSize(281, 172));
    // The picture is the row less 40 pixels in width and 28 in height: 321 x 200 gives 281 x 172,
    // and 400 x 150 gives 360 x 122.
    row.setFixedSize(400, 150);
    QCOMPARE(row.getThumbnail().size(), QSize(360, 122));   // proportions ignored
}

void TestPageRows::pageRowPlacesByDirection_data()
{
    QTest::addColumn<bool>("rightToLeft");
    QTest::newRow("left to right") << false;
    QTest::newRow("right to left") << true;
}

void TestPageRows::pageRowPlacesByDirection()
{
    QFETCH(bool, rightToLeft);
    // Declared before the row, so the flag is set while the row is built and is restored after the
    // row is destroyed.
    const RightToLeft direction(rightToLeft);
    KtThumbnailWidget row(picture(QSize(300, 172), Qt::white), false);
    row.show();
    row.setFixedSize(321, 200);
    const QWidget* check = row.findChild<KtCheckBox*>();
    // The tool box is reached as the parent of the first tool button found in the row.
    QWidget* toolBox = row.findChild<KtToolButton*>()->parentWidget();
    QCOMPARE(toolBox->size(), QSize(170, 45));
    QCOMPARE(check->y(), 170);
    // 200 - 45 = 155: the tool box ends at the row's lower edge in both directions.
    QCOMPARE(toolBox->y(), 155);
    // The two places are mirrored. Left to right, the check box starts 10 pixels from the left
    // edge and the tool box ends 20 from the right, at x = 321 - 170 - 20 = 131; right to left,
    // each keeps its distance from the opposite edge.
    if (rightToLeft) {
        QCOMPARE(check->x(), 321 - check->width() - 10);
        QCOMPARE(toolBox->x(), 20);
        QCOMPARE(toolBox->layoutDirection(), Qt::RightToLeft);
    } else {
        QCOMPARE(check->x(), 10);
        QCOMPARE(toolBox->x(), 321 - 170 - 20);
    }
}

// The row is not shown here, as grab also renders a hidden widget.
void TestPageRows::pageRowHighlightFollowsToolBox()
{
    KtThumbnailWidget row(picture(QSize(300, 172), Qt::white), false);
    row.resize(321, 200);
    row.setToolBoxVisible(true);
    QVERIFY(row.isToolBoxVisible());
    // The highlight frames the picture: its margin, left of the picture, is painted.
    QCOMPARE(row.grab().toImage().pixelColor(14, 100), QColor(133, 138, 213));
    row.setToolBoxVisible(false);
    QVERIFY(!row.isToolBoxVisible());
    // rgb() leaves the alpha out of the comparison, so a see-through pixel of the highlight's
    // colour would still fail.
    QCOMPARE(row.grab().toImage().pixelColor(14, 100).rgb() == QColor(133, 138, 213).rgb(), false);
}

void TestPageRows::pageRowAddMenu()
{
    KtThumbnailWidget row(picture(QSize(300, 172), Qt::white), false);
    row.resize(321, 200);
    row.setToolBoxVisible(true);
    row.show();
    QSignalSpy white(&row, &KtThumbnailWidget::addWhiteItem);
    QSignalSpy black(&row, &KtThumbnailWidget::addBlackItem);
    QSignalSpy snap(&row, &KtThumbnailWidget::addSnapItem);
    QSignalSpy duplicate(&row, &KtThumbnailWidget::duplicateItem);
    QSignalSpy remove(&row, &KtThumbnailWidget::deleteItem);

    // The add button opens the menu, which runs until an entry is chosen.
    QStringList texts;
    // This has to be set up before the click, because click() does not return while the menu runs.
    // The callback then works inside the menu's own event loop.
    KtTests::whenShown(KtTests::isA<QMenu>(), [&](QWidget& window) {
        auto& menu = static_cast<QMenu&>(window);
        for (QAction* action : menu.actions())
            texts.append(action->text());
        menu.actions().at(1)->trigger();
        // trigger() emits the action's signal but does not end the menu; without close() the click
        // below would not return.
        menu.close();
    });
    // The buttons are told apart by the picture they show. A path no button has gives null, which
    // the check after the lambda reports before anything is clicked.
    const auto button = [&](const char* svg) {
        for (KtSvgToolButton* each : row.findChildren<KtSvgToolButton*>()) {
            if (each->svgPath() == QLatin1String(svg))
                return each;
        }
        // The cast gives both returns the same type, which a lambda without a declared return type
        // needs.
        return static_cast<KtSvgToolButton*>(nullptr);
    };
    QVERIFY(button(":/svg/images/svg/page/add.svg") && button(":/svg/images/svg/page/duplicate.svg")
            && button(":/svg/images/svg/page/deletePage.svg"));
    button(":/svg/images/svg/page/add.svg")->click();
    // This also proves that the menu appeared, since without it the list would be empty.
    QCOMPARE(texts, QStringList({"New White Slide", "New Black Slide", "New Screen Slide"}));
    // Entry 1 is the black slide, so that signal alone is expected from the three entries.
    QCOMPARE(black.count(), 1);
    QCOMPARE(white.count() + snap.count(), 0);
    QCOMPARE(duplicate.count() + remove.count(), 0);
    button(":/svg/images/svg/page/duplicate.svg")->click();
    button(":/svg/images/svg/page/deletePage.svg")->click();
    QCOMPARE(duplicate.count(), 1);
    QCOMPARE(remove.count(), 1);
}

void TestPageRows::groupRowNameEditing()
{
    // The fake stands in before the row starts editing, and counts how often the touch keyboard is
    // toggled and closed.
    Platform::FakeTouchKeyboard keyboard;
    KtGroupEditWidget row(picture(QSize(20, 20), Qt::red), picture(QSize(20, 20), Qt::blue));
    row.setGroupName(QStringLiteral("Fractions"));
    row.show();
    // A widget has the focus only within the active window, which hasFocus below relies on.
    QApplication::setActiveWindow(&row);
    QSignalSpy renamed(&row, &KtGroupEditWidget::changeGroupName);
    auto* edit = row.findChild<KtLineEdit*>(QStringLiteral("KtGroupEditWidget_NameEdit"));
    QVERIFY(edit);
    QVERIFY(edit->isReadOnly());
    // While the name is not being edited, clicks on it pass through to the row.
    QVERIFY(edit->testAttribute(Qt::WA_TransparentForMouseEvents));

    row.onEditBtnClicked();
    QVERIFY(row.isNameEditing());
    QVERIFY(edit->hasFocus());
    // The whole name is selected, so the typed text replaces it: the result is Halves, not
    // FractionsHalves.
    QCOMPARE(edit->selectedText(), QStringLiteral("Fractions"));
    QCOMPARE(keyboard.toggles, 1);
    QTest::keyClicks(edit, QStringLiteral("Halves"));
    QTest::keyClick(edit, Qt::Key_Return);
    QVERIFY(!row.isNameEditing());
    QCOMPARE(renamed.count(), 1);
    QCOMPARE(renamed.last().at(0).toString(), QStringLiteral("Halves"));
    QCOMPARE(row.groupName(), QStringLiteral("Halves"));

    // A later focus-out of the same edit reports the name again.
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(edit, &out);
    QCOMPARE(renamed.count(), 2);
    QCOMPARE(renamed.last().at(0).toString(), QStringLiteral("Halves"));
    // One close at least for each of the two ends of editing, by the return key and by the
    // focus-out; more are allowed.
    QVERIFY(keyboard.closes >= 2);
}

void TestPageRows::groupRowEditButtonToggles()
{
    Platform::FakeTouchKeyboard keyboard;
    // The braces matter: with parentheses this line would declare a function taking two functions,
    // not a widget.
    KtGroupEditWidget row{QPixmap(), QPixmap()};
    row.show();
    QSignalSpy renamed(&row, &KtGroupEditWidget::changeGroupName);
    QSignalSpy deleted(&row, &KtGroupEditWidget::deleteGroup);
    groupButton(row, 0)->click();
    QVERIFY(row.isNameEditing());
    groupButton(row, 0)->click();
    QVERIFY(!row.isNameEditing());
    QCOMPARE(renamed.count(), 0);   // leaving through the button says nothing by itself
    // Entering the editing toggles the keyboard; leaving it does not toggle it a second time.
    QCOMPARE(keyboard.toggles, 1);

    row.onEditBtnClicked();
    groupButton(row, 1)->click();   // delete leaves editing first
    QVERIFY(!row.isNameEditing());
    QCOMPARE(deleted.count(), 1);
    row.onEditBtnClicked();
    // Collapsing ends the editing too, just as the delete button does.
    row.showCollapsed();
    QVERIFY(!row.isNameEditing());
    QVERIFY(!row.isExpanded());
    row.showExpanded();
    QVERIFY(row.isExpanded());
}

void TestPageRows::groupRowCheckMode()
{
    KtGroupEditWidget row{QPixmap(), QPixmap()};
    row.show();
    auto* check = row.findChild<KtCheckBox*>();
    auto* arrow = row.findChild<KtLabel*>();
    QVERIFY(check->isHidden());
    row.setCheckMode(true, false);
    QVERIFY(check->isVisible());
    QVERIFY(!check->isChecked());
    QVERIFY(arrow->isHidden() && groupButton(row, 0)->isHidden() && groupButton(row, 1)->isHidden());
    QSignalSpy checked(&row, &KtGroupEditWidget::changeCheckedState);
    QSignalSpy clicked(&row, &KtGroupEditWidget::clicked);
    // In check mode the click changes the check box and is not reported as clicked, the reverse of
    // groupRowClick.
    QTest::mouseClick(&row, Qt::LeftButton, {}, QPoint(5, 30));
    QVERIFY(row.isChecked());
    QCOMPARE(checked.count(), 1);
    QCOMPARE(clicked.count(), 0);
    row.setCheckMode(false, false);
    QVERIFY(check->isHidden());
    QVERIFY(arrow->isVisible() && groupButton(row, 0)->isVisible() && groupButton(row, 1)->isVisible());
}

void TestPageRows::groupRowClick()
{
    PressCounter parent;
    auto* row = new KtGroupEditWidget(QPixmap(), QPixmap(), &parent);
    parent.show();
    QSignalSpy clicked(row, &KtGroupEditWidget::clicked);
    QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(60, 30));
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(parent.presses, 1);   // the press goes on to the tree as well
    // The count stays at 1, so the right button is not reported as a click.
    QTest::mouseClick(row, Qt::RightButton, {}, QPoint(60, 30));
    QCOMPARE(clicked.count(), 1);
}

void TestPageRows::groupRowIndicatorSize()
{
    // Set up before the row, whose style sheet is asked for right after construction. The
    // indicator grows with the screen: 2560 / 1920 is 1.3333, and 20 times that is 26.6667, with
    // the fraction kept in the text.
    const DesignScreen large(QRect(0, 0, 2560, 1440));
    KtGroupEditWidget row{QPixmap(), QPixmap()};
    QVERIFY2(row.findChild<KtCheckBox*>()->styleSheet().startsWith(
                 QStringLiteral("QCheckBox::indicator{width: 26.6667px;height: 26.6667px;}")),
             qPrintable(row.findChild<KtCheckBox*>()->styleSheet()));
    QCOMPARE(row.objectName(), QStringLiteral("KtGroupEditWidget"));
}

void TestPageRows::groupToolBoxAndFlag()
{
    QPixmap current(16, 16);
    current.fill(Qt::green);
    KtGroupToolBox box{QIcon(current), QIcon()};
    box.addGroup(QStringLiteral("A"));
    // The second A adds no entry, so three calls leave two groups.
    box.addGroup(QStringLiteral("A"));
    box.addGroup(QStringLiteral("B"));
    QCOMPARE(box.count(), 2);
    // The second icon passed to the box is a null one, so isNull tells which of the two icons an
    // entry has: B, now current, has the green one and A the null one.
    box.setCurrentIndex(1);
    QVERIFY(!box.itemIcon(1).isNull());
    QVERIFY(box.itemIcon(0).isNull());   // the page left gets the other icon

    KtPageFlagWidget flag;
    QCOMPARE(flag.size(), QSize(30, 30));
    QCOMPARE(flag.findChild<KtLabel*>()->text(), QStringLiteral("100"));
    flag.setText(QStringLiteral("7"));
    QCOMPARE(flag.findChild<KtLabel*>()->text(), QStringLiteral("7"));
    const QImage painted = flag.grab().toImage();
    QCOMPARE(painted.pixelColor(2, 2), QColor(Qt::green));   // the quarter disc in the corner
    // The far corner is left unpainted, so the grabbed image is transparent there.
    QCOMPARE(painted.pixelColor(28, 28).alpha(), 0);
}

// The class with Q_OBJECT is declared in a .cpp, so the moc output has to be included here, after
// the class it describes.
KT_TEST(TestPageRows)
#include "TestPageRows.moc"
