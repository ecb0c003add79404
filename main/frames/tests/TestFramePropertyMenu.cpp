// The frame menu's entries for each kind of item and page, and its hidden colour picker.

#include "KtTestRegistry.h"
#include "frames/ColorWidget.h"
#include "frames/FramePropertyMenu.h"

#include "canvas/Board.h"
#include "canvas/Q_CANVAS_ENUM.h"
#include "canvas/Slide.h"

#include <QAction>
#include <QGraphicsRectItem>
#include <QMenu>
#include <QSignalSpy>
#include <QSlider>
#include <QToolButton>
#include <QWidgetAction>
#include <QtTest>

namespace {

// An item that answers a given type.
class TypedItem : public QGraphicsRectItem
{
public:
    explicit TypedItem(int type) : m_type(type) {}
    // QGraphicsItem::type() is virtual, so the menu sees whichever number the test chose, and no
    // real picture, video or ink element has to be built.
    int type() const override { return m_type; }

private:
    int m_type;
};

// The names are the keys handed to entry(). The test walks this list and not a row's own list, so
// a name that stands in a row but not here is checked by nothing. Group, Visualizing and Hide
// occur in no row and are therefore expected to be hidden for each kind of item.
const QStringList kEntries{"Delete", "Clone", "Lock", "Group", "Visualizing", "Hide", "Order", "Flip",
                           "Mirror", "Alignment", "Link to Object", "Sound", "Add to Resource", "Set Background"};

} // namespace

// Builds the menu on a plain QMenu that is not opened and reads its actions back by name.
// FramePropertyMenu is used in two steps: buildMenu() creates the actions, then updateEntries()
// sets their visibility and text for the current item and page. The last two tests work on a
// ColorWidget alone, the class behind the menu's two colour sections.
class TestFramePropertyMenu : public QObject
{
    Q_OBJECT

private slots:
    void entries_data();
    void entries();
    void groupEntryIsRelabelledButHidden();
    void colourSectionsStayHidden();
    void thicknessReportsOnlyWhileHeld();
    void aColourClickedTwice();
};

void TestFramePropertyMenu::entries_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("slideKind");  // -1: no board
    QTest::addColumn<QStringList>("shown");
    // A selection of several items has a type of its own, apart from the group element, which has
    // a row further down with other entries.
    const int group = Q_CANVAS_ENUM::InternalItem_FrameInternalItemGroup;
    using E = Q_CANVAS_ENUM::ElementType;
    // These two stand in each row, so the rows spell out only what is added to them.
    const QStringList always{"Delete", "Lock"};
    QTest::newRow("group selection") << group << 1 << (always + QStringList{"Clone", "Alignment"});
    // The cast matters: QTest compares the type of a value with that of its column, and a bare
    // enum value would not match a column of int.
    QTest::newRow("ink") << int(E::ElementType_Ink) << 1
                         << (always + QStringList{"Clone", "Order", "Flip", "Mirror", "Link to Object", "Sound"});
    QTest::newRow("figure") << int(E::ElementType_Figure) << 1
                            << (always + QStringList{"Clone", "Order", "Flip", "Mirror", "Link to Object", "Sound"});
    // Video and audio lose Flip, Mirror and Sound against ink, and gain Add to Resource.
    QTest::newRow("video") << int(E::ElementType_Video) << 1
                           << (always + QStringList{"Clone", "Order", "Link to Object", "Add to Resource"});
    QTest::newRow("audio") << int(E::ElementType_Audio) << 1
                           << (always + QStringList{"Clone", "Order", "Link to Object", "Add to Resource"});
    QTest::newRow("image") << int(E::ElementType_Image) << 1
                           << (always + QStringList{"Clone", "Order", "Flip", "Mirror", "Link to Object", "Sound",
                                                    "Add to Resource", "Set Background"});
    // Against the image row, a gif lacks Flip, Mirror and Add to Resource but keeps Set
    // Background.
    QTest::newRow("gif") << int(E::ElementType_Gif) << 1
                         << (always + QStringList{"Clone", "Order", "Link to Object", "Sound", "Set Background"});
    QTest::newRow("svg") << int(E::ElementType_Svg) << 1
                         << (always + QStringList{"Clone", "Order", "Flip", "Mirror", "Link to Object", "Sound",
                                                  "Set Background"});
    QTest::newRow("rich text") << int(E::ElementType_RichText) << 1
                               << (always + QStringList{"Clone", "Order", "Link to Object", "Sound"});
    // The one row without Clone.
    QTest::newRow("widget") << int(E::ElementType_Widget) << 1 << (always + QStringList{"Order", "Link to Object"});
    QTest::newRow("group element") << int(E::ElementType_Group) << 1
                                   << (always + QStringList{"Clone", "Order", "Flip", "Mirror", "Link to Object"});
    // Kind 0 takes Flip, Mirror, Link to Object, Sound and Set Background away from an image. Add
    // to Resource stays.
    QTest::newRow("image on a plain page") << int(E::ElementType_Image) << 0
                                           << (always + QStringList{"Clone", "Order", "Add to Resource"});
    QTest::newRow("ink on a plain page") << int(E::ElementType_Ink) << 0 << (always + QStringList{"Clone", "Order"});
    // Kind 5 stands for a page that is neither 0 nor 1. Compared with the image on kind 1, the one
    // entry missing is Sound.
    QTest::newRow("image, any other kind") << int(E::ElementType_Image) << 5
                                           << (always + QStringList{"Clone", "Order", "Flip", "Mirror", "Link to Object",
                                                                    "Add to Resource", "Set Background"});
    // With no board to ask for a page, the menu gives the same entries as for kind 5.
    QTest::newRow("image without a board") << int(E::ElementType_Image) << -1
                                           << (always + QStringList{"Clone", "Order", "Flip", "Mirror", "Link to Object",
                                                                    "Add to Resource", "Set Background"});
}

void TestFramePropertyMenu::entries()
{
    QFETCH(int, type);
    QFETCH(int, slideKind);
    QFETCH(QStringList, shown);
    Board board(Q_CANVAS_ENUM::SceneDisplay_Main);
    auto* slide = new Slide;
    board.insert(slide, true);
    // Set before the menu object exists, so updateEntries() finds the row's kind. In the row with
    // -1 the slide is made all the same; what counts there is the null board passed to the menu.
    slide->m_nSlideKind = slideKind;
    TypedItem item(type);
    QMenu menu;
    FramePropertyMenu entries(&item, slideKind < 0 ? nullptr : &board, nullptr);
    entries.buildMenu(&menu);
    entries.updateEntries();
    for (const QString& name : kEntries) {
        QAction* action = entries.entry(name);
        // Checked first because the next line dereferences the action. A failure leaves the
        // function and prints the entry's name.
        QVERIFY2(action, qPrintable(name));
        // An equality, so an entry that is shown but not listed fails just like one that is listed
        // but hidden.
        QVERIFY2(action->isVisible() == shown.contains(name), qPrintable(name));
    }
}

void TestFramePropertyMenu::groupEntryIsRelabelledButHidden()
{
    QMenu menu;
    TypedItem selection(Q_CANVAS_ENUM::InternalItem_FrameInternalItemGroup);
    FramePropertyMenu entries(&selection, nullptr, nullptr);
    entries.buildMenu(&menu);
    entries.updateEntries();
    // The entry is looked up by a fixed key, not by its text: further down the key "Group" still
    // finds it after its text has become "UnGroup".
    QCOMPARE(entries.entry(QStringLiteral("Group"))->text(), QStringLiteral("Group"));
    QVERIFY(!entries.entry(QStringLiteral("Group"))->isVisible());
    TypedItem group(Q_CANVAS_ENUM::ElementType_Group);
    // A new item alone is not relied on to refresh the menu; updateEntries() follows, as it did
    // for the first item.
    entries.setCurrentItem(&group);
    entries.updateEntries();
    QCOMPARE(entries.entry(QStringLiteral("Group"))->text(), QStringLiteral("UnGroup"));
    QVERIFY(!entries.entry(QStringLiteral("Group"))->isVisible());
    // Each entry reaches its signal.
    QSignalSpy locked(&entries, SIGNAL(signal_locked()));
    entries.entry(QStringLiteral("Lock"))->trigger();
    QCOMPARE(locked.count(), 1);
}

void TestFramePropertyMenu::colourSectionsStayHidden()
{
    QMenu menu;
    TypedItem item(Q_CANVAS_ENUM::ElementType_Image);
    FramePropertyMenu entries(&item, nullptr, nullptr);
    entries.buildMenu(&menu);
    // Both sections exist as soon as buildMenu() has run. updateEntries() is not called in this
    // test, so their being hidden comes from the building itself.
    QVERIFY(entries.colorSectionA() && entries.colorSectionB());
    // isVisibleTo() asks whether the slider would show if its section did. Plain isVisible() would
    // be false for both sliders here, because the menu is not open, and could not tell section A
    // from section B.
    QVERIFY(entries.colorSectionA()->opacitySlider()->isVisibleTo(entries.colorSectionA()));
    QVERIFY(!entries.colorSectionB()->opacitySlider()->isVisibleTo(entries.colorSectionB()));
    // The sections sit in the menu as widget actions; the cast skips the ordinary entries, which
    // may well be visible.
    for (QAction* action : menu.actions())
        if (qobject_cast<QWidgetAction*>(action))
            QVERIFY(!action->isVisible());
    // Section A's picks come out of the menu object.
    QSignalSpy colours(&entries, SIGNAL(colorSelectionChanged(QColor)));
    // The hidden section's buttons take no clicks; its signal still reaches the menu object.
    emit entries.colorSectionA()->colorSelectionChanged(Qt::red);
    QCOMPARE(colours.count(), 1);
}

void TestFramePropertyMenu::thicknessReportsOnlyWhileHeld()
{
    ColorWidget picker;
    QSignalSpy thickness(&picker, SIGNAL(thicknessChanged(int)));
    QSlider* slider = picker.thicknessSlider();
    QCOMPARE(slider->minimum(), 1);
    QCOMPARE(slider->maximum(), 60);
    slider->setSliderPosition(10);  // not held: nothing
    QCOMPARE(thickness.count(), 0);
    // Stands for the mouse button held on the handle. From here each new position counts as a move
    // by the user, so 20 and 30 give two reports, and letting go adds none.
    slider->setSliderDown(true);
    slider->setSliderPosition(20);
    slider->setSliderPosition(30);
    slider->setSliderDown(false);
    QCOMPARE(thickness.count(), 2);
    QCOMPARE(thickness.at(0).first().toInt(), 20);
    QCOMPARE(thickness.at(1).first().toInt(), 30);
}

void TestFramePropertyMenu::aColourClickedTwice()
{
    ColorWidget picker;
    QSignalSpy colours(&picker, SIGNAL(colorSelectionChanged(QColor)));
    // The sixth button of the grid, whose colour the test expects to be pure red, (255, 0, 0).
    QToolButton* red = picker.colorButtons().at(5);
    red->click();
    // The second click must neither be swallowed nor unmark the button: picking the same colour
    // again is reported again.
    red->click();
    QCOMPARE(colours.count(), 2);
    QCOMPARE(colours.at(1).first().value<QColor>(), QColor(255, 0, 0));
    QCOMPARE(picker.selectedButton(), red);
    // This colour in the style sheet is how the test recognises the frame around the marked
    // button.
    QVERIFY(red->styleSheet().contains(QStringLiteral("#EE6A50")));
    // A colour of no button: the marked one loses its frame but stays marked.
    picker.setSelectedColor(QColor(1, 2, 3));
    QCOMPARE(picker.selectedButton(), red);
    QVERIFY(!red->styleSheet().contains(QStringLiteral("#EE6A50")));
}

KT_TEST(TestFramePropertyMenu)
#include "TestFramePropertyMenu.moc"
