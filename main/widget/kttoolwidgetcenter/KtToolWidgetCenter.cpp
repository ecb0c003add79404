/*
 * Records the marked mode tool and, only for the select tool with apply true, has the mode service
 * switch the main board; without an application or service it just records.
 */
#include "widget/kttoolwidgetcenter/KtToolWidgetCenter.h"

#include "IApplication.h"
#include "QUIControls.h"
#include "service/ModeService.h"

KtToolWidgetCenter::KtToolWidgetCenter(IApplication* app, QWidget* parent)
    : QWidget(parent)
    , m_pApp(app)
{
}

void KtToolWidgetCenter::selectModeTool(int toolId, bool apply)
{
    m_nModeToolId = toolId;
    if (!apply || toolId != static_cast<int>(QUIControls::Select))
        return;
    if (ModeService* modeService = m_pApp ? m_pApp->getModeService() : nullptr)
        modeService->onSelect(Q_CANVAS_ENUM::SceneDisplay_Main);
}
