/*
 * Imports a presentation as one picture per slide, each on a new board page. import() runs on the
 * controller's thread: it starts the presentation program, opens the file, has a temporary copy
 * exported as pictures, then requests a page and adds a picture for each slide allowed. Board
 * access goes through onGuiThread() or blocking signals, so the order of pages and pictures holds
 * across threads. The stop flag is tested between the long steps, and the exits report one result
 * code through errorOccured. The importer is shared between imports, so step counts and picture
 * lists are reset on each run.
 */
#include "msoffice/VrImpExpPptAsPicHelper.h"

#include "core/IApplication.h"
#include "msoffice/IImportBoard.h"
#include "msoffice/ImpExpHelper.h"
#include "msoffice/OfficeLog.h"
#include "service/FileService.h"
#include "service/SlideService.h"

#include "KetloCommon/RectFit.h"

#include "canvas/Board.h"
#include "canvas/PictureElemnt.h"

#include "platform/KtCheck.h"
#include "platform/OfficeAutomation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QScopeGuard>
#include <QThread>

#include <algorithm>
#include <limits>
#include <memory>
#include <utility>

namespace {

VrImpExpPptAsPicHelper*& pptAsPicReplacement()
{
    // Returning a reference lets instance() read and setInstanceForTests() write the same slot;
    // null means no replacement.
    static VrImpExpPptAsPicHelper* s_replacement = nullptr;
    return s_replacement;
}

// GUI thread: the area of the board view that a slide picture is fitted into: its width and the
// height of the drawing area.
QRect boardArea(IImportBoard* window)
{
    Board* board = window->getBoard();
    IApplication* app = window->application();
    SlideService* slides = app ? app->getSlideService() : nullptr;
    // The drawing area's height is cut to whole pixels, 700.8 giving 700; without a slide service,
    // or when the result is not positive, the board's full height is used.
    const int height = slides ? int(slides->getCurrentResolutionValidRect().height()) : board->height();
    return QRect(0, 0, board->width(), height > 0 ? height : board->height());
}

// GUI thread: the lesson's resource folder, where the pages' pictures are kept; "" without one.
QString lessonResources(IImportBoard* window)
{
    IApplication* app = window->application();
    FileService* files = app ? app->getFileService() : nullptr;
    return files ? files->getWorkingPath() + QStringLiteral("/Resources") : QString();
}

} // namespace

VrImpExpPptAsPicHelper::VrImpExpPptAsPicHelper(QObject* parent)
    : VrImpExpHelperBase(parent)
{
    // Until a caller sets an allowance no presentation exceeds it, so the partial-import question
    // is not asked.
    setAllowImportCount(std::numeric_limits<int>::max());
}

VrImpExpPptAsPicHelper* VrImpExpPptAsPicHelper::instance()
{
    // Tested on every call, so a replacement takes effect even after the real importer exists, and
    // setting null brings that one back.
    if (pptAsPicReplacement())
        return pptAsPicReplacement();
    static VrImpExpPptAsPicHelper* s_instance = new VrImpExpPptAsPicHelper(QCoreApplication::instance());
    return s_instance;
}

void VrImpExpPptAsPicHelper::setInstanceForTests(VrImpExpPptAsPicHelper* helper)
{
    pptAsPicReplacement() = helper;
}

void VrImpExpPptAsPicHelper::importFile(IImportBoard* window, const QString& filePath)
{
    import(window, filePath);
}

QRectF VrImpExpPptAsPicHelper::fittedPicture(const QRect& area, const QSize& picture)
{
    return fitRectKeepAspect(QRectF(area), QRectF(QPointF(0, 0), QSizeF(picture)));
}

void VrImpExpPptAsPicHelper::onException(int code, QString source, QString desc, QString help)
{
    logOfficeException(code, source, desc, help);
}

bool VrImpExpPptAsPicHelper::finish(int code)
{
    // The flag is cleared before the signal goes out. The result is true for every code, a stop or
    // a failed conversion included; import() returns false where no program started or the file
    // did not open.
    clearStop();
    emit errorOccured(code);
    return true;
}

bool VrImpExpPptAsPicHelper::import(IImportBoard* window, const QString& filePath)
{
    KT_CHECK(window, emit errorOccured(ImpExpCannotOpen); return false);
    m_currentStep = 0;
    // The files made on the way go however the import ends; the program takes its own with it.
    QString copyPath;
    QString pictureFolder;
    // The paths are captured by reference because they are filled in later. The guard is declared
    // before the program and the presentation, so it is destroyed after them and the files go once
    // both are released.
    const auto removeLeftovers = qScopeGuard([&copyPath, &pictureFolder] {
        if (!copyPath.isEmpty())
            QFile::remove(copyPath);
        if (!pictureFolder.isEmpty())
            QDir(pictureFolder).removeRecursively();
    });

    // The pictures are rendered as large as the board shows them.
    QRect area;
    onGuiThread(window->guiContext(), [&area, window] { area = boardArea(window); });
    Platform::PresentationProgramOptions options;
    // The program gets the address of the live flag, so a stop() during a long conversion reaches
    // it without waiting for the next test here.
    options.cancel = stopFlag();
    // The lower bound of 1 by 1 keeps the box from being empty, also when the call above was
    // dropped and area is still a null rectangle.
    options.pictureBox = area.size().expandedTo(QSize(1, 1));
    std::unique_ptr<Platform::IPresentationProgram> program =
        Platform::officeAutomation().startPresentationProgram(options);
    if (!program) {
        emit errorOccured(ImpExpNoPresentationProgram);
        return false;
    }
    if (stopRequested())
        return finish(ImpExpStopped);
    // The exception is captured by value because the inner call is queued and runs after this
    // handler has returned.
    program->setExceptionHandler([this](const Platform::OfficeException& exception) {
        // Told on the importer's own thread, as the automation's signal is.
        QMetaObject::invokeMethod(this, [this, exception] {
            onException(exception.code, exception.source, exception.description, exception.help);
        });
    });
    const std::unique_ptr<Platform::IOfficePresentation> presentation = program->open(filePath);
    if (!presentation) {
        // A conversion stopped half-way opens nothing either: that is the stop, not the file.
        if (stopRequested())
            return finish(ImpExpStopped);
        emit errorOccured(ImpExpCannotOpen);
        return false;
    }
    if (stopRequested())
        return finish(ImpExpStopped);

    const int count = presentation->slideCount();
    const int allowed = allowImportCount();
    if (allowed < count) {
        // Starting at false makes an unanswered question count as a refusal. With 30 slides and 20
        // allowed, a yes leads to 20 pages further down.
        bool continued = false;
        emit askForPartialImport(&continued, allowed);
        if (!continued)
            return finish(ImpExpStopped);
    }
    m_stepBase = kStepBase;
    // Each slide counts three times: copy opened, pictures exported, page added. For 10 slides the
    // marks are the base plus 10, plus 20, then one step per page up to plus 30.
    m_totalSteps = count * 3 + kStepBase;
    emit stepChanged(m_currentStep, m_totalSteps);

    bool copyOpened = true;
    savePPTSlideAsPictures(*program, *presentation, copyPath, pictureFolder, copyOpened);
    QFile::remove(copyPath);
    if (stopRequested())
        return finish(ImpExpStopped);
    m_currentStep = kStepBase + 2 * count;
    emit stepChanged(m_currentStep, m_totalSteps);

    const int pages = std::min(count, allowed);
    // An empty presentation or an allowance of zero ends as done, before the picture count is
    // judged.
    if (pages < 1)
        return finish(ImpExpDone);
    // A copy that did not open again, or an export that made fewer pictures than there are pages
    // to import, imports nothing: the teacher is told instead of being shown success.
    if (!copyOpened || m_backgroundImages.size() < pages) {
        qCWarning(lcMsOffice).noquote() << "The presentation" << filePath << "gave" << m_backgroundImages.size()
                                        << "slide pictures of" << pages;
        return finish(ImpExpNotConverted);
    }
    // The test above ensures at least this many pictures, so at() stays within the list.
    for (int page = 0; page < pages; ++page) {
        // The picture goes onto whichever page is current when its request is answered, so the
        // page must be requested first.
        emit newWhiteSlideNeeded();
        imp_addBackgroundImage(window, m_backgroundImages.at(page));
        ++m_currentStep;
        emit stepChanged(m_currentStep, m_totalSteps);
        emit refreshPageThumbnail();
        // Tested after a whole page, so a stop leaves the pages added so far with their pictures.
        if (stopRequested())
            return finish(ImpExpStopped);
    }
    return finish(ImpExpDone);
}

void VrImpExpPptAsPicHelper::savePPTSlideAsPictures(Platform::IPresentationProgram& program,
                                                    Platform::IOfficePresentation& presentation, QString& copyPath,
                                                    QString& pictureFolder, bool& opened)
{
    // Cleared first, since an early return would otherwise leave an earlier import's pictures to
    // be counted as this one's.
    m_backgroundImages.clear();
    // The path reaches the caller's variable before anything is written, so its guard can remove
    // even a partly saved copy.
    copyPath = getTempFilePath(QStringLiteral(".tmp"));
    presentation.saveCopyAs(copyPath);
    const std::unique_ptr<Platform::IOfficePresentation> copy = program.open(copyPath);
    if (!copy) {
        opened = false;
        return;
    }
    const int slides = copy->slideCount();
    m_currentStep = m_stepBase + slides;
    emit stepChanged(m_currentStep, m_totalSteps);
    qCDebug(lcMsOffice) << "savePPTSlideAsPictures:::";
    const QString pngPath = getTempPngPath(pictureFolder);
    // Only the slides that can become pages are rendered.
    copy->saveAsPictures(pngPath, std::min(slides, allowImportCount()));
    copy->close();
    m_currentStep = m_stepBase + 2 * slides;
    emit stepChanged(m_currentStep, m_totalSteps);
    // The list is read from the folder, so import() judges the pictures that were really made, not
    // the number asked for.
    m_backgroundImages = getSlidePictures(pictureFolder);
}

void VrImpExpPptAsPicHelper::imp_addBackgroundImage(IImportBoard* window, const QString& picturePath)
{
    // Loading, scaling and saving stay on the import's thread; just the board lookups and the
    // element itself need the GUI thread.
    QImage picture;
    if (!picture.load(picturePath)) {
        qCWarning(lcMsOffice).noquote() << "The slide picture" << picturePath << "cannot be read; its page stays white";
        return;
    }
    QRectF fit;
    QPointF pos;
    QString resources;
    // One blocking call fetches everything the GUI thread has to supply. The corner is rounded to
    // a whole view pixel, 12.6 to 13, before it becomes a scene point.
    onGuiThread(window->guiContext(), [&] {
        fit = fittedPicture(boardArea(window), picture.size());
        pos = window->getBoard()->mapToScene(QPoint(qRound(fit.x()), qRound(fit.y())));
        resources = lessonResources(window);
    });
    // The fitted size is taken exactly, rounded to whole pixels, so scaled() must not fit the
    // picture a second time.
    const QImage fitted = picture.scaled(qRound(fit.width()), qRound(fit.height()), Qt::IgnoreAspectRatio,
                                         Qt::SmoothTransformation);
    // The lesson keeps the page's picture: it is saved with it and outlives the temporary folder.
    const QString newPath = resources + QLatin1Char('/') + getUuidName() + QStringLiteral(".jpg");
    qCDebug(lcMsOffice) << "newImgPath:" << newPath;
    // The empty test has to come first: without a resource folder newPath would start at the file
    // system's root. It also catches a dropped lookup, which leaves resources empty.
    if (resources.isEmpty() || !QDir().mkpath(resources) || !fitted.save(newPath, "JPG", 100)) {
        qCWarning(lcMsOffice).noquote() << "The slide picture could not be stored as" << newPath << "; its page stays white";
        QFile::remove(newPath);
        return;
    }
    // Null until the slot fills it. It stays null when there is no current page or the signal was
    // disconnected by a stop, and the stored file is then removed because no element uses it.
    PictureElemnt* item = nullptr;
    emit sceneAddImage(&item, newPath, pos);
    if (!item) {
        QFile::remove(newPath);
        return;
    }
    // The element now belongs to a page, so it is changed on the GUI thread, and the slide service
    // is told after the change.
    onGuiThread(window->guiContext(), [item, window] {
        item->setPagePicture(true);
        IApplication* app = window->application();
        if (SlideService* slides = app ? app->getSlideService() : nullptr)
            slides->onItemPropertyChanged(item);
    });
}
