/*
 * Records sound into a local file through the platform's sound recorder, which it creates, owns
 * and deletes. The output file is set first; record() then settles codec, sample rate and
 * container just before it starts. m_bRecording guards these calls: while it is set, a new file or
 * a second record() is ignored, and pausing, stopping or an error clears it. Errors of the
 * recorder are logged and passed on through failed().
 */
#include "service/AudioRecorder.h"

#include "core/CoreLog.h"

#include "platform/SoundRecorder.h"

#include <QAudioEncoderSettings>
#include <QFile>
#include <QMultimedia>
#include <QUrl>

namespace {

const QString kAmrCodec = QStringLiteral("audio/amr");
const QString kPcmCodec = QStringLiteral("audio/pcm");
const QString kWavContainer = QStringLiteral("wav");

// -1 leaves the rate to the backend.
int sampleRateFor(QMultimedia::EncodingQuality quality)
{
    switch (quality) {
    case QMultimedia::VeryLowQuality: return 8000;
    case QMultimedia::LowQuality: return 16000;
    case QMultimedia::NormalQuality: return 22050;
    case QMultimedia::HighQuality: return 44100;
    default: return -1;
    }
}

} // namespace

AudioRecorder::AudioRecorder(QObject* parent)
    : QObject(parent)
    , m_pRecorder(Platform::soundRecorders().create(nullptr))
{
    qRegisterMetaType<QMediaRecorder::Status>("QMediaRecorder::Status");
    qRegisterMetaType<QMediaRecorder::Error>("QMediaRecorder::Error");
    QAudioEncoderSettings audio;
    audio.setCodec(kAmrCodec);
    audio.setQuality(QMultimedia::HighQuality);
    m_pRecorder->setEncodingSettings(audio, QString());
    connect(m_pRecorder, &Platform::ISoundRecorder::error, this, &AudioRecorder::onError);
    connect(m_pRecorder, &Platform::ISoundRecorder::statusChanged, this, &AudioRecorder::onMediaStatus);
}

AudioRecorder::~AudioRecorder()
{
    if (m_bRecording)
        stop();
    delete m_pRecorder;
}

void AudioRecorder::setOutputFile(const QString& path)
{
    if (m_bRecording)
        return;
    if (QFile::exists(path))
        QFile::remove(path);
    m_pRecorder->setOutputLocation(QUrl::fromLocalFile(path));
    m_outputFile = path;
}

void AudioRecorder::record()
{
    if (m_bRecording)
        return;
    QAudioEncoderSettings audio = m_pRecorder->audioSettings();
    const QStringList codecs = m_pRecorder->supportedAudioCodecs();
    // An empty codec list keeps AMR. PCM takes over only when the recorder lists it and does not
    // list AMR.
    if (!codecs.isEmpty() && !codecs.contains(kAmrCodec) && codecs.contains(kPcmCodec))
        audio.setCodec(kPcmCodec);
    // The high quality set in the constructor gives 44100 here.
    audio.setSampleRate(sampleRateFor(audio.quality()));
    m_pRecorder->setEncodingSettings(audio, kWavContainer);
    m_pRecorder->record();
    m_bRecording = true;
}

void AudioRecorder::stop()
{
    const QMediaRecorder::State state = m_pRecorder->state();
    // After pause() the flag is already false, so the recorder's own state is what lets a paused
    // recording be stopped.
    if (!m_bRecording && state != QMediaRecorder::RecordingState && state != QMediaRecorder::PausedState)
        return;
    m_bRecording = false;
    m_pRecorder->stop();
}

void AudioRecorder::pause()
{
    if (!m_bRecording)
        return;
    m_pRecorder->pause();
    // Cleared so that record(), which returns early while the flag is set, can resume.
    m_bRecording = false;
}

void AudioRecorder::setVolume(qreal volume)
{
    m_pRecorder->setVolume(volume);
}

void AudioRecorder::onMediaStatus(QMediaRecorder::Status) {}

void AudioRecorder::onError(QMediaRecorder::Error error)
{
    if (error == QMediaRecorder::NoError)
        return;
    QString reason = m_pRecorder->errorString();
    if (reason.isEmpty())
        reason = tr("The sound recorder failed (error %1).").arg(int(error));
    qCWarning(lcCore).noquote() << "Could not record into" << m_outputFile << ":" << reason;
    // Cleared before failed() is emitted, so that a directly connected slot can call record()
    // again without being turned away.
    m_bRecording = false;
    if (m_pRecorder->state() != QMediaRecorder::StoppedState)
        m_pRecorder->stop();
    emit failed(reason);
}
