// Attaching and detaching, the library as in-process server, its registration, and the
// unregistered library, which draws live ink but reports nothing.

#include "QuillmarkFixture.h"

#include "KtTestImages.h"
#include "KtTestRegistry.h"

#include "platform/Folders.h"
#include "platform/com/ClassRegistry.h"
#include "platform/com/ComRuntime.h"
#include "platform/com/IClassFactory.h"
#include "platform/stylus/IStylusPlugin.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

using namespace Platform::Com;
using namespace Platform::Stylus;
using Platform::Stylus::FakeStylusSource;

namespace {

// The plug-in's class, as the library registers it.
const QUuid kPluginClass = QUuid::fromString(QStringLiteral("{d1353dfa-7a05-4ea8-ba82-3019dadcfe1d}"));
const QString kPluginProgId = QStringLiteral("Quillmark.MyStylusAsyncPlugin");

// A complete contact inside the fixture's window. With reporting on it yields four calls: press,
// move, release and refresh.
void stroke(QuillmarkFixture& f, quint32 id)
{
    f.source.down(id, FakeStylusSource::packet({50, 50}));
    f.source.move(id, FakeStylusSource::packet({120, 60}));
    f.source.up(id, FakeStylusSource::packet({200, 80}));
}

} // namespace

// Registration, COM depth and callbacks are state of the process or the library, not of a test.
// Each test therefore builds its own fixture and measures changes from the state it finds.
class TestQuillmarkLifecycle : public QObject
{
    Q_OBJECT

private slots:
    void unregisteredDrawsLiveInkWithoutPoints();
    void registrationRoundTrip();
    void registrationFailureIsReported();
    void serverAnswersOnlyItsClass();
    void pluginKeepsLibraryLoaded();
    void uninitEndsTheApartmentOnce();
    void callbacksAndEnableTakeEffectAtOnce();
    void keptStrokesSurviveRepaintsUntilReleased();
};

void TestQuillmarkLifecycle::unregisteredDrawsLiveInkWithoutPoints()
{
    QuillmarkFixture f(QuillmarkFixture::Registration::Unregistered);
    QUILLMARK_READY(f);
    f.attach();
    stroke(f, 1);
    // Not even a refresh is recorded.
    QVERIFY(QuillmarkFixture::calls().isEmpty());
    // Nobody releases the stroke: the renderer keeps painting it.
    QVERIFY(KtTests::paintedPixels(f.drawn()) > 100);
    // Holds although the library is attached: without a registered class no plug-in object was
    // created that could keep it loaded.
    QCOMPARE(f.canUnloadNow(), S_OK);
}

void TestQuillmarkLifecycle::registrationRoundTrip()
{
    QuillmarkFixture f;
    QUILLMARK_READY(f);
    const std::optional<ClassRegistration> registered = registeredClass(kPluginClass);
    QVERIFY(registered);
    QCOMPARE(registered->progId, kPluginProgId);
    QCOMPARE(registered->threadingModel, QStringLiteral("Apartment"));
    // The registered path is canonical, so the expected one must be resolved the same way or a
    // symbolic link would make them differ.
    QCOMPARE(registered->modulePath, QFileInfo(f.libraryPath()).canonicalFilePath());
    QCOMPARE(classIdFromProgId(kPluginProgId), kPluginClass);

    QCOMPARE(f.unregisterServer(), S_OK);
    QVERIFY(!registeredClass(kPluginClass));
    QVERIFY(classIdFromProgId(kPluginProgId).isNull());
    // Starts as a non-null dummy, so that the null found afterwards proves the failed call cleared
    // it.
    void* object = reinterpret_cast<void*>(1);
    QCOMPARE(createInstance(kPluginClass, IID_IStylusAsyncPlugin, &object), REGDB_E_CLASSNOTREG);
    QCOMPARE(object, nullptr);

    // Registering again after a removal must bring the class back in full.
    QCOMPARE(f.registerServer(), S_OK);
    QCOMPARE(classIdFromProgId(kPluginProgId), kPluginClass);
}

void TestQuillmarkLifecycle::registrationFailureIsReported()
{
    QuillmarkFixture f;
    QUILLMARK_READY(f);
    // The registry folder cannot be made under a file.
    QTemporaryDir root;
    // An ordinary file stands where the registry expects a folder, which makes creating anything
    // below it fail.
    QFile blocker(root.filePath("data"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // Comes after the fixture, whose own registration has to succeed in the usual location.
    Platform::setGenericDataLocation(blocker.fileName());
    // A failed comparison returns from the test early; the guard resets the location on that path
    // too, and before the fixture is destroyed.
    auto restore = qScopeGuard([] { Platform::setGenericDataLocation(QString()); });
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Could not register the class 'Quillmark.MyStylusAsyncPlugin'"));
    QCOMPARE(f.registerServer(), SELFREG_E_CLASS);
}

void TestQuillmarkLifecycle::serverAnswersOnlyItsClass()
{
    QuillmarkFixture f;
    QUILLMARK_READY(f);
    ComPtr<IClassFactory> factory;
    // A random class id stands for any class the library does not serve; the output pointer must
    // stay null.
    QCOMPARE(f.getClassObject(QUuid::createUuid(), IID_IClassFactory, factory.putVoid()), CLASS_E_CLASSNOTAVAILABLE);
    QVERIFY(!factory);
    QCOMPARE(f.getClassObject(kPluginClass, IID_IClassFactory, factory.putVoid()), S_OK);
    ComPtr<IUnknown> outer;
    // The factory serves merely as a non-null outer object. Aggregation is refused, so it is not
    // used as one.
    QCOMPARE(factory->CreateInstance(reinterpret_cast<IUnknown*>(factory.get()), IID_IUnknown, outer.putVoid()),
             CLASS_E_NOAGGREGATION);

    ComPtr<IStylusAsyncPlugin> plugin;
    QCOMPARE(createInstance(kPluginClass, IID_IStylusAsyncPlugin, plugin.putVoid()), S_OK);
    QVERIFY(plugin.as<IUnknown>(IID_IUnknown));
    QVERIFY(plugin.as<IDispatch>(IID_IDispatch));
    // The object takes part as an asynchronous plug-in only.
    QVERIFY(!plugin.as<IStylusSyncPlugin>(IID_IStylusSyncPlugin));
    quint32 interest = 0;
    QCOMPARE(plugin->DataInterest(&interest), S_OK);
    // An exact comparison: adding or dropping a notification kind in the plug-in has to be matched
    // here.
    QCOMPARE(interest, quint32(RTSDI_StylusDown | RTSDI_Packets | RTSDI_StylusUp | RTSDI_CustomStylusDataAdded | RTSDI_Error));
}

void TestQuillmarkLifecycle::pluginKeepsLibraryLoaded()
{
    QuillmarkFixture f;
    QUILLMARK_READY(f);
    QCOMPARE(f.canUnloadNow(), S_OK);
    f.attach();
    // The attachment holds a plug-in object, and a living object forbids unloading.
    QCOMPARE(f.canUnloadNow(), S_FALSE);
    f.uninit();
    QCOMPARE(f.canUnloadNow(), S_OK);

    ComPtr<IClassFactory> factory;
    QCOMPARE(f.getClassObject(kPluginClass, IID_IClassFactory, factory.putVoid()), S_OK);
    // A server lock counts like a living object and must be paired with an unlock.
    factory->LockServer(true);
    QCOMPARE(f.canUnloadNow(), S_FALSE);
    factory->LockServer(false);
    // The factory is still held here, so a factory alone does not keep the library loaded.
    QCOMPARE(f.canUnloadNow(), S_OK);
}

void TestQuillmarkLifecycle::uninitEndsTheApartmentOnce()
{
    QuillmarkFixture f;
    QUILLMARK_READY(f);
    // The test program may already be inside an apartment, so depths are compared with this one
    // and not with 0.
    const int outside = apartmentDepth();
    f.uninit();   // detached: COM is not ended
    QCOMPARE(apartmentDepth(), outside);
    f.attach();
    QCOMPARE(apartmentDepth(), outside + 1);
    f.uninit();
    // The second call finds the library detached and must not end an apartment that belongs to the
    // caller.
    f.uninit();
    QCOMPARE(apartmentDepth(), outside);
    // Releasing the stylus object ended the capture on the window.
    QCOMPARE(f.source.sink(), nullptr);
}

void TestQuillmarkLifecycle::callbacksAndEnableTakeEffectAtOnce()
{
    QuillmarkFixture f;
    QUILLMARK_READY(f);
    // Undoes the fixture's own registration, so that the attachment takes place without a point
    // callback.
    f.setPointCallbackFunc(nullptr);
    f.attach();
    // Registered after the attachment: the next notification already reaches it.
    f.setPointCallbackFunc(&QuillmarkFixture::recordPoint);
    f.source.down(1, FakeStylusSource::packet({10, 10}));
    QCOMPARE(QuillmarkFixture::calls(), QStringList{"1 press 10,10 0x0"});
    // A null callback silences the points, not the live ink.
    f.setPointCallbackFunc(nullptr);
    f.source.move(1, FakeStylusSource::packet({90, 10}));
    // Still just the press from before the callback was cleared.
    QCOMPARE(QuillmarkFixture::calls().size(), 1);
    QVERIFY(KtTests::paintedPixels(f.drawn()) > 100);
    f.source.up(1, FakeStylusSource::packet({90, 10}));

    // Disabled: neither live ink nor points.
    f.setPointCallbackFunc(&QuillmarkFixture::recordPoint);
    // The lift above reported no point but did bring a refresh, which would spoil the check for
    // silence.
    QuillmarkFixture::calls().clear();
    f.setEnableRTS(0);
    stroke(f, 2);
    QVERIFY(QuillmarkFixture::calls().isEmpty());
    // Zero also shows that the first stroke was let go when its contact lifted.
    QCOMPARE(KtTests::paintedPixels(f.drawn()), 0);
    // Takes effect without attaching again.
    f.setEnableRTS(1);
    stroke(f, 3);
    QCOMPARE(QuillmarkFixture::calls().size(), 4);   // press, move, release, refresh
}

void TestQuillmarkLifecycle::keptStrokesSurviveRepaintsUntilReleased()
{
    QuillmarkFixture f;
    QUILLMARK_READY(f);
    f.attach();
    // The two strokes run 100 pixels apart, so the pixel tested on one cannot be painted by the
    // other.
    f.source.down(1, FakeStylusSource::packet({50, 50}));
    f.source.move(1, FakeStylusSource::packet({150, 50}));
    f.source.down(2, FakeStylusSource::packet({50, 150}));
    f.source.up(1, FakeStylusSource::packet({150, 50}));
    // The first finger's stroke is released, but no refresh while the second is down ...
    QCOMPARE(QuillmarkFixture::calls().count("refresh"), 0);
    f.source.move(2, FakeStylusSource::packet({150, 150}));
    const QImage whileDown = f.drawn();
    // Halfway along the first stroke, already gone because its finger lifted; the second stroke,
    // whose finger is still down, must remain.
    QCOMPARE(qAlpha(whileDown.pixel(100, 50)), 0);
    QVERIFY(qAlpha(whileDown.pixel(100, 150)) > 0);
    // ... and the refresh after the last one has lifted, when every stroke has been let go.
    f.source.up(2, FakeStylusSource::packet({150, 150}));
    QCOMPARE(QuillmarkFixture::calls().count("refresh"), 1);
    // The last lift releases the second stroke as well, so a repaint finds nothing to draw.
    QCOMPARE(KtTests::paintedPixels(f.drawn()), 0);
}

KT_TEST(TestQuillmarkLifecycle)
#include "TestQuillmarkLifecycle.moc"
