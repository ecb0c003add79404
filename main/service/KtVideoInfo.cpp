/*
 * Runs ffmpeg on a video for its first frame and takes two facts from that one run: the frame's
 * size from the picture file it wrote, the duration from the text on its error output. The request
 * forms queue the blocking forms on a small thread pool, and each answer comes back as a queued
 * call on the application object. The workers share the desktop's size, which is read on the GUI
 * thread and kept under a mutex; requestVideoInfo refreshes it before it queues a probe.
 */
#include "service/KtVideoInfo.h"

#include "core/CoreLog.h"

#include "platform/Folders.h"
#include "platform/ProgramRunner.h"
#include "platform/VideoFrames.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QMutexLocker>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>
#include <QThread>
#include <QUuid>

namespace {

constexpr int kIconSide = 100;
// Probes at once; each mostly waits for its ffmpeg.
constexpr int kWorkers = 2;

// The random UUID lets both workers name pictures at the same moment without a shared counter or a
// look into the folder.
QString newPictureName(const QString& prefix)
{
    return prefix + QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral(".png");
}

// On the GUI thread, unless context has gone.
template <typename Answer>
void answerOnGuiThread(QPointer<QObject> context, std::function<void(const Answer&)> done, Answer answer)
{
    // The application object lives on the GUI thread, so a queued call to it runs there. context
    // is tested when the lambda runs, not when it is posted, because it may be destroyed in
    // between.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [context, done = std::move(done), answer = std::move(answer)] {
            if (context)
                done(answer);
        },
        Qt::QueuedConnection);
}

} // namespace

KtVideoInfo* KtVideoInfo::instance()
{
    // Never deleted, so the pointer captured by queued workers stays valid until the process ends.
    static KtVideoInfo* s_instance = new KtVideoInfo;
    return s_instance;
}

KtVideoInfo::KtVideoInfo()
{
    m_workers.setMaxThreadCount(kWorkers);
    // Pictures of an earlier run: no element of this run names them (elements keep copies).
    QDir folder(thumbnailFolder());
    for (const QString& name : folder.entryList(QDir::Files))
        folder.remove(name);
}

QString KtVideoInfo::thumbnailFolder()
{
    const QString folder = Platform::cacheLocation() + QStringLiteral("/Cache/Temp/VideoThumbnail");
    QDir().mkpath(folder);
    return folder;
}

bool KtVideoInfo::onGuiThread(const char* what) const
{
    QCoreApplication* app = QCoreApplication::instance();
    // Without an application object there is no GUI thread to hold up, so the call counts as one
    // from a worker.
    if (!app || QThread::currentThread() != app->thread())
        return false;
    qCWarning(lcCore) << what << "was called on the GUI thread, which must not wait for ffmpeg; the video is"
                      << "not probed. Ask with its request form.";
    return true;
}

QSize KtVideoInfo::desktopSize()
{
    QMutexLocker lock(&m_mutex);
    QCoreApplication* app = QCoreApplication::instance();
    // Only the GUI thread asks the screen; a worker gets the last stored size, or 1920 x 1080
    // before the first reading. virtualSize spans the whole virtual desktop: two 1920 x 1080
    // screens side by side give 3840 x 1080.
    if (app && QThread::currentThread() == app->thread()) {
        if (QScreen* screen = QGuiApplication::primaryScreen())
            m_desktopSize = screen->virtualSize();
    }
    return m_desktopSize;
}

QByteArray KtVideoInfo::writeFirstFrame(const QString& videoPath, const QString& picture, const QSize& size)
{
    const Platform::ProgramRun run =
        Platform::VideoFrames::writeFirstFrame(videoPath, picture, size, kProbeTimeLimitMs);
    // A failed run is only logged. Its error output is still returned, since ffmpeg may have
    // printed the duration before it failed.
    if (!run.succeeded())
        qCInfo(lcCore).noquote() << "No first frame of" << videoPath << ":" << run.problem;
    return run.errorOutput;
}

MediaDetail KtVideoInfo::getVideoInfo(const QString& videoPath)
{
    MediaDetail detail;
    detail.strReserved3 = QLatin1String("");
    detail.strFilePath = videoPath;
    if (onGuiThread("KtVideoInfo::getVideoInfo"))
        return detail;
    const QString picture = thumbnailFolder() + QLatin1Char('/') + newPictureName(QString());
    const QByteArray errorOutput = writeFirstFrame(videoPath, picture, QSize());
    detail.strThumbnail = picture;
    // Must follow writeFirstFrame, which makes the file. Without a picture the reader's size is
    // invalid, and displaySizeFor turns that into (0, 0).
    detail.displaySize = displaySizeFor(QImageReader(picture).size(), desktopSize());
    detail.nDuration = parseDuration(errorOutput);
    return detail;
}

QString KtVideoInfo::getVideoIcon(const QString& videoPath)
{
    const QString icon = thumbnailFolder() + QLatin1Char('/') + newPictureName(QStringLiteral("videoIcon-"));
    if (!onGuiThread("KtVideoInfo::getVideoIcon"))
        writeFirstFrame(videoPath, icon, QSize(kIconSide, kIconSide));
    return icon;
}

void KtVideoInfo::requestVideoInfo(const QString& videoPath, QObject* context,
                                   std::function<void(const MediaDetail&)> done)
{
    // Called for its side effect: the worker cannot read the screen itself, so the size is stored
    // before it starts.
    desktopSize();
    QPointer<QObject> guard(context);
    m_workers.start([this, videoPath, guard, done = std::move(done)]() mutable {
        answerOnGuiThread<MediaDetail>(guard, std::move(done), getVideoInfo(videoPath));
    });
}

void KtVideoInfo::requestVideoIcon(const QString& videoPath, QObject* context, std::function<void(const QString&)> done)
{
    QPointer<QObject> guard(context);
    m_workers.start([this, videoPath, guard, done = std::move(done)]() mutable {
        answerOnGuiThread<QString>(guard, std::move(done), getVideoIcon(videoPath));
    });
}

MediaDetail KtVideoInfo::keepThumbnail(const MediaDetail& detail, const QString& folder)
{
    const QFileInfo thumbnail(detail.strThumbnail);
    // mkpath comes last, so that no folder is made when there is nothing to copy.
    if (detail.strThumbnail.isEmpty() || !thumbnail.isFile() || !QDir().mkpath(folder))
        return detail;
    MediaDetail kept = detail;
    kept.strThumbnail = QDir(folder).filePath(thumbnail.fileName());
    // QFile::copy does not overwrite. A file already there under this UUID name counts as the
    // copy, so keeping a thumbnail twice succeeds.
    if (!QFileInfo::exists(kept.strThumbnail) && !QFile::copy(thumbnail.absoluteFilePath(), kept.strThumbnail)) {
        qCWarning(lcCore) << "The video's first frame could not be copied into" << folder
                          << "; the element shows it only during this run.";
        return detail;
    }
    return kept;
}

int KtVideoInfo::parseDuration(const QByteArray& errorOutput)
{
    static const QRegularExpression duration(QStringLiteral("Duration: (\\d+):(\\d{1,2}):(\\d{1,2})(?:\\.(\\d+))?"));
    const QRegularExpressionMatch match = duration.match(QString::fromLatin1(errorOutput));
    if (!match.hasMatch())
        return 0;
    // Only zero or not zero matters here: "00:01:05.04" gives 60 + 5 + 1 = 66, while "00:01:05.00"
    // gives 65.
    const int hundredths = match.captured(4).toInt();
    return match.captured(1).toInt() * 3600 + match.captured(2).toInt() * 60 + match.captured(3).toInt()
           + (hundredths > 0 ? 1 : 0);
}

QSizeF KtVideoInfo::displaySizeFor(const QSize& frame, const QSize& desktop)
{
    if (!frame.isValid() || frame.isEmpty())
        return QSizeF(0, 0);
    const float w = float(frame.width());
    const float h = float(frame.height());
    const float halfW = float(desktop.width()) / 2;
    const float halfH = float(desktop.height()) / 2;
    if (w <= halfW && h <= halfH)
        return QSizeF(w, h);
    // The side that exceeds its half most, relative to the desktop, sets the scale. On 1920 x
    // 1080, a 1920 x 800 frame (2.4 against 1.78) becomes 960 x 400, and a 1080 x 1920 frame
    // becomes 303.75 x 540.
    if (w / h > float(desktop.width()) / float(desktop.height()))
        return QSizeF(halfW, h * halfW / w);
    return QSizeF(w * halfH / h, halfH);
}
