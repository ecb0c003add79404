/*
 * Turns the stored language id into a translator and a layout direction. The functions share no
 * state: the id read by the first is passed by the caller to the other two, and the loaded
 * translator is returned without being installed.
 */
#include "hotkey/ServerLanguage.h"

#include "hotkey/ServerConstants.h"
#include "hotkey/ServerLog.h"

#include "OptionIni.h"
#include "platform/Folders.h"

#include <QApplication>
#include <QSettings>
#include <QTranslator>

namespace ServerLanguage {

QString readLanguageId()
{
    using namespace Vorin::Common;
    return OptionIni::open()
        ->value(QLatin1String(OptionIni::kServerLanguageKey), QLatin1String(OptionIni::kDefaultServerLanguage))
        .toString();
}

std::unique_ptr<QTranslator> loadTranslator(const QString& languageId)
{
    // The id takes the place of %1, so "1025" gives "/Lang/SprelServer1025.qm" under the folder.
    const QString file = Platform::installedDataFolder() + QString::fromLatin1(Server::kTranslationFile).arg(languageId);
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(file)) {
        qCInfo(lcServer).noquote() << "No translation" << file << "- the texts stay in English.";
        return nullptr;
    }
    return translator;
}

void applyLanguage(QApplication& app, const QString& languageId)
{
    // Compared as text, so only the exact string "1025" turns the layout round.
    const bool rightToLeft = languageId == QLatin1String(Server::kRightToLeftLanguageId);
    app.setProperty(Server::kCurrentLangIdProperty, languageId);
    app.setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    app.setProperty(Server::kDirectionProperty, rightToLeft ? 1 : 0);
}

} // namespace ServerLanguage
