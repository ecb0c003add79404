#pragma once
// "kt.platform.serial": the serial port layer's messages.

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcSerial)
