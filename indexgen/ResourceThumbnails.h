#pragma once
// The thumbnails that the index names, made by the generator in the "Thumbnail" folder beside the
// files: a picture scaled down, a film's first frame (through ffmpeg) scaled down, each a PNG at
// most kSide pixels on its longer side, its proportions kept. A thumbnail that exists and is not
// older than its file is kept as it is (one the preparer made, or an earlier generation's). Sounds
// and animations get none: the board shows its picture of their type. GUI thread; a film waits
// for its converter (at most kFilmTimeLimitMs).

#include "platform/Result.h"

#include <QFileInfo>
#include <QSet>
#include <QString>

namespace IndexGen {

class ResourceThumbnails
{
public:
    static constexpr int kSide = 200;
    static constexpr int kFilmTimeLimitMs = 30000;

    enum class Kind { Picture, Film };

    // The thumbnail's file name for `file`: its name up to the last "." and ".png"; the whole
    // name and ".png" when that one belongs to another file of the folder (a picture "a.png" beside
    // "a.jpg") or to a thumbnail given already in this generation.
    QString nameFor(const QFileInfo& file);
    // Makes the thumbnail `thumbnail` (an absolute path) of `file` unless it is there and up to
    // date; its path, or why it could not be made.
    Result<QString> make(const QFileInfo& file, Kind kind, const QString& thumbnail);

private:
    QSet<QString> m_given;  // the thumbnails named so far, as absolute paths
};

} // namespace IndexGen
