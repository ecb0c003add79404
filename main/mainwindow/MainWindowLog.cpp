/*
 * Defines the category that the main window's sources log under.
 */
#include "mainwindow/MainWindowLog.h"

// Debug messages stay off unless a logging rule enables them.
Q_LOGGING_CATEGORY(lcMainWindow, "kt.mainwindow", QtInfoMsg)
