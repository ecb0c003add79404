/*
 * Each call is forwarded to the shared utility classes, which do the work; only the lock picture's
 * fade and position are worked out here. The namespace-level functions keep no state between
 * calls, so they need no order.
 */
#include "KtGuiFunctions.h"

#include "CommonUtils.h"
#include "GuiUtils.h"

#include <QPointF>

using Vorin::Common::CommonUtils;
using Vorin::Common::GuiUtils;

namespace {
// pixmapAddLock's fade, in single precision as the faded alphas are defined (255 gives 76).
constexpr float kLockFade = 0.3f;
// Distance in picture pixels from the right and bottom edges to the point handed over; it stays
// the same for large and small pictures.
constexpr int kLockInset = 18;
} // namespace

void showTabTip()
{
    // The class qualifier matters: a bare showTabTip() here would call this very function again
    // without end.
    CommonUtils::showTabTip();
}

bool closeTabTip()
{
    return CommonUtils::closeTabTip();
}

QPixmap reversePixmap(QPixmap pixmap)
{
    return GuiUtils::mirroredPixmap(pixmap, true, false);
}

QImage adjustBrightness(const QImage& image, bool unlimited, double factor)
{
    return GuiUtils::adjustBrightness(image, unlimited, factor);
}

QPixmap pixmapAddLock(QPixmap pixmap, QPixmap lock)
{
    // A picture of 200 by 100 gives the point (182, 82). A side shorter than 18 pixels gives a
    // negative coordinate.
    const QPointF corner(pixmap.width() - kLockInset, pixmap.height() - kLockInset);
    return GuiUtils::pixmapAddPixmap(pixmap, kLockFade, lock, corner);
}

QPixmap pixmapAddText(QString imagePath, QString text, bool lower)
{
    return GuiUtils::pixmapAddText(imagePath, text, lower);
}

QImage adjustHue(const QImage& image, const QColor& from, const QColor& to, unsigned int tolerance)
{
    return GuiUtils::adjustHue(image, from, to, tolerance);
}

void drawBkgImage(QPainter& painter, const QRect& rect, int cornerWidth, int cornerHeight,
                  const QImage& image)
{
    GuiUtils::drawBkgImage(painter, rect, cornerWidth, cornerHeight, image);
}

void drawBkgImage(QPainter& painter, const QRect& rect, int cornerWidth, int cornerHeight,
                  const QImage& image, int left, int top, int right, int bottom)
{
    GuiUtils::drawBkgImage(painter, rect, cornerWidth, cornerHeight, image, left, top, right, bottom);
}

void drawBkgImage(QPainter& painter, const QRect& rect, int cornerWidth, int cornerHeight,
                  const QString& imagePath)
{
    GuiUtils::drawBkgImage(painter, rect, cornerWidth, cornerHeight, imagePath);
}
