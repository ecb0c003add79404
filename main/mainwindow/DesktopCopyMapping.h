#pragma once
// Where an annotation drawn in desktop mode lands when it is copied onto a page: over the same
// place of the desktop picture that the page shows. Desktop mode draws in its board's scene, which
// its window shows over the screen it grabbed; the page shows that picture in a rectangle of its
// own scene. A value type, made for one copy.

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QTransform>

class QGraphicsItem;

class DesktopCopyMapping
{
public:
    // sceneToPicture: from desktop mode's board to the pixels of its screen picture, of
    // pictureSize; pictureOnPage: where the page shows that picture, in the page's scene.
    DesktopCopyMapping(const QTransform& sceneToPicture, const QSizeF& pictureSize, const QRectF& pictureOnPage);

    // False when the picture or its place has no area: nothing can be mapped onto it.
    bool isValid() const;
    // The page point over the picture's pixel that a point of desktop mode's board lies over.
    QPointF pagePoint(const QPointF& desktopPoint) const;
    // How much larger than on desktop mode's board an element is drawn on the page (the mean of
    // the two axes, which differ only when the page shows the picture stretched).
    double scale() const;
    // Gives `copy` the place and size on the page that `original` has over the desktop.
    void place(QGraphicsItem* copy, const QGraphicsItem& original) const;

private:
    QTransform m_toPage;
    double m_scale = 1;
    bool m_valid = false;
};
