// The pen popup on the real board, mode service and drawing records of a started main window,
// and the settings dialog's colour palettes.
#include "pen/DrawingStateMgr.h"
#include "testsupport/MainWindowFixtures.h"
#include "testsupport/ColourDialogAnswer.h"

#include "KtTestRegistry.h"
#include "core/ProgramFlags.h"
#include "ktdrawingforms/KtPensFormWidget.h"
#include "ktoptionswidget/KtSelectColorWidget.h"
#include "widget/KtColorsDialog.h"
#include "widget/KtSvgToolButton.h"

#include "KtGuiWidget/KtMsgBox.h"
#include "KtGuiWidget/KtSlider.h"
#include "KtGuiWidget/KtToolButton.h"
#include "canvas/Board.h"
#include "canvas/BoardState.h"
#include "platform/FakeScreenGrab.h"

#include <QApplication>
#include <QGridLayout>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QtTest>

namespace {

// The pen popup whose picture-file dialog answers with file.
class FilePensForm : public KtPensFormWidget
{
public:
    using KtPensFormWidget::KtPensFormWidget;
    // What chooseTextureFile() answers; an empty string stands for a cancelled dialog.
    QString file;
    // Counts the dialogs, which shows that a built-in texture opens none: clicks on 8, 4 and 8
    // leave it at 2.
    int dialogs = 0;
    // i must be a valid index into textureButtons(). Button 8 asks for a picture file; the lower
    // ones clicked in these tests apply built-in textures.
    void clickTexture(int i) { QMetaObject::invokeMethod(textureButtons().at(i), "clicked"); }

protected:
    // Replaces only the choice of the file, so no dialog waits for input and the popup's own
    // handling of the answer still runs.
    QString chooseTextureFile() override
    {
        ++dialogs;
        return file;
    }
};

// A started but not shown main window with its pen popup. The drawing records live in a singleton
// outside this struct, so a test sets the fields it depends on after building it.
struct PenWorld
{
    PenWorld()
    {
        world.start();
        pens = world.window->getPensFormWidget();
        // applyPenState() changes nothing while another tool is current, so the pens are made
        // current for the tests that follow.
        DrawingStateMgr::instance()->normal().currentTool = DrawingTool::Pens;
    }
    // Returned as an int so that it compares directly with the mode column of penKinds_data().
    int boardMode() const { return int(world.window->getBoard()->getModeType()); }
    RecordingTools tools;
    MainWindowWorld world;
    KtPensFormWidget* pens = nullptr;
};

bool marked(KtSvgToolButton* b) { return b->isSelectedState(); }

} // namespace

// The popup tests put values into a drawing record, call applyPenState() or invoke a button, and
// read the effect back from the record, the board, the popup's widgets and
// on_changepenstate_signal. The palette tests work on a bare KtSelectColorWidget without a main
// window.
class TestPensForm : public QObject
{
    Q_OBJECT

private slots:
    void penKinds_data();
    void penKinds();
    void desktopPopupDrivesTheDesktopRecord();
    void widthStoredWithZoom();
    void equalSwatchesBothMarked();
    void eyedropperFillsCustomSwatchesInTurn();
    void textureFrames();
    void unreadableTextureKeepsTheLast();
    void drawingColourThatIsNoColour();
    void palettes_data();
    void palettes();
    void paletteClicks();
};

// Builds 14 rows, kinds 0 to 6 each with the pens current and with another tool. Kind 5, for
// example, expects mode 7, page 0, a slider from 4 to 36 and width 16, while kind 2 expects mode
// 8, page 1, a slider from 1 to 50 and width 20.
void TestPensForm::penKinds_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("current");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("width");
    // Both tables are indexed by kind and have six entries.
    const int modes[] = {6, 9, 8, 10, 44, 7};
    const int widths[] = {5, 30, 20, 10, 5, 16};
    for (int kind = 0; kind <= 6; ++kind)
        for (bool current : {true, false}) {
            // Kind 6 lies past the end of the tables. This test keeps it from being used as an
            // index and gives -1, which penKinds() reads as "nothing may be applied".
            const bool known = kind <= 5;
            QTest::addRow("kind %d %s", kind, current ? "current" : "other tool")
                << kind << current << (known ? modes[kind] : -1) << (kind == 2 ? 1 : 0) << (kind == 5 ? 4 : 1)
                << (kind == 5 ? 36 : 50) << (known ? widths[kind] : -1);
        }
}

// Writes the kind straight into the record and applies it, so the result does not depend on a
// button click. Mode and title are read beforehand, because the rows that must change nothing can
// only be judged against them.
void TestPensForm::penKinds()
{
    QFETCH(int, kind);
    QFETCH(bool, current);
    QFETCH(int, mode);
    QFETCH(int, page);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, width);
    PenWorld w;
    const int modeBefore = w.boardMode();
    const QString titleBefore = w.pens->title();
    DrawingStateMgr::instance()->normal().currentTool = current ? DrawingTool::Pens : DrawingTool::Select;
    DrawingStateMgr::instance()->normal().penType = kind;
    // Empties the log so that the later comparisons see only the calls applyPenState() causes.
    w.tools.calls.clear();
    QSignalSpy changed(w.pens, &KtPensFormWidget::on_changepenstate_signal);
    // The expected mode, range and width depend on the kind alone, not on these two arguments.
    w.pens->applyPenState(3, 4);
    // Two cases must leave everything alone: another tool is current, or the kind is unknown. The
    // remaining checks would not hold for them, hence the early return.
    if (!current || mode < 0) {
        QCOMPARE(changed.count(), 0);
        QCOMPARE(w.boardMode(), modeBefore);
        QCOMPARE(w.pens->title(), titleBefore);
        QVERIFY(w.tools.calls.isEmpty());
        return;
    }
    QCOMPARE(w.boardMode(), mode);
    QCOMPARE(changed.count(), 1);
    // The command is the kind plus 8, so kind 0 gives 8 and kind 5 gives 13. The same number is
    // the key into the button catalogue.
    QCOMPARE(changed.at(0).at(0).value<QUIControls>(), static_cast<QUIControls>(kind + 8));
    const QColor colour = changed.at(0).at(1).value<QColor>();
    // Kind 2 draws with a picture, so its signal carries an invalid colour.
    QCOMPARE(colour.isValid(), kind != 2);
    const ButtonInfo info = w.world.app.getButtonInfos().value(kind + 8);
    QCOMPARE(w.pens->title(), info.caption);
    // The member pointer picks the expected icon: for kind 1, button 1 must show stateIconPath and
    // the other four iconPath. Kind 5 matches none of these five buttons, so all of them must show
    // iconPath.
    for (int k = 0; k < 5; ++k)
        QCOMPARE(w.pens->penButton(k)->svgPath(),
                 w.world.app.getButtonInfos().value(k + 8).*(k == kind ? &ButtonInfo::stateIconPath
                                                                       : &ButtonInfo::iconPath));
    QCOMPARE(w.pens->pages()->currentIndex(), page);
    QCOMPARE(w.pens->widthSlider()->minimum(), minimum);
    QCOMPARE(w.pens->widthSlider()->maximum(), maximum);
    QCOMPARE(w.pens->widthSlider()->value(), width);
    // Only kind 0 is passed on to the other tools, as two calls in this order. The lists are
    // compared whole, so an extra call fails too.
    if (kind == 0)
        QCOMPARE(w.tools.calls, (QStringList{"broadcastPen 5 #000000", "rulerItemsPen 5 #000000"}));
    else
        QVERIFY(w.tools.calls.isEmpty());
    // Black marks the black preset only; the texture pen marks nothing.
    for (int i = 0; i < w.pens->swatches().size(); ++i)
        QCOMPARE(marked(w.pens->swatches().at(i)), kind != 2 && w.pens->swatchColours().at(i) == colour);
}

// The second constructor argument ties the popup to a record, here 0 for the desktop one. The
// normal record is set to Select, so a signal can only come if the popup looks at the desktop
// record's current tool.
void TestPensForm::desktopPopupDrivesTheDesktopRecord()
{
    PenWorld w;
    KtPensFormWidget desktop(&w.world.app, 0, w.world.window.get());
    DrawingStateMgr::instance()->desktop().currentTool = DrawingTool::Pens;
    DrawingStateMgr::instance()->desktop().penType = PenType::Highlighter;
    DrawingStateMgr::instance()->normal().currentTool = DrawingTool::Select;
    QSignalSpy changed(&desktop, &KtPensFormWidget::on_changepenstate_signal);
    desktop.applyPenState();
    QCOMPARE(changed.count(), 1);
    // Yellow is the highlighter colour the desktop record holds after start-up.
    QCOMPARE(changed.at(0).at(1).value<QColor>(), QColor(255, 255, 0));
    // The desktop popup has no writing brush.
    DrawingStateMgr::instance()->desktop().penType = PenType::WritingBrush;
    desktop.applyPenState();
    // The count is still 1, so the second call emitted nothing.
    QCOMPARE(changed.count(), 1);
}

// With the board scaled by 2, a slider value of 12 must be stored and handed on as 12, neither
// multiplied to 24 nor divided to 6.
void TestPensForm::widthStoredWithZoom()
{
    PenWorld w;
    w.world.window->getBoard()->setTransform(QTransform::fromScale(2, 2));
    DrawingStateMgr::instance()->normal().penType = PenType::Pencil;
    w.pens->applyPenState();
    // Applying the pencil already forwards a pen, so the log is emptied before the slider moves.
    w.tools.calls.clear();
    w.pens->widthSlider()->setValue(12);
    QCOMPARE(DrawingStateMgr::instance()->normal().pen.width(), 12);
    QCOMPARE(w.world.window->getBoard()->boardState()->inkThickness(), 12.0);
    // value(0) gives an empty string if nothing was recorded, so a missing call fails the
    // comparison instead of reading past the list.
    QCOMPARE(w.tools.calls.value(0), QStringLiteral("broadcastPen 12 #000000"));

    // A highlighter wider than the slider: applying clamps the slider, not the record.
    DrawingStateMgr::instance()->setHighlighterWidthNormal(70);
    DrawingStateMgr::instance()->normal().penType = PenType::Highlighter;
    w.pens->applyPenState();
    QCOMPARE(w.pens->widthSlider()->value(), 50);
    // The shape popup behaves differently: there an out-of-range width is clamped in the record as
    // well.
    QCOMPARE(DrawingStateMgr::instance()->normal().highlighterPen.width(), 70);
}

// Swatches are marked by colour and not by which one was used. The pick at (255, 0) gives pure
// red, which goes into custom swatch 9 and also equals preset 0, so both are marked, while custom
// swatch 10 is not.
void TestPensForm::equalSwatchesBothMarked()
{
    PenWorld w;
    Platform::FakeScreenGrab desktop(0);
    DrawingStateMgr::instance()->normal().penType = PenType::Pencil;
    // The answer has to be prepared before the click, because the click returns only after the
    // dialog has closed.
    answerColourDialog(QPoint(255, 0));
    QMetaObject::invokeMethod(w.pens->eyedropper(), "clicked");
    QCOMPARE(DrawingStateMgr::instance()->normal().pen.color(), QColor(255, 0, 0));
    QVERIFY(marked(w.pens->swatches().at(0)));
    QVERIFY(marked(w.pens->swatches().at(9)));
    QVERIFY(!marked(w.pens->swatches().at(10)));
}

// Three picks go into two custom slots in the order 9, 10, 9, so the third overwrites the first.
void TestPensForm::eyedropperFillsCustomSwatchesInTurn()
{
    PenWorld w;
    Platform::FakeScreenGrab desktop(7);
    DrawingStateMgr::instance()->normal().penType = PenType::LaserPen;
    QSignalSpy changed(w.pens, &KtPensFormWidget::on_changepenstate_signal);
    const QPoint picks[] = {QPoint(10, 20), QPoint(30, 40), QPoint(50, 60)};
    for (const QPoint& at : picks) {
        w.tools.calls.clear();
        bool flagWhileOpen = false;
        // The callback runs while the dialog is open and samples the flag there. Checking only
        // afterwards could not tell a flag that was raised and lowered from one that was never
        // raised.
        answerColourDialog(at, [&] { flagWhileOpen = modalDialogOpen; });
        QMetaObject::invokeMethod(w.pens->eyedropper(), "clicked");
        QVERIFY(flagWhileOpen);
        QVERIFY(!modalDialogOpen);
        QCOMPARE(DrawingStateMgr::instance()->normal().laserPen.color(), desktop.colourAt(at));
        // The tools are hidden for the pick and shown again after it. The laser pen's new colour
        // is not broadcast, so nothing else may appear in the list.
        QCOMPARE(w.tools.calls, (QStringList{"visible 0", "visible 1"}));
    }
    // Slot 9 holds the third pick and slot 10 still the second.
    QCOMPARE(w.pens->swatchColours().at(9), desktop.colourAt(picks[2]));
    QCOMPARE(w.pens->swatchColours().at(10), desktop.colourAt(picks[1]));
    QCOMPARE(changed.count(), 3);

    // Confirmed without a pick: nothing changes, nothing is emitted, the next slot is kept.
    answerColourDialog();
    QMetaObject::invokeMethod(w.pens->eyedropper(), "clicked");
    QCOMPARE(DrawingStateMgr::instance()->normal().laserPen.color(), desktop.colourAt(picks[2]));
    QCOMPARE(changed.count(), 3);
    QVERIFY(!modalDialogOpen);
    answerColourDialog(QPoint(70, 80));
    QMetaObject::invokeMethod(w.pens->eyedropper(), "clicked");
    // The turn stood at slot 10 before the dialog without a pick and must still stand there, so
    // this pick lands in 10.
    QCOMPARE(w.pens->swatchColours().at(10), desktop.colourAt(QPoint(70, 80)));
}

// Uses its own popup, whose file dialog is answered by the test. The frame of a texture button
// tells its state: white when its texture is applied, blue when it was chosen under another tool.
void TestPensForm::textureFrames()
{
    PenWorld w;
    FilePensForm pens(&w.world.app, 1, w.world.window.get());
    DrawingStateMgr::instance()->normal().currentTool = DrawingTool::Pens;
    const QString white = QStringLiteral("KtToolButton{border:solid; border-width: 2px; border-color: #FFFFFF;}");

    // A picture file frames button 8.
    const QString file = QFINDTESTDATA("../../resources/images/svg/texture/3.svg");
    // The answer must be in place before button 8 is clicked, since the click asks for it at once.
    pens.file = file;
    pens.clickTexture(8);
    // Choosing a texture also switches the pen kind, whatever kind the record held before.
    QCOMPARE(DrawingStateMgr::instance()->normal().penType, int(PenType::TexturePen));
    QCOMPARE(DrawingStateMgr::instance()->normal().textureImage, file);
    QCOMPARE(w.world.window->getBoard()->boardState()->inkImagePath(), file);
    QCOMPARE(pens.textureButtons().at(8)->styleSheet(), white);
    QCOMPARE(pens.textureButtons().at(2)->styleSheet(),
             QStringLiteral("KtToolButton{border:solid; border-width: 1px; border-color: #4c4c4c;}"));

    // A cancelled dialog applies the last texture again.
    pens.clickTexture(4);
    // Attached after button 4 has been applied, so it counts only what the cancelled dialog
    // causes.
    QSignalSpy changed(&pens, &KtPensFormWidget::on_changepenstate_signal);
    pens.file.clear();
    pens.clickTexture(8);
    QCOMPARE(pens.dialogs, 2);
    // The picture number is the button index plus 1: button 4 gives 5.svg, and button 1 below
    // gives 2.svg.
    QCOMPARE(DrawingStateMgr::instance()->normal().textureImage, QStringLiteral(":/svg/images/svg/texture/5.svg"));
    QCOMPARE(changed.count(), 1);
    QVERIFY(!changed.at(0).at(1).value<QColor>().isValid());
    QCOMPARE(pens.textureButtons().at(4)->styleSheet(), white);

    // Under another tool the click is framed blue and nothing reaches the board.
    DrawingStateMgr::instance()->normal().currentTool = DrawingTool::Select;
    pens.clickTexture(1);
    QCOMPARE(changed.count(), 1);
    QVERIFY(pens.textureButtons().at(1)->styleSheet().contains(QLatin1String("#00A0E6")));
    QCOMPARE(pens.textureButtons().at(4)->styleSheet(), QStringLiteral("KtToolButton{border:none;}"));
    // The record still takes the new texture, although it is not applied while another tool is
    // current.
    QCOMPARE(DrawingStateMgr::instance()->normal().textureImage, QStringLiteral(":/svg/images/svg/texture/2.svg"));
}

// A picture file that cannot be decoded must leave the last texture in the record and raise
// exactly one message.
void TestPensForm::unreadableTextureKeepsTheLast()
{
    PenWorld w;
    FilePensForm pens(&w.world.app, 1, w.world.window.get());
    DrawingStateMgr::instance()->normal().currentTool = DrawingTool::Pens;
    QTemporaryDir dir;
    const QString broken = dir.filePath(QStringLiteral("broken.png"));
    QFile out(broken);
    QVERIFY(out.open(QIODevice::WriteOnly));
    // The name ends in .png but the bytes are no image, so the file can be opened and fails only
    // when it is read as a picture.
    out.write("not a picture");
    // Closing flushes the text to disk before the popup reads the file.
    out.close();
    // Gives the record a known texture, 7.svg, to fall back on.
    pens.clickTexture(6);
    // Must exist before the click, because it answers the message box that opens during it.
    MessageBoxAnswers answers({KtMsgBox::OkOnly});
    pens.file = broken;
    pens.clickTexture(8);
    QCOMPARE(DrawingStateMgr::instance()->normal().textureImage, QStringLiteral(":/svg/images/svg/texture/7.svg"));
    QCOMPARE(answers.texts.size(), 1);
    QVERIFY(answers.texts.at(0).contains(broken));
    QVERIFY(!modalDialogOpen);
}

// A setting that is no colour falls back to black in both records. The second window, with a valid
// blue, shows that the setting is read at all; its start() overwrites the shared records that the
// first one filled.
void TestPensForm::drawingColourThatIsNoColour()
{
    MainWindowWorld world(QRect(0, 0, 1920, 1080), "[Colors]\nDrawingColor=nocolour\n");
    world.start();
    QCOMPARE(DrawingStateMgr::instance()->normal().pen.color(), QColor(0, 0, 0));
    QCOMPARE(DrawingStateMgr::instance()->desktop().recognitionPen.color(), QColor(0, 0, 0));
    MainWindowWorld blue(QRect(0, 0, 1920, 1080), "[Colors]\nDrawingColor=#0000ff\n");
    blue.start();
    QCOMPARE(DrawingStateMgr::instance()->normal().pen.color(), QColor(0, 0, 255));
    QCOMPARE(DrawingStateMgr::instance()->desktop().pen.color(), QColor(0, 0, 255));
}

// Kind 5 is neither of the two palettes, so it has no colours and its invalid first colour is not
// compared.
void TestPensForm::palettes_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("swatches");
    QTest::addColumn<QColor>("first");
    QTest::newRow("fill") << 0 << 8 << QColor(148, 52, 80);
    QTest::newRow("drawing") << 1 << 8 << QColor(255, 0, 0);
    QTest::newRow("other") << 5 << 0 << QColor();
}

void TestPensForm::palettes()
{
    QFETCH(int, kind);
    QFETCH(int, swatches);
    QFETCH(QColor, first);
    KtSelectColorWidget palette(nullptr, kind);
    QCOMPARE(palette.colours().size(), swatches);
    // The eyedropper is counted as a button and comes last: 8 swatches make 9 buttons, and kind 5
    // has the eyedropper alone.
    QCOMPARE(palette.buttons().size(), swatches + 1);
    QCOMPARE(palette.buttons().last(), palette.eyedropper());
    if (swatches)
        QCOMPARE(palette.colours().at(0), first);
    auto* grid = qobject_cast<QGridLayout*>(palette.layout());
    int row = -1, column = -1, span = 0;
    // Both spans go into the same variable, because only row and column are used.
    grid->getItemPosition(grid->indexOf(palette.eyedropper()), &row, &column, &span, &span);
    // The grid is three wide, so after 8 swatches the eyedropper at index 8 sits in row 8 / 3 = 2,
    // column 8 % 3 = 2. Without swatches it takes the first cell.
    QCOMPARE(QPoint(column, row), swatches ? QPoint(2, 2) : QPoint(0, 0));

    // The same colour in another model is not equal; black marks the seventh swatch.
    palette.setCurrentColor(QColor::fromHsv(0, 0, 0));
    for (KtSvgToolButton* b : palette.buttons())
        QVERIFY(!marked(b));
    palette.setCurrentColor(QColor(0, 0, 0));
    for (int i = 0; i < swatches; ++i)
        QCOMPARE(marked(palette.buttons().at(i)), i == 6);
}

// A click on a swatch emits its colour and moves the mark to it. The eyedropper emits only when a
// colour was picked, but clears the marks in either case.
void TestPensForm::paletteClicks()
{
    DesignScreen design(QRect(0, 0, 1920, 1080));
    Platform::FakeScreenGrab desktop(9);
    KtSelectColorWidget palette(nullptr, 1);
    QSignalSpy chosen(&palette, &KtSelectColorWidget::on_SelectColor);
    // Marks swatch 6 so that the click has a mark to move. The spy is already attached, and the
    // count of 1 below shows that this call emits nothing.
    palette.setCurrentColor(QColor(0, 0, 0));
    QMetaObject::invokeMethod(palette.buttons().at(2), "clicked");
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.at(0).at(0).value<QColor>(), QColor(64, 255, 255));
    QVERIFY(marked(palette.buttons().at(2)));
    QVERIFY(!marked(palette.buttons().at(6)));

    // No pick: nothing emitted, yet the marks are cleared.
    answerColourDialog();
    QMetaObject::invokeMethod(palette.eyedropper(), "clicked");
    QCOMPARE(chosen.count(), 1);
    QVERIFY(!marked(palette.buttons().at(2)));
    QVERIFY(!modalDialogOpen);
    answerColourDialog(QPoint(100, 200));
    QMetaObject::invokeMethod(palette.eyedropper(), "clicked");
    QCOMPARE(chosen.count(), 2);
    QCOMPARE(chosen.at(1).at(0).value<QColor>(), desktop.colourAt(QPoint(100, 200)));
    // The eyedropper itself stays unmarked even when its colour was taken.
    QVERIFY(!marked(palette.eyedropper()));
}

KT_TEST(TestPensForm)
#include "TestPensForm.moc"
