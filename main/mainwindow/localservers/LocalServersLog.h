#pragma once
// The logging category of the camera program's local servers.

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcLocalServers)
