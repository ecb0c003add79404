#pragma once
// One cell of a block that Copy carries into a new table window: where it lies in the block, its
// item's roles, the mode of its shade and its merge, both counted from the block's top-left cell.

#include "MergeRecord.h"

#include <QColor>
#include <QFont>
#include <QString>

struct CellRecord
{
    int row = 0;          // from the block's top row
    int column = 0;       // from the block's left column
    int alignment = 0;    // the text-alignment role; 0 when the item has none
    QFont font;           // a default font when the item has none
    QColor foreground;    // invalid when the item has none
    QColor background;    // invalid when the item has none
    QString text;
    int maskMode = 0;     // the shade's mode; 0 without a shade
    MergeRecord merge;    // meaningful only beside the flag that the item has a record
};
