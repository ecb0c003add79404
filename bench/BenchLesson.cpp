/*
 * Builds a synthetic lesson in memory, writes it through a FileService while timing the work, and
 * can pack the result into a document. Stroke records and pictures are made before the clock
 * starts, so the timings cover only the service's requests. Pages and batches are queued and
 * flushed first, then the strokes of the remaining pages go one by one and are flushed again.
 * Packing copies the working folder only after that last flush.
 */
#include "BenchLesson.h"

#include "BenchFileService.h"
#include "BenchSupport.h"

#include "document/KtZipFile.h"

#include "service/FileService.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QRandomGenerator>

namespace Bench {
namespace {

constexpr int kInksPerPage = 200;
constexpr int kSegmentsPerInk = 60;
constexpr int kPictures = 20;
constexpr int kSinglePages = 3;   // pages written one record per request, as strokes arrive

// A photograph-like picture of about 500 KB: JPEG data, which deflate barely shrinks.
QByteArray picture(QRandomGenerator& random)
{
    QImage image(1400, 1000, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        // Format_RGB32 stores one 32-bit QRgb per pixel, so a scan line can be written as an array
        // of them.
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = qRgb((x + int(random.bounded(90))) % 256, (y + int(random.bounded(90))) % 256,
                           int(random.bounded(256)));
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 60);
    if (bytes.isEmpty()) {   // no JPEG writer: random bytes compress no better
        bytes.resize(500 * 1024);
        for (char& c : bytes)
            c = char(random.bounded(256));
    }
    return bytes;
}

} // namespace

QString lessonPageId(int p)
{
    // Pads to two digits: 7 gives "page-07" and the last index, 98, gives "page-98".
    return QStringLiteral("page-%1").arg(p, 2, 10, QLatin1Char('0'));
}

LessonWrite writeLesson(FileService& service, QRandomGenerator& random)
{
    LessonWrite written;
    const QString working = service.getWorkingPath();
    // The document: pages with their files, then the strokes of every page in one batch each.
    QStringList pages;
    QList<QStringList> records;
    for (int p = 0; p < kLessonPages; ++p) {
        pages.append(lessonPageId(p));
        QStringList page;
        for (int i = 0; i < kInksPerPage; ++i)
            page.append(inkRecord(random, QStringLiteral("%1-ink-%2").arg(pages.last()).arg(i), kSegmentsPerInk));
        records.append(page);
    }
    // QFile::open creates no folders, so the picture writes below need this one first.
    QDir(working).mkdir("Resources");
    for (int i = 0; i < kPictures; ++i) {
        QFile file(QStringLiteral("%1/Resources/picture-%2.jpg").arg(working).arg(i));
        const QByteArray bytes = picture(random);
        written.pictureBytes += bytes.size();
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return {};
    }

    QElapsedTimer timer;
    timer.start();
    QString slideList;
    service.createFile(pages.first(), "Anonymous", QString());
    for (int p = 0; p < kLessonPages; ++p) {
        // The list grows with each page, so addPage gets all pages so far: for p = 1 it is
        // "page-00;page-01;".
        slideList += pages.at(p) + ';';
        // Page 0 was already given to createFile.
        if (p > 0)
            service.addPage(slideList, "Anonymous", p, pages.at(p));
        service.createEmptySlideFiles(pages.at(p), QSizeF(1920, 1080));
        // One picture each for pages 0 to 19; later pages have none.
        if (p < kPictures)
            service.addRelation(pages.at(p), QStringLiteral("Resources/picture-%1.jpg").arg(p), QStringLiteral("pic-%1").arg(p));
    }
    for (int p = kSinglePages; p < kLessonPages; ++p)
        service.addMultipleElements(pages.at(p), records.at(p));
    // Read before the flush, so it also covers the page creation and relations above.
    written.queuedNs = timer.nsecsElapsed();
    service.flush();
    written.batchSeconds = timer.nsecsElapsed() / 1e9;
    // (99 - 3) * 200 = 19,200 records.
    written.batchRecords = (kLessonPages - kSinglePages) * kInksPerPage;

    // Starts again from zero, keeping the batches out of singleSeconds.
    timer.restart();
    for (int p = 0; p < kSinglePages; ++p) {
        for (const QString& record : records.at(p))
            service.addElement(pages.at(p), record);
    }
    service.flush();
    written.singleSeconds = timer.nsecsElapsed() / 1e9;
    written.singleRecords = kSinglePages * kInksPerPage;
    written.pages = kLessonPages;
    written.inkRecords = kLessonPages * kInksPerPage;
    written.pictures = kPictures;
    return written;
}

QString packLesson(const QString& folder)
{
    // The fixed seed repeats the same random sequence on each run; reordering the draws in
    // writeLesson would change the lesson.
    QRandomGenerator random(20240501);
    FileServiceWorld world;
    if (writeLesson(world.service, random).pages == 0)
        return {};
    const QString staging = folder + "/Lesson";
    if (!FileService::copyDirectory(world.service.getWorkingPath(), staging))
        return {};
    if (!KtZipFile::persistantDocument(staging))
        return {};
    return staging + ".KTF";
}

} // namespace Bench
