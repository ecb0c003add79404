#pragma once
// How the values of an element record are written and read. Slide files give every value back as
// a JSON string, the presentation and IWB imports write strings or numbers: every reader here
// accepts both, in the C locale. Writers produce text that reads back to the same text, so a
// record written, stored and rebuilt is written again unchanged.

#include <QColor>
#include <QJsonObject>
#include <QJsonValue>
#include <QRectF>
#include <QString>
#include <QTransform>

#include <optional>

namespace RecordValues {

// A number as record text: C locale, at most 10 significant digits.
QString number(double value);
QString flag(bool value);
// A number from a JSON number or numeric text; fallback for anything else (missing, empty, words).
double toNumber(const QJsonValue& value, double fallback = 0);
int toInt(const QJsonValue& value, int fallback = 0);
// "1", "true", a non-zero number or true.
bool toBool(const QJsonValue& value, bool fallback = false);
// Present and numeric.
bool hasNumber(const QJsonObject& record, const char* key);
QString text(const QJsonObject& record, const char* key);
// The local box of an element as "x", "y", "width" and "height" (missing parts read as 0).
void writeBox(QJsonObject& record, const QRectF& box);
QRectF readBox(const QJsonObject& record);

// "matrix(m11, m12, m21, m22, dx, dy)".
QString matrixText(const QTransform& transform);
// Numbers separated by commas or blanks; nullopt unless there are six.
std::optional<QTransform> parseMatrix(const QString& text);

// "#aarrggbb".
QString colorText(const QColor& color);
// "#rgb", "#rrggbb", "#aarrggbb", colour names, "rgb(r, g, b)" with numbers or percentages;
// "none" and anything unreadable give an invalid colour.
QColor parseColor(const QString& text);

} // namespace RecordValues
