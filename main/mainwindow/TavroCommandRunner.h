#pragma once
// Runs one board function of the pen buttons or the function shortcuts on the main window's board.
// Made for one command and dropped: it keeps nothing between commands, since what a command changes
// lives in the board record (normalState), the forms and the board. GUI thread only.

#include <QString>

class IApplication;
class MainWindow;

class TavroCommandRunner
{
public:
    TavroCommandRunner(MainWindow& window, IApplication* app);

    // Runs the function called name (TavroCommands). Nothing happens while pen commands are
    // blocked (MainWindow::isBlockTavroSignal), for most functions while page play runs, and for
    // a name that is no function.
    void run(const QString& name);

private:
    // The steps the functions share.
    void closePopups();
    void showPageSwitchBarsInPagePlay();
    void applyPens();
    void markTool(int toolId);
    void choosePenKind(int penType);
    // SwitchcolorA and SwitchcolorB: the colour step only when the pencil is already in use.
    void switchColor(bool listB);
    void stepColor(bool listB);
    // Thicker and Thinning.
    void stepWidth(bool thicker);

    MainWindow& m_window;
    IApplication* m_pApp;
};
