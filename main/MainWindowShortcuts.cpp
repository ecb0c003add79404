// The eleven configurable keyboard shortcuts of the "Shortcut" settings group, and the function
// shortcut map with its key-text dispatcher.

#include "MainWindow.h"

#include "NotBuiltYet.h"

#include <QShortcut>

void MainWindow::reloadShortcuts()
{
}

QShortcut* MainWindow::configurableShortcut(const QString& key) const
{
    return m_configurableShortcuts.value(key, nullptr);
}

void MainWindow::onShortcutActivated()
{
}

void MainWindow::loadFunctionShortcutMap()
{
}

void MainWindow::processTavroSignals(const QString&)
{
}
