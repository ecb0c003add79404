#pragma once
// The page area of a slide and its background: a white page, then the colour layer, the picture
// layer and the grid layer, each on or off. It lies below every element, is never selected or
// ordered, and paints into thumbnails and exports as on the board.

#include "canvas/BackgroundGridData.h"
#include "canvas/Q_CANVAS_ENUM.h"

#include <QColor>
#include <QGraphicsItem>
#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QSize>
#include <QString>

class BackgroundItem : public QGraphicsItem
{
public:
    struct Picture
    {
        QString path;
        QString id;
        QSize size;  // the box the picture is drawn into
        int mode = Q_CANVAS_ENUM::ImageScale_KeepSize;
        int alpha = 255;
        QPointF offset;
    };
    struct Grid
    {
        BackgroundGridData data;
        QSize size;
        QPoint offset;
    };

    explicit BackgroundItem(const QRectF& pageRect);

    int type() const override;
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    QRectF pageRect() const { return m_pageRect; }
    void setPageRect(const QRectF& rect);

    int backgroundType() const;  // Q_CANVAS_ENUM::BackgroundType
    QColor color() const { return m_color; }
    void setColor(const QColor& color);
    bool hasPicture() const { return m_hasPicture; }
    const Picture& picture() const { return m_picture; }
    // reload true loads the file again; false changes only size, mode, alpha and offset.
    void setPicture(const Picture& picture, bool reload);
    void setPictureId(const QString& id);
    void clearPicture();
    // Where the picture is painted, in item coordinates: its box when scaled, else its natural
    // size centred on the box (the part beyond the box is cut when painted). Empty without a
    // picture or before its file was read.
    QRectF pictureRect() const;
    bool hasGrid() const { return m_hasGrid; }
    const Grid& grid() const { return m_grid; }
    void setGrid(const Grid& grid);
    void clearGrid();

    // The page is left or shown again: the decoded picture goes or comes back.
    void cacheOutPicture();
    void reloadPicture();

private:
    void paintPicture(QPainter* painter);
    // Lines closer than a scene pixel are not drawn: they would only fill the page.
    void paintGrid(QPainter* painter) const;
    void changed();

    QRectF m_pageRect;
    QColor m_color;  // invalid: no colour layer
    bool m_hasPicture = false;
    Picture m_picture;
    QImage m_pictureImage;
    bool m_pictureLoaded = false;
    bool m_hasGrid = false;
    Grid m_grid;
};
