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
};

Q_DECLARE_METATYPE(KtSlideContent)
