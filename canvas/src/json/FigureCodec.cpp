// Records of figures and paths: geometry by kind, then the shared line and fill keys.

#include "json/ElementCodec.h"

#include "canvas/AngleFigureElement.h"
#include "canvas/ArcFigureElement.h"
#include "canvas/BoxFigureElement.h"
#include "canvas/ElementRecord.h"
#include "canvas/EllipseFigureElement.h"
#include "canvas/LineFigureElement.h"
#include "canvas/PathElement.h"
#include "canvas/Q_CANVAS_ENUM.h"
#include "canvas/RectangleFigureElement.h"
#include "canvas/VerticsPolygonFigureElement.h"
#include "canvas/WaveLineFigureElement.h"
#include "elements/FigureKinds.h"
#include "json/RecordValues.h"
#include "json/SvgPathData.h"

#include <QPen>
#include <QStringList>

using namespace RecordValues;

namespace {

double numberOf(const QJsonObject& record, const char* key)
{
    return toNumber(record.value(QLatin1String(key)));
}

// Numbers enter the record as text, through number(), so at most ten significant digits survive a
// write; numberOf reads such text back as well as a plain JSON number.
void insert(QJsonObject& record, const char* key, double value)
{
    record.insert(QLatin1String(key), number(value));
}

// Line and fill of a figure or a path (both have the same style getters).
template <typename Shape>
void writeStyle(QJsonObject& record, const Shape* shape)
{
    // The alpha travels inside the colour text, so no opacity key is written, and colorWithOpacity
    // then leaves the colour as it was parsed. A fill type other than solid or gradient adds no
    // fill keys at all.
    record.insert(QLatin1String(ElementRecord::kStroke), colorText(shape->pen().color()));
    insert(record, ElementRecord::kStrokeWidth, shape->pen().widthF());
    if (shape->fillType() == Q_CANVAS_ENUM::FillType_Solid) {
        // readStyle compares this number with FillType_Solid, and the "2" below with
        // FillType_Gradient, so both literals have to stay equal to those enum values.
        record.insert(QLatin1String(ElementRecord::kFillType), QStringLiteral("1"));
        record.insert(QLatin1String(ElementRecord::kFill), colorText(shape->backgroundColor()));
    } else if (shape->fillType() == Q_CANVAS_ENUM::FillType_Gradient) {
        record.insert(QLatin1String(ElementRecord::kFillType), QStringLiteral("2"));
        record.insert(QLatin1String(ElementRecord::kFill), colorText(shape->gradientColor1()));
        record.insert(QLatin1String(ElementRecord::kFill2), colorText(shape->gradientColor2()));
        record.insert(QLatin1String(ElementRecord::kGradientStyle), QString::number(int(shape->gradientStyle())));
    }
}

// An opacity key of an imported record scales the colour's alpha.
QColor colorWithOpacity(const QJsonObject& record, const char* colorKey, const char* opacityKey)
{
    QColor color = parseColor(text(record, colorKey));
    // The alpha already in the colour is multiplied, not replaced: "#80ff0000" with an opacity of
    // 0.5 goes from about 0.5 to about 0.25. An invalid colour is passed on untouched, so that
    // callers can still tell "none" from a real colour.
    if (color.isValid() && hasNumber(record, opacityKey))
        color.setAlphaF(qBound(0.0, color.alphaF() * numberOf(record, opacityKey), 1.0));
    return color;
}

void writeEnds(QJsonObject& record, const QLineF& line)
{
    insert(record, ElementRecord::kX1, line.x1());
    insert(record, ElementRecord::kY1, line.y1());
    insert(record, ElementRecord::kX2, line.x2());
    insert(record, ElementRecord::kY2, line.y2());
}

QPointF startOf(const QJsonObject& record)
{
    return QPointF(numberOf(record, ElementRecord::kX1), numberOf(record, ElementRecord::kY1));
}

QPointF endOf(const QJsonObject& record)
{
    return QPointF(numberOf(record, ElementRecord::kX2), numberOf(record, ElementRecord::kY2));
}

// An arc or an angle: its centre (the angle's vertex), radius and angles.
void writeCircular(QJsonObject& record, const QPointF& centre, double radius, double start, double span)
{
    insert(record, ElementRecord::kCx, centre.x());
    insert(record, ElementRecord::kCy, centre.y());
    insert(record, ElementRecord::kR, radius);
    insert(record, ElementRecord::kStartAngle, start);
    insert(record, ElementRecord::kSpanAngle, span);
}

// "x,y;x,y;...": the corners as drawn, for readers that do not draw the kind themselves.
QString verticesText(const QPolygonF& corners)
{
    QStringList points;
    for (const QPointF& p : corners)
        points.append(number(p.x()) + QLatin1Char(',') + number(p.y()));
    return points.join(QLatin1Char(';'));
}

// The corners of verticesText; empty at the first that is not two numbers.
QPolygonF verticesOf(const QString& text)
{
    // One bad corner discards the whole list instead of leaving a polygon with a corner missing:
    // "0,0;10,0;5" gives no corners, because its last part has no second number. The caller then
    // falls back to the record's box.
    QPolygonF corners;
    const QStringList points = text.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString& point : points) {
        const QStringList xy = point.split(QLatin1Char(','));
        bool okX = false;
        bool okY = false;
        // value() yields an empty string for an index that is not there, and that fails the
        // conversion, so a short part can be read before its size is tested below.
        const double x = xy.value(0).toDouble(&okX);
        const double y = xy.value(1).toDouble(&okY);
        if (xy.size() != 2 || !okX || !okY || !qIsFinite(x) || !qIsFinite(y))
            return QPolygonF();
        corners.append(QPointF(x, y));
    }
    return corners;
}

// The element that draws a figure record, with its geometry.
FigureElement* readGeometry(const QJsonObject& record, int figureType)
{
    // The range test relies on the straight line kinds being consecutive in the enum: any kind
    // numbered between the two bounds becomes a LineFigureElement and never reaches the switch
    // below. The wave and the curve have classes of their own and must stay outside the range.
    if (figureType >= Q_CANVAS_ENUM::FigureType_Line && figureType <= Q_CANVAS_ENUM::FigureType_DottedDoubleArrowLine) {
        auto* line = new LineFigureElement;
        line->setLine(startOf(record), endOf(record));
        line->setStartArrow(toInt(record.value(QLatin1String(ElementRecord::kStartArrow))));
        line->setEndArrow(toInt(record.value(QLatin1String(ElementRecord::kEndArrow))));
        return line;
    }
    const QPointF centre(numberOf(record, ElementRecord::kCx), numberOf(record, ElementRecord::kCy));
    switch (figureType) {
    case Q_CANVAS_ENUM::FigureType_WaveLine: {
        auto* wave = new WaveLineFigureElement;
        wave->setLine(startOf(record), endOf(record));
        return wave;
    }
    case Q_CANVAS_ENUM::FigureType_Circle:
    case Q_CANVAS_ENUM::FigureType_Ellipse: {
        auto* ellipse = new EllipseFigureElement;
        const bool circle = figureType == Q_CANVAS_ENUM::FigureType_Circle;
        const double rx = numberOf(record, circle ? ElementRecord::kR : ElementRecord::kRx);
        const double ry = numberOf(record, circle ? ElementRecord::kR : ElementRecord::kRy);
        // The inverse of what writeFigure stores: a centre of (50, 40) with radii 30 and 20 gives
        // the rectangle at (20, 20) sized 60 by 40, whose centre and half sizes are the same
        // numbers again. A circle uses its one radius for both directions.
        ellipse->setRect(QRectF(centre.x() - rx, centre.y() - ry, 2 * rx, 2 * ry));
        return ellipse;
    }
    case Q_CANVAS_ENUM::FigureType_CurveLine: {
        // The sign is dropped because the radius also spans the box set below: with centre (50,
        // 50) and radius 20 its corners are (30, 30) and (70, 70), and a negative radius would
        // swap them.
        const double r = qAbs(numberOf(record, ElementRecord::kR));
        auto* arc = new ArcFigureElement(r, numberOf(record, ElementRecord::kStartAngle),
                                         numberOf(record, ElementRecord::kSpanAngle), 1);
        arc->setTopLeftPoint(centre - QPointF(r, r));
        arc->setBottomRightPoint(centre + QPointF(r, r));
        return arc;
    }
    case Q_CANVAS_ENUM::FigureType_Angle:
        return new AngleFigureElement(centre, numberOf(record, ElementRecord::kR),
                                      numberOf(record, ElementRecord::kStartAngle),
                                      numberOf(record, ElementRecord::kSpanAngle), true);
    default:
        break;
    }
    // The kinds that get this far are described by their box, with the corner list as an addition
    // for polygons. The order of the tests matters: given corners first, then regular polygons,
    // then the box figures, and last the plain rectangle.
    const QRectF box = readBox(record);
    // A polygon of given corners (an imported triangle) keeps them; a regular one is drawn anew.
    const QPolygonF given = verticesOf(text(record, ElementRecord::kVertices));
    // writeFigure stores corners for every VerticsPolygonFigureElement, regular ones included, so
    // their presence alone does not decide. They are used only when the kind has no regular corner
    // count and there are at least three; otherwise the box decides the shape.
    if (given.size() >= 3 && !FigureKinds::regularCornersOf(figureType)) {
        auto* polygon = new VerticsPolygonFigureElement(given.size(), QPointF());
        for (const QPointF& corner : given)
            polygon->addVertex(corner);
        return polygon;
    }
    if (const int corners = FigureKinds::regularCornersOf(figureType)) {
        // The extent comes from two opposite corners of the box: the top-left goes to the
        // constructor and the bottom-right to updatePath, so both calls are needed.
        auto* polygon = new VerticsPolygonFigureElement(corners, box.topLeft());
        polygon->updatePath(box.bottomRight());
        return polygon;
    }
    if (BoxFigureElement* kind = FigureKinds::newBoxFigure(figureType)) {
        kind->setRect(box);
        return kind;
    }
    // A kind that no class draws keeps its box and its figureType.
    auto* rectangle = new RectangleFigureElement;
    rectangle->setRect(box);
    return rectangle;
}

// Starts from the pen the new shape already has, so a record without a stroke or width key keeps
// that part of the default. Shape needs only the pen and background setters, which lets figures
// and paths share this code.
template <typename Shape>
void readStyle(const QJsonObject& record, Shape* shape)
{
    QPen pen = shape->pen();
    // A missing key and an unusable colour differ: without the key the default pen colour stays,
    // while a present value that does not parse, such as "none", makes the line transparent.
    if (record.contains(QLatin1String(ElementRecord::kStroke))) {
        const QColor stroke = colorWithOpacity(record, ElementRecord::kStroke, ElementRecord::kStrokeOpacity);
        pen.setColor(stroke.isValid() ? stroke : QColor(Qt::transparent));  // "none": no line
    }
    if (hasNumber(record, ElementRecord::kStrokeWidth)) {
        const double width = numberOf(record, ElementRecord::kStrokeWidth);
        pen.setWidthF(width > 0 ? width : 1);  // an imported width of 0 is the thinnest line
    }
    shape->setPen(pen);
    const int fillType = toInt(record.value(QLatin1String(ElementRecord::kFillType)));
    const QColor fill = colorWithOpacity(record, ElementRecord::kFill, ElementRecord::kFillOpacity);
    // A solid fill whose colour is missing or "none" leaves the background of the new shape as it
    // is.
    if (fillType == Q_CANVAS_ENUM::FillType_Solid && fill.isValid()) {
        shape->setBackground(fill);
    } else if (fillType == Q_CANVAS_ENUM::FillType_Gradient) {
        // A gradient record without a readable style number gets Qt::HorPattern, because toInt
        // returns its fallback for such a value.
        const auto style = static_cast<Qt::BrushStyle>(toInt(record.value(QLatin1String(ElementRecord::kGradientStyle)),
                                                             Qt::HorPattern));
        shape->setGradientBackground(fill, parseColor(text(record, ElementRecord::kFill2)), style);
    }
}

} // namespace

// Fills in the geometry and style keys only; write() adds the id, matrix and other common keys
// afterwards. Returning false makes write() discard the record and return an empty one.
bool ElementCodec::writeFigure(const IElement* e, int, QJsonObject& record)
{
    const auto* figure = dynamic_cast<const FigureElement*>(e);
    if (!figure)
        return false;
    record.insert(QLatin1String(ElementRecord::kFigureType), figure->figureType());
    if (const auto* line = dynamic_cast<const LineFigureElement*>(figure)) {
        writeEnds(record, line->line());
        record.insert(QLatin1String(ElementRecord::kStartArrow), QString::number(line->startArrow()));
        record.insert(QLatin1String(ElementRecord::kEndArrow), QString::number(line->endArrow()));
    } else if (const auto* wave = dynamic_cast<const WaveLineFigureElement*>(figure)) {
        writeEnds(record, wave->line());
    } else if (const auto* ellipse = dynamic_cast<const EllipseFigureElement*>(figure)) {
        const QRectF box = ellipse->rect();
        insert(record, ElementRecord::kCx, box.center().x());
        insert(record, ElementRecord::kCy, box.center().y());
        // Circles and ellipses share a class, so the figure type picks the keys, and readGeometry
        // picks them by the same test. A circle 60 wide is stored with a single radius of 30; its
        // height is not looked at.
        if (figure->figureType() == Q_CANVAS_ENUM::FigureType_Circle) {
            insert(record, ElementRecord::kR, box.width() / 2);
        } else {
            insert(record, ElementRecord::kRx, box.width() / 2);
            insert(record, ElementRecord::kRy, box.height() / 2);
        }
    } else if (const auto* arc = dynamic_cast<const ArcFigureElement*>(figure)) {
        writeCircular(record, arc->centre(), arc->radius(), arc->startAngle(), arc->spanAngle());
    } else if (const auto* angle = dynamic_cast<const AngleFigureElement*>(figure)) {
        writeCircular(record, angle->vertex(), angle->radius(), angle->startAngle(), angle->spanAngle());
    } else if (const auto* kind = dynamic_cast<const BoxFigureElement*>(figure)) {  // the rectangle too
        writeBox(record, kind->rect());
    } else if (const auto* polygon = dynamic_cast<const VerticsPolygonFigureElement*>(figure)) {
        writeBox(record, polygon->vertices().boundingRect());
        record.insert(QLatin1String(ElementRecord::kVertices), verticesText(polygon->vertices()));
    } else {
        // A figure class without geometry keys of its own is reduced to its bounding rectangle,
        // the box that readGeometry uses for kinds it does not treat separately.
        writeBox(record, figure->boundingRect());
    }
    writeStyle(record, figure);
    return true;
}

IElement* ElementCodec::readFigure(const QJsonObject& record, int, const QString&, Board*)
{
    const int figureType = toInt(record.value(QLatin1String(ElementRecord::kFigureType)));
    // Never null: each branch of readGeometry returns a new element, the last one a rectangle, so
    // the calls below need no test.
    FigureElement* figure = readGeometry(record, figureType);
    // The type is set for the fallback rectangle too, so a kind that no class draws is written out
    // again with the number it was read with.
    figure->setFigureType(figureType);
    readStyle(record, figure);
    // Has to follow readStyle, which puts the final width into the pen: a recorded width of 0 has
    // become 1 by now, and the line ends must be sized by that.
    figure->setLineWidth(figure->pen().widthF());  // line ends are sized by the width
    return figure;
}

bool ElementCodec::writePath(const IElement* e, int, QJsonObject& record)
{
    const auto* path = dynamic_cast<const PathElement*>(e);
    if (!path)
        return false;
    // The outline is stored as SVG path data, and the path type beside it as a number. readPath
    // restores both and then applies the same style keys that figures use.
    record.insert(QLatin1String(ElementRecord::kPathData), SvgPathData::write(path->path()));
    record.insert(QLatin1String(ElementRecord::kPathType), QString::number(path->pathType()));
    writeStyle(record, path);
    return true;
}

IElement* ElementCodec::readPath(const QJsonObject& record, int, const QString&, Board*)
{
    // Unlike readMedia, this has no null result: a record without path data still gives an
    // element, which read() then places and returns.
    auto* path = new PathElement;
    path->setPath(SvgPathData::read(text(record, ElementRecord::kPathData)));
    path->setPathType(toInt(record.value(QLatin1String(ElementRecord::kPathType))));
    readStyle(record, path);
    return path;
}
