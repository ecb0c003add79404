#include "ToolChemistry.h"

ToolChemistry::ToolChemistry(const WebToolConfig& config, const QString& languageId, QWidget* parent)
    : WebToolWindow(kind(), config, languageId, parent)
{
}

WebToolKind ToolChemistry::kind()
{
    // Zoomed with the screen, 2 design pixels more height above factor 1; each load is logged.
    return WebToolKind{KtWebkitsTool::Chemistry, true, 2, false, true,
                       QT_TRANSLATE_NOOP("WebToolWindow", "Chemistry")};
}
