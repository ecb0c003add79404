#pragma once
// The library's logging category; its debug lines go to the toolkit's debug output only.

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcKtGuiWidget)
