// The table's format toolbar: what it shows after building and after being filled from a cell
// (which emits nothing), the alignment buttons, the two colour panels and the order in which a
// click closes them, and the choices it reports.
#include "KtTableToolbar.h"
#include "TableTestWorld.h"
#include "TextEditorComboBox.h"
#include "TextEditorSelectColorPanel.h"

#include "KtTestRegistry.h"
#include "SvgToolButton.h"
#include "ToolScreen.h"
#include "platform/FakeTouchKeyboard.h"

#include <QFontDatabase>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

// Matched exactly by framed(), so a blended or slightly different orange counts as no frame.
const QColor kOrange(249, 136, 68);

// Every signal of the toolbar, counted.
struct ToolbarSignals
{
    // Walks the meta-object from methodOffset(), which leaves out inherited signals such as
    // destroyed(). A signal added to the toolbar later is counted without a change here. Spies see
    // only what is emitted after they are made, so where this object is created decides what a
    // test counts.
    explicit ToolbarSignals(KtTableToolbar* toolbar)
    {
        const QMetaObject* meta = toolbar->metaObject();
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            // The "2" is the prefix the SIGNAL() macro puts before a signature, and QSignalSpy
            // expects it: "2on_textBold_signal()".
            if (method.methodType() == QMetaMethod::Signal)
                spies.emplace_back(std::make_unique<QSignalSpy>(toolbar, QByteArray("2") + method.methodSignature()));
        }
    }
    int total() const
    {
        int count = 0;
        for (const auto& spy : spies)
            count += spy->count();
        return count;
    }
    // Held by pointer because a QSignalSpy is a QObject and can be neither copied nor moved, which
    // a growing vector would need.
    std::vector<std::unique_ptr<QSignalSpy>> spies;
};

struct Bar
{
    Bar() : toolbar(TableTest::environmentWith(dialog), nullptr) {}

    // Gives null for a name the toolbar has no child for, as afterBuilding checks with
    // "cursorBtn"; click() and framed() need a button that exists.
    QToolButton* button(const char* name) const { return toolbar.button(QLatin1String(name)); }
    void click(const char* name) const { QTest::mouseClick(button(name), Qt::LeftButton); }
    // Whether the button's icon carries the orange frame of a checked button.
    bool framed(const char* name) const
    {
        // Samples three pixels in from the left edge, halfway down: for an icon of 32 that is
        // pixel (3, 16). The icon is drawn at the toolbar's own icon size so that the sample falls
        // on the frame.
        const QImage icon = button(name)->icon().pixmap(toolbar.iconSide()).toImage();
        return QColor(icon.pixel(3, icon.height() / 2)) == kOrange;
    }
    QString sizeText() const { return toolbar.sizeCombo()->currentText(); }

    // The order of these members matters: they are built from top to bottom, so the screen
    // override and the dialog's answer exist before the toolbar that is constructed with them, and
    // they are destroyed after it.
    ToolScreen::Override screen{QRect(0, 0, 1920, 1080)};
    // Shared with the environment given to the toolbar, so a test can change the answer after
    // building and the next use of the dialog sees it.
    std::shared_ptr<TableTest::ColourDialogAnswer> dialog = std::make_shared<TableTest::ColourDialogAnswer>();
    KtTableToolbar toolbar;
};

// Notes whether the text colour panel is shown when a signal arrives.
class PanelWatch : public QObject
{
    Q_OBJECT

public:
    explicit PanelWatch(const KtTableToolbar* toolbar) : m_toolbar(toolbar) {}
    // Starts as true, the failing value, so a signal that never arrives cannot pass as a closed
    // panel.
    bool shownThen = true;

public slots:
    // Runs directly inside the emit, as both objects live in one thread, and so sees the panel as
    // it is at that moment. The panel must already have been created, since it is dereferenced
    // here.
    void note() { shownThen = m_toolbar->foregroundPanel()->isVisible(); }

private:
    // Not owned; the toolbar has to outlive any signal it sends here.
    const KtTableToolbar* m_toolbar;
};

} // namespace

// Each test builds its own Bar, so checked buttons, stored colours and created panels do not carry
// over. The two _data slots supply the rows for the tests of the same name.
class TestTableToolbar : public QObject
{
    Q_OBJECT

private slots:
    void afterBuilding();
    void alignmentButtons();
    void colourPanelsOpenAndClose();
    void otherButtonsCloseThePanelFirst_data();
    void otherButtonsCloseThePanelFirst();
    void choosingColours();
    void storedColours();
    void fillingFromACell_data();
    void fillingFromACell();
    void userChoicesOfTheLists();
    void followingTheEditorsFont();
};

void TestTableToolbar::afterBuilding()
{
    Bar bar;
    // Attached after construction, so this counts what follows the building, including signals
    // still waiting in the event queue, which processEvents() delivers before the total is read.
    ToolbarSignals emitted(&bar.toolbar);
    QVERIFY(bar.toolbar.isHidden());
    QVERIFY(bar.toolbar.windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(bar.toolbar.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QCOMPARE(bar.sizeText(), QStringLiteral("10"));
    QCOMPARE(bar.toolbar.sizeCombo()->count(), 53);
    QCOMPARE(bar.toolbar.sizeCombo()->itemText(4), QStringLiteral("6.5"));
    // An entry holds its size twice, as text to show and as a number in the item data.
    QCOMPARE(bar.toolbar.sizeCombo()->itemData(4).toDouble(), 6.5);
    // The installed fonts differ between machines. Without Arial the family list has no current
    // entry and its text is empty.
    const bool hasArial = QFontDatabase().families().contains(QStringLiteral("Arial"));
    QCOMPARE(bar.toolbar.familyCombo()->currentText(), hasArial ? QStringLiteral("Arial") : QString());
    QCOMPARE(bar.toolbar.iconSide(), 32);
    // The unplaced buttons are not among the toolbar's children.
    QVERIFY(bar.button("boldBtn"));
    QVERIFY(!bar.button("cursorBtn"));
    // The panels are made on the first click of their buttons, so a fresh toolbar has none and its
    // text colour is transparent.
    QVERIFY(!bar.toolbar.foregroundPanel());
    QVERIFY(!bar.toolbar.backgroundPanel());
    QCOMPARE(bar.toolbar.foregroundColor(), QColor(Qt::transparent));
    QCoreApplication::processEvents();
    QCOMPARE(emitted.total(), 0);
}

// The alignment buttons act as an exclusive group: choosing one releases the others, and the
// orange frame in the icon follows the checked state. The toolbar is never shown here; the clicks
// reach its buttons all the same.
void TestTableToolbar::alignmentButtons()
{
    Bar bar;
    QSignalSpy left(&bar.toolbar, &KtTableToolbar::on_Alignleft_signal);
    QSignalSpy centre(&bar.toolbar, &KtTableToolbar::on_AlignCenter_signal);
    bar.click("alignLeftBtn");
    QCOMPARE(left.count(), 1);
    QVERIFY(bar.button("alignLeftBtn")->isChecked());
    QVERIFY(bar.framed("alignLeftBtn"));
    // The chosen alignment clicked again stays chosen and reports nothing.
    bar.click("alignLeftBtn");
    QCOMPARE(left.count(), 1);
    QVERIFY(bar.button("alignLeftBtn")->isChecked());
    QVERIFY(bar.framed("alignLeftBtn"));

    bar.click("horizontalcenterBtn");
    QCOMPARE(centre.count(), 1);
    // Releasing the left button reports nothing: its count stays at 1 while the centre's goes to
    // 1.
    QCOMPARE(left.count(), 1);
    QVERIFY(bar.button("horizontalcenterBtn")->isChecked());
    QVERIFY(!bar.button("alignLeftBtn")->isChecked());
    QVERIFY(!bar.framed("alignLeftBtn"));
    QVERIFY(!bar.button("alignRightBtn")->isChecked());
}

// Follows one toolbar through opening, switching and closing its panels. The spies are made at the
// start and read at the end, so the final zero says that none of these steps is reported as a
// choice.
void TestTableToolbar::colourPanelsOpenAndClose()
{
    Bar bar;
    ToolbarSignals emitted(&bar.toolbar);
    bar.toolbar.show();
    bar.click("backgroundBtn");
    TextEditorSelectColorPanel* background = bar.toolbar.backgroundPanel();
    QVERIFY(background);
    QVERIFY(background->isVisible());
    QCOMPARE(background->colorButtons().size(), 8);  // with the no-colour entry
    QVERIFY(bar.button("backgroundBtn")->isChecked());

    // The text colour button closes the background panel first, then opens its own under it.
    bar.click("foregroundBtn");
    QVERIFY(background->isHidden());
    QVERIFY(!bar.button("backgroundBtn")->isChecked());
    TextEditorSelectColorPanel* foreground = bar.toolbar.foregroundPanel();
    QVERIFY(foreground);
    QVERIFY(foreground->isVisible());
    QVERIFY(bar.button("foregroundBtn")->isChecked());
    QVERIFY(bar.framed("foregroundBtn"));
    QToolButton* button = bar.button("foregroundBtn");
    // Centred under the button, with its top at the button's lower edge. A panel wider than the
    // button gives a negative x: for widths 32 and 200 it is (32 - 200) / 2 = -84, so the panel
    // starts 84 pixels left of the button.
    QCOMPARE(foreground->pos(),
             button->mapToGlobal(QPoint((button->width() - foreground->width()) / 2, button->height())));

    // Clicked again, it closes its panel.
    bar.click("foregroundBtn");
    QVERIFY(foreground->isHidden());
    QVERIFY(!bar.button("foregroundBtn")->isChecked());
    QVERIFY(!bar.framed("foregroundBtn"));
    QCOMPARE(bar.toolbar.foregroundPanel(), foreground);  // kept for the next time

    // 0 closes a shown panel with its button; any other flag closes both, buttons as they are.
    bar.click("foregroundBtn");
    // Leaves the button checked with its panel hidden, a state a click does not produce. The call
    // with 0 that follows then finds no shown panel and does not touch the button.
    bar.toolbar.hideColorPanel(1);
    QVERIFY(foreground->isHidden());
    QVERIFY(bar.button("foregroundBtn")->isChecked());
    bar.toolbar.hideColorPanel(0);
    QVERIFY(bar.button("foregroundBtn")->isChecked());  // its panel was no longer shown
    QCOMPARE(emitted.total(), 0);
}

void TestTableToolbar::otherButtonsCloseThePanelFirst_data()
{
    QTest::addColumn<QByteArray>("name");
    // Stored as the string SIGNAL() makes, prefix included, because both QSignalSpy and the string
    // form of connect() take it in that shape.
    QTest::addColumn<QByteArray>("signal");
    QTest::newRow("bold") << QByteArray("boldBtn") << QByteArray(SIGNAL(on_textBold_signal()));
    QTest::newRow("italic") << QByteArray("italicBtn") << QByteArray(SIGNAL(on_textItalic_signal()));
    QTest::newRow("underline") << QByteArray("underlineBtn") << QByteArray(SIGNAL(on_textUnderline_signal()));
    QTest::newRow("right") << QByteArray("alignRightBtn") << QByteArray(SIGNAL(on_AlignRight_signal()));
    QTest::newRow("backspace") << QByteArray("backspaceBtn") << QByteArray(SIGNAL(on_deleteText_signal()));
    QTest::newRow("keyboard") << QByteArray("keyboardBtn") << QByteArray(SIGNAL(on_KeyboardClick_signal()));
}

// Opens the text colour panel, clicks another button and checks that exactly one signal comes,
// that it is the button's own, and that the panel had closed before it. The last comparison serves
// both kinds of button: a checkable one must now be checked, while one that is not checkable
// reports false on both sides.
void TestTableToolbar::otherButtonsCloseThePanelFirst()
{
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, signal);
    // Built before the toolbar and destroyed after it, so the keyboard button's click is counted
    // here for the whole test.
    Platform::FakeTouchKeyboard keyboard;
    Bar bar;
    bar.toolbar.show();
    bar.click("foregroundBtn");
    QVERIFY(bar.toolbar.foregroundPanel()->isVisible());
    // Made after the panel was opened, so the total covers the one click under test.
    ToolbarSignals emitted(&bar.toolbar);
    QSignalSpy spy(&bar.toolbar, signal.constData());
    // The panel is already closed when the button's own signal arrives.
    PanelWatch watch(&bar.toolbar);
    // Connected by string because the signal's name comes from the data row; connect() returns
    // false for a name that does not exist, and the check catches it.
    QVERIFY(connect(&bar.toolbar, signal.constData(), &watch, SLOT(note())));
    bar.click(name.constData());
    QCOMPARE(spy.count(), 1);
    // Together with the line above: one signal in all, so closing the panel added none of its own.
    QCOMPARE(emitted.total(), 1);
    QVERIFY(!watch.shownThen);
    QVERIFY(!bar.button("foregroundBtn")->isChecked());
    QCOMPARE(keyboard.toggles, name == "keyboardBtn" ? 1 : 0);
    // Style buttons show the click until the next cell's format sets them back.
    QCOMPARE(bar.button(name.constData())->isChecked(), bar.button(name.constData())->isCheckable());
}

void TestTableToolbar::choosingColours()
{
    Bar bar;
    QSignalSpy text(&bar.toolbar, &KtTableToolbar::on_foregroundColor_signal);
    QSignalSpy cell(&bar.toolbar, &KtTableToolbar::on_backgroundColor_signal);
    bar.toolbar.show();

    bar.click("foregroundBtn");
    TextEditorSelectColorPanel* foreground = bar.toolbar.foregroundPanel();
    QTest::mouseClick(foreground->colorButtons().at(6), Qt::LeftButton);  // black
    QCOMPARE(text.count(), 1);
    // The first index is the emission, the second the argument.
    QCOMPARE(text.at(0).at(0).value<QColor>(), QColor(0, 0, 0));
    QCOMPARE(bar.toolbar.foregroundColor(), QColor(0, 0, 0));
    QVERIFY(foreground->isHidden());
    QVERIFY(!bar.button("foregroundBtn")->isChecked());
    QVERIFY(!bar.framed("foregroundBtn"));
    // Opened again, it marks the colour chosen.
    bar.click("foregroundBtn");
    QCOMPARE(foreground->markedButton(), foreground->colorButtons().at(6));

    // The text colour panel was reopened just above, so this click also has to close it.
    bar.click("backgroundBtn");
    QVERIFY(foreground->isHidden());
    TextEditorSelectColorPanel* background = bar.toolbar.backgroundPanel();
    QTest::mouseClick(background->colorButtons().last(), Qt::LeftButton);  // no colour
    QCOMPARE(cell.count(), 1);
    // No colour is reported as white with alpha 0, a valid QColor, and not as an invalid one.
    QCOMPARE(cell.at(0).at(0).value<QColor>(), QColor(255, 255, 255, 0));
    QCOMPARE(text.count(), 1);

    // A colour taken with the eyedropper.
    bar.dialog->result = 1;
    // Set before the browse button is clicked, since the dialog's answer is read during that
    // click.
    bar.dialog->colour = QColor(10, 20, 30);
    bar.click("backgroundBtn");
    QTest::mouseClick(background->browseButton(), Qt::LeftButton);
    // The earlier no-colour choice is emission 0, so the new one is found at index 1.
    QCOMPARE(cell.count(), 2);
    QCOMPARE(cell.at(1).at(0).value<QColor>(), QColor(10, 20, 30));
}

// Contrasts two ways in: setForegroundColor() is ignored until the panel exists, while
// onTextForegroundChanged() and onTextBackgroundChanged() store their colour in either case and
// close an open panel.
void TestTableToolbar::storedColours()
{
    Bar bar;
    // Before its panel exists, the text colour is not taken: the panel opens from transparent.
    bar.toolbar.setForegroundColor(QColor(255, 0, 0));
    QCOMPARE(bar.toolbar.foregroundColor(), QColor(Qt::transparent));
    bar.toolbar.show();
    bar.click("foregroundBtn");
    QVERIFY(!bar.toolbar.foregroundPanel()->markedButton());
    // The same call as before, now with a panel to take it.
    bar.toolbar.setForegroundColor(QColor(255, 0, 0));
    QCOMPARE(bar.toolbar.foregroundColor(), QColor(255, 0, 0));

    bar.click("backgroundBtn");
    // An invalid QColor does not compare equal to QColor(0, 0, 0, 0), so the check shows that a
    // valid, fully transparent colour is read back.
    bar.toolbar.setBackgroundColor(QColor());
    QCOMPARE(bar.toolbar.backgroundColor(), QColor(0, 0, 0, 0));

    // The editor's colours are kept whether the panels exist or not, and close them.
    bar.toolbar.onTextBackgroundChanged(QColor(0, 255, 0));
    QVERIFY(bar.toolbar.backgroundPanel()->isHidden());
    QVERIFY(!bar.button("backgroundBtn")->isChecked());
    QCOMPARE(bar.toolbar.backgroundColor(), QColor(0, 255, 0));
    // A second toolbar whose panels were never opened, to show that the editor's colour is stored
    // without them.
    Bar fresh;
    fresh.toolbar.onTextForegroundChanged(QColor(0, 0, 255));
    QCOMPARE(fresh.toolbar.foregroundColor(), QColor(0, 0, 255));
}

// An empty family means the first entry of the font list, filled in by the test because installed
// fonts vary. An empty checkedAlignment means that none of the three alignment buttons is checked.
void TestTableToolbar::fillingFromACell_data()
{
    QTest::addColumn<bool>("bold");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<QString>("family");
    QTest::addColumn<qreal>("size");
    QTest::addColumn<QString>("checkedAlignment");
    QTest::addColumn<QString>("shownSize");
    QTest::newRow("left, 6.5") << true << 0x81 << QString() << 6.5 << "alignLeftBtn"
                               << "6.5";
    QTest::newRow("right, 12") << false << 0x82 << QString() << 12.0 << "alignRightBtn"
                               << "12";
    // 11.25 is not in the size list, which then shows "10" and not the 12 left from the earlier
    // cell.
    QTest::newRow("centre, size not listed") << false << 0x84 << QString() << 11.25 << "horizontalcenterBtn"
                                             << "10";
    QTest::newRow("no alignment") << true << 0 << QString() << 10.0 << QString() << "10";
    QTest::newRow("unlisted family") << false << 0x81 << QStringLiteral("No Such Family") << 12.0 << "alignLeftBtn"
                                     << "12";
}

// Filling from a cell shows the cell's format and reports nothing: the table would write what
// the lists switch to back into the cell.
void TestTableToolbar::fillingFromACell()
{
    QFETCH(bool, bold);
    QFETCH(int, alignment);
    QFETCH(QString, family);
    QFETCH(qreal, size);
    QFETCH(QString, checkedAlignment);
    QFETCH(QString, shownSize);
    Bar bar;
    // The list shows 12 from an earlier cell.
    bar.toolbar.sizeCombo()->setCurrentIndex(bar.toolbar.sizeCombo()->findText(QStringLiteral("12")));
    // Made after the list was set to 12, because that change is itself reported as a text size.
    ToolbarSignals emitted(&bar.toolbar);
    const QString shownFamily = family.isEmpty() ? bar.toolbar.familyCombo()->itemText(0) : family;

    // Italic is the opposite of bold, so each row checks one style switched on and one left off,
    // and a mix-up of the two would show.
    bar.toolbar.setFormatState(bold, !bold, true, alignment);
    bar.toolbar.setFontFamilyAndSize(shownFamily, size);
    QCOMPARE(emitted.total(), 0);
    QCOMPARE(bar.sizeText(), shownSize);
    // A listed family is shown by name; an unlisted one leaves the list empty and is not replaced
    // by another font.
    QCOMPARE(bar.toolbar.familyCombo()->currentText(), family.isEmpty() ? shownFamily : QString());
    QCOMPARE(bar.button("boldBtn")->isChecked(), bold);
    QCOMPARE(bar.framed("boldBtn"), bold);
    QCOMPARE(bar.button("italicBtn")->isChecked(), !bold);
    QVERIFY(bar.button("underlineBtn")->isChecked());
    // Compares all three buttons, so a row with an empty name demands that all of them are
    // unchecked.
    for (const char* name : {"alignLeftBtn", "horizontalcenterBtn", "alignRightBtn"})
        QCOMPARE(bar.button(name)->isChecked(), checkedAlignment == QLatin1String(name));
}

// Changing the index from code stands in for the user's choice, since both raise the same change
// signal of the combo box. The toolbar passes on a size as the entry's number and a family as its
// text.
void TestTableToolbar::userChoicesOfTheLists()
{
    Bar bar;
    QSignalSpy sizes(&bar.toolbar, &KtTableToolbar::on_textSize_signal);
    QSignalSpy families(&bar.toolbar, &KtTableToolbar::on_textFont_signal);
    // The list starts at "10", so entry 4, "6.5", is a real change; a combo box does not signal an
    // index it already has.
    bar.toolbar.sizeCombo()->setCurrentIndex(4);
    QCOMPARE(sizes.count(), 1);
    QCOMPARE(sizes.at(0).at(0).toReal(), 6.5);
    bar.toolbar.familyCombo()->setCurrentIndex(1);
    QCOMPARE(families.count(), 1);
    QCOMPARE(families.at(0).at(0).toString(), bar.toolbar.familyCombo()->itemText(1));
    // No entry is no size.
    bar.toolbar.sizeCombo()->setCurrentIndex(-1);
    // Still 1: clearing the list's choice changes the index, but no size is sent for it.
    QCOMPARE(sizes.count(), 1);
}

// onTextFontChanged() takes a whole font from the editor and sets both lists and the three style
// buttons from it, silently, as the closing total of zero shows for both calls.
void TestTableToolbar::followingTheEditorsFont()
{
    Bar bar;
    ToolbarSignals emitted(&bar.toolbar);
    // A family taken from the list itself, so the test does not depend on which fonts are
    // installed.
    QFont font(bar.toolbar.familyCombo()->itemText(0));
    font.setPointSizeF(12);
    font.setBold(true);
    font.setItalic(true);
    font.setUnderline(true);
    bar.toolbar.onTextFontChanged(font);
    QCOMPARE(bar.sizeText(), QStringLiteral("12"));
    for (const char* name : {"boldBtn", "italicBtn", "underlineBtn"}) {
        QVERIFY(bar.button(name)->isChecked());
        QVERIFY(bar.framed(name));
    }
    // The rounded point size: 6.5 points show as 7.
    font.setPointSizeF(6.5);
    font.setBold(false);
    // The size goes through a whole number here, so the list's own "6.5" entry is not picked,
    // unlike with setFontFamilyAndSize(), which shows 6.5 as it is.
    bar.toolbar.onTextFontChanged(font);
    QCOMPARE(bar.sizeText(), QStringLiteral("7"));
    QVERIFY(!bar.button("boldBtn")->isChecked());
    QCOMPARE(emitted.total(), 0);
}

KT_TEST(TestTableToolbar)
#include "TestTableToolbar.moc"
