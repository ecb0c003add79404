#pragma once
// A test window of the touch-frame maker's hotkey kit: reads the frame's device information,
// defines fourteen hotkey zones, switches the frame's hotkey mode on and off and runs the hotkey
// calibration, each through the kit loaded from the program folder. Every hotkey the kit reports
// is logged and passed to the window titled "HotKeyCmd". The window has a tray icon of its own and
// registers the server for automatic start. Without the kit it says so once and its buttons do
// nothing. Nothing in the server opens it (the live window is MainSettingsWidget); its tests do.
//
// The kit calls the two callbacks on a thread of its own: they touch no widget, only the event
// counter (atomic) of the one window, which they reach under a lock that the destructor takes to
// let go of them after stopping the kit; a callback that comes later only logs.

#include "hotkey/HotKeyKit.h"

#include <QLibrary>
#include <QMainWindow>
#include <QSystemTrayIcon>

#include <atomic>

class QAction;
class QMenu;

namespace Ui {
class MainWindow;
}

class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // Callbacks handed to the kit.
    static void HotKeyStatus(EHOTKEYSTATUSC status, int index, STPOINTC& point);
    static void HotKeyCalPoint(EHOTKEYSTATUSC status, STPOINTC point);

    // The folder the kit is loaded from, the program folder unless a test has set another
    // (empty restores it); read by the constructor.
    static void setKitFolder(const QString& folder);
    static QString kitFolder();

    // The kit's reports counted since construction, both callbacks together.
    int eventCount() const { return m_eventCount.load(); }
    bool kitLoaded() const { return m_kit.isLoaded(); }

protected:
    void closeEvent(QCloseEvent* event) override;

private slots:
    void on_getDevInfoBtn_clicked();
    void on_open_hot_key_btn_clicked();
    void on_close_hot_key_btn_clicked();
    void on_hot_key_cal_clicked();
    void on_hot_key_cal_exit_clicked();
    void on_clear_btn_clicked();
    void on_ok_btn_clicked();
    void on_cancel_btn_clicked();
    void trayiconActivated(QSystemTrayIcon::ActivationReason reason);

private:
    void loadVaVadavSdk();
    void initTrayIcon();
    // The kit's function of that name; null when the kit is not loaded or lacks it.
    template <typename Function>
    Function kitFunction(const char* name);
    // The next value of the counter of the window alive now; 0 when there is none.
    static int countEvent();

    Ui::MainWindow* ui;
    QLibrary m_kit;
    std::atomic<int> m_eventCount{0};
    QSystemTrayIcon* m_trayIcon = nullptr;
    QMenu* m_trayMenu = nullptr;
    QAction* m_minimizeAction = nullptr;
    QAction* m_restoreAction = nullptr;
    QAction* m_quitAction = nullptr;
};

// Sends the hotkey's code to the window titled "HotKeyCmd" (WM_COPYDATA, wParam 0, dwData the code,
// the six bytes "00000" and a zero) and waits for its answer; nothing when no such window is open.
// Any thread.
void sendHotKeyCommand(int code);
// Registers the server to start with the session (machine-wide, where allowed) and stores the
// flag in the per-user "hotKey" settings, where they exist.
void setAutoRun(int flag);
