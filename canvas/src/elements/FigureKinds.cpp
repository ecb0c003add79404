/*
 * Maps a figure type to the class that draws it, or to the corner count of a regular polygon. The
 * two lookups share no state and no figure type, so a type unknown to one may still be known to
 * the other. Both report an unknown type through their return value, which callers have to check
 * before use.
 */
#include "elements/FigureKinds.h"

#include "canvas/ConeFigureElement.h"
#include "canvas/CubeFigureElement.h"
#include "canvas/CylinderFigureElement.h"
#include "canvas/DiamondFigureElement.h"
#include "canvas/DihedronFigureElement.h"
#include "canvas/HemisphereFigureElement.h"
#include "canvas/IsoscelesTriangleFigureElement.h"
#include "canvas/ParallelogramFigureElement.h"
#include "canvas/Q_CANVAS_ENUM.h"
#include "canvas/SphereFigureElement.h"
#include "canvas/StarFigureElement.h"
#include "canvas/TrapezoidFigureElement.h"
#include "canvas/TriangularPyramidFigureElement.h"

namespace FigureKinds {

BoxFigureElement* newBoxFigure(int figureType)
{
    // The type only selects the class and is not passed on, so each constructor has to record its
    // own figure type. A new box kind needs a case here, or it ends in the null default.
    switch (figureType) {
    case Q_CANVAS_ENUM::FigureType_Trapezoid: return new TrapezoidFigureElement;
    case Q_CANVAS_ENUM::FigureType_Parallelogram: return new ParallelogramFigureElement;
    case Q_CANVAS_ENUM::FigureType_IsoscelesTriangle: return new IsoscelesTriangleFigureElement;
    case Q_CANVAS_ENUM::FigureType_Star: return new StarFigureElement;
    case Q_CANVAS_ENUM::FigureType_Cube: return new CubeFigureElement;
    case Q_CANVAS_ENUM::FigureType_Cone: return new ConeFigureElement;
    case Q_CANVAS_ENUM::FigureType_Cylinder: return new CylinderFigureElement;
    case Q_CANVAS_ENUM::FigureType_Diamond: return new DiamondFigureElement;
    case Q_CANVAS_ENUM::FigureType_Dihedron: return new DihedronFigureElement;
    case Q_CANVAS_ENUM::FigureType_Hemisphere: return new HemisphereFigureElement;
    case Q_CANVAS_ENUM::FigureType_TriangularPyramid: return new TriangularPyramidFigureElement;
    case Q_CANVAS_ENUM::FigureType_Sphere: return new SphereFigureElement;
    default: return nullptr;
    }
}

int regularCornersOf(int figureType)
{
    switch (figureType) {
    case Q_CANVAS_ENUM::FigureType_Heptagon: return 7;
    case Q_CANVAS_ENUM::FigureType_Pentagon: return 5;
    case Q_CANVAS_ENUM::FigureType_Hexagon: return 6;
    case Q_CANVAS_ENUM::FigureType_Octagon: return 8;
    // Zero means "not a regular polygon", so it must not be taken as a corner count.
    default: return 0;
    }
}

} // namespace FigureKinds
