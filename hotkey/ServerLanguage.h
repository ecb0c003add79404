#pragma once
// The device server's language: the id the board program's options dialog chose for it in
// Option.ini, the server's translation for it in the program folder, and the layout direction
// that comes with it. Used at start and by the language change.

#include <QString>

#include <memory>

class QApplication;
class QTranslator;

namespace ServerLanguage {

// "LanguageHWR/ServerLan" of Option.ini; "1033" when the file or the key is missing (a damaged
// file counts as missing, and is named once in the log).
QString readLanguageId();

// The program folder's "Lang/SprelServer<id>.qm", loaded; null when it is missing or unreadable,
// and the texts stay in their source language.
std::unique_ptr<QTranslator> loadTranslator(const QString& languageId);

// Stores the id in the property "CurrentLangID" and lays the application out right to left for
// "1025", left to right for every other id, with "_Direction" 1 or 0 to match.
void applyLanguage(QApplication& app, const QString& languageId);

} // namespace ServerLanguage
