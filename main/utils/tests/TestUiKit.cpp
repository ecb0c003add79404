// The board program's design-scaling screen, its factors and the scaled font.
#include "utils/KtFont.h"
#include "utils/ScreenScale.h"

#include "KtGuiWidget/KtScaleRule.h"
#include "KtGuiWidget/KtScreenProbe.h"

#include "DesignScreen.h"
#include "KtTestRegistry.h"

#include <QtTest>


// Each test holds a DesignScreen guard, so the global rectangle and the overrides it sets do not
// leak into the next test, even when a failed check returns early.
class TestUiKit : public QObject
{
    Q_OBJECT

private slots:
    void unmeasuredScreenScalesNothing();
    void factors_data();
    void factors();
    void fontPointSizes_data();
    void fontPointSizes();
    void fontFromFont();
    void fontSetPointSizeF();
    void defaultFontIsUnscaled();
    void measuredOnce();
};

void TestUiKit::unmeasuredScreenScalesNothing()
{
    // Checked before the guard writes the rectangle: this holds as long as nothing in the test
    // program has measured the screen and left its result behind.
    QCOMPARE(g_screenRect, QRect());
    QCOMPARE(g_screenRect.width(), 0);
    DesignScreen guard(QRect(), 120);
    QCOMPARE(getScreenScaleFactor(), 1.0f);
    QCOMPARE(getScreenWidthFactor(), 1.0f);
    QCOMPARE(getScreenHeightFactor(), 1.0f);
    // The application font set before the screen is measured: corrected for the DPI only.
    QCOMPARE(KtFont(QStringLiteral("Arial"), 10, 50, false).pointSizeF(), 10 * double(0.8f));
}

// The rows pin three rules: a factor never goes below 1 (1366 / 1920 is about 0.71 and gives 1),
// the single factor is the larger of the other two, and the screen's position does not matter.
void TestUiKit::factors_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<float>("fw");
    QTest::addColumn<float>("fh");
    QTest::addColumn<float>("f");
    QTest::addColumn<int>("width25");  // a 25-pixel design width on that screen
    QTest::newRow("1920x1080") << QRect(0, 0, 1920, 1080) << 1.0f << 1.0f << 1.0f << 25;
    QTest::newRow("1366x768") << QRect(0, 0, 1366, 768) << 1.0f << 1.0f << 1.0f << 25;
    QTest::newRow("1280x1024") << QRect(0, 0, 1280, 1024) << 1.0f << 1.0f << 1.0f << 25;
    QTest::newRow("2560x1440") << QRect(0, 0, 2560, 1440) << 1.33333337f << 1.33333337f << 1.33333337f << 33;
    QTest::newRow("3840x2160") << QRect(0, 0, 3840, 2160) << 2.0f << 2.0f << 2.0f << 50;
    QTest::newRow("2560x1080 wider") << QRect(0, 0, 2560, 1080) << 1.33333337f << 1.0f << 1.33333337f << 33;
    QTest::newRow("2560x1600 narrower") << QRect(0, 0, 2560, 1600) << 1.33333337f << 1.48148143f << 1.48148143f << 33;
    // 2736 / 1920 = 1.425 and 1824 / 1080 = 1.6889, so the single factor follows the height. The
    // width 25 x 1.425 = 35.625 is truncated to 35.
    QTest::newRow("2736x1824") << QRect(0, 0, 2736, 1824) << 1.42499995f << 1.68888891f << 1.68888891f << 35;
    QTest::newRow("left of the primary") << QRect(-2560, 0, 2560, 1440) << 1.33333337f << 1.33333337f << 1.33333337f << 33;
}

void TestUiKit::factors()
{
    QFETCH(QRect, screen);
    QFETCH(float, fw);
    QFETCH(float, fh);
    QFETCH(float, f);
    QFETCH(int, width25);
    DesignScreen guard(screen);
    // Compared with == because QCOMPARE is tolerant for floats, and these checks pin the exact
    // single-precision values.
    QVERIFY(getScreenWidthFactor() == fw);
    QVERIFY(getScreenHeightFactor() == fh);
    QVERIFY(getScreenScaleFactor() == f);
    QCOMPARE(KtScaleRule::scaled(25, getScreenWidthFactor()), width25);
}

// The expected size is the design size by the single factor and by 96 / DPI.
void TestUiKit::fontPointSizes_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<double>("pointSize");  // of a 10-point design font
    QTest::newRow("1920x1080") << QRect(0, 0, 1920, 1080) << 96 << 10.0;
    QTest::newRow("1366x768 never shrinks") << QRect(0, 0, 1366, 768) << 96 << 10.0;
    QTest::newRow("3840x2160") << QRect(0, 0, 3840, 2160) << 96 << 20.0;
    // Twice the screen and twice the DPI cancel out: 10 x 2 x 96 / 192 = 10.
    QTest::newRow("3840x2160 at 192 dpi") << QRect(0, 0, 3840, 2160) << 192 << 10.0;
    // The factor is written as a float widened to double. The double 1600 / 1080 differs from it
    // by more than QCOMPARE's tolerance for doubles.
    QTest::newRow("2560x1600 height ratio") << QRect(0, 0, 2560, 1600) << 96 << 10 * double(1.48148143f);
    QTest::newRow("1600x1200 height ratio") << QRect(0, 0, 1600, 1200) << 96 << 10 * double(1.11111116f);
    QTest::newRow("1920x1080 at 120 dpi") << QRect(0, 0, 1920, 1080) << 120 << 10 * double(0.8f);
}

void TestUiKit::fontPointSizes()
{
    QFETCH(QRect, screen);
    QFETCH(int, dpi);
    QFETCH(double, pointSize);
    DesignScreen guard(screen, dpi);
    const KtFont bold(QStringLiteral("Arial"), 10, 75, false);
    QCOMPARE(bold.pointSizeF(), pointSize);
    QCOMPARE(bold.family(), QStringLiteral("Arial"));
    QCOMPARE(bold.weight(), 75);
    QVERIFY(!bold.italic());
}

void TestUiKit::fontFromFont()
{
    DesignScreen guard(QRect(0, 0, 2560, 1440));
    QFont design(QStringLiteral("Arial"), 12, 50, true);
    const KtFont font(design);
    // The digits after 16 come from the single-precision factor widened to double.
    QCOMPARE(font.pointSizeF(), 16.000000476837158);  // 12 x 1.3333334
    QVERIFY(font.italic());

    // A font sized in pixels has no point size to correct.
    QFont pixels(QStringLiteral("Arial"));
    pixels.setPixelSize(20);
    QCOMPARE(KtFont(pixels).pixelSize(), 20);
}

void TestUiKit::fontSetPointSizeF()
{
    DesignScreen guard(QRect(0, 0, 3840, 2160));
    KtFont font;
    font.setPointSizeF(9);
    QCOMPARE(font.pointSizeF(), 18.0);
    // Changed while the font exists: the next setPointSizeF has to use 144 DPI, giving about 9 x
    // 0.6667 x 2 = 12 points.
    KtScreenProbe::setDpiOverride(144);  // read again at every call
    font.setPointSizeF(9);
    // The inner cast to float repeats the precision of the DPI correction, without which the last
    // digits would differ.
    QCOMPARE(font.pointSizeF(), 9 * double(float(96.0 / 144)) * 2);
}

void TestUiKit::defaultFontIsUnscaled()
{
    DesignScreen guard(QRect(0, 0, 3840, 2160));
    const KtFont plain;
    // The default constructor has to keep the application font's size even on a screen whose
    // factor is 2; scaling it here would enlarge a size that may already be scaled.
    QCOMPARE(plain.pointSizeF(), QFont().pointSizeF());
}

void TestUiKit::measuredOnce()
{
    // An empty rectangle makes the guard set no screen override, so the test sets its own. The
    // guard's destructor clears that one too.
    DesignScreen guard{QRect()};
    KtScreenProbe::setScreenOverride(QRect(-2560, 0, 2560, 1600));
    measureDesignScreen();
    QCOMPARE(g_screenRect, QRect(-2560, 0, 2560, 1600));
    // Moving to a screen of another size afterwards changes nothing.
    KtScreenProbe::setScreenOverride(QRect(0, 0, 1920, 1080));
    // Still 1600 / 1080 from the stored rectangle; measuring the new screen would have given 1.
    QVERIFY(getScreenScaleFactor() == 1.48148143f);
}

KT_TEST(TestUiKit)
#include "TestUiKit.moc"
