#include "KtTextEdit.h"

#include <QContextMenuEvent>
#include <QList>
#include <QMenu>
#include <QPointer>

struct KtTextEdit::Private
{
    QList<QPointer<QAction>> addedActions;
};

KtTextEdit::KtTextEdit(QWidget* parent)
    : QTextEdit(parent)
    , d(std::make_unique<Private>())
{
}

KtTextEdit::KtTextEdit(const QString& text, QWidget* parent)
    : QTextEdit(text, parent)
    , d(std::make_unique<Private>())
{
}

KtTextEdit::~KtTextEdit() = default;

void KtTextEdit::addMenuItem(QAction* action)
{
    if (action)
        d->addedActions.append(action);
}

void KtTextEdit::contextMenuEvent(QContextMenuEvent* event)
{
    // The standard entries are built for each menu: their enabled states (Copy, Paste, Undo ...)
    // are taken when a menu is built, so a menu kept from the first right click would go on
    // offering what the edit could do back then.
    std::unique_ptr<QMenu> menu(createStandardContextMenu(event->pos()));
    for (const QPointer<QAction>& action : d->addedActions) {
        if (action)
            menu->addAction(action);
    }
    menu->exec(event->globalPos());
}
