/*
 * Turns a shape mode and the two end points of a drag into a new figure element. newFigure first
 * refuses the modes that isShapeMode does not list, then sends straight lines to newLine and the
 * arc to newArcLine, and picks the rest by the mode or by the number that figureTypeOf gives.
 * Styling is a separate step on the finished figure, where takesFill decides whether a fill
 * applies. Nothing is kept between calls.
 */
#include "modes/ShapeFigures.h"

#include "canvas/ArcFigureElement.h"
#include "canvas/BoxFigureElement.h"
#include "canvas/EllipseFigureElement.h"
#include "canvas/LineFigureElement.h"
#include "canvas/RectangleFigureElement.h"
#include "canvas/VerticsPolygonFigureElement.h"
#include "canvas/WaveLineFigureElement.h"
#include "elements/FigureKinds.h"

#include <QLineF>
#include <QtMath>

using namespace Q_CANVAS_ENUM;

namespace {

// An arc line bends through a quarter turn from the press to the release, bulging to the left of
// the drag (upwards for a drag to the right), so that it ends where the finger does.
constexpr double kArcLineSpan = -90;

LineFigureElement* newLine(ModeType mode, const QPointF& from, const QPointF& to)
{
    auto* line = new LineFigureElement;
    line->setFigureType(ShapeFigures::figureTypeOf(mode));
    line->setLine(from, to);
    // Mode_LineKind18 gets an arrow only at its start, Mode_ArrowLine only at its end,
    // Mode_DoubleArrowLine and Mode_LineKind21 at both; the other line modes get none.
    if (mode == Mode_LineKind18 || mode == Mode_DoubleArrowLine || mode == Mode_LineKind21)
        line->setStartArrow(ArrowEnd_Arrow);
    if (mode == Mode_ArrowLine || mode == Mode_DoubleArrowLine || mode == Mode_LineKind21)
        line->setEndArrow(ArrowEnd_Arrow);
    return line;
}

ArcFigureElement* newArcLine(const QPointF& from, const QPointF& to)
{
    const QLineF chord(from, to);
    const double length = chord.length();
    // A quarter turn: the radius is the chord over the square root of 2, the centre half a chord
    // from the chord's middle, on the side away from the bulge.
    const double radius = length / std::sqrt(2.0);
    // For a drag from (0, 0) to (100, 0) the bulge is (0, -1), the centre (50, 50), the radius
    // about 70.7 and the start angle 135 degrees, so the span of -90 ends at 45 degrees, on the
    // release point. A zero length leaves the bulge null instead of dividing by zero.
    const QPointF bulge = length > 0 ? QPointF(chord.dy(), -chord.dx()) / length : QPointF();
    const QPointF centre = chord.center() - bulge * (length / 2);
    const double start = QLineF(centre, from).angle();
    auto* arc = new ArcFigureElement(radius, start, kArcLineSpan, 1);
    arc->setTopLeftPoint(centre - QPointF(radius, radius));
    arc->setBottomRightPoint(centre + QPointF(radius, radius));
    return arc;
}

// The circle's square lies on the drag's longer side, from the press towards the pointer.
QRectF circleBox(const QPointF& from, const QPointF& to)
{
    const QPointF drag = to - from;
    const double side = qMax(qAbs(drag.x()), qAbs(drag.y()));
    // A drag of (30, -50) has side 50 and puts the corner at (50, -50) from the press; a zero
    // component counts as positive.
    const QPointF corner = from + QPointF(drag.x() < 0 ? -side : side, drag.y() < 0 ? -side : side);
    return QRectF(from, corner).normalized();
}

} // namespace

namespace ShapeFigures {

bool isShapeMode(int mode)
{
    switch (mode) {
    case Mode_Line: case Mode_DottedLine: case Mode_LineKind14: case Mode_ArrowLine: case Mode_LineKind18:
    case Mode_DoubleArrowLine: case Mode_LineKind21: case Mode_Circle: case Mode_Ellipse: case Mode_Rectangle:
    case Mode_Trapezoid: case Mode_Parallelogram: case Mode_IsoscelesTriangle: case Mode_Pentagon:
    case Mode_Hexagon: case Mode_Octagon: case Mode_Star: case Mode_WavyLine: case Mode_ArcLine: case Mode_Cube:
    case Mode_Cone: case Mode_Cylinder: case Mode_Diamond: case Mode_Dihedron: case Mode_Hemisphere:
    case Mode_TriangularPyramid: case Mode_Sphere:
        return true;
    default:
        return false;
    }
}

int figureTypeOf(ModeType mode)
{
    // The offsets rely on the numeric order of the modes and the figure types, so renumbering
    // either one silently changes the mapping. The ranges do not consult isShapeMode; newFigure
    // does that before it asks for a type.
    if (mode >= Mode_Line && mode <= Mode_LineKind21)
        return mode - 11;
    if (mode >= Mode_Circle && mode <= Mode_Star)
        return mode - 9;
    if (mode == Mode_WavyLine)
        return FigureType_WaveLine;
    if (mode == Mode_ArcLine)
        return FigureType_CurveLine;
    if (mode >= Mode_Cube && mode <= Mode_Sphere)
        return mode - 11;
    return FigureType_None;
}

bool takesFill(ModeType mode)
{
    return isShapeMode(mode) && mode >= Mode_Circle && mode != Mode_WavyLine && mode != Mode_ArcLine;
}

FigureElement* newFigure(ModeType mode, const QPointF& from, const QPointF& to)
{
    if (!isShapeMode(mode))
        return nullptr;
    if (mode <= Mode_LineKind21)
        return newLine(mode, from, to);
    // Lines, wave and arc take the raw points because their direction counts; the box is
    // normalized so that a drag up or to the left still has a positive size.
    const QRectF box = QRectF(from, to).normalized();
    switch (mode) {
    case Mode_WavyLine: {
        auto* wave = new WaveLineFigureElement;
        wave->setLine(from, to);
        return wave;
    }
    case Mode_ArcLine:
        return newArcLine(from, to);
    case Mode_Circle:
    case Mode_Ellipse: {
        auto* ellipse = new EllipseFigureElement;
        ellipse->setFigureType(figureTypeOf(mode));
        ellipse->setRect(mode == Mode_Circle ? circleBox(from, to) : box);
        return ellipse;
    }
    case Mode_Rectangle: {
        auto* rectangle = new RectangleFigureElement;
        rectangle->setRect(box);
        return rectangle;
    }
    default:
        break;
    }
    const int figureType = figureTypeOf(mode);
    if (const int corners = FigureKinds::regularCornersOf(figureType)) {
        auto* polygon = new VerticsPolygonFigureElement(corners, from);
        polygon->updatePath(to);
        return polygon;
    }
    BoxFigureElement* figure = FigureKinds::newBoxFigure(figureType);
    // A null from newBoxFigure goes on to the caller, which therefore has to check the result even
    // for a shape mode.
    if (figure)
        figure->setRect(box);
    return figure;
}

void applyStyle(FigureElement* figure, ModeType mode, const QColor& line, double width, const QColor& fill)
{
    figure->setForeground(line);
    figure->setLineWidth(width);
    // Without a usable fill setBackground is not called at all, so the figure keeps the background
    // it was built with.
    if (takesFill(mode) && fill.isValid() && fill.alpha() > 0)
        figure->setBackground(fill);
}

} // namespace ShapeFigures
