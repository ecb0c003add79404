/*
 * Copies a widget file's settings into the engine's record; read() fetches them from KtWebkitsTool
 * and uses fromConfig for the copy.
 */
#include "ktpageresourcewidget/KtWebToolInfo.h"

#include "KtWebkitsTool.h"

namespace KtWebToolInfo {

WebWidgetInfo fromConfig(const WebToolConfig& config)
{
    WebWidgetInfo info;
    info.folderPath = config.folderPath;
    info.pagePath = config.pagePath;
    // Names differ here: relativePagePath fills relativePath, and source fills pageFile.
    info.relativePath = config.relativePagePath;
    info.pageFile = config.source;
    info.width = config.pageWidth;
    info.height = config.pageHeight;
    info.resizable = config.resizable;
    return info;
}

WebWidgetInfo read(unsigned webToolType)
{
    return fromConfig(KtWebkitsTool::instance()->readWidgetConfig(webToolType));
}

} // namespace KtWebToolInfo
