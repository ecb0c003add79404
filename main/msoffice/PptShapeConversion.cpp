/*
 * Turns one slide shape, read through IOfficeObject, into at most one board item. convert() first
 * loads the shape's geometry, line and adjustments into members with readValues(), then takes a
 * single branch by type; the branches work from those members, so none may run before it. Slide
 * points are mapped to view pixels and, for figures, on to scene and item coordinates. Figures are
 * requested and handed over through signals of the helper, whose receivers must answer before emit
 * returns. Where no editable item fits, most branches end in pictureOfShape(). m_result tells the
 * caller what was made and how far to turn it.
 */
#include "msoffice/PptShapeConversion.h"

#include "msoffice/IImportBoard.h"
#include "msoffice/ImpExpHelper.h"
#include "msoffice/OfficeLog.h"
#include "msoffice/VrImpExpPptHelper.h"

#include "canvas/Board.h"
#include "canvas/DynamicImageElement.h"
#include "canvas/InkElement.h"
#include "canvas/PictureElemnt.h"
#include "canvas/TextElement.h"
#include "canvas/EllipseFigureElement.h"
#include "canvas/LineFigureElement.h"
#include "canvas/RectangleFigureElement.h"
#include "canvas/VerticsPolygonFigureElement.h"

#include "platform/OfficeObject.h"

#include <QFile>
#include <QImage>
#include <QList>
#include <QPen>
#include <QTextStream>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace {

// Office's shape types (MsoShapeType) that the conversion tells apart.
enum OfficeShapeType {
    OfficeAutoShape = 1,
    OfficeFreeform = 5,
    OfficeLine = 9,
    OfficePlaceholder = 14,
    OfficeMedia = 16,
    OfficeTextBox = 17,
};

// Office's fill types (MsoFillType) that an editable figure cannot show.
bool needsPicture(int fillType)
{
    // 2 to 6 are the patterned, gradient, textured, background and picture fills, -2 a mixed one.
    // A solid fill (1) passes and can become a figure.
    return (fillType >= 2 && fillType <= 6) || fillType == -2;
}

// Folds Office's dash styles (MsoLineDashStyle) into Qt's pen styles: long and system variants
// take the pen of their plain form, so 4, 7 and 10 all give dashes. Solid, mixed and unknown
// values give a solid line.
Qt::PenStyle penStyleOf(int dashStyle)
{
    switch (dashStyle) {
    case 2:
    case 3:
    case 11:
        return Qt::DotLine;
    case 4:
    case 7:
    case 10:
        return Qt::DashLine;
    case 5:
    case 8:
    case 12:
        return Qt::DashDotLine;
    case 6:
    case 9:
        return Qt::DashDotDotLine;
    default:
        return Qt::SolidLine;
    }
}

// The figure kind of an auto shape (MsoAutoShapeType); -1 for one without an editable figure.
int figureKindOf(int autoShapeType)
{
    switch (autoShapeType) {
    case 1:
        return IMP_EXP_SHAPE_RECTANGLE;
    case 7:
        return IMP_EXP_SHAPE_ISOSCELES_TRIANGLE;
    case 8:
        return IMP_EXP_SHAPE_RIGHT_TRIANGLE;
    case 9:
        return IMP_EXP_SHAPE_ELLIPSE;
    case 12:
        return IMP_EXP_SHAPE_PENTAGON;
    case 10:
        return IMP_EXP_SHAPE_HEXAGON;
    case 145:
        return IMP_EXP_SHAPE_HEPTAGON;
    case 6:
        return IMP_EXP_SHAPE_OCTAGON;
    default:
        return -1;
    }
}

// Takes a fill or a line format, as both have a ForeColor. A null format or a missing ForeColor
// counts as colour value 0 instead of failing.
QColor colourOf(Platform::IOfficeObject* format)
{
    std::unique_ptr<Platform::IOfficeObject> colour = format ? format->querySubObject("ForeColor") : nullptr;
    return QColor::fromRgb(officeColorToRgb(colour ? colour->property("RGB").toInt() : 0));
}

} // namespace

PptShapeConversion::PptShapeConversion(const Context& context)
    : m_context(context)
{
}

// The mapped point is rounded to a whole view pixel before the scene is asked, so mapped values of
// 10.3 and 10.4 end at the same place, and shapes that touch on the slide share their corner on
// the board.
QPointF PptShapeConversion::scenePoint(const QPointF& slidePoint) const
{
    return m_context.helper->sceneOf(m_context.window, m_context.mapper.mapPoint(slidePoint).toPoint());
}

// The result holds for the figure's position at the time of the call; moving the figure later
// carries the point along with it.
QPointF PptShapeConversion::localPoint(const FigureElement& figure, const QPointF& slidePoint) const
{
    return figure.mapFromScene(scenePoint(slidePoint));
}

bool PptShapeConversion::carriesText(Platform::IOfficeObject& shape)
{
    // Compared with Office's true and not just with zero, because its three-state values include a
    // non-zero "mixed". The frame is fetched only once the shape is known to have one.
    if (shape.dynamicCall("HasTextFrame()").toInt() != Platform::kMsoTrue)
        return false;
    std::unique_ptr<Platform::IOfficeObject> frame = shape.querySubObject("TextFrame()");
    return frame && frame->dynamicCall("HasText()").toInt() == Platform::kMsoTrue;
}

void PptShapeConversion::readValues(Platform::IOfficeObject& shape)
{
    m_id = shape.property("Id").toInt();
    m_left = shape.property("Left").toFloat();
    m_top = shape.property("Top").toFloat();
    m_width = shape.property("Width").toFloat();
    m_height = shape.property("Height").toFloat();
    m_result.rotation = shape.property("Rotation").toFloat();
    m_type = shape.property("Type").toInt();
    m_flipHorizontal = shape.property("HorizontalFlip").toInt() == Platform::kMsoTrue;
    m_flipVertical = shape.property("VerticalFlip").toInt() == Platform::kMsoTrue;
    const double ppp = m_context.pixelsPerPoint;
    qCDebug(lcMsOffice) << "shape info :l,t,w,h:" << m_left * ppp << m_top * ppp << m_width * ppp << m_height * ppp;
    m_lineWidth = m_context.penWidth;
    m_lineColour = m_context.penColour;
    m_penStyle = Qt::SolidLine;
    if (std::unique_ptr<Platform::IOfficeObject> line = shape.querySubObject("Line")) {
        // Points become pixels, with one pixel as the least: at 96/72 pixels per point a 2.25
        // point line is 3 wide, while one of 0.5 points (0.67) is raised to 1. Without a Line
        // object the board pen set above stays.
        m_lineWidth = std::max(1.0, line->dynamicCall("Weight()").toFloat() * ppp);
        m_lineColour = colourOf(line.get());
        m_penStyle = penStyleOf(line->dynamicCall("DashStyle()").toInt());
    }
    // May be null; the isosceles triangle then puts its apex in the middle.
    m_adjustments = shape.querySubObject("Adjustments");
}

// The order of the tests decides the outcome. Placeholders come first, as they have a kind of
// their own; text boxes come before the text test, or their text would end up as a picture. An
// auto shape, freeform or line with words becomes a picture, because the figures made here take no
// text. m_result is not reset, so an object serves for one shape.
PptShapeConversion::Result PptShapeConversion::convert(Platform::IOfficeObject& shape)
{
    readValues(shape);
    if (m_type == OfficePlaceholder)
        byPlaceholder(shape);
    else if (m_type == OfficeTextBox)
        text(shape);
    else if (carriesText(shape))
        pictureOfShape(shape, true);
    else if (m_type == OfficeAutoShape)
        autoShape(shape);
    else if (m_type == OfficeFreeform)
        freeform(shape);
    else if (m_type == OfficeLine)
        line();
    else if (m_type == OfficeMedia)
        media();
    else
        pictureOfShape(shape, true);
    return m_result;
}

void PptShapeConversion::byPlaceholder(Platform::IOfficeObject& shape)
{
    // Without a format the kind is 0 and the default branch decides by whether the shape has text.
    std::unique_ptr<Platform::IOfficeObject> format = shape.querySubObject("PlaceHolderFormat");
    const int kind = format ? format->property("Type").toInt() : 0;
    switch (kind) {
    case 9:   // bitmap
    case 18:  // picture
        pictureOfShape(shape, true);
        return;
    // Titles, bodies, slide number, header and footer are handled as text even when empty, in
    // which case text() adds nothing.
    case 1: case 2: case 3: case 4: case 5: case 6: case 13: case 14: case 15:
        text(shape);
        return;
    case 16:  // the date: the board shows none
        return;
    default:
        if (carriesText(shape))
            text(shape);
        else
            pictureOfShape(shape, true);
    }
}

void PptShapeConversion::pictureOfShape(Platform::IOfficeObject& shape, bool gifVariant)
{
    // The picture has to cover the turned shape, so the box is the upright rectangle around the
    // shape after turning about its centre. A shape at (0, 0) of 100 by 40 turned by 90 degrees
    // has its centre at (50, 20) and gets a box at (30, -30) of 40 by 100.
    const QRectF shown(m_left, m_top, m_width, m_height);
    const QPointF centre = shown.center();
    const QRectF box = QTransform()
                           .translate(centre.x(), centre.y())
                           .rotate(m_result.rotation)
                           .translate(-centre.x(), -centre.y())
                           .mapRect(shown);
    const SlideToBoardMapper& mapper = m_context.mapper;
    if (gifVariant) {
        // Slides count from 1, the list from 0, so slide must be at least 1. A slide past the
        // list's end or an id without an entry gives an empty name, and the clipboard picture is
        // used.
        const int index = m_context.slide - 1;
        const QString gif = index < m_context.helper->slideGifs.size() ? m_context.helper->slideGifs.at(index).value(m_id)
                                                                      : QString();
        if (!gif.isEmpty()) {
            m_result.element = m_context.helper->imp_addGifFile(
                m_context.window, mapper.mapPoint(box.topLeft()).toPoint(), gif, mapper.mapSize(box.size()));
            return;
        }
    }
    // The picture travels over the clipboard, replacing what was there. The copy has to come
    // before the signal, and the receiver has to fill image before emit returns, as it is read
    // straight after.
    shape.dynamicCall("Copy()");
    QImage image;
    emit m_context.helper->clipBoardImageNeeded(&image);
    if (image.isNull())
        qCWarning(lcMsOffice) << "Shape" << m_id << "of slide" << m_context.slide << "gave no picture; it is left out";
    const QSize size = mapper.mapSize(box.size()).toSize();
    // Stretched to fill the mapped box exactly. When the box has no width or no height in whole
    // pixels, the picture keeps its own size.
    if (!image.isNull() && !size.isEmpty())
        image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    m_result.element = m_context.helper->imp_addImage(m_context.window, mapper.mapPoint(box.topLeft()).toPoint(), image);
    // The picture shows the shape turned already.
    m_result.rotateAfterwards = false;
}

void PptShapeConversion::autoShape(Platform::IOfficeObject& shape)
{
    // Everything that can lead to a picture is settled before a figure is requested, so these
    // early returns leave no figure behind.
    const int kind = figureKindOf(shape.property("AutoShapeType").toInt());
    if (kind < 0)
        return pictureOfShape(shape, false);
    std::unique_ptr<Platform::IOfficeObject> fill = shape.querySubObject("Fill");
    if (!fill)
        return pictureOfShape(shape, false);
    const int fillType = fill->dynamicCall("Type()").toInt();
    const double fillTransparency = fill->property("Transparency").toDouble();
    QColor fillColour = colourOf(fill.get());
    // Office gives transparency, Qt wants opacity: 0.25 becomes an alpha of 0.75. The clamp keeps
    // the value in the range setAlphaF accepts.
    fillColour.setAlphaF(std::clamp(1.0 - fillTransparency, 0.0, 1.0));
    if (needsPicture(fillType))
        return pictureOfShape(shape, false);
    std::unique_ptr<Platform::IOfficeObject> outline = shape.querySubObject("Line");
    if (!outline)
        return pictureOfShape(shape, false);
    const double lineTransparency = outline->property("Transparency").toDouble();
    QColor lineColour = colourOf(outline.get());
    lineColour.setAlphaF(std::clamp(1.0 - lineTransparency, 0.0, 1.0));
    const double lineWidth = std::max(1.0, outline->dynamicCall("Weight()").toFloat() * m_context.pixelsPerPoint);

    FigureElement* figure = nullptr;
    // The figure belongs to this method until sceneAddItem hands it over, which is why one of the
    // wrong class is deleted here.
    emit m_context.helper->newGeometryNeeded(IMP_EXP_SHAPE_TYPE(kind), &figure);
    auto* box = dynamic_cast<BoxFigureElement*>(figure);
    auto* polygon = dynamic_cast<VerticsPolygonFigureElement*>(figure);
    // Rectangle and ellipse are set through box, the other kinds through polygon. This test lets
    // the switch use those pointers without checking them again.
    const bool expected = kind == IMP_EXP_SHAPE_RECTANGLE ? dynamic_cast<RectangleFigureElement*>(figure) != nullptr
                          : kind == IMP_EXP_SHAPE_ELLIPSE ? dynamic_cast<EllipseFigureElement*>(figure) != nullptr
                                                          : polygon != nullptr;
    if (!expected) {
        delete figure;
        emit m_context.helper->sceneAddItem(nullptr);
        return;
    }
    const double l = m_left;
    const double t = m_top;
    const double w = m_width;
    const double h = m_height;
    switch (kind) {
    case IMP_EXP_SHAPE_RECTANGLE: {
        const QPointF p1 = localPoint(*figure, QPointF(l, t));
        const QPointF p2 = localPoint(*figure, QPointF(l + w, t + h));
        qCDebug(lcMsOffice) << "rectItem rc:" << p1 << p2;
        box->setRect(p1.x(), p1.y(), p2.x() - p1.x(), p2.y() - p1.y());
        break;
    }
    case IMP_EXP_SHAPE_ISOSCELES_TRIANGLE: {
        polygon->setStartPoint(scenePoint(QPointF(l, t)));
        const double adjust = m_adjustments ? m_adjustments->dynamicCall("Item(int Index)", {1}).toFloat() : 0.5;
        // The adjustment is the apex's place as a share of the width: with l = 20, w = 100 and
        // 0.25 it lies at x = 45. The apex is added again at the end to close the outline.
        const QPointF apex(l + adjust * w, t);
        for (const QPointF& corner : {apex, QPointF(l, t + h), QPointF(l + w, t + h), apex})
            polygon->addVertex(localPoint(*figure, corner));
        break;
    }
    case IMP_EXP_SHAPE_RIGHT_TRIANGLE:
        polygon->setStartPoint(scenePoint(QPointF(l, t)));
        // The right angle is at the lower left; the repeated first corner closes the outline.
        for (const QPointF& corner : {QPointF(l, t), QPointF(l, t + h), QPointF(l + w, t + h), QPointF(l, t)})
            polygon->addVertex(localPoint(*figure, corner));
        break;
    case IMP_EXP_SHAPE_ELLIPSE: {
        const QPointF s1 = scenePoint(QPointF(l, t));
        const QPointF s2 = scenePoint(QPointF(l + w, t + h));
        // The box is in the element's own coordinates: at its position, not at the scene's origin.
        figure->setPos(s1);
        box->setRect(0, 0, s2.x() - s1.x(), s2.y() - s1.y());
        break;
    }
    case IMP_EXP_SHAPE_HEPTAGON:
        polygon->setStartPoint(localPoint(*figure, QPointF(l, t)));
        polygon->updatePath(scenePoint(QPointF(l + w, t + h)));
        break;
    // Pentagon, hexagon and octagon: only two opposite corners of the box are passed on and no
    // vertex is added here.
    default:
        polygon->setStartPoint(scenePoint(QPointF(l, t)));
        polygon->updatePath(scenePoint(QPointF(l + w, t + h)));
        break;
    }
    figure->setBackground(fillColour);
    figure->setForeground(lineColour);
    figure->setLineWidth(lineWidth);
    // Fetched after colour and width are set, and changed in its style alone, so that what those
    // setters put into the pen is kept.
    QPen pen = figure->pen();
    pen.setStyle(m_penStyle);
    figure->setPen(pen);
    // At exactly 1.0 the shape's colour is replaced by Qt::transparent; at 0.9 it stays, with an
    // alpha of 0.1. The outline is treated alike.
    if (fillTransparency == 1.0)
        figure->setBackground(Qt::transparent);
    if (lineTransparency == 1.0)
        figure->setForeground(Qt::transparent);
    emit m_context.helper->sceneAddItem(figure);
    m_result.element = figure;
}

void PptShapeConversion::freeform(Platform::IOfficeObject& shape)
{
    // These are view pixels and not scene points, unlike the corners of the figures.
    QList<QPoint> points;
    std::unique_ptr<Platform::IOfficeObject> nodes = shape.querySubObject("Nodes");
    const int count = nodes ? nodes->property("Count").toInt() : 0;
    // Office collections count from 1. Nodes that cannot be fetched are passed over, and without a
    // nodePoints function the list stays empty, which leads to the picture below.
    for (int number = 1; number <= count; ++number) {
        std::unique_ptr<Platform::IOfficeObject> node = nodes->querySubObject("Item(const QVariant&)", {number});
        if (!node || !m_context.nodePoints)
            continue;
        float x = 0;
        float y = 0;
        // The bridge is handed the layer's own object, as it would be the automation's.
        m_context.nodePoints(reinterpret_cast<IDispatch*>(node.get()), &x, &y);
        points.append(m_context.mapper.mapPoint(QPointF(x, y)).toPoint());
    }
    double width = m_lineWidth;
    QColor colour = m_lineColour;
    if (std::unique_ptr<Platform::IOfficeObject> outline = shape.querySubObject("Line")) {
        width = std::max(1.0, outline->dynamicCall("Weight()").toFloat() * m_context.pixelsPerPoint);
        std::unique_ptr<Platform::IOfficeObject> fore = outline->querySubObject("ForeColor");
        // A colour of the presentation's scheme is left to the picture, which shows it right.
        if (fore && fore->dynamicCall("Type()").toInt() == 2)
            return pictureOfShape(shape, false);
        colour = colourOf(outline.get());
    }
    if (points.isEmpty())
        return pictureOfShape(shape, false);
    m_result.element = m_context.helper->imp_addInk(m_context.window, points, width, colour, true);
}

// Office describes a line by its box and two flips, from which start p and end q are worked out.
// For a box at (10, 20) of 100 by 50, no flip runs from (10, 20) to (110, 70) and a vertical flip
// from (10, 70) to (110, 20). Both flips give the unflipped line with its ends exchanged.
void PptShapeConversion::line()
{
    const double l = m_left;
    const double t = m_top;
    const double w = m_width;
    const double h = m_height;
    const bool hflip = m_flipHorizontal;
    const bool vflip = m_flipVertical;
    QPointF p;
    QPointF q;
    // With no width only the vertical flip can change anything, and with no height only the
    // horizontal one; each just exchanges the ends.
    if (w == 0) {
        p = QPointF(l, t);
        q = QPointF(l, t + h);
        if (vflip)
            std::swap(p, q);
    } else if (h == 0) {
        p = QPointF(l, t);
        q = QPointF(l + w, t);
        if (hflip)
            std::swap(p, q);
    } else if (hflip && vflip) {
        p = QPointF(l + w, t + h);
        q = QPointF(l, t);
    } else if (hflip) {
        p = QPointF(l + w, t);
        q = QPointF(std::trunc(l), std::trunc(t + h));
    } else if (vflip) {
        p = QPointF(l, t + h);
        q = QPointF(l + w, t);
    } else {
        p = QPointF(l, t);
        q = QPointF(l + w, t + h);
    }
    FigureElement* figure = nullptr;
    emit m_context.helper->newGeometryNeeded(IMP_EXP_SHAPE_LINE, &figure);
    auto* segment = dynamic_cast<LineFigureElement*>(figure);
    if (!segment) {
        delete figure;
        return;
    }
    // Both ends are given in scene coordinates, while the rectangle and the triangles take their
    // corners in the figure's own.
    segment->setLine(scenePoint(p), scenePoint(q));
    segment->setForeground(m_lineColour);
    segment->setLineWidth(m_lineWidth);
    QPen pen = segment->pen();
    pen.setStyle(m_penStyle);
    segment->setPen(pen);
    emit m_context.helper->sceneAddItem(segment);
    m_result.element = segment;
}

void PptShapeConversion::media()
{
    // Looked up like the animated pictures, by slide and shape id; a shape without a file adds
    // nothing. m_result.element stays null even when an item is added, so the caller gets nothing
    // to turn.
    const int index = m_context.slide - 1;
    const QString file = index < m_context.helper->slideMedia.size() ? m_context.helper->slideMedia.at(index).value(m_id)
                                                                    : QString();
    if (!file.isEmpty())
        m_context.helper->imp_addMediaItem(m_context.mapper.mapPoint(QPointF(m_left, m_top)).toPoint(),
                                           m_context.mapper.mapSize(QSizeF(m_width, m_height)), file);
}

void PptShapeConversion::text(Platform::IOfficeObject& shape)
{
    if (shape.dynamicCall("HasTextFrame()").toInt() != Platform::kMsoTrue)
        return;
    std::unique_ptr<Platform::IOfficeObject> frame = shape.querySubObject("TextFrame()");
    if (!frame)
        return;
    // Turned text is shown by turning the whole element, on top of the shape's own rotation: 30
    // degrees with downward text gives 300. The sum is not brought back below 360, and it is
    // changed even if the frame proves to be empty.
    switch (frame->property("Orientation").toInt()) {
    case 2:  // upward
    case 4:  // vertical
    case 5:
        m_result.rotation += 90;
        break;
    case 3:  // downward
        m_result.rotation += 270;
        break;
    default:
        break;
    }
    if (frame->dynamicCall("HasText()").toInt() != Platform::kMsoTrue)
        return;
    std::unique_ptr<Platform::IOfficeObject> range = frame->querySubObject("TextRange()");
    const QString written = range ? range->property(Platform::kTextRangeHtml).toString() : QString();
    // The text goes through the import's one HTML file, as an export would give it.
    QFile out(m_context.htmlPath);
    // Truncating removes what an earlier shape may have left in the shared file, so two
    // conversions with the same path must not overlap.
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(written.toUtf8()) < 0) {
        qCWarning(lcMsOffice).noquote() << "The text of shape" << m_id << "could not be written to" << m_context.htmlPath;
        return;
    }
    // Closing flushes the buffered text, which has to be on disk before the file is opened for
    // reading.
    out.close();
    QFile in(m_context.htmlPath);
    if (!in.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    QTextStream stream(&in);
    // A byte order mark for UTF-16 or UTF-32 takes precedence; without one the text is read as
    // UTF-8.
    stream.setAutoDetectUnicode(true);
    stream.setCodec("UTF-8");
    const QString html = stream.readAll();
    in.close();
    // A copy, so the switch to separate scales per axis does not reach the context's mapper. The
    // size is taken before the switch, with the uniform scale, and only the position after it;
    // exchanging these lines would change the text's size.
    SlideToBoardMapper perAxis = m_context.mapper;
    const QSizeF size = perAxis.mapSize(QSizeF(m_width, m_height));
    perAxis.setUniformScale(false);
    const QPoint pos = perAxis.mapPoint(QPointF(m_left, m_top)).toPoint();
    qCDebug(lcMsOffice) << "text width, height:" << size;
    m_result.element = m_context.helper->imp_addText(m_context.window, pos, size, html, 1.0);
    QFile::remove(m_context.htmlPath);
}
