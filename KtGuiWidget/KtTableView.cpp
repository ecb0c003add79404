/*
 * Hands the parent to QTableView, whose behaviour stays unchanged.
 */
#include "KtTableView.h"

KtTableView::KtTableView(QWidget* parent)
    : QTableView(parent)
{
}
