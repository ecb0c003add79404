/*
 * Styling goes through the shared label look, and sizes are scaled with the Label group's screen
 * factors.
 */
#include "KtLabel.h"

#include "KtLabelLook.h"
#include "KtMeasuredScreen.h"
#include "KtScaledSize.h"

KtLabel::KtLabel(QWidget* parent, Qt::WindowFlags f)
    : QLabel(parent, f)
{
    KtLabelLook::applyDefault(this);
}

KtLabel::KtLabel(const QString& text, QWidget* parent, Qt::WindowFlags f)
    : QLabel(text, parent, f)
{
}

void KtLabel::setColor(QString color, QString background)
{
    // Replaces the whole style sheet, but a font set by the default look stays.
    KtLabelLook::applyColors(this, color, background);
}

void KtLabel::set4KFixedSize(int w, int h)
{
    KtScaledSize::setFixedSize(this, KtMeasuredScreen::factors(KtScreenGroup::Label), w, h);
}
