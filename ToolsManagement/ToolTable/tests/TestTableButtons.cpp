// The tables tool's SVG buttons (recolouring, icon rectangle, clicks, sizes, the drag payload)
// and the toolbar's colour panel and combo box built from them.
#include "KtSvgToolButton.h"
#include "TableTestWorld.h"
#include "TextEditorComboBox.h"
#include "TextEditorSelectColorPanel.h"
#include "ToolDrag.h"

#include "KtTestRegistry.h"
#include "ToolScreen.h"

#include <QGridLayout>
#include <QMimeData>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using TableTest::boundsOf;
using TableTest::kDesignScreen;
using TableTest::sendMouse;
using TableTest::writeFile;

namespace {

// The same text goes into setIconColor and is looked for in the fills afterwards. The fills are
// compared as strings, so the lower-case spelling is part of what is checked.
const QString kIconColour = QStringLiteral("#abcdef");

// The fill of every element below `element` that has one, in document order.
void collectFills(const QDomElement& element, QStringList& fills)
{
    // firstChildElement and nextSiblingElement step over text and comment nodes, so whitespace
    // between tags never reaches the list.
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        // An element without a fill adds no entry, so the expected lists are shorter than the
        // element count of their SVG.
        if (child.hasAttribute(QStringLiteral("fill")))
            fills << child.attribute(QStringLiteral("fill"));
        // Recursing after the element's own fill is stored gives a parent before its children,
        // which is the document order the expected lists rely on.
        collectFills(child, fills);
    }
}

// The walk starts below the root, so a fill on the svg element itself is not reported. A document
// that failed to load has a null root and gives an empty list, which then fails the comparison
// instead of crashing.
QStringList fillsOf(const QDomDocument& document)
{
    QStringList fills;
    collectFills(document.documentElement(), fills);
    return fills;
}

// Reads the colour through Qt's property system, so a layout cell can be passed as a plain QWidget
// without a cast. If the property is missing the result is an invalid QColor, which equals none of
// the expected colours.
QColor buttonColour(const QWidget* button)
{
    return button->property("ButtonColor").value<QColor>();
}

// Alpha defaults to opaque and takes part in QColor's comparison, so rgba(255, 255, 255) and
// rgba(255, 255, 255, 0) are two different colours in these tests.
QColor rgba(int r, int g, int b, int a = 255)
{
    return QColor(r, g, b, a);
}

} // namespace

// Qt Test runs each private slot as a test and calls the slot with the same name plus _data first
// to fill its rows. One object serves the whole run, so the temporary directory is shared, while
// buttons and panels are built anew in each test.
class TestTableButtons : public QObject
{
    Q_OBJECT

private slots:
    void recolouring_data();
    void recolouring();
    void iconRectangleAndPressShift();
    void releaseOutsideClicksOnce();
    void sizesFollowTheScreen_data();
    void sizesFollowTheScreen();
    void dragPayload();

    void panelGrids_data();
    void panelGrids();
    void swatchesShowTheirColours();
    void markFollowsExactColours();
    void choosingSwatchAndNoColour();
    void eyedropperAnswers_data();
    void eyedropperAnswers();
    void comboReportsEnterAndLeave();

private:
    // Lives as long as the test object and is removed with its contents. The tests use different
    // file names in it (kind1.svg to kind3.svg, red.svg, tool.svg), so they don't overwrite each
    // other's pictures.
    QTemporaryDir m_dir;
};

// The pencil row traced: 7 is outside the last child and stays. In the first group 1 takes the
// colour and ends the group, so 2 stays. In the second, 3 is a path and 6 lies in a nested group
// that is not the last element, so both stay and 4 takes the colour. In the third, the polygon
// without a fill is passed over and 5 takes it. Finally 8 is no group and stays.
void TestTableButtons::recolouring_data()
{
    // Chooses the method under test: 1 for the colour icon, 2 for the pencil, 3 for the
    // highlighter.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("svg");
    // The fills after recolouring, in document order ("c" stands for the icon colour).
    QTest::addColumn<QStringList>("fills");
    const QString c = kIconColour;
    // The first filled path of the first child only; a path without a fill is skipped.
    QTest::newRow("colour") << 1
                            << QByteArray("<svg xmlns='http://www.w3.org/2000/svg'>"
                                          "<g><rect fill='#000001'/><path d='M0 0H1V1Z'/>"
                                          "<path d='M0 0H2V2Z' fill='#000002'/><path d='M0 0H3V3Z' fill='#000003'/></g>"
                                          "<g><path d='M0 0H4V4Z' fill='#000004'/></g></svg>")
                            << QStringList{"#000001", c, "#000003", "#000004"};
    // Polygons and exactly "#00ff00" paths of the last child; the comparison is case-sensitive.
    QTest::newRow("highlighter") << 3
                                 << QByteArray("<svg xmlns='http://www.w3.org/2000/svg'>"
                                               "<g><polygon points='0,0 1,1' fill='#000001'/></g>"
                                               "<g><polygon points='0,0 1,1' fill='#000002'/><polygon points='0,0 1,1'/>"
                                               "<path d='M0 0H1V1Z' fill='#00ff00'/><path d='M0 0H1V1Z' fill='#00FF00'/>"
                                               "<path d='M0 0H1V1Z' fill='#000003'/><polygon points='0,0 1,1' fill='#000004'/>"
                                               "</g></svg>")
                                 << QStringList{"#000001", c, c, "#00FF00", "#000003", c};
    // In each group of the last child: its first filled polygon ends the group, and a nested
    // group sends the walk into the group's last element, where the first filled polygon takes
    // the colour; what is not a group of the last child is left alone.
    QTest::newRow("pencil") << 2
                            << QByteArray("<svg xmlns='http://www.w3.org/2000/svg'>"
                                          "<g><g><polygon points='0,0 1,1' fill='#000007'/></g></g>"
                                          "<g>"
                                          "<g><polygon points='0,0 1,1' fill='#000001'/><polygon points='0,0 1,1' fill='#000002'/></g>"
                                          "<g><path d='M0 0H1V1Z' fill='#000003'/><g><polygon points='0,0 1,1' fill='#000006'/></g>"
                                          "<g><polygon points='0,0 1,1'/><polygon points='0,0 1,1' fill='#000004'/></g></g>"
                                          "<g><polygon points='0,0 1,1'/><polygon points='0,0 1,1' fill='#000005'/></g>"
                                          "<polygon points='0,0 1,1' fill='#000008'/>"
                                          "</g></svg>")
                            << QStringList{"#000007", c, "#000002", "#000003", "#000006", c, c, "#000008"};
}

void TestTableButtons::recolouring()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, svg);
    QFETCH(QStringList, fills);
    // The methods take a path, so the SVG has to exist as a file. The name comes from the kind, so
    // a second row of the same kind would write to the same file.
    const QString path = writeFile(m_dir, QStringLiteral("kind%1.svg").arg(kind), svg);
    KtSvgToolButton button;
    // Set before the document is requested, because the recolouring happens while that document is
    // produced.
    button.setIconColor(kIconColour);
    // Every kind other than 1 and 2 falls through to the highlighter, so a new kind needs its own
    // branch here.
    const QDomDocument document = kind == 1   ? button.getColorXmlData(path)
                                  : kind == 2 ? button.getPencilXmlData(path)
                                              : button.getHightLightXmlData(path);
    QCOMPARE(fillsOf(document), fills);
}

// Checks the icon rectangle twice, as the value iconRect reports and as the red pixels really
// painted, then checks that holding the button down moves the picture by one pixel.
void TestTableButtons::iconRectangleAndPressShift()
{
    // The override has to be alive before the button is created, since the factory scales by the
    // screen. On the design screen the factor is 1, so the numbers below are plain pixels.
    ToolScreen::Override screen(kDesignScreen);
    std::unique_ptr<KtSvgToolButton> button(
        createSvgToolButton(writeFile(m_dir, QStringLiteral("red.svg"), TableTest::kRedSquareSvg), 54, 54));
    button->setIconOffset(3);
    // The inset is taken off the side once, not once per edge: 54 - 6 = 48. With the offset of 3
    // this leaves 3 pixels on each side.
    button->setIconInset(6);
    QCOMPARE(button->size(), QSize(54, 54));
    QCOMPARE(button->iconRect(), QRectF(3, 3, 48, 48));
    QCOMPARE(boundsOf(button->grab().toImage(), Qt::red), QRect(3, 3, 48, 48));
    sendMouse(button.get(), QEvent::MouseButtonPress, QPoint(20, 20), Qt::LeftButton, Qt::LeftButton);
    // While pressed the top goes from 3 to 4 and the size stays 48 x 48, so the picture is moved
    // and not squeezed.
    QCOMPARE(boundsOf(button->grab().toImage(), Qt::red), QRect(3, 4, 48, 48));
    sendMouse(button.get(), QEvent::MouseButtonRelease, QPoint(20, 20), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(button->iconRect(), QRectF(3, 3, 48, 48));
}

// A plain QAbstractButton gives up the click when the pointer is released outside it. This button
// has to emit clicked all the same, and once rather than twice.
void TestTableButtons::releaseOutsideClicksOnce()
{
    std::unique_ptr<KtSvgToolButton> button(createSvgToolButton(QString(), 54, 54));
    QSignalSpy clicked(button.get(), &QAbstractButton::clicked);
    sendMouse(button.get(), QEvent::MouseButtonPress, QPoint(10, 10), Qt::LeftButton, Qt::LeftButton);
    // As in a real drag, the move names no button as its cause but reports the left one as still
    // held. At x = 200 the pointer is well to the right of a 54 pixel button.
    sendMouse(button.get(), QEvent::MouseMove, QPoint(200, 10), Qt::NoButton, Qt::LeftButton);
    sendMouse(button.get(), QEvent::MouseButtonRelease, QPoint(200, 10), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(clicked.count(), 1);
    // A right press and release is not a click.
    sendMouse(button.get(), QEvent::MouseButtonPress, QPoint(10, 10), Qt::RightButton, Qt::RightButton);
    sendMouse(button.get(), QEvent::MouseButtonRelease, QPoint(10, 10), Qt::RightButton, Qt::NoButton);
    // The spy keeps adding up, so a count that is still 1 shows that the right button added
    // nothing.
    QCOMPARE(clicked.count(), 1);
}

// For 2560 x 1600 the width alone would give 54 * 2560 / 1920 = 72, but the height's factor is
// used. 54 * 1600 / 1080 would be exactly 80; the single precision factor lies just below that,
// and cutting off the fraction leaves 79.
void TestTableButtons::sizesFollowTheScreen_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<int>("side");
    // Scaling down would give 54 * 1280 / 1920 = 36, but the factor does not go below 1.
    QTest::newRow("below the design screen nothing shrinks") << QRect(0, 0, 1280, 720) << 54;
    QTest::newRow("design screen") << kDesignScreen << 54;
    QTest::newRow("twice the design screen") << QRect(0, 0, 3840, 2160) << 108;
    // Narrower than 16:9: the height's factor, held in single precision just below 1600 / 1080.
    QTest::newRow("16:10") << QRect(0, 0, 2560, 1600) << 79;
}

void TestTableButtons::sizesFollowTheScreen()
{
    QFETCH(QRect, screen);
    QFETCH(int, side);
    ToolScreen::Override fixed(screen);
    std::unique_ptr<KtSvgToolButton> button(createSvgToolButton(QString(), 54, 54));
    QCOMPARE(button->size(), QSize(side, side));
    QCOMPARE(button->iconSize(), QSize(side, side));
    // Without a focus policy, a click on the button leaves the keyboard focus where it was.
    QCOMPARE(button->focusPolicy(), Qt::NoFocus);
    button->move4KRect(27, 10);
    // Positions use the same factor as sizes and lose their fraction. With a side of 79, 27 * 79 /
    // 54 = 39.5 becomes 39 and 10 * 79 / 54 = 14.6 becomes 14.
    QCOMPARE(button->pos(), QPoint(27 * side / 54, 10 * side / 54));
}

// A tool button carries its drag data in two ordinary widget texts: the status tip holds the icon
// path and the name joined by a semicolon, and whatsThis holds the identifier that the drop side
// reads back.
void TestTableButtons::dragPayload()
{
    ToolScreen::Override screen(kDesignScreen);
    const QString icon = writeFile(m_dir, QStringLiteral("tool.svg"), TableTest::kRedSquareSvg);
    std::unique_ptr<KtSvgToolButton> button(
        createSvgToolButton(icon, QStringLiteral("Ruler"), QStringLiteral("ToolRuler"), 54, 54));
    QCOMPARE(button->statusTip(), icon + QStringLiteral(";Ruler"));
    QCOMPARE(button->whatsThis(), QStringLiteral("ToolRuler"));

    // Filled in by createMimeData as the picture to drag, next to the data it returns.
    QPixmap picture;
    // No QDrag takes this object over here, so the test has to delete it itself.
    const std::unique_ptr<QMimeData> data(button->createMimeData(picture));
    QCOMPARE(data->formats(), QStringList{QStringLiteral("KtToolsFormWidget-tools")});
    QCOMPARE(Vorin::Common::ToolDrag::toolFromMimeData(data.get()), QStringLiteral("ToolRuler"));
    // The picture is the icon before the ";", 100 design pixels square.
    QCOMPARE(picture.size(), QSize(100, 100));
    // The middle of the 100 x 100 picture, away from its edges.
    QCOMPARE(QColor(picture.toImage().pixel(50, 50)), QColor(Qt::red));

    // A status tip that is a plain path is the icon as it stands.
    button->setStatusTip(icon);
    const std::unique_ptr<QMimeData> plain(button->createMimeData(picture));
    QCOMPARE(QColor(picture.toImage().pixel(50, 50)), QColor(Qt::red));
}

// ---- colour panel ---------------------------------------------------------------------------

void TestTableButtons::panelGrids_data()
{
    // With true, the grid gives up rgba(85, 85, 255) and ends with a fully transparent white that
    // stands for no colour. Black and white therefore move up one place, black from index 6 to
    // index 5, so indexes used in other tests depend on this flag.
    QTest::addColumn<bool>("withUnselect");
    QTest::addColumn<QList<QColor>>("cells");  // row by row; the browse button takes the last cell
    QTest::newRow("text colour") << false
                                 << QList<QColor>{rgba(255, 0, 0), rgba(0, 255, 0), rgba(64, 255, 255),
                                                  rgba(255, 255, 0), rgba(128, 0, 128), rgba(85, 85, 255),
                                                  rgba(0, 0, 0), rgba(255, 255, 255)};
    QTest::newRow("cell background") << true
                                     << QList<QColor>{rgba(255, 0, 0), rgba(0, 255, 0), rgba(64, 255, 255),
                                                      rgba(255, 255, 0), rgba(128, 0, 128), rgba(0, 0, 0),
                                                      rgba(255, 255, 255), rgba(255, 255, 255, 0)};
}

void TestTableButtons::panelGrids()
{
    QFETCH(bool, withUnselect);
    QFETCH(QList<QColor>, cells);
    ToolScreen::Override screen(kDesignScreen);
    TextEditorSelectColorPanel panel(toolTableEnvironment().colorPanels, QColor(), withUnselect);
    auto* grid = qobject_cast<QGridLayout*>(panel.layout());
    QVERIFY(grid);
    QCOMPARE(grid->rowCount(), 3);
    QCOMPARE(grid->columnCount(), 3);
    QCOMPARE(grid->contentsMargins(), QMargins(15, 15, 15, 15));
    // Eight colour buttons and the browse button fill the 3 x 3 grid. With true, the no-colour
    // button counts as one of the eight.
    QCOMPARE(panel.colorButtons().size(), 8);
    for (int i = 0; i < cells.size(); ++i) {
        // Turns the list index into a cell: i = 5 is row 1, column 2, and i = 7 is row 2, column
        // 1, which leaves (2, 2) for the browse button.
        QWidget* cell = grid->itemAtPosition(i / 3, i % 3)->widget();
        // QCOMPARE needs the same type on both sides, hence the cast to QWidget*. Comparing
        // pointers also proves that colorButtons has the order of the layout.
        QCOMPARE(cell, static_cast<QWidget*>(panel.colorButtons().at(i)));
        QCOMPARE(buttonColour(cell), cells.at(i));
        QCOMPARE(cell->size(), QSize(54, 54));
    }
    QCOMPARE(grid->itemAtPosition(2, 2)->widget(), static_cast<QWidget*>(panel.browseButton()));
    QCOMPARE(panel.browseButton()->svgPath(), QStringLiteral(":/images/straw.svg"));
    QCOMPARE(panel.colorButtons().last()->svgPath(),
             withUnselect ? QStringLiteral(":/images/unforbidcolor.svg") : QStringLiteral(":/images/colortemp.svg"));
    // An invalid colour marks nothing.
    QVERIFY(!panel.markedButton());
}

// Each swatch draws the tables tool's swatch picture in its own colour; the marked one carries
// the selection picture over it.
void TestTableButtons::swatchesShowTheirColours()
{
    ToolScreen::Override screen(kDesignScreen);
    TextEditorSelectColorPanel panel(toolTableEnvironment().colorPanels, QColor(), false);
    // (27, 27) is the centre of a 54 pixel swatch, which holds because the design screen is set
    // above.
    for (Vorin::Common::SvgToolButton* swatch : panel.colorButtons())
        QCOMPARE(QColor(swatch->grab().toImage().pixel(27, 27)), buttonColour(swatch));
    Vorin::Common::SvgToolButton* green = panel.colorButtons().at(1);
    panel.setSelectedColor(rgba(0, 255, 0));
    QCOMPARE(panel.markedButton(), green);
    QVERIFY(green->isSelectedState());
    // The selection picture covers the centre, so the changed pixel proves that the mark is
    // painted and not merely stored as a flag.
    QVERIFY(QColor(green->grab().toImage().pixel(27, 27)) != rgba(0, 255, 0));
}

// Separates the selected colour from the mark: setSelectedColor takes every colour it is given,
// but the mark moves only to a swatch whose colour matches, alpha included.
void TestTableButtons::markFollowsExactColours()
{
    TextEditorSelectColorPanel panel(toolTableEnvironment().colorPanels, rgba(255, 0, 0), true);
    const QList<Vorin::Common::SvgToolButton*>& swatches = panel.colorButtons();
    QCOMPARE(panel.markedButton(), swatches.at(0));

    panel.setSelectedColor(rgba(0, 255, 0));
    QCOMPARE(panel.markedButton(), swatches.at(1));
    QVERIFY(!swatches.at(0)->isSelectedState());
    QVERIFY(swatches.at(1)->isSelectedState());
    // Not in the grid (a browsed colour, a translucent grid colour, no colour): the mark stays.
    for (const QColor& other : {rgba(1, 2, 3), rgba(0, 255, 0, 128), rgba(255, 255, 255, 0)}) {
        panel.setSelectedColor(other);
        // The half transparent green shares its red, green and blue with swatch 1 and still counts
        // as a different colour.
        QCOMPARE(panel.getSelectedColor(), other);
        QCOMPARE(panel.markedButton(), swatches.at(1));
    }
    // The last button's own colour, transparent white, was among those just set, yet the button
    // must not look selected.
    QVERIFY(!swatches.last()->isSelectedState());

    // With no earlier mark to keep, a starting colour outside the grid leaves the panel unmarked.
    TextEditorSelectColorPanel outside(toolTableEnvironment().colorPanels, rgba(1, 2, 3), false);
    QVERIFY(!outside.markedButton());
}

// Clicking is not the same as calling setSelectedColor: a click also emits the signal and hides
// the panel, and a click on the no-colour button removes the mark, whereas setting that colour
// from code keeps it.
void TestTableButtons::choosingSwatchAndNoColour()
{
    TextEditorSelectColorPanel panel(toolTableEnvironment().colorPanels, rgba(255, 0, 0), true);
    QSignalSpy chosen(&panel, &TextEditorSelectColorPanel::colorSelectionChanged);
    const QList<Vorin::Common::SvgToolButton*>& buttons = panel.colorButtons();

    // Each choice hides the panel, so it is shown again before the second click.
    panel.show();
    QTest::mouseClick(buttons.at(3), Qt::LeftButton);
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(panel.getSelectedColor(), rgba(255, 255, 0));
    QCOMPARE(panel.markedButton(), buttons.at(3));
    QVERIFY(!buttons.at(0)->isSelectedState());
    QVERIFY(panel.isHidden());

    panel.show();
    QTest::mouseClick(buttons.last(), Qt::LeftButton);
    QCOMPARE(chosen.count(), 2);
    QCOMPARE(panel.getSelectedColor(), rgba(255, 255, 255, 0));
    QVERIFY(!panel.markedButton());
    for (const Vorin::Common::SvgToolButton* button : buttons)
        QVERIFY(!button->isSelectedState());
    QVERIFY(panel.isHidden());
}

// A colour counts as chosen when the dialog was accepted and the colour is valid. Each of the two
// refusing rows breaks one half of that rule. The results 0 and 1 are QDialog's Rejected and
// Accepted.
void TestTableButtons::eyedropperAnswers_data()
{
    QTest::addColumn<int>("result");
    QTest::addColumn<QColor>("picked");
    QTest::addColumn<bool>("chosen");
    QTest::newRow("cancelled") << 0 << rgba(10, 20, 30) << false;
    QTest::newRow("accepted") << 1 << rgba(10, 20, 30) << true;
    // Black is in the grid at index 6 when the panel has no no-colour button, so this row expects
    // the mark to move there.
    QTest::newRow("accepted grid colour") << 1 << rgba(0, 0, 0) << true;
    QTest::newRow("accepted without a colour") << 1 << QColor() << false;
}

void TestTableButtons::eyedropperAnswers()
{
    QFETCH(int, result);
    QFETCH(QColor, picked);
    QFETCH(bool, chosen);
    // The test keeps its own reference to the prepared answer, so it can read the run count after
    // the click.
    auto answer = std::make_shared<TableTest::ColourDialogAnswer>();
    answer->result = result;
    answer->colour = picked;
    TextEditorSelectColorPanel panel(TableTest::environmentWith(answer).colorPanels, rgba(255, 0, 0), false);
    QSignalSpy changed(&panel, &TextEditorSelectColorPanel::colorSelectionChanged);
    panel.show();
    QTest::mouseClick(panel.browseButton(), Qt::LeftButton);
    QCOMPARE(answer->runs, 1);
    QCOMPARE(changed.count(), chosen ? 1 : 0);
    // A refused answer leaves the panel open with the old colour, while an accepted one closes it
    // as a swatch does.
    QCOMPARE(panel.isVisible(), !chosen);
    QCOMPARE(panel.getSelectedColor(), chosen ? picked : rgba(255, 0, 0));
    // A browsed grid colour marks its swatch; any other keeps the mark.
    QCOMPARE(panel.markedButton(), panel.colorButtons().at(chosen && picked == rgba(0, 0, 0) ? 6 : 0));
}

// The events are delivered directly, so the result does not depend on a real pointer. Both counts
// are checked after each event to catch a signal sent for the wrong one.
void TestTableButtons::comboReportsEnterAndLeave()
{
    TextEditorComboBox combo;
    QSignalSpy entered(&combo, &TextEditorComboBox::mouseEntered);
    QSignalSpy left(&combo, &TextEditorComboBox::mouseLeaved);
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(&combo, &enter);
    QCOMPARE(entered.count(), 1);
    QCOMPARE(left.count(), 0);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&combo, &leave);
    QCOMPARE(entered.count(), 1);
    QCOMPARE(left.count(), 1);
}

// The moc include after this is needed because the Q_OBJECT class is declared in a source file and
// not in a header.
KT_TEST(TestTableButtons)
#include "TestTableButtons.moc"
