/*
 * Turns a slide into a small picture and stores it. render gets the target size from pictureSize,
 * draws the page at its own size and scales the result; save writes such an image to the path that
 * filePath builds from the slide id. Failures come back as a null image or a failed Result, so
 * callers must test for them before using either.
 */
#include "ktpagenavigationwidget/KtThumnailTreeWidget/KtPagePicture.h"

#include "document/KtDocumentPaths.h"
#include "utils/PictureFile.h"
#include "utils/ScreenScale.h"
#include "ktpagenavigationwidget/KtThumnailTreeWidget/KtPageTreeConstants.h"
#include "ktpagenavigationwidget/KtThumnailTreeWidget/KtPageTreeLog.h"

#include "canvas/Slide.h"
#include "platform/WholeFile.h"

#include <QGraphicsItem>
#include <QPainter>
#include <QSaveFile>

namespace KtPagePicture {
namespace {

// Beyond this a side cannot be an image (and would not fit an int): such an area is treated like
// one whose image cannot be allocated, such a picture like one without width.
constexpr double kLargestSide = 16777215.0;

} // namespace

QSize pictureSize(const QSizeF& pageArea)
{
    // Written as negated comparisons so that a NaN side is refused too.
    if (!(pageArea.width() > 0.0) || !(pageArea.height() > 0.0))
        return QSize();
    // An area of 1920 by 1080 at width factor 1 gives 1.7778 * 172 = 305.8, truncated to 305.
    const float ratio = static_cast<float>(pageArea.width() / pageArea.height());
    const float width = ratio * static_cast<float>(PageTree::kPictureHeight) * getScreenWidthFactor();
    if (!(width >= 1.0f) || width > static_cast<float>(kLargestSide))
        return QSize();
    return QSize(static_cast<int>(width), scaledHeight(PageTree::kPictureHeight));
}

QImage render(Slide* slide)
{
    const QGraphicsItem* background = slide ? slide->backgroundItem() : nullptr;
    if (!background)
        return QImage();
    const QRectF area = background->sceneBoundingRect();
    qCDebug(lcPageTree) << "!!!!Slide Thum size: " << area;
    const QSize target = pictureSize(area.size());
    if (target.isEmpty()) {
        qCDebug(lcPageTree) << "Page" << slide->getID() << "has an empty page area" << area << "; it gets no picture.";
        return QImage();
    }
    QImage full;
    // A side above the limit leaves the image null, which then takes the same path as a failed
    // allocation.
    if (area.width() <= kLargestSide && area.height() <= kLargestSide)
        full = QImage(QSize(qRound(area.width()), qRound(area.height())), QImage::Format_RGB32);
    if (full.isNull()) {
        qCWarning(lcPageTree) << "!!!!!!内存不足！！！！" << "No memory for the picture of page" << slide->getID()
                              << "of" << area.size() << "; the page keeps its old picture.";
        return QImage();
    }
    // A new QImage holds undefined pixels, so it must be filled before anything is drawn on it.
    full.fill(Qt::white);
    slide->buildStrokes();
    {
        // The painter has to finish before the image is scaled, hence the block.
        QPainter painter(&full);
        painter.setRenderHint(QPainter::Antialiasing);
        slide->render(&painter, QRectF(0.0, 0.0, area.width(), area.height()), area, Qt::KeepAspectRatio);
    }
    // The target already carries the page's proportions, so ignoring the aspect ratio only absorbs
    // truncation and differing width and height factors.
    return full.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

Result<QString> filePath(const QString& folder, const QString& slideId)
{
    return KtDocumentPaths::slideFile(folder, slideId, QStringLiteral(".png"));
}

Result<QString> save(const QImage& picture, const QString& folder, const QString& slideId)
{
    const Result<QString> path = filePath(folder, slideId);
    // A refused id ends here, before any file is opened.
    if (!path)
        return path;
    if (picture.isNull())
        return Result<QString>::fail(QStringLiteral("There is no picture of page '%1' to write.").arg(slideId));
    QSaveFile file(path.value());
    const auto failed = [&](const QString& reason) {
        return Result<QString>::fail(QStringLiteral("Could not write the picture of page '%1' to '%2': %3. "
                                                    "The previous picture was kept.")
                                         .arg(slideId, path.value(), reason));
    };
    if (!file.open(QIODevice::WriteOnly))
        return failed(file.errorString());
    if (!PictureFile::writeQuickPng(picture, &file)) {
        // Read before cancelWriting, which can put its own text in place of the error.
        const QString reason = file.errorString().isEmpty() ? QStringLiteral("the picture could not be encoded")
                                                            : file.errorString();
        file.cancelWriting();
        return failed(reason);
    }
    if (!Platform::commitWhole(file))
        return failed(file.errorString());
    return path;
}

} // namespace KtPagePicture
