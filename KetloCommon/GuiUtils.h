#pragma once
// Image and painting functions shared by the board program, the styled widget library and the
// tool programs. Each returns a new picture and leaves its inputs as they are; a null input gives
// a null result, and nothing is reported. Pixels are worked one by one: these are for icons,
// cursors and frame pictures, not for page-sized images.

#include "KetloCommonExport.h"

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QPointF>
#include <QString>

class QPainter;
class QRect;

namespace Vorin {
namespace Common {

class KETLOCOMMON_EXPORT GuiUtils
{
public:
    // Nine-slice drawing: the picture and the target are each cut into three columns and three
    // rows; corners keep their size, edges stretch along their edge, the centre both ways. Only
    // the rectangle's size counts: the target starts at the painter's origin.
    static void drawBkgImage(QPainter& painter, const QRect& rect, int cornerWidth, int cornerHeight,
                             const QImage& image);
    // The same with the picture cut at its own insets (left, top, right, bottom) while the target
    // keeps cornerWidth and cornerHeight.
    static void drawBkgImage(QPainter& painter, const QRect& rect, int cornerWidth, int cornerHeight,
                             const QImage& image, int left, int top, int right, int bottom);
    // The first form with the picture read from a file; a file that cannot be read draws nothing.
    static void drawBkgImage(QPainter& painter, const QRect& rect, int cornerWidth, int cornerHeight,
                             const QString& imagePath);

    // A copy with an antialiased rounded-rectangle outline inside the picture's edges.
    static QImage drawRoundedSelectFrame(const QImage& image, const QColor& colour, int width,
                                         qreal xRadius, qreal yRadius);
    // An ARGB32 copy whose pixels with a hue within `tolerance` degrees of from's are moved from
    // `from` towards `to` in hue, saturation and lightness; every pixel keeps its alpha.
    static QImage adjustHue(const QImage& image, const QColor& from, const QColor& to, uint tolerance);
    // An ARGB32 copy with the HSL lightness of each visible pixel times `factor`, capped at 1
    // unless `unlimited`; a pixel whose lightness would leave the range keeps its colour.
    static QImage adjustBrightness(const QImage& image, bool unlimited, qreal factor);
    // An ARGB32 copy with each alpha truncated to factor x alpha; above 1 only the low 8 bits stay.
    static QImage adjustAlpha(const QImage& image, qreal factor);
    static QPixmap mirroredPixmap(const QPixmap& pixmap, bool horizontal, bool vertical);
    // The base faded by adjustAlpha(alpha), with the overlay drawn over it at `position`.
    static QPixmap pixmapAddPixmap(const QPixmap& base, qreal alpha, const QPixmap& overlay,
                                   const QPointF& position);
    // The picture read from the file with the text centred on it in bold red Arial 10 pt, one
    // pixel to the right and, when `lower`, three pixels lower; null when the file cannot be read.
    static QPixmap pixmapAddText(const QString& imagePath, const QString& text, bool lower);
};

} // namespace Common
} // namespace Vorin
