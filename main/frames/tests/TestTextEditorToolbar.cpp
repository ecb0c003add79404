// The text editor toolbar: its sizes on two screens, the style and alignment buttons, the two
// modes and the calls handwriting makes, the keys and the colour panels.

#include "KtTestRegistry.h"
#include "frames/CustomizedSceneElementFrame.h"
#include "TextEditorComboBox.h"
#include "TextEditorSelectColorPanel.h"
#include "frames/TextEditorToolbar.h"
#include "pen/DrawingStateMgr.h"
#include "utils/tests/DesignScreen.h"
#include "widget/KtSvgToolButton.h"

#include "canvas/Board.h"
#include "canvas/BoardState.h"
#include "canvas/Slide.h"
#include "canvas/TextElement.h"

#include "KtGuiWidget/KtToolButton.h"

#include "platform/FakeTouchKeyboard.h"

#include <QAbstractItemView>
#include <QFontInfo>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QtTest>

namespace {

// A board in select mode with one slide and one text element, "hello world", already being edited,
// plus the toolbar that the frame supplies for it. design is the first member, so the screen is in
// place before the board and its widgets are built and goes away after the board.
struct ToolbarWorld
{
    explicit ToolbarWorld(const QRect& screen = QRect(0, 0, 1920, 1080))
        : design(screen)
        , board(Q_CANVAS_ENUM::SceneDisplay_Main)
        , slide(new Slide)
    {
        board.resize(1200, 800);
        slide->setSceneRect(0, 0, 1200, 800);
        board.insert(slide, true);
        // The frame is handed to the slide before any element is added or selected, so it is there
        // when the selection is made.
        frame = new CustomizedSceneElementFrame(false, &board, nullptr);
        slide->setSceneElementFrame(frame);
        board.setMode(Q_CANVAS_ENUM::Mode_Select);
        board.show();
        text = new TextElement;
        text->setPlainText(QStringLiteral("hello world"));
        // The text is on the slide and selected before textItemBeginEdit() is called, since that
        // call is given no element to edit.
        slide->add(text, false);
        board.setSelected(text, true);
        frame->textItemBeginEdit();
        toolbar = frame->textEditorToolbar();
    }
    // Puts the anchor at from and the caret at to. Equal values give a bare caret with no
    // selection, which is how keys() uses it with 5 and 5.
    void selectText(int from, int to)
    {
        QTextCursor cursor(text->document());
        cursor.setPosition(from);
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        // The cursor here is a local object; the element learns of the selection only when it is
        // handed over.
        text->setTextCursor(cursor);
    }
    KtToolButton* button(const char* name) const { return toolbar->button(QLatin1String(name)); }
    // The result of the lookup is dereferenced unchecked, so the name has to be one the toolbar
    // knows.
    bool checked(const char* name) const { return button(name)->isChecked(); }

    DesignScreen design;
    Board board;
    Slide* slide;
    CustomizedSceneElementFrame* frame;
    TextElement* text;
    TextEditorToolbar* toolbar;
};

} // namespace

// Apart from sizes(), which builds a bare toolbar, each test starts from a fresh ToolbarWorld,
// clicks the real buttons and checks what reaches the text element, the frame and the board.
class TestTextEditorToolbar : public QObject
{
    Q_OBJECT

private slots:
    void sizes_data();
    void sizes();
    void boldWithNothingSelectedSpringsBack();
    void stylesOnTheSelection();
    void reportedAlignment_data();
    void reportedAlignment();
    void alignmentButtonsStayOn();
    void handwritingModeAndBack();
    void keys();
    void colourPanels();
};

void TestTextEditorToolbar::sizes_data()
{
    QTest::addColumn<QRect>("screen");
    // The icon size also serves as the scale in sizes(): the expected font size is 36 * icon / 32,
    // which gives 36 for an icon of 32 and 72 for one of 64. A new row must keep that ratio.
    QTest::addColumn<int>("icon");
    QTest::addColumn<int>("family");
    QTest::addColumn<int>("size");
    QTest::newRow("1920 x 1080") << QRect(0, 0, 1920, 1080) << 32 << 80 << 60;
    // Twice the width and height of the first row, so each expected size doubles: 32 to 64, 80 to
    // 160 and 60 to 120.
    QTest::newRow("3840 x 2160") << QRect(0, 0, 3840, 2160) << 64 << 160 << 120;
}

void TestTextEditorToolbar::sizes()
{
    QFETCH(QRect, screen);
    QFETCH(int, icon);
    QFETCH(int, family);
    QFETCH(int, size);
    DesignScreen design(screen);
    // All four arguments are null: the toolbar has to come up with its default family and size
    // while no text element is attached.
    TextEditorToolbar toolbar(nullptr, nullptr, nullptr, nullptr);
    QCOMPARE(toolbar.button(QStringLiteral("boldBtn"))->iconSize(), QSize(icon, icon));
    QCOMPARE(toolbar.familyCombo()->maximumWidth(), family);
    QCOMPARE(toolbar.sizeCombo()->maximumWidth(), size);
    QCOMPARE(toolbar.sizeCombo()->count(), 53);
    // Without an element the family is what "Arial" resolves to, when the list holds it.
    const QString arial = QFontInfo(QFont(QStringLiteral("Arial"))).family();
    // The family depends on the fonts of the machine. Where the resolved name is not in the list,
    // the combo box is expected to show an empty text.
    QCOMPARE(toolbar.familyCombo()->currentText(),
             toolbar.familyCombo()->findText(arial) >= 0 ? arial : QString());
    // Without an element: 36 points times the single factor.
    QCOMPARE(toolbar.sizeCombo()->currentText(), QString::number(36 * icon / 32));
    QCOMPARE(toolbar.findChildren<KtToolButton*>().size(), 14);
    // A picture that is missing or cannot be read gives a null pixmap; the object name in the
    // message tells which button it belongs to.
    for (KtToolButton* button : toolbar.findChildren<KtToolButton*>())
        QVERIFY2(!button->icon().pixmap(QSize(icon, icon)).isNull(), qPrintable(button->objectName()));
    QVERIFY(!QPixmap(QStringLiteral(":/images/Cursor/handwrite.svg")).isNull());
}

void TestTextEditorToolbar::boldWithNothingSelectedSpringsBack()
{
    ToolbarWorld world;
    // The HTML is compared and not the plain text, because a bold format left behind would not
    // show in the characters.
    const QString before = world.text->toHtml();
    world.button("boldBtn")->click();
    QVERIFY(!world.checked("boldBtn"));
    QCOMPARE(world.text->toHtml(), before);
}

void TestTextEditorToolbar::stylesOnTheSelection()
{
    ToolbarWorld world;
    world.selectText(0, 5);
    world.button("boldBtn")->click();
    world.button("italicBtn")->click();
    world.button("underlineBtn")->click();
    QTextCursor inside(world.text->document());
    // The format at a caret is that of the character before it, so position 3 reads the first "l"
    // of "hello", well inside the selection from 0 to 5.
    inside.setPosition(3);
    QVERIFY(inside.charFormat().font().bold());
    QVERIFY(inside.charFormat().fontItalic());
    QVERIFY(inside.charFormat().fontUnderline());
    // The caret's format comes back through the frame and checks the buttons.
    world.toolbar->onTextFontChanged(inside.charFormat().font());
    QVERIFY(world.checked("boldBtn") && world.checked("italicBtn") && world.checked("underlineBtn"));
    // A default QFont is neither bold, italic nor underlined, so this report has to release all
    // three buttons.
    world.toolbar->onTextFontChanged(QFont());
    QVERIFY(!world.checked("boldBtn") && !world.checked("italicBtn") && !world.checked("underlineBtn"));
}

void TestTextEditorToolbar::reportedAlignment_data()
{
    QTest::addColumn<int>("alignment");
    QTest::addColumn<QString>("expected");  // the checked button after the report
    // The numbers are Qt::Alignment values: 1 is AlignLeft, 2 is AlignRight, and 0x84 is
    // AlignCenter, that is AlignHCenter (0x04) together with AlignVCenter (0x80).
    QTest::newRow("left") << 1 << "alignLeftBtn";
    QTest::newRow("right") << 2 << "alignRightBtn";
    QTest::newRow("centre") << 0x84 << "horizontalcenterBtn";
    // Justify has no button and is ignored, so the button checked before it stays. The next row
    // shows that AlignHCenter without the vertical bit is ignored as well.
    QTest::newRow("justify leaves them") << int(Qt::AlignJustify) << "alignRightBtn";
    QTest::newRow("hcentre alone leaves them") << int(Qt::AlignHCenter) << "alignRightBtn";
}

void TestTextEditorToolbar::reportedAlignment()
{
    QFETCH(int, alignment);
    QFETCH(QString, expected);
    ToolbarWorld world;
    // Right is reported first to give a known starting point; a report that is ignored then shows
    // up as alignRightBtn still being checked.
    world.toolbar->onAlignmentChanged(Qt::AlignRight);
    world.toolbar->onAlignmentChanged(Qt::Alignment(alignment));
    // All three are compared, so the buttons must also exclude one another.
    for (const char* name : {"alignLeftBtn", "alignRightBtn", "horizontalcenterBtn"})
        QCOMPARE(world.checked(name), expected == QLatin1String(name));
}

void TestTextEditorToolbar::alignmentButtonsStayOn()
{
    ToolbarWorld world;
    world.button("horizontalcenterBtn")->click();
    // The mask strips vertical bits that a block alignment may carry, so only the horizontal part
    // is compared.
    QCOMPARE(world.text->document()->firstBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask,
             Qt::AlignHCenter);
    world.button("alignLeftBtn")->click();
    QVERIFY(world.checked("alignLeftBtn") && !world.checked("horizontalcenterBtn"));
    // Clicking the checked one keeps it checked.
    world.button("alignLeftBtn")->click();
    QVERIFY(world.checked("alignLeftBtn"));
}

void TestTextEditorToolbar::handwritingModeAndBack()
{
    ToolbarWorld world;
    // isVisible() is true for a child only while its parents are shown, so the checks on the combo
    // box and the buttons need a visible toolbar.
    world.toolbar->show();
    // Cursor mode is set before the width is measured, because the last line expects exactly this
    // width on the return to typing.
    world.toolbar->resetToCursorMode();
    const int typingWidth = world.toolbar->width();
    // Set before the click, since switching to handwriting is what copies this pen's colour and
    // width into the board state that is checked below.
    DrawingStateMgr::instance()->normal().recognitionPen = QPen(QColor(10, 20, 30), 7);
    // Created after resetToCursorMode(), so that just the switches made by the clicks are counted.
    QSignalSpy mode(world.toolbar, &TextEditorToolbar::modeChanged);
    world.button("handwriteBtn")->click();
    QVERIFY(world.checked("handwriteBtn") && !world.checked("cursorBtn"));
    // During handwriting the text must refuse to give up its focus, or its editing would end while
    // the board takes the strokes. Going back to the cursor lifts this again.
    QVERIFY(!world.text->canFocusOut());
    QCOMPARE(world.board.boardState()->textElement(), world.text);
    QCOMPARE(world.board.boardState()->inkColor(), QColor(10, 20, 30));
    QCOMPARE(world.board.boardState()->inkThickness(), 7);
    QCOMPARE(mode.count(), 1);
    QCOMPARE(mode.last().at(0).value<Q_CANVAS_ENUM::ModeType>(), Q_CANVAS_ENUM::Mode_HandWritingRecognition);
    // The board writes into the text, which stays in editing.
    QCOMPARE(world.board.getModeType(), Q_CANVAS_ENUM::Mode_HandWritingRecognition);
    QVERIFY(world.frame->isTextItemEditing());
    QVERIFY(!world.toolbar->familyCombo()->isVisible());
    QVERIFY(!world.button("boldBtn")->isVisible() && world.button("spaceBtn")->isVisible());
    // The font boxes and style buttons are hidden in this mode, so the bar has to shrink to what
    // is left.
    QVERIFY(world.toolbar->width() < typingWidth);
    // Clicking it again changes nothing.
    world.button("handwriteBtn")->click();
    QVERIFY(world.checked("handwriteBtn"));
    QCOMPARE(mode.count(), 1);

    world.button("cursorBtn")->click();
    QVERIFY(world.checked("cursorBtn") && !world.checked("handwriteBtn"));
    QVERIFY(world.text->canFocusOut());
    QCOMPARE(mode.last().at(0).value<Q_CANVAS_ENUM::ModeType>(), Q_CANVAS_ENUM::Mode_Select);
    QCOMPARE(world.board.getModeType(), Q_CANVAS_ENUM::Mode_Select);
    QVERIFY(world.frame->isTextItemEditing());
    QVERIFY(world.toolbar->familyCombo()->isVisible() && world.button("boldBtn")->isVisible());
    QCOMPARE(world.toolbar->width(), typingWidth);
}

void TestTextEditorToolbar::keys()
{
    ToolbarWorld world;
    // An empty selection puts the caret behind "hello". The space then makes two blanks; the first
    // backspace removes it and the second takes the "o", leaving "hell world".
    world.selectText(5, 5);
    world.button("spaceBtn")->click();
    QCOMPARE(world.text->toPlainText(), QStringLiteral("hello  world"));
    world.button("backspaceBtn")->click();
    world.button("backspaceBtn")->click();
    QCOMPARE(world.text->toPlainText(), QStringLiteral("hell world"));
    world.button("enterBtn")->click();
    // A line break inside the paragraph, not a new paragraph.
    QCOMPARE(world.text->toPlainText(), QStringLiteral("hell\n world"));
    // toPlainText() writes a newline for a line break and for a paragraph end alike; the block
    // count is what tells the two apart.
    QCOMPARE(world.text->document()->blockCount(), 1);

    // The keyboard button shows the touch keyboard and hides it again; the text is not touched.
    Platform::FakeTouchKeyboard keyboard;
    world.button("keyboardBtn")->click();
    // toggles counts the calls and shown gives the direction, so a second click that merely showed
    // the keyboard again would fail below.
    QCOMPARE(keyboard.toggles, 1);
    QVERIFY(keyboard.shown);
    world.button("keyboardBtn")->click();
    QCOMPARE(keyboard.toggles, 2);
    QVERIFY(!keyboard.shown);
    QCOMPARE(world.text->toPlainText(), QStringLiteral("hell\n world"));
}

void TestTextEditorToolbar::colourPanels()
{
    ToolbarWorld world;
    world.toolbar->show();
    world.selectText(0, 5);
    world.button("foregroundBtn")->click();
    TextEditorSelectColorPanel* text = world.toolbar->foregroundPanel();
    QVERIFY(text && text->isVisible());
    // With a colour panel open the text must keep its focus and its selection, because the chosen
    // colour is applied to that selection. The last line checks that the hold ends once a colour
    // is chosen.
    QVERIFY(!world.text->canFocusOut());
    // Opening the background panel closes the text colour panel.
    world.button("backgroundBtn")->click();
    // text still points to the first panel: it is closed, not deleted, and is used again further
    // down when the button reopens it.
    QVERIFY(!text->isVisible());
    QVERIFY(!world.checked("foregroundBtn") && world.checked("backgroundBtn"));
    TextEditorSelectColorPanel* background = world.toolbar->backgroundPanel();
    QVERIFY(background && background->isVisible());
    background->colorButtons().at(3)->click();  // yellow
    QCOMPARE(world.text->backgroundColor(), QColor(255, 255, 0));
    // Choosing a colour closes the choice, so the button must release itself without a second
    // click.
    QVERIFY(!world.checked("backgroundBtn"));
    world.button("backgroundBtn")->click();
    background->colorButtons().last()->click();  // no colour
    QCOMPARE(world.text->backgroundColor(), QColor(0, 0, 0, 0));
    world.button("foregroundBtn")->click();
    text->colorButtons().at(0)->click();
    QTextCursor inside(world.text->document());
    // The selection from 0 to 5 was made before either panel opened; red at position 3 shows that
    // it outlasted three colour choices.
    inside.setPosition(3);
    QCOMPARE(inside.charFormat().foreground().color(), QColor(255, 0, 0));
    QVERIFY(world.text->canFocusOut());
}

KT_TEST(TestTextEditorToolbar)
#include "TestTextEditorToolbar.moc"
