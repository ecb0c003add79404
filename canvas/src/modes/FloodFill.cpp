#include "modes/FloodFill.h"

#include <QColor>
#include <QVector>

#include <cstdlib>

namespace {

bool alike(QRgb a, QRgb b, int tolerance)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance
        && std::abs(qBlue(a) - qBlue(b)) <= tolerance && std::abs(qAlpha(a) - qAlpha(b)) <= tolerance;
}

} // namespace

FloodArea floodArea(const QImage& picture, const QPoint& seed, int tolerance)
{
    FloodArea area;
    if (picture.isNull() || !picture.rect().contains(seed))
        return area;
    const QImage image = picture.format() == QImage::Format_ARGB32 ? picture
                                                                   : picture.convertToFormat(QImage::Format_ARGB32);
    const int w = image.width();
    const int h = image.height();
    area.mask = QImage(w, h, QImage::Format_Alpha8);
    area.mask.fill(0);
    const QRgb target = image.pixel(seed);
    auto line = [&](int y) { return reinterpret_cast<const QRgb*>(image.constScanLine(y)); };
    auto inside = [&](const QRgb* row, uchar* done, int x) { return !done[x] && alike(row[x], target, tolerance); };

    int left = seed.x(), right = seed.x(), top = seed.y(), bottom = seed.y();
    QVector<QPoint> stack{seed};
    while (!stack.isEmpty()) {
        const QPoint p = stack.takeLast();
        const QRgb* row = line(p.y());
        uchar* done = area.mask.scanLine(p.y());
        if (!inside(row, done, p.x()))
            continue;
        // The run of like pixels through p on its line, then the runs above and below it.
        int x0 = p.x();
        while (x0 > 0 && inside(row, done, x0 - 1))
            --x0;
        int x1 = p.x();
        while (x1 < w - 1 && inside(row, done, x1 + 1))
            ++x1;
        for (int x = x0; x <= x1; ++x)
            done[x] = 255;
        left = qMin(left, x0);
        right = qMax(right, x1);
        top = qMin(top, p.y());
        bottom = qMax(bottom, p.y());
        for (int ny : {p.y() - 1, p.y() + 1}) {
            if (ny < 0 || ny >= h)
                continue;
            const QRgb* nrow = line(ny);
            uchar* ndone = area.mask.scanLine(ny);
            bool inRun = false;
            for (int x = x0; x <= x1; ++x) {
                const bool in = inside(nrow, ndone, x);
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
    QImage result(area.bounds.size(), QImage::Format_ARGB32);
    result.fill(Qt::transparent);
    const QRgb rgb = color.rgba();
    for (int y = area.bounds.top(); y <= area.bounds.bottom(); ++y) {
        const uchar* in = area.mask.constScanLine(y);
        auto* out = reinterpret_cast<QRgb*>(result.scanLine(y - area.bounds.top()));
        for (int x = area.bounds.left(); x <= area.bounds.right(); ++x)
            if (in[x])
                out[x - area.bounds.left()] = rgb;
    }
    return result;
}
