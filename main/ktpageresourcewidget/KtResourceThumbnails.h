#pragma once
// The thumbnails of the Personal and Search tabs' items: a file's picture at the list's size, the
// built-in pictures of the kinds that have one, and the first frames of videos. A video's frame is
// made by KtVideoInfo on a worker thread, so the GUI thread never waits for ffmpeg: the item shows
// the film picture until the frame comes, and keeps it when none can be made. Each video (path and
// time of change) is probed once per run; askers that come while its probe runs share the answer.
// An answer reaches only the askers of the current listing: beginListing drops those of earlier
// listings, whose items the new listing has removed. One object per tab, living as long as the
// tab. GUI thread only.

#include <QHash>
#include <QList>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QString>

#include <functional>

class KtResourceThumbnails : public QObject
{
public:
    explicit KtResourceThumbnails(QObject* parent = nullptr);

    // The thumbnail's side and the list item's size (the thumbnail over a caption), on this screen.
    static int side();
    static QSize itemSize();

    // The file's picture stretched to side x side, proportions ignored, fast scaling; null when the
    // file is no picture that loads.
    static QPixmap picture(const QString& path, int side);
    // The built-in picture of the type "Flash", "Movie" or "Music", stretched the same way.
    static QPixmap typePicture(const char* type, int side);

    // Every answer still due to an earlier listing is dropped.
    void beginListing();
    // done gets the video's first frame at side x side on the GUI thread (at once when it is known),
    // unless a listing began since the request or context has gone; never when no frame could be
    // made.
    void requestVideoFrame(const QString& video, int side, QObject* context,
                           std::function<void(const QPixmap&)> done);

private:
    struct Waiter
    {
        int listing = 0;
        int side = 0;
        QPointer<QObject> context;
        std::function<void(const QPixmap&)> done;
    };

    void answer(const QString& key, const QString& framePath);

    int m_listing = 0;
    // By video key: the frame's picture file, "" when ffmpeg could make none.
    QHash<QString, QString> m_frames;
    QHash<QString, QList<Waiter>> m_waiting;
};
