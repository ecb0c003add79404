#pragma once
// Small picture files written into a test's temporary folder.

#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSize>
#include <QString>

inline QString writePng(const QDir& dir, const QString& name, const QSize& size)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(QColor(40, 120, 200));
    const QString path = dir.filePath(name);
    image.save(path, "PNG");
    return path;
}

// A one-pixel GIF (Qt can read GIFs but not write them).
inline QString writeGif(const QDir& dir, const QString& name)
{
    static const unsigned char gif[] = {
        0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x01, 0x00, 0x01, 0x00, 0x80, 0x00, 0x00, 0x00, 0x00,
        0x00, 0xff, 0xff, 0xff, 0x21, 0xf9, 0x04, 0x01, 0x00, 0x00, 0x00, 0x00, 0x2c, 0x00, 0x00,
        0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00, 0x02, 0x02, 0x44, 0x01, 0x00, 0x3b};
    const QString path = dir.filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(reinterpret_cast<const char*>(gif), sizeof gif);
    return path;
}

// A picture file whose header announces size and that carries no pixels: enough for whatever
// reads the header first. suffix "ppm" for a still picture, "gif" for an animated one.
inline QString writePictureHeader(const QDir& dir, const QString& name, const QSize& size)
{
    QByteArray bytes;
    if (name.endsWith(QLatin1String(".gif"))) {
        const auto le16 = [](int v) {
            QByteArray two;
            two.append(char(v & 0xff)).append(char((v >> 8) & 0xff));
            return two;
        };
        bytes = QByteArray("GIF89a") + le16(size.width()) + le16(size.height()) + QByteArray("\x80\x00\x00", 3)
                + QByteArray(6, '\0') + QByteArray("\x2c\x00\x00\x00\x00", 5) + le16(size.width())
                + le16(size.height()) + QByteArray("\x00\x02\x02\x44\x01\x00\x3b", 7);
    } else {
        bytes = QStringLiteral("P6\n%1 %2\n255\n").arg(size.width()).arg(size.height()).toLatin1();
    }
    const QString path = dir.filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return path;
}
