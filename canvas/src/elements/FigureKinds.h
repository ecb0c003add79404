#pragma once
// Which class draws which figureType, for the record reader and the shape modes alike.

class BoxFigureElement;

namespace FigureKinds {

// A new figure of a kind drawn in its box (trapezoid, parallelogram, isosceles triangle, star and
// the 3D bodies) with an empty box, or null for another figureType. The caller owns it.
BoxFigureElement* newBoxFigure(int figureType);
// The corner count of the regular polygons a figureType names (pentagon, hexagon, heptagon,
// octagon); 0 for the other kinds.
int regularCornersOf(int figureType);

} // namespace FigureKinds
