#include "document/KtPdfPagePictures.h"

#include "document/KtDocumentLog.h"
#include "utils/PictureFile.h"

#include "platform/KtCheck.h"
#include "platform/PictureLimit.h"
#include "platform/UsableCores.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QUuid>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <functional>

namespace {

QString newPdfPictureName()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral(".png");
}

// "temp-007.ppm" is page 7, from 1; 0 for a name without a page number.
int pageNumberOf(const QFileInfo& picture)
{
    return picture.completeBaseName().section(QLatin1Char('-'), -1).toInt();
}

// Runs job on pool; its result comes through the future, and then `after` runs (on the worker).
template <typename Result, typename Job>
std::future<Result> runOn(QThreadPool& pool, Job job, std::function<void()> after = {})
{
    auto task = std::make_shared<std::packaged_task<Result()>>(std::move(job));
    std::future<Result> result = task->get_future();
    pool.start([task, after = std::move(after)] {
        (*task)();
        if (after)
            after();
    });
    return result;
}

// Takes bytes out of the budget when they fit.
bool reserve(std::atomic<qint64>& kept, qint64 bytes, qint64 budget)
{
    qint64 now = kept.load();
    while (now + bytes <= budget) {
        if (kept.compare_exchange_weak(now, now + bytes))
            return true;
    }
    return false;
}

// What readConverterPpm made of a file.
struct PpmRead
{
    bool taken = false;   // false: not a picture of 8-bit binary PPM, for the general reader
    QSize announced;      // the header's size
    QImage picture;       // null when it was refused or cut short
    QString problem;
};

// The converter's binary PPM ("P6", one byte a channel) read straight into rows of three bytes a
// pixel: one read a row, none of the general reader's conversion of each pixel. Any other
// file is left to the general reader.
PpmRead readConverterPpm(const QString& path)
{
    PpmRead read;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return read;
    // "P6", width, height and the largest value, each after white space or a comment line, then
    // one white space character before the pixels.
    const QByteArray head = file.peek(512);
    if (!head.startsWith("P6"))
        return read;
    int at = 2;
    const auto number = [&head, &at]() -> long long {
        for (;;) {
            while (at < head.size() && std::isspace(static_cast<unsigned char>(head.at(at))))
                ++at;
            if (at < head.size() && head.at(at) == '#') {
                while (at < head.size() && head.at(at) != '\n')
                    ++at;
                continue;
            }
            break;
        }
        long long value = -1;
        while (at < head.size() && std::isdigit(static_cast<unsigned char>(head.at(at))) && value < (1LL << 40))
            value = std::max(0LL, value) * 10 + (head.at(at++) - '0');
        return value;
    };
    const long long width = number();
    const long long height = number();
    const long long largest = number();
    if (width <= 0 || height <= 0 || largest != 255 || at >= head.size()
        || !std::isspace(static_cast<unsigned char>(head.at(at))))
        return read;
    read.taken = true;
    read.announced = QSize(int(std::min(width, 1LL << 30)), int(std::min(height, 1LL << 30)));
    if (width > (1LL << 30) || height > (1LL << 30) || !Platform::pictureSizeWithinLimit(read.announced))
        return read;
    QImage picture(read.announced, QImage::Format_RGB888);
    if (picture.isNull() || !file.seek(at + 1)) {
        read.problem = QStringLiteral("no memory for it");
        return read;
    }
    const qint64 row = qint64(width) * 3;
    for (int y = 0; y < picture.height(); ++y) {
        if (file.read(reinterpret_cast<char*>(picture.scanLine(y)), row) != row) {
            read.problem = QStringLiteral("it is cut short");
            return read;
        }
    }
    read.picture = std::move(picture);
    return read;
}

} // namespace

KtPdfPagePictures::KtPdfPagePictures(const QString& converterFolder, const QString& resourceFolder,
                                     const QSize& screen, int limit, qint64 keptBytes, QObject* parent)
    : QObject(parent)
    , m_strConverterFolder(converterFolder)
    , m_strResourceFolder(resourceFolder)
    , m_screen(screen)
    , m_nLimit(std::max(0, limit))
    , m_nKeptBudget(keptBytes)
{
    QDir().mkpath(m_strResourceFolder);
    // The converters share the cores with these workers.
    m_workers.setMaxThreadCount(std::max(1, Platform::usableCores() - 1));
    connect(&m_collectTimer, &QTimer::timeout, this, [this] { collect(false); });
    m_collectTimer.start(kCollectIntervalMs);
}

KtPdfPagePictures::~KtPdfPagePictures()
{
    m_collectTimer.stop();
    m_workers.waitForDone();
    for (const Stored& stored : m_stored) {
        if (!stored.taken)
            QFile::remove(stored.target);
    }
}

void KtPdfPagePictures::setPageRanges(std::shared_ptr<KtPdfPageRanges> ranges)
{
    m_ranges = std::move(ranges);
}

void KtPdfPagePictures::collect(bool converterEnded)
{
    const QFileInfoList entries = QDir(m_strConverterFolder)
                                      .entryInfoList({QStringLiteral("*.ppm"), QStringLiteral("*.jpg")}, QDir::Files,
                                                     QDir::Name);
    if (!m_ranges)
        m_ranges = std::make_shared<KtPdfPageRanges>();
    QSet<int> present;
    for (const QFileInfo& entry : entries)
        present.insert(pageNumberOf(entry));
    for (int page : qAsConst(present))
        m_ranges->noteSeen(page);
    // The pictures already seen are deleted once stored, or are being stored: those are skipped.
    // A picture its converter is still writing waits for the next look.
    for (const QFileInfo& entry : entries) {
        const QString source = entry.absoluteFilePath();
        if (m_found.contains(source) || !(converterEnded || m_ranges->complete(pageNumberOf(entry), present)))
            continue;
        m_found.insert(source);
        const int page = pageNumberOf(entry) - 1;
        if (page < 0 || page >= m_nLimit) {
            QFile::remove(source);
            continue;
        }
        Stored stored;
        stored.page = page;
        stored.source = source;
        stored.target = m_strResourceFolder + QLatin1Char('/') + newPdfPictureName();
        std::atomic<qint64>* kept = &m_keptBytes;
        // Told on the GUI thread once the result is in the future. The workers end before this
        // object goes, and a queued call to an object gone is dropped.
        const auto told = [this] { QMetaObject::invokeMethod(this, &KtPdfPagePictures::pageStored, Qt::QueuedConnection); };
        stored.stored = runOn<StoreResult>(m_workers, [source, target = stored.target, screen = m_screen, kept,
                                                       budget = m_nKeptBudget] {
                            StoreResult result;
                            QImage picture = store(source, target, screen);
                            // Stored or refused, the converter's picture has done its part.
                            QFile::remove(source);
                            result.stored = !picture.isNull();
                            if (result.stored && reserve(*kept, picture.sizeInBytes(), budget))
                                result.kept = std::move(picture);
                            return result;
                        }, told).share();
        m_stored.push_back(std::move(stored));
    }
    if (converterEnded)
        m_collectTimer.stop();
}

int KtPdfPagePictures::count() const
{
    return m_found.size();
}

KtPdfPagePictures::Stored* KtPdfPagePictures::storedPage(int index)
{
    for (Stored& stored : m_stored) {
        if (stored.page == index)
            return &stored;
    }
    return nullptr;
}

KtPdfPagePictures::PagePicture KtPdfPagePictures::take(int index)
{
    KT_CHECK(index >= 0 && index < m_nLimit, return {});
    Stored* page = storedPage(index);
    if (!page)
        return {};
    KT_CHECK(!page->taken, return {});
    const size_t first = size_t(page - m_stored.data());
    for (size_t ahead = first; ahead < std::min(m_stored.size(), first + kReadAhead + 1); ++ahead)
        readBack(ahead);
    Stored& stored = m_stored[first];
    const StoreResult result = stored.stored.get();
    QImage picture = stored.picture.get();
    // The budget and the memory are free again once the board has the picture.
    m_keptBytes -= result.kept.sizeInBytes();
    stored.stored = {};
    if (!result.stored) {
        qCWarning(lcDocument) << "The page picture" << stored.source
                              << "could not be read or stored; its page stays empty.";
        return {};
    }
    stored.taken = true;
    // A picture that cannot be read back is read by the board from its file.
    return {stored.target, picture};
}

bool KtPdfPagePictures::ready(int index)
{
    Stored* page = storedPage(index);
    return page && !page->taken && page->stored.valid()
           && page->stored.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void KtPdfPagePictures::readBack(size_t index)
{
    Stored& stored = m_stored[index];
    if (stored.picture.valid())
        return;
    // Started after the store of the same picture, so that on the workers it waits for no job
    // queued behind it.
    stored.picture = runOn<QImage>(m_workers, [result = stored.stored, target = stored.target] {
        const StoreResult& stored = result.get();
        if (!stored.stored)
            return QImage();
        return stored.kept.isNull() ? QImage(target) : stored.kept;
    });
}

QImage KtPdfPagePictures::store(const QString& source, const QString& target, const QSize& screen)
{
    PpmRead ppm = readConverterPpm(source);
    QImage image;
    if (ppm.taken) {
        if (!Platform::pictureSizeWithinLimit(ppm.announced)) {
            qCWarning(lcDocument) << "The page picture" << source << "of" << ppm.announced << "is above the picture limit.";
            return QImage();
        }
        if (ppm.picture.isNull()) {
            qCWarning(lcDocument) << "The page picture" << source << "could not be read:" << ppm.problem;
            return QImage();
        }
        image = std::move(ppm.picture);
    } else {
        QImageReader reader(source);
        const QSize announced = reader.size();
        if (announced.isValid() && !Platform::pictureSizeWithinLimit(announced)) {
            qCWarning(lcDocument) << "The page picture" << source << "of" << announced << "is above the picture limit.";
            return QImage();
        }
        image = reader.read();
        if (image.isNull()) {
            qCWarning(lcDocument) << "The page picture" << source << "could not be read:" << reader.errorString();
            return QImage();
        }
    }
    if (image.width() > screen.width() || image.height() > screen.height())
        image = image.scaled(std::min(image.width(), screen.width()), std::min(image.height(), screen.height()),
                             Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // Every page picture belongs to the lesson: the converter folder is emptied by the next
    // import.
    QFile file(target);
    const bool written = file.open(QIODevice::WriteOnly) && PictureFile::writeQuickPng(image, &file) && file.flush();
    file.close();
    if (!written || file.error() != QFileDevice::NoError) {
        qCWarning(lcDocument) << "The page picture" << source << "could not be stored in" << target << ":"
                              << file.errorString();
        file.remove();
        return QImage();
    }
    // The board draws 32-bit pixels: converted here, on the worker, not on the GUI thread when
    // the page is built.
    if (image.format() == QImage::Format_RGB888)
        image = image.convertToFormat(QImage::Format_RGB32);
    return image;
}
