#pragma once
// One area of split-screen drawing: the part of the screen where one pupil writes. It shows its
// slice of the background picture, the strokes drawn in it and, at its top, a strip with its own
// pen colours and an eraser; the last area also carries the close control. Strokes are painted
// only inside the area, whatever the contact that draws them does outside it. Nothing of it is an
// element: no record, no undo, and it goes with its split-screen slide.

#include "canvas/Q_CANVAS_ENUM.h"

#include <QColor>
#include <QGraphicsItem>
#include <QHash>
#include <QList>
#include <QPainterPath>
#include <QPixmap>
#include <QRectF>

class SplitScreenArea : public QGraphicsItem
{
public:
    // What a press at a point of the area hits.
    enum class Control { None, Colour, Eraser, Close };

    // sceneRect: the area's place; background: the whole screen's picture and the part of it that
    // lies under this area; scale: the screen factor of the pens; controlScale: that of the
    // controls (see controlScaleFor).
    SplitScreenArea(const QRectF& sceneRect, const QPixmap& background, const QRectF& backgroundPart, float scale,
                    float controlScale, bool withCloseControl);

    // The control scale for areas of that width: the screen factor, smaller where an area would be
    // too narrow for its strip and the close control, so that a pupil can reach every control.
    static float controlScaleFor(qreal areaWidth, float scale);

    int type() const override { return Q_CANVAS_ENUM::InternalItem_SplitScreenArea; }
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    // The control under a point in scene coordinates. Pressing a colour picks it (and ends
    // erasing), pressing the eraser turns erasing on.
    Control controlAt(const QPointF& scenePos) const;
    void press(const QPointF& scenePos);

    // One contact of a pen or finger that started in this area, by its id: it draws a stroke in
    // the area's pen, or erases the strokes it passes over while the eraser is on.
    void beginContact(int contact, const QPointF& scenePos);
    void moveContact(int contact, const QPointF& scenePos);
    void endContact(int contact);
    void dropContacts();

    int strokeCount() const { return m_strokes.size(); }

private:
    struct Stroke
    {
        quint64 id;
        QPainterPath path;
        QColor colour;
    };

    QRectF colourButton(int index) const;
    QRectF eraserButton() const;
    QRectF closeButton() const;
    void paintControls(QPainter* painter) const;
    void eraseAt(const QPointF& localPos);
    Stroke* strokeById(quint64 id);

    QRectF m_rect;  // local: (0, 0) is the area's top-left
    QPixmap m_background;
    QRectF m_backgroundPart;
    float m_scale;          // pens and eraser
    float m_controlScale;   // the strip and the close control
    bool m_withClose;
    int m_colour = 0;
    bool m_erasing = false;
    QList<Stroke> m_strokes;
    quint64 m_nextStroke = 1;
    // Contact id -> the stroke it draws; 0 for a contact that erases.
    QHash<int, quint64> m_contacts;
};
