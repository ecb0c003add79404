// Records of pen strokes: ink with its segments, and writing-brush strokes with their points.

#include "json/ElementCodec.h"

#include "canvas/ElementRecord.h"
#include "canvas/InkElement.h"
#include "canvas/MaoBiGraphicsElement.h"
#include "canvas/PolygonInkElement.h"
#include "canvas/Q_CANVAS_ENUM.h"
#include "json/RecordValues.h"

#include <QBrush>
#include <QLocale>
#include <QStringList>

using namespace RecordValues;

namespace {

// Cuts point text into entries at semicolons and into fields at commas: "1,2,3;4,5,6" gives two
// lists of three. Empty parts are dropped, so the semicolon that writeInk puts after its last
// segment adds no list. The fields stay text, and each reader decides how many it needs.
QList<QStringList> fieldLists(const QString& points)
{
    QList<QStringList> lists;
    for (const QString& token : points.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList fields = token.trimmed().split(QLatin1Char(','), Qt::SkipEmptyParts);
        // An entry of blanks or bare commas is not empty to the first split, yet has no field left
        // after the second.
        if (!fields.isEmpty())
            lists.append(fields);
    }
    return lists;
}

// Reads the first count fields into out. The caller makes sure that there are that many, as the
// index is not checked here, and uses out only when the result is true: a failure at the third
// field leaves the first two filled in.
bool toNumbers(const QStringList& fields, int count, double* out)
{
    for (int i = 0; i < count; ++i) {
        bool ok = false;
        out[i] = QLocale::c().toDouble(fields[i].trimmed(), &ok);
        // Words such as "nan" or "inf" can parse as numbers; one that reached a line's coordinates
        // would spoil the bounds of the whole stroke.
        if (!ok || !qIsFinite(out[i]))
            return false;
    }
    return true;
}

} // namespace

// Flattens the stroke's child segments into one text, in the order childItems() gives them, which
// is their painting order. Nothing is inserted before the points are known, so a false result
// leaves the record as it was.
bool ElementCodec::writeInk(const IElement* e, int, QJsonObject& record)
{
    const auto* ink = dynamic_cast<const InkElement*>(e);
    if (!ink)
        return false;
    const bool textured = ink->inkType() == Q_CANVAS_ENUM::InkType_Texture;
    QString points;
    for (QGraphicsItem* child : ink->childItems()) {
        const auto* segment = dynamic_cast<const PolygonInkElement*>(child);
        if (!segment)
            continue;
        // Segment coordinates in the stroke's own coordinates.
        const QLineF line = segment->itemTransform(ink).map(segment->line());
        // The entries of a textured stroke carry the colour of the stroke, not that of the
        // segment's brush.
        const QColor color = textured ? ink->inkColor() : segment->brush().color();
        // The places of the fields are fixed: readInk takes the coordinates from fields 0 to 3,
        // the width from 6 and the colour from 7. The translucent flag and the constant 1 between
        // them are not read back there, but they hold the later fields in place.
        points += QStringLiteral("%1,%2,%3,%4,%5,1,%6,%7;")
                      .arg(number(line.x1()), number(line.y1()), number(line.x2()), number(line.y2()),
                           flag(ink->inkType() == Q_CANVAS_ENUM::InkType_Translucent), number(segment->width()),
                           colorText(color));
    }
    if (points.isEmpty())
        return false;  // nothing drawn: an empty stroke is never stored
    record.insert(QLatin1String(ElementRecord::kInkType), QString::number(ink->inkType()));
    record.insert(QLatin1String(ElementRecord::kStroke), colorText(ink->inkColor()));
    record.insert(QLatin1String(ElementRecord::kStrokeWidth), number(ink->inkThickness()));
    record.insert(QLatin1String(ElementRecord::kPoints), points);
    const QString textureId = ink->property(IElement::Property_InkTextureId).toString();
    if (!textureId.isEmpty())
        record.insert(QLatin1String(ElementRecord::kInkTextureId), textureId);
    return true;
}

// Rebuilds a stroke segment by segment, skipping entries without four readable coordinates. The
// caller owns the result; null means that no segment could be read.
IElement* ElementCodec::readInk(const QJsonObject& record, int, const QString& texturePath, Board*)
{
    QColor color = parseColor(text(record, ElementRecord::kStroke));
    if (!color.isValid())
        color = Qt::black;
    const double width = toNumber(record.value(QLatin1String(ElementRecord::kStrokeWidth)), 3);
    // An imported stroke may carry its position apart from its points.
    const QPointF offset(toNumber(record.value(QLatin1String(ElementRecord::kX))),
                         toNumber(record.value(QLatin1String(ElementRecord::kY))));
    // Owned here until the release at the end, so the early return below frees the stroke.
    auto ink = std::make_unique<InkElement>();
    ink->setInkType(toInt(record.value(QLatin1String(ElementRecord::kInkType))));
    ink->setInkColor(color);
    ink->setRawInkThickness(width);
    // The thickness first, with no segment yet: each segment keeps the width it was drawn with.
    ink->setInkThickness(width);
    int segments = 0;
    // One brush for the segments of one colour: a written lesson holds a great many segments, and
    // each brush of its own would be memory of its own.
    QBrush brush;
    for (const QStringList& fields : fieldLists(text(record, ElementRecord::kPoints))) {
        // x1, y1, x2, y2, translucent flag, 1, width, colour; or only the four coordinates.
        double v[4];
        // The size is tested first because toNumbers does not check it.
        if (fields.size() < 4 || !toNumbers(fields, 4, v))
            continue;
        double segmentWidth = width;
        QColor segmentColor = color;
        // Width and colour are taken from full entries only, each falling back to the stroke's own
        // when unreadable: "0,0,10,0" is drawn with the width and colour of the stroke.
        if (fields.size() >= 8) {
            double w = 0;
            if (toNumbers(fields.mid(6, 1), 1, &w) && w > 0)
                segmentWidth = w;
            const QColor c = parseColor(fields[7]);
            if (c.isValid())
                segmentColor = c;
        }
        const QLineF line(QPointF(v[0], v[1]) + offset, QPointF(v[2], v[3]) + offset);
        auto* segment = new PolygonInkElement(line, segmentWidth, false, false);
        // The style is tested as well because a default QBrush reports black: by colour alone, a
        // first black segment would keep the brush that paints nothing.
        if (brush.style() == Qt::NoBrush || brush.color() != segmentColor)
            brush = QBrush(segmentColor);
        segment->setBrush(brush);
        segment->setInkElement(ink.get());
        ink->addToGroup(segment);
        ++segments;
    }
    if (segments == 0)
        return nullptr;
    const QString textureId = text(record, ElementRecord::kInkTextureId);
    if (!textureId.isEmpty())
        ink->setInkTexture(texturePath, textureId);
    return ink.release();
}

// Each point becomes "x,y,width", joined by semicolons with none at the end. A point of width 0,
// which ErasableOutline leaves as a break between two runs, is written like the others, so the gap
// is kept.
bool ElementCodec::writeWritingBrush(const IElement* e, int, QJsonObject& record)
{
    const auto* brush = dynamic_cast<const MaoBiGraphicsElement*>(e);
    if (!brush || brush->points().isEmpty())
        return false;
    QStringList points;
    for (const PointNode& p : brush->points())
        points << number(p.pt.x()) + QLatin1Char(',') + number(p.pt.y()) + QLatin1Char(',') + number(p.width);
    record.insert(QLatin1String(ElementRecord::kStroke), colorText(brush->m_color));
    record.insert(QLatin1String(ElementRecord::kStrokeWidth), number(brush->m_dThickness));
    record.insert(QLatin1String(ElementRecord::kPoints), points.join(QLatin1Char(';')));
    return true;
}

IElement* ElementCodec::readWritingBrush(const QJsonObject& record, int, const QString&, Board*)
{
    QList<PointNode> points;
    for (const QStringList& fields : fieldLists(text(record, ElementRecord::kPoints))) {
        double v[3];
        // Fields after the third are ignored, and an entry with fewer, or with an unreadable one,
        // is left out.
        if (fields.size() >= 3 && toNumbers(fields, 3, v))
            points.append(PointNode{QPointF(v[0], v[1]), v[2]});
    }
    // Tested before the element is made, so there is nothing to free.
    if (points.isEmpty())
        return nullptr;
    auto* brush = new MaoBiGraphicsElement;
    brush->m_color = parseColor(text(record, ElementRecord::kStroke));
    brush->m_dThickness = toNumber(record.value(QLatin1String(ElementRecord::kStrokeWidth)));
    brush->addPoints(points, true);
    return brush;
}
