#pragma once
// The pictures of one PDF import turned into the lesson's page pictures. The converters write their
// pictures each named with its page number; each one that is complete (the page ranges say so:
// its converter has begun the next page of its range or has ended) is read, shrunk to the screen
// when larger, and written as PNG into the lesson's resource folder on worker threads, while the
// converters go on with the next pages; pageStored tells that one more is there. The converter's
// picture is deleted as soon as it is stored or refused, so that the converter's folder holds
// one or two pictures a converter at a time. The pages are built in order from take(). The workers keep what they stored in memory up to a budget; past it take() reads the
// stored pictures back a few pages ahead on the workers, so that the memory does not grow with the
// number of pages. Stored pictures that were not taken are deleted again. Made, used and deleted
// on the GUI thread.

#include <QImage>
#include <QObject>
#include <QSet>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QThreadPool>
#include <QTimer>

#include "document/KtPdfPageRanges.h"

#include <atomic>
#include <future>
#include <memory>
#include <vector>

class KtPdfPagePictures : public QObject
{
    Q_OBJECT

public:
    // A stored page picture; path is empty when the converter's picture could not be read or
    // stored.
    struct PagePicture
    {
        QString path;
        QImage picture;
    };

    // How often the converter folder is looked at while the converter runs.
    static constexpr int kCollectIntervalMs = 50;
    // How many pictures take() has read back ahead of the page being built.
    static constexpr int kReadAhead = 3;
    // The stored pictures kept in memory until they are taken, at most, by default.
    static constexpr qint64 kKeptBytes = 256 * 1024 * 1024;

    // converterFolder: where the converters write "*.ppm" (or "*.jpg") pictures, named with the
    // page number after the last "-"; only the pages up to
    // `limit` are stored. keptBytes: the budget of pictures kept in memory. Starts looking at once.
    KtPdfPagePictures(const QString& converterFolder, const QString& resourceFolder, const QSize& screen,
                      int limit, qint64 keptBytes = kKeptBytes, QObject* parent = nullptr);
    // Waits for the workers; deletes every stored picture that was not taken.
    ~KtPdfPagePictures() override;

    // The ranges of the converters that write the pictures. Without them one converter writes
    // every page in order: a picture is complete once a later one is there.
    void setPageRanges(std::shared_ptr<KtPdfPageRanges> ranges);

    // Starts storing the pictures finished since the last look. With converterEnded every
    // picture there is finished, and the looking stops.
    void collect(bool converterEnded);
    // The converter's pictures found so far, stored or not (all of them after collect(true)).
    int count() const;
    // The picture of page index + 1 (index below the limit), waiting for it where it is not ready;
    // each index once, in increasing order. The file is then the lesson's. No path for a page the
    // converter made no picture of, or whose picture could not be read or stored.
    PagePicture take(int index);
    // Whether take(index) would not wait: the picture of page index + 1 is stored (or refused).
    bool ready(int index);

    // On a worker thread: the picture source written to target as PNG, shrunk to fit screen;
    // null when it could not be read or written.
    static QImage store(const QString& source, const QString& target, const QSize& screen);

signals:
    // A picture was stored or refused (on the GUI thread, after the worker's job).
    void pageStored();

private:
    struct StoreResult
    {
        bool stored = false;
        // What was stored, while the budget allows; else null.
        QImage kept;
    };

    struct Stored
    {
        int page = 0;   // index of the page, from 0
        QString source;
        QString target;
        std::shared_future<StoreResult> stored;
        std::future<QImage> picture;
        bool taken = false;
    };

    void readBack(size_t index);
    // The stored picture of the page index; null when there is none.
    Stored* storedPage(int index);

    const QString m_strConverterFolder;
    const QString m_strResourceFolder;
    const QSize m_screen;
    const int m_nLimit;
    const qint64 m_nKeptBudget;
    // The converter's pictures seen so far.
    QSet<QString> m_found;
    std::vector<Stored> m_stored;
    QTimer m_collectTimer;
    std::shared_ptr<KtPdfPageRanges> m_ranges;
    std::atomic<qint64> m_keptBytes{0};
    // Last member: its workers end before anything they write to goes.
    QThreadPool m_workers;
};
