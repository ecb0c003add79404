// The main window's IWB import: the package unpacked into a folder of the document's resources,
// its content file read on a worker thread while the progress window stays live, and its pages
// added after the current page. Nothing of a package that cannot be read is kept.

#include "mainwindow/MainWindow.h"

#include "core/IApplication.h"
#include "core/ProgramFlags.h"
#include "document/KtDocumentConstants.h"
#include "mainwindow/KtIwbPageBuilder.h"
#include "document/KtIwbRecords.h"
#include "document/KtReadIWBFile.h"
#include "document/KtResourceSweep.h"
#include "document/KtZipFile.h"
#include "ktpagenavigationwidget/KtPageNavigationWidget.h"
#include "ktpagepropertywidget/KtPagePropertyWidget.h"
#include "mainwindow/MainWindowLog.h"
#include "service/FileService.h"
#include "service/KtVideoInfo.h"
#include "tools/KtToolsManagement.h"
#include "widget/KtProgressGuard.h"

#include "KtGuiWidget/KtFileDialog.h"
#include "KtGuiWidget/KtMsgBox.h"

#include "canvas/Board.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QScopeGuard>
#include <QSet>
#include <QThread>
#include <QUuid>

#include <atomic>
#include <memory>

namespace {

constexpr int kMaxPages = 99;
constexpr int kContentFirstPercent = 7;
constexpr int kContentLastPercent = 29;
constexpr int kPagesFirstPercent = 30;
constexpr double kPagesPercent = 70.0;

// The video information service in the reader's terms: the one place that knows the service's
// answer.
KtIwbVideoFacts videoFactsOf(KtVideoInfo* service, const QString& path)
{
    const MediaDetail detail = service->getVideoInfo(path);
    KtIwbVideoFacts facts;
    facts.thumbnailPath = detail.strThumbnail;
    facts.durationSeconds = detail.nDuration;
    return facts;
}

// Reads the content file on a worker thread. The GUI thread waits without an event loop of its
// own: it paints the progress and runs what the worker asks of it (the video service), but takes
// no input meanwhile.
Status parseOffTheGuiThread(KtReadIWBFile& reader, KtIwbReadContext context, KtProgressGuard& busy)
{
    std::atomic<int> steps{0};
    context.progress = [&steps] { steps.fetch_add(1, std::memory_order_relaxed); };
    reader.setContext(context);
    Status parsed = Status::fail(QString());
    std::unique_ptr<QThread> worker(QThread::create([&reader, &parsed] { parsed = reader.parse(); }));
    worker->start();
    while (!worker->wait(20)) {
        // No measure of the whole is known in advance: the display creeps on with the work done.
        const int done = steps.load(std::memory_order_relaxed) / 500;
        busy.setProgress(qMin(kContentLastPercent, kContentFirstPercent + done));
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    return parsed;
}

// The file name of a media record, for the teacher.
QString mediaName(const QString& record)
{
    const QString path = QJsonDocument::fromJson(record.toUtf8()).object().value(QStringLiteral("source-path")).toString();
    return QFileInfo(path).fileName();
}

} // namespace

QString MainWindow::chooseIwbPath()
{
    KtFileDialog dialog(nullptr, tr("Open"), QString(), QStringLiteral("*.iwb"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    ModalDialogScope modal;
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().first();
}

void MainWindow::onImportIWB()
{
    if (refusedDuringDocumentOperation("IWB import"))
        return;
    KtPageNavigationWidget* pages = getPageNavigationWidget();
    if (!pages)
        return;
    const int allowed = kMaxPages - pages->pageCount();
    if (allowed <= 0) {
        askUser(tr("Page number has reached the upper limit."), KtMsgBox::OkOnly);
        return;
    }
    KtToolsManagement::instance()->setToolsVisible(false);
    m_pBoard->hideFlashPlayers();
    const QString package = chooseIwbPath();
    if (package.isEmpty()) {
        KtToolsManagement::instance()->setToolsVisible(true);
        m_pBoard->showFlashPlayers();
        return;
    }
    if (!m_pApp || !m_pApp->getFileService())
        return;
    const DocumentOperations::Scope operation(m_documentOperations);
    QString problem;
    {
        KtProgressGuard busy(getProgressWidget(), tr("file import..."));
        QCoreApplication::processEvents();
        problem = importIwbPackage(package, allowed, busy);
    }
    if (!problem.isEmpty()) {
        qCWarning(lcMainWindow).noquote() << problem;
        askUser(problem, KtMsgBox::OkOnly);
    }
}

QString MainWindow::importIwbPackage(const QString& package, int allowed, KtProgressGuard& busy)
{
    FileService* files = m_pApp->getFileService();
    KtPageNavigationWidget* pages = getPageNavigationWidget();
    const auto refused = [&package](const QString& why) {
        return tr("Could not import '%1': %2. Nothing was added to the lesson.").arg(QDir::toNativeSeparators(package), why);
    };
    // Inside the working folder's resources the media go wherever the lesson goes: into its
    // recovery after a crash, and through the relations into the saved package.
    const QString resources = files->getWorkingPath() + QLatin1Char('/') + QLatin1String(KtDocument::kResourcesFolder);
    const QString unpacked = resources + QLatin1Char('/') + QUuid::createUuid().toString(QUuid::WithoutBraces);
    auto removeUnpacked = qScopeGuard([&unpacked] { FileService::deleteDirectory(unpacked, true); });

    const Status expanded = KtZipFile::expandZipToDir(QFile(package), QDir(unpacked));
    if (!expanded)
        return refused(expanded.error());
    busy.setProgress(5);
    QCoreApplication::processEvents();

    KtReadIWBFile reader(unpacked, QStringLiteral("%1/content.xml").arg(unpacked));
    // Only the pages that fit into the lesson are read; the others are counted for the question.
    reader.setPageLimit(allowed);
    KtIwbReadContext context = KtIwbReadContext::guiDefaults();
    // Made here, on the GUI thread, before the worker first asks it.
    KtVideoInfo* videoInfo = KtVideoInfo::instance();
    context.videoProbe = [videoInfo](const QString& path) { return videoFactsOf(videoInfo, path); };
    busy.setProgress(kContentFirstPercent);
    QCoreApplication::processEvents();
    const Status parsed = parseOffTheGuiThread(reader, context, busy);
    busy.setProgress(kPagesFirstPercent);
    QCoreApplication::processEvents();
    if (!parsed)
        return refused(parsed.error());
    const QMap<QString, QStringList> records = reader.getPageRecords();
    const QStringList pageIds = reader.getPageIds();
    if (reader.getPageCount() == 0)
        return refused(tr("it holds no page"));
    // A file named outside the package is no file of the lesson's: the whole package is refused.
    // A file the package lacks costs only its own element; the teacher is told at the end.
    const QStringList outside = reader.getOutsideFiles();
    if (!outside.isEmpty())
        return refused(tr("it names the file '%1', which lies outside it").arg(outside.first()));
    const QStringList missing = reader.getMissingFiles();

    const int count = KtIwbRecords::pagesToImport(allowed, reader.getPageCount());
    if (count < reader.getPageCount()
        && askUser(tr("This document can only import %1 pages.").arg(allowed), KtMsgBox::OkCancel) != QMessageBox::Ok)
        return QString();

    removeUnpacked.dismiss();
    KtIwbPageBuilder builder(m_pBoard, m_pApp->getSlideService(), resources);
    const double pageStep = kPagesPercent / count;
    QStringList notShown;
    // The files of the package that the new pages show; the rest of it goes once they are built.
    QSet<QString> used;
    for (int page = 0; page < count; ++page) {
        QCoreApplication::processEvents();
        pages->addPage(TYPE_PAGE::WHITE_PAGE);
        const int lessonPage = pages->currentPageIndex() + 1;
        Slide* slide = m_pBoard->currentSlide();
        if (!slide)
            continue;
        const QStringList pageRecords = records.value(pageIds[page]);
        const double elementStep = pageRecords.isEmpty() ? 0.0 : pageStep / pageRecords.size();
        double percent = kPagesFirstPercent + page * pageStep;
        for (const QString& record : pageRecords) {
            percent += elementStep;
            busy.setProgress(int(percent));
            QCoreApplication::processEvents();
            const KtIwbPageBuilder::Outcome outcome = builder.addRecord(slide, record);
            if (outcome == KtIwbPageBuilder::Outcome::Element || outcome == KtIwbPageBuilder::Outcome::Background) {
                for (const QString& file : KtResourceSweep::filesNamedIn(record, unpacked))
                    used.insert(file);
            }
            if (outcome == KtIwbPageBuilder::Outcome::Background && m_pPagePropertyWidget)
                m_pPagePropertyWidget->onRefreshInfo();
            if (outcome == KtIwbPageBuilder::Outcome::NotShown)
                notShown << QStringLiteral("%1 (%2)").arg(lessonPage).arg(mediaName(record));
        }
        busy.setProgress(int(kPagesFirstPercent + (page + 1) * pageStep));
    }
    KtResourceSweep::keepOnly(unpacked, used);
    busy.setProgress(100);
    QStringList leftOut;
    if (!missing.isEmpty())
        leftOut << (missing.size() == 1 ? tr("%1 file named by the document was not in it: %2.")
                                        : tr("%1 files named by the document were not in it: %2."))
                       .arg(missing.size())
                       .arg(missing.join(QStringLiteral(", ")));
    if (!notShown.isEmpty())
        leftOut << tr("These files could not be shown (page and file): %1.").arg(notShown.join(QStringLiteral(", ")));
    if (leftOut.isEmpty())
        return QString();
    return tr("The IWB document was imported without what it could not give. %1 Everything else was added to the "
              "lesson.")
        .arg(leftOut.join(QLatin1Char(' ')));
}
