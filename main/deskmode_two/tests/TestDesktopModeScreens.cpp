// On a real X server (test_desktopmode_screens_xvfb): in mouse mode the display sends the pointer
// to desktop mode only over its toolbar, and a picture of desktop mode with annotations and the pen
// popup over another program's window, for a person to look at.

#include "DesktopWorld.h"

#include "KtTestRegistry.h"
#include "KtTestScreen.h"
#include "deskmode_two/KtPenSecondWidget.h"

#include "canvas/Board.h"
#include "canvas/InkElement.h"
#include "canvas/Slide.h"

#include "platform/ScreenshotFolder.h"
#include "platform/WindowInputRegion.h"
#include "platform/X11ScreenGrab.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QtTest>

class TestDesktopModeScreens : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void mouseModeRegionAndPicture();
};

void TestDesktopModeScreens::init()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Needs a real X server: test_desktopmode_screens_xvfb runs these.");
}

void TestDesktopModeScreens::mouseModeRegionAndPicture()
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // Another program's window below desktop mode.
    QLabel below(QStringLiteral("A program below desktop mode"));
    below.setAlignment(Qt::AlignCenter);
    below.setStyleSheet(QStringLiteral("background: #f4f1e8; color: #2a4d69; font-size: 48px;"));
    below.setGeometry(screen);
    below.show();
    QVERIFY(QTest::qWaitForWindowExposed(&below, KtTests::kWaitMs));

    DesktopWorld w;
    w.inputRegion.reset();  // the display's own input regions
    w.enter(0);
    QVERIFY(QTest::qWaitForWindowExposed(w.desktop.get(), KtTests::kWaitMs));
    QWindow* window = w.desktop->windowHandle();
    const auto held = [&] { return Platform::windowInputRegion().region(window); };
    QCOMPARE(held(), QRegion(w.bar()->geometry()));
    w.bar()->setExpanded(true);
    QCOMPARE(held(), QRegion(w.bar()->geometry()));

    w.bar()->selectButton(true, KtDeskModeToolBar::Pen);
    QCOMPARE(held(), QRegion(w.desktop->rect()));
    for (const QColor& colour : {QColor(Qt::red), QColor(0, 0, 200)}) {
        auto* ink = new InkElement;
        const qreal y = colour == Qt::red ? 300 : 420;
        ink->addStrokeSegments({QLineF(400, y, 900, y + 60), QLineF(900, y + 60, 1300, y - 20)}, colour, 6);
        w.board()->currentSlide()->add(ink, false);
    }
    // The popup is placed by the Pen button: once the row has slid out.
    QVERIFY(KtTests::windowsSettled());
    w.bar()->showPopup(true, KtDeskModeToolBar::PenPopup);
    KtPenSecondWidget* popup = w.bar()->penPopup();
    QVERIFY(QTest::qWaitForWindowExposed(popup, 10000));
    QVERIFY(KtTests::windowsSettled());

    // Without a compositing manager the translucent windows show black on the screen: the picture
    // is the screen without them, with desktop mode and its popup rendered over it.
    const QPoint origin = w.desktop->mapToGlobal(QPoint(0, 0)) - screen.topLeft();
    const QPoint popupAt = popup->mapToGlobal(QPoint(0, 0)) - screen.topLeft();
    QVERIFY(popup->isVisible());
    w.desktop->hide();
    QVERIFY(KtTests::windowsSettled());
    // The window below repaints what desktop mode uncovered when its expose event comes: the
    // picture once it has.
    const QColor belowExpected(0xf4, 0xf1, 0xe8);
    QImage shot;
    (void)QTest::qWaitFor(
        [&] {
            shot = Platform::X11ScreenGrab().grab(screen).toImage();
            return !shot.isNull() && shot.pixelColor(5, 5) == belowExpected;
        },
        KtTests::kWaitMs);
    QVERIFY(!shot.isNull());
    const QColor belowColour = shot.pixelColor(5, 5);
    {
        // The board's scene as the view shows it (its viewport would paint a filled background),
        // then the toolbar and the popup without their windows' backgrounds.
        QPainter painter(&shot);
        Board* board = w.board();
        board->render(&painter, QRectF(origin + board->pos(), board->size()), board->viewport()->rect());
        w.bar()->render(&painter, origin + w.bar()->pos(), QRegion(), QWidget::DrawChildren);
        popup->render(&painter, popupAt, QRegion(), QWidget::DrawChildren);
    }
    Platform::saveScreenshot(shot, QStringLiteral("desktop_mode_pen.png"));
    // The window below shows through, and the red stroke is drawn over it.
    // (the board's background of alpha 1 shifts a channel by one at most)
    QCOMPARE(belowColour, belowExpected);
    const QColor seen = shot.pixelColor(5, 5);
    QVERIFY(qAbs(seen.red() - belowColour.red()) <= 1 && qAbs(seen.green() - belowColour.green()) <= 1
            && qAbs(seen.blue() - belowColour.blue()) <= 1);
    bool red = false;
    for (int y = 0; y < shot.height() && !red; y += 2)
        for (int x = 0; x < shot.width() && !red; ++x)
            red = shot.pixelColor(x, y) == QColor(Qt::red);
    QVERIFY(red);
}

KT_TEST(TestDesktopModeScreens)
#include "TestDesktopModeScreens.moc"
