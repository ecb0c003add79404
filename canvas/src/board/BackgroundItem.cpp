/*
 * Keeps the colour, picture and grid layers of a page and paints those that are on, back to front.
 * Two flags and the validity of the colour say which layers are on, and painting, bounds and the
 * reported type all read them. The decoded image is held apart from the picture's description:
 * cacheOutPicture drops only the image, and reloadPicture, which painting also calls, reads it
 * again from the stored path.
 */
#include "board/BackgroundItem.h"

#include "common/PictureLimit.h"

#include <QPainter>

namespace {

// Below every element, whatever z the page's elements get.
constexpr double kBackgroundZ = -1e12;

Qt::PenStyle gridPenStyle(int lineStyle)
{
    switch (lineStyle) {
    case Q_CANVAS_ENUM::GridLine_Dotted:
        return Qt::DotLine;
    case Q_CANVAS_ENUM::GridLine_Dashed:
        return Qt::DashLine;
    default:
        return Qt::SolidLine;
    }
}

} // namespace

BackgroundItem::BackgroundItem(const QRectF& pageRect)
    : m_pageRect(pageRect)
{
    setZValue(kBackgroundZ);
    setFlag(ItemIsSelectable, false);
    setFlag(ItemIsFocusable, false);
    setAcceptedMouseButtons(Qt::NoButton);
}

int BackgroundItem::type() const
{
    return Q_CANVAS_ENUM::InternalItem_Background;
}

// Picture and grid have their own offset and size and may reach past the page: on a page 1000
// wide, a picture 500 wide at x 800 moves the right edge to 1300.
QRectF BackgroundItem::boundingRect() const
{
    QRectF rect = m_pageRect;
    if (m_hasPicture)
        rect |= QRectF(m_picture.offset, QSizeF(m_picture.size));
    if (m_hasGrid)
        rect |= QRectF(m_grid.offset, QSizeF(m_grid.size));
    return rect;
}

void BackgroundItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->fillRect(m_pageRect, m_color.isValid() ? m_color : QColor(Qt::white));
    if (m_hasPicture)
        paintPicture(painter);
    if (m_hasGrid)
        paintGrid(painter);
}

void BackgroundItem::setPageRect(const QRectF& rect)
{
    // Must come before m_pageRect changes, since the scene still files the item under its old
    // bounds.
    prepareGeometryChange();
    m_pageRect = rect;
    update();
}

// A picture outranks a colour: with both set, the colour is still painted beneath but not
// reported.
int BackgroundItem::backgroundType() const
{
    if (m_hasPicture)
        return m_hasGrid ? Q_CANVAS_ENUM::Background_PictureGrid : Q_CANVAS_ENUM::Background_Picture;
    if (m_color.isValid())
        return m_hasGrid ? Q_CANVAS_ENUM::Background_ColorGrid : Q_CANVAS_ENUM::Background_Color;
    return m_hasGrid ? Q_CANVAS_ENUM::Background_Grid : Q_CANVAS_ENUM::Background_None;
}

void BackgroundItem::setColor(const QColor& color)
{
    m_color = color;
    changed();
}

void BackgroundItem::setPicture(const Picture& picture, bool reload)
{
    // Compared before m_picture is overwritten; a new path is read even when reload is false.
    const bool load = reload || !m_hasPicture || picture.path != m_picture.path;
    m_picture = picture;
    m_hasPicture = true;
    if (load) {
        m_pictureImage = readPictureWithinLimit(picture.path);
        // Set even when the read gave a null image, so that an unreadable file is not tried again
        // at each paint.
        m_pictureLoaded = true;
    }
    changed();
}

void BackgroundItem::setPictureId(const QString& id)
{
    // The id is not painted, so no repaint is asked for.
    m_picture.id = id;
}

void BackgroundItem::clearPicture()
{
    m_hasPicture = false;
    m_picture = Picture();
    m_pictureImage = QImage();
    m_pictureLoaded = false;
    changed();
}

void BackgroundItem::setGrid(const Grid& grid)
{
    m_grid = grid;
    m_hasGrid = true;
    changed();
}

void BackgroundItem::clearGrid()
{
    m_hasGrid = false;
    m_grid = Grid();
    changed();
}

void BackgroundItem::cacheOutPicture()
{
    if (!m_hasPicture)
        return;
    // m_hasPicture and m_picture stay, so the layer still counts as on; pictureRect is empty until
    // the image is back.
    m_pictureImage = QImage();
    m_pictureLoaded = false;
}

void BackgroundItem::reloadPicture()
{
    if (m_hasPicture && !m_pictureLoaded) {
        m_pictureImage = readPictureWithinLimit(m_picture.path);
        m_pictureLoaded = true;
        update();
    }
}

QRectF BackgroundItem::pictureRect() const
{
    if (!m_hasPicture || m_pictureImage.isNull())
        return {};
    const QRectF box(m_picture.offset, QSizeF(m_picture.size));
    if (m_picture.mode == Q_CANVAS_ENUM::ImageScale_Scaled)
        return box;
    QRectF natural(QPointF(), QSizeF(m_pictureImage.size()));
    // A 400 x 300 image in an 800 x 600 box at the origin lands at (200, 150); a larger image gets
    // a negative offset from the box.
    natural.moveCenter(box.center());
    return natural;
}

void BackgroundItem::paintPicture(QPainter* painter)
{
    reloadPicture();  // a page left earlier may be drawn without being shown first
    if (m_pictureImage.isNull())
        return;
    const QRectF box(m_picture.offset, QSizeF(m_picture.size));
    painter->save();
    painter->setOpacity(qBound(0, m_picture.alpha, 255) / 255.0);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    // Natural size is cut at the box's edges.
    if (m_picture.mode != Q_CANVAS_ENUM::ImageScale_Scaled)
        painter->setClipRect(box);
    painter->drawImage(pictureRect(), m_pictureImage);
    painter->restore();
}

void BackgroundItem::paintGrid(QPainter* painter) const
{
    const BackgroundGridData& g = m_grid.data;
    const bool horizontal = g.nGridType == Q_CANVAS_ENUM::Grid_Horizontal || g.nGridType == Q_CANVAS_ENUM::Grid_Cross;
    const bool vertical = g.nGridType == Q_CANVAS_ENUM::Grid_Vertical || g.nGridType == Q_CANVAS_ENUM::Grid_Cross;
    if (!horizontal && !vertical)
        return;  // grid type 3: on, but without lines
    const QRectF area(m_grid.offset, QSizeF(m_grid.size));
    painter->save();
    painter->setClipRect(area);
    QPen pen(g.lineColor, 1, gridPenStyle(g.nLineStyle));
    // Keeps lines one device pixel wide at whatever zoom the page is shown.
    pen.setCosmetic(true);
    painter->setPen(pen);
    // The lower limit also keeps the loop finite, as a zero step would never reach the bottom.
    // Lines start one step inside and leave out the far edge: height 100 with spacing 25 gives 25,
    // 50 and 75.
    if (horizontal && g.dVerSpacing >= 1)
        for (double y = area.top() + g.dVerSpacing; y < area.bottom(); y += g.dVerSpacing)
            painter->drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
    if (vertical && g.dHorSpacing >= 1)
        for (double x = area.left() + g.dHorSpacing; x < area.right(); x += g.dHorSpacing)
            painter->drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
    painter->restore();
}

void BackgroundItem::changed()
{
    prepareGeometryChange();
    update();
}
