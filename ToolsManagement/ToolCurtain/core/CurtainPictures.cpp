#include "CurtainPictures.h"

#include "CurtainLayout.h"

#include "platform/ProcessMemory.h"

#include <QBrush>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QSvgRenderer>
#include <QTransform>

#include <algorithm>
#include <cstddef>

namespace {

// An SVG file at its own size on a transparent ground; null when it cannot be read.
QPixmap picture(const QString& svgFile)
{
    QSvgRenderer renderer(svgFile);
    if (!renderer.isValid())
        return QPixmap();
    QImage image(renderer.defaultSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    return QPixmap::fromImage(image);
}

// Turned about its centre; positive degrees turn clockwise on the screen.
QPixmap turned(const QPixmap& icon, qreal degrees)
{
    return icon.transformed(QTransform().rotate(degrees), Qt::SmoothTransformation);
}

// Whether no pixel lets anything through, whatever the format says.
bool isOpaque(const QImage& image)
{
    if (!image.hasAlphaChannel())
        return true;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        if (!std::all_of(line, line + argb.width(), [](QRgb pixel) { return qAlpha(pixel) == 255; }))
            return false;
    }
    return true;
}

} // namespace

CurtainPictures::CurtainPictures(const QString& edgeArrow, const QString& cornerArrow, const QString& curtain)
    : m_curtainFile(curtain)
{
    const QPixmap edge = picture(edgeArrow);
    const QPixmap corner = picture(cornerArrow);
    m_icons[CurtainLayout::BottomRight] = corner;
    m_icons[CurtainLayout::BottomLeft] = turned(corner, 90);
    m_icons[CurtainLayout::TopLeft] = turned(corner, 180);
    m_icons[CurtainLayout::TopRight] = turned(corner, 270);
    m_icons[CurtainLayout::Left] = edge;
    m_icons[CurtainLayout::Bottom] = turned(edge, -90);
    m_icons[CurtainLayout::Right] = turned(edge, -180);
    m_icons[CurtainLayout::Top] = turned(edge, -270);
}

void CurtainPictures::reloadCurtain(const QSize& window)
{
    if (!m_decodeTried) {
        m_decodeTried = true;
        const QImage file(m_curtainFile);
        // An opaque picture is scaled without its alpha channel (the same colours) and then
        // covers the window by a plain copy, with nothing under it to fill.
        m_opaque = !file.isNull() && isOpaque(file);
        m_decoded = file.convertToFormat(m_opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    }
    if (m_decoded.isNull() || window.isEmpty()) {
        m_curtain = QImage();
        return;
    }
    // The size QImage::scaled gives for this window.
    const QSize cover = m_decoded.size().scaled(window, Qt::KeepAspectRatioByExpanding).expandedTo(QSize(1, 1));
    if (m_curtain.size() == cover)
        return;
    Platform::keepLargeBlocksInHeap(std::size_t(cover.width()) * std::size_t(cover.height()) * 4);
    m_curtain = m_decoded.scaled(cover, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

const QPixmap& CurtainPictures::handleIcon(int zone) const
{
    return m_icons[zone >= CurtainLayout::Middle && zone <= CurtainLayout::Left ? zone : CurtainLayout::Middle];
}

void CurtainPictures::paint(QPainter& painter, const QRect& window, const QBrush& windowBrush,
                            const CurtainLayout& layout) const
{
    // The brush shows only where the picture is transparent or, for a window resized since its
    // last reload, beyond it.
    if (!m_opaque || !QRect(QPoint(0, 0), m_curtain.size()).contains(window))
        painter.fillRect(window, windowBrush);
    painter.drawImage(0, 0, m_curtain);
    for (const int zone : {CurtainLayout::TopLeft, CurtainLayout::Top, CurtainLayout::TopRight, CurtainLayout::Left,
                           CurtainLayout::Right, CurtainLayout::BottomLeft, CurtainLayout::Bottom,
                           CurtainLayout::BottomRight})
        painter.drawPixmap(layout.iconRect(zone), m_icons[zone]);
}
