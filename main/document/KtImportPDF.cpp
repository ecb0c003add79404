#include "document/KtImportPDF.h"

#include "document/KtDocumentLog.h"

#include "platform/PdfPages.h"
#include "platform/ProgramRunner.h"

#include <QFileInfo>
#include <QStorageInfo>

#include <algorithm>
#include <cmath>

namespace {

const char kPicturePrefix[] = "/temp-%1";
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

void KtImportPDF::setStoreFolder(const QString& folder, qint64 reserveBytes)
{
    m_storeFolder = folder;
    m_diskReserve = reserveBytes;
}

QStringList KtImportPDF::infoArguments() const
{
    return Platform::PdfPages::infoArguments(m_strPdfPath, m_nPages);
}

QStringList KtImportPDF::converterArguments(int page, const QSize& pixels) const
{
    // A page whose size the reader did not give: its longer side as long as the screen's.
    const QString prefix = QString::fromLatin1(kPicturePrefix).arg(page, 3, 10, QLatin1Char('0'));
    return Platform::PdfPages::converterArguments(m_strPdfPath, page, page, pixels,
                                                  std::max(m_screen.width(), m_screen.height()),
                                                  Platform::PdfPages::Format::Ppm, true, m_strOutputPath + prefix);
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
    return m_strProblem;
}

int KtImportPDF::pageCount() const
{
    return m_pageCount;
}

QList<KtImportPDF::FailedPage> KtImportPDF::failedPages() const
{
    return m_failed;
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

void KtImportPDF::run()
{
    using Outcome = Platform::ProgramRun::Outcome;
    const QString file = QFileInfo(m_strPdfPath).fileName();
    QList<QSizeF> sizes;
    if (readPageSizes(sizes)) {
        for (int page = 1; page <= sizes.size(); ++page) {
            if (m_cancel) {
                m_strProblem = tr("The import of '%1' was cancelled. Nothing was imported.").arg(file);
                break;
            }
            const QSizeF points = sizes.at(page - 1);
            const QSize pixels = points.isValid() && !points.isEmpty() ? pictureSize(points, m_nDpi, m_screen) : QSize();
            const QString noSpace = missingSpace(pixels.isValid() ? pixels : m_screen);
            if (!noSpace.isEmpty()) {
                // The pages after it need the space as much.
                for (int rest = page; rest <= sizes.size(); ++rest)
                    m_failed << FailedPage{rest, noSpace};
                break;
            }
            const Platform::ProgramRun converted = Platform::programRunner().run(
                QLatin1String(Platform::PdfPages::kConverterProgram), converterArguments(page, pixels), kTimeLimitPerPageMs, &m_cancel);
            if (converted.outcome == Outcome::Finished) {
                if (!converted.succeeded()) {
                    qCWarning(lcDocument).noquote() << converted.problem;
                    m_failed << FailedPage{page, tr("the converter could not render it")};
                }
                continue;
            }
            if (converted.outcome == Outcome::TimedOut) {
                m_failed << FailedPage{page, tr("the converter took longer than %1 seconds").arg(seconds(kTimeLimitPerPageMs))};
                continue;
            }
            if (converted.outcome == Outcome::Crashed) {
                // The picture it was writing may be cut short: the store reads it or refuses it.
                m_failed << FailedPage{page, tr("the converter crashed on it")};
                continue;
            }
            if (converted.outcome == Outcome::NotInstalled)
                m_strProblem = tr("The PDF converter pdftoppm is not installed (Debian package poppler-utils). "
                                  "Nothing was imported.");
            else if (converted.outcome == Outcome::Cancelled)
                m_strProblem = tr("The import of '%1' was cancelled. Nothing was imported.").arg(file);
            else
                m_strProblem =
                    tr("The PDF converter could not be started: %1 Nothing was imported.").arg(converted.problem);
            break;
        }
    }
    if (!m_strProblem.isEmpty())
        qCWarning(lcDocument).noquote() << m_strProblem;
    for (const FailedPage& failed : qAsConst(m_failed))
        qCWarning(lcDocument).noquote() << "PDF page" << failed.page << "of" << m_strPdfPath << "left out:" << failed.reason;
    qCDebug(lcDocument) << "PDF pictures in" << m_strOutputPath;
    emit processEnd(m_strOutputPath);
}
