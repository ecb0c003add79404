// The pen-button commands: the map from board function number to name, the colour lists of the
// colour-switch buttons, and the dispatcher that runs each function on the main board.

#include "mainwindow/MainWindow.h"

#include "pen/DrawingStateMgr.h"
#include "core/IApplication.h"
#include "core/ProgramFlags.h"
#include "core/SettingsFiles.h"
#include "mainwindow/TavroCommandRunner.h"
#include "pen/TavroCommands.h"
#include "deskmode_two/KtDesktopMode_Two.h"

#include "OptionIni.h"

#include <QSettings>

void MainWindow::loadTavroCommandMap()
{
    m_tavroCommands = TavroCommands::commandMap();
    reloadTavroColorLists();
}

void MainWindow::reloadTavroColorLists()
{
    // Read afresh: the device server rewrites the file while the board runs.
    const auto option = SettingsFiles::readOptionSettings();
    m_colorListA = TavroCommands::readColorList(*option, Vorin::Common::OptionIni::kBoardPenColorsAKey);
    m_colorListB = TavroCommands::readColorList(*option, Vorin::Common::OptionIni::kBoardPenColorsBKey);
    DrawingStateMgr::instance()->setColorIndexANormal(0);
    DrawingStateMgr::instance()->setColorIndexBNormal(0);
}

void MainWindow::on_handleTavroMessageNo_slot(int msgNo)
{
    if (isVisible()) {
        processTavroSignals(msgNo);
        return;
    }
    // Desktop mode is in front: its own board takes the pen buttons.
    if (auto* desktop = qobject_cast<KtDesktopMode_Two*>(m_pApp ? m_pApp->getDesktopMode() : nullptr))
        desktop->processTavroSignals(msgNo);
}

void MainWindow::processTavroSignals(int messageNo)
{
    const auto command = m_tavroCommands.constFind(messageNo);
    if (command == m_tavroCommands.constEnd() || modalDialogOpen)
        return;
    TavroCommandRunner(*this, m_pApp).run(command.value());
}
