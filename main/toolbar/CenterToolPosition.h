#pragma once
// The edge of the main window at which the centre toolbar is docked. A plain enumeration: signals
// carry it by this bare name ("on_transformcentertool_slot(CenterToolPosition)"), and the main
// window keeps it as an int.

#include <QMetaType>

enum CenterToolPosition {
    CenterToolLeft = 0,
    CenterToolTop = 1,
    CenterToolRight = 2,
    CenterToolBottom = 3,
};
Q_DECLARE_METATYPE(CenterToolPosition)
