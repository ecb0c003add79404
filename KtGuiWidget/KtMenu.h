#pragma once
// A menu whose rows are small painted widgets (picture, caption, optional sub-menu arrow) instead of
// standard menu items. Clicking a row still triggers its action.

#include "KtGuiWidgetExport.h"

#include <QList>
#include <QMenu>

class KtWidgetAction;

class KTGUIWIDGET_EXPORT KtMenu : public QMenu
{
    Q_OBJECT

public:
    explicit KtMenu(QWidget* parent = nullptr);

    // Adds a row. The menu does not own the returned action: the caller keeps it as long as the
    // menu shows it, connects its triggered(bool) and may give it a sub-menu with setMenu.
    KtWidgetAction* addWidgetAction(QPixmap pixmap, QString text, bool hasArrow);
    // Marks `action` as the row under the pointer and every other action of `actions` as not.
    void changeHoverState(KtWidgetAction* action, QList<KtWidgetAction*> actions);
};
