#pragma once
// The device server's controller and, at the same time, its settings window. main creates it
// hidden and it lives until the event loop ends. It owns both directions of the board link (the
// receiver window of the board program's commands and the sender of the server's reports), the
// devices' wiring, the presentation program's automation object, the tray icon with its menu, the
// settings tree with its pages, and the desktop logo; it keeps the pen-button configuration of
// Option.ini and the board function names, and acts on the board program's commands. Closing the
// window only hides it; the tray's Exit ends the server. GUI thread.
//
// Commands arrive after the board program's call has returned: 9, 10, 14 and 15 act at once, 1, 6,
// 11 and 12 through events the controller posts to itself, whose answers (kinds 2, 11 and 12) go
// back as reports of their own.

#include "hotkey/HotKeyInfo.h"
#include "hotkey/TavroConfig.h"
#include "hotkey/VrIWBCoordReceiver4Points.h"
#include "hotkey/UIBase/BaseWidget.h"

#include "platform/messages/CopyDataMessage.h"
#include "platform/messages/IWBPoint.h"
#include "platform/messages/STPENSTATUSC.h"

#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QSystemTrayIcon>
#include <QTime>

#include <functional>

#include <memory>

class AboutWidget;
class CopyDataMessageRecvWidget;
class DesktopLogoWidget;
class DeviceInfoWidget;
class FCTDeviceInfoWidget;
class FCTIWBDevCaliWidget;
class FCTIWBHotkeySettingsWidget;
class IWBDevCaliWidget;
class IWBHotkeySettingsWidget;
class IWBVirtualMouseWidget;
class MsPPTWrapper;
class OfficeListeningSetting;
class MyTreeWidget;
class QAction;
class QFrame;
class QHBoxLayout;
class QMenu;
class QScreen;
class QStackedWidget;
class QThread;
class QTranslator;
class QTreeWidgetItem;
class QVBoxLayout;
class SendMessageHelper;
class TavroCameraWidget;
class TavroHardwareWidget;
class TavroPptWidget;
class TavroWidget;
class Tavrotray1Widget;
class Tavrotray2Widget;
class VrFCTIWBHidDevice;
class VrIWBCoordReceiver;
class VrUsbHidWrapper;
class WaitingWidget;

class MainSettingsWidget : public BaseWidget
{
    Q_OBJECT

public:
    explicit MainSettingsWidget(QWidget* parent = nullptr);
    ~MainSettingsWidget() override;

    // The board function number of `name`, compared whole and case-sensitively; -1 for a name that
    // no board function has.
    int getFuncIdByFuncDesc(const QString& name) const;
    const TavroConfig& tavroConfig() const { return m_tavroConfig; }
    SendMessageHelper* sendMessageHelper() const { return m_sender.get(); }
    CopyDataMessageRecvWidget* copyDataReceiver() const { return m_receiver.get(); }
    // The hotkey zones as last loaded from the zone file (the bottom zones renumbered into their
    // slots), and its layout.
    const QList<tagHotKeyInfo>& sideHotkeyInfos() const { return _sideHotkeyInfos; }
    const QList<tagHotKeyInfo>& bottomHotkeyInfos() const { return _bottomHotkeyInfos; }
    int hotkeyBoardVersion() const { return _hotkeyBoardVersion; }

    // Whether the switch of Option.ini blocks pen message `message` (4-11, 17-24, 48, 49, 52, 53)
    // in its context; a message number of no switch is not blocked, except the releases 8, 11,
    // 21 and 24 for the camera, which always are.
    bool isBoardButtonBlocked(int message) const;
    bool isPPTButtonBlocked(int message) const;
    bool isCameraButtonBlocked(int message) const;

    // A balloon from the tray icon with the server's title; also a line of the log and of the
    // debug output.
    void showTrayMessage(const QString& text, int milliseconds);

    // What the four-point frame's touch decoding keeps of the touches in progress, by contact id:
    // the contacts down (true until their first move) and the last move sent of each; both
    // emptied when a frame goes away.
    QMap<int, bool>& liveContacts() { return m_contacts; }
    QMap<int, IWBPoint>& lastSentPoints() { return m_lastSentPoints; }
    // The three options of the "Virtual Mouse" page: coordinates, moves, cover.
    bool showCoordinates() const { return m_showCoordinates; }
    bool showMoves() const { return m_showMoves; }
    bool showCover() const { return m_showCover; }

    int currentPageId() const { return m_currentPageId; }
    int previousPageId() const { return m_previousPageId; }
    bool isVirtualMouseHidden() const { return m_virtualMouseHidden; }
    MyTreeWidget* configTree() const { return m_tree; }
    QStackedWidget* pageStack() const { return m_stack; }
    QSystemTrayIcon* trayIcon() const { return m_trayIcon; }
    QMenu* trayMenu() const { return m_trayMenu; }
    DesktopLogoWidget* desktopLogo() const;
    // The page of node `id` once created; null before.
    QWidget* page(int id) const;
    MsPPTWrapper* pptWrapper() const { return m_ppt.get(); }
    VrUsbHidWrapper* dongle() const { return m_dongle; }

    // A presentation function by its name ("NextSlide", "SwitchColor" ...) for pen 0 (A) or 1 (B);
    // any other name does nothing. Every call counts for the readiness notice.
    void DoPPTFunctionByDesc(const QString& name, int pen);
    // The clock the readiness notice measures calls with; tests set their own.
    void setPresentationClock(std::function<QTime()> clock) { m_presentationClock = std::move(clock); }

public slots:
    // Each reads its context of the pen-button configuration from Option.ini afresh and replaces
    // the one held (the board, the presentation with its colours, the camera).
    void loadHotkeyConfigs();
    void loadTavroForPPTConfigs();
    void loadTavroForCameraConfigs();
    // Fills the board function names; once, from the constructor.
    void loadTavroMessageNo();
    // Follows the server's language of Option.ini: translation, direction, tree, menu and pages.
    void onChangeLanguage();
    // One message to "Ketlo_SERVER_RECEIVER": a command of the board program.
    void onReceiveNativeEvent(const Platform::CopyDataMessage& message);
    // The pen-tray status of a frame or the answer to command 1: reported to the board program
    // unless a calibration screen is shown.
    void handleRecvPenStatus(STPENSTATUSC status);

    // Places the logo of screen number `screen` again after its work area changed.
    void onWorkAreaResized(int screen);
    void trayiconActivated(QSystemTrayIcon::ActivationReason reason);
    // Shows, raises and centres the window; the first time also sizes it to the screen. While no
    // page has been chosen yet, the first page of the tree is opened.
    void showWidgetNormal();
    void onAbout();
    // Starts the restart helper and ends the server 100 ms later; a helper that could not be
    // started keeps the server running and says why.
    void onRestart();
    // Releases the automation object and ends the event loop.
    void handleExit();

    // The devices' connection states.
    void handleMyDeviceConnectionChanged(bool connected);
    void handleComDeviceConnectionChange(bool connected, int port);
    void handleIWBConnectionChanged(bool connected);
    void handleIWB4PointsConnectionChanged(bool connected);
    void handleFctIWBConnectionChanged(bool connected);
    // The devices' reports; decoded by the device classes as they come.
    void handleMyDeviceReceiveData(uchar* data, uint length);
    void handleIWBReceiveCoordData(uchar* data, uint length);
    void handleIWB4PointsReceiveCoordData(uchar* data, uint length);
    void handleIWBDeviceReadyChanged(bool ready);
    // A press (1) or release (3) on a zone slot of the four-point frame: a release on the slot
    // pressed last runs the zone's function, unless the frame's calibration screen shows.
    void handleRecvHotkeyInfo(EHOTKEYSTATUSC status, int zone);
    // A touched zone of the FCT frame, 0-23: its function; another index is dropped.
    void handleFctRecvHotkeyInfo(int zone);
    // The hotkey page changed the zone file: the zones are written into the four-point frame.
    void handleIWBHotkeyConfigFileChanged();
    // The hotkey function of a released zone slot of the four-point frame, to the board program
    // (which is started instead while it does not run); a slot of no zone sends nothing.
    void processHotkey(int zone);
    // Writes the 50 empty zones to the four-point frame, stopping at the first it does not take,
    // and tells the user how it went.
    void handleIWBHotkeyResetRequest();
    // Reads the hotkey zones of the zone file and writes them into the four-point frame: the side
    // zones in slots 0 up, their mirrors on the right side in slots 49 down and, with layout 1,
    // the bottom zones in the middle slots; then the frame's zones off and on. Without forceApply
    // (the frame became ready) a frame of version 0x4202 or later keeps the zones it holds. The
    // writes stop at the first the frame does not take.
    void loadAndApplyIWBHotkeyConfigs(bool forceApply);
    void handleVirtualMouseShowOptionChanged();
    void onPPTIsReady();
    void onShortcutWidgetSaved();

    // The dongle operations of the two hardware pages, answered through the pointer.
    void onConnectionNeeded(bool* connected);
    void onChannelSet(int channel, bool* sent);
    void onMatchPen(int penType, bool* sent);
    void onCancelMatchPen(int penType, bool* sent);
    void onTavroInfoRefresh();
    void sendData1OnTavroConnection();
    void sendData2OnTavroConnection();
    // One press of a pen, pen-tray or receiver key, by its button type number: a fixed function,
    // or a pen action for the program whose window is in front.
    void handleTavroPenTrayButtonPressed(int type);
    void handleTavroPentryButtonPressed_PPT(bool bPPTInWindowMode, bool bPPTInShowMode, int type);
    void handleTavroPentrayButtonPressed_Sprelwork(int type);
    void handleTavroPentrayButtonPressed_SPCamera(int type);
    void handleTavroPentrayButtonPressed_OtherProgram(int type);
    void onHotkeyShowDelay();

    // A pen-function page saved its settings: the board and camera programs are told and the
    // contexts of the pages that exist are read again.
    void on_btnApply_clicked();
    void onPageModificationChanged();
    // Shows the node's page, created on its first press.
    void on_configTreeWidget_itemPressed(QTreeWidgetItem* item, int column);
    void on_configTreeWidget_itemSelectionChanged();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void setupForm();
    void initTrayIcon();
    void retranslateTrayMenu();
    void initIWB();
    void initDesktopLogo();
    void placeDesktopLogo(DesktopLogoWidget* logo);
    void initConfigTree();
    QTreeWidgetItem* addTreeChild(QTreeWidgetItem* parent, const QString& text, int id);
    // Presses the first page row that the tree shows, as a click would, and highlights it.
    void openFirstPage();
    // The page of `id` (created on its first press, with its connections); null for a node
    // without page.
    QWidget* pageForNode(int id);
    QWidget* createPage(int id);
    void preparePptPage(TavroPptWidget* page, bool created);
    void readPptVersion();
    // The server's own question to the dongle (a page opened, refreshed, or the dongle leaving
    // while a pen page is current): its answer is no new arrival. A page that gets no answer is
    // cleared.
    void requestReceiverInfo(int id);
    // One dongle command from its builder; false when the dongle refused it.
    bool sendDongleCommand(int (*builder)(uchar**));
    bool isCalibrationScreenShown() const;
    // Every zone slot of the four-point frame empty and enabled, in slot order; false at the first
    // slot the frame does not take.
    bool writeEmptyHotkeySlots();
    // The "Virtual Mouse" page when it exists and shows; null otherwise.
    IWBVirtualMouseWidget* shownVirtualMousePage() const;
    void logTouchOnPage(IWBVirtualMouseWidget* page, const IWBPoint& point);
    void deliverRequestResult(int pageIndex, QWidget* page, bool succeeded, const uchar* report);
    void handleReceiverInfo(const uchar* report);
    void showPage(QWidget* page);
    void reportFrameState(bool coordinateReceiver, bool connected);
    bool isSwitchOff(int message, const int (&indexA)[10], const int (&indexB)[10]) const;

    // Devices and links.
    std::unique_ptr<CopyDataMessageRecvWidget> m_receiver;
    std::unique_ptr<SendMessageHelper> m_sender;
    std::unique_ptr<MsPPTWrapper> m_ppt;                    // parentless: it moves to the version thread
    std::unique_ptr<OfficeListeningSetting> m_officeSetting;  // LibreOffice listening for the control
    VrUsbHidWrapper* m_dongle = nullptr;                    // a child
    VrIWBCoordReceiver* m_coordReceiver = nullptr;          // a child
    VrIWBCoordReceiver4Points* m_fourPointFrame = nullptr;  // the process's frame
    VrFCTIWBHidDevice* m_fctFrame = nullptr;                // the process's frame
    QPointer<QThread> m_versionThread;
    QPointer<WaitingWidget> m_waiting;
    QTranslator* m_translator = nullptr;

    // The form.
    QVBoxLayout* m_outerLayout = nullptr;
    QHBoxLayout* m_rowLayout = nullptr;
    MyTreeWidget* m_tree = nullptr;
    QFrame* m_splitLine = nullptr;
    QStackedWidget* m_stack = nullptr;
    QSystemTrayIcon* m_trayIcon = nullptr;
    QMenu* m_trayMenu = nullptr;
    QAction* m_settingsAction = nullptr;
    QAction* m_aboutAction = nullptr;
    QAction* m_restartAction = nullptr;
    QAction* m_exitAction = nullptr;

    // Pages, by node id; each created on its first press and kept.
    QMap<int, QWidget*> m_pages;
    QPointer<QWidget> m_previousPage;
    int m_currentPageId = 0;
    int m_previousPageId = 0;

    bool m_bInit = false;
    bool m_bResettingMyself = false;
    bool m_firstShowPending = true;
    bool m_dongleConnected = false;
    bool m_iwbConnected = false;
    bool m_iwb4PtConnected = false;
    bool m_fctConnected = false;
    int m_pendingHardwareOperation[2] = {0, 0};   // the pen hardware page, the pen-tray 2 page
    QTreeWidgetItem* m_virtualMouseRoot = nullptr;
    bool m_virtualMouseHidden = true;
    bool m_showCoordinates = true;
    bool m_showMoves = false;
    bool m_showCover = true;
    QMap<int, bool> m_contacts;
    QMap<int, IWBPoint> m_lastSentPoints;
    int m_touchLogLine = 1;   // numbers the lines of the "Virtual Mouse" page's log
    QMap<QScreen*, QPointer<DesktopLogoWidget>> m_desktopLogos;   // screen -> its logo (the primary one only)

    // The four-point frame's hotkey zones (named as the zone handling's log lines name them) and
    // the press waiting for its release.
    QList<tagHotKeyInfo> _sideHotkeyInfos;
    QList<tagHotKeyInfo> _bottomHotkeyInfos;
    int _hotkeyBoardVersion = 0;
    bool _hotkeyPressDn = false;
    int _hotkeyPressDnIdx = -1;

    TavroConfig m_tavroConfig;
    bool m_pptReady = false;
    std::function<QTime()> m_presentationClock = [] { return QTime::currentTime(); };
    QMap<QString, int> m_functionIds;   // board function name -> number
};
