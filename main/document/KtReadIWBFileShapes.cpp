// Shapes of an IWB page: line, rect, circle and ellipse become figure records. A polygon or
// polyline with a fill becomes the filled area it is (a path record, its outline drawn only where
// it has a stroke): other programs store pen strokes and highlighter bands so, as outlines of the
// ink they drew. One without a fill becomes an ink record (a pen stroke as a chain of segments),
// and several polygons of one pen stroke on a page one ink record. Colours and lengths reach the
// records as the file writes them.

#include "document/KtReadIWBFile.h"

#include "document/KtDocumentLog.h"
#include "document/KtReadIWBFileNames.h"

#include <QJsonDocument>
#include <QPolygonF>
#include <QUuid>

using namespace KtIwbNames;

namespace {

constexpr int kFigureType = 65540;
constexpr int kInkType = 65538;
constexpr int kPathType = 65551;
constexpr int kBracedUuidLength = 38;
constexpr int kDefaultInkWidth = 5;

QString number(double value)
{
    return QString::number(value, 'g', 6);
}

// A stroke width as the file writes it (2.5 stays 2.5); 0 for what is no positive number.
double widthOf(const QString& text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok && qIsFinite(value) && value > 0 ? value : 0.0;
}

// A fill or stroke that paints nothing: absent, "none" or "transparent".
bool paintsNothing(const QString& paint)
{
    const QString value = paint.trimmed();
    return value.isEmpty() || value.compare(QLatin1String("none"), Qt::CaseInsensitive) == 0
           || value.compare(QLatin1String("transparent"), Qt::CaseInsensitive) == 0;
}

// An opacity attribute: 1 when empty, 0 when not a number.
double opacityOf(const QString& text)
{
    return text.isEmpty() ? 1.0 : text.toDouble();
}

QUuid bracedUuid(const QString& text)
{
    if (text.size() != kBracedUuidLength || !text.startsWith(QLatin1Char('{')) || !text.endsWith(QLatin1Char('}')))
        return QUuid();
    return QUuid::fromString(text);
}

// The pen stroke a polygon belongs to: an id of two different braced identifiers names the stroke
// by its first one. "" for any other id.
QString penStrokeId(const QString& id)
{
    if (id.size() <= kBracedUuidLength)
        return QString();
    const QUuid first = bracedUuid(id.left(kBracedUuidLength));
    const QUuid last = bracedUuid(id.right(kBracedUuidLength));
    if (first.isNull() || last.isNull() || first == last)
        return QString();
    return first.toString(QUuid::WithBraces);
}

QColor inkColour(const QString& name, double opacity)
{
    QColor colour(name);
    if (!colour.isValid())
        colour = Qt::black;
    colour.setAlphaF(qBound(0.0, opacity, 1.0));
    return colour;
}

} // namespace

QJsonObject KtReadIWBFile::beginFigure(const QDomElement& element, int figureType, const QStringList& geometry) const
{
    QJsonObject record = beginRecord(element, kFigureType);
    record.insert(QStringLiteral("figureType"), QString::number(figureType));
    for (const QString& key : geometry)
        record.insert(key, attribute(element, key.toLatin1().constData()));
    record.insert(QStringLiteral("stroke-width"), number(widthOf(attribute(element, "stroke-width"))));
    record.insert(QStringLiteral("stroke"), attribute(element, "stroke"));
    record.insert(QStringLiteral("stroke-opacity"), number(opacityOf(attribute(element, "stroke-opacity"))));
    return record;
}

void KtReadIWBFile::addStroke(const QDomElement& element, QJsonObject& record) const
{
    for (const char* key : {"stroke-dasharray", "stroke-linecap", "stroke-linejoin"}) {
        const QString value = attribute(element, key);
        if (!value.isEmpty())
            record.insert(QLatin1String(key), value);
    }
}

void KtReadIWBFile::addFill(const QDomElement& element, QJsonObject& record) const
{
    record.insert(QStringLiteral("fill-type"), QStringLiteral("1"));
    record.insert(QStringLiteral("fill"), attribute(element, "fill"));
    record.insert(QStringLiteral("fill-opacity"), number(opacityOf(attribute(element, "fill-opacity"))));
}

bool KtReadIWBFile::parseSvgLine(const QDomElement& element)
{
    QJsonObject record = beginFigure(element, 1, {QStringLiteral("x1"), QStringLiteral("y1"), QStringLiteral("x2"),
                                                  QStringLiteral("y2")});
    addStroke(element, record);
    finishRecord(record);
    return true;
}

bool KtReadIWBFile::parseSvgRect(const QDomElement& element)
{
    QJsonObject record = beginFigure(element, 15, {QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("width"),
                                                   QStringLiteral("height")});
    addFill(element, record);
    finishRecord(record);
    return true;
}

bool KtReadIWBFile::parseSvgCircle(const QDomElement& element)
{
    QJsonObject record = beginFigure(element, 13, {QStringLiteral("cx"), QStringLiteral("cy"), QStringLiteral("r")});
    addFill(element, record);
    finishRecord(record);
    return true;
}

bool KtReadIWBFile::parseSvgEllipse(const QDomElement& element)
{
    QJsonObject record = beginFigure(element, 14, {QStringLiteral("cx"), QStringLiteral("cy"), QStringLiteral("rx"),
                                                   QStringLiteral("ry")});
    addFill(element, record);
    finishRecord(record);
    return true;
}

QVector<QPointF> KtReadIWBFile::readPoints(const QDomElement& element) const
{
    QVector<QPointF> points;
    const QStringList tokens = attribute(element, "points").split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& token : tokens) {
        letEventsRun();
        const QStringList parts = token.split(QLatin1Char(','), Qt::SkipEmptyParts);
        if (parts.size() == 2) {
            points << QPointF(parts[0].toFloat(), parts[1].toFloat());
        } else if (parts.size() == 4) {
            // Numbers written with a decimal comma: 12,5,30,25 is (12.5, 30.25).
            points << QPointF((parts[0] + QLatin1Char('.') + parts[1]).toFloat(),
                              (parts[2] + QLatin1Char('.') + parts[3]).toFloat());
        } else {
            qCWarning(lcDocument) << "cannot make sense of a 'point' value" << parts;
        }
    }
    return points;
}

QString KtReadIWBFile::segments(const QVector<QPointF>& points, double width, const QColor& colour,
                                bool translucent) const
{
    QString text;
    const QString colourName = colour.name(QColor::HexArgb);
    // An open chain: no segment from the last point back to the first.
    for (int i = 0; i + 1 < points.size(); ++i) {
        letEventsRun();
        text += QStringLiteral("%1,%2,%3,%4,%5,%6,%7,%8;")
                    .arg(number(points[i].x()), number(points[i].y()), number(points[i + 1].x()),
                         number(points[i + 1].y()))
                    .arg(translucent ? 1 : 0)
                    .arg(1)
                    .arg(number(width))
                    .arg(colourName);
    }
    return text;
}

bool KtReadIWBFile::parseSvgPolygon(const QDomElement& element)
{
    letEventsRun();
    if (!parseFilledArea(element, true))
        parseStroke(element);
    return true;
}

bool KtReadIWBFile::parseSvgPolyline(const QDomElement& element)
{
    letEventsRun();
    if (!parseFilledArea(element, false))
        parseStroke(element);
    return true;
}

bool KtReadIWBFile::parseFilledArea(const QDomElement& element, bool closed)
{
    const QString fill = inherited(element, "fill");
    if (paintsNothing(fill))
        return false;
    const QVector<QPointF> points = readPoints(element);
    QJsonObject record = beginRecord(element, kPathType);
    QString path;
    for (int i = 0; i < points.size(); ++i)
        path += QStringLiteral("%1 %2 %3 ").arg(i == 0 ? QLatin1Char('M') : QLatin1Char('L'))
                    .arg(number(points[i].x()), number(points[i].y()));
    if (closed && !path.isEmpty())
        path += QLatin1Char('Z');
    record.insert(QStringLiteral("d"), path.trimmed());
    record.insert(QStringLiteral("pathType"), QStringLiteral("0"));
    const double opacity = opacityOf(inherited(element, "opacity"));
    record.insert(QStringLiteral("fill-type"), QStringLiteral("1"));
    record.insert(QStringLiteral("fill"), fill);
    record.insert(QStringLiteral("fill-opacity"), number(opacityOf(inherited(element, "fill-opacity")) * opacity));
    // An area's outline is the stroke the file gives, as wide as SVG draws it (1 when the file
    // says nothing): the widths a pen stroke is given are for outlines alone.
    const QString stroke = inherited(element, "stroke");
    record.insert(QStringLiteral("stroke"), paintsNothing(stroke) ? QStringLiteral("none") : stroke);
    const double width = widthOf(inherited(element, "stroke-width"));
    record.insert(QStringLiteral("stroke-width"), number(width > 0 ? width : 1.0));
    record.insert(QStringLiteral("stroke-opacity"), number(opacityOf(inherited(element, "stroke-opacity")) * opacity));
    finishRecord(record);
    return true;
}

void KtReadIWBFile::parseStroke(const QDomElement& element)
{
    const QString id = attribute(element, "id");
    const QString strokeId = penStrokeId(id);
    if (!strokeId.isEmpty() && strokeRecordIndex.contains(strokeId)) {
        continueStroke(strokeId, element);
        return;
    }
    QJsonObject record = beginRecord(element, kInkType, strokeId.isEmpty() ? id : strokeId);
    record.insert(QStringLiteral("x"), attribute(element, "x"));
    record.insert(QStringLiteral("y"), attribute(element, "y"));
    double width = widthOf(inherited(element, "stroke-width"));
    if (width == 0)
        width = kDefaultInkWidth;
    const QVector<QPointF> points = readPoints(element);
    const QString stroke = inherited(element, "stroke");
    record.insert(QStringLiteral("stroke"), stroke);

    const QString strokeOpacity = inherited(element, "stroke-opacity");
    double opacity = 1.0;
    if (!strokeOpacity.isEmpty()) {
        opacity = strokeOpacity.toDouble();
        if (opacity < 1) {
            const QString fillOpacity = inherited(element, "fill-opacity");
            if (!fillOpacity.isEmpty())
                opacity = fillOpacity.toDouble();
            // A highlighter stroke of width 1 is drawn as wide as its outline.
            if (width == 1) {
                const QRectF box = QPolygonF(points).boundingRect();
                if (box.width() > 1)
                    width = int(box.width());
                if (box.height() > width)
                    width = int(box.height());
            }
        }
    }
    const bool translucent = opacity < 1;
    record.insert(QStringLiteral("stroke-opacity"), number(opacity));
    record.insert(QStringLiteral("stroke-width"), number(width));
    record.insert(QStringLiteral("inkType"), translucent ? QStringLiteral("1") : QStringLiteral("0"));
    record.insert(QStringLiteral("points"), segments(points, width, inkColour(stroke, opacity), translucent));
    finishRecord(record);
    strokeRecordIndex[record.value(QStringLiteral("id")).toString()] = currentPageRecords.size() - 1;
}

void KtReadIWBFile::continueStroke(const QString& strokeId, const QDomElement& element)
{
    const QVector<QPointF> points = readPoints(element);
    const int position = strokeRecordIndex.value(strokeId);
    if (position < 0 || position >= currentPageRecords.size())
        return;
    QJsonObject record = QJsonDocument::fromJson(currentPageRecords[position].toUtf8()).object();
    if (record.value(QStringLiteral("id")).toString() != strokeId)
        return;
    // The stroke keeps the first polygon's width and colour.
    const double width = widthOf(record.value(QStringLiteral("stroke-width")).toString());
    const double opacity = record.value(QStringLiteral("stroke-opacity")).toString().toDouble();
    const QColor colour = inkColour(record.value(QStringLiteral("stroke")).toString(), opacity);
    const QString added = segments(points, width, colour, opacity < 1);
    record.insert(QStringLiteral("points"), record.value(QStringLiteral("points")).toString() + added);
    currentPageRecords[position] = QString::fromUtf8(QJsonDocument(record).toJson());
}
