/*
 * Rows are KtWidgetAction objects added like ordinary actions, and the hover mark is moved by the
 * caller.
 */
#include "KtMenu.h"

#include "KtWidgetAction.h"

KtMenu::KtMenu(QWidget* parent)
    : QMenu(parent)
{
    setObjectName(QStringLiteral("KtMenu"));
}

KtWidgetAction* KtMenu::addWidgetAction(QPixmap pixmap, QString text, bool hasArrow)
{
    auto* action = new KtWidgetAction(pixmap, text, hasArrow, nullptr);
    addAction(action);
    return action;
}

void KtMenu::changeHoverState(KtWidgetAction* action, QList<KtWidgetAction*> actions)
{
    // Passing null as the action clears the mark on the whole list.
    for (KtWidgetAction* each : actions)
        each->setEnter(each == action);
}
