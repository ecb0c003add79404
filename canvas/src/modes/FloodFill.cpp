#include "modes/FloodFill.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

bool alike(QRgb a, QRgb b, int tolerance)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance
        && std::abs(qBlue(a) - qBlue(b)) <= tolerance && std::abs(qAlpha(a) - qAlpha(b)) <= tolerance;
}

// The scanline fill over a picture of size w x h. open(y, x) tells whether a pixel belongs to the
// area and has not been taken yet; take(y, x0, x1) marks a run as taken.
template <typename Open, typename Take>
FloodArea floodWith(int w, int h, const QPoint& seed, Open open, Take take)
{
    FloodArea area;
    int left = seed.x(), right = seed.x(), top = seed.y(), bottom = seed.y();
    QVector<QPoint> stack{seed};
    while (!stack.isEmpty()) {
        const QPoint p = stack.takeLast();
        const int y = p.y();
        if (!open(y, p.x()))
            continue;
        // The run of pixels through p on its line, then the runs above and below it.
        int x0 = p.x();
        while (x0 > 0 && open(y, x0 - 1))
            --x0;
        int x1 = p.x();
        while (x1 < w - 1 && open(y, x1 + 1))
            ++x1;
        take(y, x0, x1);
        area.runs.append(FloodArea::Run{y, x0, x1});
        left = qMin(left, x0);
        right = qMax(right, x1);
        top = qMin(top, y);
        bottom = qMax(bottom, y);
        for (int ny : {y - 1, y + 1}) {
            if (ny < 0 || ny >= h)
                continue;
            bool inRun = false;
            for (int x = x0; x <= x1; ++x) {
                const bool in = open(ny, x);
                if (in && !inRun)
                    stack.append(QPoint(x, ny));
                inRun = in;
            }
        }
    }
    // Taken runs never overlap: sorted, they are the area line by line.
    std::sort(area.runs.begin(), area.runs.end(), [](const FloodArea::Run& a, const FloodArea::Run& b) {
        return a.y != b.y ? a.y < b.y : a.left < b.left;
    });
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

// Format_Mono: the first pixel of a byte is its highest bit.
void setMonoBits(uchar* line, int from, int to)
{
    for (int x = from; x <= to;) {
        if ((x & 7) == 0 && x + 7 <= to) {
            const int bytes = (to + 1 - x) >> 3;
            memset(line + (x >> 3), 0xff, size_t(bytes));
            x += bytes << 3;
            continue;
        }
        line[x >> 3] |= uchar(0x80 >> (x & 7));
        ++x;
    }
}

} // namespace

FloodArea floodArea(const QImage& picture, const QPoint& seed, int tolerance)
{
    if (picture.isNull() || !picture.rect().contains(seed))
        return FloodArea();
    const QImage image = thirtyTwoBit(picture);
    const QRgb target = image.pixel(seed);
    // A picture is the teacher's: what is taken is marked beside it.
    QImage taken(image.size(), QImage::Format_Alpha8);
    taken.fill(0);
    return floodWith(
        image.width(), image.height(), seed,
        [&](int y, int x) {
            return !taken.constScanLine(y)[x]
                && alike(reinterpret_cast<const QRgb*>(image.constScanLine(y))[x], target, tolerance);
        },
        [&](int y, int x0, int x1) { memset(taken.scanLine(y) + x0, 255, size_t(x1 - x0 + 1)); });
}

FloodArea floodOpenArea(QImage& walls, const QPoint& seed, int faintAlpha)
{
    if (walls.isNull() || walls.format() != QImage::Format_Alpha8 || !walls.rect().contains(seed))
        return FloodArea();
    // Lines read through bits(): scanLine() would check for a detach at every pixel.
    uchar* bits = walls.bits();
    const qsizetype stride = walls.bytesPerLine();
    const uchar faint = uchar(qBound(0, faintAlpha, 254));
    return floodWith(
        walls.width(), walls.height(), seed, [=](int y, int x) { return bits[y * stride + x] <= faint; },
        [=](int y, int x0, int x1) { memset(bits + y * stride + x0, 255, size_t(x1 - x0 + 1)); });
}

QImage fillArea(const QImage& picture, const FloodArea& area, const QColor& color)
{
    QImage result = picture.convertToFormat(QImage::Format_ARGB32);
    const QRgb rgb = color.rgba();
    for (const FloodArea::Run& run : area.runs) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(run.y));
        std::fill(line + run.left, line + run.right + 1, rgb);
    }
    return result;
}

QImage areaPicture(const FloodArea& area, const QColor& color, QImage::Format format)
{
    if (area.isEmpty())
        return QImage();
    const QRect& box = area.bounds;
    if (format == QImage::Format_Mono) {
        QImage result(box.size(), QImage::Format_Mono);
        result.setColorTable({qRgba(0, 0, 0, 0), color.rgba()});
        result.fill(0);
        uchar* bits = result.bits();
        const qsizetype stride = result.bytesPerLine();
        for (const FloodArea::Run& run : area.runs)
            setMonoBits(bits + (run.y - box.top()) * stride, run.left - box.left(), run.right - box.left());
        return result;
    }
    // Each line written once, left to right: the runs of a line come in order.
    QImage result(box.size(), QImage::Format_ARGB32_Premultiplied);
    const QRgb pixel = qPremultiply(color.rgba());
    uchar* bits = result.bits();
    const qsizetype stride = result.bytesPerLine();
    const int width = box.width();
    int run = 0;
    for (int y = 0; y < box.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(bits + y * stride);
        int x = 0;
        for (; run < area.runs.size() && area.runs[run].y - box.top() == y; ++run) {
            const int from = area.runs[run].left - box.left();
            const int to = area.runs[run].right - box.left() + 1;
            std::fill(line + x, line + from, QRgb(0));
            std::fill(line + from, line + to, pixel);
            x = to;
        }
        std::fill(line + x, line + width, QRgb(0));
    }
    return result;
}
