/*
 * Hands one drag button to the shared base and also keeps it under its own type; the public
 * constructor delegates to the private one so that both get the same object.
 */
#include "widget/KtDragTextButtonWidget.h"

#include "widget/KtDragToolButton.h"

#include <QLabel>

KtDragTextButtonWidget::KtDragTextButtonWidget(QWidget* parent)
    : KtDragTextButtonWidget(new KtDragToolButton, parent)
{
}

KtDragTextButtonWidget::KtDragTextButtonWidget(KtDragToolButton* button, QWidget* parent)
    : KtTextButtonBase(button, parent)
    , m_dragButton(button)
{
}

void KtDragTextButtonWidget::setTextFixedSize(const QSize& size)
{
    caption()->setFixedSize(size);
}
