/*
 * Loads the template afresh on each call and fills it by plain text replacement, so a new factor
 * takes only another call.
 */
#include "hotkey/UIBase/PenTabStyle.h"

#include "hotkey/gui/SvgPixmap.h"

#include <QFile>

namespace {
constexpr char kTemplate[] = ":/qss/res/QTabWidget.qss";
} // namespace

QString penTabStyleSheet(double factor)
{
    initServerResources();
    QFile file{QString::fromLatin1(kTemplate)};
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QByteArray text = file.readAll();
    // Whatever follows a zero byte is dropped before the text becomes a style sheet.
    const int end = text.indexOf('\0');
    if (end >= 0)
        text.truncate(end);
    // Fractions survive: a factor of 1.5 turns 175 into "262.5" and 20 into "30".
    const auto number = [factor](double design) { return QString::number(design * factor, 'g', 6); };
    return QString::fromLatin1(text)
        .replace(QLatin1String("%1"), number(175))
        .replace(QLatin1String("%2"), number(20))
        .replace(QLatin1String("%3"), number(10))
        .replace(QLatin1String("%4"), number(6))
        .replace(QLatin1String("%5"), number(6));
}
