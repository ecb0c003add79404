/*
 * Runs one import on its own thread and answers, on the GUI thread, the requests that import makes
 * for board elements. run() goes through runImport() into the importer, whose blocking signals
 * come back to the slots here; those with an out-argument leave it untouched when there is no page
 * to add to. Two stop flags work together: the controller's own, which survives the reset at the
 * start of a run, and the importer's, which the import polls. The thread has to end before this
 * object does, because the import calls back into it.
 */
#include "msoffice/VrImpExpControllerBase.h"

#include "core/IApplication.h"
#include "msoffice/IImportBoard.h"
#include "msoffice/OfficeLog.h"
#include "msoffice/VrImpExpHelperBase.h"
#include "service/SlideService.h"

#include "KetloCommon/FileUtils.h"

#include "canvas/AudioElement.h"
#include "canvas/Board.h"
#include "canvas/DynamicImageElement.h"
#include "canvas/EllipseFigureElement.h"
#include "canvas/IElement.h"
#include "canvas/LineFigureElement.h"
#include "canvas/PictureElemnt.h"
#include "canvas/Q_CANVAS_ENUM.h"
#include "canvas/RectangleFigureElement.h"
#include "canvas/Slide.h"
#include "canvas/TextElement.h"
#include "canvas/VerticsPolygonFigureElement.h"

#include "platform/KtCheck.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>

namespace {

// How often a controller being destroyed looks for a request its import waits for.
constexpr unsigned long kRequestPollMs = 20;
// The figure type the objects import gives a pentagon.
constexpr int kPentagonFigureType = 20;

const QStringList& videoExtensions()
{
    // Entries are lower case and contains() compares case-sensitively, so callers lower-case the
    // extension before looking it up.
    static const QStringList extensions{QStringLiteral("mp4"), QStringLiteral("rmvb"), QStringLiteral("rm"),
                                        QStringLiteral("avi"), QStringLiteral("wmv"), QStringLiteral("mov")};
    return extensions;
}

} // namespace

VrImpExpControllerBase::VrImpExpControllerBase(IImportBoard* window, const QString& filePath,
                                               VrImpExpHelperBase* importer)
    : m_window(window)
    , m_filePath(filePath)
    , m_importer(importer)
{
    // The requests cross threads by the types' names.
    qRegisterMetaType<IMP_EXP_SHAPE_TYPE>("IMP_EXP_SHAPE_TYPE");
}

VrImpExpControllerBase::~VrImpExpControllerBase()
{
    endThread();
}

void VrImpExpControllerBase::endThread()
{
    // Also the way out for a second call: after a subclass's destructor has ended the thread, the
    // base destructor's call returns here.
    if (!isRunning())
        return;
    m_stopRequested = true;
    if (m_importer)
        m_importer->stop();
    // Disconnecting before the wait makes later requests return at once without a receiver; what
    // remains is a request already posted, which the loop below drops.
    disconnectImporterSignals();
    // The import may be waiting for a request to this controller or the window, which the GUI
    // thread, waiting here, would never answer: a request dropped unanswered lets it go on, with
    // no element, to its next checkpoint.
    while (!wait(kRequestPollMs)) {
        // Destroying the event of a blocking call releases the semaphore its sender waits on, so
        // the emit returns with its out-argument unchanged. This repeats on every poll because
        // another request may be posted after one removal. The window's context is cleared as
        // well, since page requests and onGuiThread() calls are posted there.
        QCoreApplication::removePostedEvents(this, QEvent::MetaCall);
        if (m_window)
            QCoreApplication::removePostedEvents(m_window->guiContext(), QEvent::MetaCall);
    }
}

void VrImpExpControllerBase::run()
{
    runImport();
}

void VrImpExpControllerBase::runImport()
{
    if (!m_importer)
        return;
    // A stop left over from an import that had ended already must not end this one; a stop of
    // this controller that came before the import began must. stop() sets its own flag first.
    m_importer->clearStop();
    // If stop() raised both flags just before clearStop(), the importer's was wiped, but
    // m_stopRequested still reads true and raises it again. A stop() after this test sets the
    // importer's flag directly, with no reset left before the import starts.
    if (m_stopRequested)
        m_importer->stop();
    m_importer->importFile(m_window, m_filePath);
    m_importer->clearStop();
}

void VrImpExpControllerBase::disconnectImporterSignals()
{
    // Covers just the connections whose receiver is this controller; a subclass that connects the
    // importer to the window's context must override this and remove those itself.
    if (m_importer)
        disconnect(m_importer, nullptr, this, nullptr);
}

// Asks without waiting, unlike endThread(): the thread may still be running on return. A request
// already posted is still answered, because the GUI thread goes back to its event loop.
void VrImpExpControllerBase::stop()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_stopRequested = true;
    if (m_importer)
        m_importer->stop();
    disconnectImporterSignals();
}

void VrImpExpControllerBase::onClipBoardImageNeeded(QImage* image)
{
    KT_CHECK(image, return);
    // The shape's picture comes through the import's own slot: the system clipboard stays the
    // teacher's.
    *image = m_importer ? m_importer->pictureSlot().picture() : QImage();
}

namespace {

// The current page of the window's board, or null (with the reason logged).
Slide* currentPage(IImportBoard* window)
{
    // Each step accepts null from the one before, so the single test below covers a missing
    // window, board or page.
    Board* board = window ? window->getBoard() : nullptr;
    Slide* slide = board ? board->currentSlide() : nullptr;
    if (!slide)
        qCWarning(lcMsOffice) << "An imported element has no page to go on: the board has no current page";
    return slide;
}

} // namespace

void VrImpExpControllerBase::onSceneAddPixmap(PictureElemnt** item, QString filePath, QPointF pos)
{
    KT_CHECK(item, return);
    Slide* slide = currentPage(m_window);
    // *item keeps the caller's value here, so a caller that starts with null can tell that no
    // picture was added.
    if (!slide)
        return;
    auto* picture = new PictureElemnt(filePath, nullptr);
    picture->setPos(pos);
    slide->add(picture, false);
    *item = picture;
}

void VrImpExpControllerBase::onSceneAddGifImage(DynamicImageElement** item, QString filePath, QPointF pos, QSizeF size)
{
    KT_CHECK(item, return);
    qCDebug(lcMsOffice) << "onSceneAddPixmap---adding picture suffix:" << QFileInfo(filePath).suffix();
    Slide* slide = currentPage(m_window);
    if (!slide)
        return;
    auto* picture = new DynamicImageElement(filePath, nullptr);
    picture->setPos(pos);
    // The size is applied before the element joins the page, and *item is written last, once the
    // picture is in place.
    picture->resizeGifWidget(size.width(), size.height());
    slide->add(picture, false);
    *item = picture;
}

void VrImpExpControllerBase::onSceneAddTextHtml(TextElement** textItem, QString strText, QPointF topLeft,
                                                QPointF bottomRight, QTransform transfrom)
{
    KT_CHECK(textItem, return);
    Slide* slide = currentPage(m_window);
    if (!slide)
        return;
    auto* text = new TextElement(nullptr);
    text->setHtml(strText);
    text->setPos(topLeft);
    // The flag is added to those the element already has, so its other interactions are kept.
    text->setTextInteractionFlags(text->textInteractionFlags() | Qt::LinksAccessibleByMouse);
    // The corners describe the box before the transform: (100, 50) to (400, 250) gives a width of
    // 300 and a height of 200, whatever rotation follows.
    const double width = bottomRight.x() - topLeft.x();
    const double height = bottomRight.y() - topLeft.y();
    qCDebug(lcMsOffice) << "=----" << QRectF(topLeft, QSizeF(width, height)) << transfrom;
    text->setTextWidth(width);
    text->resizeFit(width, height);
    // false replaces the element's transform instead of combining with it, so transfrom has to be
    // the complete one.
    text->setTransform(transfrom, false);
    slide->add(text, false);
    *textItem = text;
}

void VrImpExpControllerBase::onSceneAddItem(QGraphicsItem* item)
{
    // Null covers both a missing item and a graphics item that is no board element.
    IElement* element = item ? toElement(item) : nullptr;
    if (!element) {
        qCDebug(lcMsOffice) << "attempt to add null item !!!";
        return;
    }
    if (Slide* slide = currentPage(m_window))
        slide->add(element, false);
}

void VrImpExpControllerBase::onSceneSetBackgroundImage(QString strSourceUrl)
{
    IApplication* app = m_window ? m_window->application() : nullptr;
    if (SlideService* slides = app ? app->getSlideService() : nullptr)
        slides->changeSlideBackground(strSourceUrl, false, 255, false, nullptr, true);
}

void VrImpExpControllerBase::onSceneAddMediaItem(QString pathInDoc, QPoint pos, QSizeF)
{
    const QString extension = Vorin::Common::FileUtils::extension(pathInDoc).toLower();
    if (videoExtensions().contains(extension))
        return;
    Board* board = m_window ? m_window->getBoard() : nullptr;
    Slide* slide = currentPage(m_window);
    if (!board || !slide)
        return;
    auto* sound = new AudioElement(board, pathInDoc, false, nullptr);
    // pos is in view coordinates, unlike the scene points the picture and text slots take, so it
    // is converted here.
    sound->setPos(board->mapToScene(pos));
    slide->add(sound, false);
}

void VrImpExpControllerBase::onItemSetHyperLink(QGraphicsItem* item, QString strAddress)
{
    qCDebug(lcMsOffice) << "hyper link address:" << strAddress;
    if (IElement* element = item ? toElement(item) : nullptr)
        element->setActionLink(Q_CANVAS_ENUM::ActionType_LinkWebsite, QVariant(strAddress));
}

void VrImpExpControllerBase::onRefreshPageThumbnail() {}

void VrImpExpControllerBase::onNewGeometryNeeded(IMP_EXP_SHAPE_TYPE geometryType, FigureElement** retGeometry)
{
    KT_CHECK(retGeometry, return);
    const auto polygon = [](int corners) { return new VerticsPolygonFigureElement(corners, QPointF(0, 0), nullptr); };
    // Every case returns, so the log line after the switch is reached just by a kind without a
    // case, with *retGeometry untouched.
    switch (geometryType) {
    case IMP_EXP_SHAPE_LINE:
        *retGeometry = new LineFigureElement(nullptr);
        return;
    case IMP_EXP_SHAPE_ISOSCELES_TRIANGLE:
    // Both triangle kinds get the same three-corner polygon; nothing here sets the right angle.
    case IMP_EXP_SHAPE_RIGHT_TRIANGLE:
        *retGeometry = polygon(3);
        return;
    case IMP_EXP_SHAPE_ELLIPSE:
        *retGeometry = new EllipseFigureElement(nullptr);
        return;
    case IMP_EXP_SHAPE_RECTANGLE:
        *retGeometry = new RectangleFigureElement(nullptr);
        return;
    case IMP_EXP_SHAPE_PENTAGON: {
        VerticsPolygonFigureElement* pentagon = polygon(5);
        // The pentagon alone gets an explicit figure type; the other polygons keep what their
        // constructor gave them.
        pentagon->setFigureType(kPentagonFigureType);
        *retGeometry = pentagon;
        return;
    }
    case IMP_EXP_SHAPE_HEXAGON:
        *retGeometry = polygon(6);
        return;
    case IMP_EXP_SHAPE_HEPTAGON:
        *retGeometry = polygon(7);
        return;
    case IMP_EXP_SHAPE_OCTAGON:
        *retGeometry = polygon(8);
        return;
    }
    qCDebug(lcMsOffice) << "Type:" << int(geometryType) << " not handled";
}
