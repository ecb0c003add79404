/*
 * Steps a zoom factor with three icon buttons and reports it by signal. Each click handler marks
 * its button as chosen, changes m_zoom, updates which step buttons are enabled, and then emits. A
 * step emits zoom with the new factor, whereas a reset emits only restore, so a listener has to
 * handle both signals.
 */
#include "Camera/KtZoomForm.h"

#include "widget/KtButtonFactory.h"
#include "widget/KtSvgTextButtonWidget.h"
#include "widget/KtSvgToolButton.h"
#include "widget/KtWidget.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

constexpr char kZoomOutSvg[] = ":/svg/images/svg/camera/zoomin.svg";
constexpr char kResetSvg[] = ":/svg/images/svg/camera/reset.svg";
constexpr char kZoomInSvg[] = ":/svg/images/svg/camera/zoomout.svg";
constexpr char kZoomSelectedSvg[] = ":/svg/images/svg/select1.svg";
// Far smaller than a step, so it absorbs rounding without disabling a button one step early.
constexpr double kZoomLimitTolerance = 0.00001;

} // namespace

KtZoomForm::KtZoomForm(QWidget* parent)
    : KtFadesWidget(parent)
{
    setTitle(tr("Zoom"));
    m_pZoomOut = createSvgIconButton(QLatin1String(kZoomOutSvg), QLatin1String(kZoomSelectedSvg), 64, 64);
    m_pReset = createSvgIconButton(QLatin1String(kResetSvg), QLatin1String(kZoomSelectedSvg), 64, 64);
    m_pZoomIn = createSvgIconButton(QLatin1String(kZoomInSvg), QLatin1String(kZoomSelectedSvg), 64, 64);
    auto* row = new QHBoxLayout;
    row->addWidget(m_pZoomOut);
    row->addWidget(m_pReset);
    row->addWidget(m_pZoomIn);

    auto* outer = new QVBoxLayout;
    outer->setContentsMargins(0, 6, 0, 0);
    outer->addLayout(getTitleLayout());
    outer->addLayout(row);
    outer->addStretch();
    getMainWidget()->setLayout(outer);

    connect(m_pZoomIn->getToolButton(), &QAbstractButton::clicked, this, &KtZoomForm::onZoomIn);
    connect(m_pReset->getToolButton(), &QAbstractButton::clicked, this, &KtZoomForm::onRestore);
    connect(m_pZoomOut->getToolButton(), &QAbstractButton::clicked, this, &KtZoomForm::onZoomOut);
    m_pReset->hide();
    resize(kDesignWidth, kDesignHeight);
}

void KtZoomForm::select(KtSvgTextButtonWidget* chosen)
{
    // One pass marks the chosen button and clears the other two.
    for (KtSvgTextButtonWidget* button : {m_pZoomOut, m_pReset, m_pZoomIn})
        button->setSelectedState(button == chosen);
}

void KtZoomForm::onZoomIn()
{
    select(m_pZoomIn);
    m_zoom += kStep;
    m_pReset->show();
    updateZoomButtons();
    emit zoom(m_zoom);
    update();
}

void KtZoomForm::onZoomOut()
{
    select(m_pZoomOut);
    m_zoom -= kStep;
    m_pReset->show();
    updateZoomButtons();
    emit zoom(m_zoom);
}

void KtZoomForm::onRestore()
{
    select(m_pReset);
    // Assigned rather than stepped back, which also drops the rounding gathered by earlier steps.
    m_zoom = 1.0;
    m_pReset->hide();
    updateZoomButtons();
    emit restore();
    update();
}

void KtZoomForm::updateZoomButtons()
{
    bool zoomIn = true;
    bool zoomOut = true;
    // Five steps down from 1 give about 0.4999999925; less 0.5 that is negative, so zooming out is
    // disabled. One step earlier the difference is about 0.1 and the button stays enabled.
    if (kMaximumZoom - m_zoom < kZoomLimitTolerance)
        zoomIn = false;
    else if (m_zoom - kMinimumZoom < kZoomLimitTolerance)
        zoomOut = false;
    m_pZoomIn->getToolButton()->setEnabled(zoomIn);
    m_pZoomOut->getToolButton()->setEnabled(zoomOut);
}
