// The writing-brush renderer as a client uses it: created by ProgID from the class registry, given
// a painter and a pen, and added to a stylus object as a plug-in, or called as a plug-in directly
// for what a stylus object never sends.

#include "QuillmarkFixture.h"

#include "KtTestImages.h"
#include "KtTestRegistry.h"

#include "quillmark/ICustomRenderer.h"

#include "canvas/WXBezierCurve.h"
#include "platform/ScreenshotFolder.h"
#include "platform/com/ClassRegistry.h"
#include "platform/com/ComRuntime.h"
#include "platform/stylus/IStylusPlugin.h"
#include "platform/stylus/ScreenMetrics.h"
#include "platform/stylus/StylusObjects.h"

#include <QPainter>
#include <QtTest>

#include <cmath>
#include <functional>
#include <utility>

using namespace Platform::Com;
using namespace Platform::Stylus;

namespace {

const QString kBrushProgId = QLatin1String(kMyWritingBrushRenderProgId);
const QString kPluginProgId = QStringLiteral("Quillmark.MyStylusAsyncPlugin");

const StylusInfo kStylus{1, 7, 0};

// A writing-brush renderer that draws into an image of its own, fed by calls of its plug-in.
struct Brush
{
    explicit Brush(QSize size = QSize(300, 200))
        : image(size, QImage::Format_ARGB32_Premultiplied)
    {
        image.fill(Qt::transparent);
        painter.begin(&image);
        createInstance(classIdFromProgId(kBrushProgId), IID_ICustomRenderer, renderer.putVoid());
        plugin = renderer.as<IStylusAsyncPlugin>(IID_IStylusAsyncPlugin);
        if (renderer)
            renderer->SetHDC(&painter);
    }

    bool ready() const { return renderer && plugin; }
    void release()
    {
        plugin.reset();
        renderer.reset();
    }

    void down(QPointF at)
    {
        const QVector<qint32> packet = FakeStylusSource::packet(at);
        plugin->StylusDown(nullptr, kStylus, quint32(packet.size()), packet.constData());
    }
    // One batch of the points; packets of X and Y, or of X, Y and a contact size.
    void batch(const QVector<QPointF>& points, int properties = 2)
    {
        QVector<qint32> values;
        for (const QPointF& point : points)
            values += properties == 2 ? FakeStylusSource::packet(point) : FakeStylusSource::packet(point, QSize(5, 5));
        plugin->Packets(nullptr, kStylus, quint32(points.size()), quint32(values.size()), values.constData());
    }
    void up(QPointF at)
    {
        const QVector<qint32> packet = FakeStylusSource::packet(at);
        plugin->StylusUp(nullptr, kStylus, quint32(packet.size()), packet.constData());
    }
    // Pressed and lifted at one place: a lone dot, as wide as the brush gets.
    void dot(QPointF at)
    {
        down(at);
        up(at);
    }

    QImage image;
    QPainter painter;
    ComPtr<ICustomRenderer> renderer;
    ComPtr<IStylusAsyncPlugin> plugin;
};

#define BRUSH_READY(brush) QVERIFY2((brush).ready(), "no writing-brush renderer could be created")

// A stylus object on the fixture's window with the plug-in as its one asynchronous plug-in, as a
// client sets it up; the fixture's stylus source feeds it.
ComPtr<IRealTimeStylus> stylusWith(QuillmarkFixture& f, IStylusAsyncPlugin* plugin)
{
    ComPtr<IRealTimeStylus> stylus;
    createRealTimeStylus(stylus.put());
    stylus->put_HWND(f.window.winId());
    stylus->AddStylusAsyncPlugin(0, plugin);
    stylus->put_Enabled(true);
    return stylus;
}

bool painted(const QImage& image, int x, int y)
{
    return qAlpha(image.pixel(x, y)) > 0;
}

// Pixels darker than mid grey in one column: the brush's thickness there, on a white picture.
int inkInColumn(const QImage& image, int x)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        count += qGray(image.pixel(x, y)) < 128;
    return count;
}

class PaintCounter : public QWidget
{
public:
    int paints = 0;
    // Runs in the next paint only.
    std::function<void(QPainter&)> paintOnce;

protected:
    void paintEvent(QPaintEvent*) override
    {
        ++paints;
        QPainter painter(this);
        if (const auto paint = std::exchange(paintOnce, nullptr))
            paint(painter);
    }
};

} // namespace

// The figures are those of a screen at 96 pixels per inch, where a packet comes back as the pixel
// it was made from.
class TestWritingBrushRender : public QObject
{
    Q_OBJECT

    PixelsPerInchOverride m_screen{QSize(96, 96)};

private slots:
    void registrationServesBothClasses();
    void answersAsRendererAndPlugin();
    void batchFeedsEachPacket_data();
    void batchFeedsEachPacket();
    void emptyBatchLeavesTheStrokeAsItWas();
    void roundDotsOfThePensColourAlongThePath();
    void penWidthAndColour();
    void eachRendererDrawsItsOwn();
    void clearUpdatesThePaintedWidget();
    void libraryAndEngineBuildersSideBySide();
    void strokeForAPersonToLookAt();
};

void TestWritingBrushRender::registrationServesBothClasses()
{
    QuillmarkFixture f;
    QUILLMARK_READY(f);
    for (const QString& progId : {kPluginProgId, kBrushProgId}) {
        const QUuid classId = classIdFromProgId(progId);
        QVERIFY2(!classId.isNull(), qPrintable(progId));
        QCOMPARE(registeredClass(classId)->threadingModel, QStringLiteral("Apartment"));
        ComPtr<IUnknown> object;
        QCOMPARE(createInstance(classId, IID_IUnknown, object.putVoid()), S_OK);
    }
    const QUuid brushClass = classIdFromProgId(kBrushProgId);
    const QUuid pluginClass = classIdFromProgId(kPluginProgId);
    QVERIFY(brushClass != pluginClass);

    QCOMPARE(f.unregisterServer(), S_OK);
    for (const QUuid& classId : {pluginClass, brushClass}) {
        ComPtr<IUnknown> object;
        QCOMPARE(createInstance(classId, IID_IUnknown, object.putVoid()), REGDB_E_CLASSNOTREG);
    }
    QVERIFY(classIdFromProgId(kPluginProgId).isNull());
    QVERIFY(classIdFromProgId(kBrushProgId).isNull());

    QCOMPARE(f.registerServer(), S_OK);
    QCOMPARE(classIdFromProgId(kBrushProgId), brushClass);
    QCOMPARE(classIdFromProgId(kPluginProgId), pluginClass);
}

void TestWritingBrushRender::answersAsRendererAndPlugin()
{
    QuillmarkFixture f;
    QUILLMARK_READY(f);
    QCOMPARE(f.canUnloadNow(), S_OK);
    {
        Brush brush;
        BRUSH_READY(brush);
        QVERIFY(brush.renderer.as<IDispatch>(IID_IDispatch));
        QVERIFY(!brush.renderer.as<IStylusSyncPlugin>(IID_IStylusSyncPlugin));
        // One object whichever interface is held.
        QCOMPARE(brush.renderer.as<IUnknown>(IID_IUnknown).get(), brush.plugin.as<IUnknown>(IID_IUnknown).get());
        QCOMPARE(brush.plugin.as<ICustomRenderer>(IID_ICustomRenderer).get(), brush.renderer.get());
        quint32 interest = 0;
        QCOMPARE(brush.plugin->DataInterest(&interest), S_OK);
        QCOMPARE(interest, quint32(RTSDI_StylusDown | RTSDI_Packets | RTSDI_StylusUp | RTSDI_CustomStylusDataAdded | RTSDI_Error));
        QCOMPARE(brush.plugin->CustomStylusDataAdded(nullptr, QUuid::createUuid(), 0, nullptr), S_OK);
        QCOMPARE(brush.plugin->Error(nullptr, nullptr, RTSDI_Packets, E_FAIL), S_OK);
        // The renderer keeps the library loaded.
        QCOMPARE(f.canUnloadNow(), S_FALSE);
    }
    QCOMPARE(f.canUnloadNow(), S_OK);
}

// After the press the first segment needs three more points: a batch of three packets draws it,
// one of two does not. Values per packet are the batch's values over its packets.
void TestWritingBrushRender::batchFeedsEachPacket_data()
{
    QTest::addColumn<int>("packets");
    QTest::addColumn<int>("properties");
    QTest::addColumn<bool>("drawn");
    QTest::newRow("three packets of two values") << 3 << 2 << true;
    QTest::newRow("three packets of four values") << 3 << 4 << true;
    QTest::newRow("two packets") << 2 << 2 << false;
    QTest::newRow("one packet") << 1 << 2 << false;
}

void TestWritingBrushRender::batchFeedsEachPacket()
{
    QFETCH(int, packets);
    QFETCH(int, properties);
    QFETCH(bool, drawn);
    QuillmarkFixture f;
    QUILLMARK_READY(f);
    QVector<QPointF> points;
    for (int i = 1; i <= packets; ++i)
        points.append(QPointF(40 + 30 * i, 100 + 10 * i));

    Brush batched;
    BRUSH_READY(batched);
    batched.down({40, 100});
    batched.batch(points, properties);
    QCOMPARE(KtTests::paintedPixels(batched.image) > 0, drawn);

    // The same points one packet at a time: the same picture.
    Brush oneByOne;
    BRUSH_READY(oneByOne);
    oneByOne.down({40, 100});
    for (const QPointF& point : points)
        oneByOne.batch({point});
    QCOMPARE(batched.image, oneByOne.image);
}

void TestWritingBrushRender::emptyBatchLeavesTheStrokeAsItWas()
{
    QuillmarkFixture f;
    QUILLMARK_READY(f);
    const QVector<QPointF> points{{70, 100}, {100, 110}, {130, 100}, {160, 90}};
    Brush brush;
    BRUSH_READY(brush);
    brush.down({40, 100});
    const qint32 values[2] = {0, 0};
    QCOMPARE(brush.plugin->Packets(nullptr, kStylus, 0, 2, values), S_OK);
    QCOMPARE(brush.plugin->Packets(nullptr, kStylus, 0, 0, nullptr), S_OK);
    QCOMPARE(KtTests::paintedPixels(brush.image), 0);
    brush.batch(points);
    brush.up({190, 100});

    Brush without;
    BRUSH_READY(without);
    without.down({40, 100});
    without.batch(points);
    without.up({190, 100});
    QVERIFY(KtTests::paintedPixels(without.image) > 0);
    QCOMPARE(brush.image, without.image);
}

void TestWritingBrushRender::roundDotsOfThePensColourAlongThePath()
{
    QuillmarkFixture f;
    QUILLMARK_READY(f);
    Brush brush;
    BRUSH_READY(brush);
    const quint32 bgr = 0x00C08040;
    const QRgb rgb = qRgb(0x40, 0x80, 0xC0);
    brush.renderer->SetPenColor(bgr, 1);
    const ComPtr<IRealTimeStylus> stylus = stylusWith(f, brush.plugin.get());

    f.source.down(1, FakeStylusSource::packet({40, 60}));
    for (int x = 46; x < 260; x += 6)
        f.source.move(1, FakeStylusSource::packet({double(x), 60}));
    f.source.up(1, FakeStylusSource::packet({260, 60}));
    const QImage& image = brush.image;
    for (int x = 60; x <= 240; x += 10) {
        QCOMPARE(image.pixel(x, 60), rgb);
        // The brush is 24 pixels at its widest.
        QVERIFY(!painted(image, x, 60 - 14));
        QVERIFY(!painted(image, x, 60 + 14));
    }

    // A lone dot of 24 pixels, round: painted 11 pixels from its centre, not in the corners of
    // its square.
    f.source.down(1, FakeStylusSource::packet({150, 150}));
    f.source.up(1, FakeStylusSource::packet({150, 150}));
    QCOMPARE(image.pixel(150, 150), rgb);
    QCOMPARE(image.pixel(150 + 10, 150), rgb);
    QCOMPARE(image.pixel(150, 150 - 10), rgb);
    QVERIFY(painted(image, 150 + 7, 150 + 7));
    QVERIFY(!painted(image, 150 + 10, 150 + 10));
    QVERIFY(!painted(image, 150 - 10, 150 - 10));
    QVERIFY(!painted(image, 150 + 13, 150));
    // Smoothed: the rim is partly covered.
    int rim = 0;
    for (int x = 150; x < 165; ++x)
        rim += qAlpha(image.pixel(x, 150)) > 0 && qAlpha(image.pixel(x, 150)) < 255;
    QVERIFY(rim > 0);
}

// The pen width is the widest the brush gets at once; only with bUpdate does the painter get a
// new pen.
void TestWritingBrushRender::penWidthAndColour()
{
    QuillmarkFixture f;
    QUILLMARK_READY(f);
    Brush brush;
    BRUSH_READY(brush);
    QCOMPARE(brush.painter.pen().widthF(), 1.0);
    QCOMPARE(brush.painter.pen().color(), QColor(Qt::black));

    QCOMPARE(brush.renderer->SetPenWidth(30, 0), S_OK);
    QCOMPARE(brush.painter.pen().widthF(), 1.0);
    brush.dot({100, 100});
    // 30 + twice the minimum width of 4: a dot of 38 pixels.
    QVERIFY(painted(brush.image, 100 + 18, 100));
    QVERIFY(!painted(brush.image, 100 + 20, 100));
    QCOMPARE(brush.painter.pen().widthF(), 1.0);   // drawing leaves the painter's pen alone

    QCOMPARE(brush.renderer->SetPenWidth(30, 1), S_OK);
    QCOMPARE(brush.painter.pen().widthF(), 30.0);
    QCOMPARE(brush.renderer->SetPenColor(0x0000FF00, 0), S_OK);
    QCOMPARE(brush.painter.pen().color(), QColor(Qt::black));
    brush.dot({200, 100});
    QCOMPARE(brush.image.pixel(200, 100), qRgb(0, 255, 0));
    QCOMPARE(brush.renderer->SetPenColor(0x0000FF00, 1), S_OK);
    QCOMPARE(brush.painter.pen().color(), QColor(0, 255, 0));
    QCOMPARE(brush.painter.pen().widthF(), 30.0);

    // A new painter gets the pen too.
    QImage other(50, 50, QImage::Format_ARGB32_Premultiplied);
    QPainter otherPainter(&other);
    QCOMPARE(brush.renderer->SetHDC(&otherPainter), S_OK);
    QCOMPARE(otherPainter.pen().color(), QColor(0, 255, 0));
    QCOMPARE(otherPainter.pen().widthF(), 30.0);
    QCOMPARE(brush.renderer->Clear(), S_OK);
}

// Each renderer draws what its own builder emits. debugFunc clears the renderer made last, and
// never one that is gone.
void TestWritingBrushRender::eachRendererDrawsItsOwn()
{
    QuillmarkFixture f;
    QUILLMARK_READY(f);
    Brush first;
    Brush second;
    BRUSH_READY(first);
    BRUSH_READY(second);
    first.dot({50, 50});
    QVERIFY(painted(first.image, 50, 50));
    QCOMPARE(KtTests::paintedPixels(second.image), 0);
    second.dot({100, 100});
    QVERIFY(painted(second.image, 100, 100));
    QVERIFY(!painted(first.image, 100, 100));

    second.release();
    f.debugFunc();
    first.dot({150, 50});
    QVERIFY(painted(first.image, 150, 50));

    Brush third;
    BRUSH_READY(third);
    f.debugFunc();
    // Cleared: it has let go of its painter and draws nowhere until it gets another.
    third.dot({50, 50});
    QCOMPARE(KtTests::paintedPixels(third.image), 0);
    first.dot({200, 50});
    QVERIFY(painted(first.image, 200, 50));
}

void TestWritingBrushRender::clearUpdatesThePaintedWidget()
{
    QuillmarkFixture f;
    QUILLMARK_READY(f);
    Brush brush;
    BRUSH_READY(brush);
    PaintCounter widget;
    widget.resize(200, 150);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget, KtTests::kWaitMs));
    QTRY_VERIFY(widget.paints > 0);

    int paintsAtClear = 0;
    widget.paintOnce = [&](QPainter& painter) {
        brush.renderer->SetHDC(&painter);
        brush.dot({60, 60});
        paintsAtClear = widget.paints;
        brush.renderer->Clear();
    };
    widget.update();
    QTRY_VERIFY(paintsAtClear > 0);
    QTRY_VERIFY(widget.paints > paintsAtClear);
}

// The board program links the engine's stroke builder and loads the library, which has its own
// of the same name: in one process each builds by its own rules, and the library shows none of its
// builder to the dynamic linker.
void TestWritingBrushRender::libraryAndEngineBuildersSideBySide()
{
    QuillmarkFixture f;
    QUILLMARK_READY(f);
    WXBezierCurve engine;
    engine.setBrushWidth(16);
    engine.setInputPoints({QPointF(100, 100)});
    const QList<PointNode> engineDot = engine.takeResultPoints();
    QCOMPARE(engineDot.size(), 1);
    QCOMPARE(engineDot.first().width, 16.0);

    Brush brush;
    BRUSH_READY(brush);
    brush.dot({100, 100});
    // The library's lone dot is 24 pixels wide, the engine's 16.
    QVERIFY(painted(brush.image, 100 + 11, 100));
    QVERIFY(!painted(brush.image, 100 + 13, 100));

    engine.setInputPoints({QPointF(10, 10), QPointF(60, 10), QPointF(110, 10)});
    QVERIFY(engine.takeResultPoints().size() > 2);

    QLibrary library(f.libraryPath());
    QVERIFY(library.load());
    for (const char* symbol : {"_ZN9Quillmark13WXBezierCurveC1Ev", "_ZTVN9Quillmark13WXBezierCurveE",
                               "_ZN9Quillmark13WXBezierCurve11beginStrokeE7QPointF", "_ZTV13WXBezierCurve"})
        QVERIFY2(!library.resolve(symbol), symbol);
    QVERIFY(library.resolve(Platform::Com::kDllGetClassObject));
}

// Slow, then fast, then slow again: thick, thin, thick.
void TestWritingBrushRender::strokeForAPersonToLookAt()
{
    QuillmarkFixture f;
    QUILLMARK_READY(f);
    Brush brush(QSize(420, 240));
    BRUSH_READY(brush);
    brush.image.fill(Qt::white);
    brush.renderer->SetPenColor(0x00502010, 1);
    const ComPtr<IRealTimeStylus> stylus = stylusWith(f, brush.plugin.get());

    const auto at = [](int x) { return QPointF(x, std::round(120 + 60 * std::sin((x - 30) / 55.0))); };
    f.source.down(2, FakeStylusSource::packet(at(30)));
    for (int x = 32; x < 120; x += 2)
        f.source.move(2, FakeStylusSource::packet(at(x)));
    for (int x = 120; x < 300; x += 20)
        f.source.move(2, FakeStylusSource::packet(at(x)));
    for (int x = 300; x < 390; x += 2)
        f.source.move(2, FakeStylusSource::packet(at(x)));
    f.source.up(2, FakeStylusSource::packet(at(390)));

    brush.painter.end();
    Platform::saveScreenshot(brush.image, QStringLiteral("writing_brush_stroke.png"));
    const int slow = inkInColumn(brush.image, 70);
    const int fast = inkInColumn(brush.image, 210);
    QVERIFY2(fast > 0 && slow > 2 * fast, qPrintable(QStringLiteral("slow %1, fast %2").arg(slow).arg(fast)));
    QVERIFY(inkInColumn(brush.image, 350) > 2 * fast);
}

KT_TEST(TestWritingBrushRender)
#include "TestWritingBrushRender.moc"
