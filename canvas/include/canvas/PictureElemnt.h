#pragma once
// A picture on the page ("Elemnt" kept: the board program names the class so). The item shows
// the picture file at its display size, top-left at the item's origin; a missing or unreadable
// file shows a grey placeholder instead. Resource properties: 20 = "<uuid>.<suffix>", 19 = path.

#include "canvas/CanvasGlobal.h"
#include "canvas/IElement.h"

#include <QGraphicsPixmapItem>

#include <memory>

class CANVAS_EXPORT PictureElemnt : public QGraphicsPixmapItem, public IElement
{
public:
    // The element's z (it also sets the item's), not only the item's.
    using IElement::setZValue;

    explicit PictureElemnt(const QString& path, QGraphicsItem* parent = nullptr);
    // picture: what path holds, read already (by a caller that has it at hand, so that it is not
    // read twice); a null picture reads the file.
    PictureElemnt(const QString& path, const QImage& picture, QGraphicsItem* parent = nullptr);
    ~PictureElemnt() override;

    int type() const override;
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    bool contains(const QPointF& point) const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    QVariant property(int key) const override;
    IElement* clone() const override;

    // Shows another picture file, which gets a new resource id; the display size becomes its
    // natural size.
    void setImageSource(const QString& path);
    void setImageSource(const QString& path, const QImage& picture);
    QString imageSource() const;
    // Loads the picture again if it was cached out (before a clone or a save).
    void ensureImageSource();
    // Display size in item pixels; keepAspect fits the picture's aspect ratio into w x h.
    void resize(double w, double h, bool keepAspect);
    QSizeF displaySize() const;
    // Marks a whole-page picture of an import (stored as "pagePicture"). On a slide the element is
    // announced again so that the mark reaches the page's file.
    virtual void setPagePicture(bool pagePicture);
    bool isPagePicture() const;

protected:
    // Gives copy (a fresh picture of the same file) this picture's size, place and element state.
    void copyPictureTo(PictureElemnt* copy) const;

private:
    friend class ElementCodec;
    // A record read back keeps its resource id, so that the page's relation still names the file.
    void setSourceId(const QString& id);
    friend class Slide;
    // The page is left: the decoded picture goes, the file stays; paint and ensureImageSource
    // load it again.
    void cacheOutPixmap();
    struct Private;
    std::unique_ptr<Private> d;
};
