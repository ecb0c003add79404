// The fill and line dialog and its pages: tabs, the delete-fill button, the painted bands at two
// screen sizes, dragging, the colour panels, the gradient rule, the sliders and the colour dialog.

#include "KtTestRegistry.h"
#include "core/ProgramFlags.h"
#include "frames/KtColorFillPropertyPage.h"
#include "frames/KtColorSelectionPanel.h"
#include "frames/KtGeometryPropertyWidget.h"
#include "frames/KtLineStylePropertyPage.h"
#include "frames/PropertyTabButton.h"
#include "testsupport/MainWindowFixtures.h"
#include "utils/tests/DesignScreen.h"
#include "widget/KtColorsDialog.h"
#include "widget/KtSvgToolButton.h"

#include "KtGuiWidget/KtComboBox.h"
#include "KtGuiWidget/KtSlider.h"
#include "KtGuiWidget/KtToolButton.h"

#include <QApplication>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTimer>
#include <QtTest>

namespace {

// Finds the first button whose icon colour equals the colour's name, such as "#000080" for (0, 0,
// 128). That form has no alpha, so transparency plays no part here. The tests click the result
// without a check, so they may only ask for colours that the panel offers.
KtSvgToolButton* buttonOf(KtColorSelectionPanel* panel, const QColor& colour)
{
    for (KtSvgToolButton* button : panel->buttons())
        if (button->iconColor() == colour.name())
            return button;
    return nullptr;
}

// Collects the marked buttons in the panel's order. It returns a list and not a single button so
// that a test can also see that none is marked, or more than one.
QList<KtSvgToolButton*> marked(KtColorSelectionPanel* panel)
{
    QList<KtSvgToolButton*> result;
    for (KtSvgToolButton* button : panel->buttons())
        if (button->isSelectedState())
            result.append(button);
    return result;
}

} // namespace

// Works from the outside in: first the whole dialog with its tabs, painting and dragging, then the
// fill page and the line page alone, and last a single colour panel with its colour dialog. Most
// of the checks count signals, so a spy is usually created after the starting values are set and
// records only what the tested step sends.
class TestGeometryDialog : public QObject
{
    Q_OBJECT

private slots:
    // QSignalSpy can only store argument types that the meta-type system knows, so the brush style
    // is registered before the first test makes a spy.
    void initTestCase() { qRegisterMetaType<Qt::BrushStyle>(); }
    void aDisabledTabIsNotChosen();
    void thePictureTabKeepsThePage();
    void outOfRangeIndicesAreIgnored();
    void deleteFill_data();
    void deleteFill();
    void bandsAtTwoScreens_data();
    void bandsAtTwoScreens();
    void dragsWithTheLeftButton();
    void aSolidPick();
    void gradientNeedsBothColours();
    void gradientStyle();
    void halfTransparentLineColourMarksNothing();
    void transparencySliderDrag();
    void setThicknessIsSilent();
    void colourDialog_data();
    void colourDialog();
};

void TestGeometryDialog::aDisabledTabIsNotChosen()
{
    KtGeometryPropertyWidget dialog;
    // Starts on another tab, so that a wrongly accepted change to tab 0 would show.
    dialog.setCurSel(2);
    dialog.setTabEnabled(0, false);
    QVERIFY(!dialog.tab(0)->isEnabled());
    // Both ways in have to be refused: the mouse click here and the call from code on the next
    // line.
    QTest::mouseClick(dialog.tab(0), Qt::LeftButton);
    dialog.setCurSel(0);
    QCOMPARE(dialog.currentTab(), 2);
    QCOMPARE(dialog.stack()->currentWidget(), static_cast<QWidget*>(dialog.linePage()));
}

void TestGeometryDialog::thePictureTabKeepsThePage()
{
    KtGeometryPropertyWidget dialog;
    dialog.setCurSel(2);
    dialog.setCurSel(1);
    QCOMPARE(dialog.currentTab(), 1);
    QVERIFY(dialog.tab(1)->isSelected());
    QVERIFY(!dialog.tab(2)->isSelected());
    QVERIFY(dialog.isDeleteFillShown());
    // The dialog is not shown in this test, so isVisible() would be false in any case; isHidden()
    // reports the button's own setting.
    QVERIFY(!dialog.deleteFillButton()->isHidden());
    // Tab 1 is marked as chosen, yet the stack still shows the page of the tab before it, here the
    // line page.
    QCOMPARE(dialog.stack()->currentWidget(), static_cast<QWidget*>(dialog.linePage()));
    dialog.setCurSel(2);
    QVERIFY(dialog.deleteFillButton()->isHidden());
    QVERIFY(!dialog.isDeleteFillShown());
}

void TestGeometryDialog::outOfRangeIndicesAreIgnored()
{
    KtGeometryPropertyWidget dialog;
    dialog.setCurSel(2);
    // Valid indices are 0 to 2, so 3 and -1 lie just outside on either side.
    dialog.setTabEnabled(3, true);
    dialog.setTabEnabled(-1, false);
    dialog.setCurSel(-1);
    dialog.setCurSel(3);
    QCOMPARE(dialog.currentTab(), 2);
    // Shows that disabling index -1 did not reach one of the real tabs.
    for (int i = 0; i < 3; ++i)
        QVERIFY(dialog.tab(i)->isEnabled());
}

void TestGeometryDialog::deleteFill_data()
{
    QTest::addColumn<int>("style");  // 0: the solid form
    QTest::newRow("fresh dialog: solid") << 0;
    // The gradient's direction travels as a Qt brush pattern. None of these four is 0, which
    // leaves 0 free to mark the solid row.
    for (int style : {int(Qt::HorPattern), int(Qt::VerPattern), int(Qt::BDiagPattern), int(Qt::FDiagPattern)})
        QTest::newRow(qPrintable(QStringLiteral("gradient style %1").arg(style))) << style;
}

void TestGeometryDialog::deleteFill()
{
    QFETCH(int, style);
    KtGeometryPropertyWidget dialog;
    // Puts the dialog into its gradient form before the spies exist, so they hear only the
    // deletion.
    if (style)
        dialog.setGradientFill(Qt::red, Qt::blue, style);
    QSignalSpy solid(&dialog, SIGNAL(fillColorSelectionChanged(QColor)));
    QSignalSpy gradient(&dialog, SIGNAL(colorGradientChange(QColor,QColor,Qt::BrushStyle)));
    dialog.onDeleteFill();
    // Deleting a fill is reported as a colour: white with alpha 0, a valid QColor and not an empty
    // one.
    const QColor none(255, 255, 255, 0);
    if (!style) {
        QCOMPARE(solid.count(), 1);
        QCOMPARE(solid.first().first().value<QColor>(), none);
        QCOMPARE(gradient.count(), 0);
        return;
    }
    QCOMPARE(solid.count(), 0);
    QCOMPARE(gradient.count(), 1);
    QCOMPARE(gradient.first().at(0).value<QColor>(), none);
    QCOMPARE(gradient.first().at(1).value<QColor>(), none);
    // Both colours of the gradient are cleared, but its direction survives the deletion.
    QCOMPARE(int(gradient.first().at(2).value<Qt::BrushStyle>()), style);
}

void TestGeometryDialog::bandsAtTwoScreens_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("headerEnd");
    QTest::addColumn<int>("painted");
    QTest::addColumn<int>("closeIcon");
    QTest::addColumn<int>("deleteIcon");
    // bottom() of a QRect is top + height - 1. A header of 35 from 10 ends at 44, and one of 70
    // from 20 ends at 89, so the height doubles exactly although 89 is not twice 44.
    QTest::newRow("1920 x 1080") << QRect(0, 0, 1920, 1080) << 10 << 44 << 31 << 20 << 30;
    QTest::newRow("3840 x 2160") << QRect(0, 0, 3840, 2160) << 20 << 89 << 62 << 40 << 60;
}

void TestGeometryDialog::bandsAtTwoScreens()
{
    QFETCH(QRect, screen);
    QFETCH(int, top);
    QFETCH(int, headerEnd);
    QFETCH(int, painted);
    QFETCH(int, closeIcon);
    QFETCH(int, deleteIcon);
    DesignScreen design(screen);
    KtGeometryPropertyWidget dialog;
    // The same size for both rows, so the differences in the table come from the screen and not
    // from the dialog.
    dialog.resize(580, 500);
    QImage image(dialog.size(), QImage::Format_ARGB32);
    // Runs the painting of a dialog that is not on the screen, before the measures are read. The
    // image is only somewhere to paint; its pixels are not compared.
    dialog.render(&image);
    QCOMPARE(dialog.headerRect().top(), top);
    QCOMPARE(dialog.headerRect().bottom(), headerEnd);
    // The body starts at the same height as the header and not below it.
    QCOMPARE(dialog.bodyRect().top(), top);
    QCOMPARE(dialog.tab(0)->paintedHeight(), painted);
    QCOMPARE(dialog.closeButton()->iconSize(), QSize(closeIcon, closeIcon));
    QCOMPARE(dialog.deleteFillButton()->iconSize(), QSize(deleteIcon, deleteIcon));
}

void TestGeometryDialog::dragsWithTheLeftButton()
{
    KtGeometryPropertyWidget dialog;
    dialog.resize(580, 500);
    dialog.move(100, 100);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog, KtTests::kWaitMs));
    // Read back after showing, because a window manager may put the window somewhere other than
    // asked.
    const QPoint start = dialog.pos();
    // An empty spot of the body, below the pages.
    const QPoint spot(290, 490);
    const auto drag = [&](Qt::MouseButton button) {
        QTest::mousePress(&dialog, button, {}, spot);
        // Gives the global position too, worked out while the dialog is still in its old place.
        // The held button goes in the buttons argument, since a move has none that caused it.
        QMouseEvent move(QEvent::MouseMove, spot + QPoint(30, 20), dialog.mapToGlobal(spot + QPoint(30, 20)), Qt::NoButton,
                         button, {});
        QApplication::sendEvent(&dialog, &move);
        QTest::mouseRelease(&dialog, button, {}, spot + QPoint(30, 20));
    };
    // The right button goes first: it must leave the dialog alone, so start still holds for the
    // left drag.
    drag(Qt::RightButton);
    QCOMPARE(dialog.pos(), start);
    drag(Qt::LeftButton);
    QCOMPARE(dialog.pos(), start + QPoint(30, 20));
}

void TestGeometryDialog::aSolidPick()
{
    KtColorFillPropertyPage page;
    // Gives both gradient panels a colour, so that the solid pick has something to clear.
    page.setGradient(Qt::red, Qt::green, Qt::VerPattern);
    QSignalSpy solid(&page, SIGNAL(colorSelectionChange(QColor)));
    QSignalSpy gradient(&page, SIGNAL(colorGradientChange(QColor,QColor,Qt::BrushStyle)));
    buttonOf(page.solidPanel(), QColor(0, 0, 128))->click();
    QCOMPARE(solid.count(), 1);
    QCOMPARE(solid.first().first().value<QColor>(), QColor(0, 0, 128));
    QCOMPARE(marked(page.solidPanel()), QList<KtSvgToolButton*>{buttonOf(page.solidPanel(), QColor(0, 0, 128))});
    QVERIFY(marked(page.gradientPanel1()).isEmpty());
    QVERIFY(marked(page.gradientPanel2()).isEmpty());
    // Both gradient picks are forgotten: one new pick in panel 2 reports nothing.
    buttonOf(page.gradientPanel2(), Qt::red)->click();
    QCOMPARE(gradient.count(), 0);
    // A gradient with one colour is incomplete, so the page still counts its last fill as solid.
    QCOMPARE(page.lastKind(), int(KtColorFillPropertyPage::Solid));
}

void TestGeometryDialog::gradientNeedsBothColours()
{
    KtColorFillPropertyPage page;
    QSignalSpy gradient(&page, SIGNAL(colorGradientChange(QColor,QColor,Qt::BrushStyle)));
    page.gradientRadio()->click();
    // The radio button switches the stack to the gradient page, index 1.
    QCOMPARE(page.stack()->currentIndex(), 1);
    buttonOf(page.gradientPanel1(), QColor(255, 255, 0))->click();
    QCOMPARE(gradient.count(), 0);
    buttonOf(page.gradientPanel2(), QColor(0, 0, 128))->click();
    QCOMPARE(gradient.count(), 1);
    QCOMPARE(gradient.first().at(0).value<QColor>(), QColor(255, 255, 0));
    QCOMPARE(gradient.first().at(1).value<QColor>(), QColor(0, 0, 128));
    // 9 is Qt::HorPattern, the direction used when the user has chosen none.
    QCOMPARE(int(gradient.first().at(2).value<Qt::BrushStyle>()), 9);
    // From then on every pick reports the whole gradient.
    buttonOf(page.gradientPanel1(), Qt::red)->click();
    QCOMPARE(gradient.count(), 2);
}

void TestGeometryDialog::gradientStyle()
{
    KtColorFillPropertyPage page;
    page.gradientRadio()->click();
    buttonOf(page.gradientPanel1(), Qt::red)->click();
    buttonOf(page.gradientPanel2(), Qt::green)->click();
    // Created after both picks, so the one report counted below comes from the change of
    // direction.
    QSignalSpy gradient(&page, SIGNAL(colorGradientChange(QColor,QColor,Qt::BrushStyle)));
    page.styleCombo()->setCurrentIndex(page.styleCombo()->findText(QStringLiteral("Forward Diagonal")));
    QCOMPARE(gradient.count(), 1);
    // 13 is Qt::FDiagPattern.
    QCOMPARE(int(gradient.first().at(2).value<Qt::BrushStyle>()), 13);
}

void TestGeometryDialog::halfTransparentLineColourMarksNothing()
{
    KtLineStylePropertyPage page;
    page.setLineColor(Qt::red);
    QCOMPARE(marked(page.colorPanel()).size(), 1);
    // The same red as before, with alpha 128. The mark has to go, so matching a button takes alpha
    // into account.
    page.setLineColor(QColor(255, 0, 0, 128));
    QVERIFY(marked(page.colorPanel()).isEmpty());
}

void TestGeometryDialog::transparencySliderDrag()
{
    KtLineStylePropertyPage page;
    KtSlider* slider = page.transparencySlider();
    // 51 is a fifth of 255, so the slider cannot make a line wholly transparent.
    QCOMPARE(slider->minimum(), 51);
    QCOMPARE(slider->maximum(), 255);
    page.setTransparency(200);
    QSignalSpy begin(&page, SIGNAL(beginTransparencyChanged(int)));
    QSignalSpy changing(&page, SIGNAL(transparencyChanged(int)));
    QSignalSpy value(&page, SIGNAL(transparencyValueChanged(int)));
    QSignalSpy end(&page, SIGNAL(endTransparencyChanged(int)));
    // Pressing the handle opens the drag and reports the value from before it, 200. Each of the
    // two moves then sends both change signals, and letting go sends the end signal once with the
    // last value, 120.
    slider->setSliderDown(true);
    slider->setSliderPosition(160);
    slider->setSliderPosition(120);
    slider->setSliderDown(false);
    QCOMPARE(begin.count(), 1);
    QCOMPARE(begin.first().first().toInt(), 200);
    QCOMPARE(changing.count(), 2);
    QCOMPARE(value.count(), 2);
    QCOMPARE(end.count(), 1);
    QCOMPARE(end.first().first().toInt(), 120);
}

void TestGeometryDialog::setThicknessIsSilent()
{
    KtGeometryPropertyWidget dialog;
    QSignalSpy once(&dialog, SIGNAL(thicknessValueChanged(int)));
    dialog.setLineThickness(7);
    // The slider did take the value, so the silence checked next does not come from an ignored
    // call.
    QCOMPARE(dialog.linePage()->thicknessSlider()->value(), 7);
    QCOMPARE(once.count(), 0);
    // A change of the user's still reports.
    dialog.linePage()->thicknessSlider()->setValue(9);
    QCOMPARE(once.count(), 1);
}

void TestGeometryDialog::colourDialog_data()
{
    QTest::addColumn<QColor>("answer");
    QTest::addColumn<bool>("reported");
    QTest::newRow("a colour that is in the grid of no button") << QColor(10, 20, 30) << true;
    // An invalid QColor stands for a dialog that was confirmed although nothing was picked in it.
    QTest::newRow("confirmed without a pick") << QColor() << false;
}

void TestGeometryDialog::colourDialog()
{
    QFETCH(QColor, answer);
    QFETCH(bool, reported);
    RecordingTools tools;
    KtColorSelectionPanel panel;
    panel.setColor(Qt::red);
    // Marks the red button, so that each row can tell whether the mark was kept or dropped.
    panel.selectMatchingButton();
    QSignalSpy picks(&panel, SIGNAL(colorSelectionChange(QColor)));
    // The dialog's answer as it comes back from exec().
    QTimer::singleShot(0, [] {
        // The row with an answer opens no dialog. Should the timer fire there, the cast of a null
        // widget gives null and nothing happens.
        if (auto* dialog = qobject_cast<KtColorsDialog*>(QApplication::activeModalWidget())) {
            QVERIFY(modalDialogOpen);
            // Ends the dialog with result 1 but without a pick.
            dialog->done(1);
        }
    });
    if (answer.isValid()) {
        // A pick of the dialog is a press on the screen; its answer is handed over as exec() ends.
        panel.takeBrowsedColor(1, answer);
    } else {
        // Does not return until the timer above has closed the dialog.
        panel.onBrowseColor();
        // The tools are hidden while the dialog is open and brought back afterwards, in that order
        // and once each.
        QCOMPARE(tools.calls, (QStringList{QStringLiteral("visible 0"), QStringLiteral("visible 1")}));
        QVERIFY(!modalDialogOpen);
    }
    QCOMPARE(picks.count(), reported ? 1 : 0);
    if (reported) {
        QCOMPARE(picks.first().first().value<QColor>(), answer);
        QCOMPARE(panel.color(), answer);
        // (10, 20, 30) belongs to no button, so the panel takes the colour and the old mark on red
        // disappears.
        QVERIFY(marked(&panel).isEmpty());
    } else {
        // Nothing changed: the panel keeps its colour and its mark.
        QCOMPARE(panel.color(), QColor(Qt::red));
        QCOMPARE(marked(&panel).size(), 1);
    }
}

KT_TEST(TestGeometryDialog)
#include "TestGeometryDialog.moc"
