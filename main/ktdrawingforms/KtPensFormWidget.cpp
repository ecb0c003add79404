#include "ktdrawingforms/KtPensFormWidget.h"

#include "pen/DrawingStateMgr.h"
#include "core/IApplication.h"
#include "core/LeastFormLayout.h"
#include "core/SprelProNotBuiltYet.h"
#include "service/ModeService.h"

KtPensFormWidget::KtPensFormWidget(IApplication* app, int mode, QWidget* parent)
    : KtFadesWidget(parent)
    , m_pApp(app)
    , m_nMode(mode)
{
    showNailButton();
    layOutTitleOnly(this, tr("Pens"));
}

void KtPensFormWidget::hideIfNotNailed()
{
    if (!isNailed())
        hide();
}

void KtPensFormWidget::applyPenState(int, int)
{
    const DrawingState& state = m_nMode == 1 ? normalState : desktopState;
    ModeService* modes = m_pApp ? m_pApp->getModeService() : nullptr;
    if (state.currentTool != DrawingTool::Pens || !modes)
        return;
    const auto board = m_nMode == 1 ? Q_CANVAS_ENUM::SceneDisplay_Main : Q_CANVAS_ENUM::SceneDisplay_Desktop;
    switch (state.penType) {
    case PenType::Highlighter: modes->onHighlighter(state.highlighterPen.color(), state.highlighterPen.width(), board); break;
    case PenType::LaserPen: modes->onLaserPen(state.laserPen.color(), state.laserPen.width(), board); break;
    case PenType::WritingBrush: modes->onWritingBrush(state.writingBrushPen.color(), state.writingBrushPen.width(), board); break;
    default: modes->onPencil(state.pen.color(), state.pen.width(), board); break;
    }
}

void KtPensFormWidget::updatePenButtons()
{
    logNotBuiltYet("KtPensFormWidget::updatePenButtons");
}
