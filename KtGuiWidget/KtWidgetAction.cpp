/*
 * Keeps the content of a menu row in the action and builds a widget from it on each createWidget
 * call. Hover changes go only to the newest row, while a new picture is also stored for rows built
 * later.
 */
#include "KtWidgetAction.h"

#include "KtMenuItem.h"

#include <QPointer>

struct KtWidgetAction::Private
{
    QPixmap pixmap;
    QString text;
    bool hasArrow = false;
    // The row most recently built; Qt's widget action owns and deletes the rows it built.
    QPointer<KtMenuItem> row;
};

KtWidgetAction::KtWidgetAction(QPixmap pixmap, QString text, bool hasArrow, QObject* parent)
    : QWidgetAction(parent)
    , d(std::make_unique<Private>())
{
    d->pixmap = pixmap;
    d->text = text;
    d->hasArrow = hasArrow;
}

KtWidgetAction::KtWidgetAction(QObject* parent)
    : QWidgetAction(parent)
    , d(std::make_unique<Private>())
{
}

KtWidgetAction::~KtWidgetAction() = default;

QWidget* KtWidgetAction::createWidget(QWidget* parent)
{
    // The row receives the enabled state as it is at this moment.
    d->row = new KtMenuItem(d->pixmap, d->text, d->hasArrow, isEnabled(), parent);
    return d->row;
}

void KtWidgetAction::setEnter(bool enter)
{
    // The guarded pointer is also null once Qt has deleted the row.
    if (!d->row)
        return;
    d->row->setHover(enter);
    d->row->repaint();
}

void KtWidgetAction::setPixmap(QPixmap pixmap)
{
    d->pixmap = pixmap;
    if (d->row)
        d->row->setPixmap(pixmap);
}
