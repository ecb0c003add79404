/*
 * Turns one JSON record at a time into a change of a page. addRecord() reads the type and the
 * background flag, then either leaves the record to setBackground(), which works through the slide
 * service, or has the board build an element and adds it to the slide. The slide service is not
 * told which slide is meant, so the slide passed in has to be the current page, or backgrounds and
 * elements would part ways.
 */
#include "mainwindow/KtIwbPageBuilder.h"

#include "document/KtDocumentLog.h"
#include "document/KtIwbRecords.h"
#include "service/SlideService.h"

#include "canvas/Board.h"
#include "canvas/ElementRecord.h"
#include "canvas/IElement.h"
#include "canvas/Q_CANVAS_ENUM.h"
#include "canvas/Slide.h"
#include "canvas/VideoElement.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUuid>

#include <memory>

namespace {

constexpr int kRectangleFigure = 15;

// Record values are JSON strings; a number is accepted too.
QString text(const QJsonObject& record, const char* key)
{
    // QJsonValue::toString() gives an empty string for a value that is a number, so numbers are
    // turned into text first: 15 becomes "15". A missing key ends as an empty string.
    const QJsonValue value = record.value(QLatin1String(key));
    return value.isDouble() ? QString::number(value.toDouble()) : value.toString();
}

bool isMedia(int type)
{
    using namespace Q_CANVAS_ENUM;
    return type == ElementType_Video || type == ElementType_Audio || type == ElementType_Image
           || type == ElementType_Gif || type == ElementType_Widget;
}

} // namespace

KtIwbPageBuilder::KtIwbPageBuilder(Board* board, SlideService* slides, const QString& resourcesFolder)
    : m_board(board)
    , m_slides(slides)
    , m_resources(resourcesFolder)
{
}

KtIwbPageBuilder::Outcome KtIwbPageBuilder::addRecord(Slide* slide, const QString& record)
{
    if (!slide || !m_board)
        return Outcome::Skipped;
    // Text that does not parse gives a null document, which is no object, so broken JSON is
    // skipped by the same test.
    const QJsonDocument parsed = QJsonDocument::fromJson(record.toUtf8());
    if (!parsed.isObject())
        return Outcome::Skipped;
    const QJsonObject object = parsed.object();
    if (!object.contains(QLatin1String(ElementRecord::kType)))
        return Outcome::Skipped;
    int type = text(object, ElementRecord::kType).toInt();
    // Decided before the media checks, because a background never becomes an element of its own.
    if (object.contains(QLatin1String(ElementRecord::kBackground))
        && text(object, ElementRecord::kBackground).toInt() != 0)
        return setBackground(object, type);

    QString path;
    if (isMedia(type)) {
        path = text(object, ElementRecord::kSourcePath);
        if (path.isEmpty())
            return Outcome::Skipped;
        // From here on the type that buildType() derives from the record's type and path counts,
        // both for the build and for the log line.
        type = KtIwbRecords::buildType(type, path);
    }
    std::unique_ptr<IElement> element(m_board->fromJson(record, static_cast<Q_CANVAS_ENUM::ElementType>(type), path));
    if (!element) {
        qCInfo(lcDocument).noquote() << "IWB record not shown: no element of type" << type << "could be built from it";
        // Only media records fill path, so it chooses the outcome: a media record that fails is
        // NotShown, one of another type is Skipped.
        return path.isEmpty() ? Outcome::Skipped : Outcome::NotShown;
    }
    if (auto* video = dynamic_cast<VideoElement*>(element.get())) {
        // Before the add, so that the page's relations name the picture.
        const QString thumbnail = copiedThumbnail(text(object, ElementRecord::kThumbnail));
        if (!thumbnail.isEmpty())
            video->initializeThumbnail(thumbnail);
        video->setPlayerVisible(false);
    }
    // Adding puts an element on top; one whose record names its stacking value keeps it.
    const bool stacked = element->hasZValue();
    // Read before the add, which gives the element a new value.
    const double z = element->getZValue();
    // The slide gets a plain pointer, so the unique_ptr has to let go; the pointer is kept because
    // setZValue() comes after the add.
    IElement* added = element.release();
    slide->add(added, false);
    if (stacked)
        added->setZValue(z);
    return Outcome::Element;
}

KtIwbPageBuilder::Outcome KtIwbPageBuilder::setBackground(const QJsonObject& record, int type)
{
    if (!m_slides)
        return Outcome::Skipped;
    // Of the figures only a rectangle can serve as a page colour; another shape with the
    // background flag falls through to Skipped.
    if (type == Q_CANVAS_ENUM::ElementType_Figure && text(record, ElementRecord::kFigureType).toInt() == kRectangleFigure) {
        const QColor colour =
            KtIwbRecords::backgroundColour(text(record, ElementRecord::kFill), text(record, ElementRecord::kFillOpacity));
        // A fill that names no colour leaves the page as it is: white.
        if (!colour.isValid())
            return Outcome::Skipped;
        m_slides->setBackgroundColor(colour, true);
        return Outcome::Background;
    }
    if (type == Q_CANVAS_ENUM::ElementType_Image) {
        // The picture's file; "source" is only the name it is to have in the document.
        const QString path = text(record, ElementRecord::kSourcePath);
        if (path.isEmpty() || !QFileInfo(path).isFile())
            return Outcome::Skipped;
        m_slides->changeSlideBackground(path, false, 255, true, nullptr, true);
        return Outcome::Background;
    }
    return Outcome::Skipped;
}

QString KtIwbPageBuilder::copiedThumbnail(const QString& thumbnail) const
{
    // An empty result only means that the video gets no picture of its own; the video is still
    // added.
    if (thumbnail.isEmpty() || !QFileInfo(thumbnail).isFile())
        return QString();
    // A new UUID names each copy, since QFile::copy() does not overwrite and two videos may bring
    // thumbnails of the same name. Only the suffix of the original is kept.
    const QString copy = QStringLiteral("%1/%2.%3")
                             .arg(m_resources, QUuid::createUuid().toString(QUuid::WithoutBraces),
                                  QFileInfo(thumbnail).suffix());
    // mkpath() also succeeds when the folder is already there, so it can run for each thumbnail.
    if (!QDir().mkpath(m_resources) || !QFile::copy(thumbnail, copy)) {
        qCInfo(lcDocument).noquote() << "Video thumbnail" << thumbnail << "could not be copied to" << copy;
        return QString();
    }
    return copy;
}
