// The tool link's client end and the packet skeleton of the tool windows, against a board end in
// the test.
#include "LinkPeer.h"
#include "KtTestRegistry.h"
#include "KtTestSockets.h"

#include "ToolCommands.h"
#include "KtTcpSocket.h"
#include "ToolPacketHandler.h"
#include "ToolPictureHandOver.h"
#include "ToolProcess.h"

#include "platform/Folders.h"

#include "platform/messages/ToolLinkPayload.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QSignalSpy>
#include <QtTest>

namespace {

// A window that records the commands it is given.
class RecordingWindow : public ToolCommands
{
public:
    // Each override adds one readable line to calls, so a test compares the whole list and checks
    // the order and the absence of further calls in one go.
    void showTool() override { calls << QStringLiteral("show"); }
    void hideTool() override { calls << QStringLiteral("hide"); }
    // The test decides through drawing whether this window counts as a drawing tool. With the
    // default false, pen commands must not reach the setters below.
    bool takesPen() const override { return drawing; }
    void setPenWidth(int width) override { calls << QStringLiteral("width %1").arg(width); }
    void setPenColor(const QColor& colour) override { calls << QStringLiteral("colour %1").arg(colour.name()); }
    void clearDrawn() override { calls << QStringLiteral("clear"); }
    // The call is recorded first, then passed to the base class, whose quitTool() is what ends the
    // program. With closesFirst set the base is left out, so the program goes on running.
    void quitTool() override
    {
        calls << QStringLiteral("quit");
        if (!closesFirst)
            ToolCommands::quitTool();
    }
    bool hasFloatingButton() const override { return floating; }
    bool floatingButtonVisible() const override { return buttonShown; }
    // Showing and hiding change buttonShown as well as the record, so floatingButtonVisible()
    // gives a true answer when the packet handler asks between two commands.
    void showFloatingButton() override
    {
        buttonShown = true;
        calls << QStringLiteral("show button");
    }
    void hideFloatingButton() override
    {
        buttonShown = false;
        calls << QStringLiteral("hide button");
    }

    QStringList calls;
    bool drawing = false;
    bool floating = false;
    bool buttonShown = false;
    bool closesFirst = false;  // a table window closes its table instead of quitting at once
};

// The tool's link to a board end of the test, with the program name restored afterwards.
struct LinkedTool
{
    // Members are initialised in the order of their declaration, not of this list: both names are
    // read before the body changes one, board exists before link asks for its port, and window and
    // link exist before packets takes them.
    explicit LinkedTool(const QString& programName = QStringLiteral("ToolRuler"))
        : previousName(ToolProcess::programName())
        , previousBoard(ToolProcess::boardApplicationName())
        , link(board.port())
        , packets(window, link)
    {
        ToolProcess::setProgramName(programName);
        // The link is also the context object, so the lambda runs in the thread the link object
        // lives in, and no longer once the link is gone. Connecting before start() means no early
        // payload can be missed.
        QObject::connect(&link, &KtTcpSocket::onReceivePacket_Signal, &link,
                         [this](const QByteArray& payload) { packets.handle(payload); });
        link.start();
    }
    // This body runs before the members are destroyed, so the names are back first. Then packets,
    // link, window and board go in that order, which keeps the board end alive until the link has
    // closed.
    ~LinkedTool()
    {
        ToolProcess::setProgramName(previousName);
        ToolProcess::setBoardApplicationName(previousBoard);
    }

    // The order of these members matters to the constructor and to the destruction. Keep the
    // previous names ahead of everything, and board ahead of link.
    const QString previousName;
    const QString previousBoard;
    LinkPeer board;
    RecordingWindow window;
    KtTcpSocket link;
    ToolPacketHandler packets;
};

} // namespace

// Qt Test runs the private slots in the order of their declaration. A slot ending in _data is no
// test itself: it fills the table from which the slot of the same name runs once for each row.
class TestToolLink : public QObject
{
    Q_OBJECT

private slots:
    void twoPayloadsInOneReadArriveInOrder();
    void payloadQueuedBeforeTheConnectionGoesOut();
    void failedConnectStaysUpAndSendsNothing();
    void quitsWhenTheBoardClosesTheLink();
    void destroyingTheLinkClosesItWithoutQuitting();

    void greetingIsAnsweredWithTheToolType_data();
    void greetingIsAnsweredWithTheToolType();
    void greetingTakesOnlyAPlainBoardName_data();
    void greetingTakesOnlyAPlainBoardName();
    void floatingButtonComesBackAfterHideAndShow();
    void penCommandsReachOnlyDrawingTools();
    void quitEndsTheProgramWithoutReply();
    void quitGoesThroughTheWindowsHook();
    void pictureGoesAsAFileThenItsName();
    void pictureThatCannotBeWrittenSendsNothing();
    void pictureHandedOverInTheBackground();
};

void TestToolLink::twoPayloadsInOneReadArriveInOrder()
{
    LinkPeer board;
    KtTcpSocket link(board.port());
    // The spy is connected before the link starts, so it counts from the first payload on.
    QSignalSpy payloads(&link, &KtTcpSocket::onReceivePacket_Signal);
    link.start();
    QVERIFY(board.accept());
    board.send({"2;", "1;"});
    // The macro runs the event loop while it waits, which lets signals sent over from the link's
    // thread arrive. Two payloads must stay two signals, neither joined nor swapped.
    QTRY_COMPARE(payloads.count(), 2);
    QCOMPARE(payloads.at(0).at(0).toByteArray(), QByteArray("2;"));
    QCOMPARE(payloads.at(1).at(0).toByteArray(), QByteArray("1;"));
}

void TestToolLink::payloadQueuedBeforeTheConnectionGoesOut()
{
    LinkPeer board;
    KtTcpSocket link(board.port());
    // Nothing is connected yet, as the link only starts on the next line. The packet has to wait
    // in the queue and go out once the connection stands.
    link.enqueuePacket("0;1");
    link.start();
    QVERIFY(board.accept());
    // The whole list is compared, so the packet must arrive once and with nothing before it.
    QTRY_COMPARE(board.received(), QByteArrayList{"0;1"});
    QVERIFY(link.isLinked());
}

void TestToolLink::failedConnectStaysUpAndSendsNothing()
{
    // Nobody listens on this port while the link tries it, so the connect fails. The same number
    // is used again below for the late board.
    const quint16 port = KtTests::freeTcpPort();
    KtTcpSocket link(port);
    link.enqueuePacket("0;1");
    link.start();
    // This waits for the link's thread to end, not for a connection. It returns false if the
    // thread still runs after ten seconds.
    QVERIFY(link.wait(10000));
    QVERIFY(!link.isLinked());
    // The board program starting later hears nothing of the tool: the link was not made, and its
    // thread, the only one that connects, has ended.
    QuitCounter quits;
    QTcpServer lateBoard;
    QVERIFY(lateBoard.listen(QHostAddress::LocalHost, port));
    QVERIFY(link.isFinished());
    // A wait of 0 ms only looks whether a connection is already pending.
    QVERIFY(!lateBoard.waitForNewConnection(0));
    // A link that was never made must not end the program, unlike one that the board closes later.
    QCOMPARE(quits.count(), 0);
}

void TestToolLink::quitsWhenTheBoardClosesTheLink()
{
    QuitCounter quits;
    LinkPeer board;
    KtTcpSocket link(board.port());
    link.start();
    // Accepting only shows that the board end has the connection. The test also waits until the
    // tool's side reports the link, so that hangUp() closes a link both ends know of.
    QVERIFY(board.accept() && QTest::qWaitFor([&] { return link.isLinked(); }, KtTests::kWaitMs));
    board.hangUp();
    QTRY_COMPARE(quits.count(), 1);
    QVERIFY(!link.isLinked());
}

void TestToolLink::destroyingTheLinkClosesItWithoutQuitting()
{
    QuitCounter quits;
    LinkPeer board;
    {
        // The link lives only in this inner block. Leaving it runs the destructor while board and
        // quits are still there to see what follows.
        KtTcpSocket link(board.port());
        link.start();
        QVERIFY(board.accept());
        QTRY_VERIFY(link.isLinked());
    }
    QTRY_VERIFY_WITH_TIMEOUT(board.closedByTool(), 10000);
    // What the link posted to the GUI thread before it went is handled now.
    QCoreApplication::processEvents();
    QCOMPARE(quits.count(), 0);
}

void TestToolLink::greetingIsAnsweredWithTheToolType_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QByteArray>("greeting");
    QTest::addColumn<QByteArray>("reply");
    // The reply repeats command 0 and adds the type number that belongs to the program's name: 1
    // for ToolRuler, 23 for ToolScoreBoard. A name without an entry, such as ToolRuler2, gives 0
    // and is still answered.
    QTest::newRow("ruler") << "ToolRuler" << QByteArray("0;Sprel Pro V2") << QByteArray("0;1");
    QTest::newRow("score board") << "ToolScoreBoard" << QByteArray("0;Sprel Pro V2") << QByteArray("0;23");
    QTest::newRow("a name not in the table") << "ToolRuler2" << QByteArray("0;Sprel Pro V2") << QByteArray("0;0");
    // A first field that is no number counts as command 0, so "abc;x" is answered like a greeting.
    // The empty payload in the next row is too, and both draw "0;7" from ToolClock.
    QTest::newRow("a first field that is no number") << "ToolClock" << QByteArray("abc;x") << QByteArray("0;7");
    QTest::newRow("an empty payload") << "ToolClock" << QByteArray() << QByteArray("0;7");
}

void TestToolLink::greetingIsAnsweredWithTheToolType()
{
    QFETCH(QString, program);
    QFETCH(QByteArray, greeting);
    QFETCH(QByteArray, reply);
    LinkedTool tool(program);
    QVERIFY(tool.board.accept());
    tool.board.send({greeting});
    QTRY_COMPARE(tool.board.received(), QByteArrayList{reply});
    // A greeting is a matter between the two programs, and the window must not be shown, hidden or
    // changed by it.
    QVERIFY(tool.window.calls.isEmpty());
}

void TestToolLink::greetingTakesOnlyAPlainBoardName_data()
{
    QTest::addColumn<QByteArray>("greeting");
    QTest::addColumn<QString>("name");
    // A plain name replaces the board name. In the other rows the name set beforehand stays,
    // because the field holds a path or a separator, is empty, or is not there.
    QTest::newRow("plain") << QByteArray("0;Other Board") << "Other Board";
    QTest::newRow("a path") << QByteArray("0;../../etc") << "Sprel Pro V2";
    QTest::newRow("a folder below") << QByteArray("0;a/b") << "Sprel Pro V2";
    QTest::newRow("a backslash") << QByteArray("0;a\\b") << "Sprel Pro V2";
    QTest::newRow("empty") << QByteArray("0;") << "Sprel Pro V2";
    QTest::newRow("none") << QByteArray("0") << "Sprel Pro V2";
}

void TestToolLink::greetingTakesOnlyAPlainBoardName()
{
    QFETCH(QByteArray, greeting);
    QFETCH(QString, name);
    LinkedTool tool;
    // The name is set after LinkedTool has saved the earlier one, so its destructor restores the
    // right value. It differs from "Other Board", so a change can be told from a name that was
    // kept.
    ToolProcess::setBoardApplicationName(QStringLiteral("Sprel Pro V2"));
    QVERIFY(tool.board.accept());
    tool.board.send({greeting});
    // The reply shows that the greeting has been handled, and only then is the name worth looking
    // at. A refused name does not stop the reply.
    QTRY_COMPARE(tool.board.received().size(), 1);
    QCOMPARE(ToolProcess::boardApplicationName(), name);
}

void TestToolLink::floatingButtonComesBackAfterHideAndShow()
{
    LinkedTool tool(QStringLiteral("ToolPickout"));
    tool.window.floating = true;
    QVERIFY(tool.board.accept());
    // The window is up: hide and show bring back the window.
    tool.board.send({"2;", "1;"});
    QTRY_COMPARE(tool.window.calls, (QStringList{"hide", "show"}));
    // Shrunk to the button: hide and show bring back the button, not the window.
    tool.window.calls.clear();
    // The flag is set directly, which leaves calls empty. "2;" then hides the button and clears
    // the flag, so when "1;" comes the window no longer shows that the button was up. The handler
    // must have remembered it.
    tool.window.buttonShown = true;
    tool.board.send({"2;", "1;"});
    QTRY_COMPARE(tool.window.calls, (QStringList{"hide button", "show button"}));
}

void TestToolLink::penCommandsReachOnlyDrawingTools()
{
    // In "4;300;-2" red is above 255, green below 0 and blue is missing. The expected call is
    // #ff0000, as if the fields were 255, 0 and 0. "7;" leads to no call on the window.
    const QByteArrayList pen{"3;7", "4;255;0;0", "5;", "4;300;-2", "7;"};
    {
        LinkedTool protractor(QStringLiteral("ToolProtractor"));
        QVERIFY(protractor.board.accept());
        // The closing "1;" marks the end: payloads are handled in order, so once "show" is
        // recorded the pen commands before it have been dealt with.
        protractor.board.send(pen + QByteArrayList{"1;"});
        QTRY_COMPARE(protractor.window.calls, QStringList{"show"});
    }
    LinkedTool ruler;
    // This has to be set before the commands are sent, since takesPen() answers from it.
    ruler.window.drawing = true;
    QVERIFY(ruler.board.accept());
    ruler.board.send(pen);
    QTRY_COMPARE(ruler.window.calls,
                 (QStringList{"width 7", "colour #ff0000", "clear", "colour #ff0000"}));
    QVERIFY(ruler.board.received().isEmpty());
}

void TestToolLink::quitEndsTheProgramWithoutReply()
{
    QuitCounter quits;
    LinkedTool tool;
    QVERIFY(tool.board.accept());
    tool.board.send({"6;"});
    // The window's default passes the quit on to the base class, and that one quit is counted
    // here.
    QTRY_COMPARE_WITH_TIMEOUT(quits.count(), 1, 10000);
    // A reply to the quit would arrive before the answer to the next greeting.
    QCOMPARE(tool.board.roundTrip(), 0);
}

void TestToolLink::quitGoesThroughTheWindowsHook()
{
    QuitCounter quits;
    LinkedTool tool(QStringLiteral("ToolTable"));
    tool.window.closesFirst = true;
    QVERIFY(tool.board.accept());
    // The "1;" after the quit shows that the tool still takes commands, and its "show" tells that
    // the quit before it has been handled.
    tool.board.send({"6;", "1;"});
    QTRY_COMPARE(tool.window.calls, (QStringList{"quit", "show"}));
    QCOMPARE(quits.count(), 0);
}

namespace {

// The tool's own data folder below a temporary folder, so that the board's lies beside it.
struct DataFolders
{
    // The members are set up before the body runs, so previous holds the location from before the
    // change and the temporary folder already exists.
    DataFolders() : previous(Platform::dataLocation())
    {
        Platform::setDataLocation(dir.filePath(QStringLiteral("ToolPickout")));
    }
    ~DataFolders() { Platform::setDataLocation(previous); }
    // The board's folder takes the place of the last segment of the tool's: ".../ToolPickout"
    // becomes ".../Sprel Pro V2", with Cache/Temp below it.
    QString boardTemp() const { return dir.filePath(QStringLiteral("Sprel Pro V2/Cache/Temp")); }
    QTemporaryDir dir;
    QString previous;
};

} // namespace

void TestToolLink::pictureGoesAsAFileThenItsName()
{
    // The folders are declared before the tool, so they are destroyed after it. The data location
    // and the files last as long as the link.
    DataFolders folders;
    LinkedTool tool(QStringLiteral("ToolPickout"));
    ToolProcess::setBoardApplicationName(QStringLiteral("Sprel Pro V2"));
    QVERIFY(tool.board.accept());
    QImage picture(40, 30, QImage::Format_ARGB32);
    picture.fill(Qt::blue);
    const Result<QString> sent = ToolPictureHandOver::sendPicture(picture, tool.link);
    QVERIFY2(sent, qPrintable(sent.error()));
    QVERIFY(sent.value().endsWith(QLatin1String(".png")));
    // The file is read back without any wait, so sendPicture() must have written it whole before
    // it returned.
    QCOMPARE(QImage(folders.boardTemp() + QLatin1Char('/') + sent.value()).size(), QSize(40, 30));
    // Only the file name travels, without its folder. The board end has to know the folder itself.
    QTRY_COMPARE(tool.board.received(), QByteArrayList{"1;" + sent.value().toLatin1()});
    // A fresh name every time.
    QVERIFY(ToolPictureHandOver::sendPicture(picture, tool.link).value() != sent.value());
}

void TestToolLink::pictureThatCannotBeWrittenSendsNothing()
{
    DataFolders folders;
    LinkedTool tool(QStringLiteral("ToolPickout"));
    ToolProcess::setBoardApplicationName(QStringLiteral("Sprel Pro V2"));
    QVERIFY(tool.board.accept());
    // A file where the cache folder belongs.
    QDir().mkpath(folders.dir.filePath(QStringLiteral("Sprel Pro V2")));
    // A plain file named Cache makes it impossible to create Cache/Temp below it, whatever rights
    // the user has.
    QFile blocker(folders.dir.filePath(QStringLiteral("Sprel Pro V2/Cache")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QImage picture(40, 30, QImage::Format_ARGB32);
    QVERIFY(!ToolPictureHandOver::sendPicture(picture, tool.link));
    QVERIFY(!ToolPictureHandOver::sendPicture(QImage(), tool.link));
    // A picture's name would arrive before the answer to the next greeting.
    QCOMPARE(tool.board.roundTrip(), 0);
}

// The player's road: the PNG is made and written on a worker; the caller goes on at once, and the
// new page's "2;" and the name come once the file is whole.
void TestToolLink::pictureHandedOverInTheBackground()
{
    DataFolders folders;
    LinkedTool tool(QStringLiteral("ToolPickout"));
    ToolProcess::setBoardApplicationName(QStringLiteral("Sprel Pro V2"));
    QVERIFY(tool.board.accept());
    QImage picture(1920, 1080, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    QList<Result<QString>> results;
    // The callback only adds to the list, so the number of results shows how often it was called
    // and at what point.
    const auto record = [&results](const Result<QString>& result) { results.append(result); };
    ToolPictureHandOver::sendPictureInBackground(picture, tool.link, ToolPictureHandOver::Page::New, record);
    // The event loop has not run since the call, so a result here would mean that the picture was
    // handled before the call returned.
    QVERIFY(results.isEmpty());
    QTRY_COMPARE(results.size(), 1);
    QVERIFY2(results.first(), qPrintable(results.first().error()));
    const QString name = results.first().value();
    // Page::New puts "2;" in front of the name. The order counts, as the picture belongs on the
    // page that the first packet makes.
    QTRY_COMPARE(tool.board.received(), (QByteArrayList{"2;", "1;" + name.toLatin1()}));
    QCOMPARE(QImage(folders.boardTemp() + QLatin1Char('/') + name).size(), QSize(1920, 1080));

    // A folder that cannot be made is known at once: nothing goes to a worker, nothing is sent.
    QFile blocker(folders.dir.filePath(QStringLiteral("Sprel Pro V2/Cache")));
    // The first picture left a real Cache folder behind. It must go before a file can be opened
    // under the same name.
    QVERIFY(QDir(blocker.fileName()).removeRecursively());
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    ToolPictureHandOver::sendPictureInBackground(picture, tool.link, ToolPictureHandOver::Page::Current, record);
    // There is no wait here, so the second result must have come within the call itself. The list
    // then holds one success and one failure.
    QCOMPARE(results.size(), 2);
    QVERIFY(!results.last());
    // Nothing came after the first picture's packets before the answer to a greeting.
    QCOMPARE(tool.board.roundTrip(), 2);
}

KT_TEST(TestToolLink)
#include "TestToolLink.moc"
