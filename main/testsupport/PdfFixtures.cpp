/*
 * Paints a PDF page by page with the same frame, circle, title, paragraph and picture; only the
 * number in the title and the picture's colours depend on the page.
 */
#include "testsupport/PdfFixtures.h"

#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace {

QImage pagePicture(int page)
{
    QImage image(320, 200, QImage::Format_RGB32);
    // The remainders keep each channel within 0 to 255, and the page shifts red and blue: at x =
    // 200 on page 2, red is (200 + 80) % 256 = 24.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb((x + page * 40) % 256, (y * 2) % 256, (x * y / 64 + page * 90) % 256));
    return image;
}

} // namespace

bool writeTestPdf(const QString& path, int pages, const QSize& pointSize)
{
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(pointSize, QPageSize::Point));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    // At 72 dots per inch one painter unit is one point, so pointSize serves directly as the page
    // rectangle.
    writer.setResolution(72);
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    const QRect page(QPoint(0, 0), pointSize);
    for (int p = 1; p <= pages; ++p) {
        // begin() has already opened page 1, so a new page is asked for from the second on.
        if (p > 1 && !writer.newPage())
            return false;
        painter.fillRect(page, Qt::white);
        painter.setPen(QPen(QColor(20, 60, 160), 4));
        painter.drawRect(page.adjusted(20, 20, -20, -20));
        painter.setBrush(QColor(240, 180, 40));
        painter.drawEllipse(QRect(60, page.height() - 220, 160, 160));
        painter.setBrush(Qt::NoBrush);
        QFont title(QStringLiteral("Liberation Sans"), 48, QFont::Bold);
        painter.setFont(title);
        painter.drawText(QRect(40, 40, page.width() - 80, 90), Qt::AlignCenter, QStringLiteral("Page %1").arg(p));
        painter.setFont(QFont(QStringLiteral("Liberation Serif"), 14));
        painter.drawText(QRect(60, 150, page.width() / 2, 200), Qt::TextWordWrap,
                         QStringLiteral("Fractions: one half is two quarters, and three sixths. "
                                        "Write each fraction as a decimal and draw it on the number line."));
        painter.drawImage(QRect(page.width() / 2 + 40, 150, 320, 200), pagePicture(p));
    }
    return painter.end();
}
