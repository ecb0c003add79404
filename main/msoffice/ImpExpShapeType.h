#pragma once
// The figure kinds the objects import asks the controller for (newGeometryNeeded); the numbers
// are the protocol's. A plain enumeration: it crosses threads as an int-like value.

#include <QMetaType>

enum IMP_EXP_SHAPE_TYPE {
    IMP_EXP_SHAPE_LINE = 0,
    IMP_EXP_SHAPE_ISOSCELES_TRIANGLE = 1,
    IMP_EXP_SHAPE_RIGHT_TRIANGLE = 2,
    IMP_EXP_SHAPE_ELLIPSE = 3,
    IMP_EXP_SHAPE_RECTANGLE = 4,
    IMP_EXP_SHAPE_PENTAGON = 5,
    IMP_EXP_SHAPE_HEXAGON = 6,
    IMP_EXP_SHAPE_HEPTAGON = 7,
    IMP_EXP_SHAPE_OCTAGON = 8,
};

Q_DECLARE_METATYPE(IMP_EXP_SHAPE_TYPE)
