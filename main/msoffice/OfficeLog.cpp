#include "msoffice/OfficeLog.h"

Q_LOGGING_CATEGORY(lcMsOffice, "kt.msoffice", QtInfoMsg)
