/*
 * Places the logo button on the upper arc and makes a click on it leave the first desktop mode,
 * which is looked up through the base class at the time of the click.
 */
#include "deskmode/KtCircleArcTop.h"

#include "core/ProgramFlags.h"
#include "deskmode/KtDesktopMode.h"
#include "widget/KtButtonFactory.h"
#include "widget/KtSvgToolButton.h"

#include "KtGuiWidget/KtVBoxLayout.h"

KtCircleArcTop::KtCircleArcTop(IApplication* app, QWidget* parent)
    : KtColumnArc(app, QStringLiteral(":/svg/images/svg/desktop/top.svg"), parent)
{
    m_pLogo = createSvgToolButton(QStringLiteral(":/svg/images/svg/desktop/sprel.svg"), 54, 54);
    connect(m_pLogo, &QToolButton::clicked, this, &KtCircleArcTop::on_board_slot);
    auto* column = new KtVBoxLayout(this);
    // The side margin changes sides with the reading direction: 44 on the right, or 49 on the
    // left.
    if (rightToLeftFlag)
        column->set4KContentsMargins(0, 0, 44, 0);
    else
        column->set4KContentsMargins(49, 0, 0, 0);
    column->addSpacing(10);
    column->addWidget(m_pLogo);
}

void KtCircleArcTop::on_board_slot()
{
    // Null when another desktop mode is set; the click then does nothing.
    if (KtDesktopMode* mode = desktopMode())
        mode->leaveDesktopMode();
}
