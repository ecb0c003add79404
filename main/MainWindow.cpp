/*
 * Builds the main window around a Board and connects it to the services of IApplication. The
 * board's questions about page rectangles are answered from the SlideService through reference
 * arguments. At start-up, checkRecoverDocuments() either adds the default page at once or opens a
 * recovery prompt; both answers to the prompt close it and then add that page. The remaining
 * methods act on the current slide, the open popups, or the resources named in an element's JSON.
 */
#include "MainWindow.h"

#include "RecoveryCheck.h"
#include "IApplication.h"
#include "ktpagenavigationwidget/KtPageNavigationWidget.h"
#include "service/FileService.h"
#include "service/SlideService.h"
#include "widget/KtFadesWidget.h"
#include "widget/KtListBaseWidget.h"
#include "widget/KtRecoverDocumentWidget.h"
#include "widget/KtSvgToolButton.h"
#include "widget/kttoolwidgetcenter/KtToolWidgetCenter.h"

#include "KtGuiWidget/KtScreenProbe.h"

#include "canvas/Board.h"
#include "canvas/ElementRecord.h"
#include "canvas/IElement.h"
#include "canvas/DynamicImageElement.h"
#include "canvas/Slide.h"

#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QEvent>
#include <QJsonDocument>
#include <QJsonObject>

int boardWindowMode = 1;

namespace {

constexpr int kDefaultRecognitionFontSize = 36;
constexpr int kHideAllPopups = 3;

QList<DynamicImageElement*> gifElements(Board* board)
{
    // Collected anew on each call and only borrowed from the slide, so the pointers should not be
    // kept. Without a current slide the list is empty.
    QList<DynamicImageElement*> gifs;
    if (Slide* slide = board->currentSlide())
        for (IElement* element : slide->elements())
            if (auto* gif = dynamic_cast<DynamicImageElement*>(element))
                gifs.append(gif);
    return gifs;
}

} // namespace

// Board and widgets get this window as parent, which deletes them with it. Both widgets are built
// from the member m_pApp, so it must be declared ahead of them: members are initialised in order
// of declaration.
MainWindow::MainWindow(IApplication* app, QWidget* parent)
    : QMainWindow(parent)
    , m_pApp(app)
    , m_pBoard(new Board(Q_CANVAS_ENUM::SceneDisplay_Main, this))
    , m_pPageNavigationWidget(new KtPageNavigationWidget(m_pApp, this))
    , m_pToolWidgetCenter(new KtToolWidgetCenter(m_pApp, this))
{
    setCentralWidget(m_pBoard);
    // The board asks while it inserts a page: the answer must be there when the signal returns.
    connect(m_pBoard, &Board::needCurrentResolutionValidRect, this, &MainWindow::onNeedCurrentResolutionValidRect,
            Qt::DirectConnection);
    connect(m_pBoard, &Board::needCurrentBackgroundRect, this, &MainWindow::onNeedCurrentBackgroundRect,
            Qt::DirectConnection);
    m_pPageNavigationWidget->hide();
    m_pToolWidgetCenter->hide();
}

MainWindow::~MainWindow()
{
    // The prompt has no parent that would delete it; deleting null, when none is open, does
    // nothing.
    delete m_pRecoverWidget;
}

void MainWindow::initConnections() {}

KtPageNavigationWidget* MainWindow::getPageNavigationWidget() const
{
    return m_pPageNavigationWidget;
}

KtToolWidgetCenter* MainWindow::getToolWidgetCenter() const
{
    return m_pToolWidgetCenter;
}

int MainWindow::getRecognitionFontSize() const
{
    return kDefaultRecognitionFontSize;
}

void MainWindow::stopGifAnimations()
{
    // Reaches the current slide only, so a page's animations have to be stopped while that page is
    // still the current one.
    for (DynamicImageElement* gif : gifElements(m_pBoard))
        gif->stop();
}

void MainWindow::startGifAnimations()
{
    for (DynamicImageElement* gif : gifElements(m_pBoard))
        gif->start();
}

void MainWindow::showMultiInkCanvas(bool) {}

void MainWindow::setOpenRunFilePath(const QString& path, bool)
{
    qDebug().noquote() << "Opening documents is not built yet; not opened:" << path;
}

void MainWindow::checkRecoverDocuments()
{
    // Without an application or file service the method ends here, with neither a prompt nor a
    // default page.
    FileService* fileService = m_pApp ? m_pApp->getFileService() : nullptr;
    if (!fileService)
        return;
    const QStringList kept = RecoveryCheck::sweepLeftOverFolders(fileService->getCachePath(),
                                                                 fileService->getWorkingPath());
    if (kept.isEmpty()) {
        m_pPageNavigationWidget->addDefaultPage();
        return;
    }
    // A repeated check replaces a prompt that is still open. The new one gets a null parent, which
    // makes it a window of its own and leaves its deletion to this class.
    delete m_pRecoverWidget;
    m_pRecoverWidget = new KtRecoverDocumentWidget(m_pApp, kept, nullptr);
    connect(m_pRecoverWidget, &KtRecoverDocumentWidget::signal_recoverDocument, this,
            &MainWindow::onOuterRecoverDocument);
    connect(m_pRecoverWidget, &KtRecoverDocumentWidget::signal_OmitRecoverDocument, this,
            &MainWindow::onOmitRecoverDocument);
    // Placed over the whole screen before it goes full screen, so that it covers the screen also
    // where no window manager makes it full screen.
    m_pRecoverWidget->setGeometry(KtScreenProbe::screenUnderCursor());
    m_pRecoverWidget->showFullScreen();
}

KtRecoverDocumentWidget* MainWindow::recoverDocumentWidget() const
{
    return m_pRecoverWidget;
}

void MainWindow::closeRecoverDocumentWidget()
{
    if (!m_pRecoverWidget)
        return;
    // Hidden at once, because deleteLater() takes effect only when control is back in the event
    // loop.
    m_pRecoverWidget->hide();
    // The prompt is emitting the answer that brought us here.
    m_pRecoverWidget->deleteLater();
    // The event loop now deletes the prompt; a pointer left here would let the destructor or the
    // next check delete it again.
    m_pRecoverWidget = nullptr;
}

void MainWindow::onOuterRecoverDocument(QString folder)
{
    closeRecoverDocumentWidget();
    // Rebuilding a document from its working folder comes with opening documents. Until then the
    // folder stays where it is, offered again at the next start, and the program goes on with a
    // new document.
    qDebug().noquote() << "Recovering documents is not built yet; kept for the next start:" << folder;
    m_pPageNavigationWidget->addDefaultPage();
}

void MainWindow::onOmitRecoverDocument()
{
    closeRecoverDocumentWidget();
    m_pPageNavigationWidget->addDefaultPage();
    activateWindow();
    setFocus();
}

void MainWindow::showSecondWidget(int which, int)
{
    // Other values of the first argument are ignored.
    if (which != kHideAllPopups)
        return;
    // findChildren() searches the whole tree below this window, so popups nested in other widgets
    // are hidden too, but not windows without this one as an ancestor.
    for (KtFadesWidget* popup : findChildren<KtFadesWidget*>())
        popup->hide();
    for (KtListBaseWidget* panel : findChildren<KtListBaseWidget*>())
        panel->hide();
}

void MainWindow::changeEvent(QEvent* event)
{
    // The new state is already set when this event arrives. It is stored as a sum of
    // Qt::WindowState flags: maximized (2) and full screen (4) together give 6.
    if (event->type() == QEvent::WindowStateChange)
        m_lastWindowState = static_cast<int>(windowState());
    QMainWindow::changeEvent(event);
}

void MainWindow::onGotoPage(int page)
{
    // Pages count from 1, the list from 0. For a page outside the list, such as 0 (index -1),
    // value() returns null and the board keeps its slide.
    if (Slide* slide = m_pBoard->slides().value(page - 1))
        m_pBoard->setSlide(slide);
}

void MainWindow::on_board_slot(QPixmap, QPixmap, QList<IElement*>) {}

void MainWindow::onNeedCurrentResolutionValidRect(QRectF& rect)
{
    // Without a slide service, rect keeps what the caller put in it.
    if (SlideService* slideService = m_pApp ? m_pApp->getSlideService() : nullptr)
        rect = slideService->getCurrentResolutionValidRect();
}

void MainWindow::onNeedCurrentBackgroundRect(QRectF& rect)
{
    if (SlideService* slideService = m_pApp ? m_pApp->getSlideService() : nullptr)
        rect = slideService->getCurrentResolutionBackgroundItemRect();
}

void MainWindow::on_changemodestate_slot(Q_CANVAS_ENUM::ModeType mode)
{
    qDebug() << "The centre toolbar does not follow page frames yet; mode" << mode;
}

void MainWindow::onLinkFileInKTFPath(const QString& srcFilePath, QString&)
{
    qDebug().noquote() << "Linked files are not kept in the document yet:" << srcFilePath;
}

QString MainWindow::getResourceIdFromJson(const QString& json, int kind)
{
    const char* key = nullptr;
    // Picks the JSON key that holds the wanted id; a kind outside these four gives an empty
    // string.
    switch (kind) {
    case IElement::Property_InkTextureId: key = ElementRecord::kInkTextureId; break;
    case IElement::Property_SourceId: key = ElementRecord::kSource; break;
    case IElement::Property_SoundId: key = ElementRecord::kSoundFileId; break;
    case IElement::Property_ThumbnailId: key = ElementRecord::kThumbnailId; break;
    default: return QString();
    }
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(json.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return QString();
    // A missing key and a value that is not a string, such as a number, both give an empty string.
    return document.object().value(QLatin1String(key)).toString();
}

QString MainWindow::findResourceFilePath(const QString& fileName, const QString& folder,
                                         QMap<QString, QString> nameToPath)
{
    // The map goes first, and its path is returned without a look at the disk.
    const auto mapped = nameToPath.constFind(fileName);
    if (mapped != nameToPath.constEnd())
        return mapped.value();
    if (fileName.isEmpty() || !QDir(folder).exists())
        return QString();
    // Looks at the folder's direct entries only, not into subfolders. AllEntries lets a directory
    // of that name match as well.
    QDirIterator entries(folder, QDir::AllEntries | QDir::NoDotAndDotDot);
    while (entries.hasNext()) {
        entries.next();
        // Compares the exact name, so "A.png" does not match "a.png" even where the file system
        // ignores case.
        if (entries.fileName() == fileName)
            return entries.fileInfo().absoluteFilePath();
    }
    return QString();
}
