// What the drawing instruments share: the ruler base's metrics at several screens and DPIs, the
// image handles' sizes, and the drawing overlay's shapes, repaints and labels.
#include "KtTestRegistry.h"

#include "KtAbstractDrawRuler.h"
#include "KtBackGroundWidget.h"
#include "KtControlButton.h"
#include "ToolScreen.h"

#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Opens the ruler base's protected metrics to the tests. Build it after the screen and its DPI are
// set, since the metrics depend on both.
class Ruler : public KtAbstractDrawRuler
{
public:
    int margin() const { return m_margin; }
    int halfMargin() const { return m_halfMargin; }
    int pixelsPerMm() const { return m_pixelsPerMm; }
};

// Counts the overlay's paints.
class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    // Returning false lets the event go on to the overlay, so counting a paint does not suppress
    // it.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// Despite the name, width and height may differ. The fill is needed because a new QImage of a
// given size holds undefined pixels.
QImage squareImage(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(Qt::blue);
    return image;
}

} // namespace

class TestToolInstruments : public QObject
{
    Q_OBJECT

private slots:
    void rulerMetrics_data();
    void rulerMetrics();
    void controlButtonSides_data();
    void controlButtonSides();
    void controlButtonFromAFile_data();
    void controlButtonFromAFile();
    void overlayKeepsTheCurrentShapeWhenCleared();
    void overlayArcsAndSectors();
    void overlayRepaintsOnlyOnShapeChanges();
    void overlayPaintsThePreview();
};

void TestToolInstruments::rulerMetrics_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<int>("physicalDpi");
    QTest::addColumn<int>("margin");
    QTest::addColumn<int>("halfMargin");
    QTest::addColumn<int>("pixelsPerMm");
    QTest::addColumn<int>("hotSpot");
    // Pixels per millimetre are the DPI / 25.4, rounded: 96 gives 3.78 and so 4, 120 gives 4.72
    // and so 5, 144 gives 5.67 and so 6.
    QTest::newRow("1920 x 1080 at 96 DPI") << QRect(0, 0, 1920, 1080) << 96 << 10 << 5 << 4 << 16;
    // A screen narrower than 1920 does not shrink the metrics: margin and hot spot stay at 10 and
    // 16.
    QTest::newRow("1366 x 768 at 120 DPI") << QRect(0, 0, 1366, 768) << 120 << 10 << 5 << 5 << 16;
    // The factor is 2560 / 1920 = 1.33, and fractions are cut: 10 becomes 13, its half 6, and the
    // hot spot 16 becomes 21.
    QTest::newRow("2560 x 1440 at 144 DPI") << QRect(0, 0, 2560, 1440) << 144 << 13 << 6 << 6 << 21;
    QTest::newRow("3840 x 2160") << QRect(0, 0, 3840, 2160) << 96 << 20 << 10 << 4 << 32;
    // The display reports no physical size (a DPI of 0, or one so small that it rounds to 0
    // pixels a millimetre): measured as at 96 DPI, never by 0.
    QTest::newRow("no physical size") << QRect(0, 0, 1920, 1080) << 0 << 10 << 5 << 4 << 16;
    // 12 / 25.4 = 0.47 would round to 0, so the value for 96 DPI, 4, stands in.
    QTest::newRow("a DPI of 12") << QRect(0, 0, 1920, 1080) << 12 << 10 << 5 << 4 << 16;
}

void TestToolInstruments::rulerMetrics()
{
    QFETCH(QRect, screen);
    QFETCH(int, physicalDpi);
    QFETCH(int, margin);
    QFETCH(int, halfMargin);
    QFETCH(int, pixelsPerMm);
    QFETCH(int, hotSpot);
    ToolScreen::Override fixed(screen);
    // Must come before the ruler is built, or it would be measured with the override's initial
    // DPI.
    fixed.setPhysicalDpi(physicalDpi, physicalDpi);
    const Ruler ruler;
    QCOMPARE(ruler.margin(), margin);
    QCOMPARE(ruler.halfMargin(), halfMargin);
    QCOMPARE(ruler.pixelsPerMm(), pixelsPerMm);
    QCOMPARE(KtAbstractDrawRuler::rotateCursor().hotSpot(), QPoint(hotSpot, hotSpot));
    // The colours are the same in each row: they depend on neither the screen nor the DPI.
    QCOMPARE(ruler.lightColor(), QColor(240, 240, 240, 127));
    QCOMPARE(ruler.shadeColor(), QColor(180, 180, 180, 127));
    QCOMPARE(ruler.outlineColor(), QColor(51, 51, 51, 192));
}

void TestToolInstruments::controlButtonSides_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<int>("side");
    // The button is a square whose side is the picture's diagonal, cut to whole pixels, so the
    // picture fits at whatever angle it is turned. 40 x 40 has a diagonal of 56.57, giving 56.
    QTest::newRow("40 x 40") << QSize(40, 40) << 56;
    // The square root of 100 * 100 + 20 * 20 is 101.98, which gives 101.
    QTest::newRow("100 x 20") << QSize(100, 20) << 101;
    QTest::newRow("empty") << QSize(0, 0) << 0;
}

void TestToolInstruments::controlButtonSides()
{
    QFETCH(QSize, picture);
    QFETCH(int, side);
    KtControlButton button;
    // The empty row passes a null image, and the button must then shrink to 0 x 0.
    button.setImage(picture.isEmpty() ? QImage() : squareImage(picture.width(), picture.height()));
    QCOMPARE(button.size(), QSize(side, side));
}

void TestToolInstruments::controlButtonFromAFile_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<int>("side");
    // The 32 pixel drawing is loaded at 64 on a screen twice as wide as 1920; the diagonal of 90.5
    // gives a side of 90. At 32 it is 45.25, giving 45.
    QTest::newRow("3840 x 2160 doubles it") << QRect(0, 0, 3840, 2160) << QSize(64, 64) << 90;
    QTest::newRow("1920 x 1080 keeps it") << QRect(0, 0, 1920, 1080) << QSize(32, 32) << 45;
    QTest::newRow("1366 x 768 keeps it") << QRect(0, 0, 1366, 768) << QSize(32, 32) << 45;
}

void TestToolInstruments::controlButtonFromAFile()
{
    QFETCH(QRect, screen);
    QFETCH(QSize, picture);
    QFETCH(int, side);
    ToolScreen::Override fixed(screen);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("handle.svg"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" height=\"32\" viewBox=\"0 0 32 32\">"
               "<rect width=\"32\" height=\"32\" fill=\"#ff0000\"/></svg>");
    // Closing flushes the drawing to disk before the button reads it by path.
    file.close();
    KtControlButton button;
    button.setImage(path);
    QCOMPARE(button.image().size(), picture);
    QCOMPARE(button.size(), QSize(side, side));
    // The picture sits in the middle, turned by minus the angle.
    button.setAngle(90);
    const QImage shown = button.grab().toImage();
    QCOMPARE(shown.pixelColor(side / 2, side / 2), QColor(Qt::red));
    // The corner stays transparent: at 3840 the 64 pixel picture leaves 13 pixels free on each
    // side of the 90 pixel button.
    QCOMPARE(shown.pixelColor(1, 1).alpha(), 0);
}

void TestToolInstruments::overlayKeepsTheCurrentShapeWhenCleared()
{
    KtBackGroundWidget overlay;
    QCOMPARE(overlay.currentLine(), QLineF(0, 0, 0, 0));
    QCOMPARE(overlay.color(), QColor(Qt::red));
    QCOMPARE(overlay.penWidth(), 5);
    overlay.beginLine(QPointF(10, 10), QPointF(20, 20));
    overlay.beginLine(QPointF(30, 30), QPointF(40, 40));
    QCOMPARE(overlay.currentLine(), QLineF(30, 30, 40, 40));
    // Clearing only hides the line; its points stay readable.
    overlay.clearLines();
    QVERIFY(!overlay.lineShown());
    QCOMPARE(overlay.currentLine(), QLineF(30, 30, 40, 40));
    // setLine changes the points without showing the line again; in this test only beginLine shows
    // one.
    overlay.setLine(QPointF(1, 2), QPointF(3, 4));
    QVERIFY(!overlay.lineShown());
    QCOMPARE(overlay.currentLine(), QLineF(1, 2, 3, 4));
    // Moves the end and keeps the start set just before, 1,2.
    overlay.setLineEnd(QPointF(9, 9));
    QCOMPARE(overlay.currentLine(), QLineF(1, 2, 9, 9));
}

void TestToolInstruments::overlayArcsAndSectors()
{
    KtBackGroundWidget overlay;
    QCOMPARE(overlay.currentArc().rect, QRect());
    // The point is the top left corner of the arc's rectangle, rounded to 100,201, and the
    // rectangle's side is twice the radius of 50.
    overlay.beginArc(QPointF(100.4, 200.6), 50, -30, 0);
    QCOMPARE(overlay.currentArc().rect, QRect(100, 201, 100, 100));
    // Only the span changes; the start angle stays at -30.
    overlay.setArcSpan(-95);
    QCOMPARE(overlay.currentArc().startAngle, -30);
    QCOMPARE(overlay.currentArc().spanAngle, -95);
    overlay.clearArcs();
    QVERIFY(!overlay.arcShown());
    QCOMPARE(overlay.currentArc().spanAngle, -95);

    // Here the point is the centre, unlike an arc's: 500,401 after rounding, so with a radius of
    // 200 the rectangle starts at 300,201. The label scale is cut to a whole number, 1.7 to 1.
    overlay.beginSector(QPointF(500.4, 400.6), 200, 0, 90, 1.7);
    const SectorShape sector = overlay.currentSector();
    QCOMPARE(sector.centre, QPoint(500, 401));
    QCOMPARE(sector.rect, QRect(300, 201, 400, 400));
    QCOMPARE(sector.labelScale, 1);
    // The label sits on the bisector, a quarter of the radius (50 pixels) out.
    const QPoint anchor = KtBackGroundWidget::sectorLabelAnchor(sector);
    // The anchor is a whole pixel: 50 pixels out at 45 degrees is 35.4 each way, so length and
    // angle can be slightly off, hence the tolerances.
    QVERIFY(qAbs(QLineF(sector.centre, anchor).length() - 50) <= 1);
    QVERIFY(qAbs(QLineF(sector.centre, anchor).angle() - 45) <= 1.5);
}

void TestToolInstruments::overlayRepaintsOnlyOnShapeChanges()
{
    ToolScreen::Override fixed(QRect(0, 0, 800, 600));
    KtBackGroundWidget overlay;
    PaintCounter counter;
    overlay.installEventFilter(&counter);
    overlay.show();
    QVERIFY(QTest::qWaitForWindowExposed(&overlay, 10000));
    QTRY_VERIFY_WITH_TIMEOUT(counter.paints > 0, 10000);
    // Delivers repaints still queued from showing the window; one arriving after the reset would
    // be counted against the colour and pen changes.
    QCoreApplication::sendPostedEvents();
    counter.paints = 0;
    overlay.setColor(Qt::blue);
    overlay.setPenWidth(9);
    // A repaint they asked for is a posted update request, painted here.
    QCoreApplication::sendPostedEvents();
    QCOMPARE(counter.paints, 0);
    overlay.beginLine(QPointF(10, 10), QPointF(100, 10));
    QTRY_VERIFY(counter.paints > 0);
}

void TestToolInstruments::overlayPaintsThePreview()
{
    ToolScreen::Override fixed(QRect(0, 0, 400, 300));
    KtBackGroundWidget overlay;
    QCOMPARE(overlay.geometry(), QRect(0, 0, 400, 300));
    QImage empty = overlay.grab().toImage();
    // With no shape begun the overlay is fully transparent.
    QCOMPARE(empty.pixelColor(200, 150).alpha(), 0);
    overlay.setColor(Qt::blue);
    overlay.beginLine(QPointF(20, 100), QPointF(380, 100));
    // The rectangle runs from 100,50 to 300,250, so the upper half circle has its centre at
    // 200,150 and its top at 200,50.
    overlay.beginArc(QPointF(100, 50), 100, 0, 180);
    const QImage drawn = overlay.grab().toImage();
    QCOMPARE(drawn.pixelColor(200, 100), QColor(Qt::blue));
    QCOMPARE(drawn.pixelColor(200, 50), QColor(Qt::blue));  // the top of the arc
    // This point lies inside the arc's circle, so its transparency shows that the arc is drawn as
    // a bare curve, not filled.
    QCOMPARE(drawn.pixelColor(200, 200).alpha(), 0);
    overlay.clearLines();
    overlay.clearArcs();
    QCOMPARE(overlay.grab().toImage().pixelColor(200, 100).alpha(), 0);
}

KT_TEST(TestToolInstruments)
#include "TestToolInstruments.moc"
