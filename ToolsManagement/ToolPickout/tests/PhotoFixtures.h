#pragma once
// Photos of any size for the pick-a-student tests and benchmark, written without holding the
// picture in memory: a uniform grey baseline JPEG costs two bits per 8 x 8 block, so a 20000 x
// 20000 photo is a file of 1.5 MB that a reader would decode into 400 million pixels.

#include <QSize>
#include <QString>

// Writes a grey JPEG of that size (each side up to 65535) to path; false when it cannot be written.
bool writeUniformJpeg(const QString& path, const QSize& size);
