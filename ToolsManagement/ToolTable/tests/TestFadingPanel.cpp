// The tables tool's fading panel: size, content panel and pointer dot for each pointer side and
// screen, the slide into place, pinning and closing.
#include "KtFadesWidget.h"
#include "KtWidget.h"
#include "TableTestWorld.h"

#include "KtTestRegistry.h"
#include "ToolScreen.h"

#include <QHBoxLayout>
#include <QTimeLine>
#include <QToolButton>
#include <QtTest>

namespace {

// Pixels and panel colours are compared exactly with these. kDark is expected of the content panel
// for sides -1 to 4, kLight for side 5, and kDot is read back from the painted pointer.
const QColor kDark(49, 41, 38);
const QColor kLight(240, 240, 240);
const QColor kDot(18, 13, 12);

} // namespace

class TestFadingPanel : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the private slots as tests; a slot ending in _data fills the rows for the slot
    // it is named after.
    void sizeAndPointer_data();
    void sizeAndPointer();
    void dotIsPainted();
    void coloursOverrideEachOther();
    void slideIntoPlace();
    void buttons();
};

void TestFadingPanel::sizeAndPointer_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<int>("side");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("panel");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QRectF>("dot");  // empty: no dot
    // The design screen gives factor 1 and the small one is expected to give the same 300 x 200,
    // so sizes grow with the screen but do not shrink below the design.
    const QRect small(0, 0, 1280, 720);
    const QRect design(0, 0, 1920, 1080);
    const QRect large(0, 0, 3840, 2160);
    const QRect wide(0, 0, 3840, 1080);
    QTest::newRow("below, small screen")
        << small << 1 << QSize(300, 200) << QRect(0, 0, 300, 175) << kDark << QRectF(142, 178, 15, 15);
    // Both factors are 2 here. The dot's top is 186, twice the 93 of the "right" row, and not (400
    // - 30) / 2 = 185, so the scaled design position counts and not a fresh centring.
    QTest::newRow("left, large screen")
        << large << 0 << QSize(600, 400) << QRect(50, 0, 550, 400) << kDark << QRectF(8, 186, 30, 30);
    QTest::newRow("right") << design << 2 << QSize(300, 200) << QRect(0, 0, 275, 200) << kDark
                           << QRectF(283, 93, 15, 15);
    QTest::newRow("above") << design << 3 << QSize(300, 200) << QRect(0, 25, 300, 175) << kDark
                           << QRectF(142, 3, 15, 15);
    QTest::newRow("side 4") << design << 4 << QSize(300, 200) << QRect(0, 0, 300, 200) << kDark << QRectF();
    QTest::newRow("side -1") << design << -1 << QSize(300, 200) << QRect(0, 0, 300, 200) << kDark << QRectF();
    QTest::newRow("side 5, light") << design << 5 << QSize(300, 200) << QRect(0, 0, 300, 200) << kLight << QRectF();
    // Width factor 2, height factor 1: the top dot takes the width factor for both sides.
    QTest::newRow("above, wide screen")
        << wide << 3 << QSize(600, 200) << QRect(0, 25, 600, 175) << kDark << QRectF(284, 3, 30, 30);
    QTest::newRow("left, wide screen")
        << wide << 0 << QSize(600, 200) << QRect(50, 0, 550, 200) << kDark << QRectF(8, 93, 30, 15);
    QTest::newRow("right, wide screen")
        << wide << 2 << QSize(600, 200) << QRect(0, 0, 550, 200) << kDark << QRectF(566, 93, 30, 15);
}

void TestFadingPanel::sizeAndPointer()
{
    QFETCH(QRect, screen);
    QFETCH(int, side);
    QFETCH(QSize, size);
    QFETCH(QRect, panel);
    QFETCH(QColor, colour);
    QFETCH(QRectF, dot);
    // The override stands before the panel is built, so the constructor and setOriSize() both work
    // on the row's screen.
    ToolScreen::Override fixed(screen);
    KtFadesWidget popup;
    popup.setOriSize(300, 200, side);
    QCOMPARE(popup.size(), size);
    QCOMPARE(popup.getMainWidget()->geometry(), panel);
    QCOMPARE(popup.getMainWidget()->color(), colour);
    QCOMPARE(popup.pointerSide(), side);
    // For sides without a pointer this compares with a default QRectF, so position and size must
    // all be zero.
    QCOMPARE(popup.pointerDot(), dot);
}

void TestFadingPanel::dotIsPainted()
{
    ToolScreen::Override fixed(QRect(0, 0, 1280, 720));
    KtFadesWidget popup;
    popup.setOriSize(300, 200, 1);
    const QImage image = popup.grab().toImage();
    // The dot covers 15 x 15 from (142, 178), so (149, 185) is its middle pixel, well away from
    // the blended rim.
    QCOMPARE(QColor(image.pixel(149, 185)), kDot);
    // The content panel: the black title band over the dark body.
    QCOMPARE(QColor(image.pixel(150, 10)), QColor(Qt::black));
    QCOMPARE(QColor(image.pixel(150, 120)), kDark);
}

void TestFadingPanel::coloursOverrideEachOther()
{
    ToolScreen::Override fixed(QRect(0, 0, 1920, 1080));
    KtFadesWidget popup;
    popup.setOriSize(300, 200, 1);
    popup.setBackgroundColor(QColor(1, 2, 3));
    QCOMPARE(popup.getMainWidget()->color(), QColor(1, 2, 3));
    // Side 5 brings its own light colour and so replaces the one set by hand just before.
    popup.setOriSize(300, 200, 5);
    QCOMPARE(popup.getMainWidget()->color(), kLight);
    // The dot keeps the colour set last.
    popup.setOriSize(300, 200, 1);
    // The centre (149.5, 185.5) rounds to (150, 186), still inside the dot.
    const QRectF dot = popup.pointerDot();
    QCOMPARE(QColor(popup.grab().toImage().pixel(dot.center().toPoint())), QColor(1, 2, 3));
}

void TestFadingPanel::slideIntoPlace()
{
    KtFadesWidget popup;
    popup.setOriSize(300, 200, 1);
    // Taken as it is given: no mapping and no hiding far off.
    popup.setOriPos(200, 300);
    QCOMPARE(popup.pos(), QPoint(200, 300));
    QCOMPARE(popup.origin(), QPoint(200, 300));

    // The children come in the order they were added, so the test relies on the panel creating the
    // slide before the second time line.
    const QList<QTimeLine*> lines = popup.findChildren<QTimeLine*>();
    QCOMPARE(lines.size(), 2);
    QTimeLine* slide = lines.at(0);
    QTimeLine* expand = lines.at(1);
    QCOMPARE(slide->duration(), 100);
    QCOMPARE(slide->endFrame(), 100);
    popup.showExpan();
    QCOMPARE(slide->state(), QTimeLine::Running);
    // Stopped at once, so that no timer tick moves the panel while the test sets the times by
    // hand.
    slide->stop();
    // Frame 0: 10 to the right of and 60 below the resting place.
    QCOMPARE(popup.pos(), QPoint(210, 360));
    // The slide does not run evenly, so the time of frame 50 is searched for instead of taken as
    // 50 ms. The loop ends because time 100 reaches the last frame.
    int halfway = 0;
    while (slide->frameForTime(halfway) < 50)
        ++halfway;
    QCOMPARE(slide->frameForTime(halfway), 50);
    QVERIFY2(slide->frameForTime(20) < 20, "the slide starts slowly");
    // Half of the offset is left at frame 50: 200 + 5 and 300 + 30.
    slide->setCurrentTime(halfway);
    QCOMPARE(popup.pos(), QPoint(205, 330));
    QCOMPARE(expand->state(), QTimeLine::NotRunning);
    slide->setCurrentTime(100);
    QCOMPARE(popup.pos(), QPoint(200, 300));
    QCOMPARE(expand->state(), QTimeLine::Running);

    // Opening again starts from the first frame.
    popup.showExpan();
    QCOMPARE(popup.pos(), QPoint(210, 360));
    // The second time line was running after the first slide; opening again has to stop it until
    // the panel has arrived once more.
    QCOMPARE(expand->state(), QTimeLine::NotRunning);
    // Left to run, it arrives.
    popup.show();
    QTRY_COMPARE_WITH_TIMEOUT(popup.pos(), QPoint(200, 300), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(expand->state(), QTimeLine::NotRunning, 10000);
}

void TestFadingPanel::buttons()
{
    // Width factor 2 and height factor 1, so an icon that used one factor for both sides would
    // show.
    ToolScreen::Override fixed(QRect(0, 0, 3840, 1080));
    KtFadesWidget popup;
    QToolButton* nail = popup.nailButton();
    QToolButton* close = popup.getCloseButton();
    // Sized by each factor; the title row holds stretch, pin, close and a gap, in that order.
    QCOMPARE(close->iconSize(), QSize(46, 23));
    QHBoxLayout* row = popup.getTitleLayout();
    QCOMPARE(row->count(), 4);
    QCOMPARE(row->itemAt(1)->widget(), static_cast<QWidget*>(nail));
    QCOMPARE(row->itemAt(2)->widget(), static_cast<QWidget*>(close));
    QCOMPARE(row->itemAt(3)->spacerItem()->sizeHint().width(), 10);
    // The row needs a layout on the content panel, because isVisible() below is true only when the
    // button and all its parents are shown.
    auto* content = new QVBoxLayout(popup.getMainWidget());
    content->addLayout(row);

    popup.setOriSize(300, 200, 1);
    popup.show();
    QVERIFY(nail->isHidden());
    popup.showNailButton();
    QVERIFY(nail->isVisible());
    QVERIFY(!popup.isNailed());
    nail->click();
    QVERIFY(popup.isNailed());
    nail->click();
    QVERIFY(!popup.isNailed());
    // Set directly, without a click; the panel stays pinned for the close below, which must hide
    // it all the same.
    popup.setNailed(true);
    QVERIFY(popup.isNailed());

    close->click();
    QVERIFY(popup.isHidden());
}

KT_TEST(TestFadingPanel)
#include "TestFadingPanel.moc"
