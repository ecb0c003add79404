#pragma once
// The style sheet of the pen function and pen receiver pages' tab widgets: the template
// ":/qss/res/QTabWidget.qss" with its tab width, height, padding, margins and border slices (%1
// to %5 = 175, 20, 10, 6 and 6) multiplied by `factor`, each written in the shortest form with
// up to six significant digits. Empty when the template cannot be read.

#include <QString>

QString penTabStyleSheet(double factor);
