// The text editor's colour popups (with and without the no-colour entry) and its combo box.

#include "KtTestRegistry.h"
#include "frames/ColorSwatches.h"
#include "TextEditorComboBox.h"
#include "TextEditorSelectColorPanel.h"
#include "utils/tests/DesignScreen.h"

#include "SvgToolButton.h"

#include <QGridLayout>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Reads the dynamic property "ButtonColor" that the panel's swatches carry. A button without it
// yields an invalid QColor, so cells() tests isValid() before it asks for a name.
QColor colorOf(const QWidget* button)
{
    return button->property("ButtonColor").value<QColor>();
}

// The colour of each grid cell in reading order ("browse" for the eyedropper).
QStringList cells(TextEditorSelectColorPanel& panel)
{
    // The cast gives null for any other kind of layout and the loop below dereferences it, so
    // these tests hold only while the panel is laid out in a QGridLayout.
    auto* grid = qobject_cast<QGridLayout*>(panel.layout());
    QStringList names;
    for (int row = 0; row < grid->rowCount(); ++row) {
        for (int column = 0; column < grid->columnCount(); ++column) {
            QLayoutItem* item = grid->itemAtPosition(row, column);
            QWidget* button = item ? item->widget() : nullptr;
            // An empty cell still adds an entry, so a missing or shifted button changes the list
            // instead of going unnoticed.
            if (!button)
                names << QStringLiteral("-");
            else if (!button->property("ButtonColor").isValid())
                names << QStringLiteral("browse");
            else
                names << colorOf(button).name(QColor::HexArgb);
        }
    }
    return names;
}

} // namespace

// Qt Test runs the private slots in order of declaration and feeds each row of a _data slot to the
// slot of the same name. The class is declared in a .cpp file, so the moc output has to be
// included at its end.
class TestTextColorPanel : public QObject
{
    Q_OBJECT

private slots:
    void grids_data();
    void grids();
    void marks_data();
    void marks();
    void noColorClearsTheMark();
    void browsedColor();
    void comboReportsThePointer();
};

void TestTextColorPanel::grids_data()
{
    QTest::addColumn<bool>("withNoColor");
    QTest::addColumn<QStringList>("expected");
    // Names are in HexArgb form, alpha first: "#ff40ffff" is opaque, while "#00000000" is the
    // no-colour entry. Both lists hold nine cells and no "-", so rows times columns must come to
    // nine.
    QTest::newRow("text colour") << false
                                 << QStringList{"#ffff0000", "#ff00ff00", "#ff40ffff", "#ffffff00", "#ff800080",
                                                "#ff5555ff", "#ff000000", "#ffffffff", "browse"};
    // Compared with the text panel, #ff5555ff is gone and #00000000 is added, which moves black
    // from index 6 to 5 and white from 7 to 6.
    QTest::newRow("background") << true
                                << QStringList{"#ffff0000", "#ff00ff00", "#ff40ffff", "#ffffff00", "#ff800080",
                                               "#ff000000", "#ffffffff", "#00000000", "browse"};
}

void TestTextColorPanel::grids()
{
    QFETCH(bool, withNoColor);
    QFETCH(QStringList, expected);
    // Constructed before the panel, so that the 192 x 192 size hint is computed for a 1920 x 1080
    // screen and not for the one the test runs on.
    DesignScreen design(QRect(0, 0, 1920, 1080));
    TextEditorSelectColorPanel panel(boardColorPanelStyle(), Qt::red, withNoColor);
    QCOMPARE(cells(panel), expected);
    QCOMPARE(panel.sizeHint(), QSize(192, 192));
}

void TestTextColorPanel::marks_data()
{
    QTest::addColumn<bool>("withNoColor");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<int>("marked");  // index in the button list, -1 for none
    QTest::newRow("red") << false << QColor(255, 0, 0) << 0;
    QTest::newRow("blue in the text panel") << false << QColor(85, 85, 255) << 5;
    QTest::newRow("blue is not in the background panel") << true << QColor(85, 85, 255) << -1;
    QTest::newRow("no colour") << true << QColor(0, 0, 0, 0) << 7;
    QTest::newRow("transparent marks nothing in the text panel") << false << QColor(Qt::transparent) << -1;
}

void TestTextColorPanel::marks()
{
    QFETCH(bool, withNoColor);
    QFETCH(QColor, color);
    QFETCH(int, marked);
    TextEditorSelectColorPanel panel(boardColorPanelStyle(), color, withNoColor);
    // QList::at() must not be given -1, so a row that expects no mark is turned into a null
    // pointer first.
    Vorin::Common::SvgToolButton* expected = marked < 0 ? nullptr : panel.colorButtons().at(marked);
    QCOMPARE(panel.markedButton(), expected);
    // Comparing every button, not just the expected one, also catches a second button left in the
    // selected state.
    for (Vorin::Common::SvgToolButton* button : panel.colorButtons())
        QCOMPARE(button->isSelectedState(), button == expected);
    // A click on the marked colour chooses it again and hides the panel.
    if (expected && colorOf(expected).alpha() > 0) {
        // Shown first, because isVisible() would be false anyway on a panel that was never opened.
        // The "red" and "blue in the text panel" rows get here; "no colour" has alpha 0 and is
        // left to noColorClearsTheMark().
        panel.show();
        QSignalSpy chosen(&panel, &TextEditorSelectColorPanel::colorSelectionChanged);
        expected->click();
        QCOMPARE(chosen.count(), 1);
        QCOMPARE(panel.getSelectedColor(), color);
        QVERIFY(!panel.isVisible());
    }
}

// Choosing no colour by a click leaves nothing marked, whereas a panel constructed with the
// transparent colour marks that entry, as the "no colour" row of marks() expects. Keep the two
// cases apart when changing the marking.
void TestTextColorPanel::noColorClearsTheMark()
{
    TextEditorSelectColorPanel panel(boardColorPanelStyle(), Qt::red, true);
    QSignalSpy chosen(&panel, &TextEditorSelectColorPanel::colorSelectionChanged);
    panel.colorButtons().last()->click();
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(panel.getSelectedColor(), QColor(0, 0, 0, 0));
    QCOMPARE(panel.markedButton(), nullptr);
    for (Vorin::Common::SvgToolButton* button : panel.colorButtons())
        QVERIFY(!button->isSelectedState());
}

void TestTextColorPanel::browsedColor()
{
    TextEditorSelectColorPanel panel(boardColorPanelStyle(), Qt::red, false);
    panel.show();
    QSignalSpy chosen(&panel, &TextEditorSelectColorPanel::colorSelectionChanged);
    // Cancelled, or accepted without a pick: nothing changes and the panel stays open.
    panel.takeBrowsedColor(0, Qt::blue);
    // The first call has a valid colour but result 0, this one result 1 but an invalid colour;
    // each condition is tried alone.
    panel.takeBrowsedColor(1, QColor());
    QCOMPARE(chosen.count(), 0);
    QCOMPARE(panel.getSelectedColor(), QColor(Qt::red));
    QVERIFY(panel.isVisible());
    // Green is the entry at index 1, so a browsed colour that the grid also holds moves the mark
    // there from red at index 0.
    panel.takeBrowsedColor(1, QColor(0, 255, 0));
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(panel.getSelectedColor(), QColor(0, 255, 0));
    QCOMPARE(panel.markedButton(), panel.colorButtons().at(1));
    QVERIFY(!panel.isVisible());
}

void TestTextColorPanel::comboReportsThePointer()
{
    TextEditorComboBox combo;
    QSignalSpy entered(&combo, &TextEditorComboBox::mouseEntered);
    QSignalSpy left(&combo, &TextEditorComboBox::mouseLeaved);
    // Two rounds show that the signals repeat and are not sent just for the first visit.
    // sendEvent() delivers at once, so the counts can be read without running the event loop.
    for (int i = 0; i < 2; ++i) {
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(&combo, &enter);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&combo, &leave);
    }
    QCOMPARE(entered.count(), 2);
    QCOMPARE(left.count(), 2);
}

KT_TEST(TestTextColorPanel)
#include "TestTextColorPanel.moc"
