#pragma once
// Picture files the board program writes for the teacher and for itself (exported pages, saved
// desktop pictures, copies of dropped pictures), and the size a picture file shows with, read
// without decoding it.

#include "platform/Result.h"

#include <QSize>
#include <QString>

class QIODevice;
class QImage;

namespace PictureFile {


// Writes picture to path in the format its last suffix names ("png", "jpg", "bmp" ...), beside
// the file already there, which it replaces only once the new one is complete. Fails with a
// sentence for a null picture, a suffix that names no format we can write, or a file that cannot
// be written; the old file is then as it was.
Status write(const QImage& picture, const QString& path);

// Writes picture as PNG onto device (open for writing), for pictures written while the teacher
// waits (page pictures and their thumbnails): zlib's lightest compression and one simple row
// filter, about a third of the time of the lightest compression Qt writes, a few per cent larger.
// Colour with alpha where the picture has it, else colour. False when the picture is null or the
// device takes not all of it.
bool writeQuickPng(const QImage& picture, QIODevice* device);

// The size the picture at path shows with, from its header, turned as a photo's orientation
// asks; invalid when the file is no picture we can read. A format whose header gives no size is
// decoded to learn it.
QSize shownSize(const QString& path);

} // namespace PictureFile
