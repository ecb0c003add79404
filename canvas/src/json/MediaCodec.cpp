// Records of pictures, animated pictures, sounds, videos and web widgets: the record keeps the
// resource id of the file ("source"); the reader of the page finds the file and passes its path.

#include "json/ElementCodec.h"

#include "canvas/AudioElement.h"
#include "canvas/DynamicImageElement.h"
#include "canvas/ElementRecord.h"
#include "canvas/PictureElemnt.h"
#include "canvas/Q_CANVAS_ENUM.h"
#include "canvas/VideoElement.h"
#include "canvas/WebWidgetElement.h"
#include "canvas/WebWidgetInfo.h"
#include "common/PictureLimit.h"
#include "json/RecordValues.h"

#include <QFileInfo>
#include <QImageReader>
#include <QMovie>
#include <QStringList>

using namespace RecordValues;

namespace {

QString sourceOf(const IElement* e)
{
    return e->property(IElement::Property_SourceId).toString();
}

// An element without a resource id gets no "source" key, and readMedia in turn sets no id when the
// text is empty, so the absence survives a round trip.
void writeSource(QJsonObject& record, const IElement* e)
{
    const QString source = sourceOf(e);
    if (!source.isEmpty())
        record.insert(QLatin1String(ElementRecord::kSource), source);
}

QSizeF sizeOf(const QJsonObject& record)
{
    return readBox(record).size();
}

// A directory or an unreadable file counts as missing, just like an empty path. readMedia asks
// this first, before it builds anything.
bool readable(const QString& path)
{
    const QFileInfo file(path);
    return !path.isEmpty() && file.isFile() && file.isReadable();
}

// "w,h,seconds".
MediaDetail videoDetail(const QJsonObject& record, const QString& path)
{
    MediaDetail detail;
    detail.strFilePath = path;
    const QStringList info = text(record, ElementRecord::kVideoInfo).split(QLatin1Char(','));
    // The text is used only when it has exactly three parts; otherwise size and duration keep the
    // defaults of MediaDetail.
    if (info.size() == 3) {
        detail.displaySize = QSizeF(toNumber(info[0]), toNumber(info[1]));
        detail.nDuration = toInt(info[2]);
    }
    const QSizeF shown = sizeOf(record);
    // The box wins over the size in the video info when both its sides are positive: "640,360,12"
    // with a box of 320 by 180 is shown at 320 by 180 and keeps its duration of 12. Without a
    // usable box, 640 by 360 stays.
    if (shown.width() > 0 && shown.height() > 0)
        detail.displaySize = shown;
    return detail;
}

} // namespace

bool ElementCodec::writeMedia(const IElement* e, int type, QJsonObject& record)
{
    const QGraphicsItem* item = e->graphicsItem();
    // The type chooses which class e must have, and a mismatch returns false, so that write()
    // yields an empty record. Pictures, animated pictures, sounds and videos leave the switch for
    // the shared source and box below; a widget returns from its own case.
    switch (type) {
    case Q_CANVAS_ENUM::ElementType_Image: {
        const auto* picture = dynamic_cast<const PictureElemnt*>(e);
        if (!picture)
            return false;
        if (picture->isPagePicture())
            record.insert(QLatin1String(ElementRecord::kPagePicture), QStringLiteral("1"));
        break;
    }
    case Q_CANVAS_ENUM::ElementType_Gif:
    case Q_CANVAS_ENUM::ElementType_Audio:
        if (!dynamic_cast<const DynamicImageElement*>(e) && !dynamic_cast<const AudioElement*>(e))
            return false;
        break;
    case Q_CANVAS_ENUM::ElementType_Video: {
        const auto* video = dynamic_cast<const VideoElement*>(e);
        if (!video)
            return false;
        const MediaDetail detail = video->mediaDetail();
        // A size of 640 by 360 and a duration of 12 become "640,360,12". videoDetail splits this
        // at the commas, which works because number() writes a decimal point whatever the system's
        // locale.
        record.insert(QLatin1String(ElementRecord::kVideoInfo),
                      QStringLiteral("%1,%2,%3").arg(number(detail.displaySize.width()),
                                                     number(detail.displaySize.height())).arg(detail.nDuration));
        const QString thumbnail = video->property(IElement::Property_ThumbnailId).toString();
        if (!thumbnail.isEmpty())
            record.insert(QLatin1String(ElementRecord::kThumbnailId), thumbnail);
        break;
    }
    case Q_CANVAS_ENUM::ElementType_Widget: {
        const auto* widget = dynamic_cast<const WebWidgetElement*>(e);
        if (!widget)
            return false;
        // The widget's size comes from its info, not from its bounding rectangle, so this case
        // writes its own width and height and returns before writeBox, which would replace them.
        writeSource(record, e);
        const WebWidgetInfo info = widget->info();
        record.insert(QLatin1String(ElementRecord::kWidth), number(info.width));
        record.insert(QLatin1String(ElementRecord::kHeight), number(info.height));
        record.insert(QLatin1String(ElementRecord::kResizable), flag(info.resizable));
        return true;
    }
    default:
        return false;
    }
    writeSource(record, e);
    // This is the box in the element's own coordinates; its place on the page is in the matrix.
    // When the record is read, placeAtBox compares this top-left with that of the new element, and
    // equal corners mean no shift.
    writeBox(record, item->boundingRect());
    return true;
}

IElement* ElementCodec::readMedia(const QJsonObject& record, int type, const QString& resourcePath, Board* board)
{
    if (!readable(resourcePath))
        return nullptr;  // a media element shows its file: without one there is nothing to build
    const QString source = text(record, ElementRecord::kSource);
    const QSizeF size = sizeOf(record);
    // Stays null for a type that the switch does not list, and read() passes that null on to its
    // caller.
    IElement* built = nullptr;
    switch (type) {
    case Q_CANVAS_ENUM::ElementType_Image: {
        // The file is checked before the element is allocated, so a picture that cannot be decoded
        // or exceeds the limit returns null with nothing to free. The animated picture below
        // follows the same order.
        if (!QImageReader(resourcePath).canRead() || !pictureWithinLimit(resourcePath))
            return nullptr;
        auto* picture = new PictureElemnt(resourcePath);
        // Without a positive width and height in the record, the picture keeps the size it got
        // from its file.
        if (size.width() > 0 && size.height() > 0)
            picture->resize(size.width(), size.height(), false);
        if (toBool(record.value(QLatin1String(ElementRecord::kPagePicture))))
            picture->setPagePicture(true);  // on no slide yet: nothing is announced
        if (!source.isEmpty())
            picture->setSourceId(source);
        built = picture;
        break;
    }
    case Q_CANVAS_ENUM::ElementType_Gif: {
        if (!QMovie(resourcePath).isValid() || !pictureWithinLimit(resourcePath))
            return nullptr;
        auto* gif = new DynamicImageElement(resourcePath);
        gif->resizeGifWidget(size.width(), size.height());
        if (!source.isEmpty())
            gif->setSourceId(source);
        built = gif;
        break;
    }
    case Q_CANVAS_ENUM::ElementType_Audio: {
        auto* audio = new AudioElement(board, resourcePath, true);
        if (!source.isEmpty())
            audio->setSourceId(source);
        built = audio;
        break;
    }
    case Q_CANVAS_ENUM::ElementType_Video: {
        auto* video = new VideoElement(board, videoDetail(record, resourcePath));
        if (!source.isEmpty())
            video->setSourceId(source);
        video->setThumbnailId(text(record, ElementRecord::kThumbnailId));
        built = video;
        break;
    }
    case Q_CANVAS_ENUM::ElementType_Widget: {
        WebWidgetInfo info;
        info.pagePath = resourcePath;
        // The fallback of -1 marks a size the record does not give, and keeps it apart from a
        // recorded 0.
        info.width = toNumber(record.value(QLatin1String(ElementRecord::kWidth)), -1);
        info.height = toNumber(record.value(QLatin1String(ElementRecord::kHeight)), -1);
        info.resizable = toBool(record.value(QLatin1String(ElementRecord::kResizable)));
        auto* widget = new WebWidgetElement(info);
        if (!source.isEmpty())
            widget->setSourceId(source);
        built = widget;
        break;
    }
    default:
        break;
    }
    return built;
}
