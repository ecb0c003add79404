/*
 * Rebuilds the slides of a presentation on the board as editable elements. import() opens the file
 * in the presentation program, walk() adds a page for each slide and converts its visible shapes
 * one by one, and finish() removes the temporary files and reports the result code. The work runs
 * off the GUI thread and reaches the board through signals and onGuiThread(). One importer object
 * serves one import after another, so its members hold the state of the current import and are
 * reset at the start of the next.
 */
#include "msoffice/VrImpExpPptHelper.h"

#include "core/IApplication.h"
#include "document/KtZipFile.h"
#include "msoffice/IImportBoard.h"
#include "msoffice/OfficeLog.h"
#include "msoffice/PptShapeConversion.h"
#include "msoffice/PptxObjectModel.h"
#include "msoffice/SlideToBoardMapper.h"
#include "pen/DrawingStateMgr.h"
#include "service/FileService.h"
#include "service/SlideService.h"

#include "KetloCommon/RectFit.h"
#include "OfficeBridgeLoader.h"

#include "canvas/Board.h"
#include "canvas/InkElement.h"
#include "canvas/PictureElemnt.h"
#include "canvas/Slide.h"

#include "platform/KtCheck.h"
#include "platform/OfficeAutomation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>

#include <algorithm>
#include <limits>

namespace {

constexpr char kPowerPoint[] = "PowerPoint.Application";
// Both numbers are passed as the PpSaveAsFileType argument: this one to SaveCopyAs in walk(), the
// next to SaveAs in exportSlideBackgrounds().
constexpr int kSaveAsDefault = 11;
constexpr int kSaveAsPng = 18;
// The height of the board view that a background picture leaves free, at the bottom.
constexpr int kBackgroundMargin = 80;

// Returns a reference, so that setInstanceForTests() writes the same pointer that instance()
// reads.
VrImpExpPptHelper*& pptReplacement()
{
    static VrImpExpPptHelper* s_replacement = nullptr;
    return s_replacement;
}

// Starts at 96 / 72 = 1.33 pixels per point and keeps that when there is no primary screen. A
// screen of 120 dots per inch makes it 120 / 72 = 1.67.
double& screenPixelsPerPoint()
{
    static double s_pixelsPerPoint = 96.0 / 72.0;
    return s_pixelsPerPoint;
}

// The pen of the board: the outline of shapes without a line of their own (GUI thread).
QPen boardPen()
{
    return normalState.pen;
}

} // namespace

VrImpExpPptHelper::VrImpExpPptHelper(QObject* parent)
    : VrImpExpHelperBase(parent)
{
    // No page limit until a lower one is set: walk() asks about a partial import only when the
    // limit is below the number of slides.
    setAllowImportCount(std::numeric_limits<int>::max());
    // The presentation program this import reads presentations with.
    registerPresentationReader();
    // Read once, on the GUI thread that creates the importer.
    static const bool s_read = [] {
        if (QScreen* screen = QGuiApplication::primaryScreen())
            screenPixelsPerPoint() = screen->logicalDotsPerInchX() / 72.0;
        return true;
    }();
    Q_UNUSED(s_read);
}

// The first call without a replacement creates the importer, and must come from the GUI thread:
// the application becomes its parent, which Qt allows only within one thread, and import()
// compares against the importer's thread.
VrImpExpPptHelper* VrImpExpPptHelper::instance()
{
    if (pptReplacement())
        return pptReplacement();
    static VrImpExpPptHelper* s_instance = new VrImpExpPptHelper(QCoreApplication::instance());
    return s_instance;
}

void VrImpExpPptHelper::setInstanceForTests(VrImpExpPptHelper* helper)
{
    pptReplacement() = helper;
}

double VrImpExpPptHelper::pixelsPerPoint()
{
    return screenPixelsPerPoint();
}

void VrImpExpPptHelper::importFile(IImportBoard* window, const QString& filePath)
{
    import(window, filePath);
}

void VrImpExpPptHelper::onException(int code, const QString& source, const QString& desc, const QString& help)
{
    logOfficeException(code, source, desc, help);
}

namespace {

// What one import holds of the presentation program while it walks the slides; destroyed before
// the import ends, so that the program's own files are gone when errorOccured is told.
struct OpenPresentation
{
    // Members are destroyed in reverse order: the presentation goes first, then the collection,
    // then the program. Keep this order of declaration, so that the program is released last.
    std::unique_ptr<Platform::IOfficeObject> application;
    std::unique_ptr<Platform::IOfficeObject> presentations;
    std::unique_ptr<Platform::IOfficeObject> presentation;
};

} // namespace

bool VrImpExpPptHelper::import(IImportBoard* mainWindow, const QString& filePath)
{
    KT_CHECK(mainWindow, emit errorOccured(ImpExpCannotOpen); return false);
    // The importer lives on the GUI thread. An import started there would block on requests that
    // the same thread has to answer.
    KT_CHECK(QThread::currentThread() != thread(), emit errorOccured(ImpExpCannotOpen); return false);
    // Leftovers of the previous import are dropped first; otherwise finish() would work on old
    // paths and the progress would start from old counts.
    m_temporaryFiles.clear();
    packageDir.clear();
    backgroundDir.clear();
    shapeHyperlinks.clear();
    currentStep = 0;
    totalSteps = 0;
    stepBase = 0;
    stepSize = 1;

    // Without the bridge freeforms get no points and become pictures of themselves.
    const Result<GetShapeNodePointsFunction> bridge = OfficeBridgeLoader::getShapeNodePoints();
    const GetShapeNodePointsFunction nodePoints = bridge ? bridge.value() : nullptr;

    QSize boardSize;
    QPen pen;
    // Everything needed from the application is copied in one visit to the GUI thread, so that the
    // import can go on without touching it. Without a slide service the board size is 0 x 0 and
    // walk() makes no pages; without a file service m_resources stays empty and keepInLesson()
    // refuses every file.
    onGuiThread(mainWindow->guiContext(), [&] {
        IApplication* app = mainWindow->application();
        SlideService* slides = app ? app->getSlideService() : nullptr;
        FileService* files = app ? app->getFileService() : nullptr;
        const QRectF area = slides ? slides->getCurrentResolutionValidRect() : QRectF();
        boardSize = QSize(int(area.width()), int(area.height()));
        m_resources = files ? files->getWorkingPath() + QStringLiteral("/Resources") : QString();
        pen = boardPen();
    });
    qCDebug(lcMsOffice) << "board width,height:" << boardSize;

    bool noConverter = false;
    Platform::OfficeObjectOptions options;
    // The program's calls get the same flag that stopRequested() reads, so a long call can notice
    // a stop as well.
    options.cancel = stopFlag();
    options.pictureSlot = &pictureSlot();
    // Keeps the box at least one pixel each way: a board of 0 x 0 gives 1 x 1.
    options.pictureBox = boardSize.expandedTo(QSize(1, 1));
    // The callback holds noConverter by reference, so that variable must outlive the objects
    // created with these options. It does: they live in the inner block below, and noConverter is
    // declared outside it. Once set it stays set, whatever exceptions follow.
    options.exceptions = [this, &noConverter](const Platform::OfficeException& exception) {
        noConverter = noConverter || exception.code == Platform::kOfficeNoConverter;
        logOfficeException(exception.code, exception.source, exception.description, exception.help);
    };
    pictureSlot().clear();

    int code = ImpExpDone;
    {
        OpenPresentation open;
        open.application = Platform::officeAutomation().createObject(QLatin1String(kPowerPoint), options);
        if (!open.application) {
            emit errorOccured(ImpExpNoPresentationProgram);
            return false;
        }
        open.presentations = open.application->querySubObject("Presentations");
        if (stopRequested())
            return finish(mainWindow, ImpExpStopped);
        if (open.presentations) {
            // The three flags are PowerPoint's ReadOnly, Untitled and WithWindow: the file opens
            // under its own name and without a window.
            open.presentation = open.presentations->querySubObject(
                "Open(const QString& , Office::MsoTriState, Office::MsoTriState, Office::MsoTriState)",
                {filePath, Platform::kMsoFalse, Platform::kMsoFalse, Platform::kMsoFalse});
        }
        if (!open.presentation) {
            // A conversion stopped half-way opens nothing either: that is the stop, not the file.
            if (stopRequested())
                return finish(mainWindow, ImpExpStopped);
            // A missing converter is told to the user as a missing program, since the file itself
            // may be sound.
            emit errorOccured(noConverter ? ImpExpNoPresentationProgram : ImpExpCannotOpen);
            return false;
        }
        // The code is carried out of the block, so that the presentation and the program are
        // released at its closing brace, before finish() deletes files and reports.
        code = walk(mainWindow, *open.presentation, nodePoints, boardSize, pen);
    }
    return finish(mainWindow, code);
}

// Makes the pages and returns the result code instead of calling finish() itself, because the
// caller still holds the presentation open at this point.
int VrImpExpPptHelper::walk(IImportBoard* mainWindow, Platform::IOfficeObject& presentation,
                            GetShapeNodePointsFunction nodePoints, const QSize& boardSize, const QPen& pen)
{
    // Geometry, once per import: the slide as large as it goes in the board area, centred.
    std::unique_ptr<Platform::IOfficeObject> pageSetup = presentation.querySubObject("PageSetup");
    const double slideWidth = pageSetup ? pageSetup->property("SlideWidth").toFloat() : 0.0;
    const double slideHeight = pageSetup ? pageSetup->property("SlideHeight").toFloat() : 0.0;
    qCDebug(lcMsOffice) << "slide width,height:" << slideWidth << slideHeight;
    // Nothing can be scaled without both sizes. The import then ends as done, with no page added.
    if (slideWidth <= 0 || slideHeight <= 0 || boardSize.isEmpty()) {
        qCWarning(lcMsOffice) << "The presentation's slides have no size (" << slideWidth << "x" << slideHeight
                              << ") or the board none:" << boardSize;
        return ImpExpDone;
    }
    const QRectF slideRect(0, 0, slideWidth, slideHeight);
    // A slide of 720 x 540 points on a board of 1920 x 1080 is scaled by min(2.67, 2) = 2: it
    // takes 1440 x 1080 and starts at x = 240.
    const QRectF targetRect = fitRectKeepAspect(QRectF(QPointF(0, 0), QSizeF(boardSize)), slideRect);
    qCDebug(lcMsOffice) << "slideRect, centerRect" << slideRect << targetRect;
    SlideToBoardMapper mapper(slideRect, targetRect);
    mapper.setUniformScale(true);
    if (stopRequested())
        return ImpExpStopped;

    // Slides, the page limit and the progress.
    std::unique_ptr<Platform::IOfficeObject> slides = presentation.querySubObject("Slides");
    // Without a slide collection the count is 0, so neither loop below runs and slides is not
    // dereferenced.
    const int slideCount = slides ? std::max(0, slides->property("Count").toInt()) : 0;
    const int allowed = allowImportCount();
    if (allowed < slideCount) {
        // The answer comes back through the pointer, so it must be written before emit returns; no
        // answer counts as no. With 30 slides and a limit of 10, a yes imports slides 1 to 10.
        bool continued = false;
        emit askForPartialImport(&continued, allowed);
        if (!continued)
            return ImpExpStopped;
    }
    const int pages = std::min(slideCount, allowed);
    int totalShapes = 0;
    // A first pass only counts the shapes, because the total has to be known before the first
    // progress report. Automation collections count from 1.
    for (int i = 1; i <= pages; ++i) {
        std::unique_ptr<Platform::IOfficeObject> slide = slides->querySubObject("Item(const QVariant&)", {i});
        std::unique_ptr<Platform::IOfficeObject> shapes = slide ? slide->querySubObject("Shapes") : nullptr;
        totalShapes += shapes ? std::max(0, shapes->property("Count").toInt()) : 0;
    }
    // An integer division: 12 shapes on 5 slides give a step of 2.
    stepSize = slideCount > 0 ? totalShapes / slideCount : 0;
    stepBase = kStepBase;
    currentStep = 5;
    totalSteps = totalShapes + kStepBase;
    emit stepChanged(currentStep, totalSteps);

    // The package, read once: its media and animated pictures by the shapes' ids.
    const QString copy = temporaryFile(QStringLiteral(".tmp"));
    // SaveCopyAs leaves the open presentation tied to its own file, and the walk goes on with it
    // while the copy is unpacked.
    presentation.dynamicCall("SaveCopyAs(const QString&, PowerPoint::PpSaveAsFileType)", {copy, kSaveAsDefault});
    if (stopRequested())
        return ImpExpStopped;
    // Kept in the member so that finish() can remove the folder, also after a stop.
    packageDir = extractPptPackage(copy);
    if (stopRequested())
        return ImpExpStopped;
    const QString html = temporaryFile(QStringLiteral(".html"));
    currentStep += 5;
    emit stepChanged(currentStep, totalSteps);

    PptShapeConversion::Context context;
    context.helper = this;
    context.window = mainWindow;
    context.mapper = mapper;
    context.nodePoints = nodePoints;
    context.penWidth = pen.widthF();
    context.penColour = pen.color();
    context.htmlPath = html;
    context.pixelsPerPoint = pixelsPerPoint();
    int counter = 0;
    for (int i = 1; i <= pages; ++i) {
        // The page has to exist before its shapes are converted: the signals that add elements
        // name no page.
        emit newWhiteSlideNeeded();
        std::unique_ptr<Platform::IOfficeObject> slide = slides->querySubObject("Item(const QVariant&)", {i});
        // Must run before the shapes of this slide are looked up below; it also forgets the links
        // of the slide before.
        getPPTSlideHyperLinks(slide.get());
        std::unique_ptr<Platform::IOfficeObject> shapes = slide ? slide->querySubObject("Shapes") : nullptr;
        const int count = shapes ? std::max(0, shapes->property("Count").toInt()) : 0;
        context.slide = i;
        for (int j = 1; j <= count; ++j) {
            ++counter;
            qCDebug(lcMsOffice) << "================" << counter;
            std::unique_ptr<Platform::IOfficeObject> shape = shapes->querySubObject("Item(const QVariant&)", {j});
            // A hidden shape still takes its step, since the first pass counted it. In Office
            // false is 0, and a QVariant without a value converts to 0 too, so a shape that gives
            // no answer is skipped as well.
            if (!shape || shape->dynamicCall("Visible()").toInt() == Platform::kMsoFalse) {
                ++currentStep;
                continue;
            }
            const PptShapeConversion::Result converted = PptShapeConversion(context).convert(*shape);
            if (stopRequested()) {
                // What was converted before the stop stays on the page, so its thumbnail is
                // brought up to date.
                emit refreshPageThumbnail();
                return ImpExpStopped;
            }
            QGraphicsItem* element = converted.element;
            if (element && converted.rotateAfterwards && converted.rotation != 0.0) {
                qCDebug(lcMsOffice) << "torotate....." << converted.rotation;
                // The element is on the page: it is turned on the GUI thread.
                onGuiThread(mainWindow->guiContext(), [element, rotation = converted.rotation] {
                    element->setTransform(turnedAboutCentre(*element, rotation));
                });
            }
            // The shape here and the owner found through a link are separate wrapper objects, so
            // they are matched by identity() and not by pointer.
            const std::shared_ptr<Platform::IOfficeObject> link = shapeHyperlinks.value(shape->identity());
            if (element && link) {
                const QString address = link->property("Address").toString();
                if (!address.isEmpty())
                    emit itemSetHyperLink(element, address);
            }
            emit stepChanged(currentStep, totalSteps);
            ++currentStep;
        }
        emit refreshPageThumbnail();
        // The next slide's first picture is never taken for the last of this one.
        pictureSlot().clear();
    }
    return ImpExpDone;
}

QTransform VrImpExpPptHelper::turnedAboutCentre(const QGraphicsItem& element, double rotation)
{
    // A slide turns a shape about the centre of its box: so does the page, whatever the
    // element's own origin.
    const QPointF centre = element.transform().map(element.boundingRect().center());
    // Qt applies the element's own transform first, then the chain from right to left: centre to
    // the origin, turn, back again. For a 100 x 40 box moved by (10, 20) the centre is (60, 40); a
    // turn of 90 degrees takes its corner (10, 20) to (80, -10) and leaves the centre in place.
    return element.transform() * QTransform().translate(centre.x(), centre.y()).rotate(rotation).translate(-centre.x(), -centre.y());
}

// Returns true after a stop too: the code tells how the import ended, while false is left to
// import() for a file or program that did not open.
bool VrImpExpPptHelper::finish(IImportBoard* mainWindow, int code)
{
    Q_UNUSED(mainWindow);
    FileService::deleteDirectory(backgroundDir, true);
    FileService::deleteDirectory(packageDir, true);
    for (const QString& file : qAsConst(m_temporaryFiles))
        QFile::remove(file);
    m_temporaryFiles.clear();
    shapeHyperlinks.clear();
    pictureSlot().clear();
    // Cleared before the signal, so that whoever reacts to the result finds no old stop request.
    // The signal comes last, after the files have been removed.
    clearStop();
    emit errorOccured(code);
    return true;
}

// Notes the path before anything is written to it, so that finish() removes the file even when the
// import stops half-way.
QString VrImpExpPptHelper::temporaryFile(const QString& suffix)
{
    const QString path = getTempFilePath(suffix);
    m_temporaryFiles.append(path);
    return path;
}

QString VrImpExpPptHelper::extractPptPackage(const QString& path)
{
    const QString folder = getTmpBaseName(path);
    // Emptied before the check below, so that a refused path does not leave the media of an
    // earlier import to be found.
    slideMedia.clear();
    slideGifs.clear();
    // Only a copy of ours is unpacked and deleted: never a file beside which no folder may go.
    if (folder == path || folder.isEmpty()) {
        qCWarning(lcMsOffice).noquote() << "Not a package copy:" << path;
        return QString();
    }
    // The presentation reader unpacks its package once, into the folder of the copy it saves.
    if (!QFileInfo(folder).isDir()) {
        // A package that does not unpack shows as one without media: the lookups find no slide.
        const Status unpacked = KtZipFile::expandZipToDir(QFile(path), QDir(folder));
        if (!unpacked)
            qCWarning(lcMsOffice).noquote() << "The presentation package" << path << "was not unpacked:" << unpacked.error();
    }
    // The copy is no longer needed once the folder is there. The folder is returned even when
    // unpacking failed, so that the caller can have it removed.
    QFile::remove(path);
    getExtractPptMedia(folder, slideMedia);
    getExtractPptGif(folder, slideGifs);
    return folder;
}

// Maps a point of the board's view to the scene. The view belongs to the GUI thread, so the call
// waits there for the result.
QPointF VrImpExpPptHelper::sceneOf(IImportBoard* mainWindow, const QPoint& viewPoint) const
{
    QPointF scene;
    onGuiThread(mainWindow->guiContext(), [&scene, mainWindow, viewPoint] { scene = mainWindow->getBoard()->mapToScene(viewPoint); });
    return scene;
}

QString VrImpExpPptHelper::keepInLesson(const QString& file)
{
    // A fresh unique name keeps two files of the same name apart, and QFile::copy does not
    // overwrite an existing target. Only the last suffix is kept.
    const QString target = m_resources + QLatin1Char('/') + getUuidName() + QLatin1Char('.') + QFileInfo(file).suffix();
    if (m_resources.isEmpty() || !QDir().mkpath(m_resources) || !QFile::copy(file, target)) {
        qCWarning(lcMsOffice).noquote() << "The file" << file << "could not be kept with the lesson as" << target;
        return QString();
    }
    return target;
}

TextElement* VrImpExpPptHelper::imp_addText(IImportBoard* mainWindow, const QPoint& pos, const QSizeF& size,
                                            const QString& html, qreal scale)
{
    const QPointF topLeft = sceneOf(mainWindow, pos);
    // The corners are mapped separately, after the far one is cut to whole pixels: pos (100, 50)
    // with size 200.7 x 30.2 gives (300, 80). The scale goes into the transform alone and does not
    // change this box.
    const QPoint bottomRightView(int(pos.x() + size.width()), int(pos.y() + size.height()));
    const QPointF rightBottom = sceneOf(mainWindow, bottomRightView);
    qCDebug(lcMsOffice) << "right bottom:" << rightBottom;
    const QTransform transform = QTransform::fromScale(scale, scale);
    TextElement* text = nullptr;
    emit sceneAddTextHtml(&text, html, topLeft, rightBottom, transform);
    return text;
}

PictureElemnt* VrImpExpPptHelper::imp_addImage(IImportBoard* mainWindow, const QPoint& pos, const QImage& image)
{
    // The picture goes through a file because the page is given a path, not an image. This file is
    // temporary; imp_addPictureFile() makes the copy that stays.
    const QString file = temporaryFile(QStringLiteral(".png"));
    if (image.isNull() || !image.save(file, "PNG")) {
        qCWarning(lcMsOffice) << "A shape's picture is empty or could not be saved; the shape is left out";
        return nullptr;
    }
    return imp_addPictureFile(mainWindow, pos, file);
}

PictureElemnt* VrImpExpPptHelper::imp_addPictureFile(IImportBoard* mainWindow, const QPoint& pos, const QString& file)
{
    copyToCacheTemp(file);
    const QString kept = keepInLesson(file);
    if (kept.isEmpty())
        return nullptr;
    PictureElemnt* picture = nullptr;
    // The page gets the lesson's copy, since a temporary source is gone after finish(). The
    // pointer stays null when the slot makes no element.
    emit sceneAddPixmap(&picture, kept, sceneOf(mainWindow, pos));
    return picture;
}

DynamicImageElement* VrImpExpPptHelper::imp_addGifFile(IImportBoard* mainWindow, const QPoint& pos, const QString& file,
                                                       const QSizeF& size)
{
    copyToCacheTemp(file);
    const QString kept = keepInLesson(file);
    if (kept.isEmpty())
        return nullptr;
    DynamicImageElement* animated = nullptr;
    // Unlike a still picture, an animated one is sent with the size it is to have.
    emit sceneAddGifImage(&animated, kept, sceneOf(mainWindow, pos), size);
    return animated;
}

DynamicImageElement* VrImpExpPptHelper::imp_addGifImage(IImportBoard* mainWindow, const QPoint& pos, const QImage& image)
{
    const QString file = temporaryFile(QStringLiteral(".gif"));
    qCDebug(lcMsOffice) << "imp_addGifImage:" << file;
    if (image.isNull() || !image.save(file, "GIF"))
        return nullptr;
    return imp_addGifFile(mainWindow, pos, file, QSizeF(image.size()));
}

// The position goes out as it came, whereas pictures and text are mapped to the scene first. No
// element comes back, so the caller cannot turn or link it through a result.
void VrImpExpPptHelper::imp_addMediaItem(const QPoint& pos, const QSizeF& size, const QString& file)
{
    copyToCacheTemp(file);
    const QString kept = keepInLesson(file);
    if (!kept.isEmpty())
        emit sceneAddMediaItem(kept, pos, size);
}

InkElement* VrImpExpPptHelper::imp_addInk(IImportBoard* mainWindow, QList<QPoint> points, qreal width,
                                          const QColor& colour, bool flag)
{
    Q_UNUSED(flag);
    if (points.isEmpty())
        return nullptr;
    QList<QPointF> scene;
    // The points are mapped together in one visit to the GUI thread, which saves a blocking round
    // trip for each of them.
    onGuiThread(mainWindow->guiContext(), [&scene, &points, mainWindow] {
        for (const QPoint& point : qAsConst(points))
            scene.append(mainWindow->getBoard()->mapToScene(point));
    });
    QList<QLineF> lines;
    // A single point becomes a line of no length, so that a dot is not lost. Otherwise n points
    // give n - 1 lines: three points give two.
    if (scene.size() == 1)
        lines.append(QLineF(scene.first(), scene.first()));
    for (int i = 1; i < scene.size(); ++i)
        lines.append(QLineF(scene.at(i - 1), scene.at(i)));
    // On no page yet: built here, then handed to the GUI thread.
    auto* ink = new InkElement(nullptr);
    ink->setRawInkThickness(width);
    ink->addStrokeSegments(lines, colour, width);
    emit sceneAddItem(ink);
    // Having a scene shows that the page took the stroke. The check runs on the GUI thread, where
    // the scene lives, and ink is captured by reference so that the caller gets null after the
    // deletion.
    onGuiThread(mainWindow->guiContext(), [&ink] {
        // A stroke the page did not take is nobody's: it goes.
        if (!ink->scene()) {
            delete ink;
            ink = nullptr;
        }
    });
    return ink;
}

void VrImpExpPptHelper::getPPTSlideHyperLinks(Platform::IOfficeObject* slide)
{
    // Cleared first, so that a missing slide or one without links leaves no entries. When several
    // links lead to one shape, the lookup finds the last.
    shapeHyperlinks.clear();
    std::unique_ptr<Platform::IOfficeObject> links = slide ? slide->querySubObject("Hyperlinks") : nullptr;
    const int count = links ? links->property("Count").toInt() : 0;
    for (int index = 1; index <= count; ++index) {
        std::shared_ptr<Platform::IOfficeObject> link = links->querySubObject("Item(int Index)", {index});
        if (!link)
            continue;
        qCDebug(lcMsOffice) << "hyperLink address:" << link->property("Address").toString();
        // A shape's own link hangs two steps below it, a link of its text four.
        const int steps = link->property("Type").toInt() == 1 ? 2 : 4;
        // This is already the first step up; the loop takes the rest, one for a shape's own link
        // and three for a link in its text. A missing parent on the way leaves the link out.
        std::unique_ptr<Platform::IOfficeObject> owner = link->querySubObject("Parent");
        for (int step = 1; owner && step < steps; ++step)
            owner = owner->querySubObject("Parent");
        if (owner)
            shapeHyperlinks.insert(owner->identity(), link);
    }
}

// Renders the slides without their shapes. The shapes are deleted and Save() writes the result
// back to path, so path must name a copy that may be spoiled, not the user's own file.
void VrImpExpPptHelper::exportSlideBackgrounds(Platform::IOfficeObject* presentations, const QString& path)
{
    KT_CHECK(presentations, return);
    std::unique_ptr<Platform::IOfficeObject> presentation = presentations->querySubObject(
        "Open(const QString& , Office::MsoTriState, Office::MsoTriState, Office::MsoTriState)",
        {path, Platform::kMsoFalse, Platform::kMsoFalse, Platform::kMsoFalse});
    if (!presentation)
        return;
    std::unique_ptr<Platform::IOfficeObject> slides = presentation->querySubObject("Slides");
    const int count = slides ? slides->property("Count").toInt() : 0;
    for (int i = 1; i <= count; ++i) {
        std::unique_ptr<Platform::IOfficeObject> slide = slides->querySubObject("Item(const QVariant&)", {i});
        if (!slide)
            return;
        std::unique_ptr<Platform::IOfficeObject> shapes = slide->querySubObject("Shapes");
        if (std::unique_ptr<Platform::IOfficeObject> range = shapes ? shapes->querySubObject("Range()") : nullptr)
            range->dynamicCall("Delete()");
        currentStep += stepSize;
        emit stepChanged(currentStep, totalSteps);
    }
    presentation->dynamicCall("Save()");
    // Set from the counts instead of added up: with 5 slides and a step of 3 this is 15 above the
    // base, and after the export 30.
    currentStep = count * stepSize + stepBase;
    emit stepChanged(currentStep, totalSteps);
    QString folder;
    const QString target = getTempPngPath(folder);
    // Saving as PNG writes one picture for each slide, and these are then read from folder.
    presentation->dynamicCall("SaveAs(const QString&, PowerPoint::PpSaveAsFileType)", {target, kSaveAsPng});
    presentation->dynamicCall("Close()");
    currentStep = 2 * count * stepSize + stepBase;
    emit stepChanged(currentStep, totalSteps);
    backgroundImages.clear();
    const QStringList files = QDir(folder).entryList(QDir::Files | QDir::NoSymLinks, QDir::Name | QDir::IgnoreCase);
    if (files.isEmpty())
        return;
    QString prefix;
    // Finds what stands before the number: "Slide1.PNG" gives "Slide". The sorting matters,
    // because "Slide11.PNG" also contains "1.png" and would give "Slide1"; the dot sorts before
    // digits, so the right name comes first.
    for (const QString& name : files) {
        const int at = name.indexOf(QLatin1String("1.png"), 0, Qt::CaseInsensitive);
        if (at >= 0) {
            prefix = name.left(at);
            break;
        }
    }
    const QStringList pictures = getSlidePictures(folder);
    // Goes by slide number and not by the sorted list, in which slide 10 stands before slide 2.
    for (int n = 1; n <= files.size(); ++n) {
        // The names as the export wrote them, whatever the case of their extension.
        const QString written = n <= pictures.size() ? pictures.at(n - 1) : QString();
        // The fallback joins folder as it stands, so folder must already end in a separator.
        backgroundImages.append(written.isEmpty() ? folder + prefix + QStringLiteral("%1.png").arg(n) : written);
    }
    // Remembered for finish(), which deletes the folder.
    backgroundDir = folder;
}

void VrImpExpPptHelper::imp_addBackgroundImage(IImportBoard* mainWindow, const QString& file)
{
    QImage picture;
    if (!picture.load(file))
        return;
    QSize view;
    onGuiThread(mainWindow->guiContext(), [&view, mainWindow] { view = mainWindow->getBoard()->size(); });
    const QRectF area(0, 0, view.width(), view.height() - kBackgroundMargin);
    // A view of 1920 x 1080 leaves an area of 1920 x 1000. A picture of 1280 x 720 is scaled by
    // min(1.5, 1.39) to about 1778 x 1000 and starts at x = 71.
    const QRectF fitted = fitRectKeepAspect(area, QRectF(QPointF(0, 0), QSizeF(picture.size())));
    // The fitted size already has the picture's proportions, so ignoring them here only lets both
    // sides round to whole pixels.
    const QImage scaled =
        picture.scaled(qRound(fitted.width()), qRound(fitted.height()), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Kept with the lesson: the export's folder goes when the import ends.
    const QString newPath = m_resources + QLatin1Char('/') + getUuidName() + QStringLiteral(".png");
    qCDebug(lcMsOffice) << "newImgPath:" << newPath;
    if (m_resources.isEmpty() || !QDir().mkpath(m_resources) || !scaled.save(newPath, "PNG"))
        return;
    PictureElemnt* item = nullptr;
    emit sceneAddPixmap(&item, newPath, sceneOf(mainWindow, fitted.topLeft().toPoint()));
    // The mark needs the finished element, so it is set after the blocking request has returned,
    // and on the GUI thread because the element is on the page by then.
    if (item)
        onGuiThread(mainWindow->guiContext(), [item] { item->setPagePicture(true); });
}
