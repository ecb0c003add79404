#pragma once
// What a program's windows show in a language, checked against the translation sources: the
// texts of the visible widgets, menus and window titles, none of which may be a source text that
// the language has another text for (an untranslated text), nor Chinese outside Chinese. Texts a
// widget paints itself are seen only in the screenshots.

#include <QSet>
#include <QString>
#include <QStringList>

class QTranslator;

namespace LanguageChecks {

inline constexpr const char* kLanguages[] = {"1033", "2052", "1045", "1025", "1031", "1034"};

class Language
{
public:
    // The translation sources of the domains for language `id`, from the source tree.
    Language(const QString& id, const QStringList& domains);

    QString id() const { return m_id; }
    // "<text>: <why>" for each text that belongs to another language; empty when all are its own.
    QStringList foreignTexts(const QStringList& shown) const;

private:
    QString m_id;
    QSet<QString> m_untranslated;   // the sources whose text in this language differs
};

// The texts the visible top-level windows show now: labels, buttons, placeholders, combo box
// items, group and tab titles, list, tree and table items and headers, menu entries, titles.
QStringList shownTexts();

// Loads "<program folder>/Lang/<name><id>.qm" of this build into `translator` and installs it;
// false when it does not load.
bool installBuiltTranslation(QTranslator& translator, const QString& name, const QString& id);
// The application laid out as the programs lay it out for `id` (right to left for 1025), with
// the direction property the windows read.
void applyDirection(const QString& id);

} // namespace LanguageChecks
