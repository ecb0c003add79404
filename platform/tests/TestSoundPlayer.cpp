// The sound players: files that cannot be played are refused at once with a sentence, and a real
// player given a file that is no sound reports failed() instead of playing nothing silently; where
// the sounds go when no sound server answers.

#include "KtTestRegistry.h"

#include "platform/FakeSoundPlayer.h"
#include "platform/SoundOutput.h"
#include "platform/SoundPlayer.h"

#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// Wherever play() is called the fake players are installed, so no case makes a sound. The output
// cases use temporary folders in place of the machine's runtime and device folders, which keeps
// the result independent of the sound hardware.
class TestSoundPlayer : public QObject
{
    Q_OBJECT

private slots:
    void unplayable_data();
    void unplayable();
    void theFakeIsInstalledForItsLifetime();
    void outputWithoutASoundServer_data();
    void outputWithoutASoundServer();
};

void TestSoundPlayer::unplayable_data()
{
    QTest::addColumn<QString>("name");  // in a temporary folder; "" is the empty path
    QTest::addColumn<QString>("reason");
    // An empty reason means the file may be played, and play() must then succeed.
    QTest::newRow("a readable file") << "bell.wav" << "";
    QTest::newRow("gone") << "missing.wav" << "Could not play the sound 'missing.wav': the file is gone.";
    // The folder does exist, so the reason is that it cannot be read and not that it is gone.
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
    // Four bytes are no complete sound, yet the row expects no objection: a file is not refused in
    // advance for its contents.
    bell.write("RIFF");
    bell.close();
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    // filePath() with an empty name would give the path of the temporary folder, so the empty path
    // has to be made by hand.
    const QString path = name.isEmpty() ? QString() : dir.filePath(name);
    QCOMPARE(Platform::unplayableSoundReason(path), reason);
    // The player itself refuses such a file without starting.
    Platform::FakeSoundPlayers players;
    // The parent deletes the player if a check below returns early. Otherwise the explicit delete
    // at the end removes it while the fake players still exist, and no player is carried into the
    // next row.
    Platform::ISoundPlayer* player = Platform::soundPlayers().create(this);
    const Status started = player->play(path);
    QCOMPARE(started.isOk(), reason.isEmpty());
    // Holds for the good row as well: a successful Status has an empty error, equal to its empty
    // reason.
    QCOMPARE(started.error(), reason);
    delete player;
}

void TestSoundPlayer::theFakeIsInstalledForItsLifetime()
{
    {
        Platform::FakeSoundPlayers players;
        // Created without a parent, so the unique_ptr is the sole owner; declared after the fake
        // players, it is destroyed before them.
        std::unique_ptr<Platform::ISoundPlayer> player(Platform::soundPlayers().create(nullptr));
        QVERIFY(qobject_cast<Platform::FakeSoundPlayer*>(player.get()));
    }
    // The block has ended the fake's lifetime, so the factory must hand out another type of player
    // again. It is created but never told to play.
    std::unique_ptr<Platform::ISoundPlayer> real(Platform::soundPlayers().create(nullptr));
    QVERIFY(!qobject_cast<Platform::FakeSoundPlayer*>(real.get()));
}

void TestSoundPlayer::outputWithoutASoundServer_data()
{
    QTest::addColumn<bool>("server");
    QTest::addColumn<QStringList>("devices");  // in the machine's sound device folder
    QTest::addColumn<QByteArray>("variable");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QString>("told");
    // A server that answers wins even though a playback device is present. The empty variable name
    // means that nothing is to be set.
    QTest::newRow("a server answers: left as it is") << true << QStringList{"pcmC0D0p"} << QByteArray() << QByteArray()
                                                     << "";
    // In ALSA's device names a trailing "p" marks playback and "c" capture, so pcmC0D0p is the
    // entry that counts. A rank of NONE keeps GStreamer from picking the two server sinks by
    // itself, which leaves the direct ones.
    QTest::newRow("no server, a sound card: the card directly")
        << false << QStringList{"controlC0", "pcmC0D0c", "pcmC0D0p"} << QByteArray("GST_PLUGIN_FEATURE_RANK")
        << QByteArray("pulsesink:NONE,jackaudiosink:NONE") << "play through the sound card directly";
    // A card is present, but its one device ends in "c" and can only record. The outcome is the
    // same as without a card: GStreamer's fakesink takes the sound and discards it.
    QTest::newRow("no server, a card that only records: silent") << false << QStringList{"pcmC0D0c"}
                                                                 << QByteArray("QT_GSTREAMER_PLAYBIN_AUDIOSINK")
                                                                 << QByteArray("fakesink") << "no sound card";
    QTest::newRow("no server, no card: silent") << false << QStringList{} << QByteArray("QT_GSTREAMER_PLAYBIN_AUDIOSINK")
                                                << QByteArray("fakesink") << "no sound card";
}

void TestSoundPlayer::outputWithoutASoundServer()
{
    QFETCH(bool, server);
    QFETCH(QStringList, devices);
    QFETCH(QByteArray, variable);
    QFETCH(QByteArray, value);
    QFETCH(QString, told);
    QTemporaryDir runtime;
    QTemporaryDir sound;
    for (const QString& device : devices) {
        // Opening for writing creates an empty ordinary file. That is enough because the choice is
        // expected to follow from the names in the folder.
        QFile file(sound.filePath(device));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // Made in every row, so that without a server only the socket is absent. With one, listen()
    // needs the folder to exist before it can create the socket there.
    QVERIFY(QDir().mkpath(runtime.filePath(QStringLiteral("pulse"))));
    QLocalServer pulse;
    // An absolute path makes QLocalServer create its Unix socket at exactly that place, the one
    // the message below must name when nobody answers.
    if (server)
        QVERIFY(pulse.listen(runtime.filePath(QStringLiteral("pulse/native"))));
    const Platform::SoundOutputChoice choice = Platform::chooseSoundOutput(runtime.path(), sound.path());
    QCOMPARE(choice.variable, variable);
    QCOMPARE(choice.value, value);
    // When the server answers there is nothing to tell, so the checks on the wording apply only to
    // the other rows.
    if (told.isEmpty()) {
        QVERIFY(choice.message.isEmpty());
        return;
    }
    // One sentence that says what was not found, and where it was looked for.
    QVERIFY2(choice.message.contains(told), qPrintable(choice.message));
    QVERIFY2(choice.message.contains(runtime.filePath(QStringLiteral("pulse/native"))), qPrintable(choice.message));
}

KT_TEST(TestSoundPlayer)
#include "TestSoundPlayer.moc"
