/*
 * Turns picture files, built-in type pictures and videos into square pixmaps. Pictures are decoded
 * on the spot. A video goes through requestVideoFrame, which answers from m_frames or queues a
 * waiter under the video's key; answer serves that queue when KtVideoInfo reports the frame's
 * file. The listing number is copied into each waiter and compared on arrival, so beginListing has
 * to run before the requests of a new listing.
 */
#include "ktpageresourcewidget/KtResourceThumbnails.h"

#include "ktpageresourcewidget/ResourceIcons.h"
#include "service/KtVideoInfo.h"
#include "utils/ScreenScale.h"

#include <QDateTime>
#include <QFileInfo>
#include <QImageIOHandler>
#include <QImageReader>

namespace {

// Sizes on the 1920 x 1080 design screen.
constexpr int kDesignSide = 97;
constexpr int kDesignCaptionHeight = 20;

// A video replaced under the same name is probed again.
QString videoKey(const QString& video)
{
    const QFileInfo file(video);
    return file.absoluteFilePath() + QLatin1Char('|')
           + QString::number(file.lastModified().toMSecsSinceEpoch());
}

} // namespace

KtResourceThumbnails::KtResourceThumbnails(QObject* parent)
    : QObject(parent)
{
}

int KtResourceThumbnails::side()
{
    return scaledSingle(kDesignSide);
}

QSize KtResourceThumbnails::itemSize()
{
    return QSize(side(), side() + scaledHeight(kDesignCaptionHeight));
}

QPixmap KtResourceThumbnails::picture(const QString& path, int side)
{
    const QSize box(side, side);
    QImageReader reader(path);
    // Large photos are decoded at the thumbnail's size where the format allows it.
    if (reader.supportsOption(QImageIOHandler::ScaledSize) && reader.size().isValid())
        reader.setScaledSize(box);
    const QImage image = reader.read();
    if (image.isNull())
        return QPixmap();
    if (image.size() == box)
        return QPixmap::fromImage(image);
    // Reached by formats that cannot scale while decoding: they arrive at their own size and are
    // stretched now.
    return QPixmap::fromImage(image.scaled(box, Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

QPixmap KtResourceThumbnails::typePicture(const char* type, int side)
{
    // Decoded once per size: a listing shows them for many of its files.
    static QHash<QString, QPixmap> s_decoded;
    const QString path = QLatin1String(ResourceIcons::kTypeThumbnail).arg(QLatin1String(type));
    const QString key = path + QLatin1Char('@') + QString::number(side);
    auto known = s_decoded.constFind(key);
    if (known == s_decoded.constEnd())
        known = s_decoded.insert(key, picture(path, side));
    return *known;
}

void KtResourceThumbnails::beginListing()
{
    ++m_listing;
}

void KtResourceThumbnails::requestVideoFrame(const QString& video, int side, QObject* context,
                                             std::function<void(const QPixmap&)> done)
{
    const QString key = videoKey(video);
    const auto known = m_frames.constFind(key);
    if (known != m_frames.constEnd()) {
        // The cache holds the frame's path, not its pixels, so each request decodes at its own
        // side. An empty path records a failed probe.
        const QPixmap frame = known->isEmpty() ? QPixmap() : picture(*known, side);
        if (!frame.isNull())
            done(frame);
        return;
    }
    // Read before the append below, which creates the entry: only the first waiter of a key starts
    // a probe.
    const bool probing = m_waiting.contains(key);
    m_waiting[key].append({m_listing, side, context, std::move(done)});
    if (!probing)
        KtVideoInfo::instance()->requestVideoIcon(video, this,
                                                  [this, key](const QString& framePath) { answer(key, framePath); });
}

void KtResourceThumbnails::answer(const QString& key, const QString& framePath)
{
    const QString frame = QFileInfo(framePath).isFile() ? framePath : QString();
    m_frames.insert(key, frame);
    // Empties the queue before a callback runs, so a done that asks for the same video again is
    // answered from m_frames and leaves this loop alone.
    const QList<Waiter> waiters = m_waiting.take(key);
    if (frame.isEmpty())
        return;
    for (const Waiter& waiter : waiters) {
        if (waiter.listing != m_listing || !waiter.context)
            continue;
        const QPixmap picture = KtResourceThumbnails::picture(frame, waiter.side);
        if (!picture.isNull())
            waiter.done(picture);
    }
}
