#pragma once
// Finds the Office bridge library in the program folder by name and resolves one of its
// functions. Once loaded, the library stays loaded for the rest of the run, so a resolved function
// stays valid. Callers go on without the function when they get an error.

#include "OfficeBridge.h"

#include "platform/Result.h"

class OfficeBridgeLoader
{
public:
    static Result<GetShapeNodePointsFunction> getShapeNodePoints();
    static Result<IsScreenKeyboardActiveFunction> isScreenKeyboardActive();
};
