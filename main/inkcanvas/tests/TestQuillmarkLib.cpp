// The ink capture binding: its rules on a missing library and before the first init, the points
// and refreshes as signals, and a stroke through the real library.

#include "InkTestSupport.h"

#include "pen/QuillmarkLib.h"

#include "KtTestRegistry.h"
#include "KtTestLog.h"

#include "platform/Folders.h"
#include "platform/stylus/FakeStylusSource.h"
#include "platform/stylus/ScreenMetrics.h"

#include <QSignalSpy>
#include <QtTest>

using namespace Platform::Stylus;

// Checks the binding at three depths: with a library file that does not exist, with the callbacks
// called by hand, and with pen packets sent through the loaded library. Callbacks only post their
// news to the shared instance, and the signals follow when its posted events are sent, so a test
// has to send them before it counts. Tests of the unloaded and the uninitialised state build a
// binding of their own, because the shared one may already be initialised.
class TestQuillmarkLib : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void missingLibraryLogsEveryCall();
    void nothingReachesTheLibraryBeforeInit();
    void callbackPhases_data();
    void callbackPhases();
    void refreshCallback();
    void strokeThroughTheRealLibrary();

private:
    // Fixes the screen at 96 pixels to the inch for the life of the test object, so that converted
    // widths come out the same on every machine.
    PixelsPerInchOverride m_screen{QSize(96, 96)};
};

void TestQuillmarkLib::initTestCase()
{
    QVERIFY(useRealQuillmark());
}

void TestQuillmarkLib::missingLibraryLogsEveryCall()
{
    // Without this category switched on the debug lines expected below would not be written, and
    // Qt Test fails a test whose announced message never comes.
    const KtTests::CategoryOn debug("kt.ink");
    QTest::ignoreMessage(QtInfoMsg, QRegularExpression("could not be loaded"));
    QuillmarkLib lib(QStringLiteral("/nonexistent/Quillmark"), nullptr);
    QSignalSpy presses(&lib, &QuillmarkLib::touchPress);
    // Each expected message has to be announced before the call that writes it, so all four are
    // set up ahead of the calls.
    for (const char* method : {"init", "setPointCallback", "setDrawingColor", "uninit"})
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("QuillmarkLib::%1\\(.*\\) lib was not loaded\\.").arg(method)));
    lib.init(1);
    lib.setPointCallback();
    lib.setDrawingColor(0xFF);
    lib.uninit();
    QCOMPARE(presses.count(), 0);
}

void TestQuillmarkLib::nothingReachesTheLibraryBeforeInit()
{
    FakeStylusSource source;
    QWidget window;
    // A binding of its own: the program's one is initialised already.
    QuillmarkLib lib(Platform::programFile(QLatin1String(kQuillmarkLibrary)), nullptr);
    lib.setDefaultDrawingColor(0x0000FFu);   // dropped quietly
    lib.init(window.winId());
    // Starts at 1 so that the 0 compared below must have been written by the call.
    quint32 color = 1;
    source.drawingAttributes()->get_Color(&color);
    QCOMPARE(color, 0u);

    // Once initialised, calls reach the library also after an uninit.
    lib.uninit();
    // Set while no window is bound, yet it is kept for the next init: 3 * 2540 / 96 = 79.375,
    // rounded to 79.
    lib.setDefaultDrawingWidth(3);
    lib.init(window.winId());
    float width = 0;
    source.drawingAttributes()->get_Width(&width);
    QCOMPARE(width, 79.0f);
    // The library holds on to a default width past uninit, as the 3 has just shown, so it is
    // replaced before leaving.
    lib.setDefaultDrawingWidth(8);
    lib.uninit();
}

void TestQuillmarkLib::callbackPhases_data()
{
    QTest::addColumn<int>("phase");
    QTest::addColumn<int>("presses");
    QTest::addColumn<int>("moves");
    QTest::addColumn<int>("releases");
    QTest::newRow("press") << 1 << 1 << 0 << 0;
    QTest::newRow("move") << 2 << 0 << 1 << 0;
    QTest::newRow("release") << 3 << 0 << 0 << 1;
    QTest::newRow("phase 0 is dropped") << 0 << 0 << 0 << 0;
    QTest::newRow("phase 4 is dropped") << 4 << 0 << 0 << 0;
}

void TestQuillmarkLib::callbackPhases()
{
    QFETCH(int, phase);
    QFETCH(int, presses);
    QFETCH(int, moves);
    QFETCH(int, releases);
    QuillmarkLib* lib = QuillmarkLib::instance();
    QSignalSpy pressSpy(lib, &QuillmarkLib::touchPress);
    QSignalSpy moveSpy(lib, &QuillmarkLib::touchMove);
    QSignalSpy releaseSpy(lib, &QuillmarkLib::touchRelease);
    // The coordinates are exact in binary, so they pass from float to double unchanged and can be
    // compared without tolerance.
    strokePointCallback(7, phase, 10.25f, 20.5f, 6, 9);
    // Posted, not emitted inside the callback.
    QCOMPARE(pressSpy.count() + moveSpy.count() + releaseSpy.count(), 0);
    QCoreApplication::sendPostedEvents(lib);
    QCOMPARE(pressSpy.count(), presses);
    QCOMPARE(moveSpy.count(), moves);
    QCOMPARE(releaseSpy.count(), releases);
    for (QSignalSpy* spy : {&pressSpy, &moveSpy, &releaseSpy}) {
        // Only the signal that fired has arguments to check; for the dropped phases no spy gets in
        // here.
        if (spy->count() == 1) {
            QCOMPARE(spy->at(0).at(0).toInt(), 7);
            QCOMPARE(spy->at(0).at(1).toPointF(), QPointF(10.25, 20.5));
            QCOMPARE(spy->at(0).at(2).toSize(), QSize(6, 9));
        }
    }
}

void TestQuillmarkLib::refreshCallback()
{
    QuillmarkLib* lib = QuillmarkLib::instance();
    QSignalSpy refreshes(lib, &QuillmarkLib::beforeRefresh_Signal);
    strokeRefreshCallback();
    QCoreApplication::sendPostedEvents(lib);
    QCOMPARE(refreshes.count(), 1);
}

void TestQuillmarkLib::strokeThroughTheRealLibrary()
{
    FakeStylusSource source;
    QWidget window;
    window.resize(300, 200);
    QuillmarkLib* lib = QuillmarkLib::instance();
    lib->setRefreshCallback();
    lib->setPointCallback();
    // Lets go of any earlier binding first, so that init attaches the library to this test's
    // source and window.
    lib->uninit();
    lib->init(window.winId());
    // Declared after the source and the window, so it runs before they are destroyed, also when a
    // failed check leaves the function early.
    auto detach = qScopeGuard([lib] { lib->uninit(); });

    QStringList log;
    // Declared after the log, so it is destroyed first and its connections end before the list
    // they write to is gone.
    QObject context;
    connect(lib, &QuillmarkLib::touchPress, &context, [&](int, QPointF pt, QSize) { log << QStringLiteral("press %1,%2").arg(pt.x()).arg(pt.y()); });
    connect(lib, &QuillmarkLib::touchMove, &context, [&](int, QPointF pt, QSize) { log << QStringLiteral("move %1,%2").arg(pt.x()).arg(pt.y()); });
    connect(lib, &QuillmarkLib::touchRelease, &context, [&](int, QPointF pt, QSize) { log << QStringLiteral("release %1,%2").arg(pt.x()).arg(pt.y()); });
    connect(lib, &QuillmarkLib::beforeRefresh_Signal, &context, [&] { log << "refresh"; });
    source.down(3, FakeStylusSource::packet({10, 20}));
    source.move(3, FakeStylusSource::packet({30, 25}));
    source.up(3, FakeStylusSource::packet({50, 30}));
    QCOMPARE(log, QStringList{});
    QCoreApplication::sendPostedEvents(lib);
    // The refresh comes after the release, so a receiver has the whole stroke by the time it is
    // told to take it.
    QCOMPARE(log, (QStringList{"press 10,20", "move 30,25", "release 50,30", "refresh"}));
}

KT_TEST(TestQuillmarkLib)
#include "TestQuillmarkLib.moc"
