#include "utils/PictureFile.h"
#include "platform/WholeFile.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>

#include <png.h>

namespace {

// libpng reports a failed write by a jump back to where the encoding began: no C++ object may
// be alive in between, so the device is reached through this plain callback only.
void writeToDevice(png_structp png, png_bytep data, size_t length)
{
    auto* device = static_cast<QIODevice*>(png_get_io_ptr(png));
    if (device->write(reinterpret_cast<const char*>(data), qint64(length)) != qint64(length))
        png_error(png, "the device took not all of the picture");
}

void flushNothing(png_structp) {}

// Rows of 4 bytes a pixel (B, G, R, A in memory, as Qt's 32-bit formats on little-endian
// machines; alpha dropped unless withAlpha), or of 3 (R, G, B: Format_RGB888), encoded onto
// device. False on any failure.
bool encodeRows(const QImage& rows, bool withAlpha, QIODevice* device)
{
    const bool packed = rows.format() == QImage::Format_RGB888;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png)
        return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, device, writeToDevice, flushNothing);
    png_set_IHDR(png, info, png_uint_32(rows.width()), png_uint_32(rows.height()), 8,
                 withAlpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Each row against the one above: nearly as small as trying every filter, at a third of the
    // time.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
    png_set_compression_level(png, 1);
    png_write_info(png, info);
    if (!packed) {
        png_set_bgr(png);
        if (!withAlpha)
            png_set_filler(png, 0, PNG_FILLER_AFTER);
    }
    for (int y = 0; y < rows.height(); ++y)
        png_write_row(png, rows.constScanLine(y));
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

} // namespace

namespace PictureFile {

bool writeQuickPng(const QImage& picture, QIODevice* device)
{
    if (picture.isNull() || !device || !device->isWritable())
        return false;
#if Q_BYTE_ORDER == Q_BIG_ENDIAN
    // The rows below are laid out for little-endian memory.
    return picture.save(device, "PNG");
#endif
    const bool withAlpha = picture.hasAlphaChannel();
    // Rows of three bytes a pixel (a converter's page picture) go as they are, a quarter less to
    // filter and compress and no conversion.
    if (picture.format() == QImage::Format_RGB888)
        return encodeRows(picture, false, device);
    const QImage::Format rowFormat = withAlpha ? QImage::Format_ARGB32 : QImage::Format_RGB32;
    return encodeRows(picture.format() == rowFormat ? picture : picture.convertToFormat(rowFormat), withAlpha, device);
}

Status write(const QImage& picture, const QString& path)
{
    const QString shown = QDir::toNativeSeparators(path);
    const QByteArray format = QFileInfo(path).suffix().toLower().toLatin1();
    if (picture.isNull())
        return Status::fail(QStringLiteral("There is no picture to write to '%1'.").arg(shown));
    if (format.isEmpty() || !QImageWriter::supportedImageFormats().contains(format))
        return Status::fail(QStringLiteral("Could not write '%1': its suffix names no picture format that can be "
                                           "written.")
                                .arg(shown));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return Status::fail(QStringLiteral("Could not write '%1': %2.").arg(shown, file.errorString()));
    if (!picture.save(&file, format.constData())) {
        const QString reason = file.errorString().isEmpty() ? QStringLiteral("the picture could not be encoded")
                                                            : file.errorString();
        file.cancelWriting();
        return Status::fail(QStringLiteral("Could not write '%1': %2.").arg(shown, reason));
    }
    if (!Platform::commitWhole(file))
        return Status::fail(QStringLiteral("Could not write '%1': %2.").arg(shown, file.errorString()));
    return Status::ok();
}

QSize shownSize(const QString& path)
{
    QImageReader reader(path);
    QSize size = reader.size();
    if (!size.isValid()) {
        if (!reader.canRead())
            return {};
        reader.setAutoTransform(true);
        return reader.read().size();
    }
    if (reader.transformation() & QImageIOHandler::TransformationRotate90)
        size.transpose();
    return size;
}

} // namespace PictureFile
