// Pictures of the first desktop mode over another program's window, for a person to look at
// (test_deskmode_xvfb): the tool column expanded and collapsed, each of its popups beside it, the
// Office-logo window and the developer's test panel.

#include "DeskModeWorld.h"

#include "KtTestRegistry.h"
#include "KtTestScreen.h"
#include "testsupport/LessonFixtures.h"
#include "testsupport/ScreenShots.h"
#include "devpanel/Widget.h"
#include "deskmode/EmbedOfficeButton.h"
#include "deskmode/KtCustomTools.h"
#include "ktdrawingforms/KtClearFormWidget.h"
#include "ktdrawingforms/KtPensFormWidget.h"
#include "ktdrawingforms/KtShapesFormWidget.h"
#include "toolbar/KtCaptureFormWidget.h"

#include "canvas/Board.h"
#include "canvas/InkElement.h"
#include "canvas/Slide.h"

#include "platform/ScreenshotFolder.h"
#include "platform/X11ScreenGrab.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QtTest>

// The single test slot drives one DeskModeWorld through its pictures in sequence, so a later
// picture depends on the state the earlier steps leave behind, such as the column being expanded
// again and the last popup being closed.
class TestDeskModeScreens : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void columnPopupsOfficeWindowAndPanel();

private:
    // The screen as a person sees it with a compositing manager: the desktop without the mode's
    // translucent windows (they show black on a display without one), the board, the column and
    // the shown popups and Office-logo window rendered over it.
    QImage composed(const DeskModeWorld& w, const QList<QWidget*>& windows) const;
    // Grabbed once, before the mode's windows are shown, and then used by composed() as the
    // background of its pictures. It has to be filled before the first call.
    QImage m_desktop;
};

// A skip here also skips the test slot that would follow, so nothing tries to grab a screen on
// another platform.
void TestDeskModeScreens::init()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Needs a real X server: test_deskmode_xvfb runs these.");
}

QImage TestDeskModeScreens::composed(const DeskModeWorld& w, const QList<QWidget*>& windows) const
{
    // The copy shares its pixels with m_desktop until the painter starts, then gets its own. The
    // clean background therefore stays unpainted for the next picture.
    QImage shot = m_desktop;
    QPainter painter(&shot);
    // Screen coordinates serve directly as picture pixels, which fits a primary screen that starts
    // at (0, 0). The board and column positions are relative to the container, so its origin is
    // added to them.
    const QPoint origin = w.container->mapToGlobal(QPoint(0, 0));
    Board* board = w.board();
    // The visible part of the board is rendered over the rectangle the board takes on the screen,
    // so ink lands where the user would see it.
    board->render(&painter, QRectF(origin + board->pos(), board->size()), board->viewport()->rect());
    // DrawChildren without the window background leaves the translucent parts unpainted, and the
    // desktop shows through them.
    w.column()->render(&painter, origin + w.column()->pos(), QRegion(), QWidget::DrawChildren);
    // Hidden windows are passed over, so a caller may list a window without checking it first.
    // Later entries are painted over earlier ones.
    for (QWidget* window : windows)
        if (window->isVisible())
            window->render(&painter, window->mapToGlobal(QPoint(0, 0)), QRegion(), QWidget::DrawChildren);
    return shot;
}

// The order matters: the plain desktop is grabbed first, then the mode is entered, the expanded
// and collapsed column are pictured, the popups follow one at a time, and the panel comes last
// over the still open mode.
void TestDeskModeScreens::columnPopupsOfficeWindowAndPanel()
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QLabel below(QStringLiteral("A program below desktop mode"));
    below.setAlignment(Qt::AlignCenter);
    below.setStyleSheet(QStringLiteral("background: #f4f1e8; color: #2a4d69; font-size: 48px;"));
    below.setGeometry(screen);
    below.show();
    QVERIFY(QTest::qWaitForWindowExposed(&below, KtTests::kWaitMs));
    QVERIFY(KtTests::windowsSettled());
    // The desktop as it is before the mode covers it.
    const QColor belowColour(0xf4, 0xf1, 0xe8);
    (void)QTest::qWaitFor(
        [&] {
            // Exposure does not promise that the window's colours are on the screen yet, so the
            // grab is repeated until the pixel at (5, 5), far from the centred text, has the
            // background colour. The last grab stays in m_desktop, and the comparison after the
            // wait reports a failure.
            m_desktop = Platform::X11ScreenGrab().grab(screen).toImage();
            return !m_desktop.isNull() && m_desktop.pixelColor(5, 5) == belowColour;
        },
        KtTests::kWaitMs);
    QCOMPARE(m_desktop.pixelColor(5, 5), belowColour);

    DeskModeWorld w({}, screen, DeskModeWorld::RealDisplay);
    w.mode->on_desktop_slot(0);
    QVERIFY(QTest::qWaitForWindowExposed(w.container.get(), KtTests::kWaitMs));
    // A stroke put straight on the slide gives the pictures some ink without pointer input.
    w.board()->currentSlide()->add(fixtureStroke(8, Qt::red), false);
    KtToolManage* column = w.column();
    EmbedOfficeButton* office = w.centre()->officeButton();
    QVERIFY(KtTests::windowsSettled());
    QVERIFY(office->isVisible());

    // Measured once while the column is expanded. The popup checks further down use the same
    // rectangle, so the column must be expanded again at the same place by then.
    const QRect columnOnScreen(column->mapToGlobal(QPoint(0, 0)), column->size());
    QImage shot = composed(w, {office});
    // The column is drawn where it is, the desktop shows beside it.
    QVERIFY(shot.pixelColor(columnOnScreen.center()) != belowColour);
    // A point 400 pixels right of the column and 5 from the top is clear of both the column and
    // the label's centred text, so it must still have the plain background.
    QCOMPARE(shot.pixelColor(columnOnScreen.right() + 400, 5), belowColour);
    Platform::saveScreenshot(shot, QStringLiteral("desktop_mode_one_column.png"));
    // The Office-logo window is cut out of the composed picture with a 20-pixel border around it.
    const QRect officeOnScreen(office->mapToGlobal(QPoint(0, 0)), office->size());
    Platform::saveScreenshot(shot.copy(officeOnScreen.adjusted(-20, -20, 20, 20)),
                             QStringLiteral("desktop_mode_one_office_window.png"));

    // Mode 0 collapses the column, which hides its centre part; mode 1 below expands it again, as
    // the popups need.
    column->setPanelMode(0);
    QVERIFY(KtTests::windowsSettled());
    QVERIFY(!w.centre()->isVisible());
    Platform::saveScreenshot(composed(w, {office}), QStringLiteral("desktop_mode_one_collapsed.png"));
    column->setPanelMode(1);
    QVERIFY(KtTests::windowsSettled());

    // The name goes into both the failure messages and the picture's file name, so it must differ
    // between entries.
    const struct {
        int kind;
        QWidget* popup;
        const char* name;
    } popups[] = {
        {KtToolManage::PensPopup, column->childPanel(), "pens"},
        {KtToolManage::ShapesPopup, column->shapesPanel(), "shapes"},
        {KtToolManage::EraserPopup, column->eraserPanel(), "eraser"},
        {KtToolManage::CustomToolsPopup, column->customToolsPanel(), "custom_tools"},
        {KtToolManage::CapturePopup, column->capturePanel(), "capture"},
    };
    for (const auto& entry : popups) {
        // The popup is opened through the column, which also chooses its place; the checks below
        // test that choice.
        column->adjustToScreen(entry.kind);
        QVERIFY2(QTest::qWaitForWindowExposed(entry.popup, KtTests::kWaitMs), entry.name);
        QVERIFY(KtTests::windowsSettled());
        // Beside the column, on the screen.
        const QRect popupOnScreen(entry.popup->mapToGlobal(QPoint(0, 0)), entry.popup->size());
        QVERIFY2(!popupOnScreen.intersects(columnOnScreen), entry.name);
        QVERIFY2(screen.contains(popupOnScreen), entry.name);
        Platform::saveScreenshot(composed(w, {office, entry.popup}),
                                 QStringLiteral("desktop_mode_one_popup_%1.png").arg(QLatin1String(entry.name)));
        // Waiting until the popup is gone keeps it out of the next round, whose picture should
        // show one popup.
        column->adjustToScreen(KtToolManage::CloseAll);
        QTRY_VERIFY(!entry.popup->isVisible());
    }

    Widget panel(&w.world.app);
    // Centres the panel: on a 1920 by 1080 screen a 400 by 300 panel moves to (959 - 199, 539 -
    // 149), which is (760, 390).
    panel.move(screen.center() - panel.rect().center());
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel, KtTests::kWaitMs));
    QVERIFY(KtTests::windowsSettled());
    shootScreenArea(QRect(panel.mapToGlobal(QPoint(0, 0)), panel.size()), QStringLiteral("developer_test_panel.png"));
}

KT_TEST(TestDeskModeScreens)
#include "TestDeskModeScreens.moc"
