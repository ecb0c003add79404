/*
 * Serves photos from a cache and reads the absent ones one at a time on a worker thread. photo()
 * queues a path and readNext() hands the front one to the worker; took() brings the result back to
 * the GUI thread, stores it or marks it refused, and starts the next. Only read() runs on the
 * worker, so the members need no lock.
 */
#include "RosterPhotos.h"

#include "platform/PictureLimit.h"

#include <QImageReader>
#include <QLoggingCategory>

#include <algorithm>

namespace {

Q_LOGGING_CATEGORY(lcPhotos, "kt.tools.pickout.photos", QtInfoMsg)

} // namespace

RosterPhotos::RosterPhotos(const QSize& box, int keptKilobytes, QObject* parent)
    : QObject(parent)
    , m_box(box.expandedTo(QSize(1, 1)))
{
    m_kept.setMaxCost(std::max(1, keptKilobytes));
    m_reader.setMaxThreadCount(1);
}

RosterPhotos::~RosterPhotos()
{
    m_waiting.clear();
    // Waits so that the worker cannot post its result to an object already destroyed.
    m_reader.waitForDone();
}

QPixmap RosterPhotos::photo(const QString& path)
{
    // A refused path stays refused for this object's lifetime, so a bad file is not read at every
    // repaint.
    if (path.isEmpty() || m_refused.contains(path))
        return QPixmap();
    if (const QPixmap* kept = m_kept.object(path))
        return *kept;
    // A path being read is not queued twice; one already waiting moves to the front.
    if (path != m_reading) {
        const auto waiting = std::find(m_waiting.begin(), m_waiting.end(), path);
        if (waiting != m_waiting.end())
            m_waiting.erase(waiting);
        m_waiting.push_front(path);
        while (m_waiting.size() > size_t(kMaxWaiting))
            m_waiting.pop_back();
        readNext();
    }
    return QPixmap();
}

void RosterPhotos::readNext()
{
    if (!m_reading.isEmpty() || m_waiting.empty())
        return;
    m_reading = m_waiting.front();
    m_waiting.pop_front();
    // Path and box are captured as copies, and the picture returns by a queued call because a
    // QPixmap belongs on the GUI thread.
    m_reader.start([this, path = m_reading, box = m_box] {
        QString why;
        const QImage picture = read(path, box, &why);
        QMetaObject::invokeMethod(this, [this, path, picture, why] { took(path, picture, why); }, Qt::QueuedConnection);
    });
}

void RosterPhotos::took(const QString& path, const QImage& picture, const QString& why)
{
    // Cleared first, or readNext() below would return at once and reading would stall.
    m_reading.clear();
    ++m_filesRead;
    if (picture.isNull()) {
        qCWarning(lcPhotos).noquote() << "The photo" << path << "is not shown:" << why;
        m_refused.insert(path);
    } else {
        auto* kept = new QPixmap(QPixmap::fromImage(picture));
        // Four bytes a pixel: a 400 x 400 photo costs 625. The cache owns the pixmap from here and
        // may delete it at once, so it is not used afterwards.
        m_kept.insert(path, kept, std::max(1, int(kept->width() * kept->height() * 4 / 1024)));
        emit photoReady(path);
    }
    readNext();
}

namespace {

// The picture the reader decodes before it scales to box. JPEG is decoded at an eighth of its size
// where that still covers the box; the other formats are decoded whole.
QSize decodedSize(const QImageReader& reader, const QSize& size, const QSize& box)
{
    // For a 200 x 200 box, a 4000 x 3000 JPEG counts as 500 x 375; one of 1500 x 1500 counts
    // whole.
    if (reader.format() == "jpeg" && size.width() >= 8 * box.width() && size.height() >= 8 * box.height())
        return size / 8;
    return size;
}

} // namespace

QImage RosterPhotos::read(const QString& path, const QSize& box, QString* why)
{
    QImageReader reader(path);
    const QSize size = reader.size();
    if (size.isValid() && !Platform::pictureSizeWithinLimit(decodedSize(reader, size, box))) {
        *why = QStringLiteral("its %1 x %2 pixels are more than the %3 the program reads")
                   .arg(size.width()).arg(size.height()).arg(Platform::kMaxPicturePixels);
        return QImage();
    }
    // Decoded at the size it is shown at, where the format allows it (JPEG does).
    if (size.isValid())
        reader.setScaledSize(box);
    QImage picture = reader.read();
    if (picture.isNull()) {
        *why = reader.errorString();
        return QImage();
    }
    if (picture.size() != box)
        picture = picture.scaled(box, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return picture;
}
