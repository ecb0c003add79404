#pragma once
// The payload of a tool dragged out of a panel onto the board: the common tool drag of the suite's
// programs (the format "KtToolsFormWidget-tools" with the dragged button's what's-this text).

#include "ToolDrag.h"

namespace KtToolDrag = Vorin::Common::ToolDrag;
