/*
 * Feeds frames to one ffmpeg run while recording and, when asked, starts a second run that joins
 * the video with its sound. addFrame replaces m_latest, nextFrame takes it on the record worker at
 * each tick, and stop fixes how many frames the film must have. The second run needs a call of
 * convert(), an ended record worker and a finished sound file; whichever comes last starts it,
 * since each of them calls convertWhenReady on the GUI thread. Workers hand their results back
 * through queued calls, so the conversion flags are touched on that thread alone.
 */
#include "Camera/CameraRecorder.h"

#include "Camera/CameraConstants.h"
#include "Camera/CameraLog.h"

#include "platform/AudioInputDevices.h"
#include "platform/ProgramRunner.h"
#include "platform/SoundRecorder.h"

#include <QAudioEncoderSettings>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QUuid>

#include <algorithm>
#include <chrono>

namespace {

// How long ffmpeg may take to write out the video once its input has ended.
constexpr int kVideoEndWaitMs = 60000;
// How long the sound recorder may take to finish its file before the conversion goes on without
// waiting further.
constexpr int kSoundEndWaitMs = 3000;
// The conversion's time limit: this much, and this much more per second recorded.
constexpr int kConvertBaseMs = 30000;
constexpr int kConvertPerSecondMs = 2000;

constexpr int kSoundChannels = 2;
constexpr int kSoundSampleRate = 44100;

} // namespace

CameraRecorder::CameraRecorder(QObject* parent)
    : QObject(parent)
{
    // Queued connections can carry these types only once they are registered.
    qRegisterMetaType<QMediaRecorder::Status>("QMediaRecorder::Status");
    qRegisterMetaType<QMediaRecorder::Error>("QMediaRecorder::Error");
}

CameraRecorder::~CameraRecorder()
{
    // Both ffmpeg runs watch this flag. It is set before the joins, which would otherwise wait for
    // the runs to end by themselves. The joins must happen here: destroying a std::thread that is
    // still joinable ends the program.
    m_cancel = true;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    if (m_sound)
        m_sound->stop();
    joinWorkers();
}

void CameraRecorder::joinWorkers()
{
    for (std::thread* worker : {&m_recordWorker, &m_convertWorker, &m_pictureWorker}) {
        if (worker->joinable())
            worker->join();
    }
}

void CameraRecorder::savePicture(const QImage& picture, const QString& path)
{
    // Assigning to a joinable std::thread ends the program, so a second picture waits for the
    // first. The lambda holds its own copies of image and path.
    if (m_pictureWorker.joinable())
        m_pictureWorker.join();
    m_pictureWorker = std::thread([picture, path] {
        if (!picture.save(path))
            qCWarning(lcCamera) << "The recording's picture could not be saved to" << path;
    });
}

// Only the last suffix is replaced: "/a/b.c.mp4" gives "/a/b.c.wav".
QString CameraRecorder::soundPath(const QString& videoPath)
{
    const QFileInfo video(videoPath);
    return video.absolutePath() + QLatin1Char('/') + video.completeBaseName() + QStringLiteral(".wav");
}

// ffmpeg applies options to the file that follows them, so the order matters. Raw frames carry no
// header, hence size, pixel format and rate must stand before "-i"; the second "-pix_fmt" belongs
// to the output. "-nostdin" keeps ffmpeg from reading the frames as key commands.
QStringList CameraRecorder::recordArguments(const QSize& size, const QString& videoPath)
{
    // The encoder settings of the camera's recordings, as far as x264 has them: CAVLC, the loop
    // filter, chroma in the motion comparison, i4x4 and p8x8 partitions, hexagon search, sub-pixel
    // quality 3 over a range of 16, a key frame at least every 250 and at most every 25 frames,
    // scene cuts at 40, I and quantiser curve factors 0.71 and 0.6, quantisers 0 to 69 changing
    // by at most 4, spatial direct prediction and fast P-skip.
    return {QStringLiteral("-nostdin"), QStringLiteral("-hide_banner"), QStringLiteral("-loglevel"),
            QStringLiteral("error"), QStringLiteral("-y"),
            QStringLiteral("-f"), QStringLiteral("rawvideo"), QStringLiteral("-pix_fmt"), QStringLiteral("bgra"),
            QStringLiteral("-s"), QStringLiteral("%1x%2").arg(size.width()).arg(size.height()),
            QStringLiteral("-framerate"), QString::number(kFramesPerSecond), QStringLiteral("-i"), QStringLiteral("-"),
            QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-coder"), QStringLiteral("cavlc"),
            QStringLiteral("-flags"), QStringLiteral("+loop"), QStringLiteral("-cmp"), QStringLiteral("chroma"),
            QStringLiteral("-partitions"), QStringLiteral("i4x4,p8x8"), QStringLiteral("-motion-est"),
            QStringLiteral("hex"), QStringLiteral("-subq"), QStringLiteral("3"), QStringLiteral("-me_range"),
            QStringLiteral("16"), QStringLiteral("-g"), QStringLiteral("250"), QStringLiteral("-keyint_min"),
            QStringLiteral("25"), QStringLiteral("-sc_threshold"), QStringLiteral("40"), QStringLiteral("-i_qfactor"),
            QStringLiteral("0.71"), QStringLiteral("-b_strategy"), QStringLiteral("1"), QStringLiteral("-qcomp"),
            QStringLiteral("0.6"), QStringLiteral("-qmin"), QStringLiteral("0"), QStringLiteral("-qmax"),
            QStringLiteral("69"), QStringLiteral("-qdiff"), QStringLiteral("4"), QStringLiteral("-direct-pred"),
            QStringLiteral("spatial"), QStringLiteral("-fast-pskip"), QStringLiteral("1"),
            QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"), videoPath};
}

void CameraRecorder::start(const QString& videoPath, const QSize& size)
{
    if (m_recording)
        stop();
    // Waits until ffmpeg has finished the previous video. Only then may m_size change, because
    // nextFrame reads it without the lock.
    if (m_recordWorker.joinable())
        m_recordWorker.join();
    m_recording = true;
    m_videoPath = videoPath;
    m_size = size;
    m_convertAsked = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_latest = QImage();
        m_stopping = false;
        m_framesWritten = 0;
        m_framesToWrite = -1;
        // The clock runs before ffmpeg is up and before a first frame exists; nextFrame makes up
        // for that time with repeated frames.
        m_clockStart = std::chrono::steady_clock::now();
        m_recordProblem.clear();
    }
    // Must precede the thread's start, or it could overwrite the true set by a worker that fails
    // at once.
    m_recordEnded = false;
    qCInfo(lcCamera) << "recording" << size << "to" << videoPath;
    const QStringList arguments = recordArguments(size, videoPath);
    m_recordWorker = std::thread([this, arguments] {
        const Platform::ProgramRun run = Platform::programRunner().runFed(
            QString::fromLatin1(Camera::kConverterProgram), arguments,
            [this](QByteArray& piece) { return nextFrame(piece); }, 0, kVideoEndWaitMs, &m_cancel);
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_recordProblem = run.succeeded() ? QString() : run.problem;
            // A program that ended early reads no more: the GUI thread's frames stop piling up.
            m_stopping = true;
        }
        if (!run.succeeded())
            qCWarning(lcCamera).noquote() << "The camera's video was not recorded:" << run.problem;
        // Set after m_recordProblem, so whoever sees true also finds the final result.
        m_recordEnded = true;
        // Queued to this object's thread; Qt drops the call if the object is destroyed first.
        QMetaObject::invokeMethod(this, [this] { convertWhenReady(); }, Qt::QueuedConnection);
    });
    startSound(soundPath(videoPath));
}

// Frame n is due n / 15 s after the start, so with 30 written the next is due at 2 s. If the
// recording stops at 2.5 s it must hold 37 frames, and the missing 7 follow without waiting, since
// m_stopping ends the timed wait at once.
bool CameraRecorder::nextFrame(QByteArray& piece)
{
    QImage frame;
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        // Nothing is written before the camera's first frame; a recording stopped right after it
        // still holds that frame.
        m_wake.wait(lock, [this] { return m_stopping || !m_latest.isNull(); });
        if (m_latest.isNull())
            return false;
        // The film lasts as long as the recording did, in step with its sound, however late the
        // encoder started or however slowly a busy machine lets it take frames: the frames it is
        // behind on are the latest one again, and after the stop it gets those the recorded time
        // still holds.
        const auto due = m_clockStart + std::chrono::microseconds(qint64(m_framesWritten) * 1000000 / kFramesPerSecond);
        // addFrame's notifications wake this wait too; the condition sends it back to sleep until
        // the tick, so a fast camera cannot speed up the film.
        m_wake.wait_until(lock, due, [this] { return m_stopping; });
        if (m_stopping && m_framesWritten >= m_framesToWrite)
            return false;
        // The copy shares its pixels, so scaling and converting can run outside the lock without
        // holding up addFrame.
        frame = m_latest;
        ++m_framesWritten;
    }
    if (frame.size() != m_size)
        frame = frame.scaled(m_size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    // ARGB32 lies in memory as B, G, R, A: ffmpeg's "bgra"; its lines have no padding.
    frame = frame.convertToFormat(QImage::Format_ARGB32);
    // The bytes are copied because the local image dies on return. A 1280 x 720 frame is 3,686,400
    // bytes.
    piece = QByteArray(reinterpret_cast<const char*>(frame.constBits()), int(frame.sizeInBytes()));
    return true;
}

void CameraRecorder::addFrame(const QImage& frame)
{
    // After the stop no new picture gets in, so the frames still owed show the last one from the
    // recording.
    if (!m_recording || frame.isNull())
        return;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_latest = frame;
    }
    m_wake.notify_all();
}

void CameraRecorder::stop()
{
    if (!m_recording)
        return;
    m_recording = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
        const auto recorded = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - m_clockStart);
        // 2.5 s hold 37.5 frames, cut to 37. A stop after 50 ms would give 0, and the minimum of 1
        // keeps the first frame.
        m_framesToWrite = std::max<qint64>(1, recorded.count() * kFramesPerSecond / 1000000);
    }
    m_wake.notify_all();
    finishSound();
}

void CameraRecorder::startSound(const QString& path)
{
    // An empty path means no sound; convertWhenReady then converts the video alone.
    m_soundPath.clear();
    if (Platform::audioInputDevices().list().isEmpty()) {
        qCInfo(lcCamera) << "This computer has no audio input: the recording is the video alone.";
        return;
    }
    // A file left from before must not be joined to this video if the recorder writes nothing.
    QFile::remove(path);
    delete m_sound;
    m_sound = Platform::soundRecorders().create(this);
    QAudioEncoderSettings audio;
    audio.setCodec(QStringLiteral("audio/pcm"));
    audio.setChannelCount(kSoundChannels);
    audio.setSampleRate(kSoundSampleRate);
    m_sound->setEncodingSettings(audio, QStringLiteral("wav"));
    m_sound->setOutputLocation(QUrl::fromLocalFile(path));
    Platform::ISoundRecorder* sound = m_sound;
    connect(sound, &Platform::ISoundRecorder::statusChanged, this, [this, sound](QMediaRecorder::Status status) {
        // Signals from a replaced recorder are ignored, and so are the same statuses reported
        // before the stop, when they do not mean a finished file.
        if (sound != m_sound || !m_soundFinishing)
            return;
        if (status == QMediaRecorder::LoadedStatus || status == QMediaRecorder::UnloadedStatus) {
            m_soundFinishing = false;
            convertWhenReady();
        }
    });
    connect(sound, &Platform::ISoundRecorder::error, this, [this, sound](QMediaRecorder::Error error) {
        if (sound != m_sound)
            return;
        qCWarning(lcCamera) << "The sound of the recording failed with error" << int(error) << "; the video goes without it.";
        m_soundPath.clear();
    });
    // Set before record(), so that an error reported from within that call can still clear it.
    m_soundPath = path;
    m_sound->record();
}

void CameraRecorder::finishSound()
{
    if (!m_sound)
        return;
    // Set first: a recorder may report its file finished while it stops.
    m_soundFinishing = true;
    m_sound->stop();
    // A new recording may delete this recorder before the timer fires; the pointer then becomes
    // null and the timeout does nothing.
    QPointer<Platform::ISoundRecorder> sound(m_sound);
    QTimer::singleShot(kSoundEndWaitMs, this, [this, sound] {
        if (!sound || sound != m_sound || !m_soundFinishing)
            return;
        qCWarning(lcCamera) << "The sound recorder did not finish its file within" << kSoundEndWaitMs / 1000
                            << "s; the conversion goes on.";
        m_soundFinishing = false;
        convertWhenReady();
    });
}

void CameraRecorder::convert()
{
    if (m_recording)
        stop();
    m_convertAsked = true;
    convertWhenReady();
}

void CameraRecorder::convertWhenReady()
{
    if (!m_convertAsked || !m_recordEnded || m_soundFinishing)
        return;
    // Cleared at once, so a late status or timeout cannot start a second conversion for the same
    // request.
    m_convertAsked = false;
    if (m_recordWorker.joinable())
        m_recordWorker.join();
    QString problem;
    int frames = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        problem = m_recordProblem;
        frames = m_framesWritten;
    }
    // m_recordEnded starts as true, so convert() without any recording gets here and is answered
    // with a problem.
    if (m_videoPath.isEmpty())
        problem = QStringLiteral("Nothing has been recorded.");
    if (!problem.isEmpty()) {
        const QString reason = QStringLiteral("The recording could not be made: %1").arg(problem);
        // Queued, so the signal arrives after convert() has returned, as it does after a real
        // conversion.
        QMetaObject::invokeMethod(this, [this, reason] { emit converted(QString(), reason); }, Qt::QueuedConnection);
        return;
    }
    const QString folder = QFileInfo(m_videoPath).absolutePath();
    const QString name = QUuid::createUuid().toString(QUuid::WithoutBraces);
    const QString target = folder + QLatin1Char('/') + name + QStringLiteral(".avi");
    QStringList arguments{QStringLiteral("-nostdin"), QStringLiteral("-hide_banner"), QStringLiteral("-loglevel"),
                          QStringLiteral("error"), QStringLiteral("-y"), QStringLiteral("-i"), m_videoPath};
    // The size of a missing file is 0, so this covers both a missing and an empty WAV file.
    const bool withSound = !m_soundPath.isEmpty() && QFileInfo(m_soundPath).size() > 0;
    // In the maps, input 0 is the video and input 1 the sound, by the order of the "-i" options.
    if (withSound)
        arguments << QStringLiteral("-i") << m_soundPath << QStringLiteral("-map") << QStringLiteral("0:v")
                  << QStringLiteral("-map") << QStringLiteral("1:a") << QStringLiteral("-c:a")
                  << QStringLiteral("libmp3lame");
    else
        qCInfo(lcCamera) << "The recording has no sound; the video is converted alone.";
    // The video stream is copied without encoding it again.
    arguments << QStringLiteral("-c:v") << QStringLiteral("copy") << target;
    // For 450 frames: 30000 + 2000 * (30 + 1) = 92000 ms. The 1 covers a part of a second.
    const int limitMs = kConvertBaseMs + kConvertPerSecondMs * (frames / kFramesPerSecond + 1);
    if (m_convertWorker.joinable())
        m_convertWorker.join();
    // Waits on the GUI thread, so that converted() cannot come before the picture's file is done.
    if (m_pictureWorker.joinable())
        m_pictureWorker.join();
    m_convertWorker = std::thread([this, arguments, target, limitMs] {
        const Platform::ProgramRun run = Platform::programRunner().run(
            QString::fromLatin1(Camera::kConverterProgram), arguments, limitMs, &m_cancel);
        QString path = target;
        QString reason;
        // A run that succeeds but leaves no data counts as failed too. The target is removed so
        // that no partial file stays in the folder.
        if (!run.succeeded() || QFileInfo(target).size() <= 0) {
            QFile::remove(target);
            path.clear();
            reason = QStringLiteral("The recording could not be converted: %1")
                         .arg(run.succeeded() ? QStringLiteral("ffmpeg wrote no file.") : run.problem);
            qCWarning(lcCamera).noquote() << reason;
        }
        QMetaObject::invokeMethod(this, [this, path, reason] { emit converted(path, reason); }, Qt::QueuedConnection);
    });
}
