#pragma once
// Which pictures the start-up splash shows, chosen from "startlogo" and "SoftVersion" of
// Lang/Config.ini and the design screen: 0 the neutral picture and 1 our own, both with the two
// animations (the large ones on a screen wider than 1920 pixels), 2 the partner's picture without
// animation, any other value nothing. A path to a resource that does not exist shows nothing.

#include <QString>

struct SplashPictures
{
    QString mainGif;
    QString secondGif;
    QString logo;   // SVG of the background picture; empty: none

    // widthFactor: the design screen's width factor (1 up to 1920 pixels).
    static SplashPictures choose(int startLogo, int softVersion, float widthFactor);
};
