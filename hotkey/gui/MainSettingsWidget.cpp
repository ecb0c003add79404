/*
 * Builds and runs the server's hidden settings window: form, tray icon, automation object, board
 * link, pen dongle and three touch frames, set up in a fixed order by the constructor. Device
 * signals come in through the connection handlers, which remember the state in flags, show a
 * balloon and tell the board program through m_sender. Commands from the board program arrive at
 * onReceiveNativeEvent, which applies mouse switches at once and posts the other commands it knows
 * as events that event() answers from those flags or from the frame. The isXxxButtonBlocked
 * lookups decide which pen presses the routing lets through. Closing the window hides it, while
 * handleExit shuts the devices down and ends the program.
 */
#include "hotkey/gui/MainSettingsWidget.h"

#include "hotkey/CommonUtils.h"
#include "hotkey/KrivoSDK/CustomEvent.h"
#include "hotkey/KrivoSDK/KrivoConstants.h"
#include "hotkey/MsPPTWrapper.h"
#include "hotkey/MyLog.h"
#include "hotkey/OfficeListeningSetting.h"
#include "platform/LibreOfficeLink.h"
#include "hotkey/SendMessageHelper.h"
#include "hotkey/ServerConstants.h"
#include "hotkey/ServerLog.h"
#include "hotkey/TavroDongleProtocol.h"
#include "hotkey/VrFCTIWBHidDevice.h"
#include "hotkey/VrIWBCoordReceiver.h"
#include "hotkey/gui/AboutWidget.h"
#include "hotkey/gui/ControllerEvents.h"
#include "hotkey/gui/CopyDataMessageRecvWidget.h"
#include "hotkey/gui/DesktopLogoWidget.h"
#include "hotkey/gui/IWBVirtualMouseWidget.h"
#include "hotkey/UIBase/MyTreeWidget.h"
#include "hotkey/gui/SettingsTree.h"
#include "hotkey/gui/SvgPixmap.h"

#include "OptionIni.h"
#include "ScaleRule.h"
#include "ToolScreen.h"
#include "platform/ProgramStarter.h"
#include "platform/messages/BoardFunctions.h"
#include "platform/messages/BoardLinkConstants.h"
#include "platform/messages/BoardLinkMessages.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <QSettings>
#include <QStackedWidget>
#include <QTimer>
#include <QTranslator>
#include <QVBoxLayout>

namespace Link = Platform::BoardLink;
using Vorin::Common::ScaleRule::scaled;

namespace {

constexpr char kRestartHelper[] = "SprelServerHelper";
// Text rather than a number because it is passed as a command-line argument. The server leaves 100
// ms after the helper has started, well inside these 3000.
constexpr char kRestartDelayMs[] = "3000";
constexpr int kExitAfterRestartMs = 100;
constexpr int kPptReadyMessageMs = 10000;
constexpr int kExitSendLimitMs = 500;
// The page stack's first placeholder, current until a page is shown.
constexpr int kPlaceholderPage = 0;

// The pen messages of the switch lookups, pen A and pen B, each in the order short press, up,
// down, eraser long press, its release, eraser short press, pen long press, its release, up long
// press, down long press; and per context the switch index of each (-1 none: not blocked; -2: a
// release that the context always blocks).
constexpr int kPenAMessages[10] = {4, 5, 6, 7, 8, 9, 10, 11, 48, 49};
// Position i here, in kPenAMessages and in the six index tables means the same button action, so
// an entry must be added or moved in all of them together.
constexpr int kPenBMessages[10] = {17, 18, 19, 20, 21, 22, 23, 24, 52, 53};
// Example: message 6 stands at position 2 of kPenAMessages, so in the board context flag 1 decides
// about it. The releases 8 and 11, at positions 4 and 7, have no flag here.
constexpr int kBoardA[10] = {4, 0, 1, 8, -1, 7, 5, -1, 2, 3};
// Pen B's board flags are pen A's plus 10: short press 4 becomes 14.
constexpr int kBoardB[10] = {14, 10, 11, 18, -1, 17, 15, -1, 12, 13};
constexpr int kPptA[10] = {26, 22, 24, 21, -1, 20, 27, -1, 23, 25};
// In the presentation and camera contexts the distance between the pens is 8, not 10: 26 becomes
// 34 here, and 42 becomes 50 in the camera tables.
constexpr int kPptB[10] = {34, 30, 32, 29, -1, 28, 35, -1, 31, 33};
// Unlike the other two contexts, the camera blocks the releases 8, 11, 21 and 24 outright,
// whatever the switches say.
constexpr int kCameraA[10] = {42, 38, 40, 37, -2, 36, 43, -2, 39, 41};
constexpr int kCameraB[10] = {50, 46, 48, 45, -2, 44, 51, -2, 47, 49};

// Blocks the caller until the user presses OK, but exec() runs its own event loop, so device
// signals and posted events are still handled while the box is open.
void showMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& text)
{
    QMessageBox box(icon, serverWindowTitle(), text, QMessageBox::Ok, parent);
    box.exec();
}

} // namespace

// The order of the steps matters. The connection handlers called in steps 7 and 8 use the tray
// icon and m_sender, so both must exist before any device is started.
MainSettingsWidget::MainSettingsWidget(QWidget* parent)
    : BaseWidget(parent)
{
    initServerResources();
    // 1. The form; no "disconnected" balloon until the devices are up.
    setupForm();
    m_bInit = true;

    // 2. The automation object; a presentation program that does not run is no error. LibreOffice
    // listens for it once its profile has the suite's setting.
    m_ppt = std::make_unique<MsPPTWrapper>();
    m_ppt->attachToPowerPoint();
    m_officeSetting = std::make_unique<OfficeListeningSetting>(Platform::LibreOffice::userProfile());
    m_officeSetting->ensure();

    // 3. The receiver before the devices: the board program starts this server whenever it cannot
    // find the receiver window.
    m_receiver = std::make_unique<CopyDataMessageRecvWidget>();
    m_receiver->resize(0, 0);
    // Direct, so the handler reads the message inside the emit and nothing of it has to outlive
    // the signal.
    connect(m_receiver.get(), &CopyDataMessageRecvWidget::receiveNativeEvent, this,
            &MainSettingsWidget::onReceiveNativeEvent, Qt::DirectConnection);
    m_receiver->hide();

    // 4. The tray icon; 5. the pen-button configuration; 6. the board link's sending end.
    initTrayIcon();
    loadHotkeyConfigs();
    loadTavroForPPTConfigs();
    loadTavroMessageNo();
    loadTavroForCameraConfigs();
    m_sender = std::make_unique<SendMessageHelper>();

    // 7. The pen dongle.
    m_dongle = new VrUsbHidWrapper(this);
    m_dongle->initDevice();
    connect(m_dongle, &VrUsbHidWrapper::myDeviceConnectionChanged, this,
            &MainSettingsWidget::handleMyDeviceConnectionChanged);
    connect(m_dongle, &VrUsbHidWrapper::receiveData, this, &MainSettingsWidget::handleMyDeviceReceiveData);
    connect(m_dongle, &VrUsbHidWrapper::comDeviceConnectionChanged, this,
            &MainSettingsWidget::handleComDeviceConnectionChange);
    // The signals are connected after initDevice(), so a device found during that call may not
    // have been announced here. The present state is therefore passed in by hand; initIWB() does
    // the same for the frames.
    handleMyDeviceConnectionChanged(m_dongle->isConnected());

    // 8. The touch frames; 9. the settings tree; 10. from now on every change is announced.
    initIWB();
    initConfigTree();
    m_bInit = false;

    // 11. The desktop logo of the primary screen, kept placed and never shown.
    initDesktopLogo();
}

MainSettingsWidget::~MainSettingsWidget()
{
    // No command arrives while the rest is taken down.
    m_receiver.reset();
    // The logos have no parent widget, so nothing else in the widget tree deletes them. A QPointer
    // whose logo is already gone yields null, and deleting null does nothing.
    for (const QPointer<DesktopLogoWidget>& logo : qAsConst(m_desktopLogos))
        delete logo.data();
    delete m_translator;
}

// Builds the tree on the left, a dividing line and the page stack on the right. Sizes are the
// unscaled design sizes; showWidgetNormal() scales them on the first show.
void MainSettingsWidget::setupForm()
{
    setObjectName(QStringLiteral("MainSettingsWidget"));
    resize(1024, 728);
    setMaximumSize(1024, 728);
    setFont(QFont(QStringLiteral("Arial"), 10));
    setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    setWindowTitle(tr("Settings"));

    m_outerLayout = new QVBoxLayout(this);
    m_outerLayout->setObjectName(QStringLiteral("verticalLayout"));
    m_rowLayout = new QHBoxLayout;
    m_rowLayout->setObjectName(QStringLiteral("horizontalLayout"));
    m_outerLayout->addLayout(m_rowLayout);

    m_tree = new MyTreeWidget(this);
    m_tree->setObjectName(QStringLiteral("configTreeWidget"));
    m_tree->setColumnCount(1);
    m_tree->header()->setVisible(false);
    m_tree->setMinimumWidth(289);
    QFont bold(QStringLiteral("Arial"), 10);
    bold.setBold(true);
    m_tree->setFont(bold);
    m_tree->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_tree->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_rowLayout->addWidget(m_tree);

    m_splitLine = new QFrame(this);
    m_splitLine->setObjectName(QStringLiteral("vSplitLine"));
    m_splitLine->setFrameShape(QFrame::VLine);
    m_splitLine->setFrameShadow(QFrame::Sunken);
    m_rowLayout->addWidget(m_splitLine);

    m_stack = new QStackedWidget(this);
    m_stack->setObjectName(QStringLiteral("stackedWidget"));
    // The first placeholder must get index 0, because showWidgetNormal() takes that index to mean
    // that no page has been chosen yet.
    for (const char* name : {"page", "page_2"}) {
        auto* placeholder = new QWidget(m_stack);
        placeholder->setObjectName(QLatin1String(name));
        m_stack->addWidget(placeholder);
    }
    m_stack->setCurrentIndex(0);
    // The stretch of 1 gives the stack the width that the tree and the line leave over.
    m_rowLayout->addWidget(m_stack, 1);

    // These slots have the names that QMetaObject::connectSlotsByName() looks for, but they are
    // connected by hand. Calling that function as well could make them run twice per signal.
    connect(m_tree, &QTreeWidget::itemPressed, this, &MainSettingsWidget::on_configTreeWidget_itemPressed);
    connect(m_tree, &QTreeWidget::itemSelectionChanged, this,
            &MainSettingsWidget::on_configTreeWidget_itemSelectionChanged);
}

void MainSettingsWidget::initTrayIcon()
{
    m_trayIcon = new QSystemTrayIcon(QIcon(QStringLiteral(":/res/trayicon.png")), this);
    m_trayIcon->setToolTip(serverWindowTitle());
    // A missing tray is logged and the setup goes on. The actions and the menu are still needed,
    // and Qt adds a visible icon by itself if a tray turns up later.
    if (!QSystemTrayIcon::isSystemTrayAvailable()) {
        const QString line = QStringLiteral("No system tray: the settings window cannot be opened from a tray.");
        MyLog::instance()->write(line);
        qCWarning(lcServer).noquote() << line;
    }
    m_trayIcon->setVisible(true);
    connect(m_trayIcon, &QSystemTrayIcon::activated, this, &MainSettingsWidget::trayiconActivated);

    m_trayMenu = new QMenu(this);
    m_settingsAction = new QAction(this);
    m_exitAction = new QAction(this);
    m_aboutAction = new QAction(this);
    m_restartAction = new QAction(this);
    connect(m_settingsAction, &QAction::triggered, this, &MainSettingsWidget::showWidgetNormal);
    connect(m_exitAction, &QAction::triggered, this, &MainSettingsWidget::handleExit);
    connect(m_aboutAction, &QAction::triggered, this, &MainSettingsWidget::onAbout);
    connect(m_restartAction, &QAction::triggered, this, &MainSettingsWidget::onRestart);
    // The restart is kept for the calibration page; the menu does not offer it.
    m_trayMenu->addAction(m_settingsAction);
    m_trayMenu->addAction(m_aboutAction);
    m_trayMenu->addSeparator();
    m_trayMenu->addAction(m_exitAction);
    m_trayIcon->setContextMenu(m_trayMenu);
    // The actions were created without text; their labels are set in one place so that they can be
    // set again for another language.
    retranslateTrayMenu();
}

// tr() looks a text up at the moment of the call, so a new translator shows in the menu only after
// this has run again. The four actions from initTrayIcon() must exist.
void MainSettingsWidget::retranslateTrayMenu()
{
    m_settingsAction->setText(tr("Settings (&S)"));
    m_aboutAction->setText(tr("About (&A)"));
    m_restartAction->setText(tr("Restart") + QStringLiteral(" (&R)"));
    m_exitAction->setText(tr("Exit (&Q)"));
}

// Writes the text to both logs before showing the balloon, so it is recorded even where the
// desktop shows none. The time is a hint that the system may ignore. Needs the icon from
// initTrayIcon().
void MainSettingsWidget::showTrayMessage(const QString& text, int milliseconds)
{
    qCInfo(lcServer).noquote() << "Tray message:" << text << milliseconds << "ms";
    // The devices' comings and goings, for a technician who reads the log afterwards.
    MyLog::instance()->write(QStringLiteral("Tray message: ") + text);
    m_trayIcon->showMessage(serverWindowTitle(), text, QSystemTrayIcon::Information, milliseconds);
}

// A double click can arrive as Trigger followed by DoubleClick. Opening twice does no harm, since
// the second call just places and raises the window again. A right click is left to the context
// menu.
void MainSettingsWidget::trayiconActivated(QSystemTrayIcon::ActivationReason reason)
{
    if (reason != QSystemTrayIcon::DoubleClick && reason != QSystemTrayIcon::Trigger)
        return;
    showWidgetNormal();
    raise();
}

void MainSettingsWidget::showWidgetNormal()
{
    // The right half is never left empty: until a page has been chosen, the first one shows.
    if (m_stack->currentIndex() == kPlaceholderPage)
        openFirstPage();
    const QRect available = ToolScreen::primaryAvailableGeometry();
    move((available.width() - width()) / 2, (available.height() - height()) / 2);
    show();
    raise();
    if (!m_firstShowPending)
        return;
    // Sized once, and not centred again: a later show centres it at this size.
    m_firstShowPending = false;
    const ServerScreenFactors f = screenScaleFactors();
    // setFixedSize() replaces the maximum of 1024 x 728 from setupForm(), which would otherwise
    // cap the window on screens with a factor above 1.
    setFixedSize(scaled(1024, f.width), scaled(728, f.height));
    m_tree->setFixedWidth(scaled(289, f.width));
}

// The server must go on working without its window, so a close request is refused and the window
// hidden. Leaving goes through handleExit().
void MainSettingsWidget::closeEvent(QCloseEvent* event)
{
    event->ignore();
    hide();
}

void MainSettingsWidget::onAbout()
{
    AboutWidget about;
    about.exec();
}

void MainSettingsWidget::onRestart()
{
    // The helper gets the path of the running executable, so the restart concerns this same copy
    // of the server, wherever it is installed.
    const Status started = Platform::programStarter().start(
        QLatin1String(kRestartHelper),
        {QStringLiteral("-restart"), QCoreApplication::applicationFilePath(), QStringLiteral("-time"),
         QLatin1String(kRestartDelayMs)});
    if (!started) {
        // Ending now would leave no server until the next log-in.
        const QString line = QStringLiteral("The server was not restarted: %1").arg(started.error());
        MyLog::instance()->write(line);
        qCWarning(lcServer).noquote() << line;
        showMessageBox(this, QMessageBox::Warning,
                       tr("The server could not be restarted: %1").arg(started.error()));
        return;
    }
    // From here on the restart takes the same way out as the Exit entry, so the devices are shut
    // down in the same order.
    QTimer::singleShot(kExitAfterRestartMs, this, &MainSettingsWidget::handleExit);
}

// The order is: let go of the presentation program, say goodbye to the dongle, stop the devices,
// end the event loop. The dongle's exit command must precede its shutdown(), after which there
// would be no device to send it.
void MainSettingsWidget::handleExit()
{
    m_ppt->detachFromPowerPoint();
    // The dongle hears that the server leaves, after the report it may still be writing.
    if (m_dongle) {
        // Waits at most 500 ms. The outcome is not looked at, so a dongle that hangs delays the
        // exit but cannot prevent it.
        m_dongle->waitForSendDone(kExitSendLimitMs);
        sendDongleCommand(buildExitCmd);
    }
    // The devices' threads end and their nodes close before the event loop does.
    for (VrUsbHidWrapper* device : {m_dongle, static_cast<VrUsbHidWrapper*>(m_coordReceiver),
                                    static_cast<VrUsbHidWrapper*>(m_fourPointFrame),
                                    static_cast<VrUsbHidWrapper*>(m_fctFrame)}) {
        // The casts in the list give its elements one common pointer type. A device that has not
        // been created is skipped.
        if (device)
            device->shutdown();
    }
    QCoreApplication::quit();
}

// Starts the three touch frames in the same way: start the device, connect its signals, then pass
// in its present state. The coordinate receiver is created here with this widget as its parent,
// while the other two are shared instances. Needs m_sender and the tray icon, which the state
// reports use.
void MainSettingsWidget::initIWB()
{
    m_coordReceiver = new VrIWBCoordReceiver(this);
    m_coordReceiver->initDevice();
    connect(m_coordReceiver, &VrUsbHidWrapper::myDeviceConnectionChanged, this,
            &MainSettingsWidget::handleIWBConnectionChanged);
    connect(m_coordReceiver, &VrUsbHidWrapper::receiveData, this, &MainSettingsWidget::handleIWBReceiveCoordData);
    handleIWBConnectionChanged(m_coordReceiver->isConnected());

    m_fourPointFrame = VrIWBCoordReceiver4Points::instance();
    m_fourPointFrame->initDevice();
    connect(m_fourPointFrame, &VrUsbHidWrapper::myDeviceConnectionChanged, this,
            &MainSettingsWidget::handleIWB4PointsConnectionChanged);
    connect(m_fourPointFrame, &VrUsbHidWrapper::receiveData, this,
            &MainSettingsWidget::handleIWB4PointsReceiveCoordData);
    connect(m_fourPointFrame, &VrIWBCoordReceiver4Points::recvPenStatus, this,
            &MainSettingsWidget::handleRecvPenStatus);
    connect(m_fourPointFrame, &VrIWBCoordReceiver4Points::recvHotkeyInfo, this,
            &MainSettingsWidget::handleRecvHotkeyInfo);
    connect(m_fourPointFrame, &VrIWBCoordReceiver4Points::deviceReadyChanged, this,
            &MainSettingsWidget::handleIWBDeviceReadyChanged);
    handleIWB4PointsConnectionChanged(m_fourPointFrame->isConnected());

    m_fctFrame = VrFCTIWBHidDevice::instance();
    m_fctFrame->initDevice();
    connect(m_fctFrame, &VrUsbHidWrapper::myDeviceConnectionChanged, this,
            &MainSettingsWidget::handleFctIWBConnectionChanged);
    connect(m_fctFrame, &VrFCTIWBHidDevice::recvHotkeyInfo, this, &MainSettingsWidget::handleFctRecvHotkeyInfo);
    connect(m_fctFrame, &VrFCTIWBHidDevice::recvPenStatus, this, &MainSettingsWidget::handleRecvPenStatus);
    // Asked once, so that the state reported and the decision to write the default hotkeys rest on
    // the same answer.
    const bool fctConnected = m_fctFrame->isConnected();
    handleFctIWBConnectionChanged(fctConnected);
    if (fctConnected)
        m_fctFrame->setDefaultHotkeys();
}

// A connection is announced even during construction; a missing frame stays quiet while m_bInit is
// set, so that a start without frames shows no balloons. The board program is told in either case.
// False for coordinateReceiver covers both the four-point and the FCT frame.
void MainSettingsWidget::reportFrameState(bool coordinateReceiver, bool connected)
{
    if (connected)
        showTrayMessage(tr("IWB was Connected"), Server::kConnectionMessageMs);
    else if (!m_bInit)
        showTrayMessage(tr("IWB device was disconnected."), Server::kConnectionMessageMs);
    if (coordinateReceiver)
        m_sender->sendResult_IsIWBConnected(connected);
    else
        m_sender->sendResult_IsIWB4PtConnected(connected);
}

// The flag is stored first because event() answers the board program's queries from it. If the
// virtual mouse page has not been made, value() gives null, the cast stays null and the page is
// skipped.
void MainSettingsWidget::handleIWBConnectionChanged(bool connected)
{
    m_iwbConnected = connected;
    reportFrameState(true, connected);
    if (auto* page = qobject_cast<IWBVirtualMouseWidget*>(m_pages.value(CPT_VirtualMouse)))
        page->handleMyDeviceConnectionChanged(connected);
    if (!connected) {
        // Touches that were down when the frame went away may never be reported as lifted, so the
        // next connection starts with empty lists.
        m_contacts.clear();
        m_lastSentPoints.clear();
    }
}

// Works like handleIWBConnectionChanged() with its own flag. The contact lists are the same
// members for both frames.
void MainSettingsWidget::handleIWB4PointsConnectionChanged(bool connected)
{
    m_iwb4PtConnected = connected;
    reportFrameState(false, connected);
    if (auto* page = qobject_cast<IWBVirtualMouseWidget*>(m_pages.value(CPT_VirtualMouse)))
        page->handleMyDeviceConnectionChanged(connected);
    if (!connected) {
        m_contacts.clear();
        m_lastSentPoints.clear();
    }
}

void MainSettingsWidget::handleFctIWBConnectionChanged(bool connected)
{
    m_fctConnected = connected;
    reportFrameState(false, connected);
}

// Kept as the receiving end of the dongle's signal; a change of the serial device has no effect
// here.
void MainSettingsWidget::handleComDeviceConnectionChange(bool connected, int port)
{
    Q_UNUSED(connected)
    Q_UNUSED(port)
}

void MainSettingsWidget::onShortcutWidgetSaved()
{
    // The board program reads the Shortcut group again on this notice; while it does not run,
    // it reads the group when it starts.
    m_sender->sendConfigChanged();
}

// Called by DoPPTFunctionByDesc() when a quick call follows a slow one. Example: a call of 1400 ms
// clears m_pptReady, and the next one of 200 ms sets it and shows this balloon for 10 seconds.
// Exactly 1000 ms still counts as quick.
void MainSettingsWidget::onPPTIsReady()
{
    showTrayMessage(tr("Tavro is ready for Powerpoint"), kPptReadyMessageMs);
}

void MainSettingsWidget::handleIWBHotkeyResetRequest()
{
    // A zone the frame does not take leaves it half reset: say so rather than report success.
    if (writeEmptyHotkeySlots())
        showMessageBox(this, QMessageBox::Information, tr("Hotkey data succesfully reset"));
    else
        showMessageBox(this, QMessageBox::Warning, tr("The touch frame did not take the hotkey zones."));
}

// Copies the page's three choices into members. Without the page the earlier values stay in force.
void MainSettingsWidget::handleVirtualMouseShowOptionChanged()
{
    if (auto* page = qobject_cast<IWBVirtualMouseWidget*>(m_pages.value(CPT_VirtualMouse))) {
        m_showCoordinates = page->showCoordinates();
        m_showMoves = page->showMoves();
        m_showCover = page->showCover();
    }
}

// A left double click in the top left corner shows or hides the virtual mouse branch of the tree.
// The limit is inclusive: (4, 4) counts, (5, 0) does not.
void MainSettingsWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        const QPoint at = event->localPos().toPoint();
        if (at.x() <= 4 && at.y() <= 4) {
            m_virtualMouseHidden = !m_virtualMouseHidden;
            // While the branch shows, the frame's coordinates come to the server, not the mouse.
            if (m_coordReceiver) {
                if (m_virtualMouseHidden)
                    m_coordReceiver->enableMouseFunc();
                else
                    m_coordReceiver->disableMouseFunc();
            }
            if (m_virtualMouseRoot)
                m_virtualMouseRoot->setHidden(m_virtualMouseHidden);
        }
    }
    BaseWidget::mouseDoubleClickEvent(event);
}

// Finds the message in either pen's list and looks at the same position of that pen's index table.
// Example: message 19 is at position 2 of pen B, kBoardB[2] is 11, so it is blocked when switch
// flag 11 is off. The array references make the compiler refuse a table that does not have ten
// entries.
bool MainSettingsWidget::isSwitchOff(int message, const int (&indexA)[10], const int (&indexB)[10]) const
{
    for (int i = 0; i < 10; ++i) {
        // -3 means that the message is not at this position. It must differ from -1 and -2, which
        // are real table entries and end the search.
        const int index = message == kPenAMessages[i] ? indexA[i] : message == kPenBMessages[i] ? indexB[i] : -3;
        if (index == -3)
            continue;
        if (index == -1)
            return false;
        if (index == -2)
            return true;
        return !m_tavroConfig.switchFlag(index);
    }
    // A number in neither list is not blocked. The routing drops it later, because penActionOf()
    // finds no action for it.
    return false;
}

// Asked for the board program and also for other programs in front. There the presentation
// switches are asked separately, so one press can pass both checks and be handled twice, once by
// each handler.
bool MainSettingsWidget::isBoardButtonBlocked(int message) const
{
    return isSwitchOff(message, kBoardA, kBoardB);
}

bool MainSettingsWidget::isPPTButtonBlocked(int message) const
{
    return isSwitchOff(message, kPptA, kPptB);
}

bool MainSettingsWidget::isCameraButtonBlocked(int message) const
{
    return isSwitchOff(message, kCameraA, kCameraB);
}

// Without a primary screen no logo is made, and desktopLogo() then returns null.
void MainSettingsWidget::initDesktopLogo()
{
    QScreen* primary = QGuiApplication::primaryScreen();
    if (!primary)
        return;
    auto* logo = new DesktopLogoWidget;
    placeDesktopLogo(logo);
    m_desktopLogos.insert(primary, logo);
    logo->hide();
    // The index is looked up when the signal comes, since screen numbers shift as monitors are
    // added or removed. A screen no longer listed gives -1, for which onWorkAreaResized() finds no
    // logo and returns.
    connect(primary, &QScreen::availableGeometryChanged, this,
            [this, primary] { onWorkAreaResized(int(QGuiApplication::screens().indexOf(primary))); });
}

// first() must not be called on an empty container, hence the test. The result can also be null
// when the logo itself has been destroyed.
DesktopLogoWidget* MainSettingsWidget::desktopLogo() const
{
    return m_desktopLogos.isEmpty() ? nullptr : m_desktopLogos.first().data();
}

// Puts the logo near the top right corner with margins of 10 and 20, multiplied by the scale
// factor and by 96/dpi. Example: width 1920, logo 100 wide, factor 2, 96 dpi gives x = 1920 - 1 -
// 100 - 20 = 1799 and y = 40. At 192 dpi the two factors cancel out, giving 1809 and 20. A dpi of
// 0 counts as 96, which avoids the division by zero.
void MainSettingsWidget::placeDesktopLogo(DesktopLogoWidget* logo)
{
    const float f = getScreenScaleFactor();
    const int dpi = ToolScreen::logicalDpiX();
    const double d = dpi > 0 ? 96.0 / dpi : 1.0;
    const int screenWidth = ToolScreen::primaryGeometry().width();
    logo->move(int(screenWidth - 1 - logo->sizeHint().width() - 10 * f * d), int(20 * f * d));
}

void MainSettingsWidget::onWorkAreaResized(int screen)
{
    DesktopLogoWidget* logo = m_desktopLogos.value(QGuiApplication::screens().value(screen));
    if (!logo)
        return;
    // Refreshed before placing, because the position is worked out from the logo's size hint.
    logo->refresh();
    placeDesktopLogo(logo);
}

// An unknown or empty name gives kNoBoardFunction rather than an error. The pen routing sends that
// number on like any other.
int MainSettingsWidget::getFuncIdByFuncDesc(const QString& name) const
{
    return m_functionIds.value(name, Link::kNoBoardFunction);
}

// Must run before the first pen press; with an empty table getFuncIdByFuncDesc() would answer
// kNoBoardFunction for all names. The source is a constant table, so a changed configuration does
// not call for another run.
void MainSettingsWidget::loadTavroMessageNo()
{
    m_functionIds.clear();
    for (const Link::BoardFunction& function : Link::kBoardFunctions)
        m_functionIds.insert(QLatin1String(function.name), function.number);
}

// Runs at the start and again from event() when the board program reports a changed configuration.
void MainSettingsWidget::loadHotkeyConfigs()
{
    m_tavroConfig.readBoardContext(*Vorin::Common::OptionIni::open());
}

void MainSettingsWidget::loadTavroForPPTConfigs()
{
    m_tavroConfig.readPresentationContext(*Vorin::Common::OptionIni::open());
}

void MainSettingsWidget::loadTavroForCameraConfigs()
{
    m_tavroConfig.readCameraContext(*Vorin::Common::OptionIni::open());
}

// The sender of a WM_COPYDATA message waits until it has been handled. Requests that need an
// answer or longer work are therefore posted to event() and dealt with after this returns, while
// the mouse switches need no answer and act at once. A message that carries no command number is
// dropped.
void MainSettingsWidget::onReceiveNativeEvent(const Platform::CopyDataMessage& message)
{
    qCDebug(lcServer) << "Receive WM_COPYDATA:" << message.wParam;
    const Result<qint32> command = Link::commandNumber(message);
    if (!command)
        return;
    switch (command.value()) {
    case Link::kCmdGetPenStatus:
        QCoreApplication::postEvent(this, new GetPenStatusCmdEvent);
        break;
    case Link::kCmdSprelworkConfigChanged:
        qCDebug(lcServer) << "SPrelworkCfgChanged cmd received";
        QCoreApplication::postEvent(this, new ShortcutChangedNotifyEvent);
        break;
    case Link::kCmdIWBEnableMouseFunc:
        qCDebug(lcServer) << "IWBEnableMouseFunc cmd received";
        // The receiver is connected before initIWB() creates the frames, so a command may come
        // while this pointer is still null.
        if (m_coordReceiver)
            m_coordReceiver->enableMouseFunc();
        break;
    case Link::kCmdIWBDisableMouseFunc:
        qCDebug(lcServer) << "IWBDisableMouseFunc cmd received";
        if (m_coordReceiver)
            m_coordReceiver->disableMouseFunc();
        break;
    case Link::kCmdIsIWBConnected:
        qCDebug(lcServer) << "IWB_IsConnected cmd received";
        QCoreApplication::postEvent(this, new IsIWBConnectedNotifyEvent(ControllerEvent::kIsIWBConnected));
        break;
    case Link::kCmdIsIWB4PtConnected:
        qCDebug(lcServer) << "IWB4Pt_IsConnected cmd received";
        QCoreApplication::postEvent(this, new IsIWBConnectedNotifyEvent(ControllerEvent::kIsIWB4PtConnected));
        break;
    case Link::kCmdIWB4PtEnableMouseFunc:
        qCDebug(lcServer) << "IWBEnableMouseFunc cmd received";
        if (m_fourPointFrame)
            m_fourPointFrame->enableMouseFunc();
        break;
    case Link::kCmdIWB4PtDisableMouseFunc:
        qCDebug(lcServer) << "IWBDisableMouseFunc cmd received";
        if (m_fourPointFrame)
            m_fourPointFrame->disableMouseFunc();
        break;
    default:
        break;
    }
}

// The switch is on int because the program's own event numbers are not enumerators of
// QEvent::Type. The base class gets the event afterwards in all cases, handled here or not.
bool MainSettingsWidget::event(QEvent* event)
{
    switch (int(event->type())) {
    case ControllerEvent::kShortcutChanged:
        // An event number is a plain integer that another event class could share, so the cast
        // checks the real type before the event is acted on.
        if (dynamic_cast<ShortcutChangedNotifyEvent*>(event)) {
            loadHotkeyConfigs();
            onChangeLanguage();
        }
        break;
    case ControllerEvent::kIsIWBConnected:
        // The answer is the state at delivery, which may be newer than at the time of the request.
        m_sender->sendResult_IsIWBConnected(m_iwbConnected);
        break;
    case ControllerEvent::kIsIWB4PtConnected:
        m_sender->sendResult_IsIWB4PtConnected(m_iwb4PtConnected);
        break;
    case Krivo::kEventKeypadKey:
        if (auto* keypad = dynamic_cast<CustomEvent*>(event)) {
            const KEYSTRUCT& key = keypad->keyRecord;
            qCDebug(lcServer) << "Rec keypad cmd:" << key.keypadId << key.key << key.sendTotal << key.echoCount;
            m_sender->sendKeypadKeyValue(key);
        }
        break;
    case Krivo::kEventKeypadText:
        if (auto* keypad = dynamic_cast<CustomEvent*>(event)) {
            const KEYSTRUCTNorvB& text = keypad->textRecord;
            // The length is limited to the size of the array, since a text that fills it
            // completely would have no terminating zero.
            qCDebug(lcServer).noquote() << "Rec keypad cmd: " << text.keypadId << " "
                                        << QString::fromLocal8Bit(text.text, int(qstrnlen(text.text, sizeof text.text)));
            m_sender->sendKeypadKeyValue(text);
        }
        break;
    case ControllerEvent::kGetPenStatus:
        if (m_fourPointFrame) {
            STPENSTATUSC status;
            // The status is used only if the frame returned 0. It then takes the same path as a
            // status the frame reports unasked; otherwise no answer is sent.
            if (m_fourPointFrame->getPenStatus(status) == 0)
                handleRecvPenStatus(status);
        }
        break;
    default:
        break;
    }
    return BaseWidget::event(event);
}
