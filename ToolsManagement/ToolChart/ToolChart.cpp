#include "ToolChart.h"

ToolChart::ToolChart(const WebToolConfig& config, const QString& languageId, QWidget* parent)
    : WebToolWindow(kind(), config, languageId, parent)
{
}

WebToolKind ToolChart::kind()
{
    // Zoomed with the screen, 9 design pixels more height above factor 1; its charts go to the board.
    return WebToolKind{KtWebkitsTool::Chart, true, 9, true, false,
                       QT_TRANSLATE_NOOP("WebToolWindow", "Chart")};
}
