#pragma once
// What the pixel eraser takes parts of, as a value: the segments of an ink stroke or the points of
// a writing-brush stroke. An eraser step reads it from its element, cuts away what lies under the
// eraser and puts it back; the undo step keeps the outline from before and after the stroke.

#include "canvas/PointNode.h"

#include <QBrush>
#include <QLineF>
#include <QList>
#include <QPolygonF>
#include <QRectF>
#include <QVector>

class IElement;
class PolygonInkElement;
class QGraphicsItem;
class QTransform;

class ErasableOutline
{
public:
    // True for the elements that the pixel eraser cuts: ink strokes and writing-brush strokes.
    static bool isErasable(const QGraphicsItem* item);
    // The outline of an erasable element as it is now.
    static ErasableOutline of(const QGraphicsItem* item);

    // Gives the element this outline (its segments or points are rebuilt); it keeps its id. The
    // segments it no longer shows go into `cut` when one is given, still in the scene, for the
    // caller to take out together with those of other elements (discardCut); without it they are
    // taken out and deleted here.
    void applyTo(QGraphicsItem* item, QList<QGraphicsItem*>* cut = nullptr) const;
    // Takes the cut segments out of the scene at once, deletes them and measures their strokes'
    // bounds again.
    static void discardCut(QGraphicsScene* scene, QList<QGraphicsItem*>& cut);
    // Nothing is left to show: the element leaves the page.
    bool isEmpty() const;
    // Cuts away what lies under the squares (scene coordinates), one square after the other;
    // toScene maps the element's own coordinates to the scene. True when something was cut.
    // An outline that nothing cuts is left as it is, sharing its segments with its copies.
    bool erase(const QTransform& toScene, const QVector<QRectF>& squares);
    // The scene rectangle that a square must meet to cut anything of the outline (it only shrinks
    // as the outline is cut): a long eraser move tries only the few squares near each stroke.
    QRectF reach(const QTransform& toScene) const;

private:
    struct Segment
    {
        QLineF line;
        double width = 0;
        QBrush brush;
        // The polygon as it was painted (a translucent stroke's overlaps are cut out of it).
        QPolygonF polygon;

        bool shownBy(const PolygonInkElement* element) const;
    };

    bool eraseSegments(const QTransform& toScene, const QVector<QRectF>& squares);
    bool erasePoints(const QTransform& toScene, const QRectF& square);

    bool m_brush = false;
    // A vector, not a list: the outline is copied for each undo step and cut piece by piece, and
    // a list would allocate every segment on its own.
    QVector<Segment> m_segments;
    QList<PointNode> m_points;
};
