#include "document/KtImportPDF.h"

#include "document/KtDocumentLog.h"

#include "platform/ProgramRunner.h"

#include <QFileInfo>

#include <algorithm>

namespace {

const char kPdfConverter[] = "pdftoppm";
const char kPicturePrefix[] = "/temp";

} // namespace

KtImportPDF::KtImportPDF(const QString& pdfPath, const QString& outputPath, int pagesToRender, int dpi,
                         QObject* parent)
    : QThread(parent)
    , m_strPdfPath(pdfPath)
    , m_strOutputPath(outputPath)
    , m_nPages(std::max(1, pagesToRender))
    , m_nDpi(std::max(1, dpi))
{
}

KtImportPDF::~KtImportPDF()
{
    cancel();
    wait();
}

QStringList KtImportPDF::converterArguments() const
{
    return {QStringLiteral("-r"), QString::number(m_nDpi), QStringLiteral("-f"), QStringLiteral("1"),
            QStringLiteral("-l"), QString::number(m_nPages), QFileInfo(m_strPdfPath).absoluteFilePath(),
            QFileInfo(m_strOutputPath).absoluteFilePath() + QLatin1String(kPicturePrefix)};
}

void KtImportPDF::cancel()
{
    m_cancel = true;
}

QString KtImportPDF::problem() const
{
    return m_strProblem;
}

void KtImportPDF::run()
{
    using Outcome = Platform::ProgramRun::Outcome;
    const Platform::ProgramRun converted = Platform::programRunner().run(
        QLatin1String(kPdfConverter), converterArguments(), kTimeLimitPerPageMs * m_nPages, &m_cancel);
    const QString file = QFileInfo(m_strPdfPath).fileName();
    switch (converted.outcome) {
    case Outcome::Finished:
        // A file the converter refuses leaves no picture, one it reads in part leaves those
        // pages: the receiver imports what there is and says so when there is nothing.
        if (!converted.succeeded())
            qCWarning(lcDocument).noquote() << converted.problem;
        break;
    case Outcome::NotInstalled:
        m_strProblem = tr("The PDF converter pdftoppm is not installed (Debian package poppler-utils). Nothing was "
                          "imported.");
        break;
    case Outcome::Cancelled:
        m_strProblem = tr("The import of '%1' was cancelled. Nothing was imported.").arg(file);
        break;
    case Outcome::TimedOut:
        m_strProblem = tr("Converting '%1' took longer than %2 seconds and was stopped. Nothing was imported.")
                           .arg(file)
                           .arg(kTimeLimitPerPageMs / 1000 * m_nPages);
        break;
    case Outcome::Crashed:
        // The last picture it wrote may be cut short.
        m_strProblem = tr("The PDF converter crashed on '%1'. Nothing was imported.").arg(file);
        break;
    case Outcome::FailedToStart:
        m_strProblem = tr("The PDF converter could not be started: %1 Nothing was imported.").arg(converted.problem);
        break;
    }
    if (!m_strProblem.isEmpty())
        qCWarning(lcDocument).noquote() << m_strProblem;
    qCDebug(lcDocument) << "PDF pictures in" << m_strOutputPath;
    emit processEnd(m_strOutputPath);
}
