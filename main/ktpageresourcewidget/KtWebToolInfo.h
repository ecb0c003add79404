#pragma once
// The board program's web applications (types 3 "Categorize", 4 "Mapping", 5 "Match 2" of the
// shared widget-file reader) as the engine's web-widget record that ModeService::insertWebWidget
// puts on a page.

#include "canvas/WebWidgetInfo.h"

struct WebToolConfig;

namespace KtWebToolInfo {

// The record of a widget file; an empty record (sizes -1) gives the engine's defaults.
WebWidgetInfo fromConfig(const WebToolConfig& config);
// KtWebkitsTool's record of `webToolType`, read now.
WebWidgetInfo read(unsigned webToolType);

} // namespace KtWebToolInfo
