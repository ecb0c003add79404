/*
 * Passes each image path on together with the single factor current at that call.
 */
#include "KtControlButton.h"

#include "ToolScale.h"

KtControlButton::KtControlButton(QWidget* parent)
    : InstrumentHandle(Backing::Transparent, parent)
{
}

void KtControlButton::setImage(const QString& path)
{
    setImageFile(path, singleFactor());
}
