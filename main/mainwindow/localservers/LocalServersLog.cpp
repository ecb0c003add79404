/*
 * Defines the servers' logging category, silent below info level by default.
 */
#include "mainwindow/localservers/LocalServersLog.h"

Q_LOGGING_CATEGORY(lcLocalServers, "kt.main.localservers", QtInfoMsg)
