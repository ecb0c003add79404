// The framed dialog bases, the timed message box and the colour picker.
#include "widget/KtBaseDialog.h"
#include "widget/KtColorsDialog.h"
#include "widget/KtDialog.h"
#include "widget/KtSvgToolButton.h"
#include "widget/KtTimeMsgBox.h"

#include "utils/tests/DesignScreen.h"
#include "utils/tests/PrimaryScreenOverride.h"
#include "KitTestHelpers.h"
#include "KtTestRegistry.h"
#include "KtTestWaits.h"

#include "KtGuiWidget/KtLabel.h"
#include "KtGuiWidget/KtSToolButton.h"
#include "platform/FakeScreenGrab.h"

#include <QApplication>
#include <QBoxLayout>
#include <QLabel>
#include <QPropertyAnimation>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

using namespace KitTest;

namespace {

// A KtDialog as its subclasses build one: the title row first in the main layout.
class PlainDialog : public KtDialog
{
public:
    // The title layout goes in first and the stretch after it takes up the remaining height, so
    // the title row stays at the top, where the drag and paint tests look for it.
    PlainDialog() : KtDialog(QStringLiteral("Settings"))
    {
        auto* column = new QVBoxLayout(this);
        column->addLayout(getTitleLayout());
        column->addStretch();
        resize4K(400, 200);
    }
};

// Sends the press straight to the given widget, even where a child button covers the point. The
// local position is worked out from the global one, so both agree wherever the widget stands.
// sendEvent returns only after the handler has run, so the caller can check the outcome on its
// next line.
void pressAt(QWidget* widget, const QPoint& global)
{
    QMouseEvent event(QEvent::MouseButtonPress, widget->mapFromGlobal(global), global, Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// The same direct route for a move with no button held, which is hovering and not dragging.
void moveTo(QWidget* widget, const QPoint& global)
{
    QMouseEvent event(QEvent::MouseMove, widget->mapFromGlobal(global), global, Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// The result is in global coordinates, as pressAt and moveTo expect. The widget must already have
// its final place, so call this only after the dialog is shown.
QPoint centreOf(QWidget* widget)
{
    return widget->mapToGlobal(widget->rect().center());
}

// Searches the box's whole child tree, so it sees a fade only if the animation is parented
// somewhere below the box. An animation that was stopped but still exists does not count.
bool runningFade(QWidget* box)
{
    for (QPropertyAnimation* fade : box->findChildren<QPropertyAnimation*>())
        if (fade->state() == QAbstractAnimation::Running)
            return true;
    return false;
}

} // namespace

class TestDialogs : public QObject
{
    Q_OBJECT

private slots:
    void dialogDragsByItsTitleBand_data();
    void dialogDragsByItsTitleBand();
    void dialogPaintsBandAndBody();
    void dialogEscapeActsAsCloseButton();
    void baseDialogPlacementAndTitle();

    void timeMsgBoxSizeAndPlace_data();
    void timeMsgBoxSizeAndPlace();
    void timeMsgBoxNewMessageStopsTheFade();
    void timeMsgBoxStyles();

    void colorsDialogPicksUnderThePointer();
    void colorsDialogButtonAreas();
    void colorsDialogGivesBackCursorAndGrab_data();
    void colorsDialogGivesBackCursorAndGrab();
    void colorsDialogCursorFollowsThePointer();

    void cleanup();
};

// Qt Test runs this after each test function and each data row, also after a failed one. The
// cursor stack and the message box are shared by the whole process, so anything left behind would
// leak into the next test.
void TestDialogs::cleanup()
{
    // Override cursors form a stack and one restore removes one entry, hence the loop.
    // overrideCursor() returns null once the stack is empty.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    KtTimeMsgBox::instance()->hide();
}

// With a title height of 25 the rows 1 to 24 drag, and with 33 the rows 1 to 32. The rows here sit
// on both sides of each limit, so a shift by one pixel shows up.
void TestDialogs::dialogDragsByItsTitleBand_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<bool>("movable");
    QTest::addColumn<int>("pressY");
    QTest::addColumn<bool>("drags");

    const QRect hd(0, 0, 1920, 1080);
    const QRect qhd(0, 0, 2560, 1440);
    QTest::newRow("1080: top row never drags") << hd << true << 0 << false;
    QTest::newRow("1080: first band row") << hd << true << 1 << true;
    QTest::newRow("1080: last band row (24)") << hd << true << 24 << true;
    QTest::newRow("1080: below the band") << hd << true << 25 << false;
    QTest::newRow("1440: band of 33, row 32 drags") << qhd << true << 32 << true;
    QTest::newRow("1440: row 33 is below") << qhd << true << 33 << false;
    // Row 10 lies well inside the band, so only the movable flag can be what stops this drag.
    QTest::newRow("not movable: no drag in the band") << hd << false << 10 << false;
}

void TestDialogs::dialogDragsByItsTitleBand()
{
    QFETCH(QRect, screen);
    QFETCH(bool, movable);
    QFETCH(int, pressY);
    QFETCH(bool, drags);
    // The design screen has to be in place before the dialog is built, because the dialog's sizes
    // follow from it.
    DesignScreen guard(screen);
    PlainDialog dialog;
    dialog.setMovable(movable);
    dialog.move(300, 200);
    // The title height grows with the screen height: 25 * 1440 / 1080 = 33.3, which gives 33.
    QCOMPARE(dialog.titleHeight(), screen.height() == 1440 ? 33 : 25);

    // The pointer travels by (20, 15) between press and release, so a dialog that starts at (300,
    // 200) ends at (320, 215) if it drags and stays put if it does not.
    press(&dialog, QPoint(50, pressY));
    moveHeld(&dialog, QPoint(70, pressY + 15));
    release(&dialog, QPoint(70, pressY + 15));
    QCOMPARE(dialog.pos(), drags ? QPoint(320, 215) : QPoint(300, 200));
    // After the release moves do nothing.
    moveHeld(&dialog, QPoint(90, pressY + 30));
    // A drag that outlived the release would show here as a further shift away from (320, 215).
    QCOMPARE(dialog.pos(), drags ? QPoint(320, 215) : QPoint(300, 200));
}

void TestDialogs::dialogPaintsBandAndBody()
{
    DesignScreen guard(QRect(0, 0, 1920, 1080));
    PlainDialog dialog;
    const QImage picture = render(&dialog);
    QCOMPARE(picture.size(), QSize(400, 200));
    // The band is the title height plus one row (left of the title, which is centred).
    QVERIFY(near(picture.pixelColor(20, 12), Qt::black));
    // The title height is 25 at this screen size, so the band covers the 26 rows 0 to 25 and this
    // is its last one.
    QVERIFY(near(picture.pixelColor(20, 25), Qt::black));
    // The wide tolerance of 60 makes the negated check stricter: the pixel must be clearly lighter
    // than black, not just slightly off.
    QVERIFY(!near(picture.pixelColor(20, 27), Qt::black, 60));
    // Below the band the body gradient runs from rgb(236,240,244) to rgb(203,215,221).
    QVERIFY(near(picture.pixelColor(200, 100), QColor(219, 227, 232), 6));
    // Row 197 is almost at the bottom edge, so the end colour is expected within the tolerance of
    // 6. The check before it takes row 100 of 200, halfway down, where red for example is (236 +
    // 203) / 2 = 219.5, written as 219.
    QVERIFY(near(picture.pixelColor(200, 197), QColor(203, 215, 221), 6));
    // The rounded corner lets the desktop through.
    QCOMPARE(qAlpha(picture.pixel(0, 0)), 0);
}

void TestDialogs::dialogEscapeActsAsCloseButton()
{
    PlainDialog dialog;
    QSignalSpy closed(&dialog, &KtDialog::onCloseSignal);
    // open() shows the dialog modally but returns at once, unlike exec(), so the test can go on to
    // send the key.
    dialog.open();
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QCOMPARE(closed.count(), 1);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));

    dialog.open();
    dialog.getCloseButton()->click();
    // The spy keeps counting across both openings. Two means one signal for each closing; a way of
    // closing that signalled twice would give three.
    QCOMPARE(closed.count(), 2);
    QVERIFY(!dialog.isVisible());

    dialog.setTitle(QStringLiteral("Other"));
    QCOMPARE(dialog.findChild<KtLabel*>()->text(), QStringLiteral("Other"));
}

void TestDialogs::baseDialogPlacementAndTitle()
{
    // The available area is 40 pixels shorter than the full screen, which lets the position check
    // below tell the two apart.
    PrimaryScreenOverride primary(QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040));
    KtBaseDialog dialog;
    QCOMPARE(dialog.size(), QSize(400, 200));
    // Centred in the available area: (1920 - 400) / 2 = 760 and (1040 - 200) / 2 = 420. Centring
    // on the full height of 1080 would give 440.
    QCOMPARE(dialog.pos(), QPoint(760, 420));
    QCOMPARE(dialog.innerWidget()->objectName(), QStringLiteral("KtSaveRecordingWidget"));

    auto* holder = new QVBoxLayout(dialog.innerWidget());
    // Adding the title layout to a layout set on the inner widget makes its widgets children of
    // the inner widget. That is why the lookup by name below can find the label there.
    holder->addLayout(dialog.getTitleLayout(QStringLiteral("Recording"), 30));
    auto* title = dialog.innerWidget()->findChild<QLabel*>(QStringLiteral("KtSaveRecordingWidget_Title"));
    QVERIFY(title);
    // The leading space is part of the label's text, so a comparison with the bare title would
    // fail.
    QCOMPARE(title->text(), QStringLiteral(" Recording"));
    QCOMPARE(title->size(), QSize(400, 30));
    QCOMPARE(title->alignment(), Qt::AlignVCenter);

    dialog.open();
    dialog.findChild<QToolButton*>()->click();
    QVERIFY(!dialog.isVisible());
    // Qt delivers a resize event to a hidden widget only when it is next shown. Showing the dialog
    // first lets the inner widget follow the new size at once.
    dialog.show();
    dialog.resize(500, 260);
    QCOMPARE(dialog.innerWidget()->size(), QSize(500, 260));
}

// A request of (-1000, -1000) means centre the box. Both values must match: the last row has only
// x at -1000 and expects the box at exactly (-1000, 5).
void TestDialogs::timeMsgBoxSizeAndPlace_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QPoint>("requested");
    QTest::addColumn<bool>("centred");

    QTest::newRow("centred on the cursor's screen") << QRect(0, 0, 1920, 1080) << QPoint(-1000, -1000) << true;
    QTest::newRow("centred on a second screen") << QRect(1920, 0, 1920, 1080) << QPoint(-1000, -1000) << true;
    QTest::newRow("a given point") << QRect(0, 0, 1920, 1080) << QPoint(100, 200) << false;
    QTest::newRow("only x is -1000: not centred") << QRect(0, 0, 1920, 1080) << QPoint(-1000, 5) << false;
}

void TestDialogs::timeMsgBoxSizeAndPlace()
{
    QFETCH(QRect, screen);
    QFETCH(QPoint, requested);
    QFETCH(bool, centred);
    DesignScreen guard(screen);
    KtTimeMsgBox* box = KtTimeMsgBox::instance();
    box->showMessage(QStringLiteral("The shape was not recognised"), requested.x(), requested.y());

    // Read after showMessage, because the label's size depends on the text. The box adds 40 pixels
    // to its width and 20 to its height, so the check holds for whatever font the machine has.
    const QLabel* label = box->findChild<QLabel*>();
    const QSize expected = label->size() + QSize(40, 20);
    QCOMPARE(box->size(), expected);
    QVERIFY(box->isVisible());
    // The box is one shared instance, so an earlier fade could have left it partly transparent.
    QCOMPARE(box->windowOpacity(), 1.0);
    if (centred)
        QCOMPARE(box->geometry().center(), screen.center());
    else
        QCOMPARE(box->pos(), requested);
}

void TestDialogs::timeMsgBoxNewMessageStopsTheFade()
{
    KtTimeMsgBox* box = KtTimeMsgBox::instance();
    box->showMessage(QStringLiteral("First"), 10, 10);
    // Starts the fade directly instead of waiting for the display time to run out. The slot is
    // called by its name as a string, so renaming it breaks this only at run time, where
    // invokeMethod returns false.
    QVERIFY(QMetaObject::invokeMethod(box, "on_timeout_slot"));
    QVERIFY(runningFade(box));
    // Waits until the fade has really lowered the opacity, so the second message arrives in the
    // middle of it and has something to restore.
    QTRY_VERIFY_WITH_TIMEOUT(box->windowOpacity() < 1.0, 10000);

    box->showMessage(QStringLiteral("Second"), 10, 10);
    QVERIFY(!runningFade(box));
    QCOMPARE(box->windowOpacity(), 1.0);
    // Until its own fade begins, two seconds on (past the moment the first fade would have closed
    // the box), the second message stays up at full opacity.
    qreal lowest = 1.0;
    // The lambda runs anew at each poll and ends the wait once the second message's own fade is
    // running. A comma outside parentheses in its body would split the macro's arguments.
    QTRY_VERIFY_WITH_TIMEOUT([&] {
        if (runningFade(box))
            return true;
        // Keeps the lowest opacity seen so far and counts a hidden box as 0, so both a dip and an
        // early close would show in the final comparison.
        lowest = qMin(lowest, box->isVisible() ? box->windowOpacity() : 0.0);
        return false;
    }(), 10000);
    QVERIFY(box->isVisible());
    QCOMPARE(lowest, 1.0);
    // Its own fade then runs out as usual.
    QTRY_VERIFY_WITH_TIMEOUT(!box->isVisible(), 10000);
}

void TestDialogs::timeMsgBoxStyles()
{
    KtTimeMsgBox* box = KtTimeMsgBox::instance();
    box->setTextStyle(QFont(QStringLiteral("Verdana"), 18, 75), QColor(10, 20, 30));
    // The style sheets are compared as whole strings, so order, spacing and units all matter. The
    // font's size of 18 is written in px, and the text colour is written without its alpha.
    QCOMPARE(box->findChild<QLabel*>()->styleSheet(),
             QStringLiteral("QLabel{background-color:transparent;color:rgb(10,20,30);font-family: \"Verdana\";"
                            "font-size:18px;font-weight:75;}"));
    box->setBackgroundStyle(QColor(1, 2, 3, 150), 12);
    QWidget* panel = box->findChild<QLabel*>()->parentWidget();
    // Unlike the text colour, the background keeps its alpha as a fourth number, here 150.
    QCOMPARE(panel->styleSheet(), QStringLiteral("QWidget{background-color:rgb(1,2,3,150);border-radius:12px;}"));
    // Back to the look the rest of the program expects.
    box->setTextStyle(QFont(QStringLiteral("Arial"), 24, 75), Qt::white);
    box->setBackgroundStyle(QColor(0, 0, 0, 100), 8);
}

void TestDialogs::colorsDialogPicksUnderThePointer()
{
    // A second screen to the right of the first: a press at global x 2000 reads its column 80.
    const QRect second(1920, 0, 1920, 1080);
    DesignScreen guard(second);
    // Created before the dialog, so it is in place for the whole of the dialog's life and is
    // destroyed after it.
    Platform::FakeScreenGrab desktop;
    KtColorsDialog dialog;
    dialog.show();
    QVERIFY(!dialog.selectedColor().isValid());

    pressAt(&dialog, QPoint(2000, 300));
    // The grab is requested in global coordinates, for the second screen only. value(0) yields a
    // null rectangle if nothing was requested, so the comparison fails cleanly.
    QCOMPARE(desktop.requests.value(0), second);
    QCOMPARE(dialog.selectedColor(), desktop.colourAt(QPoint(2000, 300)));
    QCOMPARE(dialog.findChildren<KtLabel*>().value(0)->text(), desktop.colourAt(QPoint(2000, 300)).name());
    QVERIFY(dialog.isVisible());
}

void TestDialogs::colorsDialogButtonAreas()
{
    DesignScreen guard(QRect(0, 0, 1920, 1080));
    Platform::FakeScreenGrab desktop;
    {
        KtColorsDialog dialog;
        dialog.show();
        // This point lies outside both button areas, so the press only picks a colour and the
        // dialog stays open for the next one.
        pressAt(&dialog, QPoint(700, 500));
        const QColor picked = dialog.selectedColor();
        // The OK button's area accepts and keeps the colour picked before.
        pressAt(&dialog, centreOf(dialog.findChild<KtSToolButton*>()));
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.selectedColor(), picked);
    }
    {
        KtColorsDialog dialog;
        dialog.show();
        KtSvgToolButton* close = nullptr;
        // The dialog can hold several buttons of this type; the enabled one is taken to be the
        // close button. If more than one were enabled, the last would win.
        for (KtSvgToolButton* button : dialog.findChildren<KtSvgToolButton*>())
            if (button->isEnabled())
                close = button;
        QVERIFY(close);
        // The close area rejects and still takes the colour under the press.
        const QPoint at = close->mapToGlobal(QPoint(3, 3));
        pressAt(&dialog, at);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.selectedColor(), desktop.colourAt(at));
    }
}

void TestDialogs::colorsDialogGivesBackCursorAndGrab_data()
{
    QTest::addColumn<QString>("close");
    QTest::newRow("Escape") << "escape";
    QTest::newRow("owner hides it") << "hide";
    QTest::newRow("OK") << "ok";
}

void TestDialogs::colorsDialogGivesBackCursorAndGrab()
{
    QFETCH(QString, close);
    Platform::FakeScreenGrab desktop;
    KtColorsDialog dialog;
    dialog.show();
    // The dialog takes the mouse only after a short delay, so the test has to poll for the grab.
    // The cast gives both sides of the comparison the same type.
    QTRY_COMPARE(QWidget::mouseGrabber(), static_cast<QWidget*>(&dialog));
    // Moving over the picking area is what sets the override cursor. Without this step the check
    // after closing would prove nothing.
    moveTo(&dialog, dialog.mapToGlobal(QPoint(150, 150)));
    QVERIFY(QApplication::overrideCursor());

    if (close == "escape")
        QTest::keyClick(&dialog, Qt::Key_Escape);
    else if (close == "hide")
        dialog.hide();
    else
        dialog.on_ok_slot();
    QVERIFY(!dialog.isVisible());
    QVERIFY(!QApplication::overrideCursor());
    QCOMPARE(QWidget::mouseGrabber(), static_cast<QWidget*>(nullptr));

    // Closed within the grab delay: the delayed grab does not take the mouse afterwards.
    dialog.show();
    // Rejecting straight after show(), with no event loop in between, leaves the delayed grab
    // still pending when the dialog closes.
    dialog.reject();
    // The wait has to outlast the grab delay, or the last check would pass before a late grab had
    // its chance.
    QVERIFY(KtTests::timersDueWithinFired(400));
    QCOMPARE(QWidget::mouseGrabber(), static_cast<QWidget*>(nullptr));
}

void TestDialogs::colorsDialogCursorFollowsThePointer()
{
    DesignScreen guard(QRect(0, 0, 1920, 1080));
    KtColorsDialog dialog;
    dialog.show();
    moveTo(&dialog, dialog.mapToGlobal(QPoint(150, 150)));
    // BitmapCursor is the shape Qt reports for a cursor made from a picture. Over the OK button
    // the shape changes to the plain arrow, and moving away brings the picture back.
    QCOMPARE(QApplication::overrideCursor()->shape(), Qt::BitmapCursor);
    QCOMPARE(QApplication::overrideCursor()->hotSpot(), QPoint(5, 30));
    moveTo(&dialog, centreOf(dialog.findChild<KtSToolButton*>()));
    QCOMPARE(QApplication::overrideCursor()->shape(), Qt::ArrowCursor);
    moveTo(&dialog, dialog.mapToGlobal(QPoint(150, 150)));
    QCOMPARE(QApplication::overrideCursor()->shape(), Qt::BitmapCursor);
    // One override at a time: closing leaves none behind.
    dialog.reject();
    // The cursor changed three times. Had each change pushed its own entry on the stack, a single
    // restore would leave two behind.
    QVERIFY(!QApplication::overrideCursor());
}

// The test class is declared in a source file, so moc's output has to be included after it, on the
// next line.
KT_TEST(TestDialogs)
#include "TestDialogs.moc"
