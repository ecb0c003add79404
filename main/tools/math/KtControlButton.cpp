/*
 * Builds handle buttons whose picture comes either from a file, sized by the screen scale factor,
 * or from an SVG rendered to a square image on a button its parent owns.
 */
#include "tools/math/KtControlButton.h"

#include "utils/ScreenScale.h"
#include "KtSvgTransformPng.h"

KtControlButton::KtControlButton(QWidget* parent)
    : InstrumentHandle(Backing::TakesPointer, parent)
{
}

void KtControlButton::loadImage(const QString& path)
{
    setImageFile(path, getScreenScaleFactor());
}

KtControlButton* KtControlButton::handle(QWidget* parent, const char* picture)
{
    auto* button = new KtControlButton(parent);
    const int side = scaledSingle(25);
    button->setImage(KtSvgTransformPng::instance()->toImage(QString::fromLatin1(picture), QSize(side, side)));
    button->show();
    return button;
}
