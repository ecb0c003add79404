#include "ProgramFlags.h"

bool rightToLeftFlag = false;
