/*
 * Reads the language file through QSettings and returns a filled table by value. When the file
 * exists, each of the four list keys falls back to its built-in text on its own. Ids and names
 * belong together by position alone; lists of unequal length are kept as read, and
 * LanguageList::size() limits them.
 */
#include "ktoptionswidget/LanguageTable.h"

#include "core/CoreConstants.h"
#include "ktoptionswidget/OptionsLog.h"

#include "platform/Folders.h"
#include "platform/SettingsFile.h"

#include <QFileInfo>
#include <QSettings>

#include <memory>

namespace {

// Same order as builtInNames(): index 4 is 1031 here and Deutsch there. A change in one string
// needs the same change in the other.
constexpr char kBuiltInIds[] = "1033,2052,1045,1025,1031,1034";
const QString& builtInNames()
{
    static const QString names = QStringLiteral("English,中文,Polski,لالعربية,Deutsch,español");
    return names;
}

// A list key written with or without quotes: QSettings reads "a,b" quoted as one text and a,b
// unquoted as a list, so both forms give the same ids.
QStringList readList(const QSettings& file, const char* key, const QString& fallback)
{
    const QVariant value = file.value(QLatin1String(key), fallback);
    if (value.type() == QVariant::StringList)
        return value.toStringList();
    // Empty parts stay, since dropping one would move the later ids against their names.
    return value.toString().split(QLatin1Char(','), Qt::KeepEmptyParts);
}

} // namespace

LanguageTable LanguageTable::read()
{
    const QString path = Platform::installedDataFolder() + QLatin1String(Core::kLanguageFile);
    const std::unique_ptr<QSettings> file = Platform::openSettingsFile(path, "UTF-8");
    LanguageTable table;
    table.installLanguage =
        file->value(QLatin1String(Core::kSelectLanguageKey), QLatin1String(Core::kDefaultLanguageId)).toString();
    const QString ids = QLatin1String(kBuiltInIds);
    if (!QFileInfo::exists(path)) {
        table.interface = {ids.split(QLatin1Char(',')), builtInNames().split(QLatin1Char(','))};
        table.handwriting = table.interface;
        return table;
    }
    qCDebug(lcOptions) << "----All Keys---" << file->allKeys();
    table.interface = {readList(*file, "LKey", ids), readList(*file, "LValue", builtInNames())};
    table.handwriting = {readList(*file, "HWRKey", ids), readList(*file, "HWRValue", builtInNames())};
    return table;
}
