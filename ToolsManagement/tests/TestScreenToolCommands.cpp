// The board's commands to each screen tool window over its own link: the greeting answered with
// the tool's type, hide, show, the drawing tools' pen commands ignored, quit.
#include "KtTestRegistry.h"

#include "DrawingToolWorld.h"
#include "KtCurtainWidget.h"
#include "KtMagnifier.h"
#include "KtSpotLightWidget.h"
#include "KtSubtitleRoll.h"

#include "platform/FakeScreenGrab.h"

#include <QtTest>

#include <functional>

using MakeWindow = std::function<std::unique_ptr<QWidget>()>;
Q_DECLARE_METATYPE(MakeWindow)

class TestScreenToolCommands : public QObject
{
    Q_OBJECT

private slots:
    void sharedCommands_data();
    void sharedCommands();
};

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
}

void TestScreenToolCommands::sharedCommands()
{
    QFETCH(QString, program);
    QFETCH(MakeWindow, make);
    QFETCH(QByteArray, reply);
    DrawingToolWorld world;
    Platform::FakeScreenGrab desktop;
    world.setProgramName(program);
    const std::unique_ptr<QWidget> window = make();
    QVERIFY(world.linked());

    world.fromBoard({"0;Sprel Pro V2"});
    QCOMPARE(world.sent(1), QByteArrayList{reply});
    window->show();
    world.fromBoard({"2;"});
    QTRY_VERIFY(!window->isVisible());
    world.fromBoard({"1;"});
    QTRY_VERIFY(window->isVisible());
    world.fromBoard({"3;5", "4;255;0;0"});
    QVERIFY(world.sendsNothingBeyond(1));
    QVERIFY(window->isVisible());
    QCOMPARE(world.quits.count(), 0);
    world.fromBoard({"6;"});
    QTRY_COMPARE(world.quits.count(), 1);
    QVERIFY(world.sendsNothingBeyond(1));
}

KT_TEST(TestScreenToolCommands)
#include "TestScreenToolCommands.moc"
