#pragma once
// What the tables tool program gives its table classes: the tool programs' screen rule (the primary
// screen at each use), its colour panels (its SVG tool buttons and pictures, no colour as
// rgba(255,255,255,0), which marks no button, the framework's colour dialog) and its toolbar
// pictures under ":/images/".

#include "TableEnvironment.h"

TableEnvironment toolTableEnvironment();
