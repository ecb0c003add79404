#pragma once
// A board's pictures for a move of a large selection by its frame. Each step of such a move had
// the scene move every selected element (and each segment of each stroke) and the view paint the
// selection's old and new area again: on a page of 2,000 selected strokes a step took a fifth of
// a second. While the selection is moved the board keeps two pictures instead, made when the move
// starts: the page without the selection, and the selection alone. A step leaves the elements
// where they are and repaints the old and new area from the pictures, the selection's picture
// drawn moved.
// The elements are placed for real where they are shown when the move ends, or earlier, as soon
// as the pictures could show something else than the page would: any change in the scene, another
// scene, transform, size or look of the view, a move that is more than a shift. A grab or render
// of the board during the move is painted by the view alone (the selection where it still is).
//
// A selection of few elements, or one with items stacked above it, is moved as before: its steps
// cost little, or the pictures would not hold it. A selection reaching far out of the view is
// placed for real once a part that was not drawn would come into view.

#include "board/ViewportPixels.h"

#include <QImage>
#include <QList>
#include <QMetaObject>
#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QTransform>
#include <QVector>

#include <functional>

class QGraphicsItem;
class QGraphicsView;
class QPaintEvent;
class QPainter;

class SelectionDragPicture
{
public:
    // Paints the scene items given, whole, in that order, with the painter as it is set.
    using PaintItems = std::function<void(QPainter*, const QVector<QGraphicsItem*>&)>;

    SelectionDragPicture(QGraphicsView* view, PaintItems paintItems);
    ~SelectionDragPicture();

    // Shows `moving` (the frame's group of the selection) with the scene transform given, without
    // placing it; the pictures are made at the move's first step. False when the move is not
    // shown so (then nothing is kept, and the caller places the item itself); a move whose
    // pictures ended or could not be made is not shown so again. `place` puts the item where it
    // was last shown; it is called when the pictures end before endMove.
    bool show(QGraphicsItem* moving, const QTransform& sceneTransform, bool firstStep, std::function<void()> place);
    // The move has placed its item: the pictures go, and the view paints the area again.
    void endMove();
    bool isActive() const { return m_active; }

    // The board's paint while active. paintView paints the area of the event it is given as the
    // view does.
    void paint(QPaintEvent* event, const std::function<void(QPaintEvent*)>& paintView);
    // While the page's picture is drawn, the view leaves out the items for which this is true
    // (top-level items).
    bool isDrawing() const { return m_drawing; }
    bool isLeftOut(const QGraphicsItem* topLevel) const;

private:
    bool start(QGraphicsItem* moving);
    // Ends the pictures; the item is placed first (when it was not yet).
    void stop();
    void sceneChanged(const QList<QRectF>& rects);
    // The area the selection is shown in now, in viewport pixels.
    QRect shownArea() const { return m_drawn.translated(m_offset); }

    QGraphicsView* m_view;
    PaintItems m_paintItems;
    bool m_active = false;
    bool m_drawing = false;
    // The move under way is placed at each step: its pictures ended or could not be made.
    bool m_declined = false;
    bool m_wasOpaque = false;
    ViewportLook m_look;
    QGraphicsItem* m_moving = nullptr;
    QTransform m_startInverse;
    std::function<void()> m_place;
    // The page without the selection, as large as the viewport; the selection alone, as far as
    // it was drawn (m_drawn, in viewport pixels, of its whole box m_box).
    QImage m_page;
    QImage m_selection;
    QRect m_box;
    QRect m_drawn;
    QPoint m_offset;
    QMetaObject::Connection m_sceneChanges;
};
