// The main window's wiring: the connections between its parts made while they are built, those of
// initConnections once the services exist, and those of the first activation (the device-server
// link and the pen trays); and how the window takes over settings and follows the chosen pen.

#include "mainwindow/MainWindow.h"

#include "core/CoreConstants.h"
#include "frames/CustomizedElementFrame.h"
#include "pen/DrawingStateMgr.h"
#include "GuiUtils.h"
#include "core/IApplication.h"
#include "mainwindow/MainWindowLog.h"
#include "pen/PenTray/KtPenTray1M.h"
#include "pen/PenTray/KtPenTray2M.h"
#include "pen/PenTray/KtPenTrayManager.h"
#include "pen/PenTray/KtPenTrayThink.h"
#include "core/ProgramFlags.h"
#include "pen/KtVavadavServerManager.h"
#include "inkcanvas/MultiInkCanvas.h"
#include "toolbar/customtools/KtCustomToolsSetting.h"
#include "ktdrawingforms/KtClearFormWidget.h"
#include "ktdrawingforms/KtPensFormWidget.h"
#include "ktdrawingforms/KtShapesFormWidget.h"
#include "ktmenuwidget/KtMenuWidget.h"
#include "ktoptionswidget/KtOptionsWidget.h"
#include "ktpagenavigationwidget/KtPageNavigationWidget.h"
#include "ktpagepropertywidget/KtPagePropertyWidget.h"
#include "ktplaypagewidget/KtPagePlayColorWidget.h"
#include "ktplaypagewidget/KtPagePlayPageSwitchWidget.h"
#include "ktplaypagewidget/KtPagePlaySettingsFormsWidget.h"
#include "service/SlideService.h"
#include "widget/KtCaptureSaveDialog.h"
#include "toolbar/KtMultiScreenWidget.h"
#include "toolbar/KtRoamingFormWidget.h"
#include "toolbar/KtToolWidgetCenter.h"
#include "toolbar/KtToolWidgetLeft.h"
#include "toolbar/KtToolWidgetRight.h"
#include "toolbar/KtToolsFormWidget.h"
#include "toolbar/KtToolsWidget.h"

#include "canvas/Board.h"
#include "canvas/BoardState.h"
#include "canvas/Slide.h"
#include "canvas/UndoManager.h"

#include <QEvent>
#include <QSettings>
#include <QTimer>

namespace {

// Waited by the one-shot timer that event() starts on the first activation, before
// on_handleSetPenOnFirst_slot runs.
constexpr int kSetPenDelayMs = 200;

// The pen cursors: a picture whose marked hue takes the pen's colour, with the pen's tip as the
// hot spot.
const char kPencilCursor[] = ":/svg/images/svg/cursor/pencil_red.png";
const char kHighlighterCursor[] = ":/svg/images/svg/cursor/highlighter.png";
// Counted in pixels from the picture's top left corner and shared by both cursors, so a
// replacement picture must have its tip 4 to the right and 16 down.
const QPoint kCursorHotSpot(4, 16);
constexpr unsigned kCursorHueTolerance = 40;

// One row of a connection table. The ends are plain QObject pointers, so that parts of unrelated
// classes fit in one array, and the two texts come from SIGNAL and SLOT. Qt matches such texts at
// run time: after a change to a signal's or slot's parameters the row still compiles, but the
// connection is not made until the text is changed too. The table owns nothing and is needed only
// while connectAll runs.
struct Link
{
    const QObject* sender;
    const char* signal;
    const QObject* receiver;
    const char* method;
};

// The array comes by reference so that its length is deduced, and the connecting function comes as
// an argument, so this helper needs no window. Rows are connected from top to bottom, and Qt calls
// the slots of one signal in the order they were connected; row order therefore matters where a
// signal stands in two rows.
template <std::size_t N>
void connectAll(const Link (&links)[N], void (*connect)(const QObject*, const char*, const QObject*, const char*))
{
    for (const Link& link : links)
        connect(link.sender, link.signal, link.receiver, link.method);
}

// A number from the options dialog's text, or the default when the text reads as none.
double numberOr(const QString& text, double fallback, const char* key)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (ok)
        return value;
    qCWarning(lcMainWindow).noquote() << "The setting" << key << "reads" << text << "; the default" << fallback
                                      << "is used.";
    return fallback;
}

} // namespace

// Needs the board and the panels named in the table to be built already, since the rows read their
// pointers, and the board's undo manager, at once. It must run before initConnections, whose
// loading steps may make the panels emit signals that are received through these rows.
void MainWindow::makeConstructionConnections()
{
    QObject* const centre = m_pToolWidgetCenter;
    // Some signals have two receivers. A pen chosen in the pens form goes first to the centre
    // toolbar and then to onPenStateChanged here, which changes the cursor; an added custom tool
    // goes to the tools form and then to the centre toolbar. The page-play colour runs both ways
    // between its widget and the centre toolbar, through a different signal for each direction.
    const Link links[] = {
        {centre, SIGNAL(on_transformcentertool_signal()), this, SLOT(on_transformcentertool_slot())},
        {this, SIGNAL(on_transformcentertool_signal(CenterToolPosition)), centre,
         SLOT(on_transformcentertool_slot(CenterToolPosition))},
        {m_pBoard->undoManager(), SIGNAL(undoRedoEnableChange()), centre, SLOT(onUndoRedoStateChanged())},
        {this, SIGNAL(on_windowstatechange_signal(Qt::WindowStates)), centre,
         SLOT(on_windowstatechange_slot(Qt::WindowStates))},
        {m_pToolsFormWidget, SIGNAL(on_switchmode_signal(bool,QString)), centre, SLOT(on_switchmode_slot(bool,QString))},
        {m_pToolsFormWidget, SIGNAL(on_startMultiScreen_signal()), this, SLOT(on_handleSplitBoardSignal_slot())},
        {m_pMenuWidget, SIGNAL(signal_oPenFile()), this, SLOT(onOpenFile())},
        {m_pMenuWidget, SIGNAL(signal_saveFile()), this, SLOT(onSaveFile())},
        {m_pMenuWidget, SIGNAL(signal_saveAsFile()), this, SLOT(onSaveAsFile())},
        {m_pMenuWidget, SIGNAL(signal_exportPDF()), this, SLOT(onExportPDF())},
        {m_pMenuWidget, SIGNAL(signal_exportPicture()), this, SLOT(onExportPicture())},
        {m_pMenuWidget, SIGNAL(signal_importPDF()), this, SLOT(onImportPDF())},
        {m_pMenuWidget, SIGNAL(signal_importIWB()), this, SLOT(onImportIWB())},
        {m_pMenuWidget, SIGNAL(signal_importPPT()), this, SLOT(onImportPPT())},
        {m_pMenuWidget, SIGNAL(signal_print()), this, SLOT(onPrint())},
        {m_pMenuWidget, SIGNAL(signal_printView()), this, SLOT(onPrintView())},
        {m_pMenuWidget, SIGNAL(signal_printSelectArea()), this, SLOT(onPrintSelectArea())},
        {m_pMenuWidget, SIGNAL(signal_PreLesson()), this, SLOT(onMenuMaximizedWindow())},
        {m_pMenuWidget, SIGNAL(signal_Teaching()), this, SLOT(onMenuFullScreen())},
        {m_pShapesFormWidget, SIGNAL(on_changetoolbarshapes_signal(QUIControls)), centre,
         SLOT(on_changetoolbarshapes_slot(QUIControls))},
        {m_pPensFormWidget, SIGNAL(on_changepenstate_signal(QUIControls,QColor)), centre,
         SLOT(on_changepenstate_slot(QUIControls,QColor))},
        {m_pPensFormWidget, SIGNAL(on_changepenstate_signal(QUIControls,QColor)), this,
         SLOT(onPenStateChanged(QUIControls,QColor))},
        {m_pClearFormWidget, SIGNAL(on_changeeraserstate_signal(QUIControls)), centre,
         SLOT(on_changeeraserstate_slot(QUIControls))},
        {m_pRoamingFormWidget, SIGNAL(changeViewRect(QRectF)), this, SLOT(onChangeViewRect(QRectF))},
        {m_pPagePlaySettingsForm, SIGNAL(on_changeparams_signal(bool,int,int,int)), centre,
         SLOT(on_pageplaysettings_slot(bool,int,int,int))},
        {m_pPagePlayColorWidget, SIGNAL(on_changecolor_signal(QColor)), centre, SLOT(on_pageplaycolorchange_slot(QColor))},
        {centre, SIGNAL(changeplaypagepen_signal(QColor)), m_pPagePlayColorWidget, SLOT(on_changepencolor_slot(QColor))},
        {m_pCustomToolsSetting.get(), SIGNAL(on_addcustom_signal(CustomToolType,QString,QStringList,QList<QUIControls>)),
         m_pToolsFormWidget, SLOT(on_addcustombtn_slot(CustomToolType,QString,QStringList,QList<QUIControls>))},
        {m_pCustomToolsSetting.get(), SIGNAL(on_addcustom_signal(CustomToolType,QString,QStringList,QList<QUIControls>)),
         centre, SLOT(on_addcustom_slot(CustomToolType,QString,QStringList,QList<QUIControls>))},
        {m_pMultiScreenWidget, SIGNAL(starmultiscreen_signal(int,QString)), this, SLOT(on_startSplitScreen_slot(int,QString))},
        {m_pCaptureSaveDialog, SIGNAL(signal_savePixmapMode(int)), this, SLOT(on_savePixmapMode_slot(int))},
        {m_pOptionsWidget.get(), SIGNAL(on_changetooltip_signal(bool)), m_pToolsWidget.get(), SLOT(on_changetooltip_slot(bool))},
        {m_pOptionsWidget.get(), SIGNAL(on_changeConfigs_signal()), this, SLOT(onChangeConfigs())},
        {m_pOptionsWidget.get(), SIGNAL(on_changePensColor_signal(QColor)), centre, SLOT(on_changepencolor_slot(QColor))},
        {m_pOptionsWidget.get(), SIGNAL(on_changeFillColor_signal(QColor)), m_pPageNavigationWidget,
         SLOT(on_DefaultPage_slot(QColor))},
        {centre, SIGNAL(changeToolBarText_signal(bool)), m_pOptionsWidget.get(), SLOT(on_changetoolbartext_slot(bool))},
    };
    connectAll(links, &MainWindow::connectByName);
    // The menu gets a plain pointer; the options widget stays owned by this window's smart
    // pointer.
    m_pMenuWidget->setOptionsWidget(m_pOptionsWidget.get());
    // Selects the tool that is already current once more, so that an applied drawing colour
    // reaches it without the user choosing it again. The toolbar is also the connection's context
    // object: Qt drops the connection when the toolbar is destroyed, so the captured pointer is
    // not used after that.
    connect(m_pOptionsWidget.get(), &KtOptionsWidget::drawingColorApplied, m_pToolWidgetCenter,
            [centre = m_pToolWidgetCenter] { centre->selectModeTool(centre->currentModeTool(), true); });
    connect(m_pOptionsWidget.get(), &KtOptionsWidget::fillColorSaved, m_pPagePropertyWidget,
            &KtPagePropertyWidget::on_refreshcolor_slot);
    // The page panels' numbers and colours, which the toolbars show.
    connect(m_pPageNavigationWidget, &KtPageNavigationWidget::pageNumbersChanged, m_pToolWidgetRight,
            &KtToolWidgetRight::setPageNumber);
    // The property panel is connected to the same slot below, so the toolbar colours follow
    // whichever of the two panels emitted last.
    connect(m_pPageNavigationWidget, &KtPageNavigationWidget::currentPageColorChanged, m_pToolsWidget.get(),
            &KtToolsWidget::updateToolbarColors);
    connect(m_pPagePropertyWidget, &KtPagePropertyWidget::toolbarColorChanged, m_pToolsWidget.get(),
            &KtToolsWidget::updateToolbarColors);
}

// Second stage of the wiring: it loads the stored state into the toolbars and forms, then connects
// what depends on the application's services. The ink canvas, the application and its services may
// be missing, and the steps that need them are then skipped; the toolbars and forms must exist.
void MainWindow::initConnections()
{
    if (m_pInkCanvas)
        m_pInkCanvas->attachInkCapture(currentPen.color(), currentPen.width());
    m_pToolWidgetCenter->loadToolConfig();
    m_pToolsFormWidget->init();
    m_pToolsWidget->initConnections();
    // Joins signal to signal: a press on one of the three toolbars is emitted again as the
    // window's own btnClicked, which connectServicesAndFrame ties to the element frame's
    // onHideFrame. Pressing a toolbar button thus hides the frame, without the toolbars knowing of
    // it. The casts give the braced list a single element type.
    for (QObject* toolbar : {static_cast<QObject*>(m_pToolWidgetLeft), static_cast<QObject*>(m_pToolWidgetCenter),
                             static_cast<QObject*>(m_pToolWidgetRight)})
        connectByName(toolbar, SIGNAL(btnClicked()), this, SIGNAL(btnClicked()));
    m_pShapesFormWidget->updateShapeState();
    m_pClearFormWidget->applyEraserState();
    m_pPensFormWidget->applyPenState(0, 0);

    // "ToolBar/ToolBar" has no default: a missing key reads as 0, captions off.
    QSettings* advance = m_pApp ? m_pApp->getSettings().value(Core::kAdvanceSettings) : nullptr;
    // Only "on" is passed on. A missing key or a text that is no whole number reads as 0 and
    // leaves the toolbars in the mode they started with, as does a missing settings object.
    if (advance && advance->value(QStringLiteral("ToolBar/ToolBar")).toInt() != 0)
        m_pToolsWidget->setToolTipMode(true);

    connectServicesAndFrame();

    // Both page-switch bars turn pages through the same two slots; only the request for the page
    // navigation has a slot for each side.
    const Link bars[] = {
        {m_pPageSwitchLeft, SIGNAL(on_changepagepre_signal()), this, SLOT(onPreviousPage())},
        {m_pPageSwitchLeft, SIGNAL(on_changepagenext_signal()), this, SLOT(onNextPage())},
        {m_pPageSwitchLeft, SIGNAL(on_showpagenavigation_signal()), this, SLOT(onShowPlayPageWidgetLeft())},
        {m_pPageSwitchRight, SIGNAL(on_changepagepre_signal()), this, SLOT(onPreviousPage())},
        {m_pPageSwitchRight, SIGNAL(on_changepagenext_signal()), this, SLOT(onNextPage())},
        {m_pPageSwitchRight, SIGNAL(on_showpagenavigation_signal()), this, SLOT(onShowPlayPageWidgetRight())},
    };
    connectAll(bars, &MainWindow::connectByName);
}

// Makes up to three groups of connections: between the slide service and the page panels and
// board, from the board's frame to the slide service, and between the frame and this window.
// Without a slide service the first two are left out; without a suitable frame only the first is
// made.
void MainWindow::connectServicesAndFrame()
{
    // The road of every change on a page to the document's files: the pages' own signals are
    // wired by the slide service as it makes each page; the board's frame and the roaming of
    // elements are wired here.
    if (SlideService* slides = m_pApp ? m_pApp->getSlideService() : nullptr) {
        const Link links[] = {
            {slides, SIGNAL(changePageTopic()), m_pPagePropertyWidget, SLOT(onRefreshInfo())},
            {slides, SIGNAL(endPasteSlide(QString)), m_pPageNavigationWidget, SLOT(onEndPasteSlide(QString))},
            {m_pBoard, SIGNAL(elementsRoaming(QString,QList<IElement*>)), slides,
             SLOT(onElementsAddedEvent(QString,QList<IElement*>))},
        };
        connectAll(links, &MainWindow::connectByName);
    }
    // The cast gives null when the board has no frame or one of another class. The rows below name
    // signals that a frame of another class need not have, so the function stops there.
    auto* frame = dynamic_cast<CustomizedElementFrame*>(m_pBoard->elementFrame());
    if (!frame)
        return;
    if (SlideService* slides = m_pApp ? m_pApp->getSlideService() : nullptr) {
        // sgAttachSoundFile carries a bool* through which the slot can hand back an answer. The
        // emitter can read it only if the slot has run before emit returns, so the frame and the
        // service must live in one thread.
        const Link links[] = {
            {frame, SIGNAL(transformAfterChanged(QSet<QGraphicsItem*>)), slides,
             SLOT(onTransformAfterChanged(QSet<QGraphicsItem*>))},
            {frame, SIGNAL(sgItemPropertyChanged(IElement*)), slides, SLOT(onItemPropertyChanged(IElement*))},
            {frame, SIGNAL(sgAttachSoundFile(IElement*,QString,bool*)), slides, SLOT(onAttachSoundFile(IElement*,QString,bool*))},
            {frame, SIGNAL(sgCancelSoundFile(IElement*)), slides, SLOT(onCancelSoundFile(IElement*))},
            {frame, SIGNAL(sgGroupItem(QString,GroupElement*)), slides, SLOT(onGroupItem(QString,GroupElement*))},
            {frame, SIGNAL(sgUnGroupItem(QString,QString,QList<QGraphicsItem*>)), slides,
             SLOT(onUnGroupItem(QString,QString,QList<QGraphicsItem*>))},
        };
        connectAll(links, &MainWindow::connectByName);
    }
    // sgLinkFileInKTFPath passes its second text by reference, so the slot can change the
    // emitter's own string; like the bool* above, this needs a direct call. The last row runs the
    // other way and completes the path from a toolbar press to the hidden frame.
    const Link links[] = {
        {frame, SIGNAL(sgSetBackgroundImage(IElement*)), this, SLOT(onSetBackgroundImage(IElement*))},
        {frame, SIGNAL(gotoPage(int)), this, SLOT(onGotoPage(int))},
        {frame, SIGNAL(sgResourceChange()), this, SLOT(onResourceChanged())},
        {frame, SIGNAL(sgLinkFileInKTFPath(QString,QString&)), this, SLOT(onLinkFileInKTFPath(QString,QString&))},
        {this, SIGNAL(btnClicked()), frame, SLOT(onHideFrame())},
    };
    connectAll(links, &MainWindow::connectByName);
}

// Watches for the first activation of the maximized window and does the remaining setup then,
// once. Other events, and later activations, go straight to QMainWindow.
bool MainWindow::event(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange)
        qCDebug(lcMainWindow) << "activation change: active" << isActiveWindow() << "state" << m_lastWindowState
                              << "first" << m_bFirstActivation;
    // All three conditions must hold. An activation change in another window state leaves the flag
    // set, so the setup waits for a later one. The comparison wants exactly the maximized state: a
    // value that also carries Qt::WindowActive does not match.
    if (event->type() == QEvent::ActivationChange && m_bFirstActivation && m_lastWindowState == Qt::WindowMaximized) {
        // Cleared before the work begins, so that an activation change arriving while the steps
        // below run cannot start the setup a second time and double the connections.
        m_bFirstActivation = false;
        m_nCurrentPenTraySlot = 0;
        DrawingStateMgr::instance()->setToolNormal(DrawingTool::Pens);
        // The slot runs from the event loop, after this handler has returned, and so finds the
        // tray slot, the tool and the device connections already set. With the window as context,
        // the timer does nothing if the window is destroyed first.
        QTimer::singleShot(kSetPenDelayMs, this, &MainWindow::on_handleSetPenOnFirst_slot);
        if (SlideService* slides = m_pApp ? m_pApp->getSlideService() : nullptr)
            slides->updateValidSize();
        // The valid rectangle is worked out from the current slide; while there is none, the board
        // keeps the rectangle it has.
        if (Slide* slide = m_pBoard->currentSlide())
            m_pBoard->m_validRect = m_pBoard->updateValidSize(slide);
        else
            qCDebug(lcMainWindow) << "slide not ready...";
        // Comes last, so that pen and hotkey signals from the devices reach this window only after
        // the tray slot and the tool have their starting values.
        connectDeviceServerAndTrays();
    }
    // The event is passed on in every case, since the setup above is an addition to what
    // QMainWindow does on activation and does not replace it.
    return QMainWindow::event(event);
}

// Called from event() under the first-activation flag, which keeps these connections from being
// made twice.
void MainWindow::connectDeviceServerAndTrays()
{
    KtVavadavServerManager* link = KtVavadavServerManager::instance();
    link->resize(0, 0);
    // Device hotkeys arrive in the same slot that onShortcutActivated calls for the keyboard
    // shortcuts, so a number such as 4105 has the same effect from either source. configChanged
    // leads to onConfigChanged, which reads the shortcut keys again.
    const Link links[] = {
        {link, SIGNAL(usbConnectionChanged(bool)), this, SLOT(on_handleUsbConnectionChanged_slot(bool))},
        {link, SIGNAL(penStatusChanged(bool,STPENSTATUSC)), this,
         SLOT(on_handlePenStatusChangedfromServer_slot(bool,STPENSTATUSC))},
        {link, SIGNAL(errorConnectToServer()), this, SLOT(on_handleErrorConnectToServer_slot())},
        {link, SIGNAL(hotkeyReceivedEvent(int)), this, SLOT(on_handleHotkeyReceivedEvent_slot(int))},
        {link, SIGNAL(IWBConnectionChanged(bool)), this, SLOT(on_handleIWBConnectionChanged_slot(bool))},
        {link, SIGNAL(IWBPointReceived(IWBPoint&)), this, SLOT(on_handleIWBPointReceived_slot(IWBPoint&))},
        {link, SIGNAL(IWB4PtPointReceived(IWBPoint&)), this, SLOT(on_handleIWB4PtPointReceived_slot(IWBPoint&))},
        {link, SIGNAL(IWB4PtConnectionChanged(bool)), this, SLOT(on_handleIWB4PtConnectionChanged_slot(bool))},
        {link, SIGNAL(configChanged()), this, SLOT(onConfigChanged())},
        {link, SIGNAL(openKTFDocument(QString)), this, SLOT(onOPenKTFDocument(QString))},
        {link, SIGNAL(TavroMessageNoReceivedEvent(int)), this, SLOT(on_handleTavroMessageNo_slot(int))},
    };
    connectAll(links, &MainWindow::connectByName);
    // Both questions are sent after the connections are made, so that an answer coming back as a
    // signal finds its slot.
    link->sendCmd_IsIWBConnected();
    link->sendCmd_IsIWB4PtConnected();

    KtPenTrayManager* trays = KtPenTrayManager::instance();
    // The three trays share this signal and slot. Pen status from the device server goes to a slot
    // of its own, connected above, so the two sources can be handled differently.
    const char* const penStatus = SIGNAL(penStatusChanged(bool,STPENSTATUSC));
    const char* const penStatusSlot = SLOT(on_handlePenStatusChanged_slot(bool,STPENSTATUSC));
    // Each tray is checked by itself, so a missing one does not keep the others from being
    // connected.
    if (KtPenTray1M* first = trays->penTray1M())
        connectByName(first, penStatus, this, penStatusSlot);
    // This tray also has signals for commands. Its splitBoardSignal ends in the same slot as the
    // split-screen entry of the tools form, so the checks in on_handleSplitBoardSignal_slot hold
    // for both.
    if (KtPenTray2M* second = trays->penTray2M()) {
        const Link trayLinks[] = {
            {second, penStatus, this, penStatusSlot},
            {second, SIGNAL(startSignal()), this, SLOT(on_handleStartSignal_slot())},
            {second, SIGNAL(toggleKeyboardSignal()), this, SLOT(on_handleToggleKeyboardSignal_slot())},
            {second, SIGNAL(saveSignal()), this, SLOT(on_handleSaveSignal_slot())},
            {second, SIGNAL(lockSignal()), this, SLOT(on_handleLockSignal_slot())},
            {second, SIGNAL(toggleDesktopModeSignal()), this, SLOT(on_handleToggleDesktopModeSignal_slot())},
            {second, SIGNAL(splitBoardSignal()), this, SLOT(on_handleSplitBoardSignal_slot())},
        };
        connectAll(trayLinks, &MainWindow::connectByName);
    }
    if (KtPenTrayThink* third = trays->penTrayThink())
        connectByName(third, penStatus, this, penStatusSlot);
}

// Takes the options dialog's texts over into the window's members and hands the recognition values
// on to the board. The defaults given to value() cover only missing entries; an entry that is
// there but is no number is caught by numberOr, with the same default.
void MainWindow::onChangeConfigs()
{
    if (!m_pOptionsWidget)
        return;
    const QMap<int, QString> configs = m_pOptionsWidget->getConfigs();
    QString dragSize = configs.value(KtOptionsWidget::DragPixSize, QStringLiteral("50%"));
    dragSize.remove(QLatin1Char('%'));
    m_dDragPixRatio = numberOr(dragSize, 50, "ExPort/DragPixSize") / 100;
    // Stays a text and is not checked for being a number, unlike the size and the time below.
    m_strRecognitionLanguage = configs.value(KtOptionsWidget::HWLanguage, QStringLiteral("1033"));
    // The cast drops the fraction instead of rounding: "36.8" gives 36. The board state later gets
    // this whole number back as a double.
    m_nRecognitionFontSize =
        static_cast<int>(numberOr(configs.value(KtOptionsWidget::HWFontSize, QStringLiteral("36")), 36, "HWRRecognize/HWFontSize"));
    // The text is in seconds and the member in milliseconds: "2" gives 2000 and "1.5" gives 1500.
    m_dRecognitionTime = numberOr(configs.value(KtOptionsWidget::HWTime, QStringLiteral("2")), 2, "HWRRecognize/HWTime") * 1000;
    m_pBoard->setHandWRLanguage(m_strRecognitionLanguage);
    m_pBoard->boardState()->setTextRecognitionFontSize(static_cast<double>(m_nRecognitionFontSize));
    m_pBoard->boardState()->setTextRecognitionMilliSecond(static_cast<int>(m_dRecognitionTime));
}

// The signal comes last, so that its receivers find the commands and shortcuts already reloaded.
// reloadShortcuts gives existing QShortcut objects their new keys in place, so their connections
// survive repeated calls.
void MainWindow::onConfigChanged()
{
    qCDebug(lcMainWindow) << "Change Tavro Config";
    loadTavroCommandMap();
    reloadShortcuts();
    emit changeTavroConfig();
}

void MainWindow::onPenStateChanged(QUIControls ctrls, QColor color)
{
    QImage picture;
    // The picture is loaded afresh on each change because adjustHue looks for the marked hue, red
    // here and a blue for the highlighter. A picture already recoloured to green would have no red
    // left to replace.
    if (ctrls == QUIControls::Pen)
        picture = Vorin::Common::GuiUtils::adjustHue(QImage(QLatin1String(kPencilCursor)), Qt::red, color,
                                                     kCursorHueTolerance);
    else if (ctrls == QUIControls::Highlighter)
        picture = Vorin::Common::GuiUtils::adjustHue(QImage(QLatin1String(kHighlighterCursor)), QColor(0, 83, 226, 255),
                                                     color, kCursorHueTolerance);
    else
        return;
    m_pBoard->setCursor(QCursor(QPixmap::fromImage(picture), kCursorHotSpot.x(), kCursorHotSpot.y()));
}
