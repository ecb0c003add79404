/*
 * Scales each axis by its own pixels per inch, so that ink widths and packet positions stay right
 * on a screen whose two axes differ.
 */
#include "InkUnits.h"

#include "platform/stylus/ScreenMetrics.h"

using Platform::Stylus::kHimetricPerInch;
using Platform::Stylus::mulDiv;
using Platform::Stylus::screenPixelsPerInch;

int himetricWidth(int pixels)
{
    const QSize ppi = screenPixelsPerInch();
    const int horizontal = mulDiv(kHimetricPerInch, pixels, ppi.width());
    const int vertical = mulDiv(kHimetricPerInch, pixels, ppi.height());
    // At 96 by 120 pixels per inch, 8 pixels give 212 and 169, so 190.
    return (horizontal + vertical) / 2;
}

int horizontalPixels(int himetric)
{
    return mulDiv(screenPixelsPerInch().width(), himetric, kHimetricPerInch);
}

int verticalPixels(int himetric)
{
    return mulDiv(screenPixelsPerInch().height(), himetric, kHimetricPerInch);
}

QPointF packetPosition(const qint32* packet)
{
    return QPointF(horizontalPixels(packet[0]), verticalPixels(packet[1]));
}
