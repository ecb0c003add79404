// The board's commands to each screen tool window (and the browser and web-page tools) over its own
// link: the greeting answered with the tool's type, hide, show, the drawing tools' pen commands
// ignored, quit.
#include "KtTestRegistry.h"

#include "DrawingToolWorld.h"
#include "KtBrowser.h"
#include "KtCurtainWidget.h"
#include "KtMagnifier.h"
#include "KtSpotLightWidget.h"
#include "KtSubtitleRoll.h"
#include "ToolChart.h"
#include "ToolChemistry.h"
#include "ToolFunction.h"

#include "platform/FakeScreenGrab.h"

#include <QtTest>

#include <functional>

using MakeWindow = std::function<std::unique_ptr<QWidget>()>;
// Lets a MakeWindow travel inside a QVariant, which the data table's "make" column and QFETCH
// need; without it neither would compile.
Q_DECLARE_METATYPE(MakeWindow)

class TestScreenToolCommands : public QObject
{
    Q_OBJECT

private slots:
    void sharedCommands_data();
    void sharedCommands();
};

// Qt runs sharedCommands() once for each row added here. A row holds a function that makes the
// window, not the window itself, because the table is filled before any DrawingToolWorld exists;
// the test calls make() once its world is up.
void TestScreenToolCommands::sharedCommands_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<MakeWindow>("make");
    QTest::addColumn<QByteArray>("reply");
    QTest::newRow("magnifier") << "ToolMagnifier" << MakeWindow([] {
        auto window = std::make_unique<KtMagnifier>();
        window->initMagnifier();
        return std::unique_ptr<QWidget>(std::move(window));
    }) << QByteArray("0;15");
    QTest::newRow("spotlight") << "ToolSpotlight" << MakeWindow([] {
        auto window = std::make_unique<KtSpotLightWidget>();
        window->fitToDesktop();
        return std::unique_ptr<QWidget>(std::move(window));
    }) << QByteArray("0;3");
    QTest::newRow("curtain") << "ToolCurtain" << MakeWindow([] {
        auto window = std::make_unique<KtCurtainWidget>();
        window->startPlacement();
        return std::unique_ptr<QWidget>(std::move(window));
    }) << QByteArray("0;6");
    QTest::newRow("caption") << "ToolSubtitle" << MakeWindow([] {
        auto window = std::make_unique<KtSubtitleRoll>();
        window->moveToScreenTopLeft();
        return std::unique_ptr<QWidget>(std::move(window));
    }) << QByteArray("0;17");
    // The web-page tools without their pages: the window opens all the same.
    QTest::newRow("chart") << "ToolChart" << MakeWindow([] {
        return std::unique_ptr<QWidget>(std::make_unique<ToolChart>(WebToolConfig(), QStringLiteral("1033")));
    }) << QByteArray("0;13");
    QTest::newRow("chemistry") << "ToolChemistry" << MakeWindow([] {
        return std::unique_ptr<QWidget>(std::make_unique<ToolChemistry>(WebToolConfig(), QStringLiteral("1033")));
    }) << QByteArray("0;14");
    QTest::newRow("function plot") << "ToolFunction" << MakeWindow([] {
        return std::unique_ptr<QWidget>(std::make_unique<ToolFunction>(WebToolConfig(), QStringLiteral("1033")));
    }) << QByteArray("0;12");
    QTest::newRow("browser") << "ToolBrowser" << MakeWindow([] {
        return std::unique_ptr<QWidget>(std::make_unique<KtBrowser>());
    }) << QByteArray("0;16");
}

// One row's conversation, in order: greeting and reply, hide, show, pen commands, quit. Each step
// starts from the state the last one left, so the order matters.
void TestScreenToolCommands::sharedCommands()
{
    QFETCH(QString, program);
    QFETCH(MakeWindow, make);
    QFETCH(QByteArray, reply);
    DrawingToolWorld world;
    Platform::FakeScreenGrab desktop;
    // Set before make() runs, so that the window is built under its own program's name.
    world.setProgramName(program);
    const std::unique_ptr<QWidget> window = make();
    QVERIFY(world.linked());

    QVERIFY(world.fromBoard({"0;Sprel Pro V2"}));
    // Exactly one message has gone out, the reply of this row, such as "0;15" for the magnifier.
    QCOMPARE(world.sent(1), QByteArrayList{reply});
    window->show();
    QVERIFY(world.fromBoard({"2;"}));
    // The window may hide a little after fromBoard() returns, so the check is repeated while
    // events are handled.
    QTRY_VERIFY(!window->isVisible());
    QVERIFY(world.fromBoard({"1;"}));
    QTRY_VERIFY(window->isVisible());
    // Ignored means three things here: no second message, a window that is still visible and no
    // quit.
    QVERIFY(world.fromBoard({"3;5", "4;255;0;0"}));
    QVERIFY(world.sendsNothingBeyond(1));
    QVERIFY(window->isVisible());
    // Still zero before "6;" is sent, so the one quit counted below can only come from that
    // command.
    QCOMPARE(world.quits.count(), 0);
    QVERIFY(world.fromBoard({"6;"}));
    QTRY_COMPARE(world.quits.count(), 1);
    // The quit is not answered either: the greeting's reply stays the only message.
    QVERIFY(world.sendsNothingBeyond(1));
}

KT_TEST(TestScreenToolCommands)
#include "TestScreenToolCommands.moc"
