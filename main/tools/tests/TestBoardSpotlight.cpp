// The board's spotlight: a second window takes the last window's shape, and the hole is centred on
// the watched widget (to a negative place on one smaller than the hole). That it leaves the focus
// where the teacher types is seen on a real X server (TestBoardScreenToolsOnScreen): the offscreen
// platform activates every window it shows.
#include "KtTestRegistry.h"
#include "ScreenToolScreens.h"

#include "tools/spotlight/KtSpotLightWidget.h"

#include <QScopeGuard>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

class TestBoardSpotlight : public QObject
{
    Q_OBJECT

private slots:
    void secondWindowTakesTheLastShape();
    void holeCentredOnTheWatchedWidget_data();
    void holeCentredOnTheWatchedWidget();
};

void TestBoardSpotlight::secondWindowTakesTheLastShape()
{
    BoardScreens screens;
    KtSpotLightWidget first(0, 0, nullptr);
    QCOMPARE(first.hole().shape(), int(SpotlightHole::Circle));
    QSignalSpy shapes(&first, &KtSpotLightWidget::changeShape);
    first.shapeButton()->click();
    // Every later spotlight round again, whatever the test's outcome: the last shape is the class's.
    auto round = qScopeGuard([] {
        if (SpotlightHole::lastShape() == SpotlightHole::Square)
            KtSpotLightWidget(0, 0, nullptr).onChangeShape();
    });
    QCOMPARE(shapes.size(), 1);
    QCOMPARE(shapes.first().first().toInt(), int(SpotlightHole::Square));
    KtSpotLightWidget second(1, 2, nullptr);
    QCOMPARE(second.hole().shape(), int(SpotlightHole::Square));
    QVERIFY(!second.shapeButton()->icon().isNull());
    // Its close button closes the window and says so, once.
    second.show();
    QSignalSpy closed(&second, &KtSpotLightWidget::closed);
    second.closeButton()->click();
    QCOMPARE(closed.size(), 1);
    QVERIFY(!second.isVisible());
}

void TestBoardSpotlight::holeCentredOnTheWatchedWidget_data()
{
    QTest::addColumn<QSize>("watched");
    QTest::addColumn<QPoint>("hole");
    QTest::newRow("a board window") << QSize(1280, 800) << QPoint(440, 200);
    QTest::newRow("narrower and lower than the hole") << QSize(300, 200) << QPoint(-50, -100);
    QTest::newRow("lower than the hole") << QSize(1000, 301) << QPoint(300, -49);
}

void TestBoardSpotlight::holeCentredOnTheWatchedWidget()
{
    QFETCH(QSize, watched);
    QFETCH(QPoint, hole);
    BoardScreens screens;
    QWidget mainWindow;
    mainWindow.resize(watched);
    KtSpotLightWidget spotlight(0, 0, &mainWindow);
    // Centred on the desktop until it is told where the board is.
    QCOMPARE(spotlight.hole().position(), QPoint(760, 340));
    spotlight.onDelayUpdateHole();
    QCOMPARE(spotlight.hole().position(), hole);
    QCOMPARE(spotlight.hole().holeRect(), QRect(hole, QSize(400, 400)));
    QCOMPARE(spotlight.buttonPanel()->pos(),
             spotlight.hole().panelPosition(spotlight.buttonPanel()->size(), spotlight.size()));
}

KT_TEST(TestBoardSpotlight)
#include "TestBoardSpotlight.moc"
