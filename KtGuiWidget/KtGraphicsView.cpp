/*
 * Forwards the parent to QGraphicsView and adds no behaviour.
 */
#include "KtGraphicsView.h"

KtGraphicsView::KtGraphicsView(QWidget* parent)
    : QGraphicsView(parent)
{
}
