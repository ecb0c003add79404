/*
 * Defines the program-wide flags, both false until other code sets them.
 */
#include "ProgramFlags.h"

bool rightToLeftFlag = false;
bool modalDialogOpen = false;
