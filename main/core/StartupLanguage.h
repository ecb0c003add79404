#pragma once
// The user-interface language of the board program, set once at start-up: the language id (a
// Windows language id such as "1033") from Advance.ini over Language.ini, the program's and the
// toolkit's translations, right-to-left layout for Arabic (1025) and the application properties
// "CurrentLangID" and "_Direction". A missing translation leaves the texts in English. Lives on
// main's frame until the event loop has ended, since the translators must stay installed.

#include <QString>
#include <QTranslator>

class StartupLanguage
{
public:
    // qtTranslations: where the toolkit's own translations (qt_<locale>.qm) lie when the program
    // folder has none for the language.
    explicit StartupLanguage(const QString& qtTranslations);
    // The toolkit's installed translations folder.
    StartupLanguage();
    ~StartupLanguage();
    StartupLanguage(const StartupLanguage&) = delete;
    StartupLanguage& operator=(const StartupLanguage&) = delete;

    QString languageId() const { return m_strLanguageId; }
    // The translation files installed; empty when none was found.
    QString programTranslation() const { return m_strProgramFile; }
    QString qtTranslation() const { return m_strQtFile; }

    // The locale name of a language id ("1031" gives "de"); empty for an id not in the table.
    static QString localeName(const QString& languageId);

private:
    QString install(QTranslator& translator, const QStringList& candidates);

    QString m_strLanguageId;
    QTranslator m_programTranslator;
    QTranslator m_qtTranslator;
    QString m_strProgramFile;
    QString m_strQtFile;
};
