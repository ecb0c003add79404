#pragma once
// Facts about a video file for the board: its duration and a first-frame thumbnail written beside
// the document's temporary files. One object per process, created on first use. GUI thread only.
//
// Only the interface is here yet: the probe through ffmpeg comes with the document camera and
// media, so every answer is empty until then.

#include <QObject>
#include <QString>

class KtVideoInfo : public QObject
{
    Q_OBJECT

public:
    struct VideoInfo
    {
        qint64 durationMs = 0;
        QString thumbnailPath;   // empty when no thumbnail was written
    };

    static KtVideoInfo* instance();

    VideoInfo getVideoInfo(const QString& videoPath);

private:
    KtVideoInfo() = default;
};
