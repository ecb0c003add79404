#include "document/KtImportPDF.h"

#include "document/KtDocumentLog.h"

#include "platform/PdfPages.h"
#include "platform/ProgramRunner.h"
#include "platform/UsableCores.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QStorageInfo>
#include <QThreadPool>

#include <algorithm>
#include <cmath>

namespace {

const char kPicturePrefix[] = "/temp";
// A PPM picture: three bytes a pixel, a short header.
constexpr qint64 kPictureBytesPerPixel = 3;
// What the stored page picture takes at most (PNG of four bytes a pixel, uncompressed).
constexpr qint64 kStoredBytesPerPixel = 4;

QString seconds(int ms)
{
    return QString::number(ms / 1000);
}

} // namespace

KtImportPDF::KtImportPDF(const QString& pdfPath, const QString& outputPath, int pagesToRender, int dpi,
                         const QSize& screen, QObject* parent)
    : QThread(parent)
    , m_strPdfPath(pdfPath)
    , m_strOutputPath(outputPath)
    , m_nPages(std::max(1, pagesToRender))
    , m_nDpi(std::max(1, dpi))
    , m_screen(screen.expandedTo(QSize(1, 1)))
{
}

KtImportPDF::~KtImportPDF()
{
    cancel();
    wait();
}

void KtImportPDF::setConverterLimit(int converters)
{
    m_converters = std::max(1, converters);
}

void KtImportPDF::setStoreFolder(const QString& folder, qint64 reserveBytes)
{
    m_storeFolder = folder;
    m_diskReserve = reserveBytes;
}

QStringList KtImportPDF::infoArguments() const
{
    return Platform::PdfPages::infoArguments(m_strPdfPath, m_nPages);
}

QStringList KtImportPDF::converterArguments(const KtPdfPageRanges::Range& range) const
{
    // A page whose size the reader did not give: its longer side as long as the screen's.
    return Platform::PdfPages::converterArguments(m_strPdfPath, range.first, range.last, range.pixels,
                                                  std::max(m_screen.width(), m_screen.height()),
                                                  Platform::PdfPages::Format::Ppm, false,
                                                  m_strOutputPath + QLatin1String(kPicturePrefix));
}

QSize KtImportPDF::pictureSize(const QSizeF& points, int dpi, const QSize& screen)
{
    // As the converter rounds a page at a resolution: up, to whole pixels.
    const auto pixels = [dpi](double value) {
        return int(std::min(1.0e6, std::max(1.0, std::ceil(value * dpi / 72.0))));
    };
    const QSize natural(pixels(points.width()), pixels(points.height()));
    if (natural.width() <= screen.width() && natural.height() <= screen.height())
        return natural;
    return natural.scaled(screen, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

void KtImportPDF::cancel()
{
    m_cancel = true;
}

QString KtImportPDF::problem() const
{
    QMutexLocker lock(&m_mutex);
    return m_strProblem;
}

int KtImportPDF::pageCount() const
{
    return m_pageCount;
}

QList<KtImportPDF::FailedPage> KtImportPDF::failedPages() const
{
    QMutexLocker lock(&m_mutex);
    return m_failed;
}

void KtImportPDF::setProblem(const QString& problem)
{
    QMutexLocker lock(&m_mutex);
    // The first reason is the one the teacher is told; the others follow from it.
    if (m_strProblem.isEmpty())
        m_strProblem = problem;
}

void KtImportPDF::addFailed(int first, int last, const QString& reason)
{
    QMutexLocker lock(&m_mutex);
    for (int page = first; page <= last; ++page)
        m_failed << FailedPage{page, reason};
}

bool KtImportPDF::readPageSizes(QList<QSizeF>& sizes)
{
    using Outcome = Platform::ProgramRun::Outcome;
    const QString file = QFileInfo(m_strPdfPath).fileName();
    const Platform::ProgramRun read =
        Platform::programRunner().run(QLatin1String(Platform::PdfPages::kInfoProgram), infoArguments(), kTimeLimitPerPageMs, &m_cancel);
    switch (read.outcome) {
    case Outcome::Finished:
        break;
    case Outcome::NotInstalled:
        m_strProblem = tr("The PDF reader pdfinfo is not installed (Debian package poppler-utils). Nothing was "
                          "imported.");
        return false;
    case Outcome::Cancelled:
        m_strProblem = tr("The import of '%1' was cancelled. Nothing was imported.").arg(file);
        return false;
    case Outcome::TimedOut:
        m_strProblem = tr("Reading '%1' took longer than %2 seconds and was stopped. Nothing was imported.")
                           .arg(file, seconds(kTimeLimitPerPageMs));
        return false;
    case Outcome::Crashed:
        m_strProblem = tr("The PDF reader crashed on '%1'. Nothing was imported.").arg(file);
        return false;
    case Outcome::FailedToStart:
        m_strProblem = tr("The PDF reader could not be started: %1 Nothing was imported.").arg(read.problem);
        return false;
    }
    // A file the reader refuses has no pages: the receiver says that it cannot be converted.
    if (!read.succeeded()) {
        qCWarning(lcDocument).noquote() << read.problem;
        return true;
    }
    const Platform::PdfPages::Info info = Platform::PdfPages::readInfo(read.output, m_nPages);
    m_pageCount = info.pageCount;
    sizes = info.sizes;
    return true;
}

QString KtImportPDF::missingSpace(const QSize& pixels) const
{
    const qint64 area = qint64(pixels.width()) * pixels.height();
    const auto fits = [this](const QString& folder, qint64 bytes) {
        const QStorageInfo volume(folder);
        return folder.isEmpty() || !volume.isValid() || volume.bytesAvailable() >= bytes + m_diskReserve;
    };
    if (!fits(m_strOutputPath, area * kPictureBytesPerPixel) || !fits(m_storeFolder, area * kStoredBytesPerPixel))
        return tr("there is not enough free disk space");
    return QString();
}

namespace {

// The page a converter's picture is of: "temp-07.ppm" is page 7; 0 for another name.
int pageOfPicture(const QString& name)
{
    if (!name.startsWith(QLatin1String("temp-")) || !name.endsWith(QLatin1String(".ppm")))
        return 0;
    return name.mid(5, name.size() - 9).toInt();
}

// The converter's pictures in folder, by page.
QHash<int, QString> picturesIn(const QString& folder)
{
    QHash<int, QString> pictures;
    for (const QString& name : QDir(folder).entryList({QStringLiteral("temp-*.ppm")}, QDir::Files)) {
        if (const int page = pageOfPicture(name))
            pictures.insert(page, folder + QLatin1Char('/') + name);
    }
    return pictures;
}

} // namespace

QString KtImportPDF::runConverter(const KtPdfPageRanges::Range& range, bool* cutShort)
{
    using Outcome = Platform::ProgramRun::Outcome;
    const int pages = range.last - range.first + 1;
    const Platform::ProgramRun converted =
        Platform::programRunner().run(QLatin1String(Platform::PdfPages::kConverterProgram), converterArguments(range),
                                      kTimeLimitPerPageMs * pages, &m_cancel);
    const QString file = QFileInfo(m_strPdfPath).fileName();
    if (cutShort)
        *cutShort = converted.outcome == Outcome::TimedOut || converted.outcome == Outcome::Crashed;
    switch (converted.outcome) {
    case Outcome::Finished:
        if (converted.succeeded())
            return QString();
        qCWarning(lcDocument).noquote() << converted.problem;
        return tr("the converter could not render it");
    case Outcome::TimedOut:
        return tr("the converter took longer than %1 seconds").arg(seconds(kTimeLimitPerPageMs));
    case Outcome::Crashed:
        return tr("the converter crashed on it");
    case Outcome::NotInstalled:
        setProblem(tr("The PDF converter pdftoppm is not installed (Debian package poppler-utils). Nothing was "
                      "imported."));
        break;
    case Outcome::Cancelled:
        setProblem(tr("The import of '%1' was cancelled. Nothing was imported.").arg(file));
        break;
    case Outcome::FailedToStart:
        setProblem(tr("The PDF converter could not be started: %1 Nothing was imported.").arg(converted.problem));
        break;
    }
    // Nothing more is to be rendered.
    m_cancel = true;
    return QString();
}

void KtImportPDF::convertRange(const KtPdfPageRanges::Range& range)
{
    if (m_cancel)
        return;
    const QString noSpace = missingSpace(range.pixels.isValid() ? range.pixels : m_screen);
    if (!noSpace.isEmpty()) {
        addFailed(range.first, range.last, noSpace);
        return;
    }
    m_ranges->begin(range);
    bool cutShort = false;
    const QString failed = runConverter(range, &cutShort);
    // A converter stopped by a cancel leaves the page it was writing cut short: its range is not
    // ended, so that the store takes none of what it had not finished.
    if (m_cancel)
        return;
    if (failed.isEmpty() || range.first == range.last) {
        if (!failed.isEmpty())
            addFailed(range.first, range.last, failed);
        m_ranges->end(range);
        return;
    }
    // What the run finished stays. The pages it did not reach are rendered again one at a time,
    // and so is the page it was writing when it was stopped or crashed, whose picture may be cut
    // short: the store has not taken that one, since no later page of the range has begun.
    const QHash<int, QString> present = picturesIn(m_strOutputPath);
    QList<int> again;
    int lastBegun = 0;
    for (int page = range.first; page <= range.last; ++page) {
        if (m_ranges->seen(page) || present.contains(page))
            lastBegun = page;
        else
            again << page;
    }
    if (lastBegun > 0 && cutShort) {
        QFile::remove(present.value(lastBegun));
        again.prepend(lastBegun);
    }
    qCInfo(lcDocument).noquote() << "PDF pages" << range.first << "to" << range.last << "of" << m_strPdfPath << ":"
                                 << failed << "; rendering" << again << "again one by one";
    std::sort(again.begin(), again.end());
    for (int page : qAsConst(again))
        m_ranges->begin(KtPdfPageRanges::Range{page, page, range.pixels});
    m_ranges->end(range);
    for (int page : qAsConst(again)) {
        if (m_cancel)
            return;
        const KtPdfPageRanges::Range single{page, page, range.pixels};
        const QString why = runConverter(single);
        if (!why.isEmpty())
            addFailed(page, page, why);
        m_ranges->end(single);
    }
}

void KtImportPDF::run()
{
    const QString file = QFileInfo(m_strPdfPath).fileName();
    QList<QSizeF> sizes;
    const bool read = readPageSizes(sizes);
    emit pagesCounted(read ? m_pageCount : 0);
    if (read && !sizes.isEmpty()) {
        QList<QSize> pixels;
        for (const QSizeF& points : qAsConst(sizes))
            pixels << (points.isValid() && !points.isEmpty() ? pictureSize(points, m_nDpi, m_screen) : QSize());
        const int converters = m_converters > 0 ? m_converters : Platform::usableCores();
        QList<KtPdfPageRanges::Range> ranges = KtPdfPageRanges::plan(pixels, converters);
        // Page 1 alone first, with the cores to itself, so that the teacher sees it soonest; the
        // other ranges after it, side by side.
        if (ranges.size() > 1 && ranges.first().last == 1)
            convertRange(ranges.takeFirst());
        QThreadPool pool;
        pool.setMaxThreadCount(std::max(1, std::min(converters, int(ranges.size()))));
        for (const KtPdfPageRanges::Range& range : qAsConst(ranges))
            pool.start([this, range] { convertRange(range); });
        pool.waitForDone();
        if (m_cancel)
            setProblem(tr("The import of '%1' was cancelled. Nothing was imported.").arg(file));
    }
    {
        QMutexLocker lock(&m_mutex);
        std::sort(m_failed.begin(), m_failed.end(),
                  [](const FailedPage& a, const FailedPage& b) { return a.page < b.page; });
    }
    const QString why = problem();
    if (!why.isEmpty())
        qCWarning(lcDocument).noquote() << why;
    for (const FailedPage& failed : failedPages())
        qCWarning(lcDocument).noquote() << "PDF page" << failed.page << "of" << m_strPdfPath << "left out:" << failed.reason;
    qCDebug(lcDocument) << "PDF pictures in" << m_strOutputPath;
    emit processEnd(m_strOutputPath);
}
