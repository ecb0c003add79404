// The player's link to the board program, against a board end of the test on a free port: the
// greeting and the folder it names for the captured pictures, the commands it obeys and those it
// ignores, the end of the program, and the pictures handed over.
#include "PlayerWorld.h"

#include "KtTestLog.h"
#include "KtTestRegistry.h"

#include "KtTcpSocket.h"
#include "MediaPlayerConstants.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

using PlayerTests::PlayerWorld;

namespace {

// The picture's packet: "1;" and a bare file name, which is 32 small hexadecimal digits in groups
// of 8-4-4-4-12, without braces, and ".png". The anchors rule out a folder before the name or
// anything after it.
const QRegularExpression kPicturePayload(
    QStringLiteral("^1;[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\\.png$"));

// The board end also receives the answers to greetings, such as "0;0"; these are left out here.
QByteArrayList picturePayloads(LinkPeer& board)
{
    QByteArrayList pictures;
    for (const QByteArray& payload : board.received())
        if (payload.startsWith("1;"))
            pictures << payload;
    return pictures;
}

// The player linked to the test's board end, with the bars loaded and their video known.
struct LinkedPlayer : PlayerWorld
{
    // The base class has set the test's port and made the window by now. The longer give-up time
    // keeps a slow machine from losing a capture. With `play` false the film is loaded but not
    // started, so the captures begin from a player that is not playing.
    explicit LinkedPlayer(bool play = false)
    {
        window->controller().setCaptureGiveUpInterval(PlayerTests::kMediaWaitMs);
        window->openMedia(PlayerTests::barsClip(), play);
        window->show();
    }
    // Call this before capturing: a capture without known video does nothing, and without the link
    // no packet can come. The video is not waited for if the link fails.
    bool ready() { return board.accept() && PlayerTests::videoKnown(window->controller()); }
    // Captures a frame and waits until its packet has come; the picture's file name.
    QString capture()
    {
        // Counted beforehand because packets of earlier captures stay in the list; only a larger
        // number means a new one.
        const int before = picturePayloads(board).size();
        window->onCapture();
        if (!QTest::qWaitFor([&] { return picturePayloads(board).size() > before; }, PlayerTests::kMediaWaitMs))
            return {};
        // Cutting the first two characters, "1;", leaves the file name. A packet of another form
        // gives an empty string, as does one that never came, and the callers check for that.
        const QByteArray payload = picturePayloads(board).last();
        return kPicturePayload.match(QString::fromLatin1(payload)).hasMatch() ? QString::fromLatin1(payload.mid(2))
                                                                               : QString();
    }
};

} // namespace

class TestPlayerLink : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void greetingNamesTheBoardFolder_data();
    void greetingNamesTheBoardFolder();
    void onlyTheLastSegmentOfTheOwnFolderIsReplaced();
    void commandsOfTheDrawingToolsAreIgnored_data();
    void commandsOfTheDrawingToolsAreIgnored();
    void hideAndShowSetTheTitleAgain();
    void quitEndsThePlayerWhilePlaying();
    void droppedLinkEndsThePlayer();
    void twoCapturesGiveTwoFiles();
    void folderThatCannotBeMadeSendsNothing();
};

void TestPlayerLink::initTestCase()
{
    QVERIFY2(!PlayerTests::barsClip().isEmpty(), qPrintable(PlayerTests::clipProblem()));
}

void TestPlayerLink::greetingNamesTheBoardFolder_data()
{
    QTest::addColumn<QByteArray>("greeting");  // empty: none
    QTest::addColumn<QString>("folder");
    const QString board = QLatin1String(Platform::ToolLink::kBoardApplicationName);
    QTest::newRow("the board's greeting") << QByteArray("0;Sprel Pro V2") << board;
    QTest::newRow("another board's name") << QByteArray("0;Sprel Pro Lab") << QStringLiteral("Sprel Pro Lab");
    QTest::newRow("no greeting: the suite's board") << QByteArray() << board;
    // The field counts as the greeting's 0: the player answers "0;0" and takes the name over.
    QTest::newRow("a first field that is no number greets") << QByteArray("hello;Sprel Pro Lab")
                                                            << QStringLiteral("Sprel Pro Lab");
    // A name with separators would lead to a folder other than the one beside the player's own, so
    // the name known before the greeting stays in force. The next row checks the same for a full
    // path.
    QTest::newRow("a name that leaves the folder is kept out") << QByteArray("0;../x") << board;
    QTest::newRow("a path is kept out") << QByteArray("0;/tmp/elsewhere") << board;
    QTest::newRow("no name keeps the name") << QByteArray("0") << board;
}

void TestPlayerLink::greetingNamesTheBoardFolder()
{
    QFETCH(QByteArray, greeting);
    QFETCH(QString, folder);
    LinkedPlayer player;
    QVERIFY(player.ready());
    if (!greeting.isEmpty()) {
        // The answer is waited for before the capture. It shows that the name has been taken in; a
        // picture captured sooner could still go to the earlier folder.
        player.board.send({greeting});
        // The player has no tool type of its own.
        QTRY_COMPARE(player.board.received(), QByteArrayList{"0;0"});
    }
    const QString name = player.capture();
    QVERIFY2(!name.isEmpty(), player.board.received().join(' ').constData());
    // The packet names the file alone. Both ends work out the folder themselves: the board's data
    // folder, then "Cache/Temp".
    const QImage picture(player.pictureFolder(folder) + QLatin1Char('/') + name);
    QCOMPARE(picture.size(), QSize(PlayerTests::kClipWidth, PlayerTests::kClipHeight));
    QVERIFY(KtTests::showsBars(picture));
    // Nothing was written anywhere else: the board's folder and the player's own folder alone.
    QStringList folders = QDir(player.dir.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // These three are not where a picture belongs, and removing a name that is absent does
    // nothing. What remains must be exactly the one folder, so a picture written to a second one
    // as well would fail.
    folders.removeAll(QStringLiteral("data"));
    folders.removeAll(QStringLiteral("program"));
    folders.removeAll(QStringLiteral("generic"));
    QCOMPARE(folders, QStringList{folder});
    QCOMPARE(player.quits.count(), 0);
}

void TestPlayerLink::onlyTheLastSegmentOfTheOwnFolderIsReplaced()
{
    LinkedPlayer player;
    QVERIFY(player.ready());
    // The player's own folder's name stands twice in its path.
    Platform::setDataLocation(player.dir.filePath(QStringLiteral("data/lessons/data")));
    // The folder is worked out at the capture, so the location changed just before it counts.
    // "data/lessons/data" must become "data/lessons/Sprel Pro V2"; replacing both would give a
    // "Sprel Pro V2" directly under the root, which the last check rules out.
    const QString name = player.capture();
    QVERIFY(!name.isEmpty());
    QVERIFY(QFile::exists(player.dir.filePath(QStringLiteral("data/lessons/Sprel Pro V2/Cache/Temp/")) + name));
    QVERIFY(!QFile::exists(player.dir.filePath(QStringLiteral("Sprel Pro V2"))));
}

void TestPlayerLink::commandsOfTheDrawingToolsAreIgnored_data()
{
    QTest::addColumn<QByteArray>("command");
    // These numbers mean something to other tools of the suite but not to the player, and 42 to
    // none. Those it obeys are tested further down: "1;", "2;" and "6;".
    QTest::newRow("pen width") << QByteArray("3;5");
    QTest::newRow("pen colour") << QByteArray("4;10;20;30");
    QTest::newRow("drawn") << QByteArray("5;");
    QTest::newRow("not a command") << QByteArray("42;");
}

void TestPlayerLink::commandsOfTheDrawingToolsAreIgnored()
{
    QFETCH(QByteArray, command);
    LinkedPlayer player;
    QVERIFY(player.ready());
    // The window must be up before the command goes out, or its being visible afterwards would not
    // show that the command left it alone.
    QVERIFY(QTest::qWaitForWindowExposed(player.window.get(), KtTests::kWaitMs));
    player.board.send({command});
    // The answer to the greeting after it proves the command was taken and nothing was sent.
    QCOMPARE(player.board.roundTrip(), 0);
    QCOMPARE(player.board.received(), QByteArrayList{"0;0"});
    QVERIFY(player.window->isVisible());
    QCOMPARE(player.quits.count(), 0);
}

void TestPlayerLink::hideAndShowSetTheTitleAgain()
{
    LinkedPlayer player;
    QVERIFY(player.ready());
    QVERIFY(QTest::qWaitForWindowExposed(player.window.get(), KtTests::kWaitMs));
    // The title takes the file's name without its ending: "bars" for bars.ogv.
    const QString title = QStringLiteral("bars") + QLatin1String(MediaPlayer::kTitleSuffix);
    QCOMPARE(player.window->windowTitle(), title);
    // Sent to the player, "2;" hides the window and "1;" shows it. In the other direction "1;"
    // begins a picture's packet.
    player.board.send({"2;"});
    QTRY_VERIFY(!player.window->isVisible());
    // Spoilt on purpose: a title that had merely stayed as it was would pass the comparison below.
    player.window->setWindowTitle(QStringLiteral("something else"));
    player.board.send({"1;"});
    QTRY_VERIFY(player.window->isVisible());
    QCOMPARE(player.window->windowTitle(), title);
    // Shown without a file that exists, the title is the program's alone.
    player.board.send({"2;"});
    QTRY_VERIFY(!player.window->isVisible());
    player.window->openMedia(player.dir.filePath(QStringLiteral("gone.ogv")), false);
    player.board.send({"1;"});
    QTRY_VERIFY(player.window->isVisible());
    QCOMPARE(player.window->windowTitle(), QLatin1String(MediaPlayer::kTitle));
    // Hiding and showing are obeyed without an answer.
    QCOMPARE(player.board.received(), QByteArrayList());
}

void TestPlayerLink::quitEndsThePlayerWhilePlaying()
{
    LinkedPlayer player(true);
    QVERIFY(player.ready());
    QTRY_COMPARE_WITH_TIMEOUT(player.window->controller().playerState(), QMediaPlayer::PlayingState, PlayerTests::kMediaWaitMs);
    player.board.send({"6;"});
    // The world counts the quit instead of letting it end the test program. The command is not
    // answered.
    QTRY_COMPARE(player.quits.count(), 1);
    QCOMPARE(player.board.received(), QByteArrayList());
}

void TestPlayerLink::droppedLinkEndsThePlayer()
{
    LinkedPlayer player(true);
    QVERIFY(player.ready());
    // The board end can have accepted the connection before the player has noticed it. Hanging up
    // that early would not test the loss of a link that stood.
    QTRY_VERIFY(player.window->link().isLinked());
    player.board.hangUp();
    QTRY_COMPARE(player.quits.count(), 1);
}

void TestPlayerLink::twoCapturesGiveTwoFiles()
{
    LinkedPlayer player(true);
    QVERIFY(player.ready());
    const QString first = player.capture();
    QVERIFY(!first.isEmpty());
    const QString second = player.capture();
    QVERIFY(!second.isEmpty());
    // Each capture gets a name of its own, so a second picture does not overwrite one that the
    // board may not have read yet.
    QVERIFY(first != second);
    QCOMPARE(picturePayloads(player.board).size(), 2);
    const QDir pictures(player.pictureFolder(QLatin1String(Platform::ToolLink::kBoardApplicationName)));
    QStringList both{first, second};
    // The names do not follow the order of the captures, so both lists are put in the order of
    // names. The folder must hold these two files and no others.
    both.sort();
    QCOMPARE(pictures.entryList(QDir::Files, QDir::Name), both);
}

void TestPlayerLink::folderThatCannotBeMadeSendsNothing()
{
    LinkedPlayer player;
    QVERIFY(player.ready());
    // The board's folder is a file: no "Cache/Temp" can be made in it.
    QFile blocker(player.boardFolder(QLatin1String(Platform::ToolLink::kBoardApplicationName)));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QSignalSpy taken(&player.window->controller(), &MediaPlayerController::captured);
    KtTests::CategoryLines log("kt.tools.common");
    player.window->onCapture();
    // The frame is still captured and reported; only storing it fails. Waiting for the report
    // keeps the check for "nothing sent" from coming too early.
    QTRY_COMPARE_WITH_TIMEOUT(taken.count(), 1, PlayerTests::kMediaWaitMs);
    QCOMPARE(player.board.roundTrip(), 0);
    // A packet for the picture would stand in the list before the answer to the greeting.
    QCOMPARE(player.board.received(), QByteArrayList{"0;0"});
    QVERIFY2(log.lines().filter(QStringLiteral("could not be made")).size() == 1, qPrintable(log.lines().join('\n')));
}

KT_TEST(TestPlayerLink)
#include "TestPlayerLink.moc"
