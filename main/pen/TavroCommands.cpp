/*
 * Turns the board function table into maps from number to name, the pen buttons' map being the
 * whole one less one entry, and reads a pen colour list from the settings, with the default list
 * as the fallback.
 */
#include "pen/TavroCommands.h"

#include "pen/InkLog.h"

#include "OptionIni.h"

#include <QColor>
#include <QSettings>

namespace TavroCommands {

QMap<int, QString> commandMap()
{
    QMap<int, QString> map;
    for (const Platform::BoardLink::BoardFunction& function : Platform::BoardLink::kBoardFunctions)
        map.insert(function.number, QLatin1String(function.name));
    return map;
}

QMap<int, QString> penButtonFunctions()
{
    QMap<int, QString> map = commandMap();
    // The entry left out is found by its place, not by its number, so the writing brush must stay
    // last in kBoardFunctions.
    map.remove(Platform::BoardLink::kBoardFunctions[Platform::BoardLink::kBoardFunctionCount - 1].number);
    return map;
}

QStringList readColorList(const QSettings& option, const char* key)
{
    const QString fallback = QLatin1String(Vorin::Common::OptionIni::kDefaultBoardPenColors);
    const QString text = option.value(QLatin1String(key), fallback).toString();
    QStringList colors;
    QStringList dropped;
    // "red++blue" gives red and blue here, while the empty middle part goes to dropped.
    for (const QString& name : text.split(QLatin1Char('+'), Qt::KeepEmptyParts, Qt::CaseSensitive))
        (QColor::isValidColor(name) ? colors : dropped).append(name);
    if (!dropped.isEmpty())
        qCWarning(lcInk).noquote() << "Option.ini" << key << "names no colour in" << dropped
                                          << "; those entries are left out.";
    if (colors.isEmpty()) {
        qCWarning(lcInk).noquote() << "Option.ini" << key << "holds no colour; the default list is used.";
        colors = fallback.split(QLatin1Char('+'));
    }
    return colors;
}

} // namespace TavroCommands
