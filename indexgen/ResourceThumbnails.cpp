/*
 * Turns a picture or a film into a small PNG and settles what that PNG is called. nameFor
 * remembers its choices in m_given, so its answer depends on the earlier calls on the same object;
 * make does not touch that set and writes to the path it is handed. A film first becomes a frame
 * in a scratch folder, then takes the same scaling path as a picture. Failures travel back as the
 * text of a Result, and the thumbnail's folder is touched only after decoding has succeeded.
 */
#include "ResourceThumbnails.h"

#include "platform/PictureLimit.h"
#include "platform/VideoFrames.h"

#include <QDateTime>
#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QSaveFile>
#include <QTemporaryDir>

namespace IndexGen {

namespace {

// The picture in `path` decoded at most at the thumbnail's size (a JPEG decodes smaller directly).
Result<QImage> readScaled(const QString& path)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    // Checked before read(), so an oversized picture is refused without being decoded; a size the
    // format does not tell passes on to read().
    if (size.isValid() && !Platform::pictureSizeWithinLimit(size))
        return Result<QImage>::fail(
            QStringLiteral("it is larger than a picture can be (%1 x %2)").arg(size.width()).arg(size.height()));
    // Smaller pictures are not enlarged; 4000 x 3000 becomes 200 x 150.
    if (size.isValid() && (size.width() > ResourceThumbnails::kSide || size.height() > ResourceThumbnails::kSide))
        reader.setScaledSize(size.scaled(ResourceThumbnails::kSide, ResourceThumbnails::kSide, Qt::KeepAspectRatio));
    QImage picture = reader.read();
    if (picture.isNull())
        return Result<QImage>::fail(QStringLiteral("it cannot be read as a picture (%1)").arg(reader.errorString()));
    // Catches pictures whose size was unknown before decoding, so no scaled size was set.
    if (picture.width() > ResourceThumbnails::kSide || picture.height() > ResourceThumbnails::kSide)
        picture = picture.scaled(ResourceThumbnails::kSide, ResourceThumbnails::kSide, Qt::KeepAspectRatio,
                                 Qt::SmoothTransformation);
    return Result<QImage>::ok(picture);
}

Result<QImage> firstFrame(const QString& film)
{
    // Deleted with the frame on return, so the frame must be decoded before then.
    QTemporaryDir scratch;
    if (!scratch.isValid())
        return Result<QImage>::fail(QStringLiteral("there is no temporary folder for its first frame"));
    const QString frame = scratch.filePath(QStringLiteral("frame.png"));
    const Platform::ProgramRun run =
        Platform::VideoFrames::writeFirstFrame(film, frame, QSize(), ResourceThumbnails::kFilmTimeLimitMs);
    if (!run.succeeded() || !QFileInfo(frame).isFile()) {
        const QString why = run.problem.isEmpty() ? QStringLiteral("ffmpeg wrote no first frame") : run.problem;
        return Result<QImage>::fail(why);
    }
    return readScaled(frame);
}

} // namespace

QString ResourceThumbnails::nameFor(const QFileInfo& file)
{
    const QString name = file.fileName();
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    const QString preferred = (dot < 0 ? name : name.left(dot)) + QLatin1String(".png");
    const QDir folder = file.dir();
    const QString path = folder.filePath(QLatin1String("Thumbnail/") + preferred);
    // Without the name comparison "a.png" would count itself as the other file and become
    // "a.png.png".
    const bool otherFile = preferred != name && QFileInfo(folder.filePath(preferred)).isFile();
    const QString chosen = otherFile || m_given.contains(path) ? name + QLatin1String(".png") : preferred;
    m_given.insert(folder.filePath(QLatin1String("Thumbnail/") + chosen));
    return chosen;
}

Result<QString> ResourceThumbnails::make(const QFileInfo& file, Kind kind, const QString& thumbnail)
{
    const QFileInfo existing(thumbnail);
    // Equal times count as up to date.
    if (existing.isFile() && existing.lastModified() >= file.lastModified())
        return Result<QString>::ok(thumbnail);
    const Result<QImage> picture = kind == Kind::Film ? firstFrame(file.filePath()) : readScaled(file.filePath());
    if (!picture)
        return Result<QString>::fail(picture.error());
    if (!QDir().mkpath(existing.path()))
        return Result<QString>::fail(QStringLiteral("the folder '%1' cannot be made").arg(existing.path()));
    // An existing thumbnail is replaced only by commit(), so a failed write leaves it intact.
    QSaveFile out(thumbnail);
    if (!out.open(QIODevice::WriteOnly) || !picture.value().save(&out, "PNG") || !out.commit())
        return Result<QString>::fail(QStringLiteral("'%1' cannot be written: %2").arg(thumbnail, out.errorString()));
    return Result<QString>::ok(thumbnail);
}

} // namespace IndexGen
