/*
 * Defines a shared, non-const text that starts as an English prompt.
 */
#include "canvas/MultiLanguage.h"

QString MultiLanguage::strTypeTextHere = QStringLiteral("Type Text Here");
