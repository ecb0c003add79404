#include "core/ProgramFlags.h"

bool rightToLeftFlag = false;
bool modalDialogOpen = false;
QPen currentPen;
