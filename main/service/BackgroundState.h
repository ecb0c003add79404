#pragma once
// One page background as the slide service captures it for an undo step: the fields of its type,
// the others left at their defaults. The undo step of a background change owns two of them
// (before and after) and hands them back to the slide service when it is undone or redone.

#include "canvas/BackgroundGridData.h"

#include <QColor>
#include <QList>
#include <QString>

class IElement;

struct BackgroundState
{
    // The page the background belongs to. A replay applies the record to this page, not to the
    // page shown at the time, and does nothing when the page is gone.
    QString slideId;
    int type = 0;                 // Q_CANVAS_ENUM::BackgroundType
    QColor color;                 // types 2 and 4
    QString imagePath;            // types 1 and 5
    QString imageId;              // type 1
    int alpha = 255;              // types 1 and 5
    bool scaled = false;          // types 1 and 5
    BackgroundGridData grid;      // types 3, 4 and 5
    // Types 1 and 5: the picture elements dropped as background roles. They stay alive while an
    // undo step holds them: a slide keeps the elements taken off it until it is destroyed, and
    // removing a slide clears the undo stack first.
    QList<IElement*> roleItems;
};
