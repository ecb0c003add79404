// The media player's command line: what each argument list asks for, the usage box, and the
// starts without a file, which end with 1 and show nothing (in this process and as the program).
#include "KtTestDialogs.h"
#include "KtTestPaths.h"
#include "KtTestRegistry.h"

#include "MediaPlayerConstants.h"
#include "PlayerStartup.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QProcess>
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
};

void TestPlayerStartup::initTestCase()
{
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

KT_TEST(TestPlayerStartup)
#include "TestPlayerStartup.moc"
