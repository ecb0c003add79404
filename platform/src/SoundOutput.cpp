/*
 * Decides how sound is played when no sound server answers, and steers GStreamer there through one
 * environment variable. chooseSoundOutput() only probes and returns a choice, while
 * prepareSoundOutput() applies it to the process. It has to run before GStreamer starts, which
 * reads its plugin ranks at that point.
 */
#include "platform/SoundOutput.h"

#include <QDir>
#include <QLocalSocket>
#include <QLoggingCategory>

#include <unistd.h>

// The sound layer's category (SoundPlayer.cpp).
Q_DECLARE_LOGGING_CATEGORY(lcSound)

namespace Platform {
namespace {

constexpr char kSinkVariable[] = "QT_GSTREAMER_PLAYBIN_AUDIOSINK";
constexpr char kRankVariable[] = "GST_PLUGIN_FEATURE_RANK";
// A server that is there answers at once; one that is not refuses at once.
constexpr int kAnswerWaitMs = 500;

bool serverAnswers(const QString& socket)
{
    QLocalSocket probe;
    probe.connectToServer(socket);
    return probe.waitForConnected(kAnswerWaitMs);
}

bool hasPlaybackDevice(const QString& soundDevices)
{
    // ALSA names playback devices like pcmC0D0p and capture devices like pcmC0D0c, hence the final
    // p. Device nodes are not regular files, so QDir::System is needed to list them.
    return !QDir(soundDevices).entryList({QStringLiteral("pcmC*D*p")}, QDir::System | QDir::Files).isEmpty();
}

} // namespace

// With the runtime folder "/run/user/1000" the socket asked is "/run/user/1000/pulse/native". An
// empty choice means that a server answers and the environment stays as it is.
SoundOutputChoice chooseSoundOutput(const QString& runtimeFolder, const QString& soundDevices)
{
    const QString socket = runtimeFolder + QStringLiteral("/pulse/native");
    if (serverAnswers(socket))
        return {};
    // Rank NONE keeps GStreamer's automatic choice away from the two server sinks, which leaves
    // the direct ones.
    if (hasPlaybackDevice(soundDevices))
        return {kRankVariable, QByteArrayLiteral("pulsesink:NONE,jackaudiosink:NONE"),
                QStringLiteral("No sound server answers at '%1': sounds and films play through the sound card directly.")
                    .arg(socket)};
    return {kSinkVariable, QByteArrayLiteral("fakesink"),
            QStringLiteral("No sound server answers at '%1' and there is no sound card: sounds and films play "
                           "without sound.")
                .arg(socket)};
}

void prepareSoundOutput()
{
    // A server or a sink the environment names is the user's choice.
    if (qEnvironmentVariableIsSet("PULSE_SERVER") || qEnvironmentVariableIsSet(kSinkVariable)
        || qEnvironmentVariableIsSet(kRankVariable))
        return;
    QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (runtime.isEmpty())
        runtime = QStringLiteral("/run/user/%1").arg(getuid());
    const SoundOutputChoice choice = chooseSoundOutput(runtime, QStringLiteral("/dev/snd"));
    if (choice.variable.isEmpty())
        return;
    qputenv(choice.variable.constData(), choice.value);
    qCInfo(lcSound).noquote() << choice.message;
}

} // namespace Platform
