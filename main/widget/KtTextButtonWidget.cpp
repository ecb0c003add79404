/*
 * Builds the picture button around a plain QToolButton and switches its two corner badges. Types 1
 * and 2 each hide the other badge, so one badge at most shows after a call with 0, 1 or 2.
 */
#include "widget/KtTextButtonWidget.h"

#include "widget/UiKitConstants.h"

#include <QLabel>
#include <QToolButton>

namespace {

// Type 0 shrinks a badge to 0 x 0, so the size has to be set again here or show() would bring up
// nothing.
void showBadge(QToolButton* badge, const char* iconPath)
{
    badge->setFixedSize(21, 21);
    badge->setIconSize(QSize(21, 21));
    badge->setIcon(QIcon(QLatin1String(iconPath)));
    badge->show();
}

} // namespace

KtTextButtonWidget::KtTextButtonWidget(QWidget* parent)
    : KtTextButtonBase(new QToolButton, parent)
{
}

void KtTextButtonWidget::setTextFixedSize(const QSize& size)
{
    caption()->setFixedSize(size);
    caption()->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void KtTextButtonWidget::setBadgeType(int type)
{
    switch (type) {
    case 0:
        for (QToolButton* badge : {getAddButton(), getDeleteButton()}) {
            badge->setFixedSize(0, 0);
            badge->setIcon(QIcon());
            badge->hide();
        }
        break;
    case 1:
        showBadge(getAddButton(), UiKit::kAddBadgePng);
        getDeleteButton()->hide();
        break;
    case 2:
        getAddButton()->hide();
        showBadge(getDeleteButton(), UiKit::kDeleteBadgePng);
        break;
    default:
        break;
    }
}
