#pragma once
// Facts about a video file for the board: its duration, its display size and a picture of its
// first frame, all read by ffmpeg (ffmpeg writes the picture into the data location's
// "Cache/Temp/VideoThumbnail", which is emptied when the object is made, once per run). One object
// per process, created on first use and kept until exit.
//
// A probe may take up to 30 s, so it never runs on the GUI thread: a worker thread calls
// getVideoInfo or getVideoIcon and waits for the answer there; the GUI thread asks with
// requestVideoInfo or requestVideoIcon and gets the answer later, while its event loop runs on.
// Every answer writes a picture file of its own, so that answers never overwrite each other. A
// thumbnail that an element keeps must be copied into the document (keepThumbnail): the folder
// does not outlive the run.

#include "canvas/MediaDetail.h"

#include <QMutex>
#include <QObject>
#include <QSize>
#include <QString>
#include <QThreadPool>

#include <functional>

class KtVideoInfo : public QObject
{
    Q_OBJECT

public:
    static constexpr int kProbeTimeLimitMs = 30000;

    static KtVideoInfo* instance();

    // On a worker thread, blocking: the video's path, its first-frame picture (a path that names
    // no file when ffmpeg could write none), its duration in whole seconds (a begun second counts;
    // 0 when unknown) and its display size (the first frame's, shrunk to half the desktop; (0, 0)
    // without a picture). On the GUI thread it does not wait: it logs the mistake and answers
    // with the path alone.
    MediaDetail getVideoInfo(const QString& videoPath);
    // On a worker thread, blocking: a 100 x 100 first-frame picture for list icons; its path is
    // returned whether or not ffmpeg could write it. On the GUI thread: the path alone, no picture.
    QString getVideoIcon(const QString& videoPath);

    // From the GUI thread: the probe runs on a worker thread, and done gets its answer on the GUI
    // thread unless context has gone meanwhile.
    void requestVideoInfo(const QString& videoPath, QObject* context, std::function<void(const MediaDetail&)> done);
    void requestVideoIcon(const QString& videoPath, QObject* context, std::function<void(const QString&)> done);

    // The thumbnail of detail copied into folder (made when missing); detail with the copy's
    // path, or unchanged when there is no thumbnail to copy.
    static MediaDetail keepThumbnail(const MediaDetail& detail, const QString& folder);
    // The whole seconds of the first "Duration: hh:mm:ss.xx" in ffmpeg's error output; 0 when it
    // has none (no such line, or "N/A").
    static int parseDuration(const QByteArray& errorOutput);
    // A first frame of frame pixels on a desktop of desktop pixels, shown at most half the
    // desktop's width and height, its proportions kept.
    static QSizeF displaySizeFor(const QSize& frame, const QSize& desktop);
    // "Cache/Temp/VideoThumbnail" in the data location, made when missing.
    static QString thumbnailFolder();

private:
    KtVideoInfo();
    // ffmpeg writing the first frame of videoPath to picture, scaled to size when it is valid.
    QByteArray writeFirstFrame(const QString& videoPath, const QString& picture, const QSize& size);
    bool onGuiThread(const char* what) const;
    // The desktop's size, read on the GUI thread and kept for the workers.
    QSize desktopSize();

    QThreadPool m_workers;
    QMutex m_mutex;
    QSize m_desktopSize{1920, 1080};
};
