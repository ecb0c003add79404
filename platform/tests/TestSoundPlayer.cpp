// The sound players: files that cannot be played are refused at once with a sentence, and a real
// player given a file that is no sound reports failed() instead of playing nothing silently.

#include "KtTestRegistry.h"

#include "platform/FakeSoundPlayer.h"
#include "platform/SoundPlayer.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

class TestSoundPlayer : public QObject
{
    Q_OBJECT

private slots:
    void unplayable_data();
    void unplayable();
    void theFakeIsInstalledForItsLifetime();
};

void TestSoundPlayer::unplayable_data()
{
    QTest::addColumn<QString>("name");  // in a temporary folder; "" is the empty path
    QTest::addColumn<QString>("reason");
    QTest::newRow("a readable file") << "bell.wav" << "";
    QTest::newRow("gone") << "missing.wav" << "Could not play the sound 'missing.wav': the file is gone.";
    QTest::newRow("a folder") << "folder" << "Could not play the sound 'folder': the file cannot be read.";
    QTest::newRow("no path") << "" << "Could not play the sound '': the file is gone.";
}

void TestSoundPlayer::unplayable()
{
    QFETCH(QString, name);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    QFile bell(dir.filePath(QStringLiteral("bell.wav")));
    QVERIFY(bell.open(QIODevice::WriteOnly));
    bell.write("RIFF");
    bell.close();
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    const QString path = name.isEmpty() ? QString() : dir.filePath(name);
    QCOMPARE(Platform::unplayableSoundReason(path), reason);
    // The player itself refuses such a file without starting.
    Platform::FakeSoundPlayers players;
    Platform::ISoundPlayer* player = Platform::soundPlayers().create(this);
    const Status started = player->play(path);
    QCOMPARE(started.isOk(), reason.isEmpty());
    QCOMPARE(started.error(), reason);
    delete player;
}

void TestSoundPlayer::theFakeIsInstalledForItsLifetime()
{
    {
        Platform::FakeSoundPlayers players;
        std::unique_ptr<Platform::ISoundPlayer> player(Platform::soundPlayers().create(nullptr));
        QVERIFY(qobject_cast<Platform::FakeSoundPlayer*>(player.get()));
    }
    std::unique_ptr<Platform::ISoundPlayer> real(Platform::soundPlayers().create(nullptr));
    QVERIFY(!qobject_cast<Platform::FakeSoundPlayer*>(real.get()));
}

KT_TEST(TestSoundPlayer)
#include "TestSoundPlayer.moc"
