// Records of figures and paths: geometry by kind, then the shared line and fill keys.

#include "json/ElementCodec.h"

#include "canvas/ElementRecord.h"
#include "canvas/EllipseFigureElement.h"
#include "canvas/LineFigureElement.h"
#include "canvas/PathElement.h"
#include "canvas/Q_CANVAS_ENUM.h"
#include "canvas/RectangleFigureElement.h"
#include "common/CanvasNotBuiltYet.h"
#include "json/RecordValues.h"
#include "json/SvgPathData.h"

#include <QPen>

using namespace RecordValues;

namespace {

double numberOf(const QJsonObject& record, const char* key)
{
    return toNumber(record.value(QLatin1String(key)));
}

void insert(QJsonObject& record, const char* key, double value)
{
    record.insert(QLatin1String(key), number(value));
}

// Line and fill of a figure or a path (both have the same style getters).
template <typename Shape>
void writeStyle(QJsonObject& record, const Shape* shape)
{
    record.insert(QLatin1String(ElementRecord::kStroke), colorText(shape->pen().color()));
    insert(record, ElementRecord::kStrokeWidth, shape->pen().widthF());
    if (shape->fillType() == Q_CANVAS_ENUM::FillType_Solid) {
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
    if (color.isValid() && hasNumber(record, opacityKey))
        color.setAlphaF(qBound(0.0, color.alphaF() * numberOf(record, opacityKey), 1.0));
    return color;
}

template <typename Shape>
void readStyle(const QJsonObject& record, Shape* shape)
{
    QPen pen = shape->pen();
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
    if (fillType == Q_CANVAS_ENUM::FillType_Solid && fill.isValid()) {
        shape->setBackground(fill);
    } else if (fillType == Q_CANVAS_ENUM::FillType_Gradient) {
        const auto style = static_cast<Qt::BrushStyle>(toInt(record.value(QLatin1String(ElementRecord::kGradientStyle)),
                                                             Qt::HorPattern));
        shape->setGradientBackground(fill, parseColor(text(record, ElementRecord::kFill2)), style);
    }
}

} // namespace

bool ElementCodec::writeFigure(const IElement* e, int, QJsonObject& record)
{
    const auto* figure = dynamic_cast<const FigureElement*>(e);
    if (!figure)
        return false;
    record.insert(QLatin1String(ElementRecord::kFigureType), figure->figureType());
    if (const auto* line = dynamic_cast<const LineFigureElement*>(figure)) {
        insert(record, ElementRecord::kX1, line->line().x1());
        insert(record, ElementRecord::kY1, line->line().y1());
        insert(record, ElementRecord::kX2, line->line().x2());
        insert(record, ElementRecord::kY2, line->line().y2());
        record.insert(QLatin1String(ElementRecord::kStartArrow), QString::number(line->startArrow()));
        record.insert(QLatin1String(ElementRecord::kEndArrow), QString::number(line->endArrow()));
    } else if (const auto* ellipse = dynamic_cast<const EllipseFigureElement*>(figure)) {
        const QRectF box = ellipse->rect();
        insert(record, ElementRecord::kCx, box.center().x());
        insert(record, ElementRecord::kCy, box.center().y());
        if (figure->figureType() == Q_CANVAS_ENUM::FigureType_Circle) {
            insert(record, ElementRecord::kR, box.width() / 2);
        } else {
            insert(record, ElementRecord::kRx, box.width() / 2);
            insert(record, ElementRecord::kRy, box.height() / 2);
        }
    } else if (const auto* rectangle = dynamic_cast<const RectangleFigureElement*>(figure)) {
        writeBox(record, rectangle->rect());
    } else {
        writeBox(record, figure->boundingRect());
    }
    writeStyle(record, figure);
    return true;
}

IElement* ElementCodec::readFigure(const QJsonObject& record, int, const QString&, Board*)
{
    const int figureType = toInt(record.value(QLatin1String(ElementRecord::kFigureType)));
    FigureElement* figure = nullptr;
    if (figureType >= Q_CANVAS_ENUM::FigureType_Line && figureType <= Q_CANVAS_ENUM::FigureType_DottedDoubleArrowLine) {
        auto* line = new LineFigureElement;
        line->setLine(QPointF(numberOf(record, ElementRecord::kX1), numberOf(record, ElementRecord::kY1)),
                      QPointF(numberOf(record, ElementRecord::kX2), numberOf(record, ElementRecord::kY2)));
        line->setStartArrow(toInt(record.value(QLatin1String(ElementRecord::kStartArrow))));
        line->setEndArrow(toInt(record.value(QLatin1String(ElementRecord::kEndArrow))));
        figure = line;
    } else if (figureType == Q_CANVAS_ENUM::FigureType_Circle || figureType == Q_CANVAS_ENUM::FigureType_Ellipse) {
        auto* ellipse = new EllipseFigureElement;
        const QPointF centre(numberOf(record, ElementRecord::kCx), numberOf(record, ElementRecord::kCy));
        const bool circle = figureType == Q_CANVAS_ENUM::FigureType_Circle;
        const double rx = numberOf(record, circle ? ElementRecord::kR : ElementRecord::kRx);
        const double ry = numberOf(record, circle ? ElementRecord::kR : ElementRecord::kRy);
        ellipse->setRect(QRectF(centre.x() - rx, centre.y() - ry, 2 * rx, 2 * ry));
        figure = ellipse;
    } else if (figureType == Q_CANVAS_ENUM::FigureType_CurveLine || figureType == Q_CANVAS_ENUM::FigureType_Angle) {
        // Arcs and angle marks come with the teaching-tool figures.
        notBuiltYet("reading an arc or angle figure");
        return nullptr;
    } else {
        // The other closed kinds keep their box until their own drawing comes.
        auto* box = new RectangleFigureElement;
        box->setRect(readBox(record));
        figure = box;
    }
    figure->setFigureType(figureType);
    readStyle(record, figure);
    figure->setLineWidth(figure->pen().widthF());  // line ends are sized by the width
    return figure;
}

bool ElementCodec::writePath(const IElement* e, int, QJsonObject& record)
{
    const auto* path = dynamic_cast<const PathElement*>(e);
    if (!path)
        return false;
    record.insert(QLatin1String(ElementRecord::kPathData), SvgPathData::write(path->path()));
    record.insert(QLatin1String(ElementRecord::kPathType), QString::number(path->pathType()));
    writeStyle(record, path);
    return true;
}

IElement* ElementCodec::readPath(const QJsonObject& record, int, const QString&, Board*)
{
    auto* path = new PathElement;
    path->setPath(SvgPathData::read(text(record, ElementRecord::kPathData)));
    path->setPathType(toInt(record.value(QLatin1String(ElementRecord::kPathType))));
    readStyle(record, path);
    return path;
}
