// The slide-show control with the recording window and key layers and a fake LibreOffice: which key
// each operation sends to which of LibreOffice Impress's windows, and nothing wherever else the keys
// would land; the attach and retry rules; the show's pen, eraser, ink and arrow and the editing
// view's zoom as the office's interface gets them, and what each says when it cannot act; the
// version read and what arrives during it.

#include "FakeLibreOffice.h"
#include "ImpressTestWindows.h"
#include "ServerTestWorld.h"

#include "hotkey/MsPPTWrapper.h"

#include "KtTestLog.h"
#include "KtTestRegistry.h"
#include "platform/FakeKeyHook.h"
#include "platform/FakeProgramWindows.h"

#include <QThread>
#include <QtTest>

#include <functional>

using WrapperCall = std::function<void(MsPPTWrapper&)>;
Q_DECLARE_METATYPE(WrapperCall)

namespace {

enum class Front { None, Editing, Show, Other };

Platform::WindowEntry windowOf(Front front)
{
    switch (front) {
    case Front::Editing: return ImpressTestWindows::editing();
    case Front::Show: return ImpressTestWindows::show();
    case Front::Other: return ImpressTestWindows::otherProgram();
    case Front::None: break;
    }
    return {};
}

// Impress with its editing window and a running show, another program's window beside them, and
// the window in front as given.
void showImpress(Platform::FakeProgramWindows& windows, Front front, bool showRuns = true)
{
    windows.topLevels.clear();
    if (showRuns)
        windows.topLevels.append(ImpressTestWindows::show());
    windows.topLevels.append(ImpressTestWindows::otherProgram());
    windows.topLevels.append(ImpressTestWindows::editing());
    windows.foreground = windowOf(front);
}

// The two layers and the control, with Impress shown as `showImpress` has it.
struct WrapperWorld
{
    explicit WrapperWorld(Front front, bool showRuns = true) { showImpress(windows, front, showRuns); }
    Platform::FakeProgramWindows windows;
    Platform::FakeKeyHook keys;
    Platform::FakeOfficeAutomation office;
    Platform::OfficeAutomationOverride officeInPlace{&office};
    MsPPTWrapper wrapper;
};

} // namespace

class TestMsPPTWrapper : public QObject
{
    Q_OBJECT

private slots:
    void keysGoOnlyToTheirWindow_data();
    void keysGoOnlyToTheirWindow();
    void operationsWithoutAnOfficeSayItOnce();
    void showPenThroughTheInterface_data();
    void showPenThroughTheInterface();
    void zoomStaysWithinItsBounds();
    void restartedOfficeFoundAgain();
    void attachFindsImpressAndStartsNothing();
    void slideShowFoundAgain();
    void restartedImpressFoundByTheRetry();
    void versionRead();
    void operationsDuringTheVersionReadAreDropped();
};

void TestMsPPTWrapper::keysGoOnlyToTheirWindow_data()
{
    QTest::addColumn<WrapperCall>("call");
    QTest::addColumn<int>("front");
    QTest::addColumn<QStringList>("batches");
    struct Operation
    {
        const char* name;
        WrapperCall call;
        Front target;
        QString keys;
    };
    const Operation operations[] = {
        {"next step", &MsPPTWrapper::nextSlideShow, Front::Show, "d39 u39"},
        {"previous step", &MsPPTWrapper::previousSlideShow, Front::Show, "d37 u37"},
        {"black", &MsPPTWrapper::blackSlide, Front::Show, "d66 u66"},
        {"white", &MsPPTWrapper::whiteSlide, Front::Show, "d87 u87"},
        {"end the show", &MsPPTWrapper::exitSlideShow, Front::Show, "d27 u27"},
        {"next slide", &MsPPTWrapper::nextSlide, Front::Editing, "d34 u34"},
        {"previous slide", &MsPPTWrapper::previousSlide, Front::Editing, "d33 u33"},
        {"start the show", &MsPPTWrapper::enterSlideShow, Front::Editing, "d16 d116 u116 u16"},
        {"clear, no key", &MsPPTWrapper::clearSlide, Front::None, ""},
        {"browse, no key", &MsPPTWrapper::browseSlides, Front::None, ""},
    };
    const struct { Front front; const char* name; } fronts[] = {
        {Front::None, "nothing in front"},
        {Front::Editing, "editing window in front"},
        {Front::Show, "slide show in front"},
        {Front::Other, "another program in front"},
    };
    for (const Operation& operation : operations) {
        for (const auto& front : fronts) {
            const bool reaches = operation.target != Front::None && operation.target == front.front;
            QTest::addRow("%s, %s", operation.name, front.name)
                << operation.call << int(front.front) << (reaches ? QStringList{operation.keys} : QStringList{});
        }
    }
}

void TestMsPPTWrapper::keysGoOnlyToTheirWindow()
{
    QFETCH(WrapperCall, call);
    QFETCH(int, front);
    QFETCH(QStringList, batches);
    WrapperWorld world(Front{front});
    KtTests::CategoryLines lines("kt.server");
    call(world.wrapper);
    QCOMPARE(world.keys.typed(), batches);
    // What is not sent says why.
    if (batches.isEmpty())
        QVERIFY(!lines.lines().filter("MsPPTWrapper::").isEmpty());
}

void TestMsPPTWrapper::operationsWithoutAnOfficeSayItOnce()
{
    // No LibreOffice answers: each operation of its interface does nothing and says so once;
    // those without an equivalent say that once; no key is typed for any of them.
    WrapperWorld world(Front::Show);
    KtTests::CategoryLines lines("kt.server");
    for (int i = 0; i < 2; ++i) {
        world.wrapper.penTool();
        world.wrapper.togglePenTool(Qt::red);
        world.wrapper.eraserTool();
        world.wrapper.cursorTool();
        world.wrapper.highlighterTool();
        world.wrapper.clearSlide();
        world.wrapper.browseMode();
        world.wrapper.zoomIn();
        world.wrapper.zoomOut();
        world.wrapper.laserTool();
        world.wrapper.browseSlides();
    }
    QVERIFY(world.keys.batches.isEmpty());
    QCOMPARE(lines.lines().filter("does not answer on its pipe").size(), 9);
    QCOMPARE(lines.lines().filter("has no equivalent").size(), 2);
    // An office without a running show: the show's operations say that instead, once.
    FakeLibreOffice office(world.office, false);
    lines.clear();
    world.wrapper.eraserTool();
    world.wrapper.eraserTool();
    QCOMPARE(lines.lines().filter("no slide show runs").size(), 1);
}

void TestMsPPTWrapper::showPenThroughTheInterface_data()
{
    QTest::addColumn<WrapperCall>("call");
    QTest::addColumn<bool>("usePen");
    QTest::addColumn<int>("color");
    QTest::addColumn<double>("width");
    QTest::addColumn<QStringList>("engine");
    const QStringList drawing{QStringLiteral("SwitchPenMode=true")};
    QTest::newRow("pen") << WrapperCall(&MsPPTWrapper::penTool) << true << 0x000000 << 150.0 << drawing;
    QTest::newRow("pen of a colour") << WrapperCall([](MsPPTWrapper& w) { w.togglePenTool(QColor(0x12, 0x34, 0x56)); })
                                     << true << 0x123456 << 150.0 << drawing;
    QTest::newRow("highlighter, wide") << WrapperCall(&MsPPTWrapper::highlighterTool) << true << 0xFFFF00 << 600.0 << drawing;
    QTest::newRow("eraser, the pen kept on") << WrapperCall(&MsPPTWrapper::eraserTool) << true << 0 << 150.0
                                              << QStringList{QStringLiteral("SwitchEraserMode=true")};
    QTest::newRow("all ink erased") << WrapperCall(&MsPPTWrapper::clearSlide) << false << 0 << 150.0
                                    << QStringList{QStringLiteral("EraseAllInk=true")};
    QTest::newRow("arrow") << WrapperCall(&MsPPTWrapper::cursorTool) << false << 0 << 150.0 << QStringList();
}

void TestMsPPTWrapper::showPenThroughTheInterface()
{
    QFETCH(WrapperCall, call);
    QFETCH(bool, usePen);
    QFETCH(int, color);
    QFETCH(double, width);
    QFETCH(QStringList, engine);
    WrapperWorld world(Front::Show);
    FakeLibreOffice office(world.office);
    call(world.wrapper);
    QCOMPARE(office.controller->value("UsePen").toBool(), usePen);
    QCOMPARE(office.controller->value("PenColor").toInt(), color);
    QCOMPARE(office.controller->value("PenWidth").toDouble(), width);
    QCOMPARE(office.engineProperties, engine);
    // The interface's way types no key.
    QVERIFY(world.keys.batches.isEmpty());
}

void TestMsPPTWrapper::zoomStaysWithinItsBounds()
{
    WrapperWorld world(Front::Editing);
    FakeLibreOffice office(world.office, false);
    const struct { int before; bool in; int after; } steps[] = {
        {100, true, 110}, {100, false, 90}, {399, true, 409}, {400, true, 400}, {11, false, 1}, {10, false, 10},
    };
    for (const auto& step : steps) {
        office.editing->set("ZoomValue", step.before);
        step.in ? world.wrapper.zoomIn() : world.wrapper.zoomOut();
        QCOMPARE(office.editing->value("ZoomValue").toInt(), step.after);
    }
}

void TestMsPPTWrapper::restartedOfficeFoundAgain()
{
    WrapperWorld world(Front::Show);
    auto first = std::make_unique<FakeLibreOffice>(world.office);
    world.wrapper.penTool();
    QVERIFY(first->controller->value("UsePen").toBool());
    // The office was closed and started again: the root held gives no desktop now.
    first->root->fail("createInstance");
    FakeLibreOffice again(world.office);
    world.wrapper.togglePenTool(Qt::blue);
    QCOMPARE(again.controller->value("PenColor").toInt(), 0x0000FF);
}

void TestMsPPTWrapper::attachFindsImpressAndStartsNothing()
{
    ServerTestWorld world;
    Platform::FakeProgramWindows windows;
    Platform::FakeKeyHook keys;
    MsPPTWrapper wrapper;
    // Impress does not run: no attach, no look-up while detached, and nothing is started.
    QVERIFY(!wrapper.attachToPowerPoint());
    windows.topLevels.append(ImpressTestWindows::show());
    QVERIFY(!wrapper.currentInSlideShow());
    wrapper.nextSlideShow();
    QVERIFY(keys.batches.isEmpty());
    QVERIFY(world.starter.calls.isEmpty());
    QVERIFY(!wrapper.isAttached());
    // A window only titled like Impress is none of its.
    Platform::WindowEntry lookalike = ImpressTestWindows::editing();
    lookalike.className = QStringLiteral("XTerm");
    lookalike.program = 0x900000;
    windows.topLevels = {lookalike};
    QVERIFY(!wrapper.attachToPowerPoint());

    showImpress(windows, Front::Editing, false);
    QVERIFY(wrapper.attachToPowerPoint());
    QVERIFY(!wrapper.currentInSlideShow());
    // An operation while detached attaches first.
    wrapper.detachFromPowerPoint();
    wrapper.nextSlide();
    QVERIFY(wrapper.isAttached());
    QCOMPARE(keys.typed(), QStringList{"d34 u34"});
    QVERIFY(world.starter.calls.isEmpty());
}

void TestMsPPTWrapper::slideShowFoundAgain()
{
    WrapperWorld world(Front::Show);
    QVERIFY(world.wrapper.attachToPowerPoint());
    QVERIFY(world.wrapper.currentInSlideShow());
    // The show ends; the editing window is in front again.
    showImpress(world.windows, Front::Editing, false);
    QVERIFY(!world.wrapper.currentInSlideShow());
    world.wrapper.nextSlideShow();
    QVERIFY(world.keys.batches.isEmpty());
    // A new show, with a window of its own, is found and steps.
    Platform::WindowEntry again = ImpressTestWindows::show();
    again.window += 0x100;
    world.windows.topLevels.prepend(again);
    world.windows.foreground = again;
    QVERIFY(world.wrapper.currentInSlideShow());
    world.wrapper.nextSlideShow();
    world.wrapper.blackSlide();
    QCOMPARE(world.keys.typed(), (QStringList{"d39 u39", "d66 u66"}));
}

void TestMsPPTWrapper::restartedImpressFoundByTheRetry()
{
    WrapperWorld world(Front::Show);
    QVERIFY(world.wrapper.attachToPowerPoint());
    // Impress was closed and started again: its windows are another client's now.
    const auto restarted = [](Platform::WindowEntry window) {
        window.window += 0x200000;
        window.program += 0x200000;
        return window;
    };
    world.windows.topLevels = {restarted(ImpressTestWindows::show()), restarted(ImpressTestWindows::editing())};
    world.windows.foreground = world.windows.topLevels.first();
    // The operations without retry keep doing nothing until one with retry has attached again.
    world.wrapper.blackSlide();
    world.wrapper.exitSlideShow();
    QVERIFY(world.keys.batches.isEmpty());
    world.wrapper.nextSlideShow();
    world.wrapper.blackSlide();
    QCOMPARE(world.keys.typed(), (QStringList{"d39 u39", "d66 u66"}));
    // So does the question whether a show runs, which retries too.
    world.windows.topLevels = {restarted(restarted(ImpressTestWindows::show())), restarted(restarted(ImpressTestWindows::editing()))};
    QVERIFY(world.wrapper.currentInSlideShow());
}

void TestMsPPTWrapper::versionRead()
{
    MsPPTWrapper wrapper;
    QVERIFY(!wrapper.versionReady());
    wrapper.clearVersionReady();
    QCOMPARE(wrapper.PPTVersion(), -1);
    QVERIFY(wrapper.versionReady());
    QCOMPARE(wrapper.version(), -1);

    // On a thread of its own the object comes back to where it was.
    QThread worker;
    wrapper.clearVersionReady();
    QVERIFY(!wrapper.versionReady());
    wrapper.setReturnThread(QThread::currentThread());
    wrapper.moveToThread(&worker);
    connect(&worker, &QThread::started, &wrapper, &MsPPTWrapper::PPTVersion);
    worker.start();
    QTRY_VERIFY(wrapper.versionReady());
    QTRY_COMPARE(wrapper.thread(), QThread::currentThread());
    worker.quit();
    QVERIFY(worker.wait(10000));
}

void TestMsPPTWrapper::operationsDuringTheVersionReadAreDropped()
{
    WrapperWorld world(Front::Show);
    QVERIFY(world.wrapper.attachToPowerPoint());
    KtTests::CategoryLines lines("kt.server");
    world.wrapper.clearVersionReady();
    world.wrapper.nextSlideShow();
    QVERIFY(!world.wrapper.currentInSlideShow());
    QVERIFY(world.keys.batches.isEmpty());
    QCOMPARE(lines.lines().filter("dropped").size(), 2);
    world.wrapper.PPTVersion();
    world.wrapper.nextSlideShow();
    QCOMPARE(world.keys.typed(), QStringList{"d39 u39"});
}

KT_TEST(TestMsPPTWrapper)
#include "TestMsPPTWrapper.moc"
