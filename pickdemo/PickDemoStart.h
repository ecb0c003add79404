#pragma once
// What the demo's main does before it runs: the pick-a-student program's translation for the
// language of the board's settings (English when the board has none), its layout direction and its
// way to end, then its window. A teacher trying the demo on an English desktop reads it in English.

#include "KtChosePeople.h"

#include <QString>
#include <QTranslator>

#include <memory>

namespace PickDemo {

// Installs the translation on the application (the translator must outlive it); the language id.
QString installLanguage(QTranslator& translator);
std::unique_ptr<KtChosePeople> makeWindow();

} // namespace PickDemo
