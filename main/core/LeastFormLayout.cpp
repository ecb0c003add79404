/*
 * Builds a column of title row and stretch; the stretch takes the remaining height and so keeps
 * the title at the top.
 */
#include "core/LeastFormLayout.h"

#include "widget/KtFadesWidget.h"
#include "widget/KtListBaseWidget.h"
#include "widget/KtWidget.h"

#include <QBoxLayout>

void layOutTitleOnly(KtFadesWidget* popup, const QString& title)
{
    auto* column = new QVBoxLayout;
    column->addLayout(popup->getTitleLayout());
    column->addStretch();
    // Qt refuses a second layout on a widget, so this works once per popup.
    popup->getMainWidget()->setLayout(column);
    popup->setTitle(title);
}

void layOutTitleOnly(KtListBaseWidget* panel, const QString& title, int position, int buttonType)
{
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    column->addLayout(panel->getTitleLayout(title, 50, position, buttonType));
    column->addStretch();
}
