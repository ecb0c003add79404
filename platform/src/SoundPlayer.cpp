/*
 * Plays sound files and raw PCM data through Qt Multimedia. soundPlayers() gives the factory, and
 * the objects it creates belong to the parent passed in. Problems with the file itself are
 * returned by play() at once, whereas errors that the media player meets later arrive through the
 * failed signal.
 */
#include "platform/SoundPlayer.h"

#include <QAudioDeviceInfo>
#include <QAudioOutput>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QUrl>

Q_LOGGING_CATEGORY(lcSound, "kt.platform.sound", QtInfoMsg)

namespace Platform {
namespace {

// Qt Multimedia's player (GStreamer on Linux).
class MediaSoundPlayer : public ISoundPlayer
{
public:
    explicit MediaSoundPlayer(QObject* parent)
        : ISoundPlayer(parent)
        , m_player(new QMediaPlayer(this))
    {
        connect(m_player, &QMediaPlayer::stateChanged, this, &ISoundPlayer::stateChanged);
        connect(m_player, QOverload<QMediaPlayer::Error>::of(&QMediaPlayer::error), this, [this](QMediaPlayer::Error) {
            const QString message = QStringLiteral("Could not play '%1': %2")
                                        .arg(QFileInfo(m_path).fileName(), m_player->errorString());
            qCWarning(lcSound).noquote() << message;
            // Stopping comes before the signal, so a listener that starts another sound from its
            // slot does not have that one stopped here.
            m_player->stop();
            emit failed(message);
        });
    }

    Status play(const QString& path) override
    {
        // A refused file returns before the player is touched, so a sound that is already playing
        // goes on.
        const QString reason = unplayableSoundReason(path);
        if (!reason.isEmpty())
            return Status::fail(reason);
        // Kept for the error handler, which may run long after this call and names the file in its
        // message.
        m_path = path;
        m_player->setMedia(QMediaContent(QUrl::fromLocalFile(path)));
        m_player->play();
        // Success means that playback was requested; a file that cannot be decoded is reported
        // later through failed.
        return Status::ok();
    }
    void stop() override { m_player->stop(); }

private:
    QMediaPlayer* m_player;
    QString m_path;
};

// Qt Multimedia's raw playback on the default audio output.
class MediaPcmOutput : public IPcmOutput
{
public:
    MediaPcmOutput(const QAudioFormat& format, QObject* parent)
        : IPcmOutput(parent)
        , m_output(new QAudioOutput(format, this))
    {
        connect(m_output, &QAudioOutput::stateChanged, this, &IPcmOutput::stateChanged);
    }

    QAudio::State state() const override { return m_output->state(); }
    void start(QIODevice* source) override { m_output->start(source); }
    void stop() override { m_output->stop(); }

private:
    QAudioOutput* m_output;
};

class MediaSoundPlayers : public ISoundPlayers
{
public:
    ISoundPlayer* create(QObject* parent) override { return new MediaSoundPlayer(parent); }
    bool outputSupports(const QAudioFormat& format) const override
    {
        return QAudioDeviceInfo::defaultOutputDevice().isFormatSupported(format);
    }
    IPcmOutput* createPcmOutput(const QAudioFormat& format, QObject* parent) override
    {
        return new MediaPcmOutput(format, parent);
    }
};

// Not owned: whoever sets a replacement keeps it alive while it is in use. Null selects the Qt
// Multimedia factory.
ISoundPlayers* s_replacement = nullptr;

} // namespace

// An empty result means the file can be played as far as access goes; its content is not examined.
QString unplayableSoundReason(const QString& path)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists())
        return QStringLiteral("Could not play the sound '%1': the file is gone.").arg(info.fileName());
    QFile file(path);
    // isFile() turns folders away, and really opening the file tests the access rights. The file
    // closes again on return.
    if (!info.isFile() || !file.open(QIODevice::ReadOnly))
        return QStringLiteral("Could not play the sound '%1': the file cannot be read.").arg(info.fileName());
    return QString();
}

ISoundPlayers& soundPlayers()
{
    static MediaSoundPlayers s_media;
    return s_replacement ? *s_replacement : s_media;
}

void setSoundPlayers(ISoundPlayers* players)
{
    s_replacement = players;
}

} // namespace Platform
