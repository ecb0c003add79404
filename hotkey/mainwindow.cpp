/*
 * Each button handler looks up its kit function by name through kitFunction and skips the call
 * when it gets null. The constructor publishes the window in s_window before it loads the kit,
 * because the kit's callbacks are static and reach the window only through countEvent. A hotkey
 * report runs from HotKeyStatus through sendHotKeyCommand to a window found by its title. The
 * destructor stops the kit first, then withdraws s_window and unloads the library last.
 */
#include "hotkey/mainwindow.h"
#include "ui_mainwindow.h"

#include "hotkey/MyLog.h"
#include "hotkey/ServerLog.h"

#include "platform/AutorunValues.h"
#include "platform/Folders.h"
#include "platform/messages/ICopyDataChannel.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QMutex>
#include <QMutexLocker>

#include <cstring>

namespace {

// The window whose counter the kit's callbacks count on, and the lock that keeps it alive while
// they do.
QMutex s_windowMutex;
// Belongs to the window constructed last: with two alive, the newer one counts the reports of
// both.
MainWindow* s_window = nullptr;
QString s_kitFolder;

constexpr char kAutoRunName[] = "hotKey";
constexpr char kAutoRunKey[] = "AutoRun";
// The record that travels with every hotkey code.
constexpr char kHotKeyCommandText[] = "00000";

// A kit text of `units` UTF-16 units, up to its terminating zero or its full length.
QString kitText(const char16_t* text, int units)
{
    // The bound is tested before the character, since a completely filled field may carry no
    // terminating zero and the next unit would lie outside it.
    int length = 0;
    while (length < units && text[length] != 0)
        ++length;
    return QString::fromUtf16(text, length);
}

// The zones are squares of kZoneSize stacked along y at x = 0. leftTopY holds the larger y: index
// 2 runs from 3 * kZoneSize down to 2 * kZoneSize, where zone 1 begins. Coordinates are 16 bits
// wide, which limits how far the stack can reach.
HotKeyZoneInfo hotKeyZone(int index)
{
    HotKeyZoneInfo zone;
    std::memset(&zone, 0, sizeof zone);
    zone.flag = 1;
    zone.leftTopX = 0;
    zone.leftTopY = quint16(HotKeyKit::kZoneSize * (index + 1));
    zone.rightBottomX = quint16(HotKeyKit::kZoneSize);
    zone.rightBottomY = quint16(HotKeyKit::kZoneSize * index);
    return zone;
}

} // namespace

void sendHotKeyCommand(int code)
{
    Platform::CopyDataMessage message;
    message.wParam = 0;
    message.dwData = quint64(code);
    // sizeof counts the terminating zero, so it travels with the text; a length taken from the
    // string alone would lose it.
    message.data = QByteArray(kHotKeyCommandText, int(sizeof kHotKeyCommandText));
    const auto sent = Platform::copyDataChannel().sendMessage(QLatin1String(HotKeyKit::kCommandWindowTitle), message);
    // A failure ends in this debug line; the caller is not told.
    if (!sent)
        qCDebug(lcServer).noquote() << "Hotkey" << code << "not passed on:" << sent.error();
}

// The flag goes only into the user's value; the machine-wide entry is written whatever the flag
// is.
void setAutoRun(int flag)
{
    Platform::setMachineAutorun(QLatin1String(kAutoRunName), QCoreApplication::applicationFilePath());
    Platform::setUserAutorunValue(QLatin1String(kAutoRunName), QLatin1String(kAutoRunKey), flag);
}

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent)
    , ui(new Ui::MainWindow)
{
    ui->setupUi(this);
    ui->getDevInfoEdit->setEnabled(false);
    ui->list_edit->setEnabled(false);
    ui->pen_edit_one->setEnabled(false);
    ui->pen_edit_two->setEnabled(false);
    ui->pen_edit_three->setEnabled(false);
    ui->pen_edit_four->setEnabled(false);
    {
        // The lock covers the assignment alone. Loading the kit can open a message box, and
        // countEvent needs the same mutex, so holding it longer would block the callbacks.
        QMutexLocker lock(&s_windowMutex);
        s_window = this;
    }
    loadVaVadavSdk();
    initTrayIcon();
    setAutoRun(1);
}

MainWindow::~MainWindow()
{
    // The kit stops calling before the window lets go of its callbacks and of the kit.
    if (auto stopCalibration = kitFunction<DLLStopHotKeyCalFunc>("DLLStopHotKeyCal"))
        stopCalibration();
    if (auto closeHotKeys = kitFunction<DLLCloseHotKeyFunc>("DLLCloseHotKey"))
        closeHotKeys();
    {
        QMutexLocker lock(&s_windowMutex);
        // A window constructed later may have taken the pointer over; it must not lose its reports
        // because this one closes.
        if (s_window == this)
            s_window = nullptr;
    }
    // Function pointers got from the kit may be dangling from here on, so every kit call has to
    // come before this.
    if (m_kit.isLoaded())
        m_kit.unload();
    delete ui;
}

void MainWindow::setKitFolder(const QString& folder)
{
    s_kitFolder = folder;
}

QString MainWindow::kitFolder()
{
    return s_kitFolder.isEmpty() ? QCoreApplication::applicationDirPath() : s_kitFolder;
}

// The cast checks nothing: the type the caller names has to match the exported function's real
// signature. The template is defined in this source file, so it can be used only here.
template <typename Function>
Function MainWindow::kitFunction(const char* name)
{
    // resolve() would try to load a kit that failed to load once more.
    if (!m_kit.isLoaded())
        return nullptr;
    return reinterpret_cast<Function>(m_kit.resolve(name));
}

void MainWindow::loadVaVadavSdk()
{
    m_kit.setFileName(kitFolder() + QLatin1Char('/') + QLatin1String(HotKeyKit::kLibraryName));
    if (m_kit.load())
        return;
    const QString line = QStringLiteral("The touch-frame kit %1 was not loaded: %2").arg(m_kit.fileName(), m_kit.errorString());
    MyLog::instance()->write(line);
    qCWarning(lcServer).noquote() << line;
    QMessageBox box(QMessageBox::Information, tr("error"), tr("load libhello.so failed!") + QLatin1Char('\n'),
                    QMessageBox::Ok);
    // Runs its own event loop, so the constructor does not return until the user has dismissed the
    // box. The window then goes on without the kit.
    box.exec();
}

void MainWindow::initTrayIcon()
{
    const QString picture = Platform::installedDataFolder() + QStringLiteral("/hotkey.png");
    // The server's own tray picture where the program folder has no picture of the window's.
    m_trayIcon = new QSystemTrayIcon(QIcon(QFileInfo(picture).isFile() ? picture : QStringLiteral(":/res/trayicon.png")), this);
    m_trayIcon->setToolTip(tr("hotKey"));
    // Not a reason to stop: the icon is still set up, and Qt shows it if a tray turns up later.
    if (!QSystemTrayIcon::isSystemTrayAvailable()) {
        const QString line = QStringLiteral("No system tray: the hotkey kit's test window has no tray icon to show.");
        MyLog::instance()->write(line);
        qCWarning(lcServer).noquote() << line;
    }
    m_trayIcon->show();
    m_trayIcon->showMessage(tr("Ketlo"), tr("HotKey"), QSystemTrayIcon::Information, 5000);
    connect(m_trayIcon, &QSystemTrayIcon::activated, this, &MainWindow::trayiconActivated);

    m_minimizeAction = new QAction(tr("Minimization (&I)"), this);
    m_restoreAction = new QAction(tr("Reduction (&R)"), this);
    m_quitAction = new QAction(tr("Exit (&Q)"), this);
    connect(m_minimizeAction, &QAction::triggered, this, &QWidget::hide);
    connect(m_restoreAction, &QAction::triggered, this, &QWidget::showNormal);
    // Ends the whole application and not just this window, unlike closing it, which goes through
    // closeEvent.
    connect(m_quitAction, &QAction::triggered, qApp, &QCoreApplication::quit);
    // The tray icon does not take ownership of its menu, so the window is made its parent.
    m_trayMenu = new QMenu(this);
    m_trayMenu->addAction(m_minimizeAction);
    m_trayMenu->addAction(m_restoreAction);
    m_trayMenu->addSeparator();
    m_trayMenu->addAction(m_quitAction);
    m_trayIcon->setContextMenu(m_trayMenu);
}

// Closing only hides the window. The object, the loaded kit and the callbacks live on until the
// destructor, so hotkeys are still passed on while it is hidden.
void MainWindow::closeEvent(QCloseEvent* event)
{
    hide();
    event->ignore();
}

void MainWindow::on_getDevInfoBtn_clicked()
{
    auto getDeviceInfo = kitFunction<DLLGetDeviceInfoFunc>("DLLGetDeviceInfo");
    if (!getDeviceInfo)
        return;
    HotKeyDeviceInfo info;
    // Fields the kit leaves untouched then read as 0 or as empty text.
    std::memset(&info, 0, sizeof info);
    getDeviceInfo(&info);
    const QString text = QStringLiteral("LampNO:  X") + QString::number(info.lampX) + QStringLiteral(" Y")
                         + QString::number(info.lampY) + QStringLiteral("\r\nMaxPointNO:  ")
                         + QString::number(info.maxPoints) + QStringLiteral("\r\nDeviceDesc: ")
                         + kitText(info.description, 32) + QStringLiteral("\r\nCheckSum:  ")
                         + kitText(info.checkSum, 8) + QStringLiteral("\r\n");
    ui->getDevInfoEdit->setText(text);
}

// Hotkey mode is closed before the zones are defined and opened again after them. Each step is
// guarded by itself, so a kit that lacks one function still gets the other calls.
void MainWindow::on_open_hot_key_btn_clicked()
{
    auto closeHotKeys = kitFunction<DLLCloseHotKeyFunc>("DLLCloseHotKey");
    auto setZone = kitFunction<DLLSetHotKeyInfoFunc>("DLLSetHotKeyInfo");
    auto getZone = kitFunction<DLLGetHotKeyInfoFunc>("DLLGetHotKeyInfo");
    auto openHotKeys = kitFunction<DLLOpenHotKeyFunc>("DLLOpenHotKey");
    auto setCallBack = kitFunction<DLLSetHotKeyCallBackFunc>("DLLSetHotKeyCallBack");
    if (closeHotKeys)
        closeHotKeys();
    if (setZone) {
        for (int index = 0; index < HotKeyKit::kZoneCount; ++index) {
            HotKeyZoneInfo zone = hotKeyZone(index);
            setZone(&zone, index);
            if (index > 0)
                qCDebug(lcServer).nospace() << "LeftTop:(" << zone.leftTopX << "," << zone.leftTopY << ")  RightBottom:("
                                            << zone.rightBottomX << "," << zone.rightBottomY << ")";
        }
    }
    if (getZone) {
        HotKeyZoneInfo zone;
        std::memset(&zone, 0, sizeof zone);
        getZone(&zone, 0);
    }
    if (openHotKeys)
        openHotKeys();
    if (setCallBack)
        setCallBack(&MainWindow::HotKeyStatus);
}

void MainWindow::on_close_hot_key_btn_clicked()
{
    if (auto closeHotKeys = kitFunction<DLLCloseHotKeyFunc>("DLLCloseHotKey"))
        closeHotKeys();
}

void MainWindow::on_hot_key_cal_clicked()
{
    if (auto startCalibration = kitFunction<DLLStartHotKeyCalFunc>("DLLStartHotKeyCal"))
        startCalibration();
    if (auto setCallBack = kitFunction<DLLSetHotKeyCalPointCallBackFunc>("DLLSetHotKeyCalPointCallBack"))
        setCallBack(&MainWindow::HotKeyCalPoint);
}

void MainWindow::on_hot_key_cal_exit_clicked()
{
    if (auto stopCalibration = kitFunction<DLLStopHotKeyCalFunc>("DLLStopHotKeyCal"))
        stopCalibration();
}

void MainWindow::on_clear_btn_clicked()
{
}

void MainWindow::on_ok_btn_clicked()
{
}

void MainWindow::on_cancel_btn_clicked()
{
}

// Other activations, such as a single click, are ignored here; the context menu is shown by Qt
// itself.
void MainWindow::trayiconActivated(QSystemTrayIcon::ActivationReason reason)
{
    if (reason != QSystemTrayIcon::DoubleClick)
        return;
    showNormal();
    raise();
}

// The first report gives 1, which leaves 0 free to mean that no window is alive. The lock is
// released on return, so the callbacks carry on with the number alone and touch nothing of the
// window.
int MainWindow::countEvent()
{
    QMutexLocker lock(&s_windowMutex);
    return s_window ? ++s_window->m_eventCount : 0;
}

void MainWindow::HotKeyStatus(EHOTKEYSTATUSC status, int index, STPOINTC& point)
{
    Q_UNUSED(point)
    const int count = countEvent();
    if (count == 0) {
        qCDebug(lcServer) << "Hotkey" << index << "reported with no kit window open.";
        return;
    }
    const QString text = QString::number(count) + QStringLiteral("HotKeyIndex:") + QString::number(index)
                         + QStringLiteral(",  HotKeyStatus:") + QString::number(status) + QStringLiteral("\r\n");
    // Folds two runs of nine indices onto codes 0 to 8: index 11 sends 2, just as index 2 does. An
    // index outside 0 to 17 is counted and logged but not sent. The lock is no longer held, so
    // waiting for the receiver's answer cannot hold up the destructor.
    if (index >= 0 && index <= 17)
        sendHotKeyCommand(index % 9);
    qCDebug(lcServer).noquote() << text;
}

// Calibration points share the counter with the hotkeys, but they are only logged and never sent
// on.
void MainWindow::HotKeyCalPoint(EHOTKEYSTATUSC status, STPOINTC point)
{
    const int count = countEvent();
    if (count == 0) {
        qCDebug(lcServer) << "Calibration point reported with no kit window open.";
        return;
    }
    const QString text = QString::number(count) + QStringLiteral("Point:") + QString::number(point.x)
                         + QStringLiteral(":::::") + QString::number(point.y) + QStringLiteral(",  HotKeyStatus:")
                         + QString::number(status) + QStringLiteral("\r\n");
    qCDebug(lcServer).noquote() << text;
}
