#pragma once
// What the caption's settings dialog hands the caption window on OK: the text, its colour and
// size, the scrolling speed and the band's colour and transparency. A plain value, copied whole.

#include <QColor>
#include <QMetaType>
#include <QString>

struct S_Setting
{
    QString content;                 // the caption text
    QColor strColor = Qt::black;     // the text colour
    QColor backColor = Qt::black;    // the band colour
    int speed = 1;                   // 1 (slowest) to 3
    int size = 18;                   // text size in points as the caption window writes it
    int transparency = 80;           // 0 (opaque) to 99
};

Q_DECLARE_METATYPE(S_Setting)
