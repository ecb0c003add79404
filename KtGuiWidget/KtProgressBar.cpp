/*
 * Behaves as a plain QProgressBar until setCustomStyle loads the style sheet from the resources.
 */
#include "KtProgressBar.h"

#include "KtStyleSheetResource.h"

KtProgressBar::KtProgressBar(QWidget* parent)
    : QProgressBar(parent)
{
}

void KtProgressBar::setCustomStyle()
{
    setStyleSheet(KtStyleSheetResource::read(QStringLiteral(":resources/qss/QProgressBar.qss")));
}
