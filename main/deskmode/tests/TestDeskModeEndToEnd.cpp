// The first desktop mode on a real X server (test_deskmode_xvfb), used as a teacher uses it over
// another program's window: real pointer input through the XTest extension, a frame hotkey sent by
// a second program over the copy-data channel, and a tool program on the tool link.

#include "core/ProgramFlags.h"
#include "DeskModeWorld.h"

#include "KtTestRegistry.h"
#include "KtTestScreen.h"
#include "inkcanvas/tests/InkTestSupport.h"
#include "deskmode/KtCircleArcTop.h"
#include "tools/tests/ToolClient.h"
#include "tools/tests/XTestScreen.h"
#include "widget/KtSvgTextButtonWidget.h"
#include "widget/KtSvgToolButton.h"

#include "canvas/Board.h"
#include "canvas/InkElement.h"
#include "canvas/Slide.h"
#include "pen/KtVavadavServerManager.h"
#include "tools/ToolSocket/KtTcpServer.h"

#include "platform/PeerProgram.h"
#include "platform/messages/BoardLinkConstants.h"
#include "platform/messages/BoardLinkMessages.h"
#include "platform/messages/ToolLinkConstants.h"
#include "platform/messages/ToolLinkPayload.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Another program's window under the desktop mode: it counts the presses that reach it.
class WindowBelow : public QWidget
{
public:
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent*) override { ++presses; }
};

// The middle of a widget on the screen.
QPoint centreOnScreen(const QWidget* widget)
{
    return widget->mapToGlobal(widget->rect().center());
}

int inkElements(Board* board)
{
    int count = 0;
    for (IElement* element : board->currentSlide()->elements())
        count += dynamic_cast<InkElement*>(element) ? 1 : 0;
    return count;
}

} // namespace

class TestDeskModeEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void clickDrawHotkeyAndLeave();
};

void TestDeskModeEndToEnd::init()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Needs a real X server: test_deskmode_xvfb runs these.");
}

void TestDeskModeEndToEnd::clickDrawHotkeyAndLeave()
{
    XTestScreen pointer;
    QVERIFY2(pointer.available(), "no X display with the XTest extension");
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    WindowBelow below;
    below.setGeometry(screen);
    below.show();
    QVERIFY(QTest::qWaitForWindowExposed(&below, KtTests::kWaitMs));

    // The pen draws through the ink capture library, as in the program: the binding loads it from
    // the build's program folder before the world's first use of it.
    QVERIFY(useRealQuillmark());
    const int savedWindowMode = boardWindowMode;
    const auto restoreWindowMode = qScopeGuard([savedWindowMode] { boardWindowMode = savedWindowMode; });
    boardWindowMode = 0;
    DeskModeWorld w({}, screen, DeskModeWorld::RealDisplay);
    // The library's class registration lives in the user's data folder, which the world replaced.
    QVERIFY(useRealQuillmark());
    // A tool program open over the desktop, which leaving must close.
    ToolClient tool(w.linkedTools->server()->serverPort());
    QVERIFY(tool.connected());
    QTRY_VERIFY(tool.received().contains(Platform::ToolLink::greetingPayload()));
    tool.send(Platform::ToolLink::registrationPayload(int(Platform::ToolsType::Clock)));
    QTRY_VERIFY(w.linkedTools->desktopClients().contains(int(Platform::ToolsType::Clock)));

    w.mode->on_desktop_slot(0);
    QVERIFY(QTest::qWaitForWindowExposed(w.container.get(), KtTests::kWaitMs));
    QVERIFY(w.mode->isMouseMode());
    QVERIFY(KtTests::windowsSettled());

    // In mouse mode a click beside the column reaches the window below.
    const QRect column(w.column()->mapToGlobal(QPoint(0, 0)), w.column()->size());
    pointer.click(QPoint(column.right() + 300, column.center().y()));
    QTRY_COMPARE(below.presses, 1);

    // Pens, then a stroke over the desktop: one ink element, and Undo can take it back.
    QToolButton* undo = w.centre()->button(int(QUIControls::Undo))->getToolButton();
    QVERIFY(!undo->isEnabled());
    pointer.click(centreOnScreen(w.centre()->button(int(QUIControls::Pens))));
    QTRY_VERIFY(!w.mode->isMouseMode());
    QVERIFY(KtTests::windowsSettled());
    pointer.drag(QPoint(700, 400), QPoint(1200, 600));
    QTRY_COMPARE(inkElements(w.board()), 1);
    QTRY_VERIFY(undo->isEnabled());
    QCOMPARE(below.presses, 1);

    // The device server's frame hotkey 4102 (the 2-pixel pen), sent by a second program.
    QVERIFY(desktopState.pen.width() != 2);
    KtVavadavServerManager::instance()->initPentray();   // opens the board program's receiver
    Platform::PeerProgram server(QStringLiteral("copydata_peer"),
                                 {QStringLiteral("send"), QLatin1String(Platform::BoardLink::kIwbReceiverTitle),
                                  QString::number(Platform::BoardLink::kKindHotkeyFunc),
                                  QString::fromLatin1(Platform::BoardLink::encodeInt32(4102).toHex())});
    QCOMPARE(server.readLine(), QByteArray("sent"));
    QVERIFY(server.endsWell());
    QTRY_COMPARE(desktopState.pen.width(), 2);

    // The logo leaves: the stroke is handed out and the tool program is told to quit.
    QSignalSpy left(w.mode.get(), &KtDesktopMode::on_board_signal);
    pointer.click(centreOnScreen(w.column()->topArc()->logoButton()));
    QTRY_COMPARE(left.count(), 1);
    const auto elements = left.at(0).at(2).value<QList<IElement*>>();
    QCOMPARE(elements.size(), 1);
    QVERIFY(dynamic_cast<InkElement*>(elements.first()));
    QVERIFY(!w.container->isVisible());
    QTRY_VERIFY(tool.received().contains(Platform::ToolLink::commandPayload(Platform::ToolLinkCommand::ToTool::Quit)));
}

KT_TEST(TestDeskModeEndToEnd)
#include "TestDeskModeEndToEnd.moc"
