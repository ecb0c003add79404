#pragma once
// The pieces that came from one drawing operation: the pen's pieces of one stroke, or the piece
// that an erase cut out of another. A piece belongs to at most one proxy; a proxy that loses its
// last piece is deleted by that piece (MarkPolygonElement::setStrokeProxy). It never owns the
// pieces: the scene or the stroke's group does.

#include <QList>

class MarkPolygonElement;

class StrokeProxy
{
public:
    virtual ~StrokeProxy() = default;

    // Moves piece to the end of the list (appends it when it is not there).
    void addElement(MarkPolygonElement* piece);
    void removeElement(MarkPolygonElement* piece);
    const QList<MarkPolygonElement*>& elements() const { return m_elements; }

private:
    QList<MarkPolygonElement*> m_elements;
};
