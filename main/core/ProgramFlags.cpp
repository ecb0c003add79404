#include "core/ProgramFlags.h"

bool rightToLeftFlag = false;
bool modalDialogOpen = false;
int currentPenKind = 0;
QPen currentPen;
