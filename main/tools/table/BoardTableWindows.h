#pragma once
// What the board program gives the tables tool's table classes (the stretch-table window, its grid
// and its toolbar): the board's screen rule, its colour panels and text-editor pictures, its styled
// tool buttons, font lists that take the focus, the editor's own context menu and the white close
// icon. Its windows have no link, and closing one ends nothing; a copy without a widget parent is
// deleted when closed.

#include "KtTables.h"

TableEnvironment boardTableEnvironment();
TableWindowOptions boardTableWindowOptions();
