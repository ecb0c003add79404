#pragma once
// The PDF import's converter run, on this worker thread: pdfinfo reads how many pages the file has
// and their sizes (pagesCounted tells the count), then pdftoppm renders page 1 alone and after it
// the other pages in ranges into a folder, one run per range and as many at once as the process
// may use cores, each page as "temp-<page>.ppm" (pdftoppm pads the number to the file's last page).
// A page is rendered at the given resolution, shrunk to fit the screen when it would be larger,
// so that no page, however large the file says it is, makes a picture larger than the screen;
// before each range the free space is checked. Each page has its own time limit; a range that
// fails (time limit, converter error) has the pages it did not finish rendered again one run a
// page, and a page that still fails (or finds no space) is left out and named in failedPages().
// pageRanges() tells the store of the pictures how far each range has come. The run ends by
// itself or at cancel(); either way processEnd comes exactly once, as the last step of the run,
// and problem() then says why nothing is to be imported. Made, started and deleted (after it has
// finished) on the GUI thread.

#include "document/KtPdfPageRanges.h"

#include <QList>
#include <QMutex>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QThread>

#include <atomic>
#include <memory>

class KtImportPDF : public QThread
{
    Q_OBJECT

public:
    static constexpr int kTimeLimitPerPageMs = 30000;
    // Kept free on the disk beyond what a page needs.
    static constexpr qint64 kDiskReserveBytes = 64 * 1024 * 1024;

    struct FailedPage
    {
        int page;        // from 1
        QString reason;  // a clause: "the converter took longer than 30 seconds"
    };

    // pagesToRender: the pages from the first on that are converted, at least 1; dpi: their
    // resolution; screen: the largest picture a page becomes. Starts nothing.
    KtImportPDF(const QString& pdfPath, const QString& outputPath, int pagesToRender, int dpi,
                const QSize& screen = QSize(1920, 1080), QObject* parent = nullptr);
    // Stops a run still going and waits for it.
    ~KtImportPDF() override;

    // Before start(): how many converters run at once, at least 1 (by default as many as the
    // process may use cores).
    void setConverterLimit(int converters);
    // Before start(): the folder where the pages' pictures are stored, whose disk must hold a
    // page's picture as the converter's folder must hold the converter's, and what is kept free on
    // both beyond it.
    void setStoreFolder(const QString& folder, qint64 reserveBytes = kDiskReserveBytes);

    // The reader's and the converter's arguments: every path absolute, so that no file name reads
    // as an option. pixels: the picture's size; an invalid one renders at the resolution.
    QStringList infoArguments() const;
    QStringList converterArguments(const KtPdfPageRanges::Range& range) const;
    // The picture a page of that size in points (width x height as shown) becomes.
    static QSize pictureSize(const QSizeF& points, int dpi, const QSize& screen);

    QString pdfPath() const { return m_strPdfPath; }
    // From any thread: the converter is killed and nothing is to be imported.
    void cancel();
    // Once processEnd has come: empty when the folder holds what the converter made of the file,
    // else why nothing is to be imported.
    QString problem() const;
    // Once processEnd has come: the pages of the file (0 when it could not be read), and those of
    // the pages asked for that were left out, in page order.
    int pageCount() const;
    QList<FailedPage> failedPages() const;
    // The ranges and how far each has come, for the store of the pictures; valid for the life of
    // whoever holds it.
    std::shared_ptr<KtPdfPageRanges> pageRanges() const { return m_ranges; }

signals:
    // Once the page count is read (0 when the file could not be read), before any page is done.
    void pagesCounted(int pageCount);
    void processEnd(QString outputPath);

protected:
    void run() override;

private:
    // False, with m_strProblem set, when the run is to end with nothing to import.
    bool readPageSizes(QList<QSizeF>& sizes);
    // Empty when the page has room on every disk folder, else why not.
    QString missingSpace(const QSize& pixels) const;
    // On a converter thread: the range rendered, and what it did not finish rendered again page
    // by page.
    void convertRange(const KtPdfPageRanges::Range& range);
    // One converter run over range; the reason its pages are left out, "" when it did well.
    // cutShort: it was stopped or crashed, so the picture it was writing may be incomplete. A
    // failure that ends the whole import is set as the problem (and "" returned).
    QString runConverter(const KtPdfPageRanges::Range& range, bool* cutShort = nullptr);
    void setProblem(const QString& problem);
    void addFailed(int first, int last, const QString& reason);

    const QString m_strPdfPath;
    const QString m_strOutputPath;
    const int m_nPages;
    const int m_nDpi;
    const QSize m_screen;
    QString m_storeFolder;
    qint64 m_diskReserve = kDiskReserveBytes;
    int m_converters = 0;   // 0: as many as cores
    std::atomic_bool m_cancel{false};
    std::shared_ptr<KtPdfPageRanges> m_ranges = std::make_shared<KtPdfPageRanges>();
    // Written by the run (its converter threads under m_mutex) before processEnd, read after it.
    mutable QMutex m_mutex;
    QString m_strProblem;
    int m_pageCount = 0;
    QList<FailedPage> m_failed;
};
