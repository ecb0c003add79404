// The tool programs' scaling rule and fonts, window bases, message boxes, slider and SVG pictures,
// on primary screens the tests set.
#include "KtTestRegistry.h"

#include "KtDialogBase.h"
#include "KtLineEdit.h"
#include "KtMessageBox.h"
#include "KtSlider.h"
#include "KtSvgTransformPng.h"
#include "KtTimeMsgBox.h"
#include "KtToolBase.h"
#include "KtWidgetBase.h"
#include "ToolScale.h"
#include "scaledFont.h"

#include "platform/FakeTouchKeyboard.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QPropertyAnimation>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// All these screens start at (0, 0), so expected positions can be read as plain screen
// coordinates. Tests that need a task bar or a wider desktop pass further rectangles to the
// override.
QRect screenOf(int w, int h)
{
    return QRect(0, 0, w, h);
}

// Delivers the event straight to the widget's handler, so its effect is there when the call
// returns and no event loop is needed. `at` is local to the widget; the global position is worked
// out from where the widget stands at that moment, which matters once a drag has moved it.
void sendMouse(QWidget& widget, QEvent::Type type, const QPoint& at, Qt::MouseButton button)
{
    // Qt reports the buttons still held after the event, so a release of the single button leaves
    // none.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, at, widget.mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

// The bubble's running fade other than `old`; null while there is none.
QPropertyAnimation* newFadeOf(QWidget& bubble, const QPointer<QPropertyAnimation>& old)
{
    // Fades that have stopped but are not yet deleted may still be children of the bubble, so the
    // state is checked as well. If `old` has been deleted, its QPointer compares as null and rules
    // out nothing.
    for (QPropertyAnimation* fade : bubble.findChildren<QPropertyAnimation*>()) {
        if (fade != old && fade->state() == QAbstractAnimation::Running)
            return fade;
    }
    return nullptr;
}

// A frame whose protected parts the tests read.
class OpenWidgetBase : public KtWidgetBase
{
public:
    using KtTitleFrame::closeSquare;
    using KtTitleFrame::titleHeight;
};

// Runs `act` on the modal box once it is up.
void whenModal(std::function<void(KtMessageBox&)> act)
{
    // Call this before opening the box: showing it modally blocks the caller, and the zero timer
    // then fires inside the box's own event loop. `act` is copied into the timer, but whatever it
    // captures by reference must live until the box has closed.
    QTimer::singleShot(0, [act] {
        auto* box = qobject_cast<KtMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        act(*box);
    });
}

// Sorted by x because findChildren() follows the object tree, not the places on screen. An index
// into the result therefore counts from the left, as the expected texts and codes do.
QList<QToolButton*> buttonsOf(QWidget& box)
{
    QList<QToolButton*> buttons = box.findChildren<QToolButton*>();
    std::sort(buttons.begin(), buttons.end(), [](QToolButton* a, QToolButton* b) { return a->x() < b->x(); });
    return buttons;
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in `_data` fills the table for the
// one it is named after. Screen settings are local to a test, but the two bubble tests share the
// one object from KtTimeMsgBox::instance(), so each has to leave it closed.
class TestToolWidgets : public QObject
{
    Q_OBJECT

private slots:
    void scalingTable_data();
    void scalingTable();
    void fonts_data();
    void fonts();

    void titleBarDragsTheWindow();
    void closeIconClosesOnlyOnARelease();
    void frameAt3840();
    void moveToCenterUsesTheAvailableArea();
    void watchOutlivesItsParent();
    void lineEditTogglesTheKeyboard();

    void messageBoxCodes_data();
    void messageBoxCodes();
    void messageBoxClosedByEscapeIsCancel();
    void messageBoxAt3840();

    void sliderStyle_data();
    void sliderStyle();
    void bubbleIsCentredOnTheDesktopInPlainPixels();
    void bubbleShownDuringTheFadeStaysItsFullTime();

    void svgSizes();
};

// The expected values follow from a design size of 1920 x 1080. Widths grow by width / 1920,
// heights by height / 1080, single values by the larger of the two, and no factor falls below 1.
// Whole-number results lose their fraction: at 2880 wide, 75 * 1.5 = 112.5 gives 112.
void TestToolWidgets::scalingTable_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<int>("width75");
    QTest::addColumn<int>("height25");
    QTest::addColumn<int>("height26");
    QTest::addColumn<int>("single40");
    QTest::addColumn<QSize>("box");
    QTest::addColumn<int>("spacing");
    QTest::newRow("1920 x 1080") << screenOf(1920, 1080) << 75 << 25 << 26 << 40 << QSize(330, 122) << -2;
    // Smaller than the design size in both directions, so the factors stay at 1 and nothing
    // shrinks.
    QTest::newRow("1366 x 768") << screenOf(1366, 768) << 75 << 25 << 26 << 40 << QSize(330, 122) << -2;
    QTest::newRow("1280 x 1024") << screenOf(1280, 1024) << 75 << 25 << 26 << 40 << QSize(330, 122) << -2;
    // Only the height grows here: 25 * 1200 / 1080 = 27.8 gives 27, widths stay as they are, and
    // the single value takes the height's factor, 40 * 1.111 = 44.4, giving 44.
    QTest::newRow("1920 x 1200") << screenOf(1920, 1200) << 75 << 27 << 28 << 44 << QSize(330, 135) << -2;
    QTest::newRow("2560 x 1440") << screenOf(2560, 1440) << 100 << 33 << 34 << 53 << QSize(440, 162) << -2;
    QTest::newRow("2560 x 1600") << screenOf(2560, 1600) << 100 << 37 << 38 << 59 << QSize(440, 180) << -2;
    QTest::newRow("2880 x 1620") << screenOf(2880, 1620) << 112 << 37 << 39 << 60 << QSize(495, 183) << -3;
    // The opposite case, where the width has the larger factor: 40 * 3440 / 1920 = 71.7 gives 71,
    // while heights grow only by 1440 / 1080.
    QTest::newRow("3440 x 1440") << screenOf(3440, 1440) << 134 << 33 << 34 << 71 << QSize(591, 162) << -2;
    QTest::newRow("3840 x 2160") << screenOf(3840, 2160) << 150 << 50 << 52 << 80 << QSize(660, 244) << -4;
}

void TestToolWidgets::scalingTable()
{
    QFETCH(QRect, screen);
    // It needs a name although nothing refers to it again: an unnamed temporary would be destroyed
    // at the end of this statement, before the first check.
    const ToolScreen::Override fixed(screen);
    QTEST(scaleByWidth(75), "width75");
    QTEST(scaleByHeight(25), "height25");
    QTEST(scaleByHeight(26), "height26");
    QTEST(scaleBySingle(40), "single40");
    QTEST(QSize(scaleByWidth(330), scaleByHeight(122)), "box");
    // Negative values are cut towards zero, not rounded down: at 2560 x 1440, -2 * 1.333 = -2.67
    // has to give -2.
    QTEST(scaleByHeight(-2), "spacing");
    // The real form keeps the fraction.
    QCOMPARE(scaleBySingle(qreal(4)), 4 * qMax(1.0, double(singleFactor())));
}

// The expected size is 10 points times the screen factor times 96 / DPI, so a higher DPI does not
// enlarge the text a second time. At 3840 x 2160 and 144 DPI that is 10 * 2 * 96 / 144 = 13.33.
void TestToolWidgets::fonts_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<double>("points");
    QTest::newRow("96 DPI, 1920 x 1080") << screenOf(1920, 1080) << 96 << 10.0;
    QTest::newRow("120 DPI, 1920 x 1080") << screenOf(1920, 1080) << 120 << 8.0;
    QTest::newRow("96 DPI, 3840 x 2160") << screenOf(3840, 2160) << 96 << 20.0;
    QTest::newRow("144 DPI, 3840 x 2160") << screenOf(3840, 2160) << 144 << 13.333334;
}

void TestToolWidgets::fonts()
{
    QFETCH(QRect, screen);
    QFETCH(int, dpi);
    QFETCH(double, points);
    const ToolScreen::Override fixed(screen, dpi);
    // Compared with a tolerance because a size such as 13.33 has no exact form; the table's
    // 13.333334 is itself rounded.
    QVERIFY(qAbs(scaledFont(QStringLiteral("Arial"), 10, QFont::Normal, false).pointSizeF() - points) < 1e-5);
    QVERIFY(qAbs(scaledFont(QFont(QStringLiteral("Arial"), 10)).pointSizeF() - points) < 1e-5);
    // A size set after construction has to be scaled just like one given to a constructor.
    scaledFont later;
    later.setPointSizeF(10);
    QVERIFY(qAbs(later.pointSizeF() - points) < 1e-5);
    // A font sized in pixels keeps its size.
    QFont pixels(QStringLiteral("Arial"));
    // Qt then reports a point size of -1, so there is no point size left that could be scaled.
    pixels.setPixelSize(30);
    QCOMPARE(scaledFont(pixels).pixelSize(), 30);
}

void TestToolWidgets::titleBarDragsTheWindow()
{
    const ToolScreen::Override fixed(screenOf(1920, 1080));
    OpenWidgetBase window;
    window.resize(300, 200);
    window.move(100, 100);
    window.show();
    // A right press neither drags nor arms the close icon; a press below the title bar does not drag.
    sendMouse(window, QEvent::MouseButtonPress, QPoint(20, 10), Qt::RightButton);
    // If the right button did drag, this move would shift the window by (40, 20), and the position
    // check below would show it.
    sendMouse(window, QEvent::MouseMove, QPoint(60, 30), Qt::RightButton);
    sendMouse(window, QEvent::MouseButtonRelease, QPoint(60, 30), Qt::RightButton);
    sendMouse(window, QEvent::MouseButtonPress, QPoint(20, 100), Qt::LeftButton);
    sendMouse(window, QEvent::MouseMove, QPoint(60, 130), Qt::LeftButton);
    sendMouse(window, QEvent::MouseButtonRelease, QPoint(60, 130), Qt::LeftButton);
    QCOMPARE(window.pos(), QPoint(100, 100));
    // Left press in the title bar: the window follows by the displacement, past the screen's edge too.
    sendMouse(window, QEvent::MouseButtonPress, QPoint(20, 10), Qt::LeftButton);
    // The press was at (120, 110) on the screen and this point is at (-100, -200). The
    // displacement (-220, -310) takes the window from (100, 100) to (-120, -210), with no clamping
    // at the screen's edge.
    sendMouse(window, QEvent::MouseMove, QPoint(-200, -300), Qt::LeftButton);
    QCOMPARE(window.pos(), QPoint(-120, -210));
    // Once the window has followed, the pointer is over the same local point as at the press, so
    // the release lands there. It ends the drag and must not count as a close.
    sendMouse(window, QEvent::MouseButtonRelease, QPoint(20, 10), Qt::LeftButton);
    QVERIFY(window.isVisible());
}

void TestToolWidgets::closeIconClosesOnlyOnARelease()
{
    const ToolScreen::Override fixed(screenOf(1920, 1080));
    OpenWidgetBase window;
    window.resize(300, 200);
    window.show();
    QSignalSpy closed(&window, &KtWidgetBase::onClose_signals);
    // The centre, (286, 12), is used again for the dialog below, which is given the same width of
    // 300.
    const QPoint icon = window.closeSquare(300).center();
    // Right-aligned with a margin of 5: 300 - 5 - 16 = 279.
    QCOMPARE(window.closeSquare(300), QRect(279, 5, 16, 16));
    // Released elsewhere: the close is cancelled and the window does not move.
    sendMouse(window, QEvent::MouseButtonPress, icon, Qt::LeftButton);
    sendMouse(window, QEvent::MouseMove, QPoint(100, 10), Qt::LeftButton);
    sendMouse(window, QEvent::MouseButtonRelease, QPoint(100, 10), Qt::LeftButton);
    QCOMPARE(closed.count(), 0);
    QVERIFY(window.isVisible());
    // The icon lies in the title bar, yet a press on it must not start a drag, which would have
    // moved the window by (-186, -2).
    QCOMPARE(window.pos(), QPoint(0, 0));
    sendMouse(window, QEvent::MouseButtonPress, icon, Qt::LeftButton);
    sendMouse(window, QEvent::MouseButtonRelease, icon, Qt::LeftButton);
    // One complete click gives exactly one signal; the cancelled attempt above must not have left
    // anything pending.
    QCOMPARE(closed.count(), 1);
    QVERIFY(!window.isVisible());

    // On a dialog the icon rejects it.
    KtDialogBase dialog(QStringLiteral("Title"));
    dialog.resize(300, 200);
    QSignalSpy rejected(&dialog, &QDialog::rejected);
    dialog.show();
    sendMouse(dialog, QEvent::MouseButtonPress, icon, Qt::LeftButton);
    sendMouse(dialog, QEvent::MouseButtonRelease, icon, Qt::LeftButton);
    QCOMPARE(rejected.count(), 1);
}

// Both factors are 2 on this screen, so the frame's measures double: the icon from 16 to 32 and
// its margin from 5 to 10, which puts it at 600 - 10 - 32 = 558.
void TestToolWidgets::frameAt3840()
{
    const ToolScreen::Override fixed(screenOf(3840, 2160));
    OpenWidgetBase window;
    QCOMPARE(window.titleHeight, 52);
    QCOMPARE(window.closeSquare(600), QRect(558, 10, 32, 32));
    QVERIFY(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    KtDialogBase titled(QStringLiteral("Title"));
    // Staying on top belongs to the plain window base; a dialog made with a title must not have
    // it.
    QVERIFY(!titled.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

void TestToolWidgets::moveToCenterUsesTheAvailableArea()
{
    // A task bar on the left: the area beside it.
    const ToolScreen::Override fixed(screenOf(1920, 1080), 96, QRect(100, 0, 1820, 1080));
    QWidget widget;
    widget.resize(301, 200);
    KtToolBase::moveToCenter(&widget);
    // The area starts at x = 100 and is 1820 wide, so its middle is 100 + 910. Half of the odd
    // width 301 is cut to 150, which gives (860, 440).
    QCOMPARE(widget.pos(), QPoint(100 + 910 - 150, 540 - 100));
    widget.resize(2000, 200);
    KtToolBase::moveToCenter(&widget);
    // Wider than the area, the widget is still centred and not pushed back inside: x becomes 10,
    // left of the area's edge at 100.
    QCOMPARE(widget.x(), 100 + 910 - 1000);

    KtToolBase tool;
    // With this attribute the tool can appear without taking the keyboard focus from the window
    // the user works in.
    QVERIFY(tool.testAttribute(Qt::WA_ShowWithoutActivating));
    tool.watchParent(&widget);
    QVERIFY(tool.isWatchingParent());
    // A null parent is the way to end a watch.
    tool.watchParent(nullptr);
    QVERIFY(!tool.isWatchingParent());
}

void TestToolWidgets::watchOutlivesItsParent()
{
    // A watched window that goes first: the next watch must not reach back into it (the sanitiser
    // build catches a stale pointer here).
    KtToolBase tool;
    // Held by a unique_ptr so that the test, not the end of the scope, decides when the watched
    // window dies.
    auto parent = std::make_unique<QWidget>();
    tool.watchParent(parent.get());
    parent.reset();
    QWidget other;
    tool.watchParent(&other);
    QVERIFY(tool.isWatchingParent());
    tool.watchParent(nullptr);
    QVERIFY(!tool.isWatchingParent());
}

void TestToolWidgets::lineEditTogglesTheKeyboard()
{
    // Stands in for the system's keyboard and has to exist before the clicks, as it counts the
    // toggles they cause.
    Platform::FakeTouchKeyboard keyboard;
    QWidget parent;
    // Declared after its parent so that it is destroyed first; otherwise the parent would try to
    // delete an object on the stack.
    KtLineEdit edit(&parent);
    parent.show();
    QTest::mouseClick(&edit, Qt::LeftButton);
    QTest::mouseClick(&edit, Qt::LeftButton);
    QCOMPARE(keyboard.toggles, 2);
    // Each click toggles, so the second one hides what the first one showed.
    QVERIFY(!keyboard.shown);
}

// `texts` and `codes` run in parallel, from left to right: the button at index i shows texts[i]
// and makes the box return codes[i].
void TestToolWidgets::messageBoxCodes_data()
{
    QTest::addColumn<int>("buttonSet");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QList<int>>("codes");
    const QList<int> ok{QMessageBox::Ok};
    QTest::newRow("0 Yes No") << 0 << QStringList{"Yes", "No"} << QList<int>{QMessageBox::Yes, QMessageBox::No};
    QTest::newRow("1 Yes No Cancel") << 1 << QStringList{"Yes", "No", "Cancel"}
                                     << QList<int>{QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel};
    QTest::newRow("2 Ok Cancel") << 2 << QStringList{"Ok", "Cancel"}
                                 << QList<int>{QMessageBox::Ok, QMessageBox::Cancel};
    QTest::newRow("5 Yes No Save") << 5 << QStringList{"Yes", "No", "Save"}
                                   << QList<int>{QMessageBox::Yes, QMessageBox::No, QMessageBox::Save};
    // The last three rows are numbers without a set of their own, a negative one among them: they
    // have to end in a box with a single Ok.
    QTest::newRow("3 Ok") << 3 << QStringList{"Ok"} << ok;
    QTest::newRow("4 Ok") << 4 << QStringList{"Ok"} << ok;
    QTest::newRow("-1 Ok") << -1 << QStringList{"Ok"} << ok;
}

void TestToolWidgets::messageBoxCodes()
{
    QFETCH(int, buttonSet);
    QFETCH(QStringList, texts);
    QFETCH(QList<int>, codes);
    const ToolScreen::Override fixed(screenOf(1920, 1080));
    // A modal call ends with its first click, so the box is opened once for each button.
    for (int i = 0; i < codes.size(); ++i) {
        QStringList shown;
        // Capturing `i` and `shown` by reference works because showModal() does not return before
        // the box has closed.
        whenModal([&](KtMessageBox& box) {
            const QList<QToolButton*> buttons = buttonsOf(box);
            for (QToolButton* button : buttons)
                shown << button->text();
            buttons.value(i)->click();
        });
        QCOMPARE(KtMessageBox::showModal(QStringLiteral("Text"), buttonSet, QStringLiteral("Title")), codes[i]);
        QCOMPARE(shown, texts);
    }
    // "No" and "Cancel" reject, the others accept.
    KtMessageBox box(QStringLiteral("Text"), 1, QStringLiteral("Title"));
    // Index 1 in set 1 is "No". With the box as context, the timer is dropped if the box goes
    // first.
    QTimer::singleShot(0, &box, [&] { buttonsOf(box).value(1)->click(); });
    // The two results differ on purpose: exec() tells only accepted from rejected, while result()
    // keeps the code of the button that was clicked.
    QCOMPARE(box.exec(), int(QDialog::Rejected));
    QCOMPARE(box.result(), int(QMessageBox::No));
}

void TestToolWidgets::messageBoxClosedByEscapeIsCancel()
{
    whenModal([](KtMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); });
    // In this overload the title comes before the button set. Set 0 has only Yes and No, yet
    // Escape returns Cancel, so a caller must expect that code even from a box that shows no such
    // button.
    QCOMPARE(KtMessageBox::showModal(QStringLiteral("Text"), QStringLiteral("Title"), 0), int(QMessageBox::Cancel));
}

void TestToolWidgets::messageBoxAt3840()
{
    const ToolScreen::Override fixed(screenOf(3840, 2160));
    // One long word without a space gives the label nowhere to break, and the box still has to
    // keep its size of 330 x 122 times 2.
    KtMessageBox box(QString(200, QLatin1Char('w')), 0, QStringLiteral("Title"));
    QCOMPARE(box.size(), QSize(660, 244));
    const QMargins margins = box.layout()->contentsMargins();
    QCOMPARE(margins, QMargins(40, 80, 40, 20));
    QToolButton* button = buttonsOf(box).value(0);
    QCOMPARE(button->size(), QSize(150, 50));
    QVERIFY(button->styleSheet().contains(QLatin1String("border-radius:8px;")));
    QVERIFY(box.findChild<QLabel*>()->wordWrap());
    // Takes over from the first override for what is created from here on. The radius of 4 then
    // becomes 4 * 1.33333 = 5.33333, with its fraction kept, where the box above had 8.
    const ToolScreen::Override design(screenOf(2560, 1440));
    QVERIFY(KtMessageBox::createMessageButton(QStringLiteral("Ok"))->styleSheet().contains("border-radius:5.33333px;"));
}

void TestToolWidgets::sliderStyle_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QStringList>("parts");
    QTest::newRow("1920 x 1080") << screenOf(1920, 1080)
                                 << QStringList{"height: 10px;", "margin: 3px 2px;", "padding-left:-3px;",
                                                "padding-right:-3px;", "border-radius: 6px;", "width: 28px;",
                                                "height: 28px;", "margin: -10px 0px;"};
    QTest::newRow("3840 x 2160") << screenOf(3840, 2160)
                                 << QStringList{"height: 20px;", "margin: 6px 4px;", "padding-left:-6px;",
                                                "border-radius: 12px;", "width: 56px;", "margin: -20px 0px;"};
    // The width factor is 1 here, but the handle still grows with the larger factor: 28 * 1.1111 =
    // 31.1111. Some values keep their fraction, while the vertical margin of 3 stays whole
    // although 3 * 1.1111 is 3.33.
    QTest::newRow("1920 x 1200") << screenOf(1920, 1200)
                                 << QStringList{"margin: 3px 2.22222px;", "border-radius: 6.66667px;",
                                                "width: 31.1111px;"};
}

void TestToolWidgets::sliderStyle()
{
    QFETCH(QRect, screen);
    QFETCH(QStringList, parts);
    const ToolScreen::Override fixed(screen);
    const QString blueBefore = KtSlider::customStyleSheet(false);
    // A match anywhere in the sheet is enough here; which rule a value stands in is checked only
    // for the pages below.
    for (const QString& part : parts)
        QVERIFY2(blueBefore.contains(part), qPrintable(part));
    QVERIFY(blueBefore.startsWith(QLatin1String("QSlider{background: transparent;}QSlider::groove:horizontal")));
    // The blue side swaps; each page keeps its border.
    const QString blueAfter = KtSlider::customStyleSheet(true);
    // Cuts out one rule, from its selector up to the closing brace, so that a colour in another
    // rule cannot satisfy a check.
    const auto page = [](const QString& sheet, const char* which) {
        const int from = sheet.indexOf(QLatin1String(which));
        return sheet.mid(from, sheet.indexOf(QLatin1Char('}'), from) - from);
    };
    QVERIFY(page(blueBefore, "QSlider::sub-page").contains("#5DCCFF"));
    QVERIFY(page(blueAfter, "QSlider::sub-page").contains("#575757"));
    QVERIFY(page(blueAfter, "QSlider::add-page").contains("#5DCCFF"));
    QVERIFY(page(blueAfter, "QSlider::sub-page").contains("border: 1px solid #4A708B;"));
    QVERIFY(page(blueAfter, "QSlider::add-page").contains("border: 1px solid #777;"));
    KtSlider slider(Qt::Horizontal);
    slider.setCustomStyle(true);
    // The widget builds its sheet anew, so this holds only while the same screen is still set.
    QCOMPARE(slider.styleSheet(), blueAfter);
}

void TestToolWidgets::bubbleIsCentredOnTheDesktopInPlainPixels()
{
    // The desktop is wider than the primary screen, 5760 against 3840, so centring on the wrong
    // one would show.
    const ToolScreen::Override fixed(screenOf(3840, 2160), 96, QRect(), QRect(0, 0, 5760, 2160));
    KtTimeMsgBox* bubble = KtTimeMsgBox::instance();
    bubble->showMessage(QStringLiteral("Saved"), -1000, -1000);
    const QLabel* label = bubble->findChild<QLabel*>();
    // The margins stay at 40 and 20 although the screen factor is 2: the bubble does not scale.
    QCOMPARE(bubble->size(), label->size() + QSize(40, 20));
    QCOMPARE(bubble->pos(), QPoint((5760 - bubble->width()) / 2, (2160 - bubble->height()) / 2));
    // Only -1000 for both coordinates asks for the centre; with one of them, the values are taken
    // as a real position.
    bubble->showMessage(QStringLiteral("Saved"), -1000, 0);
    QCOMPARE(bubble->pos(), QPoint(-1000, 0));
    // The bubble is shared and outlives this test, so it is put away for the next one.
    bubble->close();
}

void TestToolWidgets::bubbleShownDuringTheFadeStaysItsFullTime()
{
    KtTimeMsgBox* bubble = KtTimeMsgBox::instance();
    bubble->showMessage(QStringLiteral("First"), 10, 10);
    bubble->on_timeout_slot();  // the two seconds are over: the fade begins
    QTRY_VERIFY_WITH_TIMEOUT(bubble->windowOpacity() < 1.0, 10000);
    // Fetched before the second message, while it is the only fade. The QPointer turns null if the
    // animation is deleted, so the later check never touches a dead object.
    const QPointer<QPropertyAnimation> oldFade = bubble->findChild<QPropertyAnimation*>();
    QVERIFY(oldFade);
    bubble->showMessage(QStringLiteral("Second"), 10, 10);
    // The second message has to be fully opaque at once, not carry on from the half-faded state.
    QCOMPARE(bubble->windowOpacity(), 1.0);
    // The old fade would have closed it 1000 ms after it began, before the second message's own
    // fade begins two seconds after it was shown.
    QTRY_VERIFY_WITH_TIMEOUT(newFadeOf(*bubble, oldFade) != nullptr, 10000);
    // The new fade starts two seconds after the second message, well past the old fade's end, so a
    // bubble still visible here shows that the old fade did not close it.
    QVERIFY(bubble->isVisible());
    QVERIFY(!oldFade || oldFade->state() != QAbstractAnimation::Running);
    // The second fade has to run to its end and close the bubble.
    QTRY_VERIFY_WITH_TIMEOUT(!bubble->isVisible(), 10000);
}

void TestToolWidgets::svgSizes()
{
    QTemporaryDir dir;
    const QString wide = dir.filePath(QStringLiteral("wide.svg"));
    QFile file(wide);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20\" height=\"10\" viewBox=\"0 0 20 10\">"
               "<rect x=\"0\" y=\"0\" width=\"20\" height=\"10\" fill=\"#ff0000\"/></svg>");
    // Closing writes out what is still buffered; the picture is read back by its path right after
    // this.
    file.close();
    KtSvgTransformPng* svg = KtSvgTransformPng::instance();
    const QImage small = svg->toImage(wide, QSize(32, 32));
    // The same file again at another size: each call has to follow the size it is given, not that
    // of an earlier call.
    const QImage large = svg->toImage(wide, QSize(64, 48));
    QCOMPARE(small.size(), QSize(32, 32));
    QCOMPARE(large.size(), QSize(64, 48));
    // Stretched over the whole square, not letter-boxed.
    QCOMPARE(small.pixelColor(16, 1), QColor(Qt::red));
    // Fitted with its 2:1 shape kept, the picture would fill only rows 8 to 23 of 32, so rows 1
    // and 30 would not be red.
    QCOMPARE(small.pixelColor(16, 30), QColor(Qt::red));
    const QImage missing = svg->toImage(dir.filePath(QStringLiteral("none.svg")), QSize(16, 16));
    // A file that cannot be read gives a transparent image of the requested size, not a null one,
    // so a caller cannot tell the failure by the size.
    QCOMPARE(missing.size(), QSize(16, 16));
    QCOMPARE(missing.pixelColor(8, 8).alpha(), 0);
}

// The class has Q_OBJECT inside a .cpp file, so moc's output is included at the end, after the
// class is declared.
KT_TEST(TestToolWidgets)
#include "TestToolWidgets.moc"
