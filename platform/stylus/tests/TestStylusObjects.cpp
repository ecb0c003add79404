// The stylus object's delivery to its plug-ins, and the live ink renderer.

#include "platform/com/ComObject.h"
#include "platform/com/ComPtr.h"
#include "platform/stylus/FakeStylusSource.h"
#include "platform/stylus/IInkDrawingAttributes.h"
#include "platform/stylus/IStylusPlugin.h"
#include "platform/stylus/ScreenMetrics.h"
#include "platform/stylus/StylusObjects.h"

#include "KtTestRegistry.h"

#include <QPainter>
#include <QWidget>
#include <QtTest>

#include <cstring>

using namespace Platform::Com;
using namespace Platform::Stylus;

namespace {

// A plug-in that writes what it hears into a shared log, as "<name> down <id>", "<name> packets",
// "<name> up <id>", "<name> custom <size>", "<name> error"; it can queue custom data at each down
// and fail its downs.
template <typename Interface>
class RecordingPlugin final : public ComObject<Interface>
{
public:
    // The log is borrowed, not owned. Tests declare it before the stylus object, so it is
    // destroyed after the stylus has let go of its plug-ins.
    RecordingPlugin(QString name, QStringList* log, quint32 interest)
        : m_name(std::move(name)), m_log(log), m_interest(interest) {}

    HRESULT QueryInterface(const QUuid&, void** object) override { *object = nullptr; return E_NOINTERFACE; }

    HRESULT StylusDown(IRealTimeStylus* source, const StylusInfo& stylus, quint32, const qint32*) override
    {
        m_log->append(QStringLiteral("%1 down %2").arg(m_name).arg(stylus.cid));
        // Queued from inside the notification, so a test can see that the data is held back until
        // the down has gone to the other plug-ins. The size is 3, which leaves out the terminating
        // zero.
        if (queueAtDown)
            source->AddCustomStylusDataToQueue(QUuid(), 3, "abc");
        return failDown ? E_FAIL : S_OK;
    }
    HRESULT StylusUp(IRealTimeStylus*, const StylusInfo& stylus, quint32, const qint32*) override
    {
        m_log->append(QStringLiteral("%1 up %2").arg(m_name).arg(stylus.cid));
        return S_OK;
    }
    HRESULT Packets(IRealTimeStylus*, const StylusInfo&, quint32, quint32, const qint32*) override
    {
        m_log->append(m_name + " packets");
        return S_OK;
    }
    HRESULT CustomStylusDataAdded(IRealTimeStylus*, const QUuid& id, quint32 size, const void* data) override
    {
        m_log->append(QStringLiteral("%1 custom %2").arg(m_name).arg(size));
        lastCustomId = id;
        // Copied, because the test looks at the bytes after this call has returned.
        lastCustom = QByteArray(static_cast<const char*>(data), int(size));
        return S_OK;
    }
    HRESULT Error(IRealTimeStylus*, IStylusPlugin*, quint32, HRESULT) override
    {
        m_log->append(m_name + " error");
        return S_OK;
    }
    // The mask decides which notifications the stylus makes to this plug-in; a kind left out of it
    // must not appear in the log.
    HRESULT DataInterest(quint32* interest) override { *interest = m_interest; return S_OK; }

    bool queueAtDown = false;
    bool failDown = false;
    QUuid lastCustomId;
    QByteArray lastCustom;

private:
    // Private, so a plug-in cannot be put on the stack or deleted directly; it goes away through
    // Release.
    ~RecordingPlugin() override = default;
    QString m_name;
    QStringList* m_log;
    quint32 m_interest;
};

using SyncPlugin = RecordingPlugin<IStylusSyncPlugin>;
using AsyncPlugin = RecordingPlugin<IStylusAsyncPlugin>;

constexpr quint32 kEverything = RTSDI_StylusDown | RTSDI_Packets | RTSDI_StylusUp | RTSDI_CustomStylusDataAdded | RTSDI_Error;

// A stylus object attached through the fake source, enabled.
ComPtr<IRealTimeStylus> enabledStylus(QWidget& window)
{
    ComPtr<IRealTimeStylus> stylus;
    createRealTimeStylus(stylus.put());
    stylus->put_HWND(window.winId());
    stylus->put_Enabled(true);
    return stylus;
}

// A renderer on the window with the stylus, drawing opaque ink of the colour and pixel width.
ComPtr<IDynamicRenderer> renderer(QWidget& window, IRealTimeStylus* stylus, quint32 colorBgr, int width)
{
    // The data cache is on here, which keeps finished strokes drawable after their up. A test that
    // wants them gone at the up switches it off again.
    ComPtr<IDynamicRenderer> live;
    createDynamicRenderer(live.put());
    live->put_HWND(window.winId());
    live->put_Enabled(true);
    live->put_DataCacheEnabled(true);
    ComPtr<IInkDrawingAttributes> look;
    // The attributes are changed in place through the object handed out, with no call to put them
    // back. Tests fetch it again later to change the look further.
    live->get_DrawingAttributes(look.put());
    look->put_Color(colorBgr);
    // Ink size is given in himetric, as packets are: 6 pixels at 96 per inch become 159.
    look->put_Width(float(pixelsToHimetric(width, screenPixelsPerInch().width())));
    look->put_Height(float(pixelsToHimetric(width, screenPixelsPerInch().height())));
    // The pointer from as() lives only until the end of this statement; the stylus keeps its own
    // reference in its plug-in list.
    stylus->AddStylusSyncPlugin(0, live.as<IStylusSyncPlugin>(IID_IStylusSyncPlugin).get());
    return live;
}

QImage drawn(IDynamicRenderer* live, QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // Starts fully transparent, so any alpha found in the result comes from the ink.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    live->Draw(&painter);
    return image;
}

// The height of the ink in a column, or the width of the ink in a row.
int inkRun(const QImage& image, bool column, int at)
{
    // Counts the pixels that are more than about half opaque, which leaves out faint edge pixels.
    // It adds up the whole row or column without looking for gaps, so the line chosen must cross
    // one stroke only.
    int count = 0;
    const int length = column ? image.height() : image.width();
    for (int i = 0; i < length; ++i)
        count += qAlpha(column ? image.pixel(at, i) : image.pixel(i, at)) > 128;
    return count;
}

void line(FakeStylusSource& source, quint32 id, QPointF from, QPointF to)
{
    // A whole stroke with one packet halfway: from {20, 100} to {180, 100} the move is at {100,
    // 100}.
    source.down(id, FakeStylusSource::packet(from));
    source.move(id, FakeStylusSource::packet((from + to) / 2));
    source.up(id, FakeStylusSource::packet(to));
}

} // namespace

class TestStylusObjects : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void deliveryOrder();
    void disabledAndSingleTouch();
    void failureIsReportedToPlugins();
    void rendererKeepsStrokesUntilReleased();
    void rendererWithoutCache();
    void translucentInkIsEven();
    void rectangleTip();
    void mulDiv_data();
    void mulDiv();

private:
    QWidget m_window;
    // Optional so that init can destroy the source and build a new one.
    std::optional<FakeStylusSource> m_source;
};

// The test framework runs this before each test function, so no test sees contacts left down in
// the source by an earlier one.
void TestStylusObjects::init()
{
    m_window.resize(200, 200);
    m_source.emplace();
}

void TestStylusObjects::deliveryOrder()
{
    QStringList log;
    const ComPtr<IRealTimeStylus> stylus = enabledStylus(m_window);
    // A new plug-in starts with one reference, held by the test. Adding it gives the stylus its
    // own, so after the Release calls below the raw pointers stay valid for as long as the stylus
    // lives.
    auto* sync = new SyncPlugin("sync", &log, kEverything);
    sync->queueAtDown = true;
    auto* async = new AsyncPlugin("async", &log, kEverything);
    auto* packetsOnly = new AsyncPlugin("packets-only", &log, RTSDI_Packets);
    // An asynchronous plug-in is added first on purpose: the log must still show the synchronous
    // one hearing each event first.
    stylus->AddStylusAsyncPlugin(0, async);
    stylus->AddStylusSyncPlugin(0, sync);
    stylus->AddStylusAsyncPlugin(1, packetsOnly);
    sync->Release();
    async->Release();
    packetsOnly->Release();

    m_source->down(7, FakeStylusSource::packet({5, 5}));
    m_source->move(7, FakeStylusSource::packet({6, 5}));
    m_source->up(7, FakeStylusSource::packet({6, 5}));
    // A contact never reported down is not reported moving.
    m_source->move(8, FakeStylusSource::packet({6, 5}));
    // The data queued by "sync" at the down arrives after "async down 7", once the down itself has
    // reached everyone. "sync" asks for custom data too but gets none, because it goes to
    // asynchronous plug-ins only.
    QCOMPARE(log, (QStringList{"sync down 7", "async down 7", "async custom 3", "sync packets", "async packets",
                               "packets-only packets", "sync up 7", "async up 7"}));
    QCOMPARE(async->lastCustom, QByteArray("abc"));
}

void TestStylusObjects::disabledAndSingleTouch()
{
    QStringList log;
    const ComPtr<IRealTimeStylus> stylus = enabledStylus(m_window);
    auto* async = new AsyncPlugin("a", &log, kEverything);
    stylus->AddStylusAsyncPlugin(0, async);
    async->Release();

    stylus->put_Enabled(false);
    // This down goes unreported, so the up that follows must be dropped although the stylus is
    // enabled again by then; otherwise a plug-in would hear an up without a down.
    m_source->down(1, FakeStylusSource::packet({5, 5}));
    stylus->put_Enabled(true);
    m_source->up(1, FakeStylusSource::packet({5, 5}));
    QVERIFY(log.isEmpty());

    // With multi-touch off the second finger is not heard while the first is down.
    m_source->down(2, FakeStylusSource::packet({5, 5}));
    m_source->down(3, FakeStylusSource::packet({50, 5}));
    // Contact 3 was refused at its down, so its up is dropped too and does not end contact 2.
    m_source->up(3, FakeStylusSource::packet({50, 5}));
    m_source->up(2, FakeStylusSource::packet({5, 5}));
    QCOMPARE(log, (QStringList{"a down 2", "a up 2"}));

    log.clear();
    // The switch is on the later interface of the same object, so it takes effect for the stylus
    // already in use. Both downs are then reported with neither finger lifted.
    stylus.as<IRealTimeStylus3>(IID_IRealTimeStylus3)->put_MultiTouchEnable(true);
    m_source->down(4, FakeStylusSource::packet({5, 5}));
    m_source->down(5, FakeStylusSource::packet({50, 5}));
    QCOMPARE(log, (QStringList{"a down 4", "a down 5"}));
}

void TestStylusObjects::failureIsReportedToPlugins()
{
    QStringList log;
    const ComPtr<IRealTimeStylus> stylus = enabledStylus(m_window);
    // Asks for downs only, so it is not told of its own error.
    auto* failing = new SyncPlugin("failing", &log, RTSDI_StylusDown);
    failing->failDown = true;
    auto* async = new AsyncPlugin("a", &log, RTSDI_StylusDown | RTSDI_Error);
    stylus->AddStylusSyncPlugin(0, failing);
    stylus->AddStylusAsyncPlugin(0, async);
    failing->Release();
    async->Release();
    m_source->down(1, FakeStylusSource::packet({5, 5}));
    // The error goes out at once, before the down reaches the asynchronous plug-in. The failure
    // does not stop delivery: "a" still hears the down.
    QCOMPARE(log, (QStringList{"failing down 1", "a error", "a down 1"}));
}

void TestStylusObjects::rendererKeepsStrokesUntilReleased()
{
    QStringList log;
    const ComPtr<IRealTimeStylus> stylus = enabledStylus(m_window);
    // The colour has red in its lowest byte, so 0x000000FF is pure red and matches qRgb(255, 0,
    // 0).
    const ComPtr<IDynamicRenderer> live = renderer(m_window, stylus.get(), 0x000000FFu, 6);
    auto* async = new AsyncPlugin("a", &log, RTSDI_CustomStylusDataAdded);
    stylus->AddStylusAsyncPlugin(0, async);

    line(*m_source, 1, {20, 100}, {180, 100});
    QImage image = drawn(live.get(), m_window.size());
    QCOMPARE(image.pixel(100, 100), qRgb(255, 0, 0));
    // The stroke is 6 pixels wide around y = 100 and so covers about 97 to 103; y = 80 lies well
    // outside it.
    QCOMPARE(qAlpha(image.pixel(100, 80)), 0);

    // The finished stroke is announced with its id and the renderer.
    QCOMPARE(log, QStringList{QStringLiteral("a custom %1").arg(sizeof(DynamicRendererCachedData))});
    QCOMPARE(async->lastCustomId, GUID_DYNAMIC_RENDERER_CACHED_DATA);
    DynamicRendererCachedData record;
    // Copied out instead of cast, because a byte array's storage need not be aligned for the
    // struct.
    std::memcpy(&record, async->lastCustom.constData(), sizeof record);
    QCOMPARE(record.dynamicRenderer, live.get());

    // Kept through any number of paints, gone from the next one once released.
    QCOMPARE(drawn(live.get(), m_window.size()).pixel(100, 100), qRgb(255, 0, 0));
    // The id from the record is what names the stroke to the renderer; the record is the only
    // place the test can learn it.
    live->ReleaseCachedData(quint32(record.strokeId));
    QCOMPARE(qAlpha(drawn(live.get(), m_window.size()).pixel(100, 100)), 0);
    // Gives back the test's own reference; the stylus still holds one until it is destroyed.
    async->Release();
}

void TestStylusObjects::rendererWithoutCache()
{
    const ComPtr<IRealTimeStylus> stylus = enabledStylus(m_window);
    const ComPtr<IDynamicRenderer> live = renderer(m_window, stylus.get(), 0x000000FFu, 6);
    // Undoes the setting made by the helper. The stroke is then visible only while its contact is
    // down, and the up removes it with no call to ReleaseCachedData.
    live->put_DataCacheEnabled(false);
    m_source->down(1, FakeStylusSource::packet({20, 100}));
    m_source->move(1, FakeStylusSource::packet({180, 100}));
    QVERIFY(qAlpha(drawn(live.get(), m_window.size()).pixel(100, 100)) > 0);
    m_source->up(1, FakeStylusSource::packet({180, 100}));
    QCOMPARE(qAlpha(drawn(live.get(), m_window.size()).pixel(100, 100)), 0);
}

void TestStylusObjects::translucentInkIsEven()
{
    const ComPtr<IRealTimeStylus> stylus = enabledStylus(m_window);
    // Blue is the third byte of the colour value, so this is opaque blue until the transparency is
    // set below.
    const ComPtr<IDynamicRenderer> live = renderer(m_window, stylus.get(), 0x00FF0000u, 10);
    ComPtr<IInkDrawingAttributes> look;
    live->get_DrawingAttributes(look.put());
    // Alpha is 255 less the transparency, so 128 gives the 127 checked below.
    look->put_Transparency(128);
    // A stroke that doubles back over itself.
    m_source->down(1, FakeStylusSource::packet({20, 100}));
    m_source->move(1, FakeStylusSource::packet({180, 100}));
    // Back from x = 180 to 60, so x = 40 is crossed once and x = 100 twice. Blending each segment
    // separately would give about 191 at x = 100 (127 plus half of 127); an even 127 shows that
    // the stroke is blended as one shape.
    m_source->move(1, FakeStylusSource::packet({60, 100}));
    const QImage image = drawn(live.get(), m_window.size());
    QCOMPARE(qAlpha(image.pixel(40, 100)), 127);   // painted once
    QCOMPARE(qAlpha(image.pixel(100, 100)), 127);  // painted twice
    look->put_Transparency(255);
    m_source->down(2, FakeStylusSource::packet({20, 20}));
    m_source->move(2, FakeStylusSource::packet({180, 20}));
    QCOMPARE(qAlpha(drawn(live.get(), m_window.size()).pixel(100, 20)), 0);
}

void TestStylusObjects::rectangleTip()
{
    const ComPtr<IRealTimeStylus> stylus = enabledStylus(m_window);
    const ComPtr<IDynamicRenderer> live = renderer(m_window, stylus.get(), 0, 4);
    ComPtr<IInkDrawingAttributes> look;
    live->get_DrawingAttributes(look.put());
    look->put_PenTip(IPT_Rectangle);
    // Replaces only the height set by the helper, which makes the tip 4 wide and 16 high. Unequal
    // sides are needed to tell the two directions apart.
    look->put_Height(float(pixelsToHimetric(16, screenPixelsPerInch().height())));
    line(*m_source, 1, {20, 50}, {180, 50});    // across: as high as the tip
    line(*m_source, 2, {100, 80}, {100, 180});  // down: as wide as the tip
    const QImage image = drawn(live.get(), m_window.size());
    // Column 60 crosses only the first stroke and row 130 only the second. One pixel of slack
    // allows for himetric rounding and for soft edges.
    QVERIFY(qAbs(inkRun(image, true, 60) - 16) <= 1);
    QVERIFY(qAbs(inkRun(image, false, 130) - 4) <= 1);
}

void TestStylusObjects::mulDiv_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("numerator");
    QTest::addColumn<int>("denominator");
    QTest::addColumn<int>("result");
    // 2540 * 8 = 20320, and 20320 / 96 is about 211.67, so it rounds up to 212.
    QTest::newRow("8 pixels at 96 per inch") << 2540 << 8 << 96 << 212;
    // 96 * 265 = 25440, which is 10 * 2540 with 40 left over, so it rounds down to 10.
    QTest::newRow("back to pixels") << 96 << 265 << 2540 << 10;
    QTest::newRow("a half goes up") << 1 << 3 << 2 << 2;
    // -3 / 2 truncates to -1 with remainder -1; the half then moves the result away from zero, to
    // -2.
    QTest::newRow("a negative half goes down") << -1 << 3 << 2 << -2;
    QTest::newRow("no denominator") << 1 << 1 << 0 << -1;
    // The product, 8000000000, fits only in 64 bits, and its half, 4000000000, is above the
    // largest int, 2147483647, so the answer is -1.
    QTest::newRow("too large") << 2000000000 << 4 << 2 << -1;
}

void TestStylusObjects::mulDiv()
{
    QFETCH(int, number);
    QFETCH(int, numerator);
    QFETCH(int, denominator);
    QFETCH(int, result);
    // Qualified because inside this class the plain name mulDiv means the test slot, which hides
    // the function under test.
    QCOMPARE(Platform::Stylus::mulDiv(number, numerator, denominator), result);
}

KT_TEST(TestStylusObjects)
#include "TestStylusObjects.moc"
