/*
 * Converts the values of a JSON record to and from numbers, flags, boxes, matrices and colours.
 * Writers produce strings throughout, while readers also accept real JSON numbers and, where it
 * makes sense, booleans. Text is parsed in the C locale, so a record means the same on every
 * system. Bad input raises no error: the caller gets a fallback, an empty optional or an invalid
 * QColor and decides what that means.
 */
#include "json/RecordValues.h"

#include "canvas/ElementRecord.h"

#include <QLocale>
#include <QRegularExpression>
#include <QStringList>

namespace RecordValues {

QString number(double value)
{
    if (value == 0)
        return QStringLiteral("0");  // no "-0"
    // Ten significant digits hide binary rounding noise: 0.1 + 0.2 is written as "0.3".
    return QString::number(value, 'g', 10);
}

QString flag(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

double toNumber(const QJsonValue& value, double fallback)
{
    if (value.isDouble())
        return value.toDouble();
    if (value.isBool())
        return value.toBool() ? 1 : 0;
    if (value.isString()) {
        bool ok = false;
        const double parsed = QLocale::c().toDouble(value.toString().trimmed(), &ok);
        if (ok)
            return parsed;
    }
    return fallback;
}

int toInt(const QJsonValue& value, int fallback)
{
    const double parsed = toNumber(value, fallback);
    // The fraction is cut off, not rounded, so "2.9" gives 2 and "-2.9" gives -2. Infinity and NaN
    // have no integer value and give the fallback.
    return qIsFinite(parsed) ? static_cast<int>(parsed) : fallback;
}

bool toBool(const QJsonValue& value, bool fallback)
{
    if (value.isBool())
        return value.toBool();
    if (value.isString()) {
        const QString text = value.toString().trimmed().toLower();
        if (text == QLatin1String("true"))
            return true;
        if (text == QLatin1String("false"))
            return false;
    }
    // Text other than the two words is judged as a number: "0" is false, "2" is true, and "yes"
    // keeps the fallback because it does not parse.
    if (value.isDouble() || value.isString()) {
        const double parsed = toNumber(value, fallback ? 1 : 0);
        return parsed != 0;
    }
    return fallback;
}

// Lets readers tell an absent or unusable value from a real 0, which toNumber alone cannot show. A
// JSON boolean does not count here, although toNumber would turn it into 1 or 0.
bool hasNumber(const QJsonObject& record, const char* key)
{
    const QJsonValue value = record.value(QLatin1String(key));
    if (value.isDouble())
        return true;
    bool ok = false;
    QLocale::c().toDouble(value.toString().trimmed(), &ok);
    return value.isString() && ok;
}

QString text(const QJsonObject& record, const char* key)
{
    // An id stored as the JSON number 7 is read as "7". Booleans, null and missing keys give an
    // empty string.
    const QJsonValue value = record.value(QLatin1String(key));
    if (value.isDouble())
        return number(value.toDouble());
    return value.toString();
}

void writeBox(QJsonObject& record, const QRectF& box)
{
    record.insert(QLatin1String(ElementRecord::kX), number(box.x()));
    record.insert(QLatin1String(ElementRecord::kY), number(box.y()));
    record.insert(QLatin1String(ElementRecord::kWidth), number(box.width()));
    record.insert(QLatin1String(ElementRecord::kHeight), number(box.height()));
}

QRectF readBox(const QJsonObject& record)
{
    auto value = [&record](const char* key) { return toNumber(record.value(QLatin1String(key))); };
    return QRectF(value(ElementRecord::kX), value(ElementRecord::kY), value(ElementRecord::kWidth),
                  value(ElementRecord::kHeight));
}

QString matrixText(const QTransform& t)
{
    // The order is that of an SVG matrix, which parseMatrix expects: a shift by (10, 20) is
    // "matrix(1, 0, 0, 1, 10, 20)".
    return QStringLiteral("matrix(%1, %2, %3, %4, %5, %6)")
        .arg(number(t.m11()), number(t.m12()), number(t.m21()), number(t.m22()), number(t.dx()), number(t.dy()));
}

std::optional<QTransform> parseMatrix(const QString& text)
{
    QString inner = text.trimmed();
    const int open = inner.indexOf(QLatin1Char('('));
    const int close = inner.lastIndexOf(QLatin1Char(')'));
    // The word before the bracket is not checked, and six bare numbers are accepted too. What
    // counts is exactly six finite numbers: "translate(10, 20)" has two and is refused.
    if (open >= 0 && close > open)
        inner = inner.mid(open + 1, close - open - 1);
    static const QRegularExpression separators(QStringLiteral("[,\\s]+"));
    const QStringList parts = inner.split(separators, Qt::SkipEmptyParts);
    if (parts.size() != 6)
        return std::nullopt;
    double v[6];
    for (int i = 0; i < 6; ++i) {
        bool ok = false;
        v[i] = QLocale::c().toDouble(parts[i], &ok);
        if (!ok || !qIsFinite(v[i]))
            return std::nullopt;
    }
    return QTransform(v[0], v[1], v[2], v[3], v[4], v[5]);
}

QString colorText(const QColor& color)
{
    return color.name(QColor::HexArgb);
}

namespace {

int colorChannel(const QString& part)
{
    // A percentage is scaled to 255, so "20%" gives 51. Values out of range are clamped, and text
    // that is no number counts as 0.
    const QString p = part.trimmed();
    if (p.endsWith(QLatin1Char('%')))
        return qBound(0, qRound(QLocale::c().toDouble(p.chopped(1)) * 2.55), 255);
    return qBound(0, qRound(QLocale::c().toDouble(p)), 255);
}

} // namespace

QColor parseColor(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty() || t.compare(QLatin1String("none"), Qt::CaseInsensitive) == 0)
        return QColor();
    if (t.startsWith(QLatin1String("rgb"), Qt::CaseInsensitive)) {
        const int open = t.indexOf(QLatin1Char('('));
        const int close = t.lastIndexOf(QLatin1Char(')'));
        if (open < 0 || close < open)
            return QColor();
        const QStringList parts = t.mid(open + 1, close - open - 1).split(QLatin1Char(','));
        if (parts.size() < 3)
            return QColor();
        QColor color(colorChannel(parts[0]), colorChannel(parts[1]), colorChannel(parts[2]));
        // The fourth part is a fraction from 0 to 1, unlike the colour channels: "rgba(255, 0, 0,
        // 0.5)" is half-transparent red.
        if (parts.size() >= 4)
            color.setAlphaF(qBound(0.0, QLocale::c().toDouble(parts[3].trimmed()), 1.0));
        return color;
    }
    // QColor reads "#rgb", "#rrggbb", "#aarrggbb" and the SVG colour names.
    return QColor(t);
}

} // namespace RecordValues
