/*
 * Converts presentations and Office documents by running LibreOffice as a separate program, and
 * reaches a LibreOffice that already runs through its pipe. Opening a presentation copies it into
 * a temporary workspace, lets soffice make a PDF of the copy and reads the page count and size
 * from that PDF, from which the slide pictures are then rendered. The workspace, the conversions
 * and the list of saved copies are held by shared pointers, so an open presentation outlives the
 * program object that made it. Object classes have to be registered before createObject can find
 * them.
 */
#include "platform/OfficeAutomation.h"

#include "platform/LibreOfficeLink.h"
#include "platform/PdfPages.h"
#include "platform/ProcessWide.h"
#include "platform/ProgramRunner.h"

#include "../libreoffice/LibreOfficeEntry.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QList>
#include <QLoggingCategory>
#include <QMap>
#include <QMutex>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <algorithm>

#include <dlfcn.h>

Q_LOGGING_CATEGORY(lcOfficeAutomation, "kt.platform.office", QtInfoMsg)

namespace Platform {
namespace {

constexpr char kConverter[] = "soffice";
// LibreOffice's first start in a fresh profile takes some seconds; a large file takes longer.
constexpr int kConvertBaseMs = 90000;
constexpr int kConvertMsPerMiB = 10000;
constexpr int kConvertMaxMs = 30 * 60 * 1000;
constexpr int kInfoMs = 30000;
// For one page: saveAsPictures renders its slides in a single run and multiplies this by their
// number.
constexpr int kRenderMsPerPage = 30000;
constexpr qint64 kMiB = 1024 * 1024;

// The base time plus a share for each whole MiB, up to the maximum. A file of 25.5 MiB gets 90000
// + 25 * 10000 = 340000 ms; from 171 MiB on the limit stays at 1800000 ms. The sum is done in 64
// bits, so a huge file cannot overflow it before the maximum applies.
int convertTimeLimitMs(qint64 bytes)
{
    return int(std::min<qint64>(kConvertMaxMs, kConvertBaseMs + bytes / kMiB * kConvertMsPerMiB));
}

// What LibreOffice made of one presentation file.
struct Converted
{
    QString source;  // the file converted, in the program's folder
    QString pdf;
    int pages = 0;
    QSizeF pageSize;  // points; invalid when pdfinfo gave none
};

// The program's folder, deleted with the last object that works in it: the user profile of its
// LibreOffice and every file converted or rendered for the import.
struct Workspace
{
    // The X letters are replaced by random ones, so that imports running at the same time do not
    // share a folder.
    QTemporaryDir dir{QDir(QDir::tempPath()).filePath(QStringLiteral("kt-presentation-XXXXXX"))};
    int nextFolder = 0;
    PresentationProgramOptions options;
    OfficeExceptionHandler handler;

    // One profile for all conversions of this workspace, so only the first has to set it up. Being
    // apart from the user's own profile, it also keeps soffice from passing the work to a
    // LibreOffice the user has open.
    QString profile() const { return dir.filePath(QStringLiteral("profile")); }
    // Gives file1, file2 and so on. Each conversion needs its own folder because convertCopy names
    // every copy "presentation" plus the suffix, and two of them would collide.
    QString newFolder()
    {
        const QString folder = dir.filePath(QStringLiteral("file%1").arg(++nextFolder));
        QDir().mkpath(folder);
        return folder;
    }
    // Logs the failure and calls the handler, if one is set, before the failing method returns its
    // null or false.
    void fail(int code, const QString& source, const QString& why) const
    {
        qCWarning(lcOfficeAutomation).noquote() << source << ":" << why;
        if (handler)
            handler(OfficeException{code, source, why, QString()});
    }
};

// A copy that SaveCopyAs wrote: opened again unchanged, it is the presentation already converted.
struct SavedCopy
{
    QString path;
    qint64 size = 0;
    QDateTime modified;
    std::shared_ptr<Converted> converted;
};

// Size and time stand in for comparing the contents: a copy that was edited after it was written
// no longer matches and is converted anew.
bool sameFile(const QFileInfo& file, const SavedCopy& copy)
{
    return file.absoluteFilePath() == copy.path && file.size() == copy.size && file.lastModified() == copy.modified;
}

// One opened presentation. It works on the workspace's copy and its PDF, not on the file the
// caller named, so later changes to that file do not show. Holding the workspace keeps both on
// disk as long as this object lives.
class LinuxPresentation : public IOfficePresentation
{
public:
    LinuxPresentation(std::shared_ptr<Workspace> workspace, std::shared_ptr<Converted> converted,
                      std::shared_ptr<QList<SavedCopy>> copies)
        : m_workspace(std::move(workspace))
        , m_converted(std::move(converted))
        , m_copies(std::move(copies))
    {
    }

    int slideCount() override { return m_converted->pages; }

    // Writes the file as it was when converted and remembers the result, so that open() on it can
    // reuse this conversion instead of starting LibreOffice again.
    bool saveCopyAs(const QString& path) override
    {
        // QFile::copy does not overwrite, so an older file has to go first.
        QFile::remove(path);
        if (!QFile::copy(m_converted->source, path)) {
            m_workspace->fail(1, QStringLiteral("SaveCopyAs"), QStringLiteral("'%1' could not be written.").arg(path));
            return false;
        }
        // Looked at only after the copy is complete, as sameFile compares against this size and
        // time.
        const QFileInfo written(path);
        m_copies->append(SavedCopy{written.absoluteFilePath(), written.size(), written.lastModified(), m_converted});
        return true;
    }

    // Renders slides 1 to count into a folder named like pngPath without its ending: "a/Talk.png"
    // gives the folder "a/Talk". Asking for 50 slides of a presentation with 12 renders 12; asking
    // for none succeeds and leaves just the folder.
    bool saveAsPictures(const QString& pngPath, int slides) override
    {
        QString folder = pngPath;
        if (folder.endsWith(QLatin1String(".png"), Qt::CaseInsensitive))
            folder.chop(4);
        if (!QDir().mkpath(folder)) {
            m_workspace->fail(1, QStringLiteral("SaveAs"), QStringLiteral("'%1' could not be made.").arg(folder));
            return false;
        }
        const int count = std::min(slides, m_converted->pages);
        if (count <= 0)
            return true;
        // At least one pixel each way, so that the page always has a box to be scaled into.
        const QSize box = m_workspace->options.pictureBox.expandedTo(QSize(1, 1));
        // The page is fitted into the box with its proportions kept: 720 x 540 points in a box of
        // 1920 x 1080 gives 1440 x 1080 pixels. Without a page size this stays invalid, and only
        // the longer side of the box is left to go by.
        QSize pixels;
        if (m_converted->pageSize.isValid() && !m_converted->pageSize.isEmpty())
            pixels = m_converted->pageSize.scaled(QSizeF(box), Qt::KeepAspectRatio).toSize().expandedTo(QSize(1, 1));
        const QStringList arguments = PdfPages::converterArguments(
            m_converted->pdf, 1, count, pixels, std::max(box.width(), box.height()), PdfPages::Format::Png, false,
            QDir(folder).filePath(QStringLiteral("Slide")));
        const ProgramRun run = programRunner().run(QLatin1String(PdfPages::kConverterProgram), arguments,
                                                   kRenderMsPerPage * count, m_workspace->options.cancel);
        if (!run.succeeded()) {
            m_workspace->fail(run.exitCode, QLatin1String(PdfPages::kConverterProgram), run.problem);
            return false;
        }
        return true;
    }

    // Slides count from 1. A number outside the presentation is a failure here, while
    // saveAsPictures just stops at the last slide.
    bool saveSlideAsPicture(int slide, const QString& pngFile) override
    {
        if (slide < 1 || slide > m_converted->pages) {
            m_workspace->fail(1, QStringLiteral("SaveAs"), QStringLiteral("The presentation has no slide %1.").arg(slide));
            return false;
        }
        // The converter gets the name without its ending, and the picture is then looked for under
        // base plus ".png". A name given without the ending thus gets one: "x" becomes "x.png".
        QString base = pngFile;
        if (base.endsWith(QLatin1String(".png"), Qt::CaseInsensitive))
            base.chop(4);
        const QSize box = m_workspace->options.pictureBox.expandedTo(QSize(1, 1));
        QSize pixels;
        if (m_converted->pageSize.isValid() && !m_converted->pageSize.isEmpty())
            pixels = m_converted->pageSize.scaled(QSizeF(box), Qt::KeepAspectRatio).toSize().expandedTo(QSize(1, 1));
        const QStringList arguments =
            PdfPages::converterArguments(m_converted->pdf, slide, slide, pixels, std::max(box.width(), box.height()),
                                         PdfPages::Format::Png, true, base);
        const ProgramRun run = programRunner().run(QLatin1String(PdfPages::kConverterProgram), arguments,
                                                   kRenderMsPerPage, m_workspace->options.cancel);
        // Success needs the picture on disk too, not just a run that ended well.
        if (!run.succeeded() || !QFileInfo(base + QStringLiteral(".png")).isFile()) {
            m_workspace->fail(run.exitCode, QLatin1String(PdfPages::kConverterProgram),
                              run.succeeded() ? QStringLiteral("No picture of slide %1 was made.").arg(slide) : run.problem);
            return false;
        }
        return true;
    }

    // Nothing to end: no program is kept running for an open presentation, and its files go with
    // the workspace.
    void close() override {}

private:
    std::shared_ptr<Workspace> m_workspace;
    std::shared_ptr<Converted> m_converted;
    std::shared_ptr<QList<SavedCopy>> m_copies;
};

// No process lives between calls; each conversion starts one and waits for it. The options are
// fixed at construction, while the handler sits in the shared workspace, so setting it also
// reaches presentations that are already open.
class LinuxPresentationProgram : public IPresentationProgram
{
public:
    explicit LinuxPresentationProgram(const PresentationProgramOptions& options)
        : m_workspace(std::make_shared<Workspace>())
        , m_copies(std::make_shared<QList<SavedCopy>>())
    {
        m_workspace->options = options;
    }

    void setExceptionHandler(OfficeExceptionHandler handler) override { m_workspace->handler = std::move(handler); }

    // Null means failure, which the handler has been told by then. A file that matches a saved
    // copy shares the earlier conversion; any other goes through LibreOffice.
    std::unique_ptr<IOfficePresentation> open(const QString& path) override
    {
        if (!m_workspace->dir.isValid()) {
            m_workspace->fail(1, QStringLiteral("Open"), QStringLiteral("No working folder could be made in '%1'.")
                                                              .arg(QDir::tempPath()));
            return nullptr;
        }
        const QFileInfo file(path);
        for (const SavedCopy& copy : qAsConst(*m_copies)) {
            if (sameFile(file, copy))
                return std::make_unique<LinuxPresentation>(m_workspace, copy.converted, m_copies);
        }
        auto converted = convert(file);
        if (!converted)
            return nullptr;
        return std::make_unique<LinuxPresentation>(m_workspace, std::move(converted), m_copies);
    }

    // Converts into any format that convertCopy can find again by its ending and puts the result
    // at target. Nothing is remembered for open().
    bool convert(const QString& path, const QString& format, const QString& target) override
    {
        if (!m_workspace->dir.isValid()) {
            m_workspace->fail(1, QStringLiteral("Convert"), QStringLiteral("No working folder could be made in '%1'.")
                                                                 .arg(QDir::tempPath()));
            return false;
        }
        const QFileInfo file(path);
        QString source;
        const QString made = convertCopy(file, format, source);
        if (made.isEmpty())
            return false;
        // Removed only now, so that a failed conversion leaves an existing target as it was. It
        // has to go because neither rename nor copy overwrites.
        QFile::remove(target);
        if (!QFile::rename(made, target) && !QFile::copy(made, target)) {
            m_workspace->fail(1, QStringLiteral("Convert"), QStringLiteral("'%1' could not be written.").arg(target));
            return false;
        }
        return true;
    }

private:
    // LibreOffice converts a copy of its own of file into format, in a new folder of the
    // workspace: nothing it does (lock files, a strange name) ever reaches the teacher's folder,
    // and the type is told by the contents. The converted file, "" (told) when none was made;
    // source gets the copy.
    QString convertCopy(const QFileInfo& file, const QString& format, QString& source)
    {
        const QString folder = m_workspace->newFolder();
        const QString suffix = file.suffix().toLower();
        // "Talk.PPT" becomes presentation.ppt, and a file without a suffix becomes
        // presentation.pptx.
        source = QDir(folder).filePath(QStringLiteral("presentation.") + (suffix.isEmpty() ? QStringLiteral("pptx") : suffix));
        if (!file.isFile() || !QFile::copy(file.absoluteFilePath(), source)) {
            // Code 2 sets an unreadable file apart from the other failures found here, which use
            // 1; a failed program run passes on its exit code.
            m_workspace->fail(2, QStringLiteral("Open"), QStringLiteral("'%1' cannot be read.").arg(file.filePath()));
            return QString();
        }
        // The output is kept apart from the copy: with a PDF converted to PDF, the search below
        // would otherwise take the source for the result.
        const QString outFolder = QDir(folder).filePath(QStringLiteral("out"));
        QDir().mkpath(outFolder);
        // UserInstallation takes a URL, not a path. With --norestore LibreOffice does not try to
        // recover documents of a session that crashed.
        const QStringList arguments{QStringLiteral("--headless"),
                                    QStringLiteral("--norestore"),
                                    QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(m_workspace->profile()).toString(QUrl::FullyEncoded),
                                    QStringLiteral("--convert-to"),
                                    format,
                                    QStringLiteral("--outdir"),
                                    outFolder,
                                    source};
        const ProgramRun run = programRunner().run(QLatin1String(kConverter), arguments,
                                                   convertTimeLimitMs(file.size()), m_workspace->options.cancel);
        // The format doubles as the file ending: "pdf" looks for *.pdf. It therefore has to be a
        // plain ending, without a filter name behind it.
        const QStringList made = QDir(outFolder).entryList({QStringLiteral("*.") + format}, QDir::Files);
        if (!run.succeeded() || made.isEmpty()) {
            // LibreOffice ends with 0 also when it could not load the file: no output tells.
            const QString why = run.succeeded() ? QStringLiteral("'%1' could not be converted: %2")
                                                      .arg(file.fileName(), QString::fromLocal8Bit(run.errorOutput.trimmed().right(400)))
                                                : run.problem;
            m_workspace->fail(run.exitCode, QLatin1String(kConverter), why);
            return QString();
        }
        return QDir(outFolder).filePath(made.first());
    }

    // The work behind open(): the PDF first, then its page count and the size of page 1, which is
    // used for all slides. A missing size is no failure, a failed info run is.
    std::shared_ptr<Converted> convert(const QFileInfo& file)
    {
        auto converted = std::make_shared<Converted>();
        converted->pdf = convertCopy(file, QStringLiteral("pdf"), converted->source);
        if (converted->pdf.isEmpty())
            return nullptr;
        const ProgramRun info = programRunner().run(QLatin1String(PdfPages::kInfoProgram),
                                                    PdfPages::infoArguments(converted->pdf, 1), kInfoMs,
                                                    m_workspace->options.cancel);
        if (!info.succeeded()) {
            m_workspace->fail(info.exitCode, QLatin1String(PdfPages::kInfoProgram), info.problem);
            return nullptr;
        }
        const PdfPages::Info pages = PdfPages::readInfo(info.output, 1);
        converted->pages = pages.pageCount;
        if (!pages.sizes.isEmpty())
            converted->pageSize = pages.sizes.first();
        qCDebug(lcOfficeAutomation) << file.fileName() << "converted:" << converted->pages << "slides of" << converted->pageSize;
        return converted;
    }

    std::shared_ptr<Workspace> m_workspace;
    std::shared_ptr<QList<SavedCopy>> m_copies;
};

// Why the last look for the running LibreOffice found none: said once, until it changes.
void tellLibreOfficeState(const QString& state)
{
    static QMutex s_mutex;
    static QString s_told;
    QMutexLocker lock(&s_mutex);
    if (s_told == state)
        return;
    s_told = state;
    if (!state.isEmpty())
        qCInfo(lcOfficeAutomation).noquote() << state;
    else
        qCInfo(lcOfficeAutomation).noquote() << "LibreOffice answers on the pipe" << LibreOffice::pipeName();
}

// The module that speaks LibreOffice's interface, beside this library; null when it is not there
// or cannot be loaded (LibreOffice not installed).
LibreOfficeConnectFunction libreOfficeModule(QString& problem)
{
    static QMutex s_mutex;
    static LibreOfficeConnectFunction s_connect = nullptr;
    static QString s_problem;
    static bool s_tried = false;
    // Held while loading, so that a second thread waits for the result instead of loading the
    // module as well.
    QMutexLocker lock(&s_mutex);
    if (!s_tried) {
        // One try for the whole process: a failure is kept like a success, and later calls get the
        // same answer and problem.
        s_tried = true;
        Dl_info self = {};
        QString folder;
        // dladdr tells which file this function was loaded from, and so the folder of this
        // library, wherever it is installed.
        if (::dladdr(reinterpret_cast<void*>(&libreOfficeModule), &self) && self.dli_fname)
            folder = QFileInfo(QFile::decodeName(self.dli_fname)).absolutePath();
        // Kept loaded for the process's life: the office's runtime cannot be unloaded.
        auto* module = new QLibrary(QDir(folder).filePath(QStringLiteral("libKtLibreOffice.so")));
        // resolve loads the library if needed and gives null when either the file or the symbol is
        // not found; errorString then has the reason.
        s_connect = reinterpret_cast<LibreOfficeConnectFunction>(module->resolve(kLibreOfficeConnectSymbol));
        if (!s_connect)
            s_problem = QStringLiteral("The LibreOffice link could not be loaded (%1); the Office functions answer none.")
                            .arg(module->errorString());
    }
    problem = s_problem;
    return s_connect;
}

// The cheapest question comes first: is anybody listening, does the module load, does the
// connection succeed. Each outcome goes through tellLibreOfficeState, so that repeated calls log
// only a change. The caller owns the returned object.
std::unique_ptr<IOfficeObject> runningLibreOffice()
{
    // No office of this user listening: none, without loading or waiting for anything.
    if (!LibreOffice::listening()) {
        tellLibreOfficeState(QStringLiteral("No LibreOffice of this user listens on the pipe %1; the Office functions answer none.")
                                 .arg(LibreOffice::pipeName()));
        return nullptr;
    }
    QString problem;
    const LibreOfficeConnectFunction connect = libreOfficeModule(problem);
    if (!connect) {
        tellLibreOfficeState(problem);
        return nullptr;
    }
    // Receives the reason, as UTF-8, when no connection is made.
    char why[512] = {};
    std::unique_ptr<IOfficeObject> root(connect(LibreOffice::pipeName().toUtf8().constData(), why, int(sizeof(why))));
    tellLibreOfficeState(root ? QString() : QString::fromUtf8(why));
    return root;
}

class LinuxOfficeAutomation : public IOfficeAutomation
{
public:
    // Searches the PATH on each call, so a LibreOffice installed while the program runs is found.
    bool hasPresentationProgram() const override
    {
        return !QStandardPaths::findExecutable(QLatin1String(kConverter)).isEmpty();
    }

    std::unique_ptr<IPresentationProgram> startPresentationProgram(const PresentationProgramOptions& options) override
    {
        if (!hasPresentationProgram())
            return nullptr;
        return std::make_unique<LinuxPresentationProgram>(options);
    }

    std::unique_ptr<IOfficeObject> createObject(const QString& progId, const OfficeObjectOptions& options) override
    {
        // Copied under the lock but called after it is released: a factory may then register
        // classes or create objects itself without a deadlock.
        OfficeObjectFactory factory;
        {
            QMutexLocker lock(&classesMutex());
            factory = classes().value(progId);
        }
        if (!factory) {
            qCInfo(lcOfficeAutomation).noquote() << "No automation class is registered as" << progId;
            return nullptr;
        }
        return factory(options);
    }

    // No Word, Excel or PowerPoint runs on this system; LibreOffice does, reached on its pipe.
    std::unique_ptr<IOfficeObject> activeObject(const QString& progId) override
    {
        if (progId != QLatin1String(LibreOffice::kServiceManager))
            return nullptr;
        return runningLibreOffice();
    }

    // To be held for every access to classes(). Both are made at first use, so a class can be
    // registered even while static objects are still being set up.
    static QMutex& classesMutex()
    {
        static QMutex s_mutex;
        return s_mutex;
    }
    static QMap<QString, OfficeObjectFactory>& classes()
    {
        static QMap<QString, OfficeObjectFactory> s_classes;
        return s_classes;
    }
};

using Automations = ProcessWide<IOfficeAutomation, LinuxOfficeAutomation>;

} // namespace

IOfficeAutomation& officeAutomation()
{
    return Automations::get();
}

void setOfficeAutomation(IOfficeAutomation* automation)
{
    Automations::replace(automation);
}

// Registering the same progId again replaces the earlier factory; objects it has made are not
// touched.
void registerOfficeObjectClass(const QString& progId, OfficeObjectFactory factory)
{
    QMutexLocker lock(&LinuxOfficeAutomation::classesMutex());
    LinuxOfficeAutomation::classes().insert(progId, std::move(factory));
}

} // namespace Platform
