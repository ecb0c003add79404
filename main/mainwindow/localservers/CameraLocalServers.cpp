/*
 * Receives text messages from two local servers, checks that the path in each names a suitable
 * file, and passes accepted files on as signals. The camera server's messages hold a command and a
 * path, the record server's a path alone. Nothing is received until start() is called. A refused
 * file is logged and emits no signal.
 */
#include "mainwindow/localservers/CameraLocalServers.h"

#include "mainwindow/localservers/LocalMessageServer.h"
#include "mainwindow/localservers/LocalServersLog.h"

#include "CommonUtils.h"

#include <QFileInfo>
#include <QImageReader>

namespace {

// The content kind of CommonUtils::mimeTypeFromString that stands for videos.
constexpr int kVideoKind = 5;

// The absolute path of an existing file, or empty. Canonical, so that a path never starts with
// "-" and no program that later gets it in an argument list can read it as an option.
QString existingFile(const QString& path)
{
    // A folder, a missing file or an empty path gives an empty result. Symbolic links are
    // resolved, so callers get the target's path.
    const QFileInfo file(path);
    return file.isFile() ? file.canonicalFilePath() : QString();
}

QString acceptedPicture(const QString& path)
{
    const QString file = existingFile(path);
    // The emptiness test comes first, so no reader is opened without a file. canRead() recognises
    // the format without decoding the whole picture.
    if (file.isEmpty() || !QImageReader(file).canRead()) {
        qCWarning(lcLocalServers) << "The camera sent" << path << "as a picture, but it is no readable picture "
                                                                  "file; nothing was inserted.";
        return {};
    }
    return file;
}

QString acceptedVideo(const QString& path)
{
    using Vorin::Common::CommonUtils;
    const QString file = existingFile(path);
    if (file.isEmpty() || CommonUtils::mimeTypeFromString(CommonUtils::mimeTypeFromFileName(file)) != kVideoKind) {
        qCWarning(lcLocalServers) << "The camera sent" << path << "as a video, but it is no video file; "
                                                                  "nothing was filed.";
        return {};
    }
    return file;
}

} // namespace

// Both servers get this object as parent, which ties their lifetime to it. The signals are
// connected before start() can make a server listen, so no early message is missed.
CameraLocalServers::CameraLocalServers(QObject* parent, const QString& cameraName, const QString& recordName,
                                       int timeoutMs)
    : QObject(parent)
    , m_camera(new LocalMessageServer(cameraName, timeoutMs, this))
    , m_record(new LocalMessageServer(recordName, timeoutMs, this))
{
    connect(m_camera, &LocalMessageServer::messageReceived, this, &CameraLocalServers::onCameraMessage);
    connect(m_record, &LocalMessageServer::messageReceived, this, &CameraLocalServers::onRecordMessage);
}

CameraLocalServers::~CameraLocalServers() = default;

void CameraLocalServers::start()
{
    // The servers start independently: if one fails, that is logged and the other is still tried.
    for (LocalMessageServer* server : {m_camera, m_record}) {
        const Status listening = server->listen();
        if (!listening)
            qCWarning(lcLocalServers) << listening.error() << "The camera's results do not reach the board through it.";
    }
}

bool CameraLocalServers::isCameraServerListening() const
{
    return m_camera->isListening();
}

bool CameraLocalServers::isRecordServerListening() const
{
    return m_record->isListening();
}

void CameraLocalServers::onCameraMessage(const QString& text)
{
    // The path is everything after the first separator: a ";" in a file name stays in the path.
    const int separator = text.indexOf(QLatin1Char(kCommandSeparator));
    // A message without a separator is dropped silently, as is an unknown command further down.
    if (separator < 0)
        return;
    const QString command = text.left(separator);
    // For "x;/tmp/a;b.png" the separator is at 1, so the command is "x" and the path
    // "/tmp/a;b.png".
    const QString path = text.mid(separator + 1);
    if (command == QLatin1String(kCaptureCommand)) {
        if (const QString picture = acceptedPicture(path); !picture.isEmpty())
            emit pictureCaptured(picture);
    } else if (command == QLatin1String(kRecordCommand)) {
        // The flag tells receivers which server the video came through: true here, false from
        // onRecordMessage().
        if (const QString video = acceptedVideo(path); !video.isEmpty())
            emit videoRecorded(video, true);
    }
}

// The whole text is taken as the path, with no command to split off.
void CameraLocalServers::onRecordMessage(const QString& text)
{
    if (const QString video = acceptedVideo(text); !video.isEmpty())
        emit videoRecorded(video, false);
}
