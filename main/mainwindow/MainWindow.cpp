/*
 * Builds the main window around the board, keeps panels, toolbars and page fitted to its size, and
 * decides whether it may close. The constructor makes the board first, then the parts that lie
 * over it, hands these to BoardPopups and sets up the commands last. Move, resize and state events
 * share a few layout methods, while menu and work area changes reach refitPage() after a delay.
 * The destructor takes the parts down by hand, users before what they use.
 */
#include "mainwindow/MainWindow.h"

#include "core/UuidString.h"
#include "core/CoreConstants.h"
#include "frames/CustomizedElementFrame.h"
#include "frames/CustomizedSceneElementFrame.h"
#include "core/IApplication.h"
#include "mainwindow/MainWindowLog.h"
#include "pen/PenTray/KtPenTray1M.h"
#include "pen/PenTray/KtPenTrayManager.h"
#include "core/ProgramFlags.h"
#include "document/RecoveryCheck.h"
#include "inkcanvas/MultiInkCanvas.h"
#include "toolbar/customtools/KtCustomToolsSetting.h"
#include "ktdrawingforms/KtClearFormWidget.h"
#include "ktdrawingforms/KtPensFormWidget.h"
#include "ktdrawingforms/KtShapesFormWidget.h"
#include "ktmenuwidget/KtMenuWidget.h"
#include "ktoptionswidget/KtOptionsWidget.h"
#include "ktpagenavigationwidget/KtPageNavigationWidget.h"
#include "ktpagepropertywidget/KtPagePropertyWidget.h"
#include "ktpageresourcewidget/KtPageResourceWidget.h"
#include "ktplaypagewidget/KtPagePlayColorWidget.h"
#include "ktplaypagewidget/KtPagePlayPageSwitchWidget.h"
#include "ktplaypagewidget/KtPagePlaySettingsFormsWidget.h"
#include "ktplaypagewidget/KtPlayPageWidget.h"
#include "document/KtCmdTimer.h"
#include "document/KtResourceLookup.h"
#include "document/KtImportPDF.h"
#include "document/KtPdfPagePictures.h"
#include "msoffice/ImportPPTOptionDlg.h"
#include "msoffice/VrImpExpPptAsPicController.h"
#include "msoffice/VrImpExpPptController.h"
#include "service/FileService.h"
#include "service/SlideService.h"
#include "tools/KtToolsManagement.h"
#include "utils/ScreenScale.h"
#include "toolbar/KtCaptureFormWidget.h"
#include "widget/KtCaptureSaveDialog.h"
#include "toolbar/KtMultiScreenWidget.h"
#include "widget/KtProgressWidget.h"
#include "widget/KtQuestion.h"
#include "mainwindow/KtRecoverDocumentWidget.h"
#include "pen/BoardCommands.h"
#include "toolbar/KtRoamingFormWidget.h"
#include "widget/KtScreenCapture.h"
#include "toolbar/BoardPopups.h"
#include "toolbar/KtToolWidgetCenter.h"
#include "toolbar/KtToolWidgetLeft.h"
#include "toolbar/KtToolWidgetRight.h"
#include "toolbar/KtToolsFormWidget.h"
#include "toolbar/KtToolsWidget.h"

#include "KtGuiWidget/KtMsgBox.h"
#include "KtGuiWidget/KtScaleRule.h"
#include "KtGuiWidget/KtScreenProbe.h"
#include "KtGuiWidget/KtToolButton.h"
#include "platform/KtCheck.h"

#include "canvas/Board.h"
#include "canvas/ElementRecord.h"
#include "canvas/IElement.h"
#include "canvas/Slide.h"
#include "canvas/UndoManager.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopWidget>
#include <QDir>
#include <QDirIterator>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QTimer>
#include <QUuid>
#include <QVBoxLayout>


namespace {

// The clock of page play ticks each second.
constexpr int kPagePlayTickMs = 1000;

// How long the refit slots wait before they call refitPage().
constexpr int kRefitDelayMs = 200;
// Design widths of the side panels and toolbars.
constexpr int kNarrowPanelWidth = 340;
constexpr int kResourcePanelWidth = 400;
constexpr int kLeftToolbarWidth = 400;
constexpr int kRightToolbarWidth = 340;

// Queued signals copy their arguments by type name, and an unregistered type makes such a delivery
// fail at run time. The constructor therefore calls this before it connects anything.
void registerMainWindowTypes()
{
    qRegisterMetaType<CenterToolPosition>("CenterToolPosition");
    qRegisterMetaType<CustomToolType>("CustomToolType");
    qRegisterMetaType<QUIControls>("QUIControls");
    qRegisterMetaType<QList<QUIControls>>("QList<QUIControls>");
    qRegisterMetaType<STPENSTATUSC>("STPENSTATUSC");
    qRegisterMetaType<IWBPoint>("IWBPoint");
    qRegisterMetaType<Qt::WindowStates>("Qt::WindowStates");
    qRegisterMetaType<MenuClickedType>("MenuClickedType");
}

} // namespace

SceneElementFrame* MainWindow::createPageFrame(Board* board)
{
    return new CustomizedSceneElementFrame(false, board, nullptr);
}

void MainWindow::chooseModeTool(int tool)
{
    // With no centre toolbar the request is dropped; it is not kept for later.
    if (KtToolWidgetCenter* centre = getToolWidgetCenter())
        centre->selectModeTool(tool, true);
}

QColor MainWindow::settingsDrawingColor() const
{
    // An invalid colour tells the caller that there is no options widget to ask.
    return m_pOptionsWidget ? m_pOptionsWidget->getDrawingColor() : QColor();
}

int MainWindow::askUser(const QString& text, int buttons, const QString& title)
{
    return KtQuestion::ask(text, buttons, title);
}

// SIGNAL() and SLOT() texts are matched only at run time, so a renamed slot or a changed parameter
// still compiles. The check on the returned flag is what brings such a mismatch to light, with
// both names in the log.
void MainWindow::connectByName(const QObject* sender, const char* signal, const QObject* receiver, const char* method)
{
    KT_CHECK(sender && receiver, return);
    const bool connected = QObject::connect(sender, signal, receiver, method);
    KT_CHECK(connected, qCWarning(lcMainWindow) << "Not connected:" << signal << "to" << method; return);
}

MainWindow::MainWindow(IApplication* app, QWidget* parent)
    : QMainWindow(parent)
    , m_pApp(app)
    // Before anything else: start-up handles events while the window is being built, and they may
    // reach the popup switch, which then finds no panels yet.
    , m_pPopups(std::make_unique<BoardPopups>(this))
{
    registerMainWindowTypes();
    setWindowFlags(Qt::Window);
    setWindowTitle(QLatin1String(Core::kApplicationName));
    KtToolsManagement* tools = KtToolsManagement::instance();
    tools->setApplication(app);
    // The camera window's recordings and its end reach the personal resources.
    connect(tools, &KtToolsManagement::cameraVideoRecorded, this,
            [this](const QString& videoPath) { on_sprecord_slot(videoPath, true); });
    connect(tools, &KtToolsManagement::cameraWindowClosed, this, [this] {
        // The connection exists before createSidePanels() makes the panel and still exists after
        // the destructor has deleted it, so the pointer is tested at each call.
        if (m_pPageResourceWidget)
            m_pPageResourceWidget->refreshMySources();
    });

    // The ink layer, the central layout and the connections below all take the board's pointer, so
    // it is made before them.
    createBoard();

    // The ink layer: a click on it closes the popups like a click on the board.
    m_pInkCanvas = std::make_unique<MultiInkCanvas>();
    m_pInkCanvas->setBoard(m_pBoard);
    // One signal is connected to another: the click leaves as the board's own clickOnBoard(), and
    // whatever listens there, such as on_hidesecondwidget_slot(), needs to know nothing of the ink
    // layer.
    connectByName(m_pInkCanvas.get(), SIGNAL(clickOnInkCanvas_signal()), m_pBoard, SIGNAL(clickOnBoard()));
    connectByName(m_pInkCanvas.get(), SIGNAL(sgDrop(QDropEvent*)), this, SLOT(onDropEvent(QDropEvent*)));
    connectByName(m_pInkCanvas.get(), SIGNAL(sgShowNeeded(bool)), this, SLOT(showMultiInkCanvas(bool)));

    // Has no Qt parent and so belongs to the unique_ptr alone; with a parent as well it would have
    // two owners.
    m_pToolsWidget = std::make_unique<KtToolsWidget>(app, nullptr);
    m_pToolsWidget->hide();
    connectByName(QApplication::desktop(), SIGNAL(workAreaResized(int)), this, SLOT(onWorkAreaResized(int)));

    auto* central = new QWidget;
    setCentralWidget(central);
    // The board is the only widget in this layout and fills the window. Panels, toolbars and forms
    // are children of the central widget outside the layout, so they lie over the board.
    m_pCentralLayout = new QVBoxLayout;
    m_pCentralLayout->setContentsMargins(0, 0, 0, 0);
    m_pCentralLayout->addWidget(m_pBoard);
    central->setLayout(m_pCentralLayout);

    // Panels, toolbars and forms come before setPanels() below, which takes their pointers as they
    // are at that moment.
    createSidePanels(central);
    createToolbarsAndForms(central);
    createDockButtons(central);
    m_pPopups->setPanels({m_pPageNavigationWidget, m_pPagePropertyWidget, m_pPageResourceWidget, m_pPlayPageWidget,
                          m_pToolsFormWidget, m_pMenuWidget, m_pShapesFormWidget, m_pPensFormWidget,
                          m_pClearFormWidget, m_pCaptureFormWidget, m_pRoamingFormWidget, m_pPagePlaySettingsForm,
                          m_pPagePlayColorWidget, m_pToolsWidget.get(), m_pToolWidgetLeft, m_pToolWidgetCenter});
    m_pPopups->setPagePlaySettingsShown([this] { m_bPagePlayAutoPlaying = false; });

    m_pProgressWidget = std::make_unique<KtProgressWidget>(app, nullptr);
    m_pProgressWidget->hide();
    // The second run: createToolbarsAndForms() already made one, when the dock buttons and the
    // progress window did not exist yet.
    onChangeConfigs();
    createCameraServers();
    // Made after the other parts, because it receives the whole window by reference.
    m_pCommands = std::make_unique<BoardCommands>(*this, app);
    m_pCommands->createFixedShortcuts();
    m_pCommands->loadCommandMap();
    m_pCommands->hookKeyDowns();
    m_pCommands->reloadShortcuts();
}

MainWindow::~MainWindow()
{
    // The tool link lives as long as the process; a report that comes after the window must not
    // reach the application the window was given, which may go with it.
    KtToolsManagement* tools = KtToolsManagement::instance();
    // Compared first, so that an application which another owner has set in the meantime stays in
    // place.
    if (tools->application() == m_pApp)
        tools->setApplication(nullptr);
    delete m_pRecoverWidget;
    // The import threads end before the board they would fill.
    m_pPdfImporter.reset();
    m_pPdfStepTimer.reset();
    m_pPdfPagePictures.reset();
    m_pPptAsPicController.reset();
    m_pPptController.reset();
    // The ink layer draws into the board's pages.
    m_pInkCanvas.reset();
    // Taking the board down clears its undo stack and pages: nothing of that may reach the
    // window's parts, which are being destroyed with it (and may outlive the application).
    m_pBoard->disconnect();
    // The undo manager sends signals of its own, which the board's disconnect() does not cover.
    m_pBoard->undoManager()->disconnect();
    // Deleted here and not left to its Qt parent, whose turn would come only after the members of
    // this class are destroyed.
    delete m_pBoard;
    // Methods such as refitPage() test this pointer, so a call during the rest of the destruction
    // finds no board instead of a deleted one.
    m_pBoard = nullptr;
    // A widget that is deleted leaves its parent's list of children, so the central widget does
    // not delete these panels a second time.
    delete m_pPlayPageWidget;
    m_pPlayPageWidget = nullptr;
    delete m_pPageNavigationWidget;
    m_pPageNavigationWidget = nullptr;
    delete m_pPageResourceWidget;
    m_pPageResourceWidget = nullptr;
    m_pToolsWidget.reset();
    m_pPptAsPicController.reset();
    m_pPptController.reset();
}

void MainWindow::createBoard()
{
    // The window is only the first parent: once the central widget gets the layout that holds the
    // board, the board becomes its child.
    m_pBoard = new Board(Q_CANVAS_ENUM::SceneDisplay_Main, this);
    // The board is the whole window: the page is moved by the roaming tools, never by scroll
    // bars along the window's edges, and shown to its edges, without a frame over them.
    m_pBoard->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pBoard->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pBoard->setFrameShape(QFrame::NoFrame);
    auto* frame = new CustomizedElementFrame(m_pBoard);
    frame->showFrame(false);
    m_pBoard->setElementFrame(frame);
    connectByName(m_pBoard, SIGNAL(clickOnBoard()), this, SLOT(on_hidesecondwidget_slot()));
    connectByName(m_pBoard, SIGNAL(signal_dropEvent(QDropEvent*)), this, SLOT(onDropEvent(QDropEvent*)));
    connectByName(m_pBoard, SIGNAL(signal_SavePixmapAddInsertScene(QPixmap,QString)), this,
                  SLOT(onSavePixmapAndInsertScene(QPixmap,QString)));
    connectByName(m_pBoard, SIGNAL(signal_ExitSplitScreen()), this, SLOT(on_exitSplitScreen_slot()));
    connectByName(m_pBoard, SIGNAL(signal_NeedChangeBoardBackgroundColor(QColor)), this,
                  SLOT(onChangeBackgroundColor(QColor)));
    connectByName(m_pBoard, SIGNAL(signal_SavePixelFillPixamp(QPixmap,IElement*)), this,
                  SLOT(onSavePixelFillPixmap(QPixmap,IElement*)));
    connectByName(m_pBoard, SIGNAL(signal_AxFlashNotSetup()), this, SLOT(onAxFlashNotSetup()));
    connectByName(m_pBoard, SIGNAL(singal_zoomValueChanged(qreal)), this, SLOT(onZoomValueChanged(qreal)));
    connectByName(m_pBoard, SIGNAL(signal_WebWidgetElementLoadCompleted(WebWidgetElement*)), this,
                  SLOT(onWebWidgetLoadCompleted(WebWidgetElement*)));
    // The board reads the rectangle when its request returns: board and window share the GUI
    // thread, so the default connection is a direct call.
    connectByName(m_pBoard, SIGNAL(needCurrentResolutionValidRect(QRectF&)), this,
                  SLOT(onNeedCurrentResolutionValidRect(QRectF&)));
    connectByName(m_pBoard, SIGNAL(needCurrentBackgroundRect(QRectF&)), this,
                  SLOT(onNeedCurrentBackgroundRect(QRectF&)));
}

void MainWindow::createSidePanels(QWidget* central)
{
    // None of these panels is in a layout, so place and size are set by hand, here for the start
    // and later in relayoutSidePanels(), resizeEvent() and fitPageNavigator().
    m_pPageNavigationWidget = new KtPageNavigationWidget(m_pApp, central);
    m_pPageNavigationWidget->hide();
    // A first place only, reckoned from the width the window has during construction;
    // fitPageNavigator() sets it anew with each move of the window.
    m_pPageNavigationWidget->move(width() - m_pPageNavigationWidget->width(), 0);
    m_pPagePropertyWidget = new KtPagePropertyWidget(m_pApp, central);
    m_pPagePropertyWidget->hide();
    m_pPagePropertyWidget->move(width() - m_pPageNavigationWidget->width(), 0);
    m_pPageResourceWidget = new KtPageResourceWidget(m_pApp, central);
    m_pPageResourceWidget->setVisible(false);
    m_pPlayPageWidget = new KtPlayPageWidget(m_pApp, central);
    m_pPlayPageWidget->hide();
    // changePage() is connected twice, here and at the end of the method. Slots run in the order
    // of connection, so the property panel is refreshed before onPageNaviChangePage() runs.
    connectByName(m_pPageNavigationWidget, SIGNAL(changePage()), m_pPagePropertyWidget, SLOT(onRefreshInfo()));
    connectByName(m_pPageNavigationWidget, SIGNAL(pageplaysignal(QList<QPixmap>,QStringList)), this,
                  SLOT(on_pageplay_slot(QList<QPixmap>,QStringList)));
    connectByName(m_pPageNavigationWidget, SIGNAL(changePagePre()), this, SLOT(onPageNaviChangePagePre()));
    connectByName(m_pPageNavigationWidget, SIGNAL(changePage()), this, SLOT(onPageNaviChangePage()));
}

void MainWindow::createToolbarsAndForms(QWidget* central)
{
    constexpr int kBoardWindow = 1;
    m_pToolWidgetLeft = new KtToolWidgetLeft(m_pApp, central);
    m_pToolWidgetLeft->set4KFixedWidth(kLeftToolbarWidth);
    m_pToolWidgetRight = new KtToolWidgetRight(m_pApp, central);
    m_pToolWidgetRight->set4KFixedWidth(kRightToolbarWidth);
    m_pToolWidgetCenter = new KtToolWidgetCenter(m_pApp, central);
    m_pToolsFormWidget = new KtToolsFormWidget(m_pApp, central);
    m_pToolsFormWidget->setVisible(false);
    m_pMenuWidget = new KtMenuWidget(m_pApp, central);
    m_pMenuWidget->setVisible(false);
    m_pShapesFormWidget = new KtShapesFormWidget(m_pApp, kBoardWindow, central);
    m_pShapesFormWidget->setVisible(false);
    m_pPensFormWidget = new KtPensFormWidget(m_pApp, kBoardWindow, central);
    m_pPensFormWidget->setVisible(false);
    m_pClearFormWidget = new KtClearFormWidget(m_pApp, kBoardWindow, central);
    m_pClearFormWidget->setVisible(false);
    m_pCaptureFormWidget = new KtCaptureFormWidget(m_pApp, kBoardWindow, central);
    m_pCaptureFormWidget->setVisible(false);
    m_pRoamingFormWidget = new KtRoamingFormWidget(m_pApp, kBoardWindow, central);
    m_pRoamingFormWidget->setVisible(false);
    m_pPagePlaySettingsForm = new KtPagePlaySettingsFormsWidget(m_pApp, central);
    m_pPagePlaySettingsForm->setVisible(false);
    m_pPagePlayColorWidget = new KtPagePlayColorWidget(central);
    m_pPagePlayColorWidget->setVisible(false);
    // Made with no parent, like the options widget below: these are windows of their own, held by
    // unique_ptr. The widgets that get a parent are deleted together with it.
    m_pCustomToolsSetting = std::make_unique<KtCustomToolsSetting>(m_pApp, tr("Custom Settings"), nullptr);
    m_pCustomToolsSetting->setVisible(false);
    m_pMultiScreenWidget = new KtMultiScreenWidget(m_pApp, tr("setMutilScreen"), this);
    m_pMultiScreenWidget->setVisible(false);
    m_pMultiScreenWidget->setMovable(false);
    m_pCaptureSaveDialog = new KtCaptureSaveDialog(QLatin1String(Core::kApplicationName), this);
    m_pCaptureSaveDialog->setVisible(false);
    m_pOptionsWidget = std::make_unique<KtOptionsWidget>(m_pApp, tr("Advance"), nullptr);
    m_pOptionsWidget->setVisible(false);
    // Runs when every toolbar and form above exists, and before the settings are read: whatever
    // readAdvanceConfig() reports by signal would otherwise find no receiver.
    makeConstructionConnections();
    m_pOptionsWidget->readAdvanceConfig();
    onChangeConfigs();
}

KtPageNavigationWidget* MainWindow::getPageNavigationWidget() const
{
    return m_pPageNavigationWidget;
}

KtToolWidgetCenter* MainWindow::getToolWidgetCenter() const
{
    return m_pToolWidgetCenter;
}

KtToolButton* MainWindow::getDockButton(int side) const
{
    return m_pPopups ? m_pPopups->dockButton(side) : nullptr;
}

int MainWindow::getCenterToolPosition() const
{
    // BoardPopups holds the side and the window only passes it on; bottom is the answer when there
    // is no BoardPopups.
    return m_pPopups ? m_pPopups->dockSide() : CenterToolBottom;
}

void MainWindow::setCenterToolPosition(int side)
{
    if (m_pPopups)
        m_pPopups->setDockSide(side);
}

int MainWindow::getRecognitionFontSize() const
{
    return m_nRecognitionFontSize;
}

// ---------------------------------------------------------------------------------------------
// Layout

namespace {

// The central widget's height less the toolbars' band.
int panelHeight(const QMainWindow* window, const KtToolsWidget* tools)
{
    // The central widget fills the window (no menu, tool or status bar), but during the window's
    // own resize event it still has its old size: the window's height is the one that counts.
    return window->height() - (tools ? tools->height() : 0);
}

} // namespace

// Docks the panels by the side flag of the tools widget and gives them their height. With flag 1
// the menu, resource and tools panels go to the right edge and the page panel to the left; with
// another value, or no tools widget, it is the other way round. With hidePopups the open drawing
// forms are closed as well.
void MainWindow::relayoutSidePanels(bool hidePopups)
{
    const bool exchanged = m_pToolsWidget && m_pToolsWidget->sideFlag() == 1;
    const int panelsEdge = exchanged ? KtListBaseWidget::DockRight : KtListBaseWidget::DockLeft;
    const int pageEdge = exchanged ? KtListBaseWidget::DockLeft : KtListBaseWidget::DockRight;
    // The casts give the braced list a single element type; pointers to different classes would
    // not compile in it.
    for (KtListBaseWidget* panel : {static_cast<KtListBaseWidget*>(m_pMenuWidget),
                                    static_cast<KtListBaseWidget*>(m_pPageResourceWidget),
                                    static_cast<KtListBaseWidget*>(m_pToolsFormWidget)})
        if (panel)
            panel->setWidgetPosition(panelsEdge);
    if (m_pPagePropertyWidget && m_pPagePropertyWidget->isVisible())
        m_pPagePropertyWidget->setWidgetPosition(pageEdge);

    const int ph = panelHeight(this, m_pToolsWidget.get());
    sizeSidePanels(ph);
    if (m_pPageNavigationWidget)
        m_pPageNavigationWidget->setFixedHeight(ph);

    // The panels are docked and sized for every caller; only closing the forms is left to choice.
    if (!hidePopups)
        return;
    for (KtFadesWidget* form : {static_cast<KtFadesWidget*>(m_pShapesFormWidget),
                                static_cast<KtFadesWidget*>(m_pPensFormWidget)})
        if (form && form->isVisible()) {
            form->hide();
            // The nail is dropped along with the hiding, so that a form opened again does not
            // start out pinned.
            form->setNailed(false);
        }
    for (QWidget* form : {static_cast<QWidget*>(m_pClearFormWidget), static_cast<QWidget*>(m_pCaptureFormWidget),
                          static_cast<QWidget*>(m_pRoamingFormWidget)})
        if (form && form->isVisible())
            form->hide();
}

// The parameter hides the function of the same name, so the callers do the measuring and pass the
// result in. The page navigator is not sized here; relayoutSidePanels() and resizeEvent() each do
// that themselves.
void MainWindow::sizeSidePanels(int panelHeight)
{
    if (m_pPagePropertyWidget)
        m_pPagePropertyWidget->updateWidgetSize(kNarrowPanelWidth, panelHeight);
    if (m_pPageResourceWidget)
        m_pPageResourceWidget->updateWidgetSize(kResourcePanelWidth, panelHeight);
    if (m_pToolsFormWidget)
        m_pToolsFormWidget->updateWidgetSize(kNarrowPanelWidth, panelHeight);
    if (m_pMenuWidget)
        m_pMenuWidget->updateWidgetSize(kNarrowPanelWidth, panelHeight);
}

void MainWindow::layoutSideToolBars(bool swapped)
{
    // Remembered so that move, resize and state events can repeat the layout with the last choice.
    m_bToolbarsSwapped = swapped;
    const int W = width();
    const int H = height();
    QWidget* atLeft = swapped ? static_cast<QWidget*>(m_pToolWidgetRight) : m_pToolWidgetLeft;
    QWidget* atRight = swapped ? static_cast<QWidget*>(m_pToolWidgetLeft) : m_pToolWidgetRight;
    // move() places the top left corner, so the toolbar's own height is taken off to set it on the
    // lower edge: a toolbar 120 high in a window 1080 high goes to y = 960.
    if (atLeft)
        atLeft->move(0, H - atLeft->height());
    if (atRight)
        atRight->move(W - atRight->width(), H - atRight->height());
    // The page switch bars keep their sides even when the toolbars are swapped, and sit at half
    // height: a bar 200 high in a window 1080 high starts at (1080 - 200) / 2 = 440.
    if (m_pPageSwitchLeft)
        m_pPageSwitchLeft->move(0, (H - m_pPageSwitchLeft->height()) / 2);
    if (m_pPageSwitchRight)
        m_pPageSwitchRight->move(W - m_pPageSwitchRight->width(), (H - m_pPageSwitchRight->height()) / 2);
}

void MainWindow::setMainToolbarsVisible(bool visible)
{
    for (QWidget* toolbar : {static_cast<QWidget*>(m_pToolWidgetLeft), static_cast<QWidget*>(m_pToolWidgetCenter),
                             static_cast<QWidget*>(m_pToolWidgetRight)})
        if (toolbar)
            toolbar->setVisible(visible);
}

void MainWindow::fitPageNavigator()
{
    if (!m_pPageNavigationWidget)
        return;
    // Only the height follows the window; the navigator keeps its width, which the move below
    // reckons with.
    m_pPageNavigationWidget->resize(m_pPageNavigationWidget->width(), panelHeight(this, m_pToolsWidget.get()));
    // Side 0, also assumed when there is no tools widget, puts the navigator at the right edge and
    // side 1 at the left. With another value it stays where it is.
    const int side = m_pToolsWidget ? m_pToolsWidget->sideFlag() : 0;
    if (side == 0)
        m_pPageNavigationWidget->move(centralWidget()->width() - m_pPageNavigationWidget->width(), 0);
    else if (side == 1)
        m_pPageNavigationWidget->move(0, 0);
}

void MainWindow::moveEvent(QMoveEvent*)
{
    fitPageNavigator();
    layoutSideToolBars(m_bToolbarsSwapped);
}

void MainWindow::resizeEvent(QResizeEvent*)
{
    // Measured once and used for the navigator and the side panels alike, so that they all end at
    // the same height above the toolbars' band.
    const int ph = panelHeight(this, m_pToolsWidget.get());
    if (m_pPageNavigationWidget)
        m_pPageNavigationWidget->updateWidgetSize(kNarrowPanelWidth, ph);
    sizeSidePanels(ph);
    if (m_pToolWidgetCenter)
        m_pToolWidgetCenter->adjustPosition();
    layoutSideToolBars(m_bToolbarsSwapped);
    showSecondWidget(PopupAfterResize, false);
    // m_pPopups has existed since the constructor's initializer list, so unlike the toolbars it is
    // used without a test, even for events that arrive during construction.
    m_pPopups->keepPinnedDrawingPopups();
}

// Reacts to changes of the window state only. Maximized and full screen are recorded, passed to
// the centre toolbar and announced by signal; in other states the window is looked at for a width
// that suggests it fills part of the screen. The pinned popups and the side toolbars are seen to
// in either case.
void MainWindow::changeEvent(QEvent* event)
{
    if (event->type() != QEvent::WindowStateChange)
        return;
    // The active flag is combined with the others and would spoil the comparisons below: maximized
    // and active is 2 | 8 = 10, which does not equal WindowMaximized, 2.
    const Qt::WindowStates states = windowState() & ~Qt::WindowActive;
    const int state = static_cast<int>(states);
    // Minimizing a maximized window leaves both flags set, so minimized is tested in both forms.
    // Full screen and the normal state leave the tools as they are.
    if (state == Qt::WindowMaximized)
        KtToolsManagement::instance()->setToolsVisible(true);
    else if (state == static_cast<int>(Qt::WindowMaximized | Qt::WindowMinimized) || state == Qt::WindowMinimized)
        KtToolsManagement::instance()->setToolsVisible(false);

    const QRect screen = KtScreenProbe::screenUnderCursor();
    if (state == Qt::WindowMaximized || state == Qt::WindowFullScreen) {
        // Full screen sets this to false, so the move of the centre toolbar further down happens
        // only to a window whose last large state was maximized.
        m_bWasMaximized = state == Qt::WindowMaximized;
        m_lastWindowState = state;
        if (m_pToolWidgetCenter)
            m_pToolWidgetCenter->setWindowState(state);
        // Centred as an item 72 units wide, its top 35 units above the window's lower edge: in a
        // window 1920 wide at factor 1, x = (1920 - 72) * 0.5 = 924.
        if (KtToolButton* bottom = m_pPopups->dockButton(CenterToolBottom))
            bottom->move(static_cast<int>((width() - 72 * getScreenWidthFactor()) * 0.5),
                         static_cast<int>(height() - 35 * getScreenHeightFactor()));
        emit on_windowstatechange_signal(states);
    } else {
        const int W = width();
        const int S = screen.width();
        // Takes windows from half the screen's width up to just below the full one: on a screen
        // 1920 wide, 960 to 1919. A narrower window is not moved, and its state is not recorded.
        if (W >= S / 2 && W < S) {
            // Against the screen's right edge at its top, on the screen the cursor is on; the
            // screen's own origin counts, or the window would jump to the first screen.
            move(screen.x() + S - W, screen.y());
            // What the side toolbars leave free is compared with the centre toolbar's width. In a
            // window 960 wide with toolbars of 400 and 340, 220 remain; a wider centre toolbar
            // docked at the bottom would overlap them and goes to the right edge.
            const int sideToolbars = (m_pToolWidgetLeft ? m_pToolWidgetLeft->width() : 0)
                                     + (m_pToolWidgetRight ? m_pToolWidgetRight->width() : 0);
            if (m_bWasMaximized && m_pPopups->dockSide() == CenterToolBottom && m_pToolWidgetCenter
                && W - sideToolbars < m_pToolWidgetCenter->width()) {
                // Both have to be told: BoardPopups keeps the side that getCenterToolPosition()
                // reports, and the toolbar is given its position separately.
                m_pPopups->setDockSide(CenterToolRight);
                m_pToolWidgetCenter->setDockPosition(CenterToolRight);
            }
            m_lastWindowState = state;
            if (m_pToolWidgetCenter)
                m_pToolWidgetCenter->setWindowState(state);
            showSecondWidget(PopupCloseAll, false);
        }
    }
    m_pPopups->keepPinnedDrawingPopups();
    layoutSideToolBars(m_bToolbarsSwapped);
}

void MainWindow::onMenuFullScreen()
{
    // The delay lets the event loop deal with the window's change first, so that refitPage() does
    // not measure the old size. With the window as the receiver, the call is dropped if the window
    // is destroyed before the time is up.
    QTimer::singleShot(kRefitDelayMs, this, &MainWindow::onMenuFullScreenDelay);
}

void MainWindow::onMenuMaximizedWindow()
{
    QTimer::singleShot(kRefitDelayMs, this, &MainWindow::onMenuMaximizedWindowDelay);
}

void MainWindow::onWorkAreaResized(int)
{
    QTimer::singleShot(kRefitDelayMs, this, &MainWindow::onAdjustBackgroundDelay);
}

void MainWindow::onMenuFullScreenDelay()
{
    refitPage();
}

void MainWindow::onMenuMaximizedWindowDelay()
{
    refitPage();
}

void MainWindow::onAdjustBackgroundDelay()
{
    refitPage();
}

void MainWindow::refitPage()
{
    Slide* slide = m_pBoard ? m_pBoard->currentSlide() : nullptr;
    SlideService* slides = m_pApp ? m_pApp->getSlideService() : nullptr;
    if (!slide || !slides)
        return;
    // Taken before the zoom is reset, since the reset may change it; the target rectangle is asked
    // for after the reset. The board needs both to carry the page from the old size to the new
    // one, and the background is placed last, on the page as it then stands.
    const QRectF before = slide->getRawBackgroundRect();
    m_pBoard->resetZoomSlideOnValidSizeChanged();
    const QRectF after = slides->getCurrentResolutionBackgroundItemRect();
    m_pBoard->zoomSlideOnValidSizeChanged(before, after);
    slides->adjustBackgroundPos();
}

void MainWindow::onNeedCurrentResolutionValidRect(QRectF& rect)
{
    // Without a slide service the rectangle keeps the value the board put in before it asked.
    if (SlideService* slideService = m_pApp ? m_pApp->getSlideService() : nullptr)
        rect = slideService->getCurrentResolutionValidRect();
}

void MainWindow::onNeedCurrentBackgroundRect(QRectF& rect)
{
    if (SlideService* slideService = m_pApp ? m_pApp->getSlideService() : nullptr)
        rect = slideService->getCurrentResolutionBackgroundItemRect();
}

void MainWindow::onPageNaviChangePagePre()
{
    KtToolsManagement::instance()->deleteRulerItems();
}

void MainWindow::keyPressEvent(QKeyEvent* event)
{
    // Keys go to the pen tray alone. QMainWindow's own handler is not called, so without such a
    // tray the key has no effect here.
    if (KtPenTray1M* tray = KtPenTrayManager::instance()->penTray1M())
        tray->keyPressEvent(event);
}

// The window closes in three cases: there is nothing to save, the user answers No, or the answer
// is Yes and the save succeeds. A running document operation, Cancel and a failed save ignore the
// event, which keeps the window open and the working folder in place.
void MainWindow::closeEvent(QCloseEvent* event)
{
    // Closing now would delete the working folder under the open, recovery or save.
    if (refusedDuringDocumentOperation("Closing the window")) {
        event->ignore();
        return;
    }
    FileService* files = m_pApp ? m_pApp->getFileService() : nullptr;
    // Shared by both ways of closing. A working folder that cannot be deleted is logged and does
    // not hold up the close. The event is captured as a pointer, so the lambda must not be kept
    // beyond this handler.
    const auto closeDocument = [this, files, event] {
        if (files && !files->deleteWorkingFolder())
            qCWarning(lcMainWindow) << "The working folder could not be deleted:" << files->getWorkingPath();
        m_pBoard->hideFlashPlayers();
        event->accept();
    };
    // A missing file service counts as nothing to save: there is then no modified flag to ask for
    // and no folder to delete.
    if (!files || !files->isModified()) {
        closeDocument();
        return;
    }
    const int answer = askUser(tr("Do you want to save changes to the file?"), KtMsgBox::YesNoCancel);
    if (answer == QMessageBox::Cancel) {
        event->ignore();
        return;
    }
    // A save that did not write the package keeps the window and the working folder: they hold
    // the only copy of the changes.
    if (answer == QMessageBox::Yes && !saveDocument(false)) {
        event->ignore();
        return;
    }
    closeDocument();
    // Comes after the event is accepted; quit() only tells the event loop to end, so this handler
    // still returns in the normal way.
    quitProgram();
}

void MainWindow::quitProgram()
{
    QCoreApplication::quit();
}

// ---------------------------------------------------------------------------------------------
// Resource records

QString MainWindow::getResourceIdFromJson(const QString& json, int kind)
{
    return KtResourceLookup::resourceIdFromJson(json, kind);
}

QString MainWindow::findResourceFilePath(const QString& fileName, const QString& folder,
                                         QMap<QString, QString> nameToPath)
{
    return KtResourceLookup::resourceFilePath(fileName, folder, nameToPath);
}

// ---------------------------------------------------------------------------------------------
// The centre toolbar's dock buttons (BoardPopups) and the page play clock

void MainWindow::createDockButtons(QWidget* central)
{
    // Has to come first, because dockButton() is asked for each of the buttons in the loop below.
    m_pPopups->createDockButtons();
    connect(m_pPopups.get(), &BoardPopups::dockSideChosen, this, &MainWindow::on_transformcentertool_signal);
    // The index is the side that dockButton() is called with, so the order left, top, right,
    // bottom must match the numbering of the sides; otherwise a button would dock the toolbar at
    // another edge than its own.
    void (MainWindow::*const dockSlots[4])() = {&MainWindow::on_centertoolofleft_slot, &MainWindow::on_centertooloftop_slot,
                                               &MainWindow::on_centertoolofright_slot,
                                               &MainWindow::on_centertoolofbottom_slot};
    for (int side = 0; side < 4; ++side)
        connect(m_pPopups->dockButton(side), &QToolButton::clicked, this, dockSlots[side]);

    m_pPagePlayTick = new QTimer(this);
    connectByName(m_pPagePlayTick, SIGNAL(timeout()), this, SLOT(on_displayCurrentTime_slot()));
    // Started together with the window and not with page play, so on_displayCurrentTime_slot() has
    // to expect calls while no page is played.
    m_pPagePlayTick->start(kPagePlayTickMs);

    m_pPageSwitchLeft = new KtPagePlayPageSwitchWidget(central);
    m_pPageSwitchRight = new KtPagePlayPageSwitchWidget(central);
    for (KtPagePlayPageSwitchWidget* bar : {m_pPageSwitchLeft, m_pPageSwitchRight}) {
        bar->setContentsMargins(0, 0, 0, 0);
        bar->hide();
    }
    // Only the left bar is placed here; layoutSideToolBars() places both whenever the window is
    // moved or resized.
    m_pPageSwitchLeft->move(0, (height() - m_pPageSwitchLeft->height()) / 2);
}

void MainWindow::on_transformcentertool_slot()
{
    m_pPopups->offerDockSides();
}

// This slot and the three after it differ only in the side they name. BoardPopups does the work,
// and its dockSideChosen is connected to on_transformcentertool_signal in createDockButtons().
void MainWindow::on_centertoolofleft_slot()
{
    m_pPopups->chooseDockSide(CenterToolLeft);
}

void MainWindow::on_centertooloftop_slot()
{
    m_pPopups->chooseDockSide(CenterToolTop);
}

void MainWindow::on_centertoolofright_slot()
{
    m_pPopups->chooseDockSide(CenterToolRight);
}

void MainWindow::on_centertoolofbottom_slot()
{
    m_pPopups->chooseDockSide(CenterToolBottom);
}

void MainWindow::on_centertool_slot()
{
    // One slot for several buttons: sender() tells which one was clicked and sideOf() turns it
    // into a side. sender() is null when the slot is called directly, so it is meant to be reached
    // through a signal.
    m_pPopups->chooseDockSide(m_pPopups->sideOf(sender()));
}

void MainWindow::on_toolbarmoveTime_slot()
{
    m_pPopups->blink();
}
