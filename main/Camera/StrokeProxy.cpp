/*
 * Keeps a list of pieces without duplicates, the latest joined last.
 */
#include "Camera/StrokeProxy.h"

void StrokeProxy::addElement(MarkPolygonElement* piece)
{
    m_elements.removeAll(piece);
    m_elements.append(piece);
}

void StrokeProxy::removeElement(MarkPolygonElement* piece)
{
    m_elements.removeAll(piece);
}
