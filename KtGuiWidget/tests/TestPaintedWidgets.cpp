// The painted tool button (plate, start-up band, loop colours) and the SVG picture label.
#include "ScreenGuard.h"
#include "KtTestRegistry.h"

#include "KtGuiWidget/KtSLabel.h"
#include "KtGuiWidget/KtSToolButton.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The plate colour expected when no background colour has been set.
const QColor kPlate(18, 13, 12);

// The image starts transparent, and the flags leave out DrawWindowBackground, so a pixel the
// widget does not paint keeps alpha 0. With the default flags the palette background would fill
// the image and the checks for clear pixels would fail.
QImage render(QWidget& widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// Opaque and clear are both strict. A smoothed edge pixel with partial alpha is neither, so sample
// points have to keep a little distance from the outlines.
bool opaque(const QImage& image, int x, int y)
{
    return image.pixelColor(x, y).alpha() == 255;
}

bool clear(const QImage& image, int x, int y)
{
    return image.pixelColor(x, y).alpha() == 0;
}

// Writes nothing when neither variable is set or the folder cannot be made. The result of the save
// is ignored, so a screenshot never decides a test.
void saveScreenshot(const QImage& image, const QString& name)
{
    QString dir = qEnvironmentVariable("KT_SCREENSHOT_DIR");
    if (dir.isEmpty())
        dir = qEnvironmentVariable("KT_SCREENSHOT_DIR_DEFAULT");
    if (dir.isEmpty() || !QDir().mkpath(dir))
        return;
    image.save(dir + QLatin1Char('/') + name);
}

} // namespace

class TestPaintedWidgets : public QObject
{
    Q_OBJECT

private slots:
    void blankUntilBlackBackground();
    void plateAtDesignSize();
    void plateAndBandAtFourK();
    void loopColorsCycle();
    void svgLabelStretches();
};

void TestPaintedWidgets::blankUntilBlackBackground()
{
    ScreenGuard guard(QRect(0, 0, 1920, 1080));
    KtSToolButton button;
    button.resize(64, 94);
    // Set while the black background is still off, so the blank image below shows that the text is
    // held back as well as the plate.
    button.setTextName(QStringLiteral("3/12"));
    const QImage blank = render(button);
    for (int y = 0; y < blank.height(); ++y)
        for (int x = 0; x < blank.width(); ++x)
            QVERIFY(clear(blank, x, y));

    button.setBlackBackGround(true);
    const QImage shown = render(button);
    // Left of the text at half height, where only the plate shows.
    QCOMPARE(shown.pixelColor(5, 47), kPlate);
    // White text in the middle of the plate.
    bool white = false;
    // Searches an area instead of one pixel, because glyph positions depend on the installed font.
    // The plate has a lightness of 15, so a value above 200 can only come from the text.
    for (int y = 30; y < 64 && !white; ++y)
        for (int x = 10; x < 54 && !white; ++x)
            white = shown.pixelColor(x, y).lightness() > 200;
    QVERIFY(white);
}

void TestPaintedWidgets::plateAtDesignSize()
{
    ScreenGuard guard(QRect(0, 0, 1920, 1080));
    KtSToolButton button;
    button.setBlackBackGround(true);
    button.set4KFixedSize(64, 94);
    // The border values are totals for two opposite sides. 20 leaves 10 above and 10 below, so the
    // plate is 94 - 20 = 74 high; 6 leaves 3 on the left and right, so it is 58 wide.
    button.setBoarderHeight(20);
    button.setBoarderWidth(6);
    button.resize(64, 94);

    // The plate runs from (3, 10) to (61, 84) with corners of 10.
    QImage image = render(button);
    QCOMPARE(image.pixelColor(32, 47), kPlate);
    QVERIFY(opaque(image, 4, 47));
    QVERIFY(clear(image, 1, 47));
    QVERIFY(clear(image, 62, 47));
    QVERIFY(opaque(image, 32, 11));
    QVERIFY(clear(image, 32, 8));
    QVERIFY(clear(image, 32, 86));
    QVERIFY(clear(image, 4, 11));  // cut off by the rounded corner

    // The start-up band fills 3 pixels around it: from (0, 7) to (64, 87).
    button.setStartupBoarder(true);
    image = render(button);
    // This point and (32, 8) were outside the plate before and now carry its colour, so the band
    // is painted in the same shade.
    QCOMPARE(image.pixelColor(1, 47), kPlate);
    QCOMPARE(image.pixelColor(32, 8), kPlate);
    QCOMPARE(image.pixelColor(32, 85), kPlate);
    QVERIFY(clear(image, 32, 5));
    QVERIFY(clear(image, 32, 89));
}

void TestPaintedWidgets::plateAndBandAtFourK()
{
    ScreenGuard guard(QRect(0, 0, 3840, 2160));
    KtSToolButton button;
    button.setBlackBackGround(true);
    button.set4KFixedSize(64, 94);
    // The factor is 2 here, and it applies to the borders and the corner radius too, so the sample
    // points are in screen pixels.
    QCOMPARE(button.maximumSize(), QSize(128, 188));
    button.setBoarderHeight(20);  // 40 screen pixels
    button.setBoarderWidth(6);    // 12 screen pixels
    button.resize(128, 188);

    // Plate from (6, 20) to (122, 168) with corners of 20.
    QImage image = render(button);
    QVERIFY(opaque(image, 64, 21));
    QVERIFY(clear(image, 64, 18));
    QVERIFY(opaque(image, 7, 94));
    QVERIFY(clear(image, 4, 94));
    QVERIFY(clear(image, 8, 22));   // inside the corner of 20, outside the curve
    // The corner's centre is (26, 40). This pixel is about 16 away from it and inside the radius
    // of 20, while (8, 22) is about 25 away.
    QVERIFY(opaque(image, 14, 28));

    // The band is 6 pixels wide: (0, 14) to (128, 174).
    button.setStartupBoarder(true);
    image = render(button);
    QVERIFY(opaque(image, 1, 94));
    QVERIFY(opaque(image, 64, 15));
    QVERIFY(clear(image, 64, 12));
    QVERIFY(opaque(image, 64, 172));
    QVERIFY(clear(image, 64, 176));
    saveScreenshot(image, QStringLiteral("KtSToolButton-4K-startup.png"));
}

void TestPaintedWidgets::loopColorsCycle()
{
    ScreenGuard guard(QRect(0, 0, 1920, 1080));
    KtSToolButton button;
    button.setBlackBackGround(true);
    button.resize(40, 40);
    const QColor red(200, 0, 0), green(0, 200, 0), blue(0, 0, 200);
    button.setLoopColor({red, green, blue});

    // Four steps over three colours: the last one shows the cycle wrapping round to its start.
    const QList<QColor> expected{red, green, blue, red};
    for (const QColor& color : expected) {
        // -1 asks for the next colour in the list, and the first such call gives the first colour.
        button.setBackGroundLoopColor(-1);
        QCOMPARE(render(button).pixelColor(20, 20), color);
    }
    // A number beyond the list wraps: 5 - 3 = 2, counted from one, is green. It also moves the
    // cycle, so the next -1 continues from there.
    button.setBackGroundLoopColor(5);  // the second colour; the third comes next
    QCOMPARE(render(button).pixelColor(20, 20), green);
    button.setBackGroundLoopColor(-1);
    QCOMPARE(render(button).pixelColor(20, 20), blue);

    // A new background colour restarts the cycle.
    button.setBackGroundColor(Qt::white);
    QCOMPARE(render(button).pixelColor(20, 20), QColor(Qt::white));
    button.setBackGroundLoopColor(-1);
    QCOMPARE(render(button).pixelColor(20, 20), red);
}

void TestPaintedWidgets::svgLabelStretches()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("square.svg"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The picture has a natural size of 10 x 10 and is red all over. Red at (30, 30) in a label of
    // 32 x 32 is therefore possible only if it was stretched.
    file.write("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\" viewBox=\"0 0 10 10\">"
               "<rect x=\"0\" y=\"0\" width=\"10\" height=\"10\" fill=\"#ff0000\"/></svg>");
    // Closed before the label loads it, so that the buffered text is on disk.
    file.close();

    KtSLabel label;
    label.setText(QStringLiteral("not painted"));
    label.resize(32, 32);
    QVERIFY(clear(render(label), 16, 16));  // no picture yet: nothing drawn
    label.set4KPixmap(path);
    QCOMPARE(render(label).pixelColor(30, 30), QColor(Qt::red));
    // The picture is not set again. It has to follow the new size when painted.
    label.resize(64, 64);
    const QImage large = render(label);
    QCOMPARE(large.pixelColor(62, 62), QColor(Qt::red));
    QCOMPARE(large.pixelColor(1, 1), QColor(Qt::red));

    // A file that cannot be loaded clears the label instead of leaving the earlier picture in
    // place.
    label.set4KPixmap(dir.filePath(QStringLiteral("missing.svg")));
    QVERIFY(clear(render(label), 32, 32));
}

KT_TEST(TestPaintedWidgets)
#include "TestPaintedWidgets.moc"
