#include "PhotoFixtures.h"

#include <QByteArray>
#include <QFile>

namespace {

void putWord(QByteArray& bytes, int value)
{
    bytes += char((value >> 8) & 0xff);
    bytes += char(value & 0xff);
}

// A marker segment: FF, the marker, the length (its own two bytes included) and the body.
void putSegment(QByteArray& bytes, char marker, const QByteArray& body)
{
    bytes += char(0xff);
    bytes += marker;
    putWord(bytes, body.size() + 2);
    bytes += body;
}

} // namespace

bool writeUniformJpeg(const QString& path, const QSize& size)
{
    if (size.width() < 1 || size.height() < 1 || size.width() > 0xffff || size.height() > 0xffff)
        return false;
    QByteArray header("\xff\xd8", 2);
    // One quantisation table of ones.
    putSegment(header, char(0xdb), QByteArray(1, '\0') + QByteArray(64, '\1'));
    // Baseline, 8 bits, one grey component sampled 1 x 1.
    QByteArray frame(1, '\x08');
    putWord(frame, size.height());
    putWord(frame, size.width());
    frame += QByteArray("\x01\x01\x11\x00", 4);
    putSegment(header, char(0xc0), frame);
    // A DC and an AC table of one code each, "0": DC difference 0, end of block.
    QByteArray oneCode(1, '\1');
    oneCode += QByteArray(15, '\0');
    oneCode += '\0';
    putSegment(header, char(0xc4), QByteArray(1, '\x00') + oneCode);
    putSegment(header, char(0xc4), QByteArray(1, '\x10') + oneCode);
    putSegment(header, char(0xda), QByteArray("\x01\x01\x00\x00\x3f\x00", 6));
    // Two zero bits a block, the last byte padded with one bits.
    const qint64 blocks = qint64((size.width() + 7) / 8) * ((size.height() + 7) / 8);
    const qint64 bits = 2 * blocks;
    QByteArray scan(int((bits + 7) / 8), '\0');
    if (const int pad = int(scan.size() * 8 - bits); pad > 0)
        scan[scan.size() - 1] = char((1 << pad) - 1);

    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray end("\xff\xd9", 2);
    return file.write(header) == header.size() && file.write(scan) == scan.size() && file.write(end) == end.size();
}
