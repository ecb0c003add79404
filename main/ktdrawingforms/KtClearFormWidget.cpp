/*
 * Turns clicks and slider moves into eraser settings and hands them to the board. The slots first
 * write the choice into the shared drawing-state record; applyEraserState() then reads it back,
 * calls the mode service and sets title, slider and button marks from it. Because that refresh
 * moves the slider, m_bApplying keeps the slider's signal from starting a second round. While
 * another tool is current, kind and size are just stored.
 */
#include "ktdrawingforms/KtClearFormWidget.h"

#include "core/IApplication.h"
#include "core/ProgramFlags.h"
#include "ktdrawingforms/DrawingFormsLog.h"
#include "pen/DrawingStateMgr.h"
#include "service/ModeService.h"
#include "utils/ScreenScale.h"
#include "widget/KtButtonFactory.h"
#include "widget/KtSvgToolButton.h"
#include "widget/KtWidget.h"

#include "KtGuiWidget/KtSlider.h"

#include <QHBoxLayout>
#include <QToolTip>
#include <QVBoxLayout>

namespace {

constexpr int kEraserCommandOffset = 15;   // command id = eraser kind + 15
constexpr int kStartSize = 100;

} // namespace

// Resets the eraser of both modes, whichever mode the popup is for. The catalogue must be filled
// before createLayout(), which takes the button pictures from it.
KtClearFormWidget::KtClearFormWidget(IApplication* app, int mode, QWidget* parent)
    : KtFadesWidget(parent)
    , m_pApp(app)
    , m_nMode(mode)
{
    for (DrawingState* state : {&DrawingStateMgr::instance()->normal(), &DrawingStateMgr::instance()->desktop()}) {
        state->eraserType = EraserKind::Pixel;
        state->eraserWidth = kStartSize;
        state->eraserHeight = kStartSize;
    }
    if (m_pApp)
        m_catalogue = m_pApp->getButtonInfos();
    createLayout();
}

// Mode 1 is the board; every other value means the desktop. The reference is to the shared record,
// so a write here is what its other readers see next.
DrawingState& KtClearFormWidget::record() const
{
    return m_nMode == 1 ? DrawingStateMgr::instance()->normal() : DrawingStateMgr::instance()->desktop();
}

void KtClearFormWidget::setTitleText(const QString& title)
{
    m_title = title;
    setTitle(title);
}

void KtClearFormWidget::createLayout()
{
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    for (int kind = EraserKind::Pixel; kind <= EraserKind::ClearPage; ++kind) {
        const int id = kind + kEraserCommandOffset;
        const ButtonInfo info = m_catalogue.value(id);
        KtSvgToolButton* button = createSvgToolButton(info.iconPath, info.secondIconPath, 64, 64);
        connect(button, SIGNAL(clicked()), this, SLOT(on_eraser_slot()));
        m_eraserButtons.insert(kind, qMakePair(id, button));
        row->addWidget(button);
    }
    m_pSlider = new KtSlider(Qt::Horizontal);
    m_pSlider->set4KFixedSize(120, 30);
    m_pSlider->setRange(1, 300);
    m_pSlider->setCustomStyle(rightToLeftFlag);
    // Connected after setRange(): a value moved by the new range would otherwise reach the slot
    // and overwrite the start size.
    connect(m_pSlider, SIGNAL(valueChanged(int)), this, SLOT(on_pixelvaluechanged_slot(int)));
    // Position 1 puts the slider right after the pixel eraser, whose size it sets.
    row->insertWidget(1, m_pSlider);

    auto* outer = new QVBoxLayout;
    outer->setContentsMargins(0, 0, 0, int(5 * getScreenHeightFactor()));
    outer->addLayout(getTitleLayout());
    outer->addLayout(row);
    getMainWidget()->setLayout(outer);
}

void KtClearFormWidget::applyEraserState()
{
    DrawingState& state = record();
    ModeService* modes = m_pApp ? m_pApp->getModeService() : nullptr;
    if (state.currentTool != DrawingTool::Eraser || !modes)
        return;
    m_bApplying = true;
    m_pSlider->setValue(state.eraserWidth);
    const auto board = m_nMode == 1 ? Q_CANVAS_ENUM::SceneDisplay_Main : Q_CANVAS_ENUM::SceneDisplay_Desktop;
    // Copied because clearing puts m_lastErasingKind back into the record, while the check and the
    // signal below still need the kind that was applied.
    const int kind = state.eraserType;
    switch (kind) {
    case EraserKind::Pixel:
        m_lastErasingKind = kind;
        setTitleText(m_catalogue.value(kind + kEraserCommandOffset).caption);
        modes->onPixelEraser(state.eraserWidth > 0 ? state.eraserWidth : kDefaultPixelEraserSize, board);
        break;
    case EraserKind::Object:
        m_lastErasingKind = kind;
        setTitleText(m_catalogue.value(kind + kEraserCommandOffset).caption);
        modes->onObjectEraser(board);
        break;
    case EraserKind::ClearPage:
        close();
        modes->clearCurrentSlide(board, true);
        state.eraserType = m_lastErasingKind;
        break;
    default: break;
    }
    m_bApplying = false;
    // An unknown kind has no command id to report. The flag is already down again, so the slider
    // keeps working.
    if (kind < EraserKind::Pixel || kind > EraserKind::ClearPage)
        return;
    emit on_changeeraserstate_signal(static_cast<QUIControls>(kind + kEraserCommandOffset));
    update();
    if (kind != EraserKind::ClearPage) {
        eraserButton(EraserKind::Pixel)->setSelectedState(kind == EraserKind::Pixel);
        eraserButton(EraserKind::Object)->setSelectedState(kind == EraserKind::Object);
    }
}

void KtClearFormWidget::on_eraser_slot()
{
    for (auto it = m_eraserButtons.cbegin(); it != m_eraserButtons.cend(); ++it) {
        KtSvgToolButton* button = it.value().second;
        if (button != sender()) {
            button->setSelectedState(false);
            continue;
        }
        const int kind = it.key();
        // Clearing is an action of the moment: stored under another tool, it would empty the page
        // unasked when the Eraser tool next becomes current.
        if (kind == EraserKind::ClearPage && record().currentTool != DrawingTool::Eraser) {
            qCInfo(lcDrawingForms) << "Clear page while the eraser is not the current tool: the click is dropped.";
            button->setSelectedState(false);
            continue;
        }
        record().eraserType = kind;
        applyEraserState();
        // Set here as well because applyEraserState() returns before the marks when the eraser is
        // not the current tool. Clear page ends unmarked.
        button->setSelectedState(kind != EraserKind::ClearPage);
    }
}

void KtClearFormWidget::on_pixelvaluechanged_slot(int value)
{
    if (m_bApplying)
        return;
    m_pSlider->setToolTip(QString::number(value));
    const QPoint origin = m_pSlider->mapToGlobal(QPoint(0, 0));
    // Moves the tip along with the value: on a slider 120 pixels wide, 150 gives int(60.2) = 60
    // pixels from the left edge, or 100 - 60 = 40 when right to left.
    const int along = int(m_pSlider->width() / 299.0 * value);
    const int x = rightToLeftFlag ? origin.x() + 100 - along : origin.x() + along;
    QToolTip::showText(QPoint(x, origin.y() + m_pSlider->height()), QString::number(value), m_pSlider);
    // One value for both sides keeps the eraser square.
    record().eraserWidth = value;
    record().eraserHeight = value;
    applyEraserState();
}
