#include "utils/PictureFile.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>

namespace PictureFile {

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
    if (!file.commit())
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
