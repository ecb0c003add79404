#pragma once
// What is known of a video or sound file. The layout (five texts, an int, a size) is the one the
// video information reader fills.

#include "canvas/CanvasGlobal.h"

#include <QMetaType>
#include <QSizeF>
#include <QString>

struct MediaDetail
{
    QString strReserved1;
    QString strReserved2;
    QString strReserved3;
    QString strFilePath;         // the media file
    QString strThumbnail;        // first-frame picture
    int nDuration = 0;           // seconds
    QSizeF displaySize = QSizeF(-1, -1);  // (-1, -1) until known
};
Q_DECLARE_METATYPE(MediaDetail)
