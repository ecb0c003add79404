// Both ends of the board link, each in its own process over the real window channel: this test is
// the board program's end (its KtVavadavServerManager); the server's end is a peer built from the
// server's library, and then the real server.

#include "BoardEndRecorder.h"
#include "NoSessionBus.h"
#include "ServerLinkPeer.h"

#include "pen/KtVavadavServerManager.h"

#include "KtTestPaths.h"
#include "KtTestRegistry.h"
#include "platform/PeerProgram.h"
#include "platform/messages/BoardLinkConstants.h"
#include "platform/messages/BoardLinkMessages.h"
#include "platform/messages/CopyDataEvent.h"
#include "platform/messages/ICopyDataChannel.h"
#include "platform/messages/ICopyDataReceiver.h"

#include <QProcess>
#include <QtTest>

namespace Link = Platform::BoardLink;

namespace {

// What reaches the test's stand-in for the document-camera program.
class CameraWindow : public QObject
{
public:
    // Kept in order of arrival, so a test can compare the whole list, order included.
    QList<Platform::CopyDataMessage> messages;

protected:
    bool event(QEvent* event) override
    {
        // The type check has to come before the static_cast below, which is valid only for a
        // CopyDataEvent. Other events keep QObject's own handling.
        if (event->type() != Platform::CopyDataEvent::eventType())
            return QObject::event(event);
        messages.append(static_cast<Platform::CopyDataEvent*>(event)->message());
        return true;
    }
};

} // namespace

// The board's end, its recorder and the peer are set up once and shared by the tests, while the
// real server runs only inside the last one. Between tests only the recorder's list is emptied.
class TestServerBoardLink : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void reportsArriveThroughTheBoardsSignals_data();
    void reportsArriveThroughTheBoardsSignals();
    void cameraKindsReachTheCameraWindow();
    void realServerAnswersTheBoardsCommands();

private:
    std::unique_ptr<NoSessionBus> m_noBus;   // for the peer and the server
    KtVavadavServerManager* m_link = nullptr;
    std::unique_ptr<BoardEnd> m_board;
    std::unique_ptr<Platform::PeerProgram> m_peer;
    // Read from the peer's ready line. It turns the %W and %H of the data rows into numbers.
    QSize m_peerScreen;
};

void TestServerBoardLink::initTestCase()
{
    // Made before any process is started, because it is meant for the peer and the server. For the
    // same reason it is dropped only after the peer has ended.
    m_noBus = std::make_unique<NoSessionBus>();
    m_link = KtVavadavServerManager::instance();
    // Opens the board's receiver window; no server answers yet.
    m_link->initPentray();
    QVERIFY(Platform::copyDataChannel().findWindow(Link::kIwbReceiverTitle));
    m_board = std::make_unique<BoardEnd>(m_link);

    m_peer = std::make_unique<Platform::PeerProgram>(QStringLiteral("serverlink_peer"),
                                                     QStringList{ServerLinkPeer::kTitle});
    // The peer's first line is "ready <width> <height>". A missing field comes back from value()
    // as an empty array and converts to 0, so a short line fails the checks below instead of
    // reading past the list.
    const QList<QByteArray> ready = m_peer->readLine().split(' ');
    QCOMPARE(ready.value(0), QByteArray("ready"));
    m_peerScreen = QSize(ready.value(1).toInt(), ready.value(2).toInt());
    QVERIFY(!m_peerScreen.isEmpty());
}

void TestServerBoardLink::cleanupTestCase()
{
    // The peer ends on request, not by being killed, so that its own way out is checked as well.
    Platform::copyDataChannel().sendMessage(ServerLinkPeer::kTitle, {ServerLinkPeer::kQuit, 0, {}});
    QVERIFY(m_peer->endsWell());
    m_noBus.reset();
}

void TestServerBoardLink::init()
{
    // Runs before each data row as well as each test function, so a row sees only the signals that
    // came after it began.
    m_board->heard.clear();
}

void TestServerBoardLink::reportsArriveThroughTheBoardsSignals_data()
{
    QTest::addColumn<quint64>("operation");
    QTest::addColumn<QByteArray>("arguments");
    QTest::addColumn<QString>("heard");   // %W, %H: the peer's screen width and height

    using namespace ServerLinkPeer;
    // The six states arrive in the order they were sent, after a leading 0.
    QTest::newRow("pen tray") << kPenStatus << arguments({2, 1, 1, 1, 1, 2}) << "penStatusChanged 0 2 1 1 1 1 2";
    QTest::newRow("hotkey function") << kHotkey << arguments({4105}) << "hotkeyReceivedEvent 4105";
    QTest::newRow("pen function") << kTavro << arguments({5627}) << "TavroMessageNoReceivedEvent 5627";
    QTest::newRow("settings changed") << kConfig << QByteArray() << "configChanged";
    QTest::newRow("coordinate receiver connected") << kIWBConnected << arguments({1}) << "IWBConnectionChanged 1";
    QTest::newRow("four-point frame disconnected") << kIWB4PtConnected << arguments({0})
                                                   << "IWB4PtConnectionChanged 0";
    // Positions are sent on a scale of 0 to 32767 and heard in pixels of the peer's screen. With a
    // screen 1920 wide, x 32767 is heard as 1920 and y 0 stays 0. The last value, 87, is heard as
    // 0.
    QTest::newRow("coordinate-receiver touch") << kPoint << arguments({1, 7, 32767, 0, 12, 34, 87})
                                               << "IWBPointReceived 1 7 %W 0 12 34 0";
    // The same scaling on the other axis: y 32767 becomes the full height.
    QTest::newRow("four-point touch") << kPoint4Pt << arguments({3, 2, 0, 32767, 0, 0, 0})
                                      << "IWB4PtPointReceived 3 2 0 %H 0 0 0";
}

void TestServerBoardLink::reportsArriveThroughTheBoardsSignals()
{
    QFETCH(quint64, operation);
    QFETCH(QByteArray, arguments);
    QFETCH(QString, heard);
    QVERIFY(Platform::copyDataChannel().sendMessage(ServerLinkPeer::kTitle, {operation, 0, arguments}));
    // The peer writes a line for each operation. Reading it here keeps the lines in step with the
    // rows, since an unread one would be taken for the next row's.
    QCOMPARE(m_peer->readLine(), "sent " + QByteArray::number(operation) + " 0");
    const QString expected = QString(heard)
                                 .replace(QLatin1String("%W"), QString::number(m_peerScreen.width()))
                                 .replace(QLatin1String("%H"), QString::number(m_peerScreen.height()));
    // The report comes from another process through the event loop, so the comparison is repeated
    // until it holds. It takes the whole list, so an extra signal heard by then fails it too.
    QTRY_COMPARE_WITH_TIMEOUT(m_board->heard, QStringList{expected}, 10000);
}

void TestServerBoardLink::cameraKindsReachTheCameraWindow()
{
    // Declared before the window that delivers to it, so the window is destroyed first and never
    // outlives its receiver.
    CameraWindow camera;
    auto window = Platform::copyDataChannel().createReceiver(Link::kIwbReceiver2Title, &camera);
    QVERIFY2(window, qPrintable(window.error()));

    using namespace ServerLinkPeer;
    QVERIFY(Platform::copyDataChannel().sendMessage(kTitle, {kTavroCamera, 0, arguments({5618})}));
    QVERIFY(Platform::copyDataChannel().sendMessage(kTitle, {kConfigCamera, 0, {}}));
    // Waits for the number only. The contents are compared afterwards in one piece, which also
    // checks the order of the two kinds.
    QTRY_COMPARE_WITH_TIMEOUT(camera.messages.size(), 2, 10000);
    const QList<Platform::CopyDataMessage> expected{{Link::kKindTavroFunc, Link::kLinkTag, Link::encodeInt32(5618)},
                                                    {Link::kKindConfigChanged, Link::kLinkTag, {}}};
    QCOMPARE(camera.messages, expected);
    // Nothing of it went to the board.
    QVERIFY(m_board->heard.isEmpty());
    // Takes the peer's lines for the two operations, so that neither is left for a later read.
    m_peer->readLine();
    m_peer->readLine();
}

void TestServerBoardLink::realServerAnswersTheBoardsCommands()
{
    QProcess server;
    server.setProcessChannelMode(QProcess::ForwardedChannels);
    // The program and its arguments are passed apart, so the spaces in the program's name stay
    // part of it.
    server.start(KtTests::programDir() + QStringLiteral("/Sprel Pro Server"), QStringList{});
    QVERIFY(server.waitForStarted());
    // A failed check returns from the function early, and the guard ends the server on that path
    // too. It is declared after the process object and therefore runs before that object is
    // destroyed.
    const auto stop = qScopeGuard([&] {
        server.kill();
        server.waitForFinished();
    });
    QTRY_VERIFY_WITH_TIMEOUT(m_link->isServerReceiverRunning(), 30000);

    // These two queries account for the last two of the five entries expected below, in the order
    // they were asked.
    m_link->sendCmd_IsIWBConnected();
    m_link->sendCmd_IsIWB4PtConnected();
    // Its start reports the three frames as not connected (the coordinate receiver, then the
    // four-point and FCT frames); the answers come once the server has finished its start.
    QTRY_COMPARE_WITH_TIMEOUT(m_board->heard,
                              (QStringList{"IWBConnectionChanged 0", "IWB4PtConnectionChanged 0",
                                           "IWB4PtConnectionChanged 0", "IWBConnectionChanged 0",
                                           "IWB4PtConnectionChanged 0"}),
                              30000);

    // Command 1 (no frame to ask) and a number the server does not know bring nothing: the answer
    // to the command after them comes first.
    m_board->heard.clear();
    // This call is the command 1 of the comment above; in initTestCase it ran with no server to
    // take it.
    m_link->initPentray();
    const Result<Platform::WindowHandle> serverWindow = Platform::copyDataChannel().findWindow(Link::kServerReceiverTitle);
    QVERIFY(serverWindow);
    // Built by hand and sent straight to the server's window, with the board's receiver named in
    // it as the sender.
    QVERIFY(Platform::copyDataChannel().sendMessageToHandle(
        serverWindow.value(), Link::commandMessage(Platform::windowHandleForTitle(Link::kIwbReceiverTitle), 77)));
    m_link->sendCmd_IsIWBConnected();
    // Waiting for the first entry is enough: an answer to either earlier command would stand
    // before the expected one and fail the comparison.
    QTRY_VERIFY_WITH_TIMEOUT(!m_board->heard.isEmpty(), 10000);
    QCOMPARE(m_board->heard, QStringList{"IWBConnectionChanged 0"});
    // The unknown number must not have ended the server either.
    QCOMPARE(server.state(), QProcess::Running);
}

// The test class is defined in this .cpp file, so its moc output has to be included here, after
// the class.
KT_TEST(TestServerBoardLink)
#include "TestServerBoardLink.moc"
