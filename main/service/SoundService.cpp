/*
 * Streams raw sound between a file and a platform input or output, which is handed the open file
 * and moves the bytes itself. A non-null m_pInput or m_pOutput marks capture or playback as
 * running, so each is set only once its file is open. Starting either one first ends the running
 * stream of the same kind, because each kind has a single file object. Playback also ends by
 * itself through the output's state signal, whereas capture lasts until a call or the destructor
 * stops it.
 */
#include "service/SoundService.h"

#include "core/CoreLog.h"

#include "platform/SoundPlayer.h"
#include "platform/SoundRecorder.h"

#include <QAudioFormat>

namespace {

const QString kPcmStreamCodec = QStringLiteral("audio/pcm");

// Rate, channel count and sample size stay unset: startRecording lets nearestInputFormat settle
// them, and playbackFormat fills them in itself.
QAudioFormat captureFormat()
{
    QAudioFormat format;
    format.setCodec(kPcmStreamCodec);
    format.setByteOrder(QAudioFormat::LittleEndian);
    format.setSampleType(QAudioFormat::UnSignedInt);
    return format;
}

// A complete format, so that an output takes it: telephone quality, as the captures are played.
QAudioFormat playbackFormat()
{
    QAudioFormat format = captureFormat();
    format.setSampleRate(8000);
    format.setChannelCount(1);
    format.setSampleSize(8);
    return format;
}

} // namespace

SoundService::SoundService(QObject* parent)
    : QObject(parent)
{
    qRegisterMetaType<QAudio::State>("QAudio::State");
}

SoundService::~SoundService()
{
    // The output is deleted at once, because a deferred delete would depend on the event loop
    // still running.
    stopRecording();
    if (m_pOutput)
        endPlayback(false);
}

void SoundService::startRecording(const QString& path)
{
    stopRecording();
    m_recordFile.setFileName(path);
    if (!m_recordFile.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        qCWarning(lcCore).noquote() << "Could not record sound into" << path << ":" << m_recordFile.errorString();
        return;
    }
    const QAudioFormat format = Platform::soundRecorders().nearestInputFormat(captureFormat());
    m_pInput = Platform::soundRecorders().createPcmInput(format, nullptr);
    m_pInput->start(&m_recordFile);
}

void SoundService::stopRecording()
{
    // The input writes into m_recordFile, so it must stop before the file closes. With no capture
    // running, closing the file and deleting null do nothing.
    if (m_pInput)
        m_pInput->stop();
    m_recordFile.close();
    delete m_pInput;
    m_pInput = nullptr;
}

void SoundService::toggleRecordingPause()
{
    if (!m_pInput)
        return;
    if (m_pInput->state() == QAudio::SuspendedState)
        m_pInput->start();
    else
        m_pInput->suspend();
}

void SoundService::play(const QString& path)
{
    if (m_pOutput)
        endPlayback(false);
    m_playFile.setFileName(path);
    if (!m_playFile.open(QIODevice::ReadOnly)) {
        qCWarning(lcCore).noquote() << "Could not play the sound" << path << ":" << m_playFile.errorString();
        return;
    }
    const QAudioFormat format = playbackFormat();
    // Tested before an output is made, so a refusal leaves m_pOutput null and isPlaying() false.
    if (!Platform::soundPlayers().outputSupports(format)) {
        qCWarning(lcCore).noquote() << "The sound output cannot play" << path << "; nothing was played.";
        m_playFile.close();
        return;
    }
    m_pOutput = Platform::soundPlayers().createPcmOutput(format, nullptr);
    // Connected before start, so that no state change is missed.
    connect(m_pOutput, &Platform::IPcmOutput::stateChanged, this, &SoundService::finishedPlay);
    m_pOutput->start(&m_playFile);
}

void SoundService::finishedPlay(QAudio::State state)
{
    // The output is reporting its end: it goes once that has returned.
    if (state == QAudio::IdleState)
        endPlayback(true);
}

void SoundService::releasePlayback()
{
    if (m_pOutput && m_pOutput->state() == QAudio::IdleState)
        endPlayback(false);
}

// Needs a non-null m_pOutput, which callers check. Clearing the member and disconnecting come
// before stop(), so a state change caused by stopping no longer reaches this object.
void SoundService::endPlayback(bool later)
{
    Platform::IPcmOutput* output = m_pOutput;
    m_pOutput = nullptr;
    output->disconnect(this);
    output->stop();
    m_playFile.close();
    if (later)
        output->deleteLater();
    else
        delete output;
}
