#pragma once
// What the magnifier's controls look like, in every program that shows a magnifier: the pictures of
// its buttons and hint (each program has its own resources), the icon-only buttons' size and style,
// and the zoom slider's size and range. No link, no tool framework.

#include "ScreenRule.h"

#include <QSize>
#include <QString>

struct MagnifierPictures
{
    QString close;
    QString square;    // the shape button while the lens is round: what a click gives
    QString ellipse;   // ... while it is square
    QString dark;      // the background button on the snapshot
    QString light;     // ... on black
    QString setting;
    QString prohibit;  // the unlock hint's sign

    QString shapeButton(bool round) const { return round ? square : ellipse; }
    QString darkButton(bool dark) const { return dark ? light : this->dark; }
};

namespace MagnifierControls {

// The zoom slider's range and start value: zoom = value x 3 / 100, so 0.99 to 3, 1.5 at start.
inline constexpr int kSliderMinimum = 33;
inline constexpr int kSliderMaximum = 100;
inline constexpr int kSliderStart = 50;

inline QSize iconSize(const Vorin::Common::ScreenRule& rule)
{
    return QSize(rule.single(24), rule.single(24));
}

inline QSize sliderSize(const Vorin::Common::ScreenRule& rule)
{
    return QSize(rule.width(150), rule.height(30));
}

// The light round-cornered face of the buttons; the corner radius keeps its fraction.
inline QString buttonStyleSheet(const Vorin::Common::ScreenRule& rule)
{
    return QStringLiteral("background-repeat: no-repeat;background-position:center;border:none;"
                          "background-color:rgb(224,224,209);border-radius:%1px;border-style:solid;")
        .arg(rule.singleF(4));
}

} // namespace MagnifierControls
