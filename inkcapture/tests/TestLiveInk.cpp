// The look of the live ink as the library sets it on the renderer: at attach, by the drawing
// exports and by the tool type.

#include "QuillmarkFixture.h"

#include "KtTestRegistry.h"
#include "KtTestLog.h"

#include "platform/stylus/ScreenMetrics.h"

#include <QtTest>

using namespace Platform::Com;
using namespace Platform::Stylus;

namespace {

// The initial values are also what a test sees when there is no live ink. Colour 0 and the ball
// tip then look like real answers, while width 0 does not match any expected width.
struct Look
{
    quint32 color = 0;
    float width = 0;
    float height = 0;
    qint32 transparency = 0;
    PenTip tip = IPT_Ball;
    bool fitToCurve = false;
    bool ignorePressure = false;
};

Look look(const QuillmarkFixture& f)
{
    Look l;
    const auto ink = f.liveInk();
    if (!ink)
        return l;
    // The results are not checked; a getter that fails leaves the initial value in its field.
    ink->get_Color(&l.color);
    ink->get_Width(&l.width);
    ink->get_Height(&l.height);
    ink->get_Transparency(&l.transparency);
    ink->get_PenTip(&l.tip);
    ink->get_FitToCurve(&l.fitToCurve);
    ink->get_IgnorePressure(&l.ignorePressure);
    return l;
}

} // namespace

// The HIMETRIC figures are those of a screen at 96 pixels per inch unless a test says otherwise.
class TestLiveInk : public QObject
{
    Q_OBJECT

    PixelsPerInchOverride m_screen{QSize(96, 96)};

private slots:
    void attachGivesTheDefaults();
    void defaultsShowAtTheNextAttach_data();
    void defaultsShowAtTheNextAttach();
    void drawingWidthByTip_data();
    void drawingWidthByTip();
    void widthOnAnUnevenScreen();
    void toolType();
    void colourAndTransparencyNow();
};

void TestLiveInk::attachGivesTheDefaults()
{
    QuillmarkFixture f;
    QUILLMARK_READY(f);
    f.attach();
    const Look l = look(f);
    QCOMPARE(l.color, 0u);
    // 8 pixels x 2540 / 96 = 211.67 HIMETRIC, rounded to 212.
    QCOMPARE(l.width, 212.0f);
    QCOMPARE(l.transparency, 0);
    QVERIFY(l.fitToCurve);
    QVERIFY(l.ignorePressure);
    bool cached = false;
    // With its data cache on, a dynamic renderer keeps stroke data for redrawing until the stroke
    // is released.
    QCOMPARE(f.renderer()->get_DataCacheEnabled(&cached), S_OK);
    QVERIFY(cached);
}

void TestLiveInk::defaultsShowAtTheNextAttach_data()
{
    QTest::addColumn<int>("transparency");
    QTest::addColumn<int>("stored");
    QTest::newRow("in range") << 40 << 40;
    // The default transparency is limited to 0..255 when it is set, unlike the immediate setter,
    // which keeps 300 as it is.
    QTest::newRow("below 0 is 0") << -5 << 0;
    QTest::newRow("above 255 is 255") << 300 << 255;
}

void TestLiveInk::defaultsShowAtTheNextAttach()
{
    QFETCH(int, transparency);
    QFETCH(int, stored);
    QuillmarkFixture f;
    QUILLMARK_READY(f);
    f.attach();
    f.setDefaultDrawingColor(0x0000FFu);
    f.setDefaultDrawingWidth(3);
    f.setDefaultTransparency(transparency);
    // The defaults were changed while attached, so the ink in use must still have its old look.
    QCOMPARE(look(f).color, 0u);
    QCOMPARE(look(f).width, 212.0f);
    QCOMPARE(look(f).transparency, 0);

    // Only a new attachment picks the defaults up. 3 pixels then give 3 x 2540 / 96 = 79.4,
    // rounded to 79.
    f.uninit();
    f.attach();
    QCOMPARE(look(f).color, 0x0000FFu);
    QCOMPARE(look(f).width, 79.0f);
    QCOMPARE(look(f).transparency, stored);
}

void TestLiveInk::drawingWidthByTip_data()
{
    QTest::addColumn<int>("toolType");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<float>("width");
    QTest::addColumn<float>("height");
    QTest::newRow("ball tip, 8 pixels") << 0 << 8 << 212.0f << 212.0f;
    // Half of 9 is taken in whole pixels: 4 x 2540 / 96 = 105.8 gives 106, where 4.5 pixels would
    // give 119. The height uses all 9 pixels, 238.1, and gives 238.
    QTest::newRow("rectangle tip, 9 pixels: half as wide as high") << 1 << 9 << 106.0f << 238.0f;
}

void TestLiveInk::drawingWidthByTip()
{
    QFETCH(int, toolType);
    QFETCH(int, pixels);
    QFETCH(float, width);
    QFETCH(float, height);
    QuillmarkFixture f;
    QUILLMARK_READY(f);
    f.attach();
    // Has to come before the width, since the tool type only selects the rule that the next width
    // follows.
    f.setToolType(toolType);
    const KtTests::CategoryOn debug("kt.quillmark");
    // The message must be announced before the call that logs it, and its category must be on. It
    // carries the height, not the width: "setDrawingWidth:9,238" for the rectangle.
    QTest::ignoreMessage(QtDebugMsg, qPrintable(QStringLiteral("setDrawingWidth:%1,%2").arg(pixels).arg(height)));
    f.setDrawingWidth(pixels);
    QCOMPARE(look(f).width, width);
    QCOMPARE(look(f).height, height);
}

void TestLiveInk::widthOnAnUnevenScreen()
{
    // 3 pixels are 3 x 2540 / 120 = 63.5 HIMETRIC across, rounded to 64, and 79.4 down, rounded to
    // 79. The ball's width is the mean of the two.
    PixelsPerInchOverride screen(QSize(120, 96));
    QuillmarkFixture f;
    QUILLMARK_READY(f);
    f.attach();
    // (64 + 79) / 2, truncated.
    f.setDrawingWidth(3);
    QCOMPARE(look(f).width, 71.0f);
}

void TestLiveInk::toolType()
{
    QuillmarkFixture f;
    QUILLMARK_READY(f);
    f.attach();
    f.setDrawingWidth(8);
    // The rectangle keeps the earlier size until the next width.
    f.setToolType(1);
    QCOMPARE(look(f).tip, IPT_Rectangle);
    QCOMPARE(look(f).width, 212.0f);
    QCOMPARE(look(f).height, 212.0f);
    // Another value only sets the width rule back to the ball's.
    f.setToolType(7);
    QCOMPARE(look(f).tip, IPT_Rectangle);
    f.setDrawingWidth(9);
    // The full 9 pixels, not the 106 of the rectangle rule, although the tip itself is still a
    // rectangle.
    QCOMPARE(look(f).width, 238.0f);

    // The ball tip switches the renderer on again.
    QCOMPARE(f.renderer()->put_Enabled(false), S_OK);
    f.setToolType(0);
    bool enabled = false;
    f.renderer()->get_Enabled(&enabled);
    QVERIFY(enabled);
    QCOMPARE(look(f).tip, IPT_Ball);
}

void TestLiveInk::colourAndTransparencyNow()
{
    QuillmarkFixture f;
    QUILLMARK_READY(f);
    f.attach();
    f.setDrawingColor(0x00FF8040u);
    f.setTransparency(300);
    QCOMPARE(look(f).color, 0x00FF8040u);
    // Stored without a limit; the stroke drawn with it leaves no visible pixel.
    QCOMPARE(look(f).transparency, 300);
    // Invisible live ink still reports its points.
    f.source.down(1, FakeStylusSource::packet({20, 20}));
    f.source.move(1, FakeStylusSource::packet({80, 20}));
    // The press and the move; the refresh comes only after the contact lifts.
    QCOMPARE(QuillmarkFixture::calls().size(), 2);
    QCOMPARE(qAlpha(f.drawn().pixel(50, 20)), 0);
    f.source.up(1, FakeStylusSource::packet({80, 20}));

    f.setTransparency(0);
    // A new contact on another row, clear of the invisible stroke.
    f.source.down(2, FakeStylusSource::packet({20, 40}));
    f.source.move(2, FakeStylusSource::packet({80, 40}));
    // The low byte of the colour is red: 0x00FF8040 gives red 0x40, green 0x80 and blue 0xFF. qRgb
    // also demands full opacity.
    QCOMPARE(f.drawn().pixel(50, 40), qRgb(0x40, 0x80, 0xFF));
}

KT_TEST(TestLiveInk)
#include "TestLiveInk.moc"
