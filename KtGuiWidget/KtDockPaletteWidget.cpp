/*
 * Turns a mode change into a show or hide by asking the derived page's own isVisibleInMode test.
 */
#include "KtDockPaletteWidget.h"

KtDockPaletteWidget::KtDockPaletteWidget(QWidget* parent)
    : QWidget(parent)
{
}

QPixmap KtDockPaletteWidget::iconEnable() const
{
    return QPixmap();
}

QPixmap KtDockPaletteWidget::iconDisable() const
{
    return QPixmap();
}

void KtDockPaletteWidget::slotChangeMode(eDockMode newMode)
{
    setVisible(isVisibleInMode(newMode));
}
