#include "ToolFunction.h"

ToolFunction::ToolFunction(const WebToolConfig& config, const QString& languageId, QWidget* parent)
    : WebToolWindow(kind(), config, languageId, parent)
{
}

WebToolKind ToolFunction::kind()
{
    // The page at its design size on every screen, not zoomed.
    return WebToolKind{KtWebkitsTool::Function, false, 0, false, false,
                       QT_TRANSLATE_NOOP("WebToolWindow", "Function plot")};
}
