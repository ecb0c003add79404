/*
 * Draws stretched frames and makes changed copies of pictures. The recolouring functions hand a
 * per-pixel function to mapPixels, which converts to ARGB32 and writes into a fresh image. The
 * functions that paint work on a copy or a freshly read picture, passed through paintable where
 * its format may not accept a QPainter. Hue shifting goes from adjustHue through hslOf to
 * shiftedPixel in HSL parts of 0 to 1, though its window test uses whole degrees. No picture is
 * kept between calls.
 */
#include "GuiUtils.h"

#include <QImageReader>
#include <QLoggingCategory>
#include <QPainter>
#include <QRect>
#include <QStaticText>

#include <algorithm>
#include <cmath>
#include <limits>

// The category starts at info level, so adjustHue's debug lines appear when logging rules turn
// them on.
Q_LOGGING_CATEGORY(lcImage, "kt.common.image", QtInfoMsg)

namespace Vorin {
namespace Common {
namespace {

// QPainter cannot paint on palette and one-bit pictures; those are painted in full colour.
QImage paintable(QImage image)
{
    switch (image.format()) {
    case QImage::Format_Mono:
    case QImage::Format_MonoLSB:
    case QImage::Format_Indexed8:
        return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    default:
        return image;
    }
}

// An ARGB32 picture of the image's size whose pixels are `shift` of the image's, row by row from
// the top, each row from the left.
template <typename Shift>
QImage mapPixels(const QImage& image, Shift shift)
{
    // ARGB32 is not premultiplied, so a shift can change colour and alpha independently. A null
    // image has no rows, and the result is null too.
    const QImage source = image.convertToFormat(QImage::Format_ARGB32);
    QImage result(source.size(), QImage::Format_ARGB32);
    for (int y = 0; y < source.height(); ++y) {
        const QRgb* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        QRgb* out = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < source.width(); ++x)
            out[x] = shift(in[x]);
    }
    return result;
}

// factor x alpha truncated toward zero, of which only the low 8 bits remain.
int scaledAlpha(qreal factor, int alpha)
{
    const qreal product = std::trunc(factor * alpha);
    if (!std::isfinite(product))
        return 0;
    // fmod comes before the cast because a double beyond qint64's range has no defined conversion.
    // Factor 1.5 on alpha 200 gives 300, which leaves 44.
    return static_cast<int>(static_cast<qint64>(std::fmod(product, 256.0)) & 0xff);
}

// A hue bound in degrees brought back to the circle.
int wrapDegrees(int value)
{
    // 370 becomes 10 and -20 becomes 340; 360 itself stays 360.
    if (value > 360)
        return value % 360;
    if (value < 0)
        return 360 - ((-value) % 360);
    return value;
}

// Brings a hue, saturation or lightness sum back to 0..1: below 0 gives 0, above 1 loses whole
// units, at most eleven.
qreal unitRange(qreal value)
{
    if (value < 0)
        return 0;
    // 1.3 becomes 0.3, while exactly 1 stays 1, so full saturation or lightness does not drop to
    // 0.
    for (int i = 0; i < 11 && value > 1; ++i)
        value -= 1;
    return value;
}

// False for NaN as well, since both comparisons fail.
bool inUnitRange(qreal value)
{
    return value >= 0 && value <= 1;
}

// Parts run from 0 to 1; the hue is -1 for a grey, which has none.
struct Hsl
{
    qreal hue;
    qreal saturation;
    qreal lightness;
};

Hsl hslOf(const QColor& colour)
{
    Hsl hsl{};
    colour.toHsl().getHslF(&hsl.hue, &hsl.saturation, &hsl.lightness);
    return hsl;
}

// The pixel moved from `from` towards `to`; the pixel as it is when the move leaves the colour range.
QRgb shiftedPixel(QRgb pixel, const Hsl& from, const Hsl& to)
{
    const Hsl own = hslOf(QColor(pixel));   // alpha ignored

    // Hue moves by the difference and wraps past 1: own 0.5, from 0.1 and to 0.9 sum to 1.3, which
    // becomes 0.3.
    qreal hue = unitRange(own.hue + to.hue - from.hue);
    if (hue == 1)
        hue = 0;   // the same angle; QColor takes hues below 1 only

    qreal saturation = own.saturation + to.saturation - from.saturation;
    if (saturation > 1) {
        if (from.saturation <= 0)
            return pixel;
        saturation = own.saturation * to.saturation / from.saturation;
        if (saturation > 1)
            return pixel;
    }
    saturation = unitRange(saturation);

    // The plain difference is used while it stays at or below 1; a negative sum becomes 0, which
    // is black.
    qreal lightness = own.lightness + to.lightness - from.lightness;
    if (lightness <= 1) {
        lightness = unitRange(lightness);
    } else {
        // A lightness ratio without a from lightness is unbounded: the pixel stays.
        if (from.lightness <= 0)
            return pixel;
        lightness = own.lightness * to.lightness / from.lightness;
        if (lightness > 1) {
            // Closes a share of the gap to white instead. With from 0.5, to 0.75 and own 0.8, the
            // sum is 1.05 and the product 1.2, so half of the remaining 0.2 is added, giving 0.9.
            // When to is more than twice from, a pixel below full lightness still passes 1 and
            // stays as it was.
            lightness = (to.lightness / from.lightness - 1) * (1 - own.lightness) + own.lightness;
            if (lightness > 1)
                return pixel;
            lightness = unitRange(lightness);
        }
    }
    // Stops any part outside 0 to 1, NaN included, before it reaches fromHslF.
    if (!inUnitRange(hue) || !inUnitRange(saturation) || !inUnitRange(lightness))
        return pixel;

    const QColor shifted = QColor::fromHslF(hue, saturation, lightness);
    // hslOf worked on an opaque colour, so the alpha has to come from the original pixel.
    return qRgba(shifted.red(), shifted.green(), shifted.blue(), qAlpha(pixel));
}

} // namespace

void GuiUtils::drawBkgImage(QPainter& painter, const QRect& rect, int cornerWidth, int cornerHeight,
                            const QImage& image)
{
    // Using the corner size for the picture's insets as well makes each corner's source and target
    // the same size, so corners are not scaled.
    drawBkgImage(painter, rect, cornerWidth, cornerHeight, image, cornerWidth, cornerHeight, cornerWidth,
                 cornerHeight);
}

void GuiUtils::drawBkgImage(QPainter& painter, const QRect& rect, int cornerWidth, int cornerHeight,
                            const QImage& image, int left, int top, int right, int bottom)
{
    if (image.isNull())
        return;
    const int sourceWidth = image.width();
    const int sourceHeight = image.height();
    const int sourceX[3] = {0, left, sourceWidth - right};
    const int sourceW[3] = {left, sourceWidth - left - right, right};
    const int sourceY[3] = {0, top, sourceHeight - bottom};
    const int sourceH[3] = {top, sourceHeight - top - bottom, bottom};
    // Index 0 is the left or top piece, 1 the middle, 2 the right or bottom. A 30-wide picture
    // with insets of 10 on a 100-wide target with corners of 10 maps columns 0+10, 10+10, 20+10 to
    // 0+10, 10+80, 90+10.
    const int targetX[3] = {0, cornerWidth, rect.width() - cornerWidth};
    const int targetW[3] = {cornerWidth, rect.width() - 2 * cornerWidth, cornerWidth};
    const int targetY[3] = {0, cornerHeight, rect.height() - cornerHeight};
    const int targetH[3] = {cornerHeight, rect.height() - 2 * cornerHeight, cornerHeight};

    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // A piece with no room (zero corners, a target smaller than its corners) draws nothing.
            if (sourceW[column] <= 0 || sourceH[row] <= 0 || targetW[column] <= 0 || targetH[row] <= 0)
                continue;
            painter.drawImage(QRect(targetX[column], targetY[row], targetW[column], targetH[row]), image,
                              QRect(sourceX[column], sourceY[row], sourceW[column], sourceH[row]));
        }
    }
}

void GuiUtils::drawBkgImage(QPainter& painter, const QRect& rect, int cornerWidth, int cornerHeight,
                            const QString& imagePath)
{
    drawBkgImage(painter, rect, cornerWidth, cornerHeight, QImage(imagePath));
}

QImage GuiUtils::drawRoundedSelectFrame(const QImage& image, const QColor& colour, int width, qreal xRadius,
                                        qreal yRadius)
{
    if (image.isNull())
        return {};
    // Painting goes to a copy, so the caller's picture keeps its pixels and format.
    QImage result = paintable(image.copy());
    QPainter painter(&result);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    QPen pen(colour);
    pen.setWidth(width);
    painter.setPen(pen);
    // The pen is centred on the outline and reaches half its width outwards, so a margin of at
    // least the full width keeps the line inside the picture. Width 3 and radius 10 give a margin
    // of 8.
    const int marginX = static_cast<int>(width + xRadius / 2);
    const int marginY = static_cast<int>(width + yRadius / 2);
    painter.drawRoundedRect(result.rect().adjusted(marginX, marginY, -marginX, -marginY), xRadius, yRadius,
                            Qt::AbsoluteSize);
    return result;
}

QImage GuiUtils::adjustHue(const QImage& image, const QColor& from, const QColor& to, uint tolerance)
{
    const int fromHue = from.hue();   // -1 for a colour without hue
    // Capped at half the int range so that adding it to the hue or subtracting it cannot overflow.
    const int spread = static_cast<int>(std::min<uint>(tolerance, std::numeric_limits<int>::max() / 2));
    const int lowest = fromHue - spread;
    const int highest = fromHue + spread;
    const int low = wrapDegrees(lowest);
    const int high = wrapDegrees(highest);
    qCDebug(lcImage) << lowest << low;
    qCDebug(lcImage) << highest << high;
    // A window that runs past 0 or past 360 is two ranges, [low, 360) and [0, high]: a pixel lies
    // outside it only when it is below low and above high at once.
    const bool wrapped = lowest < 0 || highest > 360;

    const Hsl fromHsl = hslOf(from);
    const Hsl toHsl = hslOf(to);
    return mapPixels(image, [&](QRgb pixel) {
        const int hue = QColor(pixel).hue();
        // From hue 350 with tolerance 20 the bounds are 330 and 370, so low is 330 and high 10.
        // Hue 5 is below low but not above high, so it is shifted; hue 100 is both and stays.
        const bool outside = wrapped ? (hue < low && hue > high) : (hue < low || hue > high);
        return outside ? pixel : shiftedPixel(pixel, fromHsl, toHsl);
    });
}

QImage GuiUtils::adjustBrightness(const QImage& image, bool unlimited, qreal factor)
{
    return mapPixels(image, [&](QRgb pixel) {
        // A fully transparent pixel shows no colour, so it skips the HSL conversion and keeps its
        // stored value.
        if (qAlpha(pixel) == 0)
            return pixel;
        QColor colour = QColor(pixel).toHsl();
        qreal lightness = colour.lightnessF() * factor;
        // Lightness 0.6 times 2 is 1.2: capped it becomes 1, white; with `unlimited` it fails the
        // range test below and the colour stays.
        if (!unlimited)
            lightness = std::min<qreal>(lightness, 1);
        if (inUnitRange(lightness))
            colour.setHslF(colour.hslHueF(), colour.hslSaturationF(), lightness, 1);
        // setHslF made the colour opaque, so the pixel's own alpha is put back here.
        return qRgba(colour.red(), colour.green(), colour.blue(), qAlpha(pixel));
    });
}

QImage GuiUtils::adjustAlpha(const QImage& image, qreal factor)
{
    return mapPixels(image, [factor](QRgb pixel) {
        // Factor 0.5 turns alpha 255 into 127; the colour channels pass through untouched.
        return qRgba(qRed(pixel), qGreen(pixel), qBlue(pixel), scaledAlpha(factor, qAlpha(pixel)));
    });
}

QPixmap GuiUtils::mirroredPixmap(const QPixmap& pixmap, bool horizontal, bool vertical)
{
    // `horizontal` swaps left and right, `vertical` swaps top and bottom.
    return QPixmap::fromImage(pixmap.toImage().mirrored(horizontal, vertical));
}

QPixmap GuiUtils::pixmapAddPixmap(const QPixmap& base, qreal alpha, const QPixmap& overlay, const QPointF& position)
{
    // adjustAlpha returns ARGB32, a format QPainter accepts, so paintable is not needed here even
    // for a one-bit base.
    QImage faded = adjustAlpha(base.toImage(), alpha);
    if (faded.isNull())
        return {};
    QPainter painter(&faded);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.drawPixmap(position, overlay);
    // Ends painting before the image is converted, so the painter no longer holds it.
    painter.end();
    return QPixmap::fromImage(faded);
}

QPixmap GuiUtils::pixmapAddText(const QString& imagePath, const QString& text, bool lower)
{
    QImageReader reader(imagePath);
    // The format is found from the file's content, not its suffix, so a PNG named ".jpg" still
    // loads.
    reader.setDecideFormatFromContent(true);
    QImage image = reader.read();
    if (image.isNull())
        return {};
    image = paintable(std::move(image));

    const QFont font(QStringLiteral("Arial"), 10, QFont::Bold);
    QStaticText staticText(text);
    // Lays the text out in the drawing font first; otherwise size() would not be measured in that
    // font and the centring would be off.
    staticText.prepare(QTransform(), font);
    const QSizeF size = staticText.size();
    const QRect rect = image.rect();
    // Whole-pixel centre: a 32-wide picture gives (0 + 31) / 2 = 15, so text 10 wide gets x = 10
    // and is drawn at 11.
    const int centreX = (rect.left() + rect.right()) / 2;
    const int centreY = (rect.top() + rect.bottom()) / 2;
    const int x = static_cast<int>(centreX - size.width() * 0.5);
    const int y = static_cast<int>(centreY - size.height() * 0.5) + (lower ? 3 : 0);

    QPainter painter(&image);
    painter.setPen(Qt::red);
    painter.setFont(font);
    painter.drawStaticText(QPointF(x + 1, y), staticText);
    painter.end();
    return QPixmap::fromImage(image);
}

} // namespace Common
} // namespace Vorin
