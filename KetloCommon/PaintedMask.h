#pragma once
// The shape of a translucent tool window that is not a rectangle (the round faces of the clock and
// the stopwatch). Where no compositing manager composes the window over the desktop, its
// unpainted pixels come out black, as square corners around the face: the window then keeps only
// the pixels it paints (its children's included) as its mask. With one it has no mask. The window
// calls it whenever its shape may have changed (shown, resized); it paints itself once for it.

#include "KetloCommonExport.h"

#include <QRegion>

class QWidget;

class KETLOCOMMON_EXPORT PaintedMask
{
public:
    static void follow(QWidget& window);
    // The pixels the window paints now, from a picture of it: those at least half opaque.
    static QRegion paintedPixels(QWidget& window);
};
