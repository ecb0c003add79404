#pragma once
// One finished pen stroke on the camera's annotation scene: the group of its polygon pieces
// (MarkPolygonElement), above the live picture and every earlier stroke. Neither selectable nor
// movable; the hand tool moves it with the picture.

#include <QGraphicsItemGroup>
#include <QObject>

class KtMarkElement : public QObject, public QGraphicsItemGroup
{
    Q_OBJECT

public:
    explicit KtMarkElement(QGraphicsItem* parent = nullptr);

    // Recolours every piece.
    void setColor(const QColor& color);
};
