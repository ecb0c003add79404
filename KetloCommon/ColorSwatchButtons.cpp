#include "ColorSwatchButtons.h"

#include <QVariant>

namespace Vorin::Common::ColorSwatches {

namespace {
constexpr char kButtonColor[] = "ButtonColor";
} // namespace

void makeSwatch(SvgToolButton* button, const QColor& colour)
{
    button->setColorType(SvgToolButton::Color);
    button->setIconOffset(3);
    button->setIconInset(6);
    button->setIconColor(colour.name());
    button->setFocusPolicy(Qt::NoFocus);
    setSwatchColor(button, colour);
}

void setSwatchColor(QObject* button, const QColor& colour)
{
    button->setProperty(kButtonColor, QVariant::fromValue(colour));
}

QColor swatchColor(const QObject* button)
{
    // A value that is not a colour reads as an invalid colour.
    return button ? button->property(kButtonColor).value<QColor>() : QColor();
}

} // namespace Vorin::Common::ColorSwatches
