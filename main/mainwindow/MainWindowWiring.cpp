// The main window's wiring: the connections between its parts made while they are built, those of
// initConnections once the services exist, and those of the first activation (the device-server
// link and the pen trays); and how the window takes over settings and follows the chosen pen.

#include "mainwindow/MainWindow.h"

#include "core/CoreConstants.h"
#include "frames/CustomizedElementFrame.h"
#include "pen/BoardCommands.h"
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

constexpr int kSetPenDelayMs = 200;

// The pen cursors: a picture whose marked hue takes the pen's colour, with the pen's tip as the
// hot spot.
const char kPencilCursor[] = ":/svg/images/svg/cursor/pencil_red.png";
const char kHighlighterCursor[] = ":/svg/images/svg/cursor/highlighter.png";
const QPoint kCursorHotSpot(4, 16);
constexpr unsigned kCursorHueTolerance = 40;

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

void MainWindow::makeConstructionConnections()
{
    KtToolWidgetCenter* const centre = m_pToolWidgetCenter;
    connectChecked(centre, &KtToolWidgetCenter::on_transformcentertool_signal,
                   this, &MainWindow::on_transformcentertool_slot);
    connectChecked(this, &MainWindow::on_transformcentertool_signal,
                   centre, &KtToolWidgetCenter::on_transformcentertool_slot);
    connectChecked(m_pBoard->undoManager(), &UndoManager::undoRedoEnableChange,
                   centre, &KtToolWidgetCenter::onUndoRedoStateChanged);
    connectChecked(this, &MainWindow::on_windowstatechange_signal,
                   centre, &KtToolWidgetCenter::on_windowstatechange_slot);
    connectChecked(m_pToolsFormWidget, &KtToolsFormWidget::on_switchmode_signal,
                   centre, &KtToolWidgetCenter::on_switchmode_slot);
    connectChecked(m_pToolsFormWidget, &KtToolsFormWidget::on_startMultiScreen_signal,
                   this, &MainWindow::on_handleSplitBoardSignal_slot);
    connectChecked(m_pMenuWidget, &KtMenuWidget::signal_oPenFile, this, &MainWindow::onOpenFile);
    connectChecked(m_pMenuWidget, &KtMenuWidget::signal_saveFile, this, &MainWindow::onSaveFile);
    connectChecked(m_pMenuWidget, &KtMenuWidget::signal_saveAsFile, this, &MainWindow::onSaveAsFile);
    connectChecked(m_pMenuWidget, &KtMenuWidget::signal_exportPDF, this, &MainWindow::onExportPDF);
    connectChecked(m_pMenuWidget, &KtMenuWidget::signal_exportPicture, this, &MainWindow::onExportPicture);
    connectChecked(m_pMenuWidget, &KtMenuWidget::signal_importPDF, this, &MainWindow::onImportPDF);
    connectChecked(m_pMenuWidget, &KtMenuWidget::signal_importIWB, this, &MainWindow::onImportIWB);
    connectChecked(m_pMenuWidget, &KtMenuWidget::signal_importPPT, this, &MainWindow::onImportPPT);
    connectChecked(m_pMenuWidget, &KtMenuWidget::signal_print, this, &MainWindow::onPrint);
    connectChecked(m_pMenuWidget, &KtMenuWidget::signal_printView, this, &MainWindow::onPrintView);
    connectChecked(m_pMenuWidget, &KtMenuWidget::signal_printSelectArea, this, &MainWindow::onPrintSelectArea);
    connectChecked(m_pMenuWidget, &KtMenuWidget::signal_PreLesson, this, &MainWindow::onMenuMaximizedWindow);
    connectChecked(m_pMenuWidget, &KtMenuWidget::signal_Teaching, this, &MainWindow::onMenuFullScreen);
    connectChecked(m_pShapesFormWidget, &KtShapesFormWidget::on_changetoolbarshapes_signal,
                   centre, &KtToolWidgetCenter::on_changetoolbarshapes_slot);
    connectChecked(m_pPensFormWidget, &KtPensFormWidget::on_changepenstate_signal,
                   centre, &KtToolWidgetCenter::on_changepenstate_slot);
    connectChecked(m_pPensFormWidget, &KtPensFormWidget::on_changepenstate_signal,
                   this, &MainWindow::onPenStateChanged);
    connectChecked(m_pClearFormWidget, &KtClearFormWidget::on_changeeraserstate_signal,
                   centre, &KtToolWidgetCenter::on_changeeraserstate_slot);
    connectChecked(m_pRoamingFormWidget, &KtRoamingFormWidget::changeViewRect, this, &MainWindow::onChangeViewRect);
    connectChecked(m_pPagePlaySettingsForm, &KtPagePlaySettingsFormsWidget::on_changeparams_signal,
                   centre, &KtToolWidgetCenter::on_pageplaysettings_slot);
    connectChecked(m_pPagePlayColorWidget, &KtPagePlayColorWidget::on_changecolor_signal,
                   centre, &KtToolWidgetCenter::on_pageplaycolorchange_slot);
    connectChecked(centre, &KtToolWidgetCenter::changeplaypagepen_signal,
                   m_pPagePlayColorWidget, &KtPagePlayColorWidget::on_changepencolor_slot);
    connectChecked(m_pCustomToolsSetting.get(), &KtCustomToolsSetting::on_addcustom_signal,
                   m_pToolsFormWidget, &KtToolsFormWidget::on_addcustombtn_slot);
    connectChecked(m_pCustomToolsSetting.get(), &KtCustomToolsSetting::on_addcustom_signal,
                   centre, &KtToolWidgetCenter::on_addcustom_slot);
    connectChecked(m_pMultiScreenWidget, &KtMultiScreenWidget::starmultiscreen_signal,
                   this, &MainWindow::on_startSplitScreen_slot);
    connectChecked(m_pCaptureSaveDialog, &KtCaptureSaveDialog::signal_savePixmapMode,
                   this, &MainWindow::on_savePixmapMode_slot);
    connectChecked(m_pOptionsWidget.get(), &KtOptionsWidget::on_changetooltip_signal,
                   m_pToolsWidget.get(), &KtToolsWidget::on_changetooltip_slot);
    connectChecked(m_pOptionsWidget.get(), &KtOptionsWidget::on_changeConfigs_signal,
                   this, &MainWindow::onChangeConfigs);
    connectChecked(m_pOptionsWidget.get(), &KtOptionsWidget::on_changePensColor_signal,
                   centre, &KtToolWidgetCenter::on_changepencolor_slot);
    connectChecked(m_pOptionsWidget.get(), &KtOptionsWidget::on_changeFillColor_signal,
                   m_pPageNavigationWidget, &KtPageNavigationWidget::on_DefaultPage_slot);
    connectChecked(centre, &KtToolWidgetCenter::changeToolBarText_signal,
                   m_pOptionsWidget.get(), &KtOptionsWidget::on_changetoolbartext_slot);
    m_pMenuWidget->setOptionsWidget(m_pOptionsWidget.get());
    connect(m_pOptionsWidget.get(), &KtOptionsWidget::drawingColorApplied, m_pToolWidgetCenter,
            [centre = m_pToolWidgetCenter] { centre->selectModeTool(centre->currentModeTool(), true); });
    connect(m_pOptionsWidget.get(), &KtOptionsWidget::fillColorSaved, m_pPagePropertyWidget,
            &KtPagePropertyWidget::on_refreshcolor_slot);
    // The page panels' numbers and colours, which the toolbars show.
    connect(m_pPageNavigationWidget, &KtPageNavigationWidget::pageNumbersChanged, m_pToolWidgetRight,
            &KtToolWidgetRight::setPageNumber);
    connect(m_pPageNavigationWidget, &KtPageNavigationWidget::currentPageColorChanged, m_pToolsWidget.get(),
            &KtToolsWidget::updateToolbarColors);
    connect(m_pPagePropertyWidget, &KtPagePropertyWidget::toolbarColorChanged, m_pToolsWidget.get(),
            &KtToolsWidget::updateToolbarColors);
}

void MainWindow::initConnections()
{
    if (m_pInkCanvas)
        m_pInkCanvas->attachInkCapture(currentPen.color(), currentPen.width());
    m_pToolWidgetCenter->loadToolConfig();
    m_pToolsFormWidget->init();
    m_pToolsWidget->initConnections();
    connectChecked(m_pToolWidgetLeft, &KtToolWidgetLeft::btnClicked, this, &MainWindow::btnClicked);
    connectChecked(m_pToolWidgetCenter, &KtToolWidgetCenter::btnClicked, this, &MainWindow::btnClicked);
    connectChecked(m_pToolWidgetRight, &KtToolWidgetRight::btnClicked, this, &MainWindow::btnClicked);
    m_pShapesFormWidget->updateShapeState();
    m_pClearFormWidget->applyEraserState();
    m_pPensFormWidget->applyPenState(0, 0);

    // "ToolBar/ToolBar" has no default: a missing key reads as 0, captions off.
    QSettings* advance = m_pApp ? m_pApp->getSettings().value(Core::kAdvanceSettings) : nullptr;
    if (advance && advance->value(QStringLiteral("ToolBar/ToolBar")).toInt() != 0)
        m_pToolsWidget->setToolTipMode(true);

    connectServicesAndFrame();

    connectChecked(m_pPageSwitchLeft, &KtPagePlayPageSwitchWidget::on_changepagepre_signal,
                   this, &MainWindow::onPreviousPage);
    connectChecked(m_pPageSwitchLeft, &KtPagePlayPageSwitchWidget::on_changepagenext_signal,
                   this, &MainWindow::onNextPage);
    connectChecked(m_pPageSwitchLeft, &KtPagePlayPageSwitchWidget::on_showpagenavigation_signal,
                   this, &MainWindow::onShowPlayPageWidgetLeft);
    connectChecked(m_pPageSwitchRight, &KtPagePlayPageSwitchWidget::on_changepagepre_signal,
                   this, &MainWindow::onPreviousPage);
    connectChecked(m_pPageSwitchRight, &KtPagePlayPageSwitchWidget::on_changepagenext_signal,
                   this, &MainWindow::onNextPage);
    connectChecked(m_pPageSwitchRight, &KtPagePlayPageSwitchWidget::on_showpagenavigation_signal,
                   this, &MainWindow::onShowPlayPageWidgetRight);
}

void MainWindow::connectServicesAndFrame()
{
    // The road of every change on a page to the document's files: the pages' own signals are
    // wired by the slide service as it makes each page; the board's frame and the roaming of
    // elements are wired here.
    if (SlideService* slides = m_pApp ? m_pApp->getSlideService() : nullptr) {
        connectChecked(slides, &SlideService::changePageTopic,
                       m_pPagePropertyWidget, &KtPagePropertyWidget::onRefreshInfo);
        connectChecked(slides, &SlideService::endPasteSlide,
                       m_pPageNavigationWidget, &KtPageNavigationWidget::onEndPasteSlide);
        connectChecked(m_pBoard, &Board::elementsRoaming, slides, &SlideService::onElementsAddedEvent);
    }
    auto* frame = dynamic_cast<CustomizedElementFrame*>(m_pBoard->elementFrame());
    if (!frame)
        return;
    if (SlideService* slides = m_pApp ? m_pApp->getSlideService() : nullptr) {
        connectChecked(frame, &CustomizedElementFrame::transformAfterChanged,
                       slides, &SlideService::onTransformAfterChanged);
        connectChecked(frame, &CustomizedElementFrame::sgItemPropertyChanged,
                       slides, &SlideService::onItemPropertyChanged);
        connectChecked(frame, &CustomizedElementFrame::sgAttachSoundFile, slides, &SlideService::onAttachSoundFile);
        connectChecked(frame, &CustomizedElementFrame::sgCancelSoundFile, slides, &SlideService::onCancelSoundFile);
        connectChecked(frame, &CustomizedElementFrame::sgGroupItem, slides, &SlideService::onGroupItem);
        connectChecked(frame, &CustomizedElementFrame::sgUnGroupItem, slides, &SlideService::onUnGroupItem);
    }
    connectChecked(frame, &CustomizedElementFrame::sgSetBackgroundImage, this, &MainWindow::onSetBackgroundImage);
    connectChecked(frame, &CustomizedElementFrame::gotoPage, this, &MainWindow::onGotoPage);
    connectChecked(frame, &CustomizedElementFrame::sgResourceChange, this, &MainWindow::onResourceChanged);
    connectChecked(frame, &CustomizedElementFrame::sgLinkFileInKTFPath, this, &MainWindow::onLinkFileInKTFPath);
    connectChecked(this, &MainWindow::btnClicked, frame, &CustomizedElementFrame::onHideFrame);
}

bool MainWindow::event(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange)
        qCDebug(lcMainWindow) << "activation change: active" << isActiveWindow() << "state" << m_lastWindowState
                              << "first" << m_bFirstActivation;
    if (event->type() == QEvent::ActivationChange && m_bFirstActivation && m_lastWindowState == Qt::WindowMaximized) {
        m_bFirstActivation = false;
        m_pCommands->setCurrentPenTraySlot(0);
        DrawingStateMgr::instance()->setToolNormal(DrawingTool::Pens);
        QTimer::singleShot(kSetPenDelayMs, this, &MainWindow::on_handleSetPenOnFirst_slot);
        if (SlideService* slides = m_pApp ? m_pApp->getSlideService() : nullptr)
            slides->updateValidSize();
        if (Slide* slide = m_pBoard->currentSlide())
            m_pBoard->m_validRect = m_pBoard->updateValidSize(slide);
        else
            qCDebug(lcMainWindow) << "slide not ready...";
        connectDeviceServerAndTrays();
    }
    return QMainWindow::event(event);
}

void MainWindow::connectDeviceServerAndTrays()
{
    KtVavadavServerManager* link = KtVavadavServerManager::instance();
    link->resize(0, 0);
    connectChecked(link, &KtVavadavServerManager::usbConnectionChanged,
                   this, &MainWindow::on_handleUsbConnectionChanged_slot);
    connectChecked(link, &KtVavadavServerManager::penStatusChanged,
                   this, &MainWindow::on_handlePenStatusChangedfromServer_slot);
    connectChecked(link, &KtVavadavServerManager::errorConnectToServer,
                   this, &MainWindow::on_handleErrorConnectToServer_slot);
    connectChecked(link, &KtVavadavServerManager::hotkeyReceivedEvent,
                   this, &MainWindow::on_handleHotkeyReceivedEvent_slot);
    connectChecked(link, &KtVavadavServerManager::IWBConnectionChanged,
                   this, &MainWindow::on_handleIWBConnectionChanged_slot);
    connectChecked(link, &KtVavadavServerManager::IWBPointReceived, this, &MainWindow::on_handleIWBPointReceived_slot);
    connectChecked(link, &KtVavadavServerManager::IWB4PtPointReceived,
                   this, &MainWindow::on_handleIWB4PtPointReceived_slot);
    connectChecked(link, &KtVavadavServerManager::IWB4PtConnectionChanged,
                   this, &MainWindow::on_handleIWB4PtConnectionChanged_slot);
    connectChecked(link, &KtVavadavServerManager::configChanged, this, &MainWindow::onConfigChanged);
    connectChecked(link, &KtVavadavServerManager::openKTFDocument, this, &MainWindow::onOPenKTFDocument);
    connectChecked(link, &KtVavadavServerManager::TavroMessageNoReceivedEvent,
                   this, &MainWindow::on_handleTavroMessageNo_slot);
    link->sendCmd_IsIWBConnected();
    link->sendCmd_IsIWB4PtConnected();

    KtPenTrayManager* trays = KtPenTrayManager::instance();
    if (KtPenTray1M* first = trays->penTray1M())
        connectChecked(first, &KtPenTray1M::penStatusChanged, this, &MainWindow::on_handlePenStatusChanged_slot);
    if (KtPenTray2M* second = trays->penTray2M()) {
        connectChecked(second, &KtPenTray2M::penStatusChanged, this, &MainWindow::on_handlePenStatusChanged_slot);
        connectChecked(second, &KtPenTray2M::startSignal, this, &MainWindow::on_handleStartSignal_slot);
        connectChecked(second, &KtPenTray2M::toggleKeyboardSignal,
                       this, &MainWindow::on_handleToggleKeyboardSignal_slot);
        connectChecked(second, &KtPenTray2M::saveSignal, this, &MainWindow::on_handleSaveSignal_slot);
        connectChecked(second, &KtPenTray2M::lockSignal, this, &MainWindow::on_handleLockSignal_slot);
        connectChecked(second, &KtPenTray2M::toggleDesktopModeSignal,
                       this, &MainWindow::on_handleToggleDesktopModeSignal_slot);
        connectChecked(second, &KtPenTray2M::splitBoardSignal, this, &MainWindow::on_handleSplitBoardSignal_slot);
    }
    if (KtPenTrayThink* third = trays->penTrayThink())
        connectChecked(third, &KtPenTrayThink::penStatusChanged, this, &MainWindow::on_handlePenStatusChanged_slot);
}

void MainWindow::onChangeConfigs()
{
    if (!m_pOptionsWidget)
        return;
    const QMap<int, QString> configs = m_pOptionsWidget->getConfigs();
    QString dragSize = configs.value(KtOptionsWidget::DragPixSize, QStringLiteral("50%"));
    dragSize.remove(QLatin1Char('%'));
    m_dDragPixRatio = numberOr(dragSize, 50, "ExPort/DragPixSize") / 100;
    m_strRecognitionLanguage = configs.value(KtOptionsWidget::HWLanguage, QStringLiteral("1033"));
    m_nRecognitionFontSize =
        static_cast<int>(numberOr(configs.value(KtOptionsWidget::HWFontSize, QStringLiteral("36")), 36, "HWRRecognize/HWFontSize"));
    m_dRecognitionTime = numberOr(configs.value(KtOptionsWidget::HWTime, QStringLiteral("2")), 2, "HWRRecognize/HWTime") * 1000;
    m_pBoard->setHandWRLanguage(m_strRecognitionLanguage);
    m_pBoard->boardState()->setTextRecognitionFontSize(static_cast<double>(m_nRecognitionFontSize));
    m_pBoard->boardState()->setTextRecognitionMilliSecond(static_cast<int>(m_dRecognitionTime));
}

void MainWindow::onConfigChanged()
{
    qCDebug(lcMainWindow) << "Change Tavro Config";
    m_pCommands->loadCommandMap();
    m_pCommands->reloadShortcuts();
    emit changeTavroConfig();
}

void MainWindow::onPenStateChanged(QUIControls ctrls, QColor color)
{
    QImage picture;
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
