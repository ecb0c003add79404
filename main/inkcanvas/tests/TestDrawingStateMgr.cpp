// The pen state: which setters hand the pencil and writing brush to the live ink, with what, and
// which only change their record.

#include "InkTestSupport.h"

#include "pen/DrawingStateMgr.h"
#include "pen/QuillmarkLib.h"

#include "KtTestRegistry.h"

#include "platform/stylus/FakeStylusSource.h"
#include "platform/stylus/ScreenMetrics.h"

#include <QtTest>

using namespace Platform::Stylus;

// Each test starts with a fresh fake stylus source and the library bound to m_window, then calls
// setters and compares two things: the stored record and the drawing attributes the source holds.
// Records keep unscaled widths, while the live ink gets whole pixels converted to hundredths of a
// millimetre.
class TestDrawingStateMgr : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void boardPencilAndBrushReachTheLiveInk();
    void scaleFollowsTheZoom();
    void desktopColourReachesTheLiveInkWidthDoesNot();
    void otherPensOnlyChangeTheirRecord();

private:
    quint32 liveColour() const;
    float liveWidth() const;

    // The expected widths depend on this resolution: 7 pixels are 7 / 96 * 2540 = 185.2, read back
    // as 185.
    PixelsPerInchOverride m_screen{QSize(96, 96)};
    std::optional<FakeStylusSource> m_source;
    QWidget m_window;
    DrawingState m_savedNormal;
    DrawingState m_savedDesktop;
};

void TestDrawingStateMgr::initTestCase()
{
    QVERIFY(useRealQuillmark());
}

void TestDrawingStateMgr::init()
{
    m_savedNormal = DrawingStateMgr::instance()->normal();
    m_savedDesktop = DrawingStateMgr::instance()->desktop();
    // The source must be in place before init() binds the library, and uninit() first drops any
    // binding an earlier test left behind.
    m_source.emplace();
    QuillmarkLib::instance()->uninit();
    QuillmarkLib::instance()->init(m_window.winId());
}

void TestDrawingStateMgr::cleanup()
{
    // Unbinds while the source still exists; the reset on the next line destroys it.
    QuillmarkLib::instance()->uninit();
    m_source.reset();
    DrawingStateMgr::instance()->normal() = m_savedNormal;
    DrawingStateMgr::instance()->desktop() = m_savedDesktop;
}

quint32 TestDrawingStateMgr::liveColour() const
{
    quint32 color = 0;
    m_source->drawingAttributes()->get_Color(&color);
    return color;
}

float TestDrawingStateMgr::liveWidth() const
{
    float width = 0;
    m_source->drawingAttributes()->get_Width(&width);
    return width;
}

void TestDrawingStateMgr::boardPencilAndBrushReachTheLiveInk()
{
    DrawingStateMgr* mgr = DrawingStateMgr::instance();
    // Red in the low byte; the alpha is dropped.
    mgr->setPenColorNormal(QColor(0x12, 0x34, 0x56, 0x80));
    QCOMPARE(DrawingStateMgr::instance()->normal().pen.color(), QColor(0x12, 0x34, 0x56, 0x80));
    QCOMPARE(liveColour(), 0x563412u);
    // 5 at 1.5 stores 5 and draws 7 pixels wide.
    mgr->setPenWidthNormal(5, 1.5);
    QCOMPARE(DrawingStateMgr::instance()->normal().pen.width(), 5);
    QCOMPARE(liveWidth(), 185.0f);   // 7 pixels

    mgr->setWritingBrushColorNormal(QColor(0, 0, 255));
    QCOMPARE(liveColour(), 0xFF0000u);
    // 3 * 0.5 = 1.5 is cut down to 1 pixel, not rounded up to 2, just as 7.5 became 7 above. One
    // pixel is 26.46, read back as 26.
    mgr->setWritingBrushWidthNormal(3, 0.5);
    QCOMPARE(DrawingStateMgr::instance()->normal().writingBrushPen.width(), 3);
    QCOMPARE(liveWidth(), 26.0f);   // 1 pixel
}

void TestDrawingStateMgr::scaleFollowsTheZoom()
{
    DrawingStateMgr* mgr = DrawingStateMgr::instance();
    mgr->setPenWidthNormal(3, 1.0);
    // No width is passed here: the stored 3 is multiplied by the new factor, giving 6 pixels, or
    // 158.75 rounded to 159.
    mgr->setPenScaleFactor(2.0);
    QCOMPARE(liveWidth(), 159.0f);   // 6 pixels
    QCOMPARE(DrawingStateMgr::instance()->normal().pen.width(), 3);
    mgr->setWritingBrushWidthNormal(4, 1.0);
    mgr->setWritingBrushScaleFactor(1.5);
    // 4 * 1.5 is again 6 pixels. The same number is no leftover from the pen, since setting the
    // brush to 4 at scale 1 put a narrower width in between.
    QCOMPARE(liveWidth(), 159.0f);
    QCOMPARE(DrawingStateMgr::instance()->normal().writingBrushPen.width(), 4);
}

void TestDrawingStateMgr::desktopColourReachesTheLiveInkWidthDoesNot()
{
    DrawingStateMgr* mgr = DrawingStateMgr::instance();
    // Taken before any setter runs, because the test needs only that the width stays the same,
    // whatever init() gave it.
    const float before = liveWidth();
    mgr->setPenColorDesktop(QColor(255, 0, 0));
    QCOMPARE(liveColour(), 0x0000FFu);
    mgr->setPenWidthDesktop(8);
    QCOMPARE(DrawingStateMgr::instance()->desktop().pen.width(), 8);
    QCOMPARE(liveWidth(), before);
    mgr->setWritingBrushColorDesktop(QColor(0, 255, 0));
    mgr->setWritingBrushWidthDesktop(20);
    // Still the red of the desktop pencil: the green desktop brush stays in its record, although
    // the board's brush colour does reach the live ink.
    QCOMPARE(liveColour(), 0x0000FFu);
    QCOMPARE(liveWidth(), before);
    QCOMPARE(DrawingStateMgr::instance()->desktop().writingBrushPen.color(), QColor(0, 255, 0));
}

void TestDrawingStateMgr::otherPensOnlyChangeTheirRecord()
{
    DrawingStateMgr* mgr = DrawingStateMgr::instance();
    // Gives the live ink a known colour, so the final comparison with 0 means something. Had one
    // of the half-green setters leaked through, it would read 0x00C800 instead.
    mgr->setPenColorNormal(Qt::black);
    const float width = liveWidth();
    const QColor halfGreen(0, 200, 0, 128);
    mgr->setHighlighterColorNormal(halfGreen);
    mgr->setHighlighterWidthNormal(30);
    mgr->setLaserPenColorDesktop(halfGreen);
    mgr->setRecognitionPenWidthNormal(12);
    mgr->setTextureWidthDesktop(16);
    mgr->setTextureImageNormal(QStringLiteral(":/texture.png"));
    QCOMPARE(DrawingStateMgr::instance()->normal().highlighterPen.color(), halfGreen);
    QCOMPARE(DrawingStateMgr::instance()->normal().highlighterPen.width(), 30);
    QCOMPARE(DrawingStateMgr::instance()->desktop().laserPen.color(), halfGreen);
    QCOMPARE(DrawingStateMgr::instance()->normal().recognitionPen.width(), 12);
    QCOMPARE(DrawingStateMgr::instance()->desktop().textureWidth, 16);
    QCOMPARE(DrawingStateMgr::instance()->normal().textureImage, QStringLiteral(":/texture.png"));
    // Checked after all the setters, so one comparison of colour and one of width cover
    // highlighter, laser pen, recognition pen and texture together.
    QCOMPARE(liveColour(), 0u);
    QCOMPARE(liveWidth(), width);
}

KT_TEST(TestDrawingStateMgr)
#include "TestDrawingStateMgr.moc"
