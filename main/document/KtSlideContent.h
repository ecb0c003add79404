#pragma once
// What one read of a slide file found: the background and the element records with their tags.
// elements and tags run in parallel; at a group's "<" and ">" the element text is empty.

#include <QMetaType>
#include <QRectF>
#include <QStringList>

struct KtSlideContent
{
    QString fillType;
    QString fillValue;
    QRectF backgroundRect;
    QStringList elements;
    QStringList tags;
    // The element records among elements (the group marks not counted).
    int elementCount = 0;
    // The read stopped at its limit: the file holds elements after the last one read.
    bool elementsLeftOut = false;
};

Q_DECLARE_METATYPE(KtSlideContent)
