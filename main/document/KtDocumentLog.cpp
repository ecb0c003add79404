/*
 * Defines the document category; its debug messages stay off unless logging rules enable them.
 */
#include "document/KtDocumentLog.h"

Q_LOGGING_CATEGORY(lcDocument, "kt.document", QtInfoMsg)
