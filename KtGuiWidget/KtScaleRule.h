#pragma once
// The screen scaling rule, which the styled widgets and the board program call KtScaleRule. It lives
// in the common utility library because the tool programs, which do not link this library, follow
// the same arithmetic.

#include "ScaleRule.h"

namespace KtScaleRule = Vorin::Common::ScaleRule;
