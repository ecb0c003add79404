#pragma once
// One category, "kt.hid", for every HID message: the backend's and the server's device classes'.

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcHid)
