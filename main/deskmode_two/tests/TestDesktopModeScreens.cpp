// On a real X server (test_desktopmode_screens_xvfb): in mouse mode the display sends the pointer
// to desktop mode only over its toolbar, and a picture of desktop mode with annotations and the pen
// popup over another program's window, for a person to look at; what the screen shows of desktop
// mode over another program, with a compositing manager and without one.

#include "DesktopWorld.h"

#include "KtTestCompositing.h"
#include "KtTestRegistry.h"
#include "KtTestScreen.h"
#include "core/Startup.h"
#include "deskmode_two/KtPenSecondWidget.h"

#include "canvas/Board.h"
#include "canvas/InkElement.h"
#include "canvas/Slide.h"

#include "platform/ScreenshotFolder.h"
#include "platform/WindowMetrics.h"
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
    void desktopSeenUnderTheInk();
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

namespace {

// The colour the X server shows at a point of the screen.
QColor shownAt(const QPoint& point)
{
    const QImage pixel = Platform::X11ScreenGrab().grab(QRect(point, QSize(1, 1))).toImage();
    return pixel.isNull() ? QColor() : pixel.pixelColor(0, 0);
}

bool near(const QColor& a, const QColor& b)
{
    return qAbs(a.red() - b.red()) <= 3 && qAbs(a.green() - b.green()) <= 3 && qAbs(a.blue() - b.blue()) <= 3;
}

} // namespace

void TestDesktopModeScreens::desktopSeenUnderTheInk()
{
    // As the program shows it, with its style sheet (without, the board's view is white).
    Startup::applyStyleSheet();
    struct PlainStyle
    {
        ~PlainStyle() { qApp->setStyleSheet(QString()); }
    } plainStyle;
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QColor paper(0xf4, 0xf1, 0xe8);
    const QColor changed(0xdf, 0xe8, 0xf4);
    QLabel below(QStringLiteral("A program below desktop mode"));
    below.setAlignment(Qt::AlignCenter);
    const auto paint = [&below](const QColor& colour) {
        below.setStyleSheet(QStringLiteral("background: %1; color: #2a4d69; font-size: 48px;").arg(colour.name()));
    };
    paint(paper);
    below.setGeometry(screen);
    below.show();
    QVERIFY(QTest::qWaitForWindowExposed(&below, KtTests::kWaitMs));
    const QPoint open(screen.width() - 40, 40);  // away from the toolbar, the text and the ink
    QTRY_VERIFY(near(shownAt(open), paper));

    DesktopWorld w;
    w.inputRegion.reset();
    // The screen as the X server has it, for the still picture too.
    Platform::setScreenGrab(nullptr);
    QVERIFY2(KtTests::compositingAsMeant(), "the compositing manager is not as this run is meant");
    const bool composited = KtTests::compositedRun();
    normalState.pen.setColor(Qt::black);
    w.enter(0);
    QVERIFY(QTest::qWaitForWindowExposed(w.desktop.get(), KtTests::kWaitMs));
    // The board's black pen would vanish on a dark screen.
    QCOMPARE(desktopState.pen.color(), QColor(Qt::red));
    QCOMPARE(w.desktop->stillPicture().isNull(), composited);

    // Mouse mode: the program below shows as it is now, not as it was.
    QVERIFY(w.desktop->isMouseMode());
    paint(changed);
    QTRY_VERIFY2(near(shownAt(open), changed), qPrintable(shownAt(open).name()));

    // The pen: the desktop under the stroke, never a dark board.
    w.bar()->selectButton(true, KtDeskModeToolBar::Pen);
    Board* board = w.board();
    const auto scenePoint = [board](int x, int y) {
        return board->mapToScene(board->viewport()->mapFromGlobal(QPoint(x, y)));
    };
    auto* ink = new InkElement;
    ink->addStrokeSegments({QLineF(scenePoint(400, 600), scenePoint(900, 600)),
                            QLineF(scenePoint(900, 600), scenePoint(1300, 600))},
                           desktopState.pen.color(), 8);
    board->currentSlide()->add(ink, false);
    const QPoint onStroke(900, 600);
    QTRY_VERIFY2(near(shownAt(onStroke), QColor(Qt::red)), qPrintable(shownAt(onStroke).name()));
    QTRY_VERIFY2(near(shownAt(open), changed), qPrintable(shownAt(open).name()));
    QVERIFY(KtTests::windowsSettled());
    Platform::saveScreenshot(Platform::X11ScreenGrab().grab(screen).toImage(),
                             composited ? QStringLiteral("desktop_mode_composited.png")
                                        : QStringLiteral("desktop_mode_without_compositor.png"));

    // Back in mouse mode the ink stays over the program, which shows its changes again.
    w.bar()->selectButton(true, KtDeskModeToolBar::Mouse);
    paint(paper);
    QTRY_VERIFY2(near(shownAt(open), paper), qPrintable(shownAt(open).name()));
    QTRY_VERIFY2(near(shownAt(onStroke), QColor(Qt::red)), qPrintable(shownAt(onStroke).name()));
    w.desktop->leaveDesktopMode();
}

KT_TEST(TestDesktopModeScreens)
#include "TestDesktopModeScreens.moc"
