#include "MainWindow.h"

#include "RecoveryCheck.h"
#include "IApplication.h"
#include "ktpagenavigationwidget/KtPageNavigationWidget.h"
#include "service/FileService.h"
#include "widget/kttoolwidgetcenter/KtToolWidgetCenter.h"

#include "canvas/Board.h"
#include "canvas/DynamicImageElement.h"
#include "canvas/Slide.h"

#include <QDebug>

int boardWindowMode = 1;

namespace {

constexpr int kDefaultRecognitionFontSize = 36;

QList<DynamicImageElement*> gifElements(Board* board)
{
    QList<DynamicImageElement*> gifs;
    if (Slide* slide = board->currentSlide())
        for (IElement* element : slide->elements())
            if (auto* gif = dynamic_cast<DynamicImageElement*>(element))
                gifs.append(gif);
    return gifs;
}

} // namespace

MainWindow::MainWindow(IApplication* app, QWidget* parent)
    : QMainWindow(parent)
    , m_pApp(app)
    , m_pBoard(new Board(Q_CANVAS_ENUM::SceneDisplay_Main, this))
    , m_pPageNavigationWidget(new KtPageNavigationWidget(m_pApp, this))
    , m_pToolWidgetCenter(new KtToolWidgetCenter(m_pApp, this))
{
    setCentralWidget(m_pBoard);
    m_pPageNavigationWidget->hide();
    m_pToolWidgetCenter->hide();
}

MainWindow::~MainWindow() = default;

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
    FileService* fileService = m_pApp ? m_pApp->getFileService() : nullptr;
    if (!fileService)
        return;
    const QStringList kept = RecoveryCheck::sweepLeftOverFolders(fileService->getCachePath(),
                                                                 fileService->getWorkingPath());
    // Without the recovery prompt the user cannot choose yet: the folders stay for a later start,
    // as when the prompt is answered with "Next Ask me".
    if (!kept.isEmpty())
        qDebug().noquote() << "Documents not closed correctly, kept for recovery:" << kept.join(QLatin1String(", "));
    m_pPageNavigationWidget->addDefaultPage();
}

void MainWindow::onGotoPage(int page)
{
    if (Slide* slide = m_pBoard->slides().value(page - 1))
        m_pBoard->setSlide(slide);
}

void MainWindow::on_board_slot(QPixmap, QPixmap, QList<IElement*>) {}
