#pragma once
// The score board's sizes: the 1920 x 1080 design values scaled by the screen rule of the program
// that shows it (its classroom services).

#include "ClassroomServices.h"

namespace ScoreScale {

inline const Vorin::Common::ScreenRule& rule()
{
    return Vorin::Common::classroomServices().rule;
}

inline int width(int value)
{
    return rule().width(value);
}

inline int height(int value)
{
    return rule().height(value);
}

inline int single(int value)
{
    return rule().single(value);
}

} // namespace ScoreScale
