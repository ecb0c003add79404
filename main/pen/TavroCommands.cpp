#include "pen/TavroCommands.h"

#include "inkcanvas/InkLog.h"

#include <QColor>
#include <QSettings>

namespace TavroCommands {

QMap<int, QString> commandMap()
{
    QMap<int, QString> map;
    for (const Function& function : kPenButtonFunctions)
        map.insert(function.number, QLatin1String(function.name));
    return map;
}

QStringList readColorList(const QSettings& option, const char* key)
{
    const QString text = option.value(QLatin1String(key), QLatin1String(kDefaultColorList)).toString();
    QStringList colors;
    QStringList dropped;
    for (const QString& name : text.split(QLatin1Char('+'), Qt::KeepEmptyParts, Qt::CaseSensitive))
        (QColor::isValidColor(name) ? colors : dropped).append(name);
    if (!dropped.isEmpty())
        qCWarning(lcInk).noquote() << "Option.ini" << key << "names no colour in" << dropped
                                          << "; those entries are left out.";
    if (colors.isEmpty()) {
        qCWarning(lcInk).noquote() << "Option.ini" << key << "holds no colour; the default list is used.";
        colors = QString::fromLatin1(kDefaultColorList).split(QLatin1Char('+'));
    }
    return colors;
}

} // namespace TavroCommands
