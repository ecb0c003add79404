#include "modes/FloodFill.h"

#include <QColor>
#include <QVector>

#include <cstdlib>
#include <cstring>

namespace {

bool alike(QRgb a, QRgb b, int tolerance)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance
        && std::abs(qBlue(a) - qBlue(b)) <= tolerance && std::abs(qAlpha(a) - qAlpha(b)) <= tolerance;
}

} // namespace

namespace {

// The scanline fill over a picture of size w x h whose pixels are of type Pixel (QRgb for a
// 32-bit line, uchar for an alpha map); inside(pixel) tells whether a pixel belongs to the area.
template <typename Pixel, typename Inside>
FloodArea floodWith(const QImage& image, const QPoint& seed, Inside inside)
{
    FloodArea area;
    const int w = image.width();
    const int h = image.height();
    area.mask = QImage(w, h, QImage::Format_Alpha8);
    area.mask.fill(0);
    auto line = [&](int y) { return reinterpret_cast<const Pixel*>(image.constScanLine(y)); };
    auto open = [&](const Pixel* row, const uchar* done, int x) { return !done[x] && inside(row[x]); };

    int left = seed.x(), right = seed.x(), top = seed.y(), bottom = seed.y();
    QVector<QPoint> stack{seed};
    while (!stack.isEmpty()) {
        const QPoint p = stack.takeLast();
        const Pixel* row = line(p.y());
        uchar* done = area.mask.scanLine(p.y());
        if (!open(row, done, p.x()))
            continue;
        // The run of pixels through p on its line, then the runs above and below it.
        int x0 = p.x();
        while (x0 > 0 && open(row, done, x0 - 1))
            --x0;
        int x1 = p.x();
        while (x1 < w - 1 && open(row, done, x1 + 1))
            ++x1;
        memset(done + x0, 255, size_t(x1 - x0 + 1));
        left = qMin(left, x0);
        right = qMax(right, x1);
        top = qMin(top, p.y());
        bottom = qMax(bottom, p.y());
        for (int ny : {p.y() - 1, p.y() + 1}) {
            if (ny < 0 || ny >= h)
                continue;
            const Pixel* nrow = line(ny);
            const uchar* ndone = area.mask.constScanLine(ny);
            bool inRun = false;
            for (int x = x0; x <= x1; ++x) {
                const bool in = open(nrow, ndone, x);
                if (in && !inRun)
                    stack.append(QPoint(x, ny));
                inRun = in;
            }
        }
    }
    area.bounds = QRect(QPoint(left, top), QPoint(right, bottom));
    area.touchesEdge = left == 0 || top == 0 || right == w - 1 || bottom == h - 1;
    return area;
}

QImage thirtyTwoBit(const QImage& picture)
{
    switch (picture.format()) {
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
    case QImage::Format_RGB32:
        return picture;
    default:
        return picture.convertToFormat(QImage::Format_ARGB32);
    }
}

} // namespace

FloodArea floodArea(const QImage& picture, const QPoint& seed, int tolerance)
{
    if (picture.isNull() || !picture.rect().contains(seed))
        return FloodArea();
    const QImage image = thirtyTwoBit(picture);
    const QRgb target = image.pixel(seed);
    return floodWith<QRgb>(image, seed, [target, tolerance](QRgb pixel) { return alike(pixel, target, tolerance); });
}

FloodArea floodOpenArea(const QImage& walls, const QPoint& seed, int faintAlpha)
{
    if (walls.isNull() || !walls.rect().contains(seed))
        return FloodArea();
    if (walls.format() == QImage::Format_Alpha8)
        return floodWith<uchar>(walls, seed, [faintAlpha](uchar alpha) { return alpha <= faintAlpha; });
    const QImage image = thirtyTwoBit(walls);
    return floodWith<QRgb>(image, seed, [faintAlpha](QRgb pixel) { return qAlpha(pixel) <= faintAlpha; });
}

QImage fillArea(const QImage& picture, const FloodArea& area, const QColor& color)
{
    QImage result = picture.convertToFormat(QImage::Format_ARGB32);
    if (area.mask.isNull())
        return result;
    const QRgb rgb = color.rgba();
    for (int y = area.bounds.top(); y <= area.bounds.bottom(); ++y) {
        const uchar* in = area.mask.constScanLine(y);
        auto* out = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = area.bounds.left(); x <= area.bounds.right(); ++x)
            if (in[x])
                out[x] = rgb;
    }
    return result;
}

QImage areaPicture(const FloodArea& area, const QColor& color)
{
    if (area.mask.isNull())
        return QImage();
    QImage result(area.bounds.size(), QImage::Format_Mono);
    result.setColorTable({qRgba(0, 0, 0, 0), color.rgba()});
    result.fill(0);
    const int left = area.bounds.left();
    const int width = area.bounds.width();
    for (int y = area.bounds.top(); y <= area.bounds.bottom(); ++y) {
        const uchar* in = area.mask.constScanLine(y) + left;
        uchar* out = result.scanLine(y - area.bounds.top());
        // Format_Mono: the first pixel of a byte is its highest bit.
        for (int x = 0; x < width; x += 8) {
            uchar bits = 0;
            for (int bit = 0; bit < 8 && x + bit < width; ++bit)
                bits |= uchar(in[x + bit] ? 0x80 >> bit : 0);
            out[x >> 3] = bits;
        }
    }
    return result;
}
