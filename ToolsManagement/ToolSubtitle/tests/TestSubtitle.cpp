// The scrolling caption over made-up screens: its places, the scroll steps and wraps of both
// modes, the settings it takes, the buttons and the pointer, the vertical drag and the mask
// without a compositing manager; the settings dialog's size, OK, Cancel, Escape and colours.
#include "KtTestRegistry.h"

#include "CaptionSettings.h"
#include "DrawingToolWorld.h"
#include "KtSettingWid.h"
#include "KtSlider.h"
#include "KtSubtitleRoll.h"
#include "ToolProcess.h"

#include "platform/FakeWindowMetrics.h"
#include "platform/ScreenshotFolder.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalSpy>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

namespace {

// At this size the design's measures apply unscaled; the 2560 x 1440 rows below scale them by 4/3.
const QRect kDesign(0, 0, 1920, 1080);

// A caption on a fixed screen, its timer stopped so that each step is the test's.
struct CaptionWorld
{
    explicit CaptionWorld(const QRect& screen = kDesign, int dpi = 96, bool show = true)
        : tool(screen, screen, dpi)
    {
        window.timer()->stop();
        window.moveToScreenTopLeft();
        if (show) {
            // Tests that only read places or values pass show = false and skip this wait;
            // isVisibleTo() answers for a hidden window too.
            window.show();
            (void)QTest::qWaitForWindowExposed(&window, KtTests::kWaitMs);
        }
    }
    int wideX() const { return window.wideTextLabel()->x(); }
    // Measured with the label's own font, so the expected places hold whatever font the machine
    // supplies.
    int width() const { return window.textLabel()->fontMetrics().horizontalAdvance(window.textLabel()->text()); }
    // Moves only the full-width label. The next scroll step puts the clipped label in line with
    // it, 100 px less in the content area's coordinates.
    void placeWide(int x) { window.wideTextLabel()->move(x, window.wideTextLabel()->y()); }
    // One button speaks for all four here. isVisibleTo() leaves out whether the window itself is
    // shown.
    bool buttonsShown() const { return window.startStopButton()->isVisibleTo(&window); }
    void send(QObject* to, QEvent::Type type)
    {
        // sendEvent() delivers before it returns and passes through the event filters, so the
        // effect can be checked on the next line. A bare QEvent is enough for Enter and Leave,
        // where only the type counts.
        QEvent event(type);
        QApplication::sendEvent(to, &event);
    }

    // The order matters: the fake metrics and the tool world are built before the window and
    // destroyed after it.
    Platform::FakeWindowMetrics metrics;
    DrawingToolWorld tool;
    KtSubtitleRoll window;
};

// The fields not set here keep the record's defaults: both colours black, size 18.
S_Setting settingWith(int speed, int transparency)
{
    S_Setting setting;
    setting.content = QStringLiteral("Lesson");
    setting.speed = speed;
    setting.transparency = transparency;
    return setting;
}

} // namespace

class TestSubtitle : public QObject
{
    Q_OBJECT

private slots:
    // Runs after each test function and each data row. The two hooks and the direction are static,
    // so they would otherwise reach later tests, and some hooks hold references to a finished
    // test's local variables.
    void cleanup()
    {
        KtSettingWid::setModalRun({});
        KtSettingWid::setColorPick({});
        ToolProcess::setRightToLeft(false);
    }

    void geometry_data()
    {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QRect>("content");
        QTest::addColumn<int>("height");
        QTest::newRow("at the origin") << kDesign << QRect(100, 20, 1820, 110) << 150;
        QTest::newRow("right screen") << QRect(1920, 0, 1920, 1080) << QRect(100, 20, 1820, 110) << 150;
        // Each measure is scaled and truncated by itself: 100 gives 133, 20 gives 26, 1820 gives
        // 2426 and 110 gives 146. The content therefore ends at 133 + 2426 = 2559, one pixel short
        // of the window's width.
        QTest::newRow("2560 x 1440") << QRect(0, 0, 2560, 1440) << QRect(133, 26, 2426, 146) << 200;
    }
    void geometry()
    {
        QFETCH(QRect, screen);
        QFETCH(QRect, content);
        QFETCH(int, height);
        CaptionWorld world(screen, 96, false);
        // The window follows the screen's origin, while the content's place is relative to the
        // window and so is the same on the right screen.
        QCOMPARE(world.window.geometry(), QRect(screen.topLeft(), QSize(screen.width(), height)));
        QCOMPARE(world.window.contentWidget()->geometry(), content);
        if (screen.width() == 1920) {
            // The band from y 20 to 129, the frame on the window's edges.
            QCOMPARE(world.window.band().bandRect(), QRectF(0, 20, 1920, 110));
            // Each label is centred in its own parent. For a text 200 px wide that is 810 in the
            // content, or 910 in the window, against 860 for the full-width label; they come into
            // line only with the first scroll step.
            QCOMPARE(world.window.textLabel()->pos(), QPoint(int((1820 - world.width()) * 0.5), 55));
            QCOMPARE(world.window.wideTextLabel()->pos(), QPoint((1920 - world.width()) / 2, 55));
        }
        // The starting alpha is the band's own 50. A record with the default transparency of 80
        // would give 51, so this also shows that no setting has been applied yet.
        QCOMPARE(world.window.backColor(), QColor(0, 0, 0, 50));
        QVERIFY(world.window.timer()->interval() == 30);
    }

    // With the frame the text is cut at x 100 and wraps when its right end gets there; without it
    // the text runs to x 0. An empty text travels by the same rules.
    void scrolling_data()
    {
        QTest::addColumn<bool>("framed");
        QTest::addColumn<QString>("text");
        QTest::newRow("framed") << true << QString();
        QTest::newRow("frame hidden") << false << QString();
        QTest::newRow("empty framed") << true << QStringLiteral("");
        QTest::newRow("empty hidden") << false << QStringLiteral("");
    }
    void scrolling()
    {
        QFETCH(bool, framed);
        QFETCH(QString, text);
        CaptionWorld world;
        // A null text marks the rows that keep the caption's starting text; any other goes in
        // through the settings slot.
        if (!text.isNull()) {
            S_Setting setting = settingWith(1, 80);
            setting.content = text;
            world.window.on_changeSetting_slot(setting);
        }
        if (!framed)
            world.window.on_hideBoarder_slot();
        const int leftEdge = framed ? 100 : 0;
        // Starts two steps short of the wrap. Framed with a text 300 px wide, the places are -198,
        // -199 and -200, then 1920 and 1919. The step that reaches the limit still shows it; the
        // wrap comes with the step after.
        world.placeWide(leftEdge - world.width() + 2);
        world.window.scrollCaption();
        QCOMPARE(world.wideX(), leftEdge - world.width() + 1);
        QCOMPARE(world.window.textLabel()->x(), world.wideX() - 100);
        // Just one of the two labels shows at a time, the clipped one with the frame and the
        // full-width one without it.
        QCOMPARE(world.window.textLabel()->isVisibleTo(&world.window), framed);
        QCOMPARE(world.window.wideTextLabel()->isVisibleTo(&world.window), !framed);
        world.window.scrollCaption();
        QCOMPARE(world.wideX(), leftEdge - world.width());
        world.window.scrollCaption();
        QCOMPARE(world.wideX(), 1920);
        // The window's right edge, 1920, in the coordinates of the content area that begins at x
        // 100.
        QCOMPARE(world.window.textLabel()->x(), 1820);
        world.window.scrollCaption();
        QCOMPARE(world.wideX(), 1919);
    }

    // 1.333 px a tick, truncated: 2 px while the place is positive, 1 while negative.
    void fractionalStep()
    {
        CaptionWorld world(QRect(0, 0, 2560, 1440));
        world.window.on_hideBoarder_slot();
        world.placeWide(100);
        world.window.scrollCaption();
        // 100 - 1.333 = 98.667, cut to 98.
        QCOMPARE(world.wideX(), 98);
        world.placeWide(-5);
        world.window.scrollCaption();
        // -5 - 1.333 = -6.333, cut towards zero to -6.
        QCOMPARE(world.wideX(), -6);
    }

    // Hidden by the board, the caption goes on by the frameless rule and shows where it got to.
    void hiddenByBoard()
    {
        CaptionWorld world;
        QVERIFY(world.tool.linked());
        QVERIFY(world.tool.fromBoard({"2;"}));
        QVERIFY(!world.window.isVisible());
        // For a text 300 px wide the caption goes from -250 to -252. That lies between the framed
        // limit of -200 and the frameless one of -300, so the place tells which rule was used. The
        // frame itself was never switched off here.
        world.placeWide(50 - world.width());
        world.window.scrollCaption();
        world.window.scrollCaption();
        // Framed, 48 - w would have wrapped already (its right end left of x 100).
        QCOMPARE(world.wideX(), 48 - world.width());
        QVERIFY(world.tool.fromBoard({"1;"}));
        QVERIFY(world.window.isVisible());
        // Showing the window again must not put the text back at its start.
        QCOMPARE(world.wideX(), 48 - world.width());
    }

    void speeds_data()
    {
        // The running column alternates because a new speed must neither start a stopped timer nor
        // stop a running one.
        QTest::addColumn<int>("speed");
        QTest::addColumn<bool>("running");
        QTest::addColumn<int>("interval");
        QTest::newRow("1") << 1 << true << 30;
        QTest::newRow("2") << 2 << false << 20;
        QTest::newRow("3") << 3 << true << 10;
        QTest::newRow("4 keeps") << 4 << true << 25;
        QTest::newRow("0 keeps") << 0 << false << 25;
    }
    void speeds()
    {
        QFETCH(int, speed);
        QFETCH(bool, running);
        QFETCH(int, interval);
        CaptionWorld world(kDesign, 96, false);
        // 25 is none of the three speeds' intervals, so the rows for 4 and 0 can tell a kept
        // interval from a newly set one.
        world.window.timer()->setInterval(25);
        if (running)
            world.window.timer()->start();
        world.window.on_changeSetting_slot(settingWith(speed, 80));
        QCOMPARE(world.window.timer()->interval(), interval);
        QCOMPARE(world.window.timer()->isActive(), running);
    }

    void transparency_data()
    {
        QTest::addColumn<int>("transparency");
        QTest::addColumn<int>("alpha");
        QTest::newRow("0") << 0 << 255;
        // 255 - 80 x 2.55 = 51; for 99 it is 255 - 252.45 = 2.55, cut to 2.
        QTest::newRow("80") << 80 << 51;
        QTest::newRow("99") << 99 << 2;
    }
    void transparency()
    {
        QFETCH(int, transparency);
        QFETCH(int, alpha);
        CaptionWorld world(kDesign, 96, false);
        S_Setting setting = settingWith(1, transparency);
        setting.backColor = QColor(10, 20, 30);
        setting.strColor = QColor(255, 0, 0);
        setting.size = 24;
        world.window.on_changeSetting_slot(setting);
        QCOMPARE(world.window.backColor(), QColor(10, 20, 30, alpha));
        for (QLabel* label : {world.window.textLabel(), world.window.wideTextLabel()}) {
            QCOMPARE(label->text(), QStringLiteral("Lesson"));
            QCOMPARE(label->styleSheet(), QStringLiteral("color:rgb(255,0,0);font: 24pt;"));
            // The labels must be resized along with their text and font; a label left at its
            // former size could cut the new text.
            QCOMPARE(label->size(), label->sizeHint());
        }
        // The slider's live values keep the colour.
        world.window.on_transparentChange_slot(99 - transparency);
        QCOMPARE(world.window.backColor(), QColor(10, 20, 30, CaptionSettings::alphaFor(99 - transparency)));
    }

    void buttonsAndPointer()
    {
        CaptionWorld world;
        QVERIFY(!world.buttonsShown());
        world.send(world.window.textLabel(), QEvent::Enter);
        QVERIFY(world.buttonsShown());
        // The fixture has already stopped the timer, yet this click still counts as a stop:
        // running() reports the caption's own flag, which starts true, and not the timer's state.
        world.window.startStopButton()->click();
        QVERIFY(!world.window.running());
        QVERIFY(world.buttonsShown());
        world.window.startStopButton()->click();
        QVERIFY(world.window.running());
        QVERIFY(world.window.timer()->isActive());
        QVERIFY(!world.buttonsShown());
        // The second click really started the timer, so it is stopped again to keep its ticks out
        // of the checks below.
        world.window.timer()->stop();

        // Starting hid the buttons; the pointer has to enter the text again before the hide button
        // can be used.
        world.send(world.window.textLabel(), QEvent::Enter);
        world.window.hideBorderButton()->click();
        QVERIFY(world.window.borderHidden());
        QVERIFY(!world.window.iconLabel()->isVisible());
        QVERIFY(!world.buttonsShown());
        // Without the frame the full-width label is the one on show, so it is the one the pointer
        // enters to bring the frame back.
        world.send(world.window.wideTextLabel(), QEvent::Enter);
        QVERIFY(!world.window.borderHidden());
        QVERIFY(world.window.iconLabel()->isVisible());
        QVERIFY(world.buttonsShown());
        world.send(&world.window, QEvent::Leave);
        QVERIFY(!world.buttonsShown());

        int opened = 0;
        // Stands in for the modal loop, which would block the test, and counts how often the
        // dialog is opened.
        KtSettingWid::setModalRun([&](QDialog&) { return ++opened; });
        // Built as a full mouse event, unlike the bare events of send(), because a double click
        // carries a position and a button.
        QMouseEvent doubleClick(QEvent::MouseButtonDblClick, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                                Qt::NoModifier);
        QApplication::sendEvent(world.window.textLabel(), &doubleClick);
        QCOMPARE(opened, 1);
        world.window.settingButton()->click();
        QCOMPARE(opened, 2);
    }

    // Only vertical; each direction stops after the first move past its limit.
    void drag_data()
    {
        QTest::addColumn<int>("startTop");
        QTest::addColumn<int>("dy");
        QTest::addColumn<QList<int>>("tops");
        // The limit is tested before a move and not applied to its result: from 1 the window may
        // still go to -4, and from there no further up.
        QTest::newRow("up") << 6 << -5 << QList<int>{1, -4, -4, -4};
        // 948 still allows a step of 8; 956 is past the limit and allows none.
        QTest::newRow("down") << 940 << 8 << QList<int>{948, 956, 956};
        // Past the lower limit only the downward direction is blocked, so the window can be pulled
        // back up.
        QTest::newRow("down then up") << 956 << -8 << QList<int>{948, 940};
    }
    void drag()
    {
        QFETCH(int, startTop);
        QFETCH(int, dy);
        QFETCH(QList<int>, tops);
        CaptionWorld world(QRect(1920, 0, 1920, 1080), 96, false);
        world.window.move(1920, startTop);
        const QPoint press(500, 60);
        sendMouse(world.window, QEvent::MouseButtonPress, press);
        for (int top : tops) {
            // The same position within the window each time: the window has moved by then, so each
            // event asks for another dy. The 37 px sideways must have no effect, as the check of x
            // 1920 shows.
            sendMouse(world.window, QEvent::MouseMove, press + QPoint(37, dy), Qt::NoButton, Qt::LeftButton);
            QCOMPARE(world.window.pos(), QPoint(1920, top));
        }
        QVERIFY(world.buttonsShown());
        sendMouse(world.window, QEvent::MouseButtonRelease, press);
        // A move after the release changes nothing. The row ending at 940 shows it best, since a
        // drag still going on would take the window to 932; in the others the limit would hold it
        // anyway.
        sendMouse(world.window, QEvent::MouseMove, press + QPoint(0, dy), Qt::NoButton);
        QCOMPARE(world.window.pos().y(), tops.last());
    }

    // Without a compositing manager the window keeps to what it paints.
    void maskWithoutCompositing()
    {
        CaptionWorld world;
        // Switched off after the window is shown. The mask is worked out afresh from this flag at
        // each update, and the Enter event below brings one about.
        world.metrics.compositing = false;
        world.send(world.window.textLabel(), QEvent::Enter);
        const QRegion framed = world.window.mask();
        // The band covers y 20 to 129; with one more pixel above and below for the frame's line,
        // that is y 19 to 130.
        QVERIFY(framed.contains(QRect(0, 19, 1920, 112)));
        QVERIFY(framed.contains(QRect(0, 0, 100, 140)));
        QVERIFY(framed.contains(world.window.closeButton()->geometry()));
        // A point inside the 150 px high window but below the band, where nothing is painted.
        QVERIFY(!framed.contains(QPoint(1000, 145)));
        // Without the frame only the text's own pixels: the label's empty ones would be black.
        world.window.on_hideBoarder_slot();
        world.window.scrollCaption();
        const QRect label = world.window.wideTextLabel()->geometry();
        const QRegion text = world.window.mask();
        QVERIFY(!text.isEmpty());
        // Cutting the mask to the label's rectangle must leave it unchanged, which means that no
        // part of the mask lies outside the label.
        QCOMPARE(text.boundingRect() & label, text.boundingRect());
        // The label's plain rectangle would count as one; the shapes of letters need many.
        QVERIFY(text.rectCount() > 20);
        QVERIFY(!text.contains(label.topLeft()));
        world.window.scrollCaption();
        // A step only shifts the text, so the mask must be the same shape moved by the label's own
        // displacement.
        QCOMPARE(world.window.mask(), text.translated(world.window.wideTextLabel()->geometry().topLeft() - label.topLeft()));
        world.metrics.compositing = true;
        world.window.scrollCaption();
        // An empty region is what QWidget reports when no mask is set.
        QVERIFY(world.window.mask().isEmpty());
    }

    void dialogPlace_data()
    {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QRect>("geometry");
        // Centred on the screen: (1920 - 400) / 2 = 760 and (1080 - 280) / 2 = 400. At 3840 the
        // size doubles to 800 x 560, which gives (3840 - 800) / 2 = 1520 and (2160 - 560) / 2 =
        // 800.
        QTest::newRow("1920") << kDesign << QRect(760, 400, 400, 280);
        QTest::newRow("right screen") << QRect(1920, 0, 1920, 1080) << QRect(2680, 400, 400, 280);
        QTest::newRow("3840") << QRect(0, 0, 3840, 2160) << QRect(1520, 800, 800, 560);
    }
    void dialogPlace()
    {
        QFETCH(QRect, screen);
        QFETCH(QRect, geometry);
        // The screen must be in place before the dialog is made, so that the dialog measures
        // itself by it.
        ToolScreen::Override over(screen, 96);
        KtSettingWid dialog;
        QRect shown;
        // Notes the geometry at the moment the dialog would run, then returns at once instead of
        // waiting for a user.
        KtSettingWid::setModalRun([&](QDialog& d) { shown = d.geometry(); return 0; });
        dialog.onShowSetting();
        QCOMPARE(shown, geometry);
    }

    void okSizes_data()
    {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<int>("dpi");
        QTest::addColumn<int>("size");
        QTest::newRow("96 DPI 1920") << kDesign << 96 << 18;
        // 18 x 96 / 144 = 12; on the 2560 screen the factor 4/3 makes it 24.
        QTest::newRow("144 DPI 1920") << kDesign << 144 << 12;
        QTest::newRow("96 DPI 2560") << QRect(0, 0, 2560, 1440) << 96 << 24;
    }
    void okSizes()
    {
        QFETCH(QRect, screen);
        QFETCH(int, dpi);
        QFETCH(int, size);
        ToolScreen::Override over(screen, dpi);
        KtSettingWid dialog;
        QSignalSpy sent(&dialog, &KtSettingWid::on_okSetting_signal);
        // OK is pressed on a dialog that was never opened, so the record comes from the starting
        // contents of its controls.
        dialog.okButton()->click();
        QCOMPARE(sent.size(), 1);
        const S_Setting setting = sent.at(0).at(0).value<S_Setting>();
        QCOMPARE(setting.content, QStringLiteral("Please enter a scrolling information"));
        QCOMPARE(setting.strColor, QColor(Qt::black));
        QCOMPARE(setting.backColor, QColor(Qt::black));
        QCOMPARE(setting.speed, 1);
        QCOMPARE(setting.size, size);
        QCOMPARE(setting.transparency, 80);
        // OK leaves the buttons' sheets alone, so this is still the initial one. Its radius is
        // scaled but not truncated: 8 x 4/3 is written as 10.6667.
        QCOMPARE(dialog.strColorButton()->styleSheet(),
                 QStringLiteral("QToolButton{background-color:rgb(0, 0, 0);border-radius:%1px;border-style:solid;}")
                     .arg(screen.width() == 1920 ? QStringLiteral("8") : QString::number(8 * (2560 / 1920.0f))));
    }

    // Cancel restores text, colours and what the lists can show; the slider stays.
    void cancel()
    {
        ToolScreen::Override over(kDesign, 144);
        KtSettingWid dialog;
        QSignalSpy live(&dialog, &KtSettingWid::on_transparentChange_signal);
        KtSettingWid::setModalRun([](QDialog&) { return 0; });
        dialog.onShowSetting();
        dialog.sizeCombo()->setCurrentText(QStringLiteral("20"));
        dialog.on_okSetting_slot();
        // 20 x 96 / 144 = 13.33, cut to 13.
        QCOMPARE(dialog.setting().size, 13);

        // This second opening makes the accepted record the one to return to; that is why Cancel
        // gives size 13 below and not the first 18.
        dialog.onShowSetting();
        KtSettingWid::setColorPick([] { return QColor(200, 10, 20); });
        dialog.strColorButton()->click();
        dialog.backColorButton()->click();
        // A picked colour is in the record before OK, whereas the text and the lists changed below
        // stay in their controls.
        QCOMPARE(dialog.setting().strColor, QColor(200, 10, 20));
        dialog.textEdit()->setPlainText(QStringLiteral("Other"));
        dialog.sizeCombo()->setCurrentText(QStringLiteral("48"));
        dialog.speedCombo()->setCurrentText(QStringLiteral("3"));
        dialog.transparencySlider()->setValue(30);
        // The slider reports its change at once; no OK is needed.
        QCOMPARE(live.size(), 1);
        QCOMPARE(live.at(0).at(0).toInt(), 30);
        dialog.cancelButton()->click();
        QCOMPARE(dialog.setting().strColor, QColor(Qt::black));
        QCOMPARE(dialog.setting().backColor, QColor(Qt::black));
        QCOMPARE(dialog.setting().size, 13);
        QCOMPARE(dialog.textEdit()->toPlainText(), QStringLiteral("Please enter a scrolling information"));
        // Cancel writes the sheet of a chosen colour, with its fixed 8 px radius, in place of the
        // initial sheet.
        QCOMPARE(dialog.strColorButton()->styleSheet(), CaptionSettings::colorButtonStyle(Qt::black));
        QCOMPARE(dialog.sizeCombo()->currentText(), QStringLiteral("48"));  // 13 is no item
        QCOMPARE(dialog.speedCombo()->currentText(), QStringLiteral("1"));
        QCOMPARE(dialog.transparencySlider()->value(), 30);
    }

    void colours()
    {
        ToolScreen::Override over(kDesign, 96);
        KtSettingWid dialog;
        const QString before = dialog.strColorButton()->styleSheet();
        // No value stands for a colour dialog left without a choice; neither the record nor the
        // button's sheet may change.
        KtSettingWid::setColorPick([] { return std::optional<QColor>(); });
        dialog.strColorButton()->click();
        QCOMPARE(dialog.setting().strColor, QColor(Qt::black));
        QCOMPARE(dialog.strColorButton()->styleSheet(), before);

        // Escape closes without Cancel's restoring: the chosen colour stays.
        KtSettingWid::setModalRun([](QDialog&) { return 0; });
        // Opening saves black as the colour to return to, so the check below can tell Escape from
        // Cancel.
        dialog.onShowSetting();
        KtSettingWid::setColorPick([] { return QColor(1, 2, 3); });
        dialog.backColorButton()->click();
        QTest::keyClick(&dialog, Qt::Key_Escape);
        // Cancel ends with the same result code, so a caller cannot tell the two apart by it.
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(dialog.setting().backColor, QColor(1, 2, 3));
        QCOMPARE(dialog.backColorButton()->styleSheet(),
                 QStringLiteral("QToolButton{background-color:rgb(1,2,3);border-radius:8px;border-style:solid;}"));
    }

    void rightToLeftSlider()
    {
        ToolScreen::Override over(kDesign, 96);
        // The direction is set before each dialog is made, and each direction gets a dialog of its
        // own.
        ToolProcess::setRightToLeft(true);
        KtSettingWid rightToLeft;
        QCOMPARE(rightToLeft.transparencySlider()->styleSheet(), KtSlider::customStyleSheet(true));
        ToolProcess::setRightToLeft(false);
        KtSettingWid leftToRight;
        QCOMPARE(leftToRight.transparencySlider()->styleSheet(), KtSlider::customStyleSheet(false));
    }

    // For a person to look at: the caption with its frame and buttons, with only its text, and
    // the settings dialog; each picture also shows that the part painted is there.
    void pictures()
    {
        CaptionWorld world;
        S_Setting setting = settingWith(1, 40);
        setting.content = QStringLiteral("Today: fractions and decimals");
        setting.strColor = Qt::white;
        setting.backColor = QColor(24, 116, 205);
        world.window.on_changeSetting_slot(setting);
        // Brings up the buttons so that they appear in the picture.
        world.send(world.window.textLabel(), QEvent::Enter);
        world.window.scrollCaption();
        QImage framed(world.window.size(), QImage::Format_ARGB32_Premultiplied);
        // A known background: a pixel the window leaves unpainted keeps this grey, which the
        // second picture relies on.
        framed.fill(Qt::darkGray);
        world.window.render(&framed);
        Platform::saveScreenshot(framed, QStringLiteral("caption_offscreen_framed.png"));
        // y 20 is the band's top edge, where the white frame runs.
        QCOMPARE(framed.pixelColor(960, 20), QColor(Qt::white));
        world.window.on_hideBoarder_slot();
        world.window.scrollCaption();
        QImage textOnly(world.window.size(), QImage::Format_ARGB32_Premultiplied);
        textOnly.fill(Qt::darkGray);
        world.window.render(&textOnly);
        Platform::saveScreenshot(textOnly, QStringLiteral("caption_offscreen_text_only.png"));
        // The same point with the frame hidden: neither band nor frame is painted there, so the
        // background remains.
        QCOMPARE(textOnly.pixelColor(960, 20), QColor(Qt::darkGray));

        KtSettingWid& dialog = *world.window.settingWid();
        dialog.resize(dialog.size());
        QImage picture(dialog.size(), QImage::Format_ARGB32_Premultiplied);
        // Starts out transparent, so the opaque colour checked below can only come from the
        // dialog's own painting.
        picture.fill(Qt::transparent);
        dialog.render(&picture);
        Platform::saveScreenshot(picture, QStringLiteral("caption_settings_dialog.png"));
        QCOMPARE(picture.pixelColor(200, 5), QColor(67, 59, 56));
    }
};

KT_TEST(TestSubtitle)
#include "TestSubtitle.moc"
