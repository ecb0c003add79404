/*
 * Defines the program-wide values, starting left to right and in board mode.
 */
#include "core/ProgramFlags.h"

bool rightToLeftFlag = false;
bool modalDialogOpen = false;
int boardWindowMode = 1;
QPen currentPen;
