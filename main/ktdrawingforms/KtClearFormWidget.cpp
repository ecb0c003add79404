#include "ktdrawingforms/KtClearFormWidget.h"

#include "pen/DrawingStateMgr.h"
#include "core/IApplication.h"
#include "core/LeastFormLayout.h"
#include "core/SprelProNotBuiltYet.h"
#include "service/ModeService.h"

KtClearFormWidget::KtClearFormWidget(IApplication* app, int mode, QWidget* parent)
    : KtFadesWidget(parent)
    , m_pApp(app)
    , m_nMode(mode)
{
    layOutTitleOnly(this, tr("Eraser"));
}

void KtClearFormWidget::applyEraserState()
{
    const DrawingState& state = m_nMode == 1 ? normalState : desktopState;
    ModeService* modes = m_pApp ? m_pApp->getModeService() : nullptr;
    if (state.currentTool != DrawingTool::Eraser || !modes)
        return;
    const auto board = m_nMode == 1 ? Q_CANVAS_ENUM::SceneDisplay_Main : Q_CANVAS_ENUM::SceneDisplay_Desktop;
    switch (state.eraserType) {
    case EraserKind::Pixel: modes->onPixelEraser(state.eraserWidth > 0 ? state.eraserWidth : kDefaultPixelEraserSize, board); break;
    case EraserKind::Object: modes->onObjectEraser(board); break;
    default: logNotBuiltYet("KtClearFormWidget: clearing the page from the eraser popup"); break;
    }
}
