/*
 * Shows two buttons, of which one is marked as selected, and turns a click into a signal for the
 * owner. Each click handler sets the title, moves the mark and then emits; the erasing itself is
 * left to whoever is connected.
 */
#include "Camera/KtClearPanel.h"

#include "widget/KtButtonFactory.h"
#include "widget/KtSvgToolButton.h"
#include "widget/KtWidget.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

constexpr char kPixelEraserSvg[] = ":/svg/images/svg/toolbar/eraser.svg";
constexpr char kClearSvg[] = ":/svg/images/svg/eraser/clear.svg";
constexpr char kEraserSelectedSvg[] = ":/svg/images/svg/select2.svg";

} // namespace

KtClearPanel::KtClearPanel(QWidget* parent)
    : KtFadesWidget(parent)
{
    // Both buttons must exist and be connected before the click at the end, whose handler changes
    // the state of both.
    m_pPixelButton = createSvgToolButton(QLatin1String(kPixelEraserSvg), QLatin1String(kEraserSelectedSvg), 64, 64);
    m_pClearButton = createSvgToolButton(QLatin1String(kClearSvg), QLatin1String(kEraserSelectedSvg), 64, 64);
    connect(m_pPixelButton, &QAbstractButton::clicked, this, &KtClearPanel::onPixelBtn);
    connect(m_pClearButton, &QAbstractButton::clicked, this, &KtClearPanel::onClearBtn);
    auto* row = new QHBoxLayout;
    row->addWidget(m_pPixelButton);
    row->addWidget(m_pClearButton);

    auto* outer = new QVBoxLayout;
    outer->setContentsMargins(0, 6, 0, 0);
    outer->addLayout(getTitleLayout());
    outer->addLayout(row);
    outer->addStretch();
    getMainWidget()->setLayout(outer);
    resize(kDesignWidth, kDesignHeight);
    // The popup starts in the pixel eraser's state; nothing is connected yet to hear it.
    m_pPixelButton->click();
}

// Keeps a copy for title() beside the text handed to the base class.
void KtClearPanel::setTitleText(const QString& title)
{
    m_title = title;
    setTitle(title);
}

void KtClearPanel::onPixelBtn()
{
    setTitleText(tr("Pixel"));
    m_pClearButton->setSelectedState(false);
    m_pPixelButton->setSelectedState(true);
    emit pixelEraser();
    update();
}

// Emits at every click, also when this button is already selected, so the marks can be cleared
// again and again.
void KtClearPanel::onClearBtn()
{
    setTitleText(tr("ClearObject"));
    m_pClearButton->setSelectedState(true);
    m_pPixelButton->setSelectedState(false);
    emit clearEraser();
    update();
}
