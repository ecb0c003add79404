// The scaled widget base and the SVG renderer of the board program's UI kit.
#include "widget/Kt4KWidget.h"
#include "KtSvgTransformPng.h"

#include "utils/tests/DesignScreen.h"
#include "KitTestHelpers.h"
#include "KtTestRegistry.h"

#include <QtTest>

using KitTest::isTransparent;
using KitTest::writeFile;

namespace {

// A 64 x 64 picture: the top half red, the bottom half blue, nothing drawn elsewhere.
const char kHalvesSvg[] =
    "<svg xmlns='http://www.w3.org/2000/svg' width='64' height='64' viewBox='0 0 64 64'>"
    "<rect x='0' y='0' width='64' height='32' fill='#ff0000'/>"
    "<rect x='0' y='32' width='64' height='32' fill='#0000ff'/></svg>";

// A 64 x 64 picture with a small square in the middle and the rest transparent.
const char kDotSvg[] =
    "<svg xmlns='http://www.w3.org/2000/svg' width='64' height='64' viewBox='0 0 64 64'>"
    "<rect x='24' y='24' width='16' height='16' fill='#00ff00'/></svg>";

} // namespace

// Checks that 4K-scaled widgets follow the screen and that the SVG renderer fills the size asked
// for, keeps no pixels between calls and copes with bad paths and sizes.
class TestWidgetKit : public QObject
{
    Q_OBJECT

private slots:
    void fixedSize_data();
    void fixedSize();
    void stretchesToTheRequestedSize();
    void secondCallKeepsNothingOfTheFirst();
    void unreadablePathGivesTransparentPicture();
    void emptySizeGivesNullPixmap();

private:
    // One folder serves the whole run and is deleted with the object; tests that write halves.svg
    // write the same content.
    QTemporaryDir m_dir;
};

void TestWidgetKit::fixedSize_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QSize>("fixed");
    // Width and height scale separately from a 1920 x 1080 design and drop the fraction: 500 *
    // 2560 / 1920 = 666.67 gives 666, and 180 * 1600 / 1080 = 266.67 gives 266.
    QTest::newRow("2560x1600") << QRect(0, 0, 2560, 1600) << QSize(666, 266);
    QTest::newRow("1366x768 never shrinks") << QRect(0, 0, 1366, 768) << QSize(500, 180);
    // A null screen rectangle leaves the design size as it is, a factor of 1.
    QTest::newRow("unmeasured") << QRect() << QSize(500, 180);
}

void TestWidgetKit::fixedSize()
{
    QFETCH(QRect, screen);
    QFETCH(QSize, fixed);
    // Stands before the widgets, so that their sizes are worked out for this row's screen.
    DesignScreen guard(screen);
    Kt4KWidget widget;
    widget.set4KFixedSize(500, 180);
    QCOMPARE(widget.minimumSize(), fixed);
    QCOMPARE(widget.maximumSize(), fixed);
    Kt4KWidget other;
    other.set4KFixedWidth(500);
    other.set4KFixedHeight(180);
    QCOMPARE(other.minimumSize(), fixed);
    // Lifts the fixed limits first: they would clamp any resize to the expected size.
    other.setMinimumSize(0, 0);
    other.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    other.resize4K(500, 180);
    QCOMPARE(other.size(), fixed);
}

void TestWidgetKit::stretchesToTheRequestedSize()
{
    const QString path = writeFile(m_dir, "halves.svg", kHalvesSvg);
    const QImage image = KtSvgTransformPng::instance()->toImage(path, QSize(32, 16));
    QCOMPARE(image.size(), QSize(32, 16));
    // Squeezed vertically: the red half now fills the top 8 rows, the blue half the bottom 8.
    QCOMPARE(QColor(image.pixel(16, 3)), QColor(Qt::red));
    QCOMPARE(QColor(image.pixel(16, 12)), QColor(Qt::blue));
    // Near the corners: a picture that kept its proportions would be 16 x 16 in the middle,
    // columns 8 to 23, and leave columns 1 and 30 empty.
    QCOMPARE(QColor(image.pixel(1, 1)), QColor(Qt::red));
    QCOMPARE(QColor(image.pixel(30, 14)), QColor(Qt::blue));
}

void TestWidgetKit::secondCallKeepsNothingOfTheFirst()
{
    KtSvgTransformPng* renderer = KtSvgTransformPng::instance();
    renderer->toPixmap(writeFile(m_dir, "halves.svg", kHalvesSvg), QSize(48, 48));
    const QImage dot = renderer->toImage(writeFile(m_dir, "dot.svg", kDotSvg), QSize(20, 20));
    QCOMPARE(dot.size(), QSize(20, 20));
    // At 20 / 64 the dot covers 7.5 to 12.5 on both axes, so these two points lie outside it and
    // would show red or blue left over from the first picture.
    QCOMPARE(qAlpha(dot.pixel(1, 1)), 0);
    QCOMPARE(qAlpha(dot.pixel(18, 18)), 0);
    QCOMPARE(QColor(dot.pixel(10, 10)), QColor(Qt::green));
}

void TestWidgetKit::unreadablePathGivesTransparentPicture()
{
    const QImage image = KtSvgTransformPng::instance()->toImage(m_dir.filePath("missing.svg"), QSize(24, 12));
    QCOMPARE(image.size(), QSize(24, 12));
    QVERIFY(isTransparent(image));
}

void TestWidgetKit::emptySizeGivesNullPixmap()
{
    const QString path = writeFile(m_dir, "halves.svg", kHalvesSvg);
    // The file is good, so the size alone decides: one side of zero or less is enough for a null
    // pixmap.
    QVERIFY(KtSvgTransformPng::instance()->toPixmap(path, QSize(0, 10)).isNull());
    QVERIFY(KtSvgTransformPng::instance()->toPixmap(path, QSize(10, -1)).isNull());
}

KT_TEST(TestWidgetKit)

#include "TestWidgetKit.moc"
