/*
 * Chooses and installs the translations for one language id, all within the constructor. The id
 * becomes file names in the program's language folder and, through the locale table, the name of a
 * toolkit file to fall back on. It also decides the layout direction, which is left both in a
 * global flag and in an application property. The application object must exist first, since
 * properties and translators are attached to it.
 */
#include "core/StartupLanguage.h"

#include "core/CoreConstants.h"
#include "core/CoreLog.h"
#include "core/ProgramFlags.h"
#include "core/SettingsFiles.h"

#include "platform/Folders.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QHash>
#include <QLibraryInfo>

namespace {

// Windows language ids of the languages the toolkit translates into, with its file names.
const QHash<QString, QString>& locales()
{
    // Built on the first call and shared afterwards. Two ids may share a locale: 1034 and 3082
    // both give "es".
    static const QHash<QString, QString> s_locales{
        {"1025", "ar"}, {"1026", "bg"}, {"1027", "ca"}, {"1028", "zh_TW"}, {"1029", "cs"}, {"1030", "da"},
        {"1031", "de"}, {"1032", "el"}, {"1033", "en"}, {"1034", "es"}, {"1035", "fi"}, {"1036", "fr"},
        {"1037", "he"}, {"1038", "hu"}, {"1040", "it"}, {"1041", "ja"}, {"1042", "ko"}, {"1043", "nl"},
        {"1044", "nb"}, {"1045", "pl"}, {"1046", "pt_BR"}, {"1049", "ru"}, {"1051", "sk"}, {"1053", "sv"},
        {"1055", "tr"}, {"1058", "uk"}, {"1060", "sl"}, {"1061", "et"}, {"1062", "lv"}, {"1063", "lt"},
        {"1065", "fa"}, {"1066", "vi"}, {"2052", "zh_CN"}, {"2070", "pt_PT"}, {"3082", "es"},
    };
    return s_locales;
}

} // namespace

StartupLanguage::StartupLanguage()
    : StartupLanguage(QLibraryInfo::location(QLibraryInfo::TranslationsPath))
{
}

StartupLanguage::StartupLanguage(const QString& qtTranslations)
    : m_strLanguageId(SettingsFiles::languageId())
{
    qApp->setProperty(Core::kCurrentLangIdProperty, m_strLanguageId);

    const QString langFolder = Platform::installedDataFolder() + QLatin1String(Core::kLangFolder);
    m_strProgramFile = install(m_programTranslator, {langFolder + m_strLanguageId + QLatin1String(".qm")});
    // The order is the preference. For "1031" the candidates are qt_1031.qm in the language
    // folder, then qt_de.qm in the toolkit's folder; an id without a locale has the first one
    // alone.
    QStringList qtFiles{langFolder + QLatin1String("qt_") + m_strLanguageId + QLatin1String(".qm")};
    const QString locale = localeName(m_strLanguageId);
    if (!locale.isEmpty())
        qtFiles.append(qtTranslations + QLatin1String("/qt_") + locale + QLatin1String(".qm"));
    m_strQtFile = install(m_qtTranslator, qtFiles);

    rightToLeftFlag = m_strLanguageId == QLatin1String(Core::kRightToLeftLanguageId);
    QGuiApplication::setLayoutDirection(rightToLeftFlag ? Qt::RightToLeft : Qt::LeftToRight);
    qApp->setProperty(Core::kDirectionProperty, rightToLeftFlag ? 1 : 0);
}

StartupLanguage::~StartupLanguage()
{
    // Qt keeps plain pointers to installed translators, so both are taken out before the members
    // are destroyed. Removing one that was never installed does no harm.
    QCoreApplication::removeTranslator(&m_programTranslator);
    QCoreApplication::removeTranslator(&m_qtTranslator);
}

QString StartupLanguage::install(QTranslator& translator, const QStringList& candidates)
{
    for (const QString& file : candidates) {
        // The first file that loads wins and the rest are not tried. Nothing is installed when
        // none loads, and the empty result tells the caller so.
        if (translator.load(file)) {
            QCoreApplication::installTranslator(&translator);
            return file;
        }
    }
    qCDebug(lcCore).noquote() << "No translation found among" << candidates.join(QLatin1String(", "));
    return QString();
}

QString StartupLanguage::localeName(const QString& languageId)
{
    return locales().value(languageId);
}
