// The media player's command line: what each argument list asks for, the usage box, and the
// starts without a file, which end with 1 and show nothing (in this process and as the program);
// a film with sound played where no sound server answers, which says so in one line.
#include "PlayerWorld.h"

#include "KtTestClips.h"
#include "KtTestDialogs.h"
#include "KtTestPaths.h"
#include "KtTestRegistry.h"
#include "KtTestSockets.h"

#include "MediaPlayerConstants.h"
#include "FilmInstance.h"
#include "PlayerStartup.h"

#include "platform/UserLocalServer.h"
#include "platform/messages/ToolLinkPort.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QProcess>
#include <QRect>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

class TestPlayerStartup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void commandLine_data();
    void commandLine();
    void endsWithOneBeforeAnyWindow_data();
    void endsWithOneBeforeAnyWindow();
    void programWithoutAFileEndsSilently_data();
    void programWithoutAFileEndsSilently();
    void noSoundServerIsSaidOnce();
    void placeOnTheCommandLine_data();
    void placeOnTheCommandLine();
    void onePlayerPerFilm();
};

void TestPlayerStartup::initTestCase()
{
    // The players started here dial the board's tool link, and end when a board closes it: a port
    // of this run's own, where no board of another test or of this machine answers.
    qputenv(Platform::ToolLink::kPortVariable, QByteArray::number(KtTests::freeTcpPort()));
    // The first box of a process loads the fonts and the style's pictures, which takes long on a
    // loaded machine: done before the usage box's answer starts waiting.
    QMessageBox warm(QMessageBox::Information, QLatin1String(MediaPlayer::kTitle), QLatin1String(MediaPlayer::kUsageText),
                     QMessageBox::Ok);
    warm.ensurePolished();
    warm.adjustSize();
}

void TestPlayerStartup::commandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("usage");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("autoStart");
    const QString program = QStringLiteral("/opt/suite/VrMediaplayer");
    QTest::newRow("nothing") << QStringList{program} << true << QString() << false;
    QTest::newRow("as the board starts it")
        << QStringList{program, "-mediapath", "/lessons/clip one.ogv", "-autostart"} << false << "/lessons/clip one.ogv"
        << true;
    QTest::newRow("without autostart") << QStringList{program, "-mediapath", "/lessons/a.ogv"} << false
                                       << "/lessons/a.ogv" << false;
    QTest::newRow("autostart alone") << QStringList{program, "-autostart"} << false << QString() << true;
    QTest::newRow("mediapath last") << QStringList{program, "-autostart", "-mediapath"} << false << QString() << true;
    QTest::newRow("help after a path") << QStringList{program, "-mediapath", "/lessons/a.ogv", "-help"} << true
                                       << "/lessons/a.ogv" << false;
    QTest::newRow("question mark") << QStringList{program, "/?"} << true << QString() << false;
    QTest::newRow("options by their beginning")
        << QStringList{program, "-mediapathname", "/lessons/a.ogv", "-autostarting"} << false << "/lessons/a.ogv" << true;
    QTest::newRow("a path beginning with -autostart")
        << QStringList{program, "-mediapath", "-autostart clip.ogv"} << false << "-autostart clip.ogv" << true;
    QTest::newRow("case counts") << QStringList{program, "-MEDIAPATH", "/lessons/a.ogv", "-AUTOSTART"} << false
                                 << QString() << false;
}

void TestPlayerStartup::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, usage);
    QFETCH(QString, path);
    QFETCH(bool, autoStart);
    const PlayerStartup::Options options = PlayerStartup::parse(arguments);
    QCOMPARE(options.usage, usage);
    QCOMPARE(options.mediaPath, path);
    QCOMPARE(options.autoStart, autoStart);
}

void TestPlayerStartup::endsWithOneBeforeAnyWindow_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("usageBox");
    QTest::newRow("no argument") << QStringList{"VrMediaplayer"} << true;
    QTest::newRow("help after a path") << QStringList{"VrMediaplayer", "-mediapath", "/lessons/a.ogv", "-help"} << true;
    QTest::newRow("autostart alone") << QStringList{"VrMediaplayer", "-autostart"} << false;
    QTest::newRow("mediapath last") << QStringList{"VrMediaplayer", "-mediapath"} << false;
}

void TestPlayerStartup::endsWithOneBeforeAnyWindow()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, usageBox);
    QStringList boxes;
    // Any box is answered and noted, so that one that should not show fails the row instead of
    // waiting for a click.
    KtTests::whenShown(KtTests::isA<QMessageBox>(), [&boxes](QWidget& widget) {
        auto& box = static_cast<QMessageBox&>(widget);
        boxes << box.windowTitle() + QLatin1Char('|') + box.text();
        box.button(QMessageBox::Ok)->click();
    });
    QCOMPARE(PlayerStartup::run(arguments), MediaPlayer::kNoMediaExitCode);
    const QStringList expected{QLatin1String(MediaPlayer::kTitle) + QLatin1Char('|') + QLatin1String(MediaPlayer::kUsageText)};
    QCOMPARE(boxes, usageBox ? expected : QStringList());
}

void TestPlayerStartup::programWithoutAFileEndsSilently_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("autostart alone") << QStringList{"-autostart"};
    QTest::newRow("mediapath last") << QStringList{"-autostart", "-mediapath"};
}

void TestPlayerStartup::programWithoutAFileEndsSilently()
{
    QFETCH(QStringList, arguments);
    // A box would wait for a click: the program would not end.
    QProcess player;
    player.setProcessChannelMode(QProcess::ForwardedChannels);
    player.start(KtTests::programDir() + QLatin1Char('/') + QLatin1String(MediaPlayer::kProgramName), arguments);
    QVERIFY(player.waitForStarted(KtTests::kWaitMs));
    QVERIFY2(player.waitForFinished(60000), "the player did not end by itself");
    QCOMPARE(player.exitStatus(), QProcess::NormalExit);
    QCOMPARE(player.exitCode(), MediaPlayer::kNoMediaExitCode);
}

void TestPlayerStartup::noSoundServerIsSaidOnce()
{
    QTemporaryDir dir;
    // An ordinary film: its sound needs an output.
    const QString clip = dir.filePath(QStringLiteral("tone.mp4"));
    const QString made = KtTests::makeBarsClip(clip, QSize(160, 120), 2);
    QVERIFY2(made.isEmpty(), qPrintable(made));
    // Its runtime folder holds no sound server's socket: the test's own, empty.
    QTemporaryDir runtime;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* chosen : {"PULSE_SERVER", "QT_GSTREAMER_PLAYBIN_AUDIOSINK", "GST_PLUGIN_FEATURE_RANK"})
        environment.remove(QLatin1String(chosen));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    // Its debug lines tell when the film shows: by then the sound has its output too.
    environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("kt.mediaplayer.debug=true"));
    QProcess player;
    player.setProcessEnvironment(environment);
    player.setProcessChannelMode(QProcess::MergedChannels);
    QByteArray said;
    connect(&player, &QProcess::readyRead, this, [&] { said += player.readAll(); });
    player.start(KtTests::programDir() + QLatin1Char('/') + QLatin1String(MediaPlayer::kProgramName),
                 {QStringLiteral("-mediapath"), clip, QStringLiteral("-autostart")});
    QVERIFY(player.waitForStarted(KtTests::kWaitMs));
    QTRY_VERIFY2_WITH_TIMEOUT(said.contains("video available"), said.constData(), 60000);
    player.kill();
    QVERIFY(player.waitForFinished(KtTests::kWaitMs));
    said += player.readAll();
    QCOMPARE(said.count("No sound server answers at"), 1);
    // Not the back end's warnings at every sound.
    QVERIFY2(!said.contains("Failed to connect"), said.constData());
    QVERIFY2(!said.contains("Jack server not found"), said.constData());
}

void TestPlayerStartup::placeOnTheCommandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QRect>("place");
    const QStringList film{QStringLiteral("VrMediaplayer"), QStringLiteral("-mediapath"), QStringLiteral("/lessons/a.mp4")};
    QTest::newRow("as the board gives it") << film + QStringList{"-autostart", "-place", "576,294,768,492"}
                                          << QRect(576, 294, 768, 492);
    QTest::newRow("on a screen left of the primary") << film + QStringList{"-place", "-1920,0,768,492"}
                                                     << QRect(-1920, 0, 768, 492);
    QTest::newRow("not a rectangle") << film + QStringList{"-place", "middle"} << QRect();
    QTest::newRow("no size") << film + QStringList{"-place", "10,10,0,492"} << QRect();
    QTest::newRow("place last") << film + QStringList{"-place"} << QRect();
}

void TestPlayerStartup::placeOnTheCommandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(QRect, place);
    const PlayerStartup::Options options = PlayerStartup::parse(arguments);
    QCOMPARE(options.place, place);
    QCOMPARE(options.mediaPath, QStringLiteral("/lessons/a.mp4"));
}

void TestPlayerStartup::onePlayerPerFilm()
{
    const QString clip = PlayerTests::barsClip();
    QVERIFY2(!clip.isEmpty(), qPrintable(PlayerTests::clipProblem()));
    const QString program = KtTests::programDir() + QLatin1Char('/') + QLatin1String(MediaPlayer::kProgramName);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("kt.mediaplayer.debug=true"));
    const auto start = [&](QProcess& player, const QString& film, QByteArray& said) {
        player.setProcessEnvironment(environment);
        player.setProcessChannelMode(QProcess::MergedChannels);
        connect(&player, &QProcess::readyRead, this, [&] { said += player.readAll(); });
        player.start(program, {QStringLiteral("-mediapath"), film, QStringLiteral("-autostart")});
        return player.waitForStarted(KtTests::kWaitMs);
    };
    QProcess first;
    QByteArray firstSaid;
    const auto ended = qScopeGuard([&first] {
        first.kill();
        first.waitForFinished(KtTests::kWaitMs);
    });
    QVERIFY(start(first, clip, firstSaid));
    const FilmInstance film(clip);
    QVERIFY(!film.socketPath().isEmpty());
    QTRY_VERIFY2_WITH_TIMEOUT(Platform::someoneListens(film.socketPath()), firstSaid.constData(), 60000);

    // The same film again: the first player comes forward, and the second start ends.
    QProcess second;
    QByteArray secondSaid;
    QVERIFY(start(second, clip, secondSaid));
    QVERIFY2(second.waitForFinished(60000), "the second start did not end");
    QCOMPARE(second.exitCode(), 0);
    QVERIFY2(secondSaid.contains("shown by a player already"), secondSaid.constData());
    QTRY_VERIFY2(firstSaid.contains("another start of this film"), firstSaid.constData());
    QCOMPARE(first.state(), QProcess::Running);

    // Another film has a player of its own.
    QTemporaryDir dir;
    const QString other = PlayerTests::copyOfClip(dir.path(), QStringLiteral("other.ogv"));
    QVERIFY(!other.isEmpty());
    QProcess third;
    QByteArray thirdSaid;
    QVERIFY(start(third, other, thirdSaid));
    QTRY_VERIFY2_WITH_TIMEOUT(Platform::someoneListens(FilmInstance(other).socketPath()), thirdSaid.constData(), 60000);
    QCOMPARE(third.state(), QProcess::Running);
    third.kill();
    QVERIFY(third.waitForFinished(KtTests::kWaitMs));
}

KT_TEST(TestPlayerStartup)
#include "TestPlayerStartup.moc"
