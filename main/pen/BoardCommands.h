#pragma once
// The one dispatcher of the main board's commands from the pens, the device server and the
// keyboard: the pen-button functions (by number, from the pen-button command map, and by the key
// text of the function shortcuts), the fixed hotkeys by number (from the device server, the optical
// frame's keys and the configurable shortcuts), the pen tray's states and its four shortcuts, and
// the eleven configurable shortcuts of "Option.ini". Each command runs on the main board through
// the application's pages, popups and page play and the host's window operations. The main window
// makes one and forwards its device-server slots to it. GUI thread only.

#include "platform/messages/STPENSTATUSC.h"

#include <QColor>
#include <QKeySequence>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

class IApplication;
class IBoardCommandHost;
class IDrawingTools;
class QShortcut;

class BoardCommands : public QObject
{
    Q_OBJECT

public:
    // host and app are borrowed and outlive the commands.
    BoardCommands(IBoardCommandHost& host, IApplication* app);
    ~BoardCommands() override;

    // Pen-button functions. The command map, board function number to name, and both colour
    // lists from "Option.ini" (the colour indexes back to 0).
    void loadCommandMap();
    void reloadColorLists();
    const QMap<int, QString>& commandMap() const { return m_commands; }
    QStringList colorListA() const { return m_colorListA; }
    QStringList colorListB() const { return m_colorListB; }
    // The function of that pen-button number; nothing while a modal dialog is up.
    void runPenButton(int messageNo);
    // The function whose function shortcut is keyText; the shortcut map is read from
    // "Option.ini" by loadFunctionShortcutMap (which reloads the colour lists too).
    void runFunctionShortcut(const QString& keyText);
    void loadFunctionShortcutMap();
    // Runs the function called name (TavroCommands). Nothing while pen commands are blocked, for
    // most functions while page play runs, and for a name that is no function.
    void runFunction(const QString& name);

    // The fixed hotkeys: nothing while board commands are held, for a number without a command,
    // or when the command's conditions do not hold.
    void runHotkey(int hotkey);
    // The optical frame's hotkey of a key (Ctrl+Shift with 0x7C to 0x8C): true when it is one.
    bool runOpticalHotkey(unsigned char virtualKey);
    // The window's key-down hook: optical-frame hotkeys, then the key-driven pen tray.
    bool handleKeyDown(quint8 virtualKey);
    // Keeps the window's key downs hooked from now on.
    void hookKeyDowns();

    // The pen tray: the state of its slots becomes the board's tool; nothing while board commands
    // are held or the window is hidden. The current slot: 0 none, 1 to 6.
    void applyPenStatus(const STPENSTATUSC& status);
    int currentPenTraySlot() const { return m_currentTraySlot; }
    void setCurrentPenTraySlot(int slot) { m_currentTraySlot = slot; }
    // The window's own tray record, changed by the four tray shortcuts.
    void eraserDown();
    void eraserUp();
    void laserDown();
    void laserUp();
    // The fixed shortcuts of the tray and of split screen, on the window.
    void createFixedShortcuts();
    // A touch frame came or went: a frame gone mid-touch releases the pen command block.
    void touchFrameConnectionChanged(bool connected, int frameType);
    // The save key of the pen tray.
    void saveFromTray();

    // The eleven configurable shortcuts, read afresh from "Option.ini" (a changed key takes effect
    // at once); the shortcut of a key of the "Shortcut" group, null before the first reload.
    void reloadShortcuts();
    QShortcut* configurableShortcut(const QString& key) const;

private:
    void onShortcutActivated();
    // The steps the pen-button functions share.
    void closePopups();
    void showPageSwitchBarsInPagePlay();
    void choosePenKind(int penType);
    void switchColor(bool listB);
    void stepColor(bool listB);
    void stepWidth(bool thicker);
    // The hotkeys' steps.
    void choosePen(int kind);
    void choosePenWidth(int width);
    void newWhitePageAfterBlack();
    void newBlackPage();
    bool hotkeyConditionsHold(unsigned conditions) const;
    struct Hotkey;
    static const Hotkey* findHotkey(int id);

    IBoardCommandHost& m_host;
    IApplication* m_pApp;
    // The one owner of the drawing tools, as the application hands it out.
    IDrawingTools& m_tools;
    QMap<int, QString> m_commands;
    QStringList m_colorListA;
    QStringList m_colorListB;
    QMap<QKeySequence, QString> m_functionShortcuts;
    QMap<QString, QShortcut*> m_configurableShortcuts;
    // The window's own tray record of the four tray shortcuts.
    STPENSTATUSC m_ownTrayStatus;
    int m_currentTraySlot = 0;
    // The black-page pen swap of the hotkeys.
    QColor m_savedPenColor;
    bool m_blackPagePending = false;
};
