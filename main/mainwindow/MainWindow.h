#pragma once
// The board program's main window: the engine's board as its whole central area, with the three
// main toolbars, the side panels and the popup forms laid out over it. Built once by the
// application object (with itself and no parent), shown maximized at the end of start-up and
// never deleted before the program ends. Every other part of the board program reaches the board
// and the panels through the getters below. GUI thread only.
//
// The construction, layout and state handling, the popup switch, the wiring, the centre toolbar's
// docking, page play and zoom, split screen, the desktop hand-over, the camera servers and the pen,
// tray, hotkey and shortcut commands are here; of the document operations, opening, saving,
// importing PDF and IWB documents, exporting, printing and drops are built; of the presentation
// import only the main window's side is (its converters come with the Office integration).

#include "core/IBoardWindow.h"
#include "core/IPagePlay.h"
#include "core/IPopups.h"
#include "core/QUIControls.h"
#include "document/KtPagePrebuild.h"
#include "mainwindow/DocumentOperations.h"
#include "msoffice/IImportBoard.h"
#include "widget/KtCaptureMenu.h"
#include "toolbar/CenterToolPosition.h"
#include "toolbar/IToolbarHost.h"

#include "platform/Result.h"
#include "platform/messages/IWBPoint.h"
#include "platform/messages/STPENSTATUSC.h"

#include "canvas/Q_CANVAS_ENUM.h"

#include <QKeySequence>
#include <QList>
#include <QMainWindow>
#include <QPageLayout>
#include <QMap>
#include <QPixmap>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QTransform>

#include <functional>
#include <memory>

class Board;
class SceneElementFrame;
class Slide;
class KtProgressGuard;
class KrivoIntermediateElement;
class KtCmdTimer;
class KtImportPDF;
class KtPdfPagePictures;
class VrImpExpControllerBase;
class CameraLocalServers;
class IApplication;
class IElement;
class KtCaptureFormWidget;
class KtCaptureSaveDialog;
class KtClearFormWidget;
class KtCustomToolsSetting;
class KtMenuWidget;
class KtMultiScreenWidget;
class KtOptionsWidget;
class KtPageNavigationWidget;
class KtPagePlayColorWidget;
class KtPagePlayPageSwitchWidget;
class KtPagePlaySettingsFormsWidget;
class KtPagePropertyWidget;
class KtPageResourceWidget;
class KtPensFormWidget;
class KtPlayPageWidget;
class KtProgressWidget;
class KtRecoverDocumentWidget;
class KtRoamingFormWidget;
class KtScreenCapture;
class KtShapesFormWidget;
class KtToolButton;
class KtToolWidgetCenter;
class KtToolWidgetLeft;
class KtToolWidgetRight;
class KtToolsFormWidget;
class KtToolsWidget;
class MultiInkCanvas;
class QDropEvent;
class QPrinter;
class QShortcut;
class QTimer;
class QVBoxLayout;
class ImportPPTOptionDlg;
class VrImpExpPptAsPicController;
class VrImpExpPptController;
class WebWidgetElement;

class MainWindow : public QMainWindow, public IToolbarHost, public IBoardWindow, public IImportBoard
{
    Q_OBJECT

public:
    // KtQuestion::ask: the program's message box, modally, with modalDialogOpen set while it runs.
    static int askUser(const QString& text, int buttons, const QString& title = QString());
    // Ends the program once the window has closed with its document (also the settings dialog's
    // restart).
    void quitProgram() override;
    SceneElementFrame* createPageFrame(Board* board) override;
    void chooseModeTool(int tool) override;

    // Builds every panel, popup and toolbar; neither shows nor sizes the window. app: the
    // application object.
    MainWindow(IApplication* app, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The second stage of the wiring, once the four services are initialised.
    virtual void initConnections();

    // Set in the constructor, never null afterwards.
    Board* getBoard() const override { return m_pBoard; }
    // The application object the window was made with; its services are reached through it.
    IApplication* application() const override { return m_pApp; }
    QObject* guiContext() override { return this; }
    QWidget* widget() override { return this; }
    KtPageNavigationWidget* getPageNavigationWidget() const override;
    KtPagePropertyWidget* getPagePropertyWidget() const override { return m_pPagePropertyWidget; }
    KtToolsWidget* getToolsWidget() const override { return m_pToolsWidget.get(); }
    KtToolsFormWidget* getToolsFormWidget() const override { return m_pToolsFormWidget; }
    KtMenuWidget* getMenuWidget() const override { return m_pMenuWidget; }
    KtPageResourceWidget* getPageResourceWidget() const override { return m_pPageResourceWidget; }
    KtCustomToolsSetting* getCustomToolsSetting() const override { return m_pCustomToolsSetting.get(); }
    KtToolWidgetCenter* getToolWidgetCenter() const override;
    KtPensFormWidget* getPensFormWidget() const override { return m_pPensFormWidget; }
    KtShapesFormWidget* getShapesFormWidget() const override { return m_pShapesFormWidget; }
    KtClearFormWidget* getClearFormWidget() const override { return m_pClearFormWidget; }
    KtCaptureFormWidget* getCaptureFormWidget() const { return m_pCaptureFormWidget; }
    KtRoamingFormWidget* getRoamingFormWidget() const { return m_pRoamingFormWidget; }
    KtPagePlaySettingsFormsWidget* getPagePlaySettingsFormsWidget() const { return m_pPagePlaySettingsForm; }
    KtPagePlayPageSwitchWidget* getPageSwitchWidgetLeft() const override { return m_pPageSwitchLeft; }
    KtPagePlayPageSwitchWidget* getPageSwitchWidgetRight() const override { return m_pPageSwitchRight; }
    KtOptionsWidget* getOptionsWidget() const { return m_pOptionsWidget.get(); }
    KtPlayPageWidget* getPlayPageWidget() const override { return m_pPlayPageWidget; }
    KtMultiScreenWidget* getMultiScreenWidget() const override { return m_pMultiScreenWidget; }
    KtToolWidgetLeft* getToolWidgetLeft() const override { return m_pToolWidgetLeft; }
    KtToolWidgetRight* getToolWidgetRight() const override { return m_pToolWidgetRight; }
    KtPagePlayColorWidget* getPagePlayColorWidget() const override { return m_pPagePlayColorWidget; }
    KtCaptureSaveDialog* getCaptureSaveDialog() const { return m_pCaptureSaveDialog; }
    KtProgressWidget* getProgressWidget() const { return m_pProgressWidget.get(); }
    MultiInkCanvas* getMultiInkCanvas() const { return m_pInkCanvas.get(); }
    // The dock buttons of the centre toolbar: 0 left, 1 top, 2 right, 3 bottom.
    KtToolButton* getDockButton(int side) const;
    // The window state of the last state change (Qt::WindowStates: 2 maximized, 4 full screen).
    int getLastWindowState() const override { return m_lastWindowState; }
    int getCenterToolPosition() const { return m_dockSide; }
    // The centre toolbar reports its docking edge whenever it lays itself out for one.
    void setCenterToolPosition(int side) override;

    // Font size of text made by handwriting recognition, and the other settings of the options
    // dialog that the board uses.
    int getRecognitionFontSize() const override;
    QColor settingsDrawingColor() const override;
    double getDragPixRatio() const { return m_dDragPixRatio; }
    QString getRecognitionLanguage() const { return m_strRecognitionLanguage; }
    double getRecognitionTime() const { return m_dRecognitionTime; }

    // Docks the menu, resource and tools panels and the page property panel at their edges (by
    // the tools widget's side flag) and sizes them to the window's height; with hidePopups the
    // drawing popups close too.
    void relayoutSidePanels(bool hidePopups) override;
    // The side toolbars at the bottom corners (exchanged when swapped) and the page switch bars
    // at the middle of the edges.
    void layoutSideToolBars(bool swapped) override;
    // Shows or hides the left, centre and right main toolbars together.
    void setMainToolbarsVisible(bool visible);

    // The one switch of the popups and side panels, by number (SecondWidget); repositionOnly
    // re-places a visible pens (4) or shapes (5) popup without toggling it.
    void showSecondWidget(int number, bool repositionOnly) override;
    QWidget* popupWidget(int number) const override;
    // A picture of the screen as the background of the page pageId: the window hides, and a
    // second later (events keep running meanwhile) the rectangle screen is grabbed, the window
    // comes back and the picture, saved in the temporary folder, becomes the page's background,
    // scaled or at its own size. Only while that page is still the current one: a page switched
    // to meanwhile is left alone. A picture that cannot be saved is told in a timed message and
    // the page stays as it was.
    void startScreenPicture(const QString& pageId, const QRect& screen, bool scaled) override;
    // Hands the screen over to desktop annotation mode.
    void enterDesktopMode() override;
    // Shows the split-screen chooser centred on the screen under the cursor, the tool programs
    // hidden, the select tool on and the modal-dialog flag set (cleared when the chooser closes
    // without OK, or when split-screen drawing ends).
    void openSplitScreenChooser() override;

    // Stop or start the animated pictures of the current page; nothing without one.
    void stopGifAnimations() override;
    void startGifAnimations() override;

    // Saves the working folder as the document's package: to the document's path, or (saveAs, or
    // a new document) to the path the save dialog gives. False when the user cancelled or the
    // package could not be written; the user has then been told why.
    virtual bool saveDocument(bool saveAs);
    // The path of the open package ("" for a new document).
    QString documentPath() const { return m_strDocumentPath; }
    // Opens the document package at path. flag false: the start-up document, opened without a
    // question; when it is not opened, the teacher is told and a new document starts. flag true:
    // a document handed over; the teacher chooses to replace the lesson (after the question to
    // save its changes), to add the package's pages after the last page, or neither. A package
    // that is no lesson is refused with the reason and the lesson stays as it was.
    virtual void setOpenRunFilePath(const QString& path, bool flag);
    // At start-up without a document: clears the left-over working folders that hold nothing
    // worth keeping; when others remain, offers them in the recovery prompt (full screen on the
    // screen under the cursor; one whose Board.xml cannot be read counts as holding no pages and
    // is not shown, but "Clear All" removes it), else starts a new document.
    virtual void checkRecoverDocuments();
    // The prompt while it is up; null before and after.
    KtRecoverDocumentWidget* recoverDocumentWidget() const;
    // The area capture of the last partial print; null before the first.
    KtScreenCapture* partialPrintCapture() const;
    bool isImportInProgress() const { return m_bImportInProgress; }
    // A presentation import's thread still runs: the busy display may be down already while it
    // clears its working files.
    bool isPresentationImportRunning() const;
    // A PDF conversion runs (from the file's choice to its pages).
    bool isPdfImportRunning() const { return m_pPdfImporter != nullptr; }
    // The first page of the last import, 0-based; -1 before the first.
    int importStartPageIndex() const { return m_nImportStartPage; }
    // The resolution pdftoppm renders at on a screen of that height: 96 dpi up to 1080 lines,
    // more in proportion above.
    static int pdfRenderDpi(int screenHeight);

    // KtResourceLookup's: the resource id an element record names (kind 7 "inkTextureID", 20
    // "source", 34 "soundFileID", 38 "thumbnailID"), and the file of a resource id.
    static QString getResourceIdFromJson(const QString& json, int kind);
    static QString findResourceFilePath(const QString& fileName, const QString& folder,
                                        QMap<QString, QString> nameToPath);
    // Builds one page from what docFolder holds for slideId (its slide file, relations while
    // recovering, thumbnail), and makes those files the working folder's: the slide file and the
    // thumbnail are copied, the relation file is written anew with the resources the page uses.
    // thumbnailPath gets the working folder's thumbnail. The page is not inserted; the caller
    // gives it its id. Null for an id that cannot name a file in the folder (a damaged document).
    // *unshown gets the media that show nothing (missing or not shown) and a page whose slide
    // file is missing or damaged (the page is then empty).
    // prebuilt, when given, is the page's slide file read ahead (its ink strokes built, or left
    // for the page's first use), used instead of reading the file. With drawMissingThumbnail false a page without a picture in the folder
    // gets none drawn now (thumbnailPath names the file still to draw).
    // Where a document folder that is taken over comes from. LeftOver: a working folder left by an
    // earlier run, the lesson's only copy until the takeover is complete: its files are copied,
    // and what is written for them reaches the disk before the takeover goes on. Unpacked: a
    // package unpacked for the open, which the package backs and which goes afterwards: its files
    // are moved, and what is written for them is left to the system to write out.
    enum class FolderOrigin { LeftOver, Unpacked };
    Slide* loadSlideFiles(const QString& docFolder, const QString& slideId, const QString& destSlidesFolder,
                          const QString& destResourcesFolder, QString& thumbnailPath,
                          QStringList* unshown = nullptr, KtPagePrebuild::Page* prebuilt = nullptr,
                          bool drawMissingThumbnail = true, FolderOrigin origin = FolderOrigin::LeftOver);
    // Set while a document left over from an earlier run is taken over: only then are the
    // folder's own relation files read.
    bool recoveringDocument() const { return m_bRecoveringDocument; }
    void setRecoveringDocument(bool recovering) { m_bRecoveringDocument = recovering; }
    // An open, recovery or save is running (see DocumentOperations).
    bool documentOperationRunning() const { return m_documentOperations.running(); }
    // True, with a log line naming what, when a document operation is running and what must wait.
    bool refusedDuringDocumentOperation(const char* what) const;
    // Prints every page from the first to the last of the printer's range (all pages when the
    // range is 0 to 0), one page of paper each, its proportions kept, in the middle of the sheet.
    void printPages(QPrinter* printer);
    // The sheets' orientation for the document's pages: landscape for pages wider than high.
    QPageLayout::Orientation printOrientation() const;
    // The picture on one page of paper, its proportions kept and centred.
    static void printPicture(QPrinter* printer, const QPixmap& picture);

    // Page play, split screen and the pen command block.
    bool isPagePlayActive() const override { return m_bPagePlayActive; }
    bool isPagePlayAutoPlaying() const { return m_bPagePlayAutoPlaying; }
    bool isSplitScreenActive() const { return m_bSplitScreenActive; }
    // True while the board is being touched, split-screen drawing runs or a presentation import
    // runs: pen-button, pen-tray, hotkey and save commands are then dropped.
    bool isBlockTavroSignal() const;
    // The pen-button command map: board function number to name.
    const QMap<int, QString>& tavroCommandMap() const { return m_tavroCommands; }
    QStringList colorListA() const { return m_colorListA; }
    QStringList colorListB() const { return m_colorListB; }
    // The current pen-tray slot (0 none, 1 to 6).
    int currentPenTraySlot() const { return m_nCurrentPenTraySlot; }
    // The configurable shortcut of a key of the "Shortcut" group ("Prev", "Save" ...); null before
    // the first reloadShortcuts or for another key.
    QShortcut* configurableShortcut(const QString& key) const;
    // The camera and record servers; null before the window is built.
    CameraLocalServers* cameraServers() const { return m_pCameraServers; }
    // The desktop hand-over's last pictures and elements; of the elements only those still on
    // desktop mode's board, in their order.
    QPixmap desktopItemsPicture() const { return m_desktopPixItems; }
    QPixmap desktopPicture() const { return m_desktopPixmap; }
    QList<IElement*> desktopElements() const;
    // Runs the board function of that pen-button number on the main board.
    void processTavroSignals(int messageNo);
    // Runs the board function whose function shortcut is keyText (the function shortcut map).
    void processTavroSignals(const QString& keyText);
    // Fills the function shortcut map from "Option.ini".
    void loadFunctionShortcutMap();
    // The hotkey of an optical-frame key (Ctrl+Shift with 0x7C to 0x8C): true when it is one.
    bool processOpticalKetloHotkey(unsigned char virtualKey);
    // The main window's key-down hook: optical-frame hotkeys, then the key-driven pen tray.
    bool handleKeyDown(quint8 virtualKey);
    // Copies the desktop board's elements onto the current page, each with its own undo step.
    void desktopBoardCopytoMainBoard(QList<IElement*> elements);
    // Asks for a file in the save-image dialog and writes the picture there, in the format of
    // its suffix; the teacher is told whether it was saved.
    void saveImageToFile(QPixmap pixmap);

signals:
    // The user enters desktop mode with this pen-tray slot's tool.
    void on_desktop_signal(int);
    // The user chose a docking edge for the centre toolbar.
    void on_transformcentertool_signal(CenterToolPosition);
    void on_windowstatechange_signal(Qt::WindowStates);
    // A toolbar button was pressed: the selection frame closes.
    void btnClicked();
    // The pen-device configuration changed.
    void changeTavroConfig();

public slots:
    // Document operations.
    void onOPenKTFDocument(QString strDocPath);
    void onChangeConfigs();
    void onChangeViewRect(QRectF rect);
    void onDropEvent(QDropEvent* event);
    void onSavePixmapAndInsertScene(QPixmap pixmap, QString name);
    void on_hidesecondwidget_slot();
    // The recovery prompt's answers: rebuild the document of that folder, or start a new one.
    virtual void onOuterRecoverDocument(QString folder);
    void onRecoverDocument(QString strDocPath);
    virtual void onOmitRecoverDocument();
    void onOpenFile();
    void onSaveFile();
    void onSaveAsFile();
    // Desktop mode ended: its pictures without and with annotations, and its elements.
    void on_board_slot(QPixmap pixItems, QPixmap pixmap, QList<IElement*> elements);
    void onExportPDF();
    void onExportPicture();
    void onImportPDF();
    void onImportIWB();
    void onImportPPT();
    void onImportPPTAsPic(int allowImportCount);
    void onImportPPTAsObjects(int allowImportCount);
    // The busy display of an import.
    void onBeginImportPPT();
    void showProgressDelay();
    void onEndImportPPT();
    void onImpExpProgressChanged(int currentStep, int totalSteps);
    void onImpExpError(int errorCode);
    void onPrint();
    void onPrintView();
    void onPaintRequested(QPrinter* printer);
    void onPrintSelectArea();
    void onShowPartPrinterWidget();
    // The area chosen for a partial print: CaptureOk prints it, CaptureCancel drops it.
    void onCaptureFinishPixmap(QPixmap pixmap, MenuClickedType type);
    // The centre toolbar's docking.
    void on_centertool_slot();
    void on_centertoolofleft_slot();
    void on_centertoolofright_slot();
    void on_centertooloftop_slot();
    void on_centertoolofbottom_slot();
    void on_transformcentertool_slot();
    void on_displayCurrentTime_slot();
    void on_toolbarmoveTime_slot();
    // Page play.
    void on_pageplay_slot(QList<QPixmap> lsPixmaps, QStringList lsSlideIDs);
    void onPreviousPage();
    void onNextPage();
    void onShowPlayPageWidgetLeft();
    void onShowPlayPageWidgetRight();
    void onSetBackgroundImage(IElement* elem);
    // Shows the page with that number (1-based).
    void onGotoPage(int number);
    // A page frame switched the board's mode (text editing ended, handwriting started).
    void on_changemodestate_slot(Q_CANVAS_ENUM::ModeType mode);
    void on_startSplitScreen_slot(int screenNumber, QString path);
    void on_exitSplitScreen_slot();
    void onChangeBackgroundColor(QColor color);
    void onSavePixelFillPixmap(QPixmap pixmap, IElement* elem);
    void onAxFlashNotSetup();
    void onZoomValueChanged(double value);
    void on_savePixmapMode_slot(int mode);
    void on_handleSetPenOnFirst_slot();
    void on_handleUsbConnectionChanged_slot(bool connected);
    void on_handlePenStatusChangedfromServer_slot(bool flag, STPENSTATUSC status);
    void on_handleErrorConnectToServer_slot();
    virtual void on_handleHotkeyReceivedEvent_slot(int hotkey);
    void on_handleIWBConnectionChanged_slot(bool connected);
    void on_handleIWBPointReceived_slot(IWBPoint& point);
    void on_handleIWB4PtPointReceived_slot(IWBPoint& point);
    void on_handleIWB4PtConnectionChanged_slot(bool connected);
    virtual void on_handlePenStatusChanged_slot(bool flag, STPENSTATUSC status);
    void on_handleStartSignal_slot();
    void on_handleToggleKeyboardSignal_slot();
    void on_handleSaveSignal_slot();
    void on_handleLockSignal_slot();
    void on_handleToggleDesktopModeSignal_slot();
    void on_handleSplitBoardSignal_slot();
    // The device server changed the shared settings file.
    void onConfigChanged();
    void on_handleTavroMessageNo_slot(int msgNo);
    // The board cursor follows the pen chosen in the pens popup.
    void onPenStateChanged(QUIControls ctrls, QColor color);
    void onResourceChanged();
    void onWebWidgetLoadCompleted(WebWidgetElement* element);
    void onAskForPartialImport(bool* bAllowImport, int nCanImportPages);
    void onWorkAreaResized(int screen);
    void onAdjustBackgroundDelay();
    // The place of a linked file inside the open document.
    void onLinkFileInKTFPath(const QString& srcFilePath, QString& outFilePath);
    void onChangeImportPDFStep(int value);
    void onEndProcessPDF(QString strPath);
    void onPageNaviChangePagePre();
    void onPageNaviChangePage();
    // The board's synchronous requests: the drawing area and the page background rectangle of
    // the screen showing the window (the slide service computes both).
    void onNeedCurrentResolutionValidRect(QRectF& rect);
    void onNeedCurrentBackgroundRect(QRectF& rect);
    void onMenuFullScreen();
    void onMenuFullScreenDelay();
    void onMenuMaximizedWindow();
    void onMenuMaximizedWindowDelay();
    // Shows the ink canvas over the board, or hides it.
    void showMultiInkCanvas(bool flag = true) override;
    void reloadShortcuts();
    // Page play and zoom.
    void exitPagePlay() override;
    void setPagePlayState(bool autoPlay, bool loop, int intervalSeconds, int firstPage, int lastPage) override;
    void showPageSwitchWidgets() override;
    void on_ChangePage_slot(bool next);
    void scaleMultiInkCanvasStrokeWidth();
    // A short message in the middle of the board.
    void showBoardTip(QString text);
    // Split screen.
    void onShortcutABSplitScreen();
    // Desktop hand-over.
    void on_board_updateTouchOperator();
    // Camera and recording servers.
    void on_spcamera_slot(const QString& picturePath);
    void on_sprecord_slot(const QString& videoPath, bool fromCameraServer);
    // Board and element events.
    void on_outputDebugText_Slot(QString text);
    void onNewWhiteSlideOnImport() override;
    void onKrivoItermediateFileSelected(QString fileName);
    // Pen tray.
    void onShortcutEraserDown();
    void onShortcutEraserUp();
    void onShortcutLaserDown();
    void onShortcutLaserUp();
    void on_handleSwitchcolorChanged_slot();
    // Configurable shortcuts.
    void onShortcutActivated();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

    // The path the save dialog gives; "" when the user cancelled it.
    virtual QString chooseSavePath(bool saveAs);
    // The package the Open dialog gives; "" when the user cancelled it.
    virtual QString chooseOpenPath();
    // The IWB package the import dialog gives; "" when the user cancelled it.
    virtual QString chooseIwbPath();
    // The file dialog of the imports: true with filePath the file chosen, false (filePath as it
    // was) when the user cancelled it.
    virtual bool getImportFileName(const QString& filter, const QString& caption, QString& filePath);
    // Free bytes of the volume that holds the working folder; 0 when unknown.
    virtual quint64 getSysDiskFreeSpace() const;
    // The file dialogs of the exports and of the desktop picture: the file chosen, "" when the
    // user cancelled.
    enum class ExportDialog { Pictures, Pdf, Image };
    virtual QString chooseExportPath(ExportDialog which);
    // The system's default printer; "" without one.
    virtual QString defaultPrinterName() const;
    // The system print dialog for printer, its range the document's pages; false when cancelled.
    virtual bool runPrintDialog(QPrinter& printer);

private:
    // Every connection between the window's parts is made by its signature text, as the parts'
    // own classes declare it; a text that matches nothing is our bug and is reported.
    static void connectByName(const QObject* sender, const char* signal, const QObject* receiver, const char* method);
    // Construction steps.
    void createBoard();
    void createSidePanels(QWidget* central);
    void createToolbarsAndForms(QWidget* central);
    void createDockButtons(QWidget* central);
    void makeConstructionConnections();
    // Wiring of initConnections and of the first activation.
    void connectServicesAndFrame();
    void connectDeviceServerAndTrays();
    // Fills the pen-button command table from the shared settings file.
    void loadTavroCommandMap();
    // The page list of page play at the left or right edge, with the switch bar of the other edge.
    void showPlayPageWidgetAt(bool left);
    // Re-fits the current page's background to the screen after a page change or split screen.
    void refitPageBackground();
    // Construction steps of the camera servers and of the fixed pen-tray and split-screen shortcuts.
    void createCameraServers();
    void createFixedShortcuts();
    void hookKeyDowns();
    // Re-fits the current page to the drawing area after the window's size changed.
    void refitPage();
    void fitPageNavigator();
    // The page property, resource, tools and menu panels: their widths by the design, that height.
    void sizeSidePanels(int panelHeight);
    // The pens (4) and shapes (5) popups stay beside their buttons when visible and pinned.
    void keepPinnedDrawingPopups();
    // showSecondWidget's parts.
    void hidePagePlayAndDrawingHelpers(QList<QWidget*> widgets);
    void showDrawingPopup(int number, bool repositionOnly);
    void endPopupSwitch();
    void closePanels(bool tools, bool menu, bool resources);
    void dropUnpinned(bool shapes, bool pens);
    void clearToolbarColor();
    // The centre toolbar's dock buttons and blinking.
    void placeDockButtons();
    void setDockButtonPictures(bool secondPicture);
    void chooseDockSide(int side);
    // The end of an import, done or failed: the wait cursor and the busy display go.
    void endImportBusyDisplay();
    // The busy display's Cancel during a presentation import: the running import stops.
    void cancelPresentationImport();
    // Replaces the classroom-response placeholder on slide (the current page) by the element
    // make builds in its area; one undo step takes the placeholder off.
    void replaceKrivoPlaceholder(KrivoIntermediateElement* placeholder, Slide* slide,
                                 const std::function<IElement*(const QRectF&)>& make);
    // PDF import: the converter folder emptied of its files, or made; false when it cannot be.
    static bool emptyPdfFolder(const QString& folder);
    // The ticker stopped, both threads (finished) deleted, the Cancel button gone.
    void stopPdfThreads();
    // The first count page pictures of the import as new white pages after the current one,
    // each centred in the view; the busy display goes from 30 % by step per picture.
    // Pages of the PDF (from 1) that stayed empty.
    QList<int> importPdfPictures(int count, double step);
    // "These pages of 'file' could not be imported ...", the pages by reason.
    static QString leftOutPages(const QString& file, const QMap<int, QString>& leftOut);
    // A presentation import: the file chosen and the free space checked; false, the user told
    // why where needed, when the import does not go on.
    bool choosePresentation(QString& path);
    // The controller's importer given the allowance, the main window's connections made, and
    // the controller started; endOnFinished: its finished() ends the import too.
    void startPresentationImport(VrImpExpControllerBase* controller, int allowImportCount, bool endOnFinished);
    // Three times the file's size fits into the free space.
    bool isEnoughDiskSpaceForImport(const QString& filePath) const;
    // The staging and zip step of a save; leftOut names the files the pages show that could not
    // go into the package.
    Status writeDocumentPackage(QStringList& leftOut);
    // The exports: the page ids in the navigator's order; whether to write the numbered pictures
    // into folder (asked once when one of them is there already); all pages into one PDF file.
    QStringList exportPageIds() const;
    bool mayWritePagePictures(const QString& folder, const QString& suffix, int pages);
    Status writePagesPdf(const QString& path);
    // The desktop picture as the current page's background, or a new page, each with the desktop
    // annotations copied onto it.
    void addDesktopPictureToCurrentPage();
    void addDesktopPictureToNewPage();
    // Adds the first page of a new document when the board has none.
    void startNewDocumentIfEmpty();
    void closeRecoverDocumentWidget();
    // Takes over the document of a left-over working folder; "" on success, else what to tell
    // the teacher (the folder is then kept). unshown gets what could not be shown.
    QString recoverFolder(const QString& folder, KtProgressGuard& busy, QStringList& unshown,
                          FolderOrigin origin = FolderOrigin::LeftOver);
    // Takes over the document folder (recovery and opening); false, the teacher told and a new
    // document started when none is open, when it could not be taken over.
    bool takeOverDocument(const QString& folder, FolderOrigin origin = FolderOrigin::LeftOver);
    void tellUnshown(const QStringList& unshown);
    // Copies every file and folder of from into to (moves them from an unpacked folder), one
    // already there left as it is; the names that could not be copied. progress(done, all) after
    // each.
    static QStringList copyResourceEntries(const QString& from, const QString& to,
                                           const std::function<void(int, int)>& progress = {},
                                           FolderOrigin origin = FolderOrigin::LeftOver);
    // One page of the folder rebuilt into the working folder and inserted into the board at
    // boardIndex, with the thumbnail for the page panel; null when the id names no file.
    // With a prebuild, the page comes from it, and a page without a picture gets a white one now and
    // its own once the loop is idle (drawThumbnailsLater).
    Slide* buildPageFromFolder(const QString& folder, const QString& id, int boardIndex, QPixmap& thumbnail,
                               QStringList* unshown, KtPagePrebuild* prebuild = nullptr,
                               QStringList* thumbnailsToDraw = nullptr, FolderOrigin origin = FolderOrigin::LeftOver);
    // Draws the page-list pictures of those pages, one each time the loop is idle, and shows them
    // on their rows; a page that is gone or has a picture by then is passed over.
    void drawThumbnailsLater(QStringList ids);
    // Opening a package: the package unpacked and checked before the open document is touched.
    // Replacing: "" when the package is the document now, else what to tell the teacher.
    QString replaceDocument(const QString& package);
    // The IWB import after the dialog: "" when it is done or the teacher declined it, else what
    // to tell the teacher: why nothing was added, or which files were left out of the pages
    // added. allowed: the pages left in the document.
    QString importIwbPackage(const QString& package, int allowed, KtProgressGuard& busy);
    void appendDocument(const QString& package);
    // Asked before the open document is replaced: false when the teacher cancelled or the save
    // of the changes failed.
    bool changesSavedOrDropped();
    void emptyWorkingFolder();

    IApplication* m_pApp;
    Board* m_pBoard = nullptr;
    KtPlayPageWidget* m_pPlayPageWidget = nullptr;
    KtPageNavigationWidget* m_pPageNavigationWidget = nullptr;
    KtPagePropertyWidget* m_pPagePropertyWidget = nullptr;
    KtPageResourceWidget* m_pPageResourceWidget = nullptr;
    // Never shown; holds the band height and the side flag.
    std::unique_ptr<KtToolsWidget> m_pToolsWidget;
    KtToolWidgetCenter* m_pToolWidgetCenter = nullptr;
    KtToolWidgetLeft* m_pToolWidgetLeft = nullptr;
    KtToolWidgetRight* m_pToolWidgetRight = nullptr;
    // A window of its own, shown full screen; deleted once answered, or with the main window.
    QPointer<KtRecoverDocumentWidget> m_pRecoverWidget;
    bool m_bRecoveringDocument = false;
    DocumentOperations m_documentOperations{this, [this](const QString& path) { onOPenKTFDocument(path); }};
    KtCaptureSaveDialog* m_pCaptureSaveDialog = nullptr;
    KtToolsFormWidget* m_pToolsFormWidget = nullptr;
    KtMenuWidget* m_pMenuWidget = nullptr;
    KtShapesFormWidget* m_pShapesFormWidget = nullptr;
    KtPensFormWidget* m_pPensFormWidget = nullptr;
    KtClearFormWidget* m_pClearFormWidget = nullptr;
    KtCaptureFormWidget* m_pCaptureFormWidget = nullptr;
    KtRoamingFormWidget* m_pRoamingFormWidget = nullptr;
    KtPagePlaySettingsFormsWidget* m_pPagePlaySettingsForm = nullptr;
    KtPagePlayColorWidget* m_pPagePlayColorWidget = nullptr;
    KtPagePlayPageSwitchWidget* m_pPageSwitchLeft = nullptr;
    KtPagePlayPageSwitchWidget* m_pPageSwitchRight = nullptr;
    std::unique_ptr<KtProgressWidget> m_pProgressWidget;
    KtMultiScreenWidget* m_pMultiScreenWidget = nullptr;
    std::unique_ptr<KtCustomToolsSetting> m_pCustomToolsSetting;
    std::unique_ptr<KtOptionsWidget> m_pOptionsWidget;
    // Replaced on each partial print; a child of this window.
    QPointer<KtScreenCapture> m_pPartialPrintCapture;
    QVBoxLayout* m_pCentralLayout = nullptr;
    bool m_bFirstActivation = true;
    int m_nCurrentPenTraySlot = 0;
    int m_dockSide = CenterToolBottom;
    KtToolButton* m_pDockButtons[4] = {nullptr, nullptr, nullptr, nullptr};
    QTimer* m_pBlinkTimer = nullptr;
    QTimer* m_pPagePlayTick = nullptr;
    bool m_bBlinkPhase = false;
    bool m_bPagePlayActive = false;
    bool m_bPagePlayAutoPlaying = false;
    int m_lastWindowState = Qt::WindowMaximized;
    bool m_bToolbarsSwapped = false;
    bool m_bWasMaximized = true;
    // The PDF import's threads, deleted only once they have finished.
    std::unique_ptr<KtImportPDF> m_pPdfImporter;
    std::unique_ptr<KtCmdTimer> m_pPdfStepTimer;
    // The pictures of the running PDF import, stored while the converter goes on.
    std::unique_ptr<KtPdfPagePictures> m_pPdfPagePictures;
    std::unique_ptr<ImportPPTOptionDlg> m_pImportPPTOptionDlg;
    std::unique_ptr<VrImpExpPptAsPicController> m_pPptAsPicController;
    std::unique_ptr<VrImpExpPptController> m_pPptController;
    QMetaObject::Connection m_presentationCancel;
    // The presentation whose import the teacher cancelled, told once the import has ended.
    QString m_strCancelledPresentation;
    bool m_bAddingDefaultPage = false;
    bool m_bImportInProgress = false;
    int m_nImportStartPage = -1;
    // The page count when the running presentation import started.
    int m_nPagesBeforeImport = 0;
    // A parentless window over the board; it paints into the board's current page.
    std::unique_ptr<MultiInkCanvas> m_pInkCanvas;
    double m_dDragPixRatio = 0.5;
    QString m_strRecognitionLanguage = QStringLiteral("1033");
    int m_nRecognitionFontSize = 36;
    double m_dRecognitionTime = 2000;
    QString m_strDocumentPath;

    // Page play.
    bool m_bFullScreenAtPlay = false;
    bool m_bPagePlayLoop = false;
    int m_nPagePlayInterval = 0;
    int m_nPagePlayTicks = 0;
    int m_nPagePlayFirst = 0;
    int m_nPagePlayLast = 0;

    // Split screen.
    bool m_bSplitScreenActive = false;
    // The areas' background picture written for the engine; removed when split screen ends.
    QString m_strSplitBackgroundPng;

    // Desktop hand-over: the pictures and elements of the last one. Desktop mode may free an
    // element before the teacher's choice is carried out, so the elements are kept by id, with the
    // board that held them, and looked up there again when they are needed.
    QPixmap m_desktopPixItems;
    QPixmap m_desktopPixmap;
    QPointer<Board> m_desktopBoard;
    QStringList m_desktopElementIds;
    // From desktop mode's board to the pixels of its pictures, and their size (its window's).
    QTransform m_desktopSceneToPicture;
    QSize m_desktopPictureSize;
    // "<lesson> - Sprel Pro V2.0" once the document has a package, the program's name before.
    void updateWindowTitle();
    // The desktop picture (without the annotations) as the current page's background; false,
    // after telling the teacher, when it could not be saved.
    bool putDesktopPictureOnPage();
    // The board takes the pen lifted in desktop mode (slot 0: the desktop pen).
    void takeOverDesktopPen(int liftedSlot);
    // The capture-save dialog, centred on the screen under the cursor and run modally.
    void askWhereDesktopAnnotationsGo();

    // Camera and recording servers.
    CameraLocalServers* m_pCameraServers = nullptr;

    // Pen-button commands and function shortcuts.
    QMap<int, QString> m_tavroCommands;
    QStringList m_colorListA;
    QStringList m_colorListB;
    QMap<QKeySequence, QString> m_functionShortcuts;
    QMap<QString, QShortcut*> m_configurableShortcuts;
    // Reads both colour lists from "Option.ini" and puts both colour indexes back to 0.
    void reloadTavroColorLists();

    // Pen tray: the own tray record of the four window shortcuts.
    STPENSTATUSC m_ownTrayStatus;
    // Page play, the page overview and the pen command block hold back tray and hotkey commands.
    bool areBoardCommandsHeld() const;

    // Hotkeys: the black-page pen swap.
    QColor m_savedPenColor;
    bool m_bBlackPagePending = false;
    // The hotkey table, by id (null for an id without a row); each row's conditions and action.
    struct HotkeyCommand;
    static const HotkeyCommand* findHotkey(int id);
    bool hotkeyConditionsHold(unsigned conditions) const;
    // The longer hotkeys: the desktop picture page, the desktop mode toggle and the session lock.
    void startDesktopPicturePage();
    // The second step of startScreenPicture, once the window has left the screen.
    void finishScreenPicture(const QString& pageId, const QRect& screen, bool scaled);
    void toggleDesktopMode();
    void lockSession();
};
