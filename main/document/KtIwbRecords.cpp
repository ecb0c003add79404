/*
 * Turns a background's fill and opacity text into a QColor and singles out gif files among image
 * records, from the arguments alone.
 */
#include "document/KtIwbRecords.h"

#include "canvas/Q_CANVAS_ENUM.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace KtIwbRecords {

namespace {

int channel(const QString& part)
{
    // Integer arithmetic: 50% is 127.
    return part.contains(QLatin1Char('%')) ? QString(part).remove(QLatin1Char('%')).toInt() * 255 / 100 : part.toInt();
}

} // namespace

QColor backgroundColour(const QString& fill, const QString& opacity)
{
    // The pattern must match the whole text; a fill with blanks or anything trailing falls through
    // to the colour name test.
    static const QRegularExpression rgb(QRegularExpression::anchoredPattern(
        QStringLiteral("rgb\\(([0-9]+%{0,1}),([0-9]+%{0,1}),([0-9]+%{0,1})\\)")));
    QColor colour;
    const QRegularExpressionMatch match = rgb.match(fill);
    if (match.hasMatch()) {
        // Parts above the range are clamped: "120%" gives 306 and becomes 255.
        colour = QColor(qBound(0, channel(match.captured(1)), 255), qBound(0, channel(match.captured(2)), 255),
                        qBound(0, channel(match.captured(3)), 255));
    } else if (QColor::isValidColor(fill)) {
        colour.setNamedColor(fill);
    }
    if (colour.isValid() && !opacity.isEmpty())
        colour.setAlphaF(qBound(0.0, opacity.toDouble(), 1.0));
    return colour;
}

int buildType(int type, const QString& sourcePath)
{
    // Only the last suffix counts: "a.gif.png" stays a plain image.
    if (type == Q_CANVAS_ENUM::ElementType_Image
        && QFileInfo(sourcePath).suffix().compare(QLatin1String("gif"), Qt::CaseInsensitive) == 0)
        return Q_CANVAS_ENUM::ElementType_Gif;
    return type;
}

} // namespace KtIwbRecords
